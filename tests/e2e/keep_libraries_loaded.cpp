// Preloaded into the game by the desktop tests only: libraries are never
// unloaded, so that at exit the leak checker still sees the graphics
// driver's globals (which hold its blocks) and can name the library of any
// block it reports. Nothing of the game itself is unloaded, so nothing of
// ours is hidden by it.
extern "C" int dlclose(void* /*handle*/) { return 0; }
