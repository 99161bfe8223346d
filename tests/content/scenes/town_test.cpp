// The two maps as a player meets them: they load with what play needs, the ground is underfoot everywhere, nobody
// leaves the map, the travel point asks only the player and takes them to the other map.

#include <gtest/gtest.h>

#include "content/scenes/city_plan.h"
#include "content/scenes/scene_list.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/input/player_input.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "game/game_fixture.h"
#include "game/input/cursor_capture.h"
#include "game/input/scene_input_manager.h"
#include "game/shell/carregar.h"
#include "game/shell/pause_menu.h"
#include "game/shell/viajar.h"
#include "game/vehicle/lugares_respawn.h"

using namespace engine;
using content::MapPlan;

namespace {

// One map's case. The plan is kept as a function, so a map's layout is built only when a test
// calls plan().
struct MapCase {
  const char* scene;
  MapPlan (*plan)();
  const char* travels_to;
};

// GoogleTest picks this up by argument lookup when it prints a parameter, so a failing case shows
// its scene name instead of the struct's raw bytes.
void PrintTo(const MapCase& c, std::ostream* os) { *os << c.scene; }

class TownTest : public GameTest, public ::testing::WithParamInterface<MapCase> {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    // Scenes are registered only while the list lacks them, so running this before each test does
    // not register the same names again.
    if (!scenes().has("Cidade")) content::register_scenes();
  }
  // A failed ASSERT here returns from this helper only. The calling test is marked as failed but
  // still runs its next line.
  void load(const std::string& name) {
    ASSERT_TRUE(scenes().load(name));
    frames(2);
    ASSERT_NE(scenes().active_scene(), nullptr);
    ASSERT_EQ(scenes().active_scene()->name(), name);
  }
  // Needs a loaded scene that holds a travel point. The count uses EXPECT because GoogleTest's
  // fatal ASSERT can only be used in functions that return void.
  game::Viajar& travel_point() {
    auto points = world().find_all<game::Viajar>();
    EXPECT_EQ(points.size(), 1u);
    return *points.front();
  }
  // Makes a bare physics body owned by the world. A null tag leaves it untagged, which is how the
  // tests tell a stranger from the player.
  Object& body(const char* tag, Vec3 at) {
    Object& o = world().create("Corpo");
    if (tag) o.set_tag(tag);
    o.set_position(at);
    auto& rb = o.add<Rigidbody>();
    // Without gravity the body stays at the height it was put, so it neither sinks out of a
    // trigger nor lands before it reaches the map's edge.
    rb.use_gravity = false;
    o.add<SphereCollider>().radius = 0.4f;
    return o;
  }
};

TEST_P(TownTest, LoadsWithACameraALoadingScreenAndItsTravelPoint) {
  load(GetParam().scene);
  Object* camera = world().find_with_tag("MainCamera");
  ASSERT_NE(camera, nullptr);
  EXPECT_NE(camera->get<Camera>(), nullptr);
  EXPECT_NE(world().find_first<game::Carregar>(), nullptr);
  game::Viajar& v = travel_point();
  EXPECT_EQ(v.NomeDaCena, GetParam().travels_to);
  EXPECT_TRUE(scenes().has(v.NomeDaCena));
  ASSERT_TRUE(v.CanvasConfirmacao);
  EXPECT_FALSE(v.CanvasConfirmacao->active_self()) << "the confirm canvas waits for the player";
  // The camera stands above the ground at the spawn point, not inside it.
  RaycastHit hit;
  // The ray is 5 long, so together with the next check the camera must hang more than 1 and at
  // most 5 above whatever is below it.
  ASSERT_TRUE(Physics::raycast(camera->position(), {0, -1, 0}, hit, 5));
  EXPECT_GT(camera->position().y - hit.point.y, 1.0f);
}

TEST_P(TownTest, TheGroundIsUnderfootEverywhereInsideTheMap) {
  load(GetParam().scene);
  MapPlan plan = GetParam().plan();
  int missed = 0;
  // Samples a grid that starts 1 inside the edge and steps by 7. With a half size of 20, x takes
  // -19, -12, -5, 2, 9 and 16.
  for (float x = -plan.half_size.x + 1; x < plan.half_size.x; x += 7)
    for (float z = -plan.half_size.y + 1; z < plan.half_size.y; z += 7) {
      RaycastHit hit;
      // From 300 up, a ray of 400 reaches down to -100, so it also finds ground below zero.
      // Triggers are ignored because they carry nobody. A roof or a tree hit above the ground
      // passes; only a hole or a surface more than 0.5 too low counts as missed.
      bool found = Physics::raycast({x, 300, z}, {0, -1, 0}, hit, 400, kDefaultRaycastLayers, QueryTriggers::Ignore);
      // Whatever stands there, nothing lies below the ground.
      if (!found || hit.point.y < plan.ground(x, z) - 0.5f) ++missed;
    }
  EXPECT_EQ(missed, 0);
}

TEST_P(TownTest, ABodyPushedAtTheEdgeStaysInside) {
  load(GetParam().scene);
  MapPlan plan = GetParam().plan();
  // The plan's half size is a Vec2, so its y is the extent along the world's z.
  const Vec2 h = plan.half_size;
  struct Push {
    Vec3 from, velocity;
  };
  // Each body starts 3 inside one edge and heads straight for it at 30 per second. Unhindered, 1.5
  // seconds would carry it 45, which is 42 past the edge, so staying inside means that something
  // stopped it.
  const Push pushes[] = {{{h.x - 3, 0, 0}, {30, 0, 0}},
                         {{-h.x + 3, 0, 0}, {-30, 0, 0}},
                         {{0, 0, h.y - 3}, {0, 0, 30}},
                         {{0, 0, -h.y + 3}, {0, 0, -30}}};
  std::vector<Rigidbody*> bodies;
  for (const Push& p : pushes) {
    // Lifted 3 above the planned ground at its own starting point, so it does not begin inside the
    // terrain.
    Vec3 at = p.from + Vec3(0, plan.ground(p.from.x, p.from.z) + 3, 0);
    Rigidbody* rb = body(nullptr, at).get<Rigidbody>();
    rb->set_velocity(p.velocity);
    bodies.push_back(rb);
  }
  seconds(1.5f);
  for (Rigidbody* rb : bodies) {
    Vec3 p = rb->position();
    EXPECT_LT(std::abs(p.x), h.x) << "left across x at " << p.x;
    EXPECT_LT(std::abs(p.z), h.y) << "left across z at " << p.z;
  }
}

TEST_P(TownTest, TheTravelPointAsksOnlyThePlayerAndTakesThemToTheOtherMap) {
  load(GetParam().scene);
  game::Viajar& v = travel_point();
  // At 1 above the pivot, the test body's sphere of radius 0.4 spans 0.6 to 1.4 above the travel
  // point.
  const Vec3 inside = v.object().position() + Vec3(0, 1.0f, 0);

  Object& stranger = body(nullptr, inside);
  frames(3);
  EXPECT_FALSE(v.CanvasConfirmacao->active_self()) << "an untagged body must not be asked";
  // The stranger goes before the tagged body arrives, so the canvas opening afterwards can only be
  // put down to the tag.
  world().destroy(stranger);
  frames(1);

  body("Player", inside);
  frames(3);
  EXPECT_TRUE(v.CanvasConfirmacao->active_self());
  ASSERT_TRUE(v.botaoViajar);
  EXPECT_EQ(v.botaoViajar->NomeCena, GetParam().travels_to);

  v.botaoViajar->Viajar();
  // Travel takes an unknown number of frames, so the loop polls for the new scene. The limit of
  // 600 turns a journey that never ends into a failed check below instead of a hang.
  for (int i = 0; i < 600 && scenes().active_scene()->name() != GetParam().travels_to; ++i) frames(1);
  EXPECT_EQ(scenes().active_scene()->name(), GetParam().travels_to);
}

TEST_P(TownTest, ThePauseButtonStopsPlayFreesTheMouseAndContinuesWhereItWas) {
  load(GetParam().scene);
  auto* input = game::SceneInputManager::getPlayerInput();
  ASSERT_NE(input, nullptr);
  frames(30);
  EXPECT_EQ(input->current_action_map()->name(), "Character");
  EXPECT_TRUE(game::CursorCapture::wanted()) << "in play the mouse turns the camera";

  // Down for one frame and up for the next makes a single key press, which must be enough to open
  // the panel.
  input::inject_key("m", true);
  frames(1);
  input::inject_key("m", false);
  frames(1);
  ASSERT_TRUE(game::PauseMenu::instance && game::PauseMenu::instance->open());
  EXPECT_EQ(time().scale, 0.0f);
  EXPECT_EQ(input->current_action_map()->name(), "UI");
  EXPECT_FALSE(game::CursorCapture::wanted()) << "an open panel frees the mouse";
  // Frames still run while the time scale is 0, so this shows that the panel does not close by
  // itself.
  frames(60);
  EXPECT_TRUE(game::PauseMenu::instance->open()) << "the panel stays until it is closed";

  input::inject_key("escape", true);
  frames(1);
  input::inject_key("escape", false);
  EXPECT_FALSE(game::PauseMenu::instance->open());
  EXPECT_EQ(time().scale, 1.0f);
  // Escape is already released. The extra frames give a late reaction to that press time to show
  // before the map and the panel are checked again.
  frames(20);
  EXPECT_EQ(input->current_action_map()->name(), "Character") << "the same Escape must not open it again";
  EXPECT_FALSE(game::PauseMenu::instance->open());
}

TEST_P(TownTest, TheCharacterKnowsEveryHospitalToComeBackTo) {
  load(GetParam().scene);
  auto* player = world().find_with_tag("Player");
  ASSERT_NE(player, nullptr);
  auto* places = player->get<game::LugaresRespawn>();
  ASSERT_NE(places, nullptr);
  // One place is expected for each object tagged Hospital. The next check is needed because two
  // empty lists would also be equal.
  EXPECT_EQ(places->Locais.size(), world().find_all_with_tag("Hospital").size());
  ASSERT_FALSE(places->Locais.empty());
  for (const game::LugarRespawn& place : places->Locais) {
    ASSERT_TRUE(place.Player && place.Veiculo);
    // The patient walks out onto open ground.
    RaycastHit hit;
    // The ray covers 2 above the spot to 2 below it. A canopy 1 above would be hit first and fail
    // the 0.4 tolerance, as would a spot floating 1 over the ground.
    ASSERT_TRUE(Physics::raycast(place.Player->position() + Vec3(0, 2, 0), {0, -1, 0}, hit, 4, kDefaultRaycastLayers,
                                 QueryTriggers::Ignore));
    EXPECT_NEAR(hit.point.y, place.Player->position().y, 0.4f);
  }
}

// Each map's travel point must lead to the other. The lambda ends each test's name with its scene,
// as in Maps/TownTest.ThePauseButton.../Vila.
INSTANTIATE_TEST_SUITE_P(Maps, TownTest,
                         ::testing::Values(MapCase{"Cidade", &content::cidade_plan, "Vila"},
                                           MapCase{"Vila", &content::vila_plan, "Cidade"}),
                         [](const auto& info) { return std::string(info.param.scene); });

// Reuses the helpers for tests of one map. These run through TEST_F and have no parameter, so they
// must pass a scene name to load() and never call GetParam().
class CidadeTest : public TownTest {};

// What the later parkour and ladder code will look for: tagged obstacles whose pivot is at their centre, and
// ladders with a trigger at each end holding the climbing line, the hand and the foot.
TEST_F(CidadeTest, ParkourObstaclesAndLaddersAreShapedAndTaggedForTheirMoves) {
  load("Cidade");
  struct Obstacle {
    const char* name;
    float low, high;  // metres of the top above the ground
  };
  for (Obstacle o : {Obstacle{"StepUp", 0.3f, 0.7f}, Obstacle{"Vault", 0.8f, 1.3f}, Obstacle{"Climb", 2.0f, 3.5f}}) {
    SCOPED_TRACE(o.name);
    Object* obstacle = world().find(o.name);
    ASSERT_NE(obstacle, nullptr);
    EXPECT_EQ(obstacle->tag(), "Parkour");
    auto* box = obstacle->get<BoxCollider>();
    ASSERT_NE(box, nullptr);
    float ground = content::cidade_plan().ground(obstacle->position().x, obstacle->position().z);
    // Works only because the pivot is at the box's centre. A box 1 high whose pivot is 0.5 above
    // the ground has its top at 1.0, which fits the Vault range.
    float top = obstacle->position().y + box->size.y / 2 - ground;
    EXPECT_GT(top, o.low);
    EXPECT_LT(top, o.high);
  }
  auto ladders = world().find_all_with_tag("Ladder");
  // One at each ladder place, and one up to the roofs of the roof gap.
  ASSERT_EQ(ladders.size(), content::cidade_plan().places_of(content::PlaceKind::Ladder).size() + 1);
  for (Object* ladder : ladders) {
    Object* base = ladder->find("Base");
    Object* top = ladder->find("Topo");
    ASSERT_TRUE(base && top);
    for (Object* end : {base, top}) {
      // Both ends must carry a trigger box, so that a body can enter them without being blocked,
      // and the same three named children.
      ASSERT_NE(end->get<BoxCollider>(), nullptr);
      EXPECT_TRUE(end->get<BoxCollider>()->is_trigger);
      for (const char* part : {"LadderPos", "HandPos", "FootPos"}) EXPECT_NE(end->find(part), nullptr) << part;
    }
    EXPECT_GT(top->position().y - base->position().y, 3.0f) << "the top trigger stands on the roof";
  }
}

}  // namespace
