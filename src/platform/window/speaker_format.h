// The one format the speaker opens the desktop's audio device in: 48000 Hz,
// mono, signed 16-bit little-endian, in buffers of 256 samples (about 5 ms),
// whatever driver the environment picks. The disk driver
// (SDL_AUDIODRIVER=disk, SDL_DISKAUDIOFILE=out.raw) records exactly that, so
// the sound tests read their recordings by these numbers.
#pragma once

namespace dealwise::platform {

inline constexpr int kSpeakerSampleRateHz = 48000;
// Small, so that a pitch change is heard within a few milliseconds.
inline constexpr int kSpeakerBufferSamples = 256;

}  // namespace dealwise::platform
