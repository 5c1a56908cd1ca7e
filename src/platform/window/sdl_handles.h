// Owners for what the window library hands out, so that every way out of the
// program (a normal end, an exit thrown from a wait, an error) closes them.
#pragma once

#include <SDL.h>

#include <memory>

namespace dealwise::platform {

struct WindowCloser {
  void operator()(SDL_Window* w) const { SDL_DestroyWindow(w); }
};
struct RendererCloser {
  void operator()(SDL_Renderer* r) const { SDL_DestroyRenderer(r); }
};
struct TextureCloser {
  void operator()(SDL_Texture* t) const { SDL_DestroyTexture(t); }
};

using WindowHandle = std::unique_ptr<SDL_Window, WindowCloser>;
using RendererHandle = std::unique_ptr<SDL_Renderer, RendererCloser>;
using TextureHandle = std::unique_ptr<SDL_Texture, TextureCloser>;

// One started subsystem of the library (video, audio), stopped again when
// the owner goes.
class SdlSubsystem {
 public:
  explicit SdlSubsystem(Uint32 flags) : flags_(SDL_InitSubSystem(flags) == 0 ? flags : 0) {}
  ~SdlSubsystem() {
    if (flags_ != 0) SDL_QuitSubSystem(flags_);
  }
  SdlSubsystem(const SdlSubsystem&) = delete;
  SdlSubsystem& operator=(const SdlSubsystem&) = delete;

  bool started() const { return flags_ != 0; }

 private:
  Uint32 flags_;
};

// An open audio device; closing it waits for a running callback to finish.
class AudioDeviceHandle {
 public:
  AudioDeviceHandle() = default;
  ~AudioDeviceHandle() {
    if (id_ != 0) SDL_CloseAudioDevice(id_);
  }
  AudioDeviceHandle(const AudioDeviceHandle&) = delete;
  AudioDeviceHandle& operator=(const AudioDeviceHandle&) = delete;

  SDL_AudioDeviceID id() const { return id_; }
  void reset(SDL_AudioDeviceID id) {
    if (id_ != 0) SDL_CloseAudioDevice(id_);
    id_ = id;
  }

 private:
  SDL_AudioDeviceID id_ = 0;
};

}  // namespace dealwise::platform
