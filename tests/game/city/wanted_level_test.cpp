// The wanted level: the count and its levels, the decay, the lock after the player's death, the stars, the
// minimap's flag and the chase music; and the police car pool's queue and dispatch.

#include "engine/audio/audio_source.h"
#include "game/city/garagem.h"
#include "game/city/policia.h"
#include "game/city/vaga.h"
#include "game/game_fixture.h"
#include "game/shell/global_objects.h"

using namespace engine;
using game::Garagem;
using game::Policia;
using game::Vaga;

namespace {

// Wires one police hub to a pool of three parked cars, one dispatch spot, five star rows and a
// minimap animator, so that a test sets the count through EscolherNivel and reads the outcome from
// whichever of these it touches.
class WantedLevelTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    BuildScope build;
    Object& hub = world().create("GlobalManager");
    hub.set_tag("GlobalManager");
    hub_ = &hub.add<game::GlobalObjects>();
    police_ = &hub.add<Policia>();
    // Two seconds keeps the decay test short. Dispatch tests raise it to 60, so that the count
    // does not fall while they wait on the garage's timer.
    police_->TempoReduzirNivel = 2;
    stars_ = &world().create("Stars", &hub);
    police_->WantedLevelUI = stars_;
    // One row for each level from 1 to 5, so level n is shown by row n - 1.
    for (int i = 0; i < 5; ++i) police_->Wlevels.push_back(&world().create("Level", stars_));
    minimap_ = &world().create("MiniMapa").add<Animator>();
    auto flag = std::make_shared<AnimatorController>();
    flag->add_bool("Procurado");
    flag->add_layer("Base");
    minimap_->set_controller(flag);
    police_->MiniMapa = minimap_;
    player_ = &world().create("Player");
    player_->set_tag("Player");
    Object& garage = world().create("Garagem");
    garage_ = &garage.add<Garagem>();
    for (int i = 0; i < 3; ++i) {
      Object& car = world().create("Viatura", &garage);
      car.set_active(false);
      garage_->carros.push_back(&car);
    }
    spot_ = &world().create("Vaga", &garage);
    // Away from the origin, so a car found exactly here must have been moved by the dispatch.
    spot_->set_position({0, 0, 40});
    spot_->add<Vaga>();
    garage_->vagas.push_back(spot_);
  }

  int level() const { return police_->WantedLevel(); }
  // Counts the cars that are really active. CarrosCena is the garage's own tally, so tests check
  // both to see that they agree.
  int cars_out() const {
    int n = 0;
    for (auto& car : garage_->carros) n += car->active_self();
    return n;
  }

  game::GlobalObjects* hub_ = nullptr;
  Policia* police_ = nullptr;
  Garagem* garage_ = nullptr;
  Object* stars_ = nullptr;
  Animator* minimap_ = nullptr;
  Object* player_ = nullptr;
  Object* spot_ = nullptr;
};

// The cases sit on both sides of each threshold: level 2 starts at 5, level 3 at 9, level 4 at 15
// and level 5 at 21. Out-of-range values are clamped, 30 to 25 and -3 to 0. All run on one
// Policia, so they also show that a set replaces the count rather than adding to it.
TEST_F(WantedLevelTest, CountsGiveTheirLevelsAndStayWithinRange) {
  frames(1);
  struct Case {
    int set, count, level;
  } cases[] = {{4, 4, 1},   {5, 5, 2},   {8, 8, 2},   {9, 9, 3},  {14, 14, 3}, {15, 15, 4},
               {20, 20, 4}, {21, 21, 5}, {30, 25, 5}, {-3, 0, 0}, {1, 1, 1},   {0, 0, 0}};
  for (const Case& c : cases) {
    police_->EscolherNivel(c.set);
    EXPECT_EQ(police_->notorietyLevel(), c.count) << "set " << c.set;
    EXPECT_EQ(level(), c.level) << "set " << c.set;
  }
}

TEST_F(WantedLevelTest, StarsAndMinimapFlagFollowTheLevel) {
  frames(1);
  EXPECT_FALSE(stars_->active_self());
  police_->EscolherNivel(9);
  EXPECT_TRUE(stars_->active_self());
  // A count of 9 is level 3, so only index 2 is on: a single row stands for the level, and the
  // lower rows stay off.
  for (int i = 0; i < 5; ++i) EXPECT_EQ(police_->Wlevels[i]->active_self(), i == 2) << "star row " << i;
  EXPECT_TRUE(minimap_->get_bool("Procurado"));
  police_->EscolherNivel(0);
  EXPECT_FALSE(stars_->active_self());
  EXPECT_FALSE(minimap_->get_bool("Procurado"));
}

TEST_F(WantedLevelTest, TheCountFallsOneStepPerQuietPeriodAndEverySetRestartsTheWait) {
  frames(1);
  police_->EscolherNivel(2);
  seconds(1.5f);
  police_->EscolherNivel(2);  // the same value still restarts the wait
  seconds(1.5f);
  // At 3 s only 1.5 s have passed since the second set. Had that set not restarted the wait, the
  // count would have dropped at 2 s. It drops at 3.5 s instead, then at 5.5 s, and rests at 0.
  EXPECT_EQ(police_->notorietyLevel(), 2);
  seconds(1);
  EXPECT_EQ(police_->notorietyLevel(), 1);
  seconds(2.1f);
  EXPECT_EQ(police_->notorietyLevel(), 0);
  seconds(3);
  EXPECT_EQ(police_->notorietyLevel(), 0);
}

TEST_F(WantedLevelTest, DeathClearsTheCountAndLocksItForFiveSeconds) {
  frames(1);
  police_->EscolherNivel(12);
  police_->PLayerMorreu();
  EXPECT_EQ(police_->notorietyLevel(), 0);
  EXPECT_EQ(level(), 0);
  seconds(4.8f);
  // Still inside the lock, so this set is ignored. It does not prolong the lock either, since the
  // same call is accepted 0.3 s later, at 5.1 s.
  police_->EscolherNivel(3);
  EXPECT_EQ(police_->notorietyLevel(), 0);
  seconds(0.3f);
  police_->EscolherNivel(3);
  EXPECT_EQ(police_->notorietyLevel(), 3);
}

TEST_F(WantedLevelTest, LeftAloneThePlayerIsFlaggedButNotHunted) {
  police_->LeaveMeAlone = true;
  frames(1);
  police_->EscolherNivel(10);
  // Counts of 10 and 11 would normally be level 3 and queue a car each. Here they raise the
  // minimap's flag and nothing else.
  police_->EscolherNivel(11);
  EXPECT_EQ(level(), 0);
  EXPECT_TRUE(minimap_->get_bool("Procurado"));
  EXPECT_FALSE(stars_->active_self());
  // Longer than the five-second dispatch interval, so a car queued by mistake would have come out
  // by now.
  seconds(6);
  EXPECT_EQ(cars_out(), 0);
  EXPECT_EQ(garage_->fila, 0);
}

TEST_F(WantedLevelTest, ChaseMusicPlaysWhileWantedUnlessThePlayersOwnMusicIsOn) {
  auto& music = hub_->object().add<AudioSource>();
  // Keeps the source silent on its own, so any playback seen below was started by the wanted
  // level.
  music.play_on_awake = false;
  hub_->MP3PLAYA = &music;
  // Four seconds of sound, so the clip cannot run out within the few frames tested.
  police_->WantedMusic = AudioClip::from_samples("chase", 22050, 1, std::vector<float>(22050 * 4, 0.1f));
  frames(1);
  police_->EscolherNivel(1);
  frames(1);
  EXPECT_TRUE(music.is_playing());
  EXPECT_EQ(music.clip, police_->WantedMusic);
  police_->EscolherNivel(0);
  frames(1);
  EXPECT_FALSE(music.is_playing());
  hub_->PlayingMP3 = true;
  police_->EscolherNivel(1);
  frames(1);
  EXPECT_FALSE(music.is_playing());
}

// ---- the police car pool ----

TEST_F(WantedLevelTest, EachChangeQueuesOneCarUpToTheLevelsLimit) {
  frames(1);
  police_->EscolherNivel(4);  // level 1: no cars
  EXPECT_EQ(garage_->fila, 0);
  // Set by hand while the cars stay inactive: the limit is judged by this tally together with the
  // queue, not by looking at the cars.
  garage_->CarrosCena = 2;
  police_->EscolherNivel(5);  // level 2, two out already
  police_->EscolherNivel(6);
  EXPECT_EQ(garage_->fila, 0);
  police_->EscolherNivel(9);  // level 3: room for two more
  // Both 9 and 10 are level 3, so a change of the count is enough to queue a car, even when the
  // level stays the same.
  police_->EscolherNivel(10);
  EXPECT_EQ(garage_->fila, 2);
}

TEST_F(WantedLevelTest, QueuedCarsGoOutOneEveryFiveSecondsAtTheUnseenSpot) {
  police_->TempoReduzirNivel = 60;
  frames(1);
  police_->EscolherNivel(5);
  police_->EscolherNivel(6);
  ASSERT_EQ(garage_->fila, 2);
  seconds(5.1f);  // the timer had run since the start
  EXPECT_EQ(cars_out(), 1);
  EXPECT_EQ(garage_->carros[0]->position(), spot_->position());
  // The dispatches fall at about 5 s and 10 s. This check is at 9.1 s, so the second car is still
  // waiting; the next one, at 10.3 s, finds it out.
  seconds(4);
  EXPECT_EQ(cars_out(), 1);
  seconds(1.2f);
  EXPECT_EQ(cars_out(), 2);
  EXPECT_EQ(garage_->CarrosCena, 2);
  EXPECT_EQ(garage_->fila, 0);
}

TEST_F(WantedLevelTest, ASeenSpotKeepsTheQueueAndRetriesLater) {
  police_->TempoReduzirNivel = 60;
  frames(1);
  spot_->get<Vaga>()->Invisivel = false;
  police_->EscolherNivel(5);
  // Spans two dispatch attempts, and neither uses up the queued request.
  seconds(11);
  EXPECT_EQ(cars_out(), 0);
  EXPECT_EQ(garage_->fila, 1);
  spot_->get<Vaga>()->Invisivel = true;
  seconds(5.1f);
  EXPECT_EQ(cars_out(), 1);
}

TEST_F(WantedLevelTest, WithEveryCarOutTheFarthestIsPutAwayInsteadOfANewOne) {
  police_->TempoReduzirNivel = 60;
  frames(1);
  // Player and garage both stand at the origin, so the car at index 1, 80 m away, is the farthest.
  float distances[] = {10, 80, 30};
  for (int i = 0; i < 3; ++i) {
    garage_->carros[i]->set_active(true);
    garage_->carros[i]->set_position({distances[i], 0, 0});
  }
  garage_->CarrosCena = 3;
  garage_->fila = 1;
  seconds(5.1f);
  EXPECT_FALSE(garage_->carros[1]->active_self());
  EXPECT_TRUE(garage_->carros[0]->active_self());
  // The queued request is spent on putting that car away: the tally goes from 3 to 2 and the queue
  // from 1 to 0, with no car sent out.
  EXPECT_EQ(garage_->CarrosCena, 2);
  EXPECT_EQ(garage_->fila, 0);
}

TEST_F(WantedLevelTest, BackToLevelZeroPutsEveryCarAwayAndEmptiesTheQueue) {
  police_->TempoReduzirNivel = 60;
  frames(1);
  police_->EscolherNivel(21);
  police_->EscolherNivel(22);
  police_->EscolherNivel(23);
  seconds(5.1f);
  ASSERT_EQ(cars_out(), 1);
  // The clearing happens inside this call, as no frame runs before the checks. The queue must be
  // emptied along with the cars, or the next dispatch would send another one out.
  police_->EscolherNivel(0);
  EXPECT_EQ(cars_out(), 0);
  EXPECT_EQ(garage_->CarrosCena, 0);
  EXPECT_EQ(garage_->fila, 0);
  seconds(6);
  EXPECT_EQ(cars_out(), 0);
}

}  // namespace
