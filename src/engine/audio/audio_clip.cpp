/*
 * Builds read-only clips from float or 16-bit samples. Both ways end in from_samples, which checks
 * the format and cleans the values before it creates the clip.
 */
#include "engine/audio/audio_clip.h"

#include <cmath>

#include "engine/core/fault.h"

namespace engine {

std::shared_ptr<const AudioClip> AudioClip::from_samples(std::string name, int sample_rate, int channels,
                                                         std::vector<float> samples) {
  // This check has to come before the frame check, whose modulo divides by channels.
  if (channels != 1 && channels != 2) fault("audio clip " + name + ": only mono and stereo clips can be played");
  if (sample_rate <= 0) fault("audio clip " + name + ": the sample rate must be positive");
  if (samples.size() % static_cast<size_t>(channels) != 0)
    fault("audio clip " + name + ": the samples are not a whole number of frames");
  // A stray NaN or infinity would silence or blow up the whole mix, not just this sound.
  for (float& s : samples)
    if (!std::isfinite(s)) s = 0.0f;
  // The constructor is private, which rules out make_shared. The pointer becomes one to const on
  // return, once the fields are filled.
  auto clip = std::shared_ptr<AudioClip>(new AudioClip());
  clip->name_ = std::move(name);
  clip->sample_rate_ = sample_rate;
  clip->channels_ = channels;
  clip->samples_ = std::move(samples);
  return clip;
}

std::shared_ptr<const AudioClip> AudioClip::from_pcm16(std::string name, int sample_rate, int channels,
                                                       const std::vector<int16_t>& samples) {
  std::vector<float> floats(samples.size());
  // -32768 becomes exactly -1, and 32767 lands just below 1.
  for (size_t i = 0; i < samples.size(); ++i) floats[i] = static_cast<float>(samples[i]) / 32768.0f;
  return from_samples(std::move(name), sample_rate, channels, std::move(floats));
}

}  // namespace engine
