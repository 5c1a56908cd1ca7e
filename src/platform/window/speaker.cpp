#include "platform/window/speaker.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <span>
#include <string_view>

#include "platform/window/alsa_messages.h"

namespace dealwise::platform {

namespace {

int64_t NanosecondsOf(std::chrono::steady_clock::time_point at) {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(at.time_since_epoch()).count();
}

// Drivers whose audio thread is the library's own loop, which takes the
// device lock for every buffer: holding the lock holds that thread still.
// Other drivers call back from threads of their own, which must never be
// kept waiting; for them the rest is the pause alone.
bool ThreadHeldByLock(const char* driver) {
  if (!driver) return false;
  for (std::string_view name : {"pulseaudio", "alsa", "dsp", "sndio", "disk", "dummy"}) {
    if (name == driver) return true;
  }
  return false;
}

}  // namespace

Speaker::Speaker() = default;

Speaker::~Speaker() {
  // The device cannot close while its thread is held.
  if (holding_) SDL_UnlockAudioDevice(device_.id());
}

std::unique_ptr<Speaker> Speaker::Open() {
  QuietAudioLibraryMessages();
  std::unique_ptr<Speaker> speaker(new Speaker());
  if (!speaker->audio_.started()) return nullptr;
  SDL_AudioSpec want{};
  want.freq = kSpeakerSampleRateHz;
  want.format = AUDIO_S16LSB;
  want.channels = 1;
  want.samples = kSpeakerBufferSamples;
  want.callback = &Speaker::Callback;
  want.userdata = speaker.get();
  SDL_AudioSpec have{};
  // No format changes allowed: the library converts for the device, and the
  // callback always fills the format above.
  const SDL_AudioDeviceID id = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
  if (id == 0) return nullptr;
  speaker->device_.reset(id);
  speaker->hold_thread_ = ThreadHeldByLock(SDL_GetCurrentAudioDriver());
  // A device opens paused; it rests until the first tone.
  speaker->Rest();
  return speaker;
}

void Speaker::Sound(uint16_t freq_hz, Clock::time_point at) {
  Change(freq_hz, at);
  if (freq_hz != 0) {
    sounding_ = true;
    // After the change is queued, so that the first buffer already has it.
    Wake();
  }
}

void Speaker::NoSound(Clock::time_point at) { Change(0, at); }

void Speaker::Change(uint16_t freq_hz, Clock::time_point at) {
  changes_.Push({NanosecondsOf(at), freq_hz});
  if (freq_hz == 0 && sounding_) {
    sounding_ = false;
    silent_since_ = Clock::now();
  }
}

std::optional<Speaker::Clock::time_point> Speaker::RestDue(Clock::time_point now) const {
  if (resting_ || sounding_) return std::nullopt;
  const Clock::time_point due = silent_since_ + kRestAfter;
  // Once due, only the callback's word that the tone has faded is missing:
  // about one buffer away, and never later than kConfirmWithin.
  if (due > now) return due;
  return std::min(now + std::chrono::milliseconds(2), due + kConfirmWithin);
}

void Speaker::RestIfQuiet(Clock::time_point now) {
  if (resting_ || sounding_ || now - silent_since_ < kRestAfter) return;
  const bool faded = quiet_through_.load(std::memory_order_acquire) == changes_.LastPushed();
  if (!faded && now - silent_since_ < kRestAfter + kConfirmWithin) return;
  Rest();
}

void Speaker::Rest() {
  // Paused first: a callback running on a driver's own thread then no
  // longer asks for the lock.
  SDL_PauseAudioDevice(device_.id(), 1);
  if (hold_thread_ && !holding_) {
    SDL_LockAudioDevice(device_.id());
    holding_ = true;
  }
  resting_ = true;
}

void Speaker::Wake() {
  if (!resting_) return;
  SDL_PauseAudioDevice(device_.id(), 0);
  if (holding_) {
    SDL_UnlockAudioDevice(device_.id());
    holding_ = false;
  }
  resting_ = false;
}

void Speaker::Callback(void* self, Uint8* stream, int len) {
  static_cast<Speaker*>(self)->Fill(stream, len / 2);
}

void Speaker::Fill(Uint8* stream, int samples) {
  const int64_t now_ns = NanosecondsOf(Clock::now());
  changes_.Drain([&](const ToneChange& change) { placement_.Add(change, now_ns, samples); });
  int done = 0;
  placement_.Fill(samples, [&](int at, uint32_t freq_hz) {
    if (at > done) {
      RenderLittleEndian(stream + 2 * done, at - done);
      done = at;
    }
    wave_.SetFrequency(freq_hz);
  });
  RenderLittleEndian(stream + 2 * done, samples - done);
  const bool faded = wave_.Silent() && !placement_.Waiting();
  quiet_through_.store(faded ? changes_.LastApplied() : 0, std::memory_order_release);
}

void Speaker::RenderLittleEndian(Uint8* out, int samples) {
  std::array<float, kSpeakerBufferSamples> chunk;
  while (samples > 0) {
    const int n = std::min<int>(samples, chunk.size());
    wave_.Render(std::span(chunk.data(), n));
    for (int i = 0; i < n; ++i) {
      const auto v = static_cast<int16_t>(std::lrint(std::clamp(chunk[i], -1.0f, 1.0f) * 32767.0f));
      const auto u = static_cast<uint16_t>(v);
      *out++ = static_cast<Uint8>(u & 0xFF);
      *out++ = static_cast<Uint8>(u >> 8);
    }
    samples -= n;
  }
}

}  // namespace dealwise::platform
