// The synthesis kit that content makes its sounds with, and how placed sounds fade with distance.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/audio_source.h"
#include "engine/audio/synth.h"
#include "sound_fixture.h"

using namespace engine;
using namespace engine::synth;
using sound_test::largest_step;
using sound_test::rms;

namespace {

constexpr int kRate = 44100;

// The note is 1 s long with a release of 0.4 s, so the release starts at 0.6 s. At 0.2 s the decay
// is halfway from 1 to 0.5, giving 0.75, and at 0.8 s the release is halfway from 0.5 to 0. Times
// before the note are silent.
TEST(Synth, TheEnvelopeRisesFallsHoldsAndFades) {
  Adsr env{0.1f, 0.2f, 0.5f, 0.4f};
  struct Case {
    float t, expected;
  } cases[] = {{0.0f, 0.0f}, {0.05f, 0.5f}, {0.1f, 1.0f},  {0.2f, 0.75f}, {0.3f, 0.5f},
               {0.5f, 0.5f}, {0.6f, 0.5f},  {0.8f, 0.25f}, {1.0f, 0.0f},  {-1.0f, 0.0f}};
  for (const Case& c : cases) EXPECT_NEAR(env.level(c.t, 1.0f), c.expected, 1e-4f) << "at " << c.t;
  // A note shorter than the envelope fades from wherever it got to.
  // Here the release starts at 0.05 s, at half level, and reaches silence at 0.45 s.
  EXPECT_NEAR(env.level(0.25f, 0.45f), 0.25f, 1e-4f);
}

TEST(Synth, FiltersPassAndStopTheRightFrequencies) {
  // The filter is taken by value, so its memory does not carry over between measurements. The
  // first quarter second is dropped to let it settle, and dividing by the RMS of a unit sine turns
  // the rest into a gain.
  auto gain = [](auto filter, float hz) {
    Samples s = tone(Wave::Sine, hz, 0.5f, kRate);
    for (float& v : s) v = filter.process(v);
    return rms(Samples(s.begin() + kRate / 4, s.end())) / (1 / std::sqrt(2.0f));
  };
  // A decade past the cutoff a one-pole filter lets through about a tenth and a biquad about a
  // hundredth. Both stand at 0.707 at the cutoff itself.
  struct Case {
    const char* what;
    float low, at_cutoff, high;  // expected gain an decade below, at, and a decade above the 1 kHz cutoff
    float tolerance;
    std::function<float(float)> measure;
  } cases[] = {
      {"one-pole low pass", 1.0f, 0.707f, 0.1f, 0.05f,
       [&](float hz) { return gain(OnePole::low_pass(1000, kRate), hz); }},
      {"one-pole high pass", 0.1f, 0.707f, 1.0f, 0.08f,
       [&](float hz) { return gain(OnePole::high_pass(1000, kRate), hz); }},
      {"biquad low pass", 1.0f, 0.707f, 0.01f, 0.03f,
       [&](float hz) { return gain(Biquad::low_pass(1000, 0.707f, kRate), hz); }},
      {"biquad high pass", 0.01f, 0.707f, 1.0f, 0.03f,
       [&](float hz) { return gain(Biquad::high_pass(1000, 0.707f, kRate), hz); }},
      {"biquad band pass", 0.1f, 1.0f, 0.1f, 0.05f,
       [&](float hz) { return gain(Biquad::band_pass(1000, 0.707f, kRate), hz); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_NEAR(c.measure(100), c.low, c.tolerance);
    EXPECT_NEAR(c.measure(1000), c.at_cutoff, c.tolerance);
    EXPECT_NEAR(c.measure(10000), c.high, c.tolerance);
  }
}

TEST(Synth, ASeamlessLoopJoinsItsEndToItsStart) {
  for (Wave wave : {Wave::Sine, Wave::Triangle}) {
    Samples s = tone(wave, 330, 0.2071f, kRate, 0.8f);
    // Taken before the loop is made, as the measure of how steep the untouched wave gets.
    float inner = largest_step(s);
    size_t before = s.size();
    make_seamless_loop(s, 0.02f, kRate);
    // The crossfade uses up its own length: 0.02 s is 882 samples.
    EXPECT_EQ(s.size(), before - static_cast<size_t>(0.02f * kRate));
    EXPECT_LE(std::fabs(s.front() - s.back()), 1.5f * inner) << "the seam is no larger than any other step";
    EXPECT_LE(largest_step(s), 1.5f * inner);
  }
}

TEST(Synth, AGlideChangesFrequencyWithoutJumps) {
  // A siren sweeping 600 to 1200 Hz and back every second.
  Samples s = glide(
      Wave::Sine, [](float t) { return 900 + 300 * std::sin(2 * kPi * t); }, 1.0f, kRate);
  // The steepest step of a unit sine at the top of the sweep, about 0.171, plus one percent.
  // Multiplying the current frequency by the time would fail here, as that phase runs at up to
  // about 2785 Hz near the end.
  EXPECT_LE(largest_step(s), 2 * kPi * 1200 / kRate * 1.01f);
  // Over a full second the sweep spends as much above 900 Hz as below, so the average is the
  // centre.
  EXPECT_NEAR(sound_test::frequency(s, kRate), 900, 15);
}

TEST(Synth, MixingAtAnOffsetGrowsTheSound) {
  Samples a(100, 0.25f), b(50, 0.5f);
  // The second sound covers samples 80 to 129, so the first grows from 100 to 130. Sample 80 is
  // 0.25 + 0.5·0.5 = 0.5, and past the old end only the added 0.25 remains.
  mix(a, b, 0.5f, 80);
  ASSERT_EQ(a.size(), 130u);
  EXPECT_FLOAT_EQ(a[79], 0.25f);
  EXPECT_FLOAT_EQ(a[80], 0.5f);
  EXPECT_FLOAT_EQ(a[129], 0.25f);
  // The peak of 0.5 is scaled to 0.9, and sample 80 is at that peak.
  normalize(a, 0.9f);
  EXPECT_FLOAT_EQ(a[80], 0.9f);
}

TEST(Synth, NoiseIsTheSameForTheSameSeed) {
  EXPECT_EQ(noise(0.01f, kRate, 1, 7), noise(0.01f, kRate, 1, 7));
  EXPECT_NE(noise(0.01f, kRate, 1, 7), noise(0.01f, kRate, 1, 8));
  Samples n = noise(1.0f, kRate);
  EXPECT_NEAR(rms(n), 1 / std::sqrt(3.0f), 0.01f) << "uniform over -1..1";
}

TEST(Rolloff, PlacedSoundsFadeWithDistanceByTheirCurve) {
  AudioSource s;
  s.min_distance = 2;
  s.max_distance = 50;
  // Logarithmic is minimum over distance: 2/4 is 0.5, and 500 counts as 50, giving 0.04. Linear
  // runs from 2 to 50, so 26 is halfway. The custom curve left at its default gives 1 - 10/50 =
  // 0.8.
  struct Case {
    Rolloff rolloff;
    float distance, expected;
  } cases[] = {
      {Rolloff::Logarithmic, 1, 1},     {Rolloff::Logarithmic, 4, 0.5f},
      {Rolloff::Logarithmic, 20, 0.1f}, {Rolloff::Logarithmic, 500, 0.04f},  // it stops fading at the maximum distance
      {Rolloff::Linear, 2, 1},          {Rolloff::Linear, 26, 0.5f},
      {Rolloff::Linear, 80, 0},         {Rolloff::Custom, 0, 1},
      {Rolloff::Custom, 10, 0.8f},      {Rolloff::Custom, 50, 0},
  };
  for (const Case& c : cases) {
    s.rolloff = c.rolloff;
    EXPECT_NEAR(s.rolloff_gain(c.distance), c.expected, 1e-4f) << static_cast<int>(c.rolloff) << " at " << c.distance;
  }
}

}  // namespace
