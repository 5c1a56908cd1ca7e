// The PC speaker on the desktop's audio device. The device is opened in one
// fixed format, 48000 Hz, mono, signed 16-bit little-endian, in buffers of
// 256 samples (about 5 ms), whatever driver the environment picks; the disk
// driver (SDL_AUDIODRIVER=disk, SDL_DISKAUDIOFILE=out.raw) records exactly
// that format.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <memory>

#include "platform/window/sdl_handles.h"
#include "platform/window/square_wave.h"
#include "platform/window/tone_changes.h"

namespace dealwise::platform {

class Speaker {
 public:
  static constexpr int kSampleRateHz = 48000;
  static constexpr int kBufferSamples = 256;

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
  SquareWave wave_{kSampleRateHz};
  // Declared last so that it closes first, before what its callback uses.
  AudioDeviceHandle device_;
};

}  // namespace dealwise::platform
