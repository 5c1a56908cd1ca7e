// The game's waits where the browser cannot suspend WebAssembly: the build's
// rewriting (Asyncify) unwinds the game at each and rewinds it once the
// browser calls back.
mergeInto(LibraryManager.library, {
  dw_wait_event: function (timeout_ms) {
    return Asyncify.handleSleep(function (wakeUp) {
      Module.dealwiseHost.waitForEvent(timeout_ms, wakeUp);
    });
  },
  dw_sleep: function (ms) {
    return Asyncify.handleSleep(function (wakeUp) {
      setTimeout(wakeUp, ms);
    });
  },
});
