#pragma once
// A headless engine and a small humanoid built in code: the body that the animation tests pose.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/animation/animator.h"
#include "engine/app/engine.h"
#include "engine/core/fault.h"
#include "engine/core/log.h"
#include "engine/scene/world.h"

namespace engine::testing {

inline constexpr float kFrame = 1.0f / 60.0f;

/// A body one metre and a half tall, facing +z: hips, a spine to the head, two arms held out sideways, two legs.
struct Body {
  Object* root = nullptr;
  Object* hips = nullptr;
  Object* spine = nullptr;
  Object* chest = nullptr;
  Object* neck = nullptr;
  Object* head = nullptr;
  Object* upper_arm[2] = {};
  Object* lower_arm[2] = {};
  Object* hand[2] = {};
  Object* upper_leg[2] = {};
  Object* lower_leg[2] = {};
  Object* foot[2] = {};
  Animator* animator = nullptr;
};

inline Object& bone(const char* name, Object& parent, Vec3 offset) {
  Object& o = world().create(name, &parent);
  o.set_local_position(offset);
  return o;
}

inline Body build_body(std::shared_ptr<const AnimatorController> controller) {
  Body b;
  BuildScope build;
  b.root = &world().create("character");
  b.hips = &bone("hips", *b.root, {0, 1, 0});
  b.spine = &bone("spine", *b.hips, {0, 0.1f, 0});
  b.chest = &bone("chest", *b.spine, {0, 0.2f, 0});
  b.neck = &bone("neck", *b.chest, {0, 0.2f, 0});
  b.head = &bone("head", *b.neck, {0, 0.1f, 0});
  for (int side = 0; side < 2; ++side) {
    float s = side == 0 ? -1.0f : 1.0f;
    std::string p = side == 0 ? "left_" : "right_";
    b.upper_arm[side] = &bone((p + "upper_arm").c_str(), *b.chest, {s * 0.2f, 0.15f, 0});
    b.lower_arm[side] = &bone((p + "lower_arm").c_str(), *b.upper_arm[side], {s * 0.3f, 0, 0});
    b.hand[side] = &bone((p + "hand").c_str(), *b.lower_arm[side], {s * 0.3f, 0, 0});
    b.upper_leg[side] = &bone((p + "upper_leg").c_str(), *b.hips, {s * 0.1f, -0.05f, 0});
    b.lower_leg[side] = &bone((p + "lower_leg").c_str(), *b.upper_leg[side], {0, -0.45f, 0});
    b.foot[side] = &bone((p + "foot").c_str(), *b.lower_leg[side], {0, -0.45f, 0});
  }
  b.animator = &b.root->add<Animator>();
  const std::pair<HumanBone, Object*> roles[] = {
      {HumanBone::hips, b.hips},
      {HumanBone::spine, b.spine},
      {HumanBone::chest, b.chest},
      {HumanBone::neck, b.neck},
      {HumanBone::head, b.head},
      {HumanBone::left_upper_arm, b.upper_arm[0]},
      {HumanBone::left_lower_arm, b.lower_arm[0]},
      {HumanBone::left_hand, b.hand[0]},
      {HumanBone::right_upper_arm, b.upper_arm[1]},
      {HumanBone::right_lower_arm, b.lower_arm[1]},
      {HumanBone::right_hand, b.hand[1]},
      {HumanBone::left_upper_leg, b.upper_leg[0]},
      {HumanBone::left_lower_leg, b.lower_leg[0]},
      {HumanBone::left_foot, b.foot[0]},
      {HumanBone::right_upper_leg, b.upper_leg[1]},
      {HumanBone::right_lower_leg, b.lower_leg[1]},
      {HumanBone::right_foot, b.foot[1]},
  };
  for (const auto& [role, object] : roles) b.animator->humanoid.set_bone(role, object);
  b.animator->set_controller(std::move(controller));
  return b;
}

/// A clip that turns one bone about y from one angle to another over its length.
inline std::shared_ptr<AnimationClip> turn_clip(std::string name, std::string bone_name, float from_degrees,
                                                float to_degrees, float length = 1, bool loop = true) {
  auto clip = std::make_shared<AnimationClip>();
  clip->name = std::move(name);
  clip->length = length;
  clip->loop = loop;
  auto& t = clip->track(std::move(bone_name));
  t.rotation = {{0, angle_axis(from_degrees, kUp)}, {length, angle_axis(to_degrees, kUp)}};
  return clip;
}

/// A clip that holds one bone at a fixed yaw.
inline std::shared_ptr<AnimationClip> hold_clip(std::string name, std::string bone_name, float degrees,
                                                float length = 1) {
  return turn_clip(std::move(name), std::move(bone_name), degrees, degrees, length, true);
}

/// The yaw of an object's local rotation, in degrees, -180..180.
inline float local_yaw(const Object& o) {
  Vec3 f = o.local_rotation() * kForward;
  return std::atan2(f.x, f.z) * kRad2Deg;
}

class AnimationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    EngineConfig c;
    c.headless = true;
    std::string error;
    ASSERT_TRUE(engine.start(c, error)) << error;
    set_log_to_stderr(false);
    reset_fault_count();
  }
  void TearDown() override { EXPECT_EQ(fault_count(), 0); }
  void frames(int n) {
    for (int i = 0; i < n; ++i) engine.step(kFrame);
  }
  /// Steps whole frames until about this many seconds of game time have passed.
  void seconds(float s) { frames(static_cast<int>(std::lround(s / kFrame))); }
  Engine engine;
};

}  // namespace engine::testing
