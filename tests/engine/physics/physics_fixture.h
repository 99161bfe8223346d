/*
 * Gives physics tests a running headless engine and short helpers that fill its world. A test
 * places grounds, walls, bodies, triggers or a walker, advances time by whole 1/60 s frames, then
 * reads poses or runs queries. The helpers return references to components owned by objects in the
 * world, so these are usable only as long as their object lives. Gravity and the layer matrix are
 * set through static calls, so they are put back after each test.
 */
#pragma once
// A headless engine with helpers that build the small scenes the physics tests stand on.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/engine.h"
#include "engine/core/fault.h"
#include "engine/core/time.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/world.h"

namespace physics_test {

using namespace engine;

class PhysicsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    EngineConfig c;
    c.headless = true;
    std::string error;
    ASSERT_TRUE(engine.start(c, error)) << error;
    // Counting starts once the engine is up, so TearDown judges only what happened during the
    // test.
    reset_fault_count();
  }
  void TearDown() override {
    EXPECT_EQ(fault_count(), 0) << "no callback may fault";
    Physics::set_gravity({0, -9.81f, 0});
    for (int a = 0; a < kLayerCount; ++a)
      for (int b = 0; b < kLayerCount; ++b) Physics::ignore_layer_collision(a, b, false);
  }

  void frames(int n) {
    for (int i = 0; i < n; ++i) engine.step(1.0f / 60.0f);
  }
  // Adding one half rounds to the nearest frame, so 0.2 s is int(12.5) = 12 frames.
  void seconds(float s) { frames(int(s * 60.0f + 0.5f)); }

  /// A static box whose top face is at `top`, centred at (x, z).
  BoxCollider& ground(float top = 0, Vec3 size = {100, 1, 100}, Vec3 at = {0, 0, 0}, Quat rotation = Quat(1, 0, 0, 0)) {
    Object& o = world().create("ground");
    // With the default size the centre goes to y = -0.5, so the top face is at 0. The rotation
    // turns the box about its centre, so `top` is exact only for an unrotated one.
    o.set_position(at + Vec3(0, top - size.y * 0.5f, 0));
    o.set_rotation(rotation);
    auto& b = o.add<BoxCollider>();
    b.size = size;
    return b;
  }

  BoxCollider& wall(Vec3 center, Vec3 size, Quat rotation = Quat(1, 0, 0, 0)) {
    Object& o = world().create("wall");
    o.set_position(center);
    o.set_rotation(rotation);
    auto& b = o.add<BoxCollider>();
    b.size = size;
    return b;
  }

  Rigidbody& box_body(Vec3 at, Vec3 size = Vec3(1), float mass = 1, std::string name = "crate") {
    Object& o = world().create(std::move(name));
    o.set_position(at);
    o.add<BoxCollider>().size = size;
    auto& rb = o.add<Rigidbody>();
    rb.mass = mass;
    return rb;
  }

  BoxCollider& trigger_box(Vec3 at, Vec3 size, std::string name = "zone") {
    Object& o = world().create(std::move(name));
    o.set_position(at);
    auto& b = o.add<BoxCollider>();
    b.size = size;
    b.is_trigger = true;
    return b;
  }

  CharacterController& character(Vec3 feet) {
    Object& o = world().create("walker");
    o.set_position(feet);
    auto& cc = o.add<CharacterController>();
    cc.radius = 0.3f;
    cc.height = 1.8f;
    // Half the height puts the capsule's bottom at the object's origin, so an object's position is
    // where its feet are.
    cc.center = {0, 0.9f, 0};
    return cc;
  }

  Engine engine;
};

}  // namespace physics_test
