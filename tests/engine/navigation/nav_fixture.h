#pragma once
// A headless engine with a walkable plane and box obstacles for the navigation tests.

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include "engine/app/engine.h"
#include "engine/core/fault.h"
#include "engine/core/log.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/navigation/nav_mesh_source.h"
#include "engine/render/mesh.h"
#include "engine/scene/world.h"

namespace navtest {

using namespace engine;

/// A flat square of ground centred on the origin, facing up.
inline MeshPtr plane_mesh(float size) {
  auto m = std::make_shared<Mesh>();
  float h = size * 0.5f;
  m->positions = {{-h, 0, -h}, {-h, 0, h}, {h, 0, h}, {h, 0, -h}};
  m->submeshes = {{0, 1, 2, 0, 2, 3}};  // clockwise seen from above
  m->recalculate_bounds();
  return m;
}

class NavTest : public ::testing::Test {
 protected:
  void SetUp() override {
    set_log_to_stderr(false);
    EngineConfig c;
    c.headless = true;
    std::string error;
    ASSERT_TRUE(engine.start(c, error)) << error;
    reset_fault_count();
  }
  void TearDown() override { EXPECT_EQ(fault_count(), 0); }

  Object& ground(float size, Vec3 at = Vec3(0)) {
    Object& o = world().create("Ground");
    o.set_position(at);
    auto& s = o.add<NavMeshSource>();
    s.shape = NavMeshSource::Shape::Mesh;
    s.mesh = plane_mesh(size);
    return o;
  }
  Object& obstacle(Vec3 center, Vec3 size) {
    Object& o = world().create("Obstacle");
    o.set_position(center);
    auto& s = o.add<NavMeshSource>();
    s.size = size;
    s.walkable = false;
    return o;
  }
  static Bounds box(float half, float low = -5, float high = 10) { return {{-half, low, -half}, {half, high, half}}; }
  /// Builds from the scene's sources over the box and makes it the surface walked on.
  NavMeshDataPtr build(const Bounds& b, NavMeshBuildSettings settings = {}) {
    auto data = NavMeshData::build(settings, collect_nav_mesh_sources(b), b);
    instance = NavMesh::add_data(data);
    return data;
  }
  NavMeshAgent& agent(Vec3 at, const std::string& name = "Agent") {
    Object& o = world().create(name);
    o.set_position(at);
    return o.add<NavMeshAgent>();
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) engine.step(1.0f / 60.0f);
  }
  /// Steps until done() or the seconds run out; returns the seconds it took (or more than the limit).
  template <typename F>
  float run_until(F done, float seconds) {
    int limit = static_cast<int>(seconds * 60);
    for (int i = 0; i < limit; ++i) {
      if (done()) return i / 60.0f;
      frames(1);
    }
    return done() ? seconds : seconds + 1;
  }

  /// Steps frames with a pause of a millisecond each until done() or the real seconds run out, for work on other
  /// threads. Returns whether done() came true.
  template <typename F>
  bool wait_real(F done, double seconds) {
    auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!done()) {
      if (std::chrono::steady_clock::now() > end) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      frames(1);
    }
    return true;
  }

  Engine engine;
  NavMeshDataInstance instance;
};

/// Whether p lies over the footprint of a box obstacle (x and z only).
inline bool over_footprint(const Vec3& p, const Vec3& center, const Vec3& size) {
  return std::abs(p.x - center.x) < size.x * 0.5f && std::abs(p.z - center.z) < size.z * 0.5f;
}

/// Whether any stretch of the path passes over the footprint, checked every 5 cm.
inline bool path_crosses(const NavMeshPath& path, const Vec3& center, const Vec3& size) {
  for (size_t i = 1; i < path.corners.size(); ++i) {
    Vec3 a = path.corners[i - 1], b = path.corners[i];
    int steps = std::max(1, static_cast<int>(distance(a, b) / 0.05f));
    for (int k = 0; k <= steps; ++k)
      if (over_footprint(lerp(a, b, static_cast<float>(k) / steps), center, size)) return true;
  }
  return false;
}

}  // namespace navtest
