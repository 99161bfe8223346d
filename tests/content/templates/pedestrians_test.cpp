// The people of the streets: each kind of body is ready for its brain, looks differ from neighbour to neighbour, and a
// body that dies falls limp as its bones take over from the animation.

#include <set>

#include "content/templates/guns.h"
#include "content/templates/pedestrians.h"
#include "engine/animation/animator.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/templates.h"
#include "game/character/health.h"
#include "game/city/ai_law.h"
#include "game/city/body_companions.h"
#include "game/city/masai_brain.h"
#include "game/game_fixture.h"
#include "game/weapons/hitmark.h"

using namespace engine;
using content::templates::PedestrianKind;

namespace {

// Lays a ground box with its top at y = 0 and registers the guns that an armed pedestrian is built
// with. The tests build people through body(), run a few frames and then read the components, or
// change the health and watch the body pass between animation and physics.
class Pedestrians : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    content::templates::register_gun_templates();
    BuildScope build;
    Object& ground = world().create("ground");
    ground.set_position({0, -0.5f, 0});
    ground.add<BoxCollider>().size = {200, 1, 200};
  }

  // Kind and variant together pick the look, so the same pair asks for the same look again. No
  // frame has run on the returned body, so the tests step the world before they read its parts.
  Object& body(PedestrianKind kind, int variant, const std::string& gun = {}, Vec3 at = Vec3(0)) {
    BuildScope build;
    Object& o = world().create("Pessoa");
    o.set_position(at);
    content::templates::build_pedestrian(o, kind, content::templates::pedestrian_look(kind, variant), true, gun);
    return o;
  }
};

TEST_F(Pedestrians, EachKindCarriesWhatItsBrainNeeds) {
  Object& officer = body(PedestrianKind::Officer, 1, "Pistola");
  // Placed 5 metres to the side so that the two bodies do not stand inside each other.
  Object& vendor = body(PedestrianKind::Vendor, 2, {}, {5, 0, 0});
  frames(2);
  auto* brain = officer.get<game::MASAIBrain>();
  ASSERT_TRUE(brain);
  EXPECT_EQ(brain->AIType, game::MindState::Policial);
  EXPECT_TRUE(officer.get<game::AILaw>());
  ASSERT_TRUE(brain->Gun);
  EXPECT_EQ(brain->Gun->parent(), brain->HandPosition.get());
  EXPECT_TRUE(officer.get<NavMeshAgent>());
  EXPECT_TRUE(officer.get_in_children<game::Hitmark>());
  EXPECT_EQ(vendor.get<game::MASAIBrain>()->AIJob, game::Job::Vender);
  EXPECT_FALSE(vendor.get<game::AILaw>());
}

TEST_F(Pedestrians, NeighboursLookDifferent) {
  std::set<std::tuple<unsigned, unsigned, unsigned, int>> looks;
  for (int v = 0; v < 20; ++v) {
    auto look = content::templates::pedestrian_look(PedestrianKind::Civilian, v);
    // The height is cut to whole hundredths, so 1.754 and 1.759 both count as 175 and a difference
    // that small does not make a new look.
    looks.insert({look.skin, look.shirt, look.trousers, static_cast<int>(look.height * 100)});
  }
  // Up to two repeats among the twenty variants are accepted.
  EXPECT_GE(looks.size(), 18u);
}

TEST_F(Pedestrians, ADeadBodyFallsLimpAndStandsAgainWhenRevived) {
  Object& o = body(PedestrianKind::Civilian, 3);
  frames(5);
  auto* ragdoll = o.get<game::RagdollManager>();
  // An empty BoneRig would let the loops over the bones pass without checking one.
  ASSERT_TRUE(ragdoll && !ragdoll->BoneRig.empty());
  Object* hips = o.find("hips");
  // Read while the animation still holds the body, as the reference for how far the hips drop.
  const float standing = hips->position().y;
  for (auto& bone : ragdoll->BoneRig) EXPECT_FALSE(bone->enabled()) << "held by the animation, out of the simulation";
  // Only the health value is changed; the limp fall has to follow from it as time runs, with no
  // call to the ragdoll.
  o.get<game::Health>()->health = 0;
  seconds(2);
  EXPECT_FALSE(o.get<Animator>()->enabled());
  // A bone must be both enabled and not kinematic for the simulation to move it.
  for (auto& bone : ragdoll->BoneRig) EXPECT_TRUE(bone->enabled() && !bone->is_kinematic);
  EXPECT_LT(hips->position().y, standing - 0.4f) << "the body lies on the ground";
  // Reviving works the same way, through the value alone, and within three frames the animator
  // must be on again and the bones out of the simulation.
  o.get<game::Health>()->health = 100;
  frames(3);
  EXPECT_TRUE(o.get<Animator>()->enabled());
  for (auto& bone : ragdoll->BoneRig) EXPECT_FALSE(bone->enabled());
}

}  // namespace
