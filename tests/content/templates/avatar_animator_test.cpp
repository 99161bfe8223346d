// The person's animator: the names the game drives it by, where its states lead, the curves the game reads back,
// feet that stay planted while the body walks, and the events its clips call.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "content/templates/avatar_animator.h"
#include "content/templates/avatar_clips.h"
#include "content/templates/character.h"
#include "engine/animation/animator.h"
#include "engine/render/renderer.h"
#include "game/game_fixture.h"

namespace {

using content::templates::avatar_controller;
using engine::Animator;
using engine::ParameterType;

// The ankle of a foot is planted while it is at its lowest; the body moves over it.
struct Stride {
  float slide = 0;  // metres a planted foot moved along the ground, at most
  float speed = 0;  // metres per second the body travelled
};

// Spawns whole characters and reads their animators back. A returned Animator belongs to its
// object, so the reference ends when a test destroys that object.
class AvatarTest : public GameTest {
 protected:
  Animator& spawn(content::art::HumanoidLook look = {}) {
    engine::Object& root = engine::world().create("Person");
    content::templates::build_character(root, look);
    return *root.get<Animator>();
  }
  Stride measure(Animator& a, float spd, engine::HumanBone foot);
  std::string base_state(const Animator& a) const { return state_name(a, content::templates::kBaseLayer); }
  // The animator's info can only be asked whether it matches a name, so every state of the layer
  // is tried in turn. With no match the result is "?", which then shows up in the failed
  // comparison.
  std::string state_name(const Animator& a, int layer) const {
    auto info = a.get_current_state_info(layer);
    for (const auto& s : a.controller()->layers[layer].machine.states)
      if (info.is_name(s.name)) return s.name;
    return "?";
  }
};

// Walks the body at the given SPD and measures it in two passes: the first records the ankle's
// path, the second finds how far it drifted while down. SPD stays set afterwards, and the body
// stays where it ended.
Stride AvatarTest::measure(Animator& a, float spd, engine::HumanBone foot) {
  a.set_float("SPD", spd);
  seconds(3);  // settle into the gait
  std::vector<engine::Vec3> track;
  engine::Vec3 start = a.object().position();
  // At 60 frames per second this is 4 seconds of walking.
  const int n = 240;
  for (int i = 0; i < n; ++i) {
    frames(1);
    track.push_back(a.get_bone_transform(foot)->position());
  }
  Stride s;
  // Straight distance from start to end over the time, so it equals the travelled speed only for a
  // body that keeps its direction. Ending 6 metres away gives 6 / 4 = 1.5.
  s.speed = glm::length(a.object().position() - start) / (n / 60.0f);
  // The lowest height is known only once the whole track is recorded, which is why slide cannot be
  // measured while walking.
  float lowest = 1e9f;
  for (auto& p : track) lowest = std::min(lowest, p.y);
  engine::Vec3 anchor(0);
  bool planted = false;
  for (auto& p : track) {
    // Within 4 mm of the lowest point counts as planted. An exact match would catch only single
    // frames of a step.
    bool down = p.y < lowest + 0.004f;
    // The anchor is set anew at each touchdown, so the ground covered between steps is not counted
    // as sliding. A foot down at z 1.00, 1.01 and 1.02 gives a slide of 0.02.
    if (down && !planted) anchor = p;
    if (down) s.slide = std::max(s.slide, glm::length(engine::Vec2(p.x - anchor.x, p.z - anchor.z)));
    planted = down;
  }
  return s;
}

TEST(AvatarController, HasEveryParameterTheGameDrivesOrReadsWithItsKind) {
  const struct {
    const char* name;
    ParameterType type;
  } expected[] = {
      {"TurnAngle", ParameterType::float_value},
      {"SPD", ParameterType::float_value},
      {"DIR", ParameterType::float_value},
      {"Aim", ParameterType::bool_value},
      {"Fire", ParameterType::bool_value},
      {"Melee", ParameterType::bool_value},
      {"Sprint", ParameterType::bool_value},
      {"Jump", ParameterType::bool_value},
      {"JumpID", ParameterType::float_value},
      {"Crouch", ParameterType::bool_value},
      {"WeaponSlot", ParameterType::int_value},
      {"WeapStyle", ParameterType::float_value},
      {"InCar", ParameterType::bool_value},
      {"DoorOpened", ParameterType::bool_value},
      {"SeatSide", ParameterType::float_value},
      {"Sitting", ParameterType::bool_value},
      {"Fall", ParameterType::bool_value},
      {"UsingCam", ParameterType::bool_value},
      {"AngleDir", ParameterType::float_value},
      {"Swimming", ParameterType::bool_value},
      {"Sleeping", ParameterType::bool_value},
      {"Pissing", ParameterType::bool_value},
      {"Ladder", ParameterType::bool_value},
      {"LadderStart", ParameterType::float_value},
      {"ParkourState", ParameterType::float_value},
      {"BZWep", ParameterType::float_value},
      {"ColY", ParameterType::float_value},
      {"ColH", ParameterType::float_value},
      {"ColOff", ParameterType::float_value},
      {"Sit", ParameterType::trigger},
      {"Sleep", ParameterType::trigger},
      {"CarFunction", ParameterType::trigger},
      {"UnlockCar", ParameterType::trigger},
      {"CarFunctionOut", ParameterType::trigger},
      {"Jack", ParameterType::trigger},
      {"Jacking", ParameterType::bool_value},
      {"CancelCar", ParameterType::bool_value},
      {"V_speed", ParameterType::float_value},
      {"VehicleType", ParameterType::float_value},
      {"ForcePosition", ParameterType::float_value},
      {"Dead", ParameterType::bool_value},
      {"HitReactID", ParameterType::float_value},
      {"HitReact", ParameterType::trigger},
      {"SprintStyle", ParameterType::float_value},
      {"Reload", ParameterType::trigger},
  };
  auto c = avatar_controller();
  for (const auto& e : expected) {
    // A missing name gives a negative index, and the ASSERT below stops the test before that index
    // is used.
    int i = c->find_parameter(e.name);
    ASSERT_GE(i, 0) << e.name;
    EXPECT_EQ(c->parameters[i].type, e.type) << e.name;
  }
}

TEST(AvatarController, HasEveryStateTheGameAsksForOnItsLayer) {
  const struct {
    int layer;
    const char* name;
  } expected[] = {
      {0, "Idle"},         {0, "Movement"},          {0, "Jump_Action"}, {0, "LadderStart"}, {0, "LadderGetTop"},
      {0, "Ladder Climb"}, {0, "GetInSit"},          {0, "Sitting"},     {0, "GetIn_Bed"},   {0, "Sleeping"},
      {0, "SitInCar"},     {0, "CloseDoor_Sitting"}, {0, "OpenDoor"},    {0, "UnlockDoor"},  {0, "GetIn 0"},
      {0, "GetOut 0"},     {0, "AimLocomot"},        {1, "Shoot"},       {1, "Reload"},
  };
  auto c = avatar_controller();
  // Must be fatal: the loop over the table indexes the layers by number.
  ASSERT_EQ(c->layers.size(), 3u);
  // check() answers with a description of the problem, so an empty string means the state machine
  // holds together.
  for (const auto& layer : c->layers) EXPECT_EQ(layer.machine.check(), "") << layer.name;
  for (const auto& e : expected) EXPECT_GE(c->layers[e.layer].machine.find(e.name), 0) << e.name;
}

// The two results themselves are compared, not their contents: heights a millimetre apart get the
// same controller, while 15 centimetres make a separate one.
TEST(AvatarController, IsSharedByBodiesOfTheSameHeight) {
  EXPECT_EQ(avatar_controller(1.75f), avatar_controller(1.751f));
  EXPECT_NE(avatar_controller(1.75f), avatar_controller(1.6f));
}

TEST_F(AvatarTest, StartsInIdleAndGoesOnToMovementAndSoAfterARespawn) {
  Animator& a = spawn();
  frames(1);
  EXPECT_EQ(base_state(a), "Idle");
  frames(30);
  EXPECT_EQ(base_state(a), "Movement");
  a.set_bool("Dead", true);
  seconds(2);
  EXPECT_EQ(base_state(a), "Death");
  EXPECT_EQ(a.get_float("BZWep"), 1.0f) << "the dead cannot start a ladder or a car";
  a.set_bool("Dead", false);
  // The respawn sets the state directly after clearing Dead. From there the machine must go on to
  // Movement by itself, as it did after spawning.
  a.play("Idle");
  frames(1);
  EXPECT_EQ(base_state(a), "Idle");
  seconds(0.5f);
  EXPECT_EQ(base_state(a), "Movement");
}

TEST_F(AvatarTest, GettingInEndsWithTheNearFootOnTheSitPointOfTheDoorsSide) {
  for (float side : {0.0f, 1.0f}) {
    Animator& a = spawn();
    frames(30);
    // The side and the open door are set before any frame runs with the trigger, so the entry
    // skips opening the door and goes to the seat on the right side.
    a.set_float("SeatSide", side);
    a.set_bool("DoorOpened", true);
    a.set_trigger("CarFunction");
    // Late enough for the foot to have come to rest, yet the state must still be GetIn 0, or the
    // pose measured below would belong to another clip.
    seconds(1.3f);
    ASSERT_EQ(base_state(a), "GetIn 0");
    // A door that opens to the left has the seat on the body's right: the right foot goes in first and rests on
    // the sit point, with the body beside it toward the door; the other way round for the other side.
    using content::templates::kCarSitPoint;
    using engine::HumanBone;
    // Positions are taken in the body's own space, so wherever root motion has carried the body
    // does not matter.
    auto local = [&](HumanBone b) { return a.object().inverse_transform_point(a.get_bone_transform(b)->position()); };
    engine::Vec3 near = local(side == 0 ? HumanBone::right_foot : HumanBone::left_foot);
    float hips_x = local(HumanBone::hips).x;
    EXPECT_NEAR(near.y, kCarSitPoint.y, 0.05f) << side;
    EXPECT_NEAR(near.z, kCarSitPoint.z, 0.05f) << side;
    // The sit point is given for side 0, and side 1 mirrors its x.
    EXPECT_NEAR(near.x, side == 0 ? kCarSitPoint.x : -kCarSitPoint.x, 0.05f) << side;
    // The hips must lie on the door's side of the planted foot. For side 0 with hips at 0.1 and
    // the foot at 0.4 this is -0.3; mirrored, with hips at -0.1 and the foot at -0.4, it is -0.3
    // again.
    EXPECT_LT(side == 0 ? hips_x - near.x : near.x - hips_x, 0) << side;
    engine::world().destroy(a.object());
    frames(1);
  }
}

// The comparisons with 0 and 1 are exact on purpose, so a small remainder left over from a blend
// fails. Each wait is timed to land inside the state named next, and the ASSERTs confirm it before
// the curve is read.
TEST_F(AvatarTest, BusyCurveIsExactlyZeroWhileFreeOrSeatedAndOneOnTheLadderEnds) {
  Animator& a = spawn();
  frames(30);
  EXPECT_EQ(a.get_float("BZWep"), 0.0f) << "Movement";
  a.set_float("SPD", 2);
  seconds(1);
  EXPECT_EQ(a.get_float("BZWep"), 0.0f) << "jogging";
  a.set_float("SPD", 0);

  // Up a ladder from the bottom, then off at the top.
  a.set_bool("Ladder", true);
  // No frame runs between the two settings, so the machine sees the flag and the end of the ladder
  // together.
  a.set_float("LadderStart", 0);
  seconds(0.6f);
  ASSERT_EQ(base_state(a), "LadderStart");
  EXPECT_EQ(a.get_float("BZWep"), 1.0f) << "getting on at the bottom";
  a.set_float("SPD", 1);
  seconds(1.2f);
  ASSERT_EQ(base_state(a), "Ladder Climb");
  // LadderStart is still 0 here. Leaving at the top goes back through the state that was used to
  // get on at the bottom; with 1, LadderGetTop serves the other pair in the same way.
  a.set_bool("Ladder", false);
  seconds(0.6f);
  ASSERT_EQ(base_state(a), "LadderStart");
  EXPECT_EQ(a.get_float("BZWep"), 1.0f) << "getting off at the top";
  seconds(2);
  EXPECT_EQ(base_state(a), "Movement");

  // Down from the top, off at the bottom.
  a.set_float("LadderStart", 1);
  a.set_bool("Ladder", true);
  seconds(0.8f);
  ASSERT_EQ(base_state(a), "LadderGetTop");
  EXPECT_EQ(a.get_float("BZWep"), 1.0f) << "getting on at the top";
  seconds(1.5f);
  a.set_bool("Ladder", false);
  seconds(0.5f);
  ASSERT_EQ(base_state(a), "LadderGetTop");
  EXPECT_EQ(a.get_float("BZWep"), 1.0f) << "getting off at the bottom";
  seconds(1.5f);
  ASSERT_EQ(base_state(a), "Movement");

  // Into a car and seated.
  a.set_float("VehicleType", 0);
  // DoorOpened was never set on this body, so the entry begins with OpenDoor and reaches the seat
  // some seconds later.
  a.set_trigger("CarFunction");
  seconds(0.5f);
  EXPECT_EQ(base_state(a), "OpenDoor");
  seconds(4);
  ASSERT_EQ(base_state(a), "SitInCar");
  EXPECT_EQ(a.get_float("BZWep"), 0.0f) << "seated in a car";
}

TEST_F(AvatarTest, ParkourMoveRaisesParkourStateUntilTheBodyIsBackOnItsFeet) {
  Animator& a = spawn();
  frames(30);
  for (float id : {1.0f, 2.0f, 4.0f}) {
    a.set_float("JumpID", id);
    a.set_bool("Jump", true);
    seconds(0.3f);
    // No frame runs after the release, so the checks below still see the move as it was 0.3
    // seconds in.
    a.set_bool("Jump", false);
    EXPECT_EQ(base_state(a), "Jump_Action") << id;
    EXPECT_GT(a.get_float("ParkourState"), 0.0f) << id;
    EXPECT_EQ(a.get_float("BZWep"), 1.0f) << id;
    // Jump is already released, so the move has to finish and return to Movement without further
    // input.
    seconds(2.5f);
    EXPECT_EQ(base_state(a), "Movement") << id;
    EXPECT_EQ(a.get_float("ParkourState"), 0.0f) << id;
  }
}

TEST_F(AvatarTest, FeetStayPlantedWhileRootMotionCarriesTheBody) {
  using namespace content::templates;
  const struct {
    const char* gait;
    const char* mode;  // a bool set first, or none
    float spd, dir;
    float speed;
  } gaits[] = {{"walk", nullptr, 1, 0, kWalkSpeed},
               {"jog", nullptr, 2, 0, kJogSpeed},
               {"sprint", nullptr, 3, 0, kSprintSpeed},
               {"crouched", "Crouch", 1, 0, kCrouchSpeed},
               {"aiming forwards", "Aim", 1, 0, kStrafeSpeed},
               {"aiming sideways", "Aim", 0, 1, kStrafeSpeed},
               {"aiming back", "Aim", -1, 0, kStrafeSpeed}};
  for (const auto& g : gaits) {
    Animator& a = spawn();
    frames(30);
    if (g.mode) a.set_bool(g.mode, true);
    // Set once for both feet: measure() changes only SPD. The speeds compared are lengths, so
    // walking backwards is expected as a positive number.
    a.set_float("DIR", g.dir);
    for (auto foot : {engine::HumanBone::left_foot, engine::HumanBone::right_foot}) {
      // The second foot is measured on the same body, further along its way. That is harmless,
      // because measure() counts from wherever the body stands after settling.
      Stride s = measure(a, g.spd, foot);
      EXPECT_NEAR(s.speed, g.speed, 0.05f * g.speed) << g.gait;
      EXPECT_LT(s.slide, 0.03f) << g.gait;
    }
    engine::world().destroy(a.object());
    frames(1);
  }
}

TEST_F(AvatarTest, ShorterBodyStepsShorterWithoutSliding) {
  content::art::HumanoidLook small;
  small.height = 1.55f;
  Animator& a = spawn(small);
  frames(30);
  Stride s = measure(a, 1, engine::HumanBone::left_foot);
  // Speed scales with height: 1.55 / 1.75 is about 0.89 of the normal walk. At full speed the
  // shorter legs would have to slide.
  EXPECT_NEAR(s.speed, content::templates::kWalkSpeed * 1.55f / 1.75f, 0.05f);
  EXPECT_LT(s.slide, 0.03f);
}

TEST_F(AvatarTest, LadderClimbFollowsTheStickUpAndDown) {
  Animator& a = spawn();
  frames(30);
  a.set_bool("Ladder", true);
  seconds(1.5f);
  ASSERT_EQ(base_state(a), "Ladder Climb");
  const struct {
    float spd;
    float rise;  // metres per second
  } cases[] = {{1, content::templates::kLadderSpeed}, {0, 0}, {-1, -content::templates::kLadderSpeed}};
  for (const auto& c : cases) {
    a.set_float("SPD", c.spd);
    // Lets the change of SPD blend in before the starting height is read, so the second that
    // follows is climbed at a steady rate.
    frames(10);
    float y = a.object().position().y;
    // Over exactly one second, the change in height can be compared directly with a speed.
    seconds(1);
    EXPECT_NEAR(a.object().position().y - y, c.rise, 0.03f) << c.spd;
    EXPECT_NEAR(a.object().position().z, 0, 0.02f) << "the ladder holds the body on its line";
  }
}

TEST(AvatarClimb, RiseCurveEndsAtTheWallTopWithinTheMove) {
  engine::FloatCurve rise = content::templates::climb_height_curve();
  const content::templates::ClipPtr climb = content::templates::avatar_clips()["Climb"];
  // The curve is keyed in frames at 60 per second, not in seconds. A clip of 1.5 seconds is 90
  // frames and is sampled at 81 below.
  float frames_of_move = climb->length * 60;
  EXPECT_FLOAT_EQ(rise.evaluate(0), 0);
  // Full height must be reached with a tenth of the move still to go, so the body is already level
  // with the wall top when the clip ends.
  EXPECT_FLOAT_EQ(rise.evaluate(frames_of_move * 0.9f), content::templates::kClimbHeight);
  EXPECT_TRUE(climb->root_motion.bake_y) << "the climb's rise is the curve's, not the clip's";
}

// Records the animation events that reach the person's object.
class EventLog final : public engine::Component {
 public:
  // Names in the order they arrive, repeats included, so tests can check both count and sequence.
  std::vector<std::string> calls;
  void on_animation_event(const std::string& name, float, int, const std::string&) override { calls.push_back(name); }
};

TEST_F(AvatarTest, EachBlowCallsTheMeleeHitTestOnceAndAPressDuringABlowChainsTheNext) {
  Animator& a = spawn();
  // The log sits on the animator's own object, since that is where the clip events are delivered.
  auto& log = a.object().add<EventLog>();
  frames(30);
  a.set_bool("Melee", true);
  a.set_bool("Fire", true);
  seconds(0.3f);
  EXPECT_EQ(state_name(a, content::templates::kUpperBodyLayer), "Punch 1");
  // Fire is held for 0.65 seconds in all, past the end of the first blow. Letting go during the
  // second keeps a third from following, so exactly two hit tests are expected.
  seconds(0.35f);  // held through the end of the first blow: the second follows
  a.set_bool("Fire", false);
  seconds(1);
  EXPECT_EQ(std::count(log.calls.begin(), log.calls.end(), "DetectMeleeDamage"), 2);
  EXPECT_EQ(state_name(a, content::templates::kUpperBodyLayer), "Melee Idle");
}

TEST_F(AvatarTest, CarEntryAndExitCallTheDoorAndSeatEvents) {
  Animator& a = spawn();
  auto& log = a.object().add<EventLog>();
  frames(30);
  a.set_trigger("UnlockCar");
  seconds(6);
  ASSERT_EQ(base_state(a), "SitInCar");
  a.set_trigger("CarFunctionOut");
  seconds(2);
  EXPECT_EQ(base_state(a), "Movement");
  const std::vector<std::string> order{"UnlockTheCar", "OpenDoor", "CancelCar", "CloseDoor", "GetOut"};
  // The whole list is compared, so a missing, repeated, extra or swapped event fails, across both
  // the entry and the exit.
  EXPECT_EQ(log.calls, order);
}

TEST_F(AvatarTest, AimingWithARifleRaisesBothHandsToTheShoulder) {
  Animator& a = spawn();
  frames(30);
  a.set_integer("WeaponSlot", 4);
  a.set_float("WeapStyle", 4);
  a.set_bool("Aim", true);
  seconds(0.5f);
  // Both layers must change: the upper body holds the aim while the base layer switches to the
  // aiming walk.
  EXPECT_EQ(state_name(a, content::templates::kUpperBodyLayer), "Aim");
  EXPECT_EQ(base_state(a), "AimLocomot");
  // The shoulder is read from the posed body instead of a fixed height. Each hand may be from 0.22
  // below it to 0.02 above.
  float shoulder = a.get_bone_transform(engine::HumanBone::right_upper_arm)->position().y;
  for (auto hand : {engine::HumanBone::left_hand, engine::HumanBone::right_hand})
    EXPECT_NEAR(a.get_bone_transform(hand)->position().y, shoulder - 0.1f, 0.12f);
  a.set_bool("Fire", true);
  frames(10);
  EXPECT_EQ(state_name(a, content::templates::kUpperBodyLayer), "Shoot");
}

TEST_F(AvatarTest, CharacterIsDrawnFromItsBones) {
  Animator& a = spawn();
  frames(2);
  engine::Object* body = a.object().find("Body");
  ASSERT_NE(body, nullptr);
  auto* skin = body->get<engine::SkinnedMeshRenderer>();
  ASSERT_NE(skin, nullptr);
  // One bone is expected for each name in the humanoid list, so a bone added to one side alone
  // shows up here.
  EXPECT_EQ(skin->bones.size(), content::art::humanoid_bone_names().size());
  EXPECT_NE(a.object().find("Shadow"), nullptr);
  EXPECT_TRUE(a.humanoid.has(engine::HumanBone::left_foot));
}

}  // namespace
