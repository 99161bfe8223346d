// Limb joints: a humanoid ragdoll built as a hierarchy of bodies falls in one piece and its joints keep their limits.

#include "engine/physics/joints.h"
#include "physics_fixture.h"

using namespace physics_test;

namespace {

struct Limb {
  Object* object;
  Rigidbody* body;
  CharacterJoint* joint = nullptr;
  Vec3 anchor_in_parent{0};  // where the parent holds the joint, in the parent's frame
};

/// A part of `size` whose centre sits at `local` under `parent`, jointed to it at `joint_local` (in the parent).
Limb limb(const char* name, Object* parent, Vec3 local, Vec3 size, Vec3 joint_local, Vec3 twist_axis) {
  Object& o = world().create(name, parent);
  o.set_local_position(local);
  o.add<BoxCollider>().size = size;
  Limb l{&o, &o.add<Rigidbody>()};
  l.body->mass = size.x * size.y * size.z * 1000;
  if (parent) {
    l.joint = &o.add<CharacterJoint>();
    l.joint->connected_body = parent->get<Rigidbody>();
    l.joint->anchor = joint_local - local;
    l.joint->axis = twist_axis;
    l.joint->swing_axis = {0, 0, 1};
    l.anchor_in_parent = joint_local;
  }
  return l;
}

}  // namespace

TEST_F(PhysicsTest, RagdollFallsInOnePieceAndComesToRest) {
  ground(0);
  std::vector<Limb> parts;
  Limb pelvis = limb("pelvis", nullptr, {}, {0.35f, 0.2f, 0.2f}, {}, {});
  pelvis.object->set_position({0, 1.5f, 0});
  parts.push_back(pelvis);
  Object* p = pelvis.object;
  Limb spine = limb("spine", p, {0, 0.3f, 0}, {0.4f, 0.4f, 0.22f}, {0, 0.1f, 0}, {0, 1, 0});
  parts.push_back(spine);
  parts.push_back(limb("head", spine.object, {0, 0.35f, 0}, {0.2f, 0.25f, 0.2f}, {0, 0.22f, 0}, {0, 1, 0}));
  for (float side : {-1.0f, 1.0f}) {
    parts.push_back(limb(side < 0 ? "left arm" : "right arm", spine.object, {side * 0.45f, 0.1f, 0},
                         {0.45f, 0.1f, 0.1f}, {side * 0.22f, 0.15f, 0}, {side, 0, 0}));
    parts.push_back(limb(side < 0 ? "left leg" : "right leg", p, {side * 0.1f, -0.5f, 0}, {0.14f, 0.8f, 0.14f},
                         {side * 0.1f, -0.1f, 0}, {0, -1, 0}));
  }
  spine.body->set_velocity({1.5f, 0, 0.5f});  // a nudge, or the symmetric body lands standing
  seconds(4);
  for (const Limb& l : parts) {
    const Vec3 at = l.object->position();
    ASSERT_TRUE(std::isfinite(at.x) && std::isfinite(at.y) && std::isfinite(at.z)) << l.object->name;
    EXPECT_LT(length(l.body->velocity()), 0.2f) << l.object->name << " at rest";
    EXPECT_LT(at.y, 0.6f) << l.object->name << " on the ground";
    if (!l.joint) continue;
    Vec3 held = l.object->transform_point(l.joint->anchor);
    Vec3 holder = l.object->parent()->transform_point(l.anchor_in_parent);
    EXPECT_LT(distance(held, holder), 0.03f) << l.object->name << " stays attached";
  }
}

TEST_F(PhysicsTest, CharacterJointStopsTwistAndSwingAtTheirLimits) {
  Physics::set_gravity({0, 0, 0});
  Object& shoulder = world().create("shoulder");
  shoulder.set_position({0, 2, 0});
  shoulder.add<BoxCollider>().size = Vec3(0.2f);
  shoulder.add<Rigidbody>().is_kinematic = true;
  Object& arm = world().create("arm");
  arm.set_position({0.4f, 2, 0});
  arm.add<BoxCollider>().size = {0.6f, 0.1f, 0.1f};
  auto& rb = arm.add<Rigidbody>();
  rb.angular_drag = 0;
  auto& j = arm.add<CharacterJoint>();
  j.connected_body = shoulder.get<Rigidbody>();
  j.anchor = {-0.3f, 0, 0};
  j.axis = {1, 0, 0};
  j.swing_axis = {0, 1, 0};
  j.low_twist_limit = -20;
  j.high_twist_limit = 30;
  j.swing1_limit = 25;
  j.swing2_limit = 25;
  frames(2);
  struct Case {
    Vec3 spin;    // radians a second
    float limit;  // degrees
    bool twist;   // about the arm's length, else a swing of the length itself
  } cases[] = {{{4, 0, 0}, 30, true}, {{-4, 0, 0}, 20, true}, {{0, 4, 0}, 25, false}, {{0, 0, -4}, 25, false}};
  for (const Case& c : cases) {
    arm.set_position_and_rotation({0.4f, 2, 0}, Quat(1, 0, 0, 0));
    rb.set_velocity(Vec3(0));
    rb.set_angular_velocity(c.spin);
    seconds(1);
    float turned = c.twist ? angle_between(arm.rotation(), Quat(1, 0, 0, 0)) : angle_between(arm.right(), kRight);
    EXPECT_NEAR(turned, c.limit, 3) << "spin " << c.spin.x << " " << c.spin.y << " " << c.spin.z;
  }
}
