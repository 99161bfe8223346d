/*
 * Synthesises short clips from noise, sine sweeps and a triangle tone. The shot and the explosion
 * mix a bright, quick noise, a longer low-passed one and a falling sine, then soft-clip, fade and
 * normalise the sum in that order. The empty click is band-passed noise with a short tone on top.
 * Clips are made on first request and kept for later calls: shots in a map by name, the other two
 * in function statics.
 */
#include "content/art/gun_sounds.h"

#include <cmath>
#include <map>
#include <mutex>

#include "engine/audio/synth.h"

namespace content::art {

namespace {

namespace synth = engine::synth;
constexpr int kRate = 22050;

/// A noise burst falling off exponentially: the body of every report.
synth::Samples decaying_noise(float seconds, float decay_per_second, unsigned seed) {
  synth::Samples s = synth::noise(seconds, kRate, 1.0f, seed);
  // float(i) / kRate is the time in seconds. At a decay of 38 the noise is down to about 2% after
  // 0.1 s, while at 12 it still has 30%.
  for (size_t i = 0; i < s.size(); ++i) s[i] *= std::exp(-decay_per_second * float(i) / kRate);
  return s;
}

synth::Samples report(const ShotSound& shot) {
  synth::Samples crack = decaying_noise(shot.length, 38, shot.seed);
  synth::high_pass(crack, 1400, kRate);
  synth::Samples body = decaying_noise(shot.length, 12, shot.seed + 7);
  // Pitch moves this cutoff too, not just the thump: 0.8 gives 560 Hz.
  synth::Biquad::low_pass(700 * shot.pitch, 0.9f, kRate).process(body);
  synth::Samples thump = synth::glide(
      synth::Wave::Sine, [p = shot.pitch](float t) { return (140.0f - 260.0f * t) * p; }, 0.16f, kRate);
  synth::shape(thump, {0.001f, 0.05f, 0.2f, 0.1f}, kRate);
  synth::Samples out;
  synth::mix(out, crack, shot.crack);
  synth::mix(out, body, 0.8f);
  synth::mix(out, thump, shot.boom);
  for (float& x : out) x = synth::soft_clip(x * 1.6f);
  synth::fade(out, 0.0005f, 0.05f, kRate);
  synth::normalize(out, 0.9f);
  return out;
}

}  // namespace

engine::AudioClipPtr shot_sound(const std::string& name, const ShotSound& sound) {
  static std::mutex lock;
  static std::map<std::string, engine::AudioClipPtr> made;
  std::lock_guard<std::mutex> guard(lock);
  // The name alone is the key, so a later call with the same name gets the first clip whatever its
  // settings. The lock is held during synthesis, so no two threads make one clip twice.
  auto& clip = made[name];
  if (!clip) clip = synth::to_clip(name, report(sound), kRate);
  return clip;
}

engine::AudioClipPtr empty_click_sound() {
  static const engine::AudioClipPtr clip = [] {
    synth::Samples click = decaying_noise(0.05f, 160, 11);
    synth::Biquad::band_pass(3200, 2.5f, kRate).process(click);
    synth::Samples knock = synth::tone(synth::Wave::Triangle, 900, 0.03f, kRate, 0.4f);
    synth::shape(knock, {0.0005f, 0.02f, 0.0f, 0.005f}, kRate);
    synth::mix(click, knock);
    synth::normalize(click, 0.5f);
    return synth::to_clip("empty click", std::move(click), kRate);
  }();
  return clip;
}

engine::AudioClipPtr explosion_sound() {
  static const engine::AudioClipPtr clip = [] {
    synth::Samples roar = decaying_noise(2.2f, 2.2f, 23);
    synth::Biquad::low_pass(420, 0.8f, kRate).process(roar);
    synth::Samples crack = decaying_noise(0.3f, 20, 29);
    synth::high_pass(crack, 900, kRate);
    synth::Samples boom = synth::glide(
        synth::Wave::Sine, [](float t) { return 70.0f - 30.0f * t; }, 1.0f, kRate);
    synth::shape(boom, {0.002f, 0.3f, 0.3f, 0.5f}, kRate);
    synth::Samples out;
    synth::mix(out, roar, 1.0f);
    synth::mix(out, crack, 0.7f);
    synth::mix(out, boom, 0.9f);
    for (float& x : out) x = synth::soft_clip(x * 1.8f);
    synth::fade(out, 0.001f, 0.4f, kRate);
    synth::normalize(out, 0.95f);
    return synth::to_clip("explosion", std::move(out), kRate);
  }();
  return clip;
}

}  // namespace content::art
