#include "content/templates/police_sounds.h"

#include <cmath>

#include "engine/audio/synth.h"

namespace content::templates {

namespace synth = engine::synth;

namespace {

constexpr int kRate = 22050;
constexpr float kTwoPi = 6.2831853f;

/// A siren sweeping between two pitches once every `period` seconds, over a whole number of sweeps.
synth::Samples siren(float low_hz, float high_hz, float period, int sweeps) {
  const float seconds = period * static_cast<float>(sweeps);
  auto pitch = [=](float t) {
    float rise = 0.5f - 0.5f * std::cos(kTwoPi * t / period);
    return low_hz + (high_hz - low_hz) * rise;
  };
  synth::Samples s = synth::glide(synth::Wave::Triangle, pitch, seconds, kRate, 0.7f);
  synth::mix(s, synth::glide(
                    synth::Wave::Saw, [&](float t) { return 2 * pitch(t); }, seconds, kRate, 0.15f));
  // The horn's throat: a band that lets the sweep through and takes the fizz off.
  auto horn = synth::Biquad::band_pass(1100, 0.6f, kRate);
  horn.process(s);
  synth::make_seamless_loop(s, 0.05f, kRate);
  synth::normalize(s, 0.8f);
  return s;
}

// ---- the chase music: 140 beats a minute, eight bars of four beats over a minor progression ----

constexpr float kBeat = 60.0f / 140.0f;  ///< Seconds.
constexpr int kBars = 8;
constexpr float kLoopSeconds = kBeat * 4 * kBars;

float note_hz(int semitones_from_a4) { return 440.0f * std::pow(2.0f, static_cast<float>(semitones_from_a4) / 12); }

/// A note of a wave under an envelope, laid into the track at a time.
void note(synth::Samples& track, synth::Wave wave, float hz, float at, float length, const synth::Adsr& env,
          float gain) {
  synth::Samples s = synth::tone(wave, hz, length, kRate, gain);
  synth::shape(s, env, kRate);
  synth::mix(track, s, 1, static_cast<size_t>(at * kRate));
}

void kick(synth::Samples& track, float at) {
  synth::Samples s = synth::glide(
      synth::Wave::Sine, [](float t) { return 45 + 110 * std::exp(-t * 30); }, 0.3f, kRate, 1.0f);
  synth::shape(s, {0.002f, 0.12f, 0.3f, 0.15f}, kRate);
  synth::mix(track, s, 0.9f, static_cast<size_t>(at * kRate));
}

void snare(synth::Samples& track, float at, uint32_t seed) {
  synth::Samples s = synth::noise(0.2f, kRate, 0.8f, seed);
  auto band = synth::Biquad::band_pass(1800, 0.7f, kRate);
  band.process(s);
  synth::mix(s, synth::tone(synth::Wave::Triangle, 190, 0.2f, kRate, 0.5f));
  synth::shape(s, {0.001f, 0.05f, 0.25f, 0.12f}, kRate);
  synth::mix(track, s, 0.6f, static_cast<size_t>(at * kRate));
}

void hat(synth::Samples& track, float at, float gain, uint32_t seed) {
  synth::Samples s = synth::noise(0.05f, kRate, 1.0f, seed);
  synth::high_pass(s, 6000, kRate);
  synth::shape(s, {0.001f, 0.02f, 0.1f, 0.02f}, kRate);
  synth::mix(track, s, gain, static_cast<size_t>(at * kRate));
}

/// Roots of the bars, semitones from A4: A minor, F, G, E, twice over.
constexpr int kRoots[kBars] = {-24, -28, -26, -29, -24, -28, -26, -29};

void bass_line(synth::Samples& track) {
  // Driving eighths with an octave jump on the off-beat of every second beat.
  for (int bar = 0; bar < kBars; ++bar)
    for (int eighth = 0; eighth < 8; ++eighth) {
      int pitch = kRoots[bar] + (eighth % 4 == 3 ? 12 : 0);
      float at = (bar * 4 + eighth * 0.5f) * kBeat;
      note(track, synth::Wave::Saw, note_hz(pitch), at, kBeat * 0.45f, {0.005f, 0.08f, 0.6f, 0.05f}, 0.45f);
    }
}

void stabs(synth::Samples& track) {
  // A minor-third stab on the "and" of beats 2 and 4, and a rising arpeggio in the last bar of each half.
  for (int bar = 0; bar < kBars; ++bar) {
    for (float beat : {1.5f, 3.5f})
      for (int interval : {12, 15, 19})
        note(track, synth::Wave::Square, note_hz(kRoots[bar] + interval), (bar * 4 + beat) * kBeat, kBeat * 0.3f,
             {0.003f, 0.06f, 0.3f, 0.05f}, 0.12f);
    if (bar % 4 == 3)
      for (int k = 0; k < 8; ++k)
        note(track, synth::Wave::Square, note_hz(kRoots[bar] + 24 + (k % 4) * 3 + (k / 4) * 12),
             (bar * 4 + k * 0.5f) * kBeat, kBeat * 0.4f, {0.003f, 0.05f, 0.4f, 0.05f}, 0.1f);
  }
}

void drums(synth::Samples& track) {
  uint32_t seed = 31;
  for (int beat = 0; beat < kBars * 4; ++beat) {
    float at = beat * kBeat;
    if (beat % 2 == 0) kick(track, at);
    if (beat % 4 == 3) kick(track, at + kBeat * 0.5f);
    if (beat % 2 == 1) snare(track, at, seed++);
    hat(track, at, 0.25f, seed++);
    hat(track, at + kBeat * 0.5f, 0.4f, seed++);
  }
}

}  // namespace

const std::vector<engine::AudioClipPtr>& siren_clips() {
  static const std::vector<engine::AudioClipPtr> clips = {
      synth::to_clip("siren wail", siren(620, 1350, 2.4f, 3), kRate),
      synth::to_clip("siren yelp", siren(700, 1500, 0.3f, 20), kRate),
  };
  return clips;
}

engine::AudioClipPtr wanted_music() {
  static engine::AudioClipPtr clip = [] {
    // Room at the end for the last notes' tails, which the loop folds back onto the start.
    synth::Samples track(static_cast<size_t>((kLoopSeconds + 0.3f) * kRate), 0.0f);
    bass_line(track);
    synth::low_pass(track, 1400, kRate);
    stabs(track);
    drums(track);
    for (float& x : track) x = synth::soft_clip(x);
    synth::make_seamless_loop(track, 0.3f, kRate);
    synth::normalize(track, 0.7f);
    return synth::to_clip("wanted music", std::move(track), kRate);
  }();
  return clip;
}

}  // namespace content::templates
