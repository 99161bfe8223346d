// What the player hears, taken from the real mixer through the loopback device.

#include "sound_fixture.h"

using namespace engine;
using namespace sound_test;

namespace {

using Mix = SoundTest;

TEST_F(Mix, ALoopingClipHasNoClickAtItsLoopPoint) {
  use_loopback();
  // 0.3013 s is no whole number of periods: played as it is, the end jumps back to a different phase.
  auto samples = synth::tone(synth::Wave::Sine, 220, 0.3013f, kClipRate, 0.5f);
  auto raw = synth::to_clip("raw", samples, kClipRate);
  // Works in place and shortens the samples, so the raw clip has to be made before it. The 0.05 s
  // crossfade leaves a loop of about 0.25 s.
  synth::make_seamless_loop(samples, 0.05f, kClipRate);
  auto seamless = synth::to_clip("seamless", samples, kClipRate);
  // A sine of amplitude A moves at most A·2π·f / rate per sample, here about 0.014.
  const float smooth_step = 0.5f * 2 * kPi * 220 / kOutputRate;  // the steepest step of the sine itself

  AudioSource& plain = source(raw);
  Stereo clicks = run(1.0f);
  // 0.3013 s at 220 Hz is 66.29 periods, so the raw loop jumps by 0.29 of a period. This half
  // proves that the measure can detect a click before the other half relies on finding none.
  EXPECT_GT(largest_step(clicks.channel(0)), 10 * smooth_step) << "the measurement must see a raw seam";
  plain.stop();
  frames(1);
  render_loopback(kOutputRate);  // let the stopped voice drain

  AudioSource& looped = source(seamless);
  Stereo out = run(1.2f);  // four loop points
  EXPECT_TRUE(looped.is_playing());
  auto left = out.channel(0);
  left.erase(left.begin(), left.begin() + kOutputRate / 30);  // the first two frames hold the start
  EXPECT_LT(largest_step(left), 2 * smooth_step);
  // Silence would also pass the step check, so the last tenth of a second must be audible. A sine
  // of amplitude 0.5 has an RMS of about 0.35.
  EXPECT_GT(rms(std::vector<float>(left.end() - kOutputRate / 10, left.end())), 0.1f) << "still sounding";
}

TEST_F(Mix, APlacedSourceIsLouderInTheEarItIsOn) {
  use_loopback();
  struct Case {
    const char* what;
    float listener_yaw;
    Vec3 source;
    int louder;  // 0 left, 1 right
  } cases[] = {
      {"to the right", 0, {5, 0, 0}, 1},
      {"to the left", 0, {-5, 0, 0}, 0},
      {"behind, with the listener turned right", 90, {0, 0, -5}, 1},  // turned to +x, its right is -z
      {"ahead, with the listener turned right", 90, {0, 0, 5}, 0},
  };
  auto clip = synth::to_clip("noise", synth::noise(1.0f, kClipRate, 0.5f), kClipRate);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Object& ears = listener(c.listener_yaw);
    AudioSource& s = source(clip, c.source, 1.0f);
    Stereo out = run(0.3f);
    float near = rms(out.channel(c.louder)), far = rms(out.channel(1 - c.louder));
    // Rules out silence, for which comparing the two ears would mean little.
    EXPECT_GT(near, 0.02f);
    EXPECT_GT(near, 2 * far);
    // Source and listener both go, so the next case hears one sound through one pair of ears.
    world().destroy_now(s.object());
    world().destroy_now(ears);
  }

  AudioSource& flat = source(clip, {5, 0, 0}, 0.0f);  // the same place, but 2D
  Stereo out = run(0.3f);
  EXPECT_NEAR(rms(out.channel(0)) / rms(out.channel(1)), 1.0f, 0.05f);
  world().destroy_now(flat.object());
}

TEST_F(Mix, PitchTwoDoublesTheFrequencyAndHalvesTheLength) {
  use_loopback();
  for (float pitch : {1.0f, 2.0f}) {
    SCOPED_TRACE(pitch);
    AudioSource& s = source(sine_clip(440, 1.0f), {}, 0, false);
    // The source is already playing when its pitch is set, so the change has to reach a running
    // sound.
    s.pitch = pitch;
    Stereo out = run(0.4f);
    auto left = out.channel(0);
    left.erase(left.begin(), left.begin() + kOutputRate / 30);
    EXPECT_NEAR(frequency(left, kOutputRate), 440 * pitch, 8);
    // Ends 0.1 s before the clip should, and the next run ends 0.1 s after. At pitch 2 that is 0.4
    // s and 0.6 s around a length of 0.5 s.
    run(1.0f / pitch - 0.5f);
    EXPECT_TRUE(s.is_playing());
    run(0.2f);
    EXPECT_FALSE(s.is_playing()) << "a one-second clip lasts 1 / pitch seconds";
    world().destroy_now(s.object());
  }
}

TEST_F(Mix, AMovingSourceShiftsInPitchOnlyWithDoppler) {
  use_loopback();
  listener();
  // The expected pitch is 440·343 / (343 - speed), with sound at 343 m/s: about 467 Hz approaching
  // and 416 Hz receding.
  struct Case {
    float doppler, speed;  // metres a second towards the listener
    float expected_hz;
  } cases[] = {{0, 20, 440}, {1, 20, 440 * 343 / (343 - 20.0f)}, {1, -20, 440 * 343 / (343 + 20.0f)}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected_hz);
    AudioSource& s = source(sine_clip(440, 1.0f), {1, 0, 30}, 1.0f);
    s.doppler_level = c.doppler;
    std::vector<float> left;
    for (int frame = 0; frame < 30; ++frame) {
      // Moved by hand before every step, which is why this test has its own loop instead of
      // calling run.
      s.object().set_position(s.object().position() - Vec3(0, 0, c.speed * kFrame));
      engine.step(kFrame);
      auto block = render_loopback(kOutputRate / 60);
      // Drops the first three frames and keeps the left channel. The remaining 0.45 s resolves
      // about 2 Hz per counted crossing, well within the tolerance of 4.
      if (frame >= 3)
        for (size_t i = 0; i < block.size(); i += 2) left.push_back(block[i]);
    }
    EXPECT_NEAR(frequency(left, kOutputRate), c.expected_hz, 4);
    world().destroy_now(s.object());
  }
}

TEST_F(Mix, ThirtyLoudSourcesDoNotClip) {
  use_loopback();
  // The frequencies differ, from 200 to 867 Hz, so the waves do not simply add up in step.
  for (int i = 0; i < 30; ++i) source(sine_clip(200 + 23.0f * i, 1.0f, 1.0f), {(i % 5) - 2.0f, 0, 1}, 0.5f);
  Stereo out = run(0.5f);
  float peak = 0;
  int at_ceiling = 0;
  for (float v : out.samples) {
    peak = std::max(peak, std::fabs(v));
    at_ceiling += std::fabs(v) >= 0.999f;
  }
  EXPECT_LE(peak, 1.0001f);
  // Half a second is 48000 samples over both channels, so fewer than 480 may touch the ceiling.
  // Single peaks pass, a flattened wave does not.
  EXPECT_LT(at_ceiling, static_cast<int>(out.samples.size() / 100)) << "flat tops: the mix is clipped";
  EXPECT_GT(rms(out.samples), 0.2f) << "and still loud";
}

TEST_F(Mix, MasterAndGroupVolumesScaleWhatIsHeard) {
  use_loopback();
  AudioSource& effect = source(sine_clip(300, 1.0f));
  float full = rms(run(0.3f).samples);
  struct Case {
    // The third row silences music and expects no change, since the source plays in the effects
    // group.
    float master, effects, music, expected;
  } cases[] = {{0.5f, 1, 1, 0.5f}, {1, 0.25f, 1, 0.25f}, {1, 1, 0, 1}, {0, 1, 1, 0}};
  for (const Case& c : cases) {
    set_master_volume(c.master);
    set_group_volume(AudioGroup::Effects, c.effects);
    set_group_volume(AudioGroup::Music, c.music);
    run(0.1f);  // the library eases gain changes in
    EXPECT_NEAR(rms(run(0.2f).samples) / full, c.expected, 0.03f);
  }
  // The last case left the master at 0, which would make the mute check pass by itself.
  set_master_volume(1);
  effect.mute = true;
  run(0.1f);
  EXPECT_LT(rms(run(0.2f).samples), 0.001f);
  EXPECT_TRUE(effect.is_playing()) << "muted, not stopped";
}

TEST_F(Mix, WhenEveryVoiceIsTakenTheMoreImportantSoundIsHeard) {
  use_loopback();
  // Silent clips occupy voices without adding to what is measured.
  auto silence = synth::to_clip("silence", synth::Samples(kClipRate, 0.0f), kClipRate);
  for (int i = 0; i < 200; ++i) source(silence);  // more than the device has voices
  frames(1);
  AudioSource& minor = source(sine_clip(500, 1.0f));
  minor.priority = 256;
  EXPECT_LT(rms(run(0.2f).samples), 0.001f) << "the least important sound waits for a voice";
  EXPECT_TRUE(minor.is_playing());
  AudioSource& major = source(sine_clip(700, 1.0f));
  // A lower number is more important: 0 has to take a voice that 256 could not. The 700 Hz reading
  // then shows that this is the sound heard, not the one at 500 Hz.
  major.priority = 0;
  run(0.1f);
  auto left = run(0.3f).channel(0);
  EXPECT_GT(rms(left), 0.1f);
  EXPECT_NEAR(frequency(left, kOutputRate), 700, 10);
}

}  // namespace
