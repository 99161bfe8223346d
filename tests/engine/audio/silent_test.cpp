// Without a sound device the game runs on silently: every call works and sounds keep their time.

#include <cstdlib>

#include "engine/audio/audio_module.h"
#include "engine/core/log.h"
#include "sound_fixture.h"

using namespace engine;
using namespace sound_test;

namespace {

// No backend at all, as on a machine without a sound card, even where this one has one. Set before the sound
// library first starts in this process.
const bool kNoSoundCard = setenv("ALSOFT_DRIVERS", "none", 1) == 0;

using Silent = SoundTest;

TEST_F(Silent, SoundsKeepTheirTimeWithoutADevice) {
  ASSERT_FALSE(has_sound_device());
  AudioSource& once = source(sine_clip(440, 0.5f), {}, 0, false);
  AudioSource& looped = source(sine_clip(440, 0.5f));
  AudioSource& paused = source(sine_clip(440, 0.5f), {}, 0, false);
  frames(15);
  EXPECT_TRUE(once.is_playing());
  EXPECT_NEAR(once.time(), 0.25f, 0.02f);
  paused.pause();
  EXPECT_FALSE(paused.is_playing());
  frames(30);
  EXPECT_FALSE(once.is_playing()) << "a half-second clip has ended after 0.75 s";
  EXPECT_EQ(once.time(), 0.0f);
  EXPECT_TRUE(looped.is_playing());
  EXPECT_NEAR(looped.time(), 0.25f, 0.02f) << "0.75 s into a 0.5 s loop";
  EXPECT_NEAR(paused.time(), 0.25f, 0.02f) << "no time passes while paused";
  paused.unpause();
  paused.set_time(0.45f);
  frames(6);
  EXPECT_FALSE(paused.is_playing());

  once.play_one_shot(sine_clip(880, 0.2f));
  EXPECT_TRUE(once.is_playing()) << "a one-shot plays";
  frames(15);
  EXPECT_FALSE(once.is_playing());
}

TEST_F(Silent, AClipPlayedAtAPointCleansUpAfterItself) {
  play_clip_at_point(sine_clip(440, 0.3f), {3, 0, 4}, 0.8f);
  frames(1);
  Object* holder = world().find("One shot audio");
  ASSERT_NE(holder, nullptr);
  EXPECT_EQ(holder->position(), Vec3(3, 0, 4));
  EXPECT_TRUE(holder->get<AudioSource>()->is_playing());
  frames(20);
  EXPECT_EQ(world().find("One shot audio"), nullptr);
}

TEST_F(Silent, DisablingASourceStopsItAndEnablingPlaysItOnAwake) {
  AudioSource& rev = source(sine_clip(440, 1.0f));
  frames(2);
  rev.set_enabled(false);
  EXPECT_FALSE(rev.is_playing());
  rev.play();  // a disabled source stays quiet
  EXPECT_FALSE(rev.is_playing());
  rev.set_enabled(true);
  EXPECT_TRUE(rev.is_playing());
  EXPECT_EQ(rev.time(), 0.0f);
  rev.object().set_active(false);
  EXPECT_FALSE(rev.is_playing());
}

TEST_F(Silent, AGameWithoutASoundCardStartsAndSaysSoOnce) {
  // The sound module as a game with a window starts it (the server's is skipped: it opens no device at all).
  auto module = make_audio_module();
  std::vector<std::string> lines;
  int id = add_log_callback([&](LogLevel, std::string_view line) { lines.emplace_back(line); });
  EngineConfig game;
  std::string error;
  bool started = module->start(game, error);
  remove_log_callback(id);
  ASSERT_TRUE(started) << error;
  EXPECT_FALSE(has_sound_device());
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("without sound"), std::string::npos) << lines[0];
  AudioSource& s = source(sine_clip(440, 0.5f), {}, 0, false);
  frames(3);
  EXPECT_TRUE(s.is_playing());
  module->shutdown();
}

}  // namespace
