#pragma once
// Generic sound synthesis, so that content can make its sounds in code: oscillators, noise, envelopes, filters,
// mixing, and loops that repeat without a click. Everything works on mono samples at a given sample rate.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace engine::synth {

using Samples = std::vector<float>;  ///< Mono samples, nominally in -1..1.

enum class Wave { Sine, Triangle, Saw, Square };

/// An oscillator that keeps its phase, so that its frequency may change from one sample to the next smoothly.
class Oscillator {
 public:
  explicit Oscillator(Wave wave, float phase = 0.0f) : wave_(wave), phase_(phase) {}
  /// The next sample, -1..1, advancing by one sample at this frequency.
  float next(float frequency_hz, int sample_rate);

 private:
  Wave wave_;
  double phase_;  ///< Cycles, 0..1.
};

/// White noise from its own seed, so that a sound comes out the same on every run.
class Noise {
 public:
  explicit Noise(uint32_t seed = 1) : state_(seed ? seed : 1) {}
  float next();  ///< -1..1.

 private:
  uint32_t state_;
};

/// A wave of constant frequency.
Samples tone(Wave wave, float frequency_hz, float seconds, int sample_rate, float amplitude = 1.0f);
/// A wave whose frequency follows a function of the time in seconds: sweeps, sirens, vibrato.
Samples glide(Wave wave, const std::function<float(float seconds)>& frequency_hz, float seconds, int sample_rate,
              float amplitude = 1.0f);
Samples noise(float seconds, int sample_rate, float amplitude = 1.0f, uint32_t seed = 1);

/// The classic envelope: a rise, a fall to a held level, and a fade at the end.
struct Adsr {
  float attack = 0.01f;  ///< Seconds from silence to full level.
  float decay = 0.1f;    ///< Seconds from full level to the sustain level.
  float sustain = 0.7f;  ///< Level held until the release, 0..1.
  float release = 0.2f;  ///< Seconds from the held level to silence, ending with the sound.

  /// The level at time t of a sound that lasts `length` seconds.
  float level(float t, float length) const;
};
/// Shapes the whole of the samples with the envelope.
void shape(Samples& samples, const Adsr& envelope, int sample_rate);
/// Linear fades at the ends, in seconds.
void fade(Samples& samples, float in_seconds, float out_seconds, int sample_rate);

/// A one-pole filter: a gentle slope of 6 dB an octave past the cutoff.
class OnePole {
 public:
  static OnePole low_pass(float cutoff_hz, int sample_rate);
  static OnePole high_pass(float cutoff_hz, int sample_rate);
  float process(float x);

 private:
  float a_ = 0.0f;  ///< Feedback coefficient.
  float y_ = 0.0f;
  bool high_ = false;
};
void low_pass(Samples& samples, float cutoff_hz, int sample_rate);
void high_pass(Samples& samples, float cutoff_hz, int sample_rate);

/// A second-order filter, 12 dB an octave, with a resonance q (0.707 is flat).
class Biquad {
 public:
  static Biquad low_pass(float cutoff_hz, float q, int sample_rate);
  static Biquad high_pass(float cutoff_hz, float q, int sample_rate);
  /// Passes a band around the centre with a peak gain of 1.
  static Biquad band_pass(float centre_hz, float q, int sample_rate);
  float process(float x);
  void process(Samples& samples);

 private:
  static Biquad normalised(double b0, double b1, double b2, double a0, double a1, double a2);
  float b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
  float z1_ = 0, z2_ = 0;
};

/// Adds other into samples from the given sample on, growing samples when other runs past its end.
void mix(Samples& samples, const Samples& other, float gain = 1.0f, size_t offset = 0);
void scale(Samples& samples, float gain);
/// Scales so that the loudest sample reaches peak.
void normalize(Samples& samples, float peak = 0.9f);
/// A smooth saturation that never leaves -1..1: grit for engines, or a safe ceiling for a loud mix.
float soft_clip(float x);
/// Makes the end flow into the start: the last crossfade seconds are faded into the first ones and cut off, so the
/// samples can loop without a click. The result is shorter by the crossfade.
void make_seamless_loop(Samples& samples, float crossfade_seconds, int sample_rate);

/// A mono clip of the samples.
AudioClipPtr to_clip(std::string name, Samples samples, int sample_rate);

}  // namespace engine::synth
