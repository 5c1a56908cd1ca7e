#include "platform/window/speaker.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <span>

#include "platform/window/alsa_messages.h"

namespace dealwise::platform {

namespace {

int64_t SteadyNowNs() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

}  // namespace

Speaker::Speaker() = default;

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
  SDL_PauseAudioDevice(id, 0);
  return speaker;
}

void Speaker::Sound(uint16_t freq_hz) { changes_.Push({SteadyNowNs(), freq_hz}); }

void Speaker::NoSound() { changes_.Push({SteadyNowNs(), 0}); }

void Speaker::Callback(void* self, Uint8* stream, int len) {
  static_cast<Speaker*>(self)->Fill(stream, len / 2);
}

void Speaker::Fill(Uint8* stream, int samples) {
  const int64_t now_ns = SteadyNowNs();
  int done = 0;
  changes_.Drain([&](const ToneChange& change) {
    const int at = SampleOffset(change.time_ns, now_ns, samples, kSpeakerSampleRateHz);
    if (at > done) {
      RenderLittleEndian(stream + 2 * done, at - done);
      done = at;
    }
    wave_.SetFrequency(change.freq_hz);
  });
  RenderLittleEndian(stream + 2 * done, samples - done);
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
