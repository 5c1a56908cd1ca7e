// The PC speaker on the desktop's audio device, opened in the one format of
// speaker_format.h.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <memory>

#include "platform/window/sdl_handles.h"
#include "platform/window/speaker_format.h"
#include "platform/window/square_wave.h"
#include "platform/window/tone_changes.h"

namespace dealwise::platform {

class Speaker {
 public:
  // Nothing when there is no audio device: the game is then silent.
  static std::unique_ptr<Speaker> Open();
  ~Speaker() = default;
  Speaker(const Speaker&) = delete;
  Speaker& operator=(const Speaker&) = delete;

  void Sound(uint16_t freq_hz);
  void NoSound();

 private:
  Speaker();
  static void Callback(void* self, Uint8* stream, int len);
  void Fill(Uint8* stream, int samples);
  void RenderLittleEndian(Uint8* out, int samples);

  SdlSubsystem audio_{SDL_INIT_AUDIO};
  ToneChangeQueue changes_;
  SquareWave wave_{kSpeakerSampleRateHz};
  // Declared last so that it closes first, before what its callback uses.
  AudioDeviceHandle device_;
};

}  // namespace dealwise::platform
