/*
 * Runs a headless engine in step with a loopback mixer and measures the samples that come out. A
 * test opens the loopback, creates sources and perhaps a listener, then calls run, which steps the
 * game and renders each frame's share of sound into one stereo recording. The free functions
 * reduce such a recording to loudness, steepest step or frequency. Tests that need only game time
 * call frames instead, which renders nothing. Teardown fails a test that left a fault behind.
 */
#pragma once
// A headless engine whose sound goes to the loopback device, and measurements of what comes out.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/app/engine.h"
#include "engine/audio/audio.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/synth.h"
#include "engine/core/fault.h"
#include "engine/scene/world.h"

namespace sound_test {

// Divides evenly by 60, so a game frame is exactly 800 sample pairs and the recording does not
// drift from game time.
constexpr int kOutputRate = 48000;
constexpr int kClipRate = 44100;  // unlike the output's, so that every sound goes through resampling
constexpr float kFrame = 1.0f / 60.0f;

/// Interleaved stereo samples.
struct Stereo {
  std::vector<float> samples;
  size_t frames() const { return samples.size() / 2; }
  std::vector<float> channel(int c) const {
    std::vector<float> out(frames());
    for (size_t i = 0; i < out.size(); ++i) out[i] = samples[2 * i + static_cast<size_t>(c)];
    return out;
  }
};

// Sums in double, so that long recordings do not lose small squares to float rounding. An empty
// input gives 0 instead of a division by zero.
inline float rms(const std::vector<float>& s) {
  double sum = 0;
  for (float v : s) sum += static_cast<double>(v) * v;
  return s.empty() ? 0.0f : static_cast<float>(std::sqrt(sum / static_cast<double>(s.size())));
}

inline float largest_step(const std::vector<float>& s) {
  float step = 0;
  for (size_t i = 1; i < s.size(); ++i) step = std::max(step, std::fabs(s[i] - s[i - 1]));
  return step;
}

/// Frequency by counting rising zero crossings.
inline float frequency(const std::vector<float>& s, int rate) {
  int crossings = 0;
  for (size_t i = 1; i < s.size(); ++i) crossings += s[i - 1] < 0 && s[i] >= 0;
  return static_cast<float>(crossings) * static_cast<float>(rate) / static_cast<float>(s.size());
}

class SoundTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (std::filesystem::temp_directory_path() / "orla-sound-XXXXXX").string();
    // mkdtemp replaces the X's in the buffer it is given, so it needs a writable string. Each test
    // gets a data directory of its own.
    data_ = mkdtemp(pattern.data());
    engine::EngineConfig config;
    config.headless = true;
    config.data_dir = data_;
    std::string error;
    ASSERT_TRUE(engine.start(config, error)) << error;
    // Faults raised during start-up are not held against the test; the count in TearDown begins
    // here.
    engine::reset_fault_count();
  }
  void TearDown() override {
    EXPECT_EQ(engine::fault_count(), 0);
    engine.shutdown();
    // The volumes are global and not part of the engine object, so a test that changed them would
    // otherwise make the next one quieter.
    engine::set_master_volume(1);
    engine::set_group_volume(engine::AudioGroup::Effects, 1);
    engine::set_group_volume(engine::AudioGroup::Music, 1);
    std::filesystem::remove_all(data_);
  }
  void use_loopback() {
    std::string error;
    ASSERT_TRUE(engine::open_loopback_output(kOutputRate, error)) << error;
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) engine.step(kFrame);
  }
  /// Runs the game for about this long, mixing the sound of each frame as it goes.
  Stereo run(float seconds) {
    Stereo out;
    // Rounds to whole frames: 0.3 s is 18 steps and 14400 sample pairs.
    for (int i = 0; i < static_cast<int>(std::lround(seconds / kFrame)); ++i) {
      engine.step(kFrame);
      auto block = engine::render_loopback(kOutputRate / 60);
      out.samples.insert(out.samples.end(), block.begin(), block.end());
    }
    return out;
  }
  engine::AudioSource& source(engine::AudioClipPtr clip, engine::Vec3 at = {0, 0, 0}, float blend = 0,
                              bool loop = true) {
    engine::Object& o = engine::world().create("sound");
    o.set_position(at);
    auto& s = o.add<engine::AudioSource>();
    s.clip = std::move(clip);
    s.spatial_blend = blend;
    s.loop = loop;
    // Already playing when returned, so fields a test sets afterwards, such as pitch or priority,
    // change a running sound.
    s.play();
    return s;
  }
  engine::Object& listener(float yaw = 0) {
    engine::Object& o = engine::world().create("camera");
    o.add<engine::AudioListener>();
    o.set_euler({0, yaw, 0});
    return o;
  }

  engine::Engine engine;
  std::string data_;
};

inline engine::AudioClipPtr sine_clip(float hz, float seconds, float amplitude = 0.5f) {
  return engine::synth::to_clip(
      "sine", engine::synth::tone(engine::synth::Wave::Sine, hz, seconds, kClipRate, amplitude), kClipRate);
}

}  // namespace sound_test
