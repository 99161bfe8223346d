// The playable characters: the four kinds of row the menu offers, and a body that each template makes ready to
// play: it stands, walks by its clips and carries what the hub and the survival needs bind to.

#include <set>

#include "content/templates/characters.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/scene/templates.h"
#include "game/character/capsule_fitter.h"
#include "game/character/controller.h"
#include "game/character/health.h"
#include "game/character/status.h"
#include "game/game_fixture.h"

using namespace engine;
using content::templates::playable_characters;

namespace {

// Gives each test a registered set of character templates and a flat ground box around the origin.
// The tests read rows from playable_characters(), instantiate a body by the row's Nome, let
// simulated time run and then compare the body with the row that made it.
class Characters : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    content::templates::register_character_templates();
    BuildScope build;
    Object& ground = world().create("ground");
    // The box is 1 high and centred at -0.5, so its top face lies at y = 0, the height the
    // standing and walking checks compare with.
    ground.set_position({0, -0.5f, 0});
    ground.add<BoxCollider>().size = {200, 1, 200};
  }
};

TEST_F(Characters, TheTableHasTheFreePricedAlwaysOwnedAndPromotionalKinds) {
  const auto& table = playable_characters();
  ASSERT_GE(table.size(), 4u);
  EXPECT_EQ(table[0].row.preco, 0) << "character 0 is the free one";
  int promo = content::templates::promotional_character();
  // Both bounds are asserted rather than expected, because promo indexes the table further down.
  ASSERT_GT(promo, 0);
  ASSERT_LT(promo, static_cast<int>(table.size()));
  bool priced = false, always_owned = false;
  std::set<std::string> names;
  for (int i = 1; i < static_cast<int>(table.size()); ++i) {
    // The promotional row is left out, and row 0 by the loop's start, so that neither can satisfy
    // priced or always_owned for the others.
    if (i == promo) continue;
    priced |= !table[i].row.SempreLiberado && table[i].row.preco > 0;
    always_owned |= table[i].row.SempreLiberado;
  }
  for (const auto& c : table) names.insert(c.row.Nome);
  EXPECT_TRUE(priced);
  EXPECT_TRUE(always_owned);
  EXPECT_FALSE(table[promo].row.SempreLiberado) << "the promotional one is unlocked by its link";
  // The set drops duplicates, so two rows sharing a Nome would leave it smaller than the table.
  EXPECT_EQ(names.size(), table.size()) << "each name is its own unlock key";
}

TEST_F(Characters, EveryTemplateIsAPlayableBodyThatStandsOnTheGround) {
  for (const auto& c : playable_characters()) {
    SCOPED_TRACE(c.row.Nome);
    Object* o = templates().instantiate(c.row.Nome, {0, 0, 0});
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(o->tag(), "Player");
    EXPECT_NE(o->get<game::Controller>(), nullptr);
    EXPECT_NE(o->get<game::CharacterHieght>(), nullptr);
    EXPECT_NE(o->get<game::Status>(), nullptr);
    auto* health = o->get<game::Health>();
    ASSERT_NE(health, nullptr);
    EXPECT_TRUE(health->PersonagemPrincipal);
    auto* capsule = o->get<CharacterController>();
    ASSERT_NE(capsule, nullptr);
    EXPECT_NEAR(capsule->height, c.look.height, 0.01f) << "the capsule is as tall as the body";
    // With the centre at half the height the capsule's bottom is at the body's origin: a height of
    // 1.8 gives a centre of 0.9 and a span from 0 to 1.8.
    EXPECT_NEAR(capsule->center.y, c.look.height / 2, 0.01f) << "and stands on the feet";
    EXPECT_NE(o->get<Rigidbody>(), nullptr);
    seconds(1);
    EXPECT_NEAR(o->position().y, 0, 0.05f);
    EXPECT_EQ(o->get<game::Status>()->healthScript.get(), health) << "empty needs drain this body's health";
    world().destroy(*o);
    // A frame runs after the destroy, before the next row's body is placed on the same spot.
    frames(1);
  }
}

TEST_F(Characters, TheStickWalksTheCharacterForwardByItsClips) {
  Object* o = templates().instantiate(playable_characters()[0].row.Nome, {0, 0, 0});
  ASSERT_NE(o, nullptr);
  Object& eye = world().create("camera");
  // The camera stands behind the body on the z axis and is left unrotated; the checks below expect
  // the stick at {0, 1} to carry the body along +z with hardly any drift in x.
  eye.set_position({0, 1.6f, -3});
  auto& c = *o->get<game::Controller>();
  c.Mcamera = &eye.add<Camera>();
  frames(2);
  c.input.value = {0, 1};
  seconds(3);
  EXPECT_GT(o->position().z, 1.5f) << "three seconds of walking";
  EXPECT_NEAR(o->position().x, 0, 0.3f);
  EXPECT_NEAR(o->position().y, 0, 0.1f);
}

}  // namespace
