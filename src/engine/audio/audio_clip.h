#pragma once
// A sound held in memory: interleaved samples at a sample rate, shared by every source that plays it.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

/// A mono or stereo sound. The samples are floats in -1..1, interleaved left then right for stereo.
class AudioClip {
 public:
  /// A clip from generated samples; `samples` holds frames × channels values. Channels must be 1 or 2.
  static std::shared_ptr<const AudioClip> from_samples(std::string name, int sample_rate, int channels,
                                                       std::vector<float> samples);
  /// The same from 16-bit samples.
  static std::shared_ptr<const AudioClip> from_pcm16(std::string name, int sample_rate, int channels,
                                                     const std::vector<int16_t>& samples);

  const std::string& name() const { return name_; }
  int sample_rate() const { return sample_rate_; }  ///< Frames a second.
  int channels() const { return channels_; }
  int frames() const { return static_cast<int>(samples_.size()) / channels_; }
  float length() const { return static_cast<float>(frames()) / static_cast<float>(sample_rate_); }  ///< Seconds.
  const std::vector<float>& samples() const { return samples_; }

 private:
  AudioClip() = default;
  std::string name_;
  int sample_rate_ = 44100;
  int channels_ = 1;
  std::vector<float> samples_;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace engine
