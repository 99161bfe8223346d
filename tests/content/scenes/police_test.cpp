// The police in the towns: a pool of eight police cars and their spots in each map, the stars, and a wanted level
// that sends a car from an unseen spot through the streets to the player.

#include <gtest/gtest.h>

#include "content/scenes/city_plan.h"
#include "content/scenes/scene_list.h"
#include "engine/scene/object.h"
#include "game/character/health.h"
#include "game/city/garagem.h"
#include "game/city/nav_car_ai_control.h"
#include "game/city/policia.h"
#include "game/city/vaga.h"
#include "game/game_fixture.h"
#include "game/shell/anuncios.h"

using namespace engine;

namespace {

class PoliceInTown : public GameTest, public ::testing::WithParamInterface<const char*> {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    if (!scenes().has("Cidade")) content::register_scenes();
    ASSERT_TRUE(scenes().load(GetParam()));
    frames(2);
    police_ = world().find_first<game::Policia>();
    garage_ = world().find_first<game::Garagem>();
    player_ = world().find_with_tag("Player");
    ASSERT_TRUE(police_ && garage_ && player_);
  }
  std::vector<Object*> cars_out() const {
    std::vector<Object*> out;
    for (auto& car : garage_->carros)
      if (car->active_self()) out.push_back(car.get());
    return out;
  }

  game::Policia* police_ = nullptr;
  game::Garagem* garage_ = nullptr;
  Object* player_ = nullptr;
};

TEST_P(PoliceInTown, EightCarsWaitPutAwayBesideSpotsAlongTheStreets) {
  EXPECT_EQ(garage_->carros.size(), 8u);
  EXPECT_TRUE(cars_out().empty());
  EXPECT_GE(garage_->vagas.size(), 6u);
  for (auto& spot : garage_->vagas) EXPECT_NE(spot->get<game::Vaga>(), nullptr);
  for (auto& car : garage_->carros) EXPECT_NE(car->get<game::NavCarAiControl>(), nullptr);
  ASSERT_EQ(police_->Wlevels.size(), 5u);
  EXPECT_FALSE(police_->WantedLevelUI->active_self());
}

INSTANTIATE_TEST_SUITE_P(Maps, PoliceInTown, ::testing::Values("Cidade", "Vila"));

class PoliceInCidade : public PoliceInTown {};

TEST_P(PoliceInCidade, AWantedPlayerIsReachedByACarThroughTheStreets) {
  // Only the unseen spot farthest from the player, short of the far end of the town, is left: the car has a long way
  // through the streets. No advertisement stops the game's clock on the way, and the officers on foot, who come at
  // once, do not kill the player before the car is there.
  if (game::AnunciosInitialize::instance) game::AnunciosInitialize::instance->Block = true;
  if (auto* life = player_->get<game::HealthCore>()) life->health = 1e6f;
  constexpr float kWithin = 260;
  Ref<Object> far;
  for (auto& spot : garage_->vagas) {
    const float d = distance(spot->position(), player_->position());
    if (spot->get<game::Vaga>()->Invisivel && d < kWithin &&
        (!far || d > distance(far->position(), player_->position())))
      far = spot;
  }
  ASSERT_TRUE(far);
  garage_->vagas = {far};
  police_->TempoReduzirNivel = 600;
  police_->EscolherNivel(5);
  EXPECT_TRUE(police_->WantedLevelUI->active_self());
  EXPECT_TRUE(police_->Wlevels[1]->active_self());
  ASSERT_TRUE(police_->MiniMapa);
  EXPECT_TRUE(police_->MiniMapa->get_bool("Procurado"));
  seconds(5.5f);
  std::vector<Object*> out = cars_out();
  ASSERT_EQ(out.size(), 1u);
  Object& car = *out.front();
  const float start = distance(car.position(), player_->position());
  EXPECT_GT(start, 150);
  float nearest = start;
  for (int s = 0; s < 120 && nearest > 12; ++s) {
    seconds(1);
    nearest = std::min(nearest, distance(car.position(), player_->position()));
  }
  EXPECT_LT(nearest, 12) << "from " << start << " m away, the car stands at " << car.position().x << ", "
                         << car.position().z;
  // Upright on its wheels all the way.
  EXPECT_GT(dot(car.up(), Vec3(0, 1, 0)), 0.8f);
}

INSTANTIATE_TEST_SUITE_P(Start, PoliceInCidade, ::testing::Values("Cidade"));

}  // namespace
