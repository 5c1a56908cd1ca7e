// The PC speaker on the desktop's audio device, opened in the one format of
// speaker_format.h.
//
// While nothing has sounded for a while the device rests, so that a game
// waiting for the player costs no processor time: it is paused and, where
// the library's own audio thread runs the callback, that thread is held
// still. The next tone wakes it; the thread then starts at once, so the
// tone starts on time.
#pragma once

#include <SDL.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>

#include "platform/window/sdl_handles.h"
#include "platform/window/speaker_format.h"
#include "platform/window/square_wave.h"
#include "platform/window/tone_changes.h"

namespace dealwise::platform {

class Speaker {
 public:
  using Clock = std::chrono::steady_clock;
  // Silence this long lets the device rest. Longer than any pause within a
  // cue or between the cards of a deal, so that those pauses stay on the
  // device's own clock (and in a recording) as they are.
  static constexpr Clock::duration kRestAfter = std::chrono::milliseconds(500);
  // The callback confirms that the last tone has faded within a buffer or
  // two; one that has stopped (a device gone) never does, and the device
  // then rests this much later anyway, so that no wait keeps waking for it.
  static constexpr Clock::duration kConfirmWithin = std::chrono::milliseconds(200);

  // Nothing when there is no audio device: the game is then silent.
  static std::unique_ptr<Speaker> Open();
  ~Speaker();
  Speaker(const Speaker&) = delete;
  Speaker& operator=(const Speaker&) = delete;

  // Each change at the moment it belongs to (the deadline of the delay it
  // follows, or now), which is where it lands in the stream.
  void Sound(uint16_t freq_hz, Clock::time_point at);
  void NoSound(Clock::time_point at);

  // Called from the game's waits: lets the device rest once it has been
  // silent for kRestAfter and the last tone has faded out.
  void RestIfQuiet(Clock::time_point now);
  // When RestIfQuiet next has something to do; nullopt while a tone sounds
  // or the device rests.
  std::optional<Clock::time_point> RestDue(Clock::time_point now) const;
  bool Resting() const { return resting_; }
  // The last change asked for a tone.
  bool Sounding() const { return sounding_; }

 private:
  Speaker();
  static void Callback(void* self, Uint8* stream, int len);
  void Fill(Uint8* stream, int samples);
  void RenderLittleEndian(Uint8* out, int samples);
  void Change(uint16_t freq_hz, Clock::time_point at);
  void Rest();
  void Wake();

  SdlSubsystem audio_{SDL_INIT_AUDIO};
  ToneChangeQueue changes_;
  TonePlacement placement_{kSpeakerSampleRateHz};  // callback side
  SquareWave wave_{kSpeakerSampleRateHz};
  // The newest change the callback had applied when its last buffer ended
  // in silence (0 when it ended sounding).
  std::atomic<uint32_t> quiet_through_{0};
  bool sounding_ = false;  // the last change asked for a tone
  Clock::time_point silent_since_{};
  bool resting_ = false;
  bool hold_thread_ = false;  // rest by holding the library's audio thread
  bool holding_ = false;
  // Declared last so that it closes first, before what its callback uses.
  AudioDeviceHandle device_;
};

}  // namespace dealwise::platform
