// Health, hunger and thirst: damage, regeneration, death, the paid respawn at the nearest hospital, and the stands.

#include "game/character/health.h"

#include "engine/animation/animator.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene_manager.h"
#include "engine/storage/settings.h"
#include "game/character/status.h"
#include "game/game_fixture.h"
#include "game/shell/global_objects.h"
#include "game/vehicle/lugares_respawn.h"

using namespace engine;
using game::GlobalObjects;
using game::Health;
using game::Status;

namespace {

/// A wanted level that counts what it is told.
class FakeWantedLevel final : public Component, public game::WantedLevelLink {
 public:
  // Tests may preset the level to see whether it is raised, kept or set. The deaths are counted
  // rather than flagged, so a death reported twice would show.
  int level = 0, deaths = 0;
  int notorietyLevel() const override { return level; }
  void EscolherNivel(int l) override { level = l; }
  void PLayerMorreu() override { ++deaths; }
};

class HealthTest : public GameTest {
 protected:
  GlobalObjects& make_hub() {
    Object& root = world().create("GlobalManager");
    root.set_tag("GlobalManager");
    root.add<FakeWantedLevel>();
    auto& hub = root.add<GlobalObjects>();
    hub.DeathScreenUI = &world().create("Morte", &root);
    Object& fade = world().create("Fade", &root);
    // Starts hidden, so the respawn test can read the moment it becomes active as the start of the
    // fade.
    fade.set_active(false);
    hub.FadeAnim = &fade.add<Animator>();
    return hub;
  }
  Health& make_player() {
    Object& body = world().create("Personagem");
    auto& health = body.add<Health>();
    // This flag sets the player apart from the pedestrians in the other tests, which get a bare
    // Health and no Status.
    health.PersonagemPrincipal = true;
    health.canRespawn = true;
    body.add<Status>();
    return health;
  }
  Object& point(const char* name, Vec3 at) {
    Object& o = world().create(name);
    o.set_position(at);
    return o;
  }
};

TEST_F(HealthTest, RegenerationStartsFiveSecondsAfterTheLastHitAtTenPointsASecond) {
  Health& h = make_player();
  frames(1);
  // 400 and 99 make 499 of the 500 points, so the second hit leaves exactly 1 and the body still
  // lives.
  h.Takedamage(400, nullptr);
  seconds(3.0f);
  h.Takedamage(99, nullptr);  // restarts the wait
  EXPECT_FLOAT_EQ(h.health, 1);
  // By now 7.9 s have passed since the first hit. Had the second one not restarted the wait,
  // health would already have climbed well above 1.
  seconds(4.9f);
  EXPECT_NEAR(h.health, 1, 0.01f) << "no regeneration within 5 s of the last hit";
  // Six seconds after the last hit, one of them counts for regeneration, which takes health from 1
  // to about 11.
  seconds(1.1f);
  EXPECT_NEAR(h.health, 1 + 10 * 1.0f, 1.0f);
  seconds(60.0f);
  EXPECT_GE(h.health, 500);
  EXPECT_LT(h.health, 500 + 10.0f / 60 + 0.01f) << "at most one frame's gain above full";
}

TEST_F(HealthTest, AliveDownToExactlyOnePoint) {
  // The limit is one point, not zero: 499 leaves 1 and the body lives, while 499.01 leaves 0.99
  // and it dies.
  for (auto [damage, alive] : {std::pair{499.0f, true}, std::pair{499.01f, false}, std::pair{500.0f, false}}) {
    Object& body = world().create("Pedestre");
    auto& h = body.add<Health>();
    frames(1);
    h.Takedamage(damage, nullptr);
    frames(1);
    EXPECT_EQ(h.alive, alive) << damage;
    world().destroy_now(body);
  }
}

TEST_F(HealthTest, AnInvincibleBodyOnlyRemembersWhoShot) {
  Object& body = world().create("Pedestre");
  auto& h = body.add<Health>();
  h.Invincible = true;
  Object& shooter = world().create("Atirador");
  frames(1);
  // A recognisable value, so that a hit which touched the timer would show. No frame runs
  // afterwards that could advance it.
  h.time = 3;
  h.Takedamage(100, &shooter);
  h.TakeDamageStatus(100);
  EXPECT_FLOAT_EQ(h.health, 500);
  EXPECT_FLOAT_EQ(h.time, 3);
  EXPECT_EQ(h.LastShooter.get(), &shooter);
}

TEST_F(HealthTest, HurtingAPedestrianRaisesACalmWantedLevelToOne) {
  GlobalObjects& hub = make_hub();
  Object& body = world().create("Pedestre");
  auto& h = body.add<Health>();
  frames(1);
  auto& wanted = *hub.object().get<FakeWantedLevel>();
  // The first hit takes the level from 0 to 1, and a hit at 3 leaves it at 3: hurting sets a
  // minimum and does not add a step.
  h.Takedamage(10, nullptr);
  EXPECT_EQ(wanted.level, 1);
  wanted.level = 3;
  h.Takedamage(10, nullptr);
  EXPECT_EQ(wanted.level, 3);
}

TEST_F(HealthTest, RespawnChargesTheFeeEvenIntoDebtAtTheNearestHospital) {
  // Saved before the hub is made, because the hub's balance starts from it; the 500 fee then gives
  // 100 - 500 = -400.
  settings().set_int("DinheiroCash", 100);
  GlobalObjects& hub = make_hub();
  Health& h = make_player();
  hub.set_LocalPlayer(&h.object());
  auto& hospitals = h.object().add<game::LugaresRespawn>();
  // The near hospital is listed second, so taking the first entry would fail. From (10, 0, 10) it
  // is about 36 away and the other about 490.
  hospitals.Locais = {{&point("Longe", {500, 0, 0}), nullptr}, {&point("Perto", {30, 0, 40}), nullptr}};
  Status& status = *h.object().get<Status>();
  frames(1);
  h.object().set_position({10, 0, 10});
  status.hungryDecrease = status.thirstDecrease = 0;  // only the respawn changes them here
  // One need is low and the other is not: the respawn lifts 59.9 to 80 and leaves 75 alone.
  status.hungry = 59.9f;
  status.thirst = 75;
  h.Takedamage(600, nullptr);
  frames(1);
  EXPECT_FALSE(h.alive);
  EXPECT_TRUE(hub.DeathScreenUI->active());
  seconds(4.9f);
  EXPECT_FALSE(hub.FadeAnim->object().active());
  seconds(0.2f);
  EXPECT_TRUE(hub.FadeAnim->object().active()) << "the fade starts 5 s after death";
  EXPECT_TRUE(h.faded);
  // About 6.1 s after death the fade has done its part and the respawn is complete, with position,
  // health, money and needs all changed.
  seconds(1.0f);
  EXPECT_EQ(h.object().position(), Vec3(30, 0, 40)) << "the nearest hospital";
  EXPECT_FLOAT_EQ(h.health, 500);
  EXPECT_EQ(hub.Dinheiro, -400);
  EXPECT_EQ(settings().get_int("DinheiroCash"), -400);
  EXPECT_FLOAT_EQ(status.hungry, 80);
  EXPECT_FLOAT_EQ(status.thirst, 75);
  // All three flags must be down again, or the next death could not go through the same sequence.
  EXPECT_FALSE(h.faded || h.respawned || h.droppedMoney);
  EXPECT_EQ(hub.object().get<FakeWantedLevel>()->deaths, 1);
  frames(1);
  EXPECT_FALSE(hub.DeathScreenUI->active());
}

TEST_F(HealthTest, APedestrianDiesOnceRaisesTheWantedLevelAndComesBackAfterTwentySeconds) {
  GlobalObjects& hub = make_hub();
  Object& body = world().create("Pedestre");
  auto& h = body.add<Health>();
  h.canRespawn = true;
  frames(1);
  auto& wanted = *hub.object().get<FakeWantedLevel>();
  wanted.level = 2;
  h.Takedamage(500, nullptr);
  frames(2);
  // Hits a body that is already dead. The level has to stay at 3, so neither the death nor this
  // hit may be counted again.
  h.Takedamage(50, nullptr);
  frames(2);
  EXPECT_EQ(wanted.level, 3) << "one step, once per death";
  // The four frames above and 19.8 s stay just short of twenty seconds after death; the next 0.3 s
  // go past them.
  seconds(19.8f);
  EXPECT_FALSE(h.alive);
  seconds(0.3f);
  EXPECT_TRUE(h.alive);
  // A pedestrian comes back with 100 points, not with the 500 it started with or the 500 the
  // player gets.
  EXPECT_FLOAT_EQ(h.health, 100);
}

TEST_F(HealthTest, ABodyWithoutRespawnIsRemovedFifteenSecondsAfterDeath) {
  Object& body = world().create("Pedestre");
  // A Ref turns false once its object is destroyed, which a plain pointer could not tell. The
  // reference h must not be used after that point.
  Ref<Object> ref = &body;
  auto& h = body.add<Health>();
  frames(1);
  h.Takedamage(500, nullptr);
  seconds(14.8f);
  EXPECT_TRUE(ref);
  seconds(0.4f);
  EXPECT_FALSE(ref);
}

TEST_F(HealthTest, HungerAndThirstFallAFifthOfAPointASecond) {
  Health& h = make_player();
  Status& s = *h.object().get<Status>();
  frames(1);
  seconds(10.0f);
  EXPECT_NEAR(s.hungry, 98, 0.05f);
  EXPECT_NEAR(s.thirst, 98, 0.05f);
  EXPECT_FLOAT_EQ(h.health, 500);
}

TEST_F(HealthTest, BothNeedsEmptyDrainTwentyPointsASecondAndKillJustBeforeTwentyFiveSeconds) {
  Health& h = make_player();
  Status& s = *h.object().get<Status>();
  frames(1);
  s.hungry = s.thirst = 0;
  // Death comes below one point, so 499 points have to drain: at 20 a second that takes 24.95 s.
  // After 24.8 s about 4 points are left, and 0.2 s later the player is dead.
  seconds(24.8f);
  EXPECT_TRUE(h.alive) << "no regeneration while starving";
  EXPECT_NEAR(h.health, 500 - 20 * 24.8f, 1.0f);
  seconds(0.2f);
  EXPECT_FALSE(h.alive);
}

TEST_F(HealthTest, WithSurvivalOffNeedsNeverChange) {
  settings().set_int("sobrevivencia", 0);
  Health& h = make_player();
  Status& s = *h.object().get<Status>();
  // An empty need would drain health if survival were on, so full health after five seconds shows
  // that the drain is off as well as the decrease.
  s.hungry = 0;
  seconds(5.0f);
  EXPECT_FLOAT_EQ(s.hungry, 0);
  EXPECT_FLOAT_EQ(s.thirst, 100);
  EXPECT_FLOAT_EQ(h.health, 500);
}

TEST_F(HealthTest, InTheCreativeSceneNeedsNeverChange) {
  // The player is made by the scene's own build step, so its Status starts up inside the scene
  // with this name. The step drops the returned reference, hence the search in the world below.
  scenes().add("MODO CRIATIVO", [this](SceneBuild& b) { b.step([this] { make_player(); }); });
  scenes().load("MODO CRIATIVO");
  frames(2);
  Status* s = world().find_first<Status>(true);
  ASSERT_NE(s, nullptr);
  EXPECT_TRUE(s->object().active());
  seconds(5.0f);
  EXPECT_FLOAT_EQ(s->hungry, 100);
}

class StandTest : public HealthTest {
 protected:
  game::StatusStoreUI& make_window(int rows) {
    Object& window = world().create("Loja");
    auto& ui_ = window.add<game::StatusStoreUI>();
    ui_.canvas = &window;
    ui_.title = &world().create("Titulo", &window).add<ui::Text>();
    for (int i = 0; i < rows; ++i) {
      Object& row = world().create("Item", &window);
      ui_.itens.push_back({&row, &world().create("Nome", &row).add<ui::Text>(),
                           &world().create("Preco", &row).add<ui::Text>(), nullptr});
    }
    // Hidden only after its rows are built, so a test that sees the canvas active knows that
    // something opened it.
    window.set_active(false);
    return ui_;
  }
};

TEST_F(StandTest, BuyingRefillsTheNeedUpToFullAndAlwaysChargesTheFullPrice) {
  settings().set_int("DinheiroCash", 20);
  GlobalObjects& hub = make_hub();
  Health& h = make_player();
  hub.set_LocalPlayer(&h.object());
  // Three rows for two articles leave one over, which OpenInterface has to hide.
  auto& window = make_window(3);
  frames(1);
  Status& s = *h.object().get<Status>();
  s.thirst = 90;
  s.hungry = 10;
  window.OpenInterface({{"Coxinha", 15, 40, {}, game::Item::Type::food}, {"Suco", 12, 30, {}, game::Item::Type::drink}},
                       "Lanchonete");
  EXPECT_TRUE(window.canvas->active());
  EXPECT_EQ(window.title->text, "Lanchonete");
  EXPECT_EQ(window.itens[1].price->text, "12");
  EXPECT_FALSE(window.itens[2].object->active()) << "a row without an article stays hidden";
  // The argument is the row's index. The drink would take thirst from 90 to 120 and is capped at
  // 100, yet its whole price of 12 is charged.
  window.Buy(1);
  EXPECT_FLOAT_EQ(s.thirst, 100);
  // Only 8 is left for an article that costs 15. The purchase still goes through, takes hunger
  // from 10 to 50 and leaves the balance at -7.
  window.Buy(0);
  EXPECT_NEAR(s.hungry, 50, 0.01f);
  EXPECT_EQ(hub.Dinheiro, 20 - 12 - 15);
  EXPECT_EQ(settings().get_int("DinheiroCash"), -7);
}

TEST_F(StandTest, WalkingIntoAStandOpensItsWindowWithItsArticles) {
  GlobalObjects& hub = make_hub();
  Health& h = make_player();
  h.object().set_tag("Player");
  auto& capsule = h.object().add<CharacterController>();
  capsule.center = {0, 1, 0};
  hub.set_LocalPlayer(&h.object());
  auto& window = make_window(2);
  Object& stand = point("Barraca", {2, 1, 0});
  auto& zone = stand.add<BoxCollider>();
  // As a trigger the zone reports the capsule without blocking it, so the player can walk into it.
  zone.is_trigger = true;
  zone.size = {1, 2, 1};
  auto& store = stand.add<game::StatusStore>();
  store.storeName = "Barraca de coco";
  store.itens = {{"Água de coco", 8, 35, {}, game::Item::Type::drink}};
  store.storeUI = &window;
  // A frame with the player still outside the zone shows that neither building nor starting the
  // stand opens the window.
  frames(1);
  EXPECT_FALSE(window.canvas->active());
  // Sixty steps of 0.05 cover three metres along x, and the zone spans 1.5 to 2.5. Steps this
  // short cannot carry the capsule over it between two frames.
  for (int i = 0; i < 60; ++i) {
    capsule.move({3.0f / 60.0f, 0, 0});
    frames(1);
  }
  EXPECT_TRUE(window.canvas->active());
  EXPECT_EQ(window.title->text, "Barraca de coco");
  EXPECT_EQ(window.itens[0].name->text, "Água de coco");
  // The window must be tied to the Status of the player who walked in.
  EXPECT_EQ(window.statusPlayer.get(), h.object().get<Status>());
}

}  // namespace
