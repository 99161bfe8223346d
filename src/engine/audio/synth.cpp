/*
 * Builds mono sounds sample by sample: generators return a fresh buffer, and envelopes, filters
 * and mixing then change a buffer in place until to_clip() takes it over. Lengths in seconds
 * become sample counts through one rounding helper, so parts made with the same length and rate
 * line up. The filters and oscillators carry state from one sample to the next, so samples must be
 * fed in order, with one object for each sound.
 */
#include "engine/audio/synth.h"

#include <algorithm>
#include <cmath>

namespace engine::synth {
namespace {

constexpr double kTau = 6.283185307179586;

size_t frames_for(float seconds, int sample_rate) {
  return seconds > 0 ? static_cast<size_t>(std::lround(seconds * static_cast<float>(sample_rate))) : 0;
}

float wave_at(Wave wave, double phase) {
  switch (wave) {
    case Wave::Sine: return static_cast<float>(std::sin(kTau * phase));
    // Starts at -1, crosses zero at 0.25 and peaks at 0.5, where both halves give 1.
    case Wave::Triangle: return static_cast<float>(phase < 0.5 ? 4 * phase - 1 : 3 - 4 * phase);
    case Wave::Saw: return static_cast<float>(2 * phase - 1);
    case Wave::Square: return phase < 0.5 ? 1.0f : -1.0f;
  }
  return 0.0f;
}

}  // namespace

float Oscillator::next(float frequency_hz, int sample_rate) {
  float value = wave_at(wave_, phase_);
  phase_ += static_cast<double>(frequency_hz) / sample_rate;
  // Keeps the phase in 0..1, the range wave_at() relies on, also for a negative frequency: -0.25
  // becomes 0.75.
  phase_ -= std::floor(phase_);
  return value;
}

float Noise::next() {
  // xorshift32: cheap, and the same sequence everywhere.
  state_ ^= state_ << 13;
  state_ ^= state_ >> 17;
  state_ ^= state_ << 5;
  // Maps 32 bits to -1..1 by dividing by 2^31. The shifts never turn a non-zero state into zero,
  // and zero would stay zero for good, hence the seed check in the constructor.
  return static_cast<float>(state_) / 2147483648.0f - 1.0f;
}

Samples tone(Wave wave, float frequency_hz, float seconds, int sample_rate, float amplitude) {
  return glide(
      wave, [frequency_hz](float) { return frequency_hz; }, seconds, sample_rate, amplitude);
}

Samples glide(Wave wave, const std::function<float(float seconds)>& frequency_hz, float seconds, int sample_rate,
              float amplitude) {
  Samples out(frames_for(seconds, sample_rate));
  Oscillator osc(wave);
  for (size_t i = 0; i < out.size(); ++i)
    out[i] = amplitude * osc.next(frequency_hz(static_cast<float>(i) / static_cast<float>(sample_rate)), sample_rate);
  return out;
}

Samples noise(float seconds, int sample_rate, float amplitude, uint32_t seed) {
  Samples out(frames_for(seconds, sample_rate));
  Noise source(seed);
  for (float& s : out) s = amplitude * source.next();
  return out;
}

// The release fades from the level reached when it begins, not from sustain, so a short sound
// doesn't jump. With the defaults, 1 s long, level(0.9) is 0.7 * 0.1 / 0.2 = 0.35; at 0.205 s the
// release starts 0.005 s in, from 0.5. An attack or decay of 0 is skipped before its division.
float Adsr::level(float t, float length) const {
  auto before_release = [&](float at) {
    if (at < attack) return at / attack;
    if (at < attack + decay) return 1.0f - (1.0f - sustain) * (at - attack) / decay;
    return sustain;
  };
  if (t < 0 || t >= length) return 0.0f;
  float release_start = std::max(0.0f, length - release);
  if (t < release_start) return before_release(t);
  float from = before_release(release_start);
  return release > 0 ? from * (length - t) / release : 0.0f;
}

void shape(Samples& samples, const Adsr& envelope, int sample_rate) {
  float length = static_cast<float>(samples.size()) / static_cast<float>(sample_rate);
  for (size_t i = 0; i < samples.size(); ++i)
    samples[i] *= envelope.level(static_cast<float>(i) / static_cast<float>(sample_rate), length);
}

void fade(Samples& samples, float in_seconds, float out_seconds, int sample_rate) {
  size_t n = samples.size();
  size_t in = std::min(n, frames_for(in_seconds, sample_rate));
  size_t out = std::min(n, frames_for(out_seconds, sample_rate));
  // The first sample becomes 0: a fade of four multiplies by 0, 0.25, 0.5 and 0.75.
  for (size_t i = 0; i < in; ++i) samples[i] *= static_cast<float>(i) / static_cast<float>(in);
  for (size_t i = 0; i < out; ++i) samples[n - 1 - i] *= static_cast<float>(i) / static_cast<float>(out);
}

OnePole OnePole::low_pass(float cutoff_hz, int sample_rate) {
  OnePole f;
  f.a_ = static_cast<float>(std::exp(-kTau * cutoff_hz / sample_rate));
  return f;
}

OnePole OnePole::high_pass(float cutoff_hz, int sample_rate) {
  OnePole f = low_pass(cutoff_hz, sample_rate);
  f.high_ = true;
  return f;
}

float OnePole::process(float x) {
  // The weights add up to 1, so a steady input settles at its own value; the high-pass subtracts
  // that and settles at 0.
  y_ = (1.0f - a_) * x + a_ * y_;
  return high_ ? x - y_ : y_;
}

void low_pass(Samples& samples, float cutoff_hz, int sample_rate) {
  OnePole f = OnePole::low_pass(cutoff_hz, sample_rate);
  for (float& s : samples) s = f.process(s);
}

void high_pass(Samples& samples, float cutoff_hz, int sample_rate) {
  OnePole f = OnePole::high_pass(cutoff_hz, sample_rate);
  for (float& s : samples) s = f.process(s);
}

namespace {
struct Cookbook {
  double cos_w, alpha;
  Cookbook(float hz, float q, int sample_rate) {
    // Held below half the sample rate, so the sine and alpha stay positive and normalised() can't
    // divide by zero, a0 being 1 + alpha. At 44100 Hz the ceiling is 21609 Hz.
    double w = kTau * std::clamp<double>(hz, 1.0, sample_rate * 0.49) / sample_rate;
    cos_w = std::cos(w);
    alpha = std::sin(w) / (2.0 * std::max(q, 0.01f));
  }
};
}  // namespace

Biquad Biquad::normalised(double b0, double b1, double b2, double a0, double a1, double a2) {
  Biquad f;
  f.b0_ = static_cast<float>(b0 / a0);
  f.b1_ = static_cast<float>(b1 / a0);
  f.b2_ = static_cast<float>(b2 / a0);
  f.a1_ = static_cast<float>(a1 / a0);
  f.a2_ = static_cast<float>(a2 / a0);
  return f;
}

// Coefficients after the well-known audio equaliser cookbook.
Biquad Biquad::low_pass(float cutoff_hz, float q, int sample_rate) {
  Cookbook c(cutoff_hz, q, sample_rate);
  double b = (1 - c.cos_w) / 2;
  return normalised(b, 2 * b, b, 1 + c.alpha, -2 * c.cos_w, 1 - c.alpha);
}

Biquad Biquad::high_pass(float cutoff_hz, float q, int sample_rate) {
  Cookbook c(cutoff_hz, q, sample_rate);
  double b = (1 + c.cos_w) / 2;
  return normalised(b, -2 * b, b, 1 + c.alpha, -2 * c.cos_w, 1 - c.alpha);
}

Biquad Biquad::band_pass(float centre_hz, float q, int sample_rate) {
  Cookbook c(centre_hz, q, sample_rate);
  return normalised(c.alpha, 0, -c.alpha, 1 + c.alpha, -2 * c.cos_w, 1 - c.alpha);
}

float Biquad::process(float x) {
  float y = b0_ * x + z1_;
  // Uses z2_ from the previous sample, so it must come before the line that replaces it.
  z1_ = b1_ * x - a1_ * y + z2_;
  z2_ = b2_ * x - a2_ * y;
  return y;
}

void Biquad::process(Samples& samples) {
  for (float& s : samples) s = process(s);
}

void mix(Samples& samples, const Samples& other, float gain, size_t offset) {
  // 50 samples at offset 80 grow a buffer of 100 to 130. The sum isn't limited here and may pass
  // 1.
  if (samples.size() < offset + other.size()) samples.resize(offset + other.size(), 0.0f);
  for (size_t i = 0; i < other.size(); ++i) samples[offset + i] += gain * other[i];
}

void scale(Samples& samples, float gain) {
  for (float& s : samples) s *= gain;
}

void normalize(Samples& samples, float peak) {
  float loudest = 0.0f;
  for (float s : samples) loudest = std::max(loudest, std::fabs(s));
  // Silence is left as it is, having no peak to divide by.
  if (loudest > 0.0f) scale(samples, peak / loudest);
}

float soft_clip(float x) { return std::tanh(x); }

void make_seamless_loop(Samples& samples, float crossfade_seconds, int sample_rate) {
  size_t n = samples.size();
  // At most half, so the tail read below doesn't overlap the head being written. Ten samples with
  // an overlap of four: 6..9 are blended into 0..3 and six remain.
  size_t overlap = std::min(n / 2, frames_for(crossfade_seconds, sample_rate));
  if (overlap == 0) return;
  size_t tail = n - overlap;
  // Equal-power curves keep the level steady across the seam for sounds of noise and texture. At the seam the
  // last kept sample is followed by the first, which now continues the cut-off tail sample for sample.
  for (size_t i = 0; i < overlap; ++i) {
    double t = (static_cast<double>(i) + 0.5) / static_cast<double>(overlap);
    float in = static_cast<float>(std::sin(t * kTau / 4)), out = static_cast<float>(std::cos(t * kTau / 4));
    samples[i] = samples[i] * in + samples[tail + i] * out;
  }
  samples.resize(tail);
}

AudioClipPtr to_clip(std::string name, Samples samples, int sample_rate) {
  return AudioClip::from_samples(std::move(name), sample_rate, 1, std::move(samples));
}

}  // namespace engine::synth
