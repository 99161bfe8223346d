/*
 * Synthesises two short clips from noise and simple waves at one shared sample rate. Each function
 * builds its clip in a local static on the first call and returns that same clip afterwards.
 */
#include "content/art/street_sounds.h"

#include "engine/audio/synth.h"

namespace content::art {

namespace synth = engine::synth;

namespace {
constexpr int kRate = 22050;
}

engine::AudioClipPtr footstep_sound() {
  static const engine::AudioClipPtr clip = [] {
    synth::Samples s = synth::noise(0.11f, kRate, 1.0f, 7);
    synth::low_pass(s, 700, kRate);
    synth::low_pass(s, 1200, kRate);
    // The pitch falls from 120 Hz to 120 - 500 * 0.06 = 90 Hz.
    synth::Samples thud = synth::glide(
        synth::Wave::Sine, [](float t) { return 120 - 500 * t; }, 0.06f, kRate, 0.6f);
    synth::mix(s, thud);
    synth::shape(s, {.attack = 0.004f, .decay = 0.05f, .sustain = 0.25f, .release = 0.05f}, kRate);
    synth::normalize(s, 0.5f);
    return synth::to_clip("Passo", std::move(s), kRate);
  }();
  return clip;
}

engine::AudioClipPtr pickup_sound() {
  static const engine::AudioClipPtr clip = [] {
    synth::Samples s = synth::tone(synth::Wave::Triangle, 1760, 0.05f, kRate, 0.5f);
    synth::Samples second = synth::tone(synth::Wave::Triangle, 2350, 0.08f, kRate, 0.4f);
    // The offset of 22050 / 25 = 882 samples is 0.04 s, so the second note enters before the
    // first, 0.05 s long, has ended.
    synth::mix(s, second, 1.0f, kRate / 25);
    synth::Samples rustle = synth::noise(0.15f, kRate, 0.25f, 3);
    synth::high_pass(rustle, 2500, kRate);
    synth::mix(s, rustle);
    synth::shape(s, {.attack = 0.002f, .decay = 0.05f, .sustain = 0.4f, .release = 0.06f}, kRate);
    synth::normalize(s, 0.6f);
    return synth::to_clip("Pegar", std::move(s), kRate);
  }();
  return clip;
}

}  // namespace content::art
