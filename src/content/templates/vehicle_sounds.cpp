/*
 * Synthesises the vehicles' sounds from oscillators, noise and filters. engine_sounds builds a
 * voice's whole set through make_set on its first request and keeps it in a static map; the two
 * tyre clips live in function statics. Sounds meant to loop pass through make_seamless_loop before
 * they are normalised, so that the chosen peak is set last. Noise seeds are fixed, so a sound
 * comes out the same on each run.
 */
#include "content/templates/vehicle_sounds.h"

#include <cmath>
#include <map>

#include "engine/audio/synth.h"

namespace content::templates {

namespace synth = engine::synth;

namespace {

constexpr int kRate = 22050;

/// A firing engine: a pulse train at the firing rate, its harmonics softened, with a little roughness.
synth::Samples engine_loop(float firing_hz, float seconds, float grit, uint32_t seed) {
  synth::Oscillator pulse(synth::Wave::Saw), body(synth::Wave::Square), sub(synth::Wave::Sine);
  synth::Noise noise(seed);
  // The cutoff follows the pitch, 180 Hz for an engine firing at 30 Hz, so that low and high revs
  // keep a like share of harmonics.
  auto filter = synth::Biquad::low_pass(firing_hz * 6, 0.9f, kRate);
  synth::Samples out(static_cast<size_t>(seconds * kRate));
  for (size_t i = 0; i < out.size(); ++i) {
    float x = 0.5f * pulse.next(firing_hz, kRate) + 0.3f * body.next(firing_hz * 0.5f, kRate) +
              0.4f * sub.next(firing_hz * 0.5f, kRate) + grit * noise.next();
    out[i] = synth::soft_clip(1.6f * filter.process(x));
  }
  // One second need not hold whole cycles: the diesel's low loop fires at 33 Hz with half-rate
  // waves at 16.5 Hz, which would end mid-cycle and click at the seam.
  synth::make_seamless_loop(out, 0.1f, kRate);
  synth::normalize(out, 0.8f);
  return out;
}

synth::Samples click(float hz, float seconds) {
  synth::Samples s = synth::tone(synth::Wave::Square, hz, seconds, kRate, 0.6f);
  synth::mix(s, synth::noise(seconds, kRate, 0.5f, 7));
  synth::shape(s, {0.002f, 0.04f, 0.0f, 0.02f}, kRate);
  synth::low_pass(s, 2500, kRate);
  return s;
}

// Made as a loop because build_car sets the nitro source to repeat.
synth::Samples whoosh(float seconds) {
  synth::Samples s = synth::noise(seconds, kRate, 1.0f, 11);
  auto band = synth::Biquad::band_pass(900, 0.8f, kRate);
  band.process(s);
  synth::make_seamless_loop(s, 0.1f, kRate);
  synth::normalize(s, 0.7f);
  return s;
}

synth::Samples thump() {
  synth::Samples s = synth::glide(
      synth::Wave::Sine, [](float t) { return 90 - 60 * t; }, 0.5f, kRate, 0.9f);
  synth::mix(s, synth::noise(0.5f, kRate, 0.6f, 5));
  synth::low_pass(s, 900, kRate);
  synth::shape(s, {0.003f, 0.15f, 0.2f, 0.3f}, kRate);
  return s;
}

EngineSoundSet make_set(float idle_hz, float grit, const char* name) {
  std::string n = name;
  EngineSoundSet set;
  // For the four voice these loops fire at 30, 45 and 66 Hz, with less grit as the revs rise.
  set.idle = synth::to_clip(n + " idle", engine_loop(idle_hz, 1.0f, grit, 3), kRate);
  set.low = synth::to_clip(n + " low", engine_loop(idle_hz * 1.5f, 1.0f, grit * 0.8f, 5), kRate);
  set.high = synth::to_clip(n + " high", engine_loop(idle_hz * 2.2f, 1.0f, grit * 0.6f, 9), kRate);
  set.gear_change = synth::to_clip(n + " gear", click(180, 0.12f), kRate);
  synth::Samples cut = engine_loop(idle_hz * 3.2f, 1.0f, grit, 13);
  // In whole samples 22050 / 12 is 1837: samples 0 to 1836 play in full, 1837 to 3673 at 0.15, and
  // so on, about six bursts a second.
  for (size_t i = 0; i < cut.size(); ++i) cut[i] *= (i / (kRate / 12)) % 2 ? 0.15f : 1.0f;  // the limiter's stutter
  set.rev_cut = synth::to_clip(n + " rev cut", std::move(cut), kRate);
  set.nitro = synth::to_clip(n + " nitro", whoosh(1.0f), kRate);
  set.crash = synth::to_clip(n + " crash", thump(), kRate);
  return set;
}

}  // namespace

const EngineSoundSet& engine_sounds(EngineVoice voice) {
  static std::map<EngineVoice, EngineSoundSet> sets;
  // A std::map does not move its entries, so a reference handed out earlier stays valid when
  // another voice is added.
  auto it = sets.find(voice);
  if (it != sets.end()) return it->second;
  switch (voice) {
    case EngineVoice::single: return sets[voice] = make_set(38, 0.12f, "single");
    case EngineVoice::four: return sets[voice] = make_set(30, 0.06f, "four");
    case EngineVoice::diesel: return sets[voice] = make_set(22, 0.2f, "diesel");
  }
  // Reached only by a value outside the enum, which gets the sound of four.
  return sets[voice] = make_set(30, 0.06f, "four");
}

engine::AudioClipPtr tyre_skid() {
  static engine::AudioClipPtr clip = [] {
    // The pitch wavers between 780 and 860 Hz, 40 either side of 820.
    synth::Samples s = synth::glide(
        synth::Wave::Saw, [](float t) { return 820 + 40 * std::sin(t * 23.0f); }, 1.0f, kRate, 0.35f);
    synth::mix(s, synth::noise(1.0f, kRate, 0.3f, 17));
    auto band = synth::Biquad::band_pass(1100, 1.5f, kRate);
    band.process(s);
    synth::make_seamless_loop(s, 0.1f, kRate);
    synth::normalize(s, 0.7f);
    return synth::to_clip("tyre skid", std::move(s), kRate);
  }();
  return clip;
}

engine::AudioClipPtr gravel_roll() {
  static engine::AudioClipPtr clip = [] {
    synth::Samples s = synth::noise(1.0f, kRate, 1.0f, 23);
    synth::low_pass(s, 700, kRate);
    synth::make_seamless_loop(s, 0.1f, kRate);
    synth::normalize(s, 0.6f);
    return synth::to_clip("gravel roll", std::move(s), kRate);
  }();
  return clip;
}

}  // namespace content::templates
