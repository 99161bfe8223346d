/*
 * Tests derive from RenderTest, call start(), then put cameras, a sun and shapes into the world
 * that frames() steps at 60 Hz. The mesh builders list indices in whatever order is simplest and
 * leave winding and bounds to face_outwards(). Render and quality settings are reached through
 * free functions, not through the engine member, so start() puts their defaults back and a test
 * changes them only afterwards. TearDown() fails a test that leaves a fault counted.
 */
#pragma once
// A running engine for the render tests (with GL when the offscreen display is there, or headless), and the
// few shapes they draw.

#include <gtest/gtest.h>

#include "engine/app/engine.h"
#include "engine/core/display.h"
#include "engine/core/fault.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/render_settings.h"
#include "engine/render/renderer.h"
#include "engine/scene/world.h"

namespace render_test {

using namespace engine;

/// Set once a test has opened GL (see driver_leaks.cpp).
extern bool g_opened_gl;

/// Makes every triangle of a closed shape wind clockwise seen from outside (from where its normals point).
inline void face_outwards(Mesh& m) {
  for (auto& s : m.submeshes)
    for (size_t i = 0; i + 2 < s.size(); i += 3) {
      Vec3 a = m.positions[s[i]], b = m.positions[s[i + 1]], c = m.positions[s[i + 2]];
      Vec3 n = m.normals[s[i]] + m.normals[s[i + 1]] + m.normals[s[i + 2]];
      // The cross product has to point the same way as the summed corner normals, and swapping two
      // indices flips it. A triangle without area, as at the sphere's poles, gives 0 and stays as
      // it is.
      if (dot(cross(b - a, c - a), n) < 0) std::swap(s[i + 1], s[i + 2]);
    }
  m.recalculate_bounds();
  m.mark_changed();
}

inline MeshPtr box_mesh(Vec3 size = Vec3(1)) {
  auto m = std::make_shared<Mesh>();
  m->submeshes.resize(1);
  Vec3 h = size * 0.5f;
  for (int axis = 0; axis < 3; ++axis)
    for (int sign = -1; sign <= 1; sign += 2) {
      Vec3 n(0);
      n[axis] = static_cast<float>(sign);
      Vec3 u(0), v(0);
      u[(axis + 1) % 3] = 1;
      v[(axis + 2) % 3] = 1;
      // Faces share no vertices because each needs its own flat normal: 6 faces of 4 corners make
      // 24, and base is where the current face starts.
      uint32_t base = static_cast<uint32_t>(m->positions.size());
      for (int k = 0; k < 4; ++k) {
        float a = (k == 1 || k == 2) ? 1.0f : -1.0f, b = (k >= 2) ? 1.0f : -1.0f;
        // Size (2, 1, 1) gives h = (1, 0.5, 0.5), so the first corner of the +x face is (1, -1,
        // -1) * h = (1, -0.5, -0.5).
        m->positions.push_back((n + u * a + v * b) * h);
        m->normals.push_back(n);
        m->uvs.push_back({a * 0.5f + 0.5f, b * 0.5f + 0.5f});
      }
      // Both faces of an axis use this same order, so one of them winds inwards until
      // face_outwards() turns it.
      for (uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) m->submeshes[0].push_back(base + i);
    }
  face_outwards(*m);
  return m;
}

inline MeshPtr sphere_mesh(float radius = 0.5f, int rings = 16, int segments = 24) {
  auto m = std::make_shared<Mesh>();
  m->submeshes.resize(1);
  // The inclusive bounds give 17 * 25 = 425 vertices by default. The last column lies where the
  // first does but has u = 1 instead of 0, so the texture does not run backwards across the seam.
  // Both counts are divisors and must be at least 1.
  for (int r = 0; r <= rings; ++r)
    for (int s = 0; s <= segments; ++s) {
      float th = kPi * r / rings, ph = 2 * kPi * s / segments;
      Vec3 n{std::sin(th) * std::cos(ph), std::cos(th), std::sin(th) * std::sin(ph)};
      m->positions.push_back(n * radius);
      m->normals.push_back(n);
      m->uvs.push_back({float(s) / segments, float(r) / rings});
    }
  auto at = [&](int r, int s) { return static_cast<uint32_t>(r * (segments + 1) + s); };
  for (int r = 0; r < rings; ++r)
    for (int s = 0; s < segments; ++s)
      for (uint32_t i : {at(r, s), at(r + 1, s), at(r + 1, s + 1), at(r, s), at(r + 1, s + 1), at(r, s + 1)})
        m->submeshes[0].push_back(i);
  face_outwards(*m);
  return m;
}

/// A flat square facing up.
inline MeshPtr ground_mesh(float size, int cells = 1) {
  auto m = std::make_shared<Mesh>();
  m->submeshes.resize(1);
  for (int z = 0; z <= cells; ++z)
    for (int x = 0; x <= cells; ++x) {
      m->positions.push_back({(float(x) / cells - 0.5f) * size, 0, (float(z) / cells - 0.5f) * size});
      m->normals.push_back(kUp);
      // Texture coordinates count cells: with 4 cells they run from 0 to 4, not from 0 to 1.
      m->uvs.push_back({float(x), float(z)});
    }
  auto at = [&](int x, int z) { return static_cast<uint32_t>(z * (cells + 1) + x); };
  for (int z = 0; z < cells; ++z)
    for (int x = 0; x < cells; ++x)
      for (uint32_t i : {at(x, z), at(x, z + 1), at(x + 1, z + 1), at(x, z), at(x + 1, z + 1), at(x + 1, z)})
        m->submeshes[0].push_back(i);
  face_outwards(*m);
  return m;
}

/// Starts the engine with GL (offscreen) or without; the test is skipped when GL was asked for and is missing.
class RenderTest : public ::testing::Test {
 protected:
  void start(bool with_gl, int width = 320, int height = 180) {
    EngineConfig c;
    c.headless = !with_gl;
    c.audio = false;
    c.width = width;
    c.height = height;
    std::string error;
    // GTEST_SKIP returns from start() alone, so the caller's next lines still run; gtest leaves
    // out the test body when the skip came from SetUp().
    if (!engine.start(c, error)) GTEST_SKIP() << "no GL ES display: " << error;
    g_opened_gl = g_opened_gl || with_gl;
    reset_fault_count();
    render_settings() = RenderSettings{};
    quality_settings() = QualitySettings{};
  }
  void TearDown() override {
    // A test that provokes faults on purpose has to call reset_fault_count() before it ends.
    EXPECT_EQ(fault_count(), 0);
    engine.shutdown();
  }
  void frames(int n = 1) {
    for (int i = 0; i < n; ++i) engine.step(1.0f / 60.0f);
  }
  Camera& camera_at(Vec3 position, Vec3 look_at, std::string name = "Camera") {
    Object& o = world().create(std::move(name));
    o.set_position(position);
    // The position is set first because the direction to look_at depends on it.
    o.look_at(look_at);
    return o.add<Camera>();
  }
  Light& sun(Vec3 euler_angles = {50, 30, 0}) {
    Object& o = world().create("Sun");
    o.set_euler(euler_angles);
    Light& l = o.add<Light>(LightType::Directional);
    l.color = Color::rgb(0xfff1dc);
    l.intensity = 1.1f;
    render_settings().sun = l;
    return l;
  }
  MeshRenderer& shape(MeshPtr mesh, MaterialPtr material, Vec3 position, std::string name = "Shape") {
    Object& o = world().create(std::move(name));
    o.set_position(position);
    return o.add<MeshRenderer>(std::move(mesh), std::move(material));
  }
  Engine engine;
};

/// The RGBA of one pixel of an image read back top row first; (x, y) from the bottom left.
inline Color pixel(const std::vector<uint8_t>& rgba, int width, int height, int x, int y) {
  // Rows are stored from the top, hence the flip: in a 320 x 180 image, (10, 0) is byte (179 * 320
  // + 10) * 4 = 229160. Nothing is clamped, so x and y must lie inside the image.
  size_t i = (static_cast<size_t>(height - 1 - y) * width + x) * 4;
  return {rgba[i] / 255.0f, rgba[i + 1] / 255.0f, rgba[i + 2] / 255.0f, rgba[i + 3] / 255.0f};
}

}  // namespace render_test
