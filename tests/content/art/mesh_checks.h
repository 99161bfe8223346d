#pragma once
// Checks that any finished mesh must pass: sound numbers, closed surfaces and outward faces.

#include <gtest/gtest.h>

#include <map>
#include <tuple>

#include "engine/render/mesh.h"

namespace content::art {

/// The volume that the triangles enclose: positive when they wind clockwise as seen from outside.
inline double signed_volume(const engine::Mesh& m) {
  double v = 0;
  for (const auto& s : m.submeshes)
    for (size_t i = 0; i + 2 < s.size(); i += 3) {
      glm::dvec3 a = m.positions[s[i]], b = m.positions[s[i + 1]], c = m.positions[s[i + 2]];
      v += glm::dot(a, glm::cross(b, c)) / 6;
    }
  return v;
}

/// Attributes line up, nothing is NaN, normals are unit, no triangle is degenerate or points outside the vertices.
inline void expect_sound(const engine::Mesh& m) {
  const size_t n = m.positions.size();
  ASSERT_GT(n, 0u);
  ASSERT_EQ(m.normals.size(), n);
  ASSERT_EQ(m.uvs.size(), n);
  ASSERT_TRUE(m.colors.empty() || m.colors.size() == n);
  int bad_numbers = 0, degenerate = 0;
  for (size_t i = 0; i < n; ++i) {
    float sum = glm::dot(m.positions[i], glm::vec3(1)) + glm::dot(m.normals[i], glm::vec3(1)) +
                glm::dot(m.uvs[i], glm::vec2(1)) + (m.colors.empty() ? 0 : glm::dot(m.colors[i], glm::vec4(1)));
    bool finite = std::isfinite(sum);
    if (!finite || std::abs(glm::length(m.normals[i]) - 1) > 1e-3f) ++bad_numbers;
  }
  for (const auto& s : m.submeshes) {
    ASSERT_EQ(s.size() % 3, 0u);
    for (size_t i = 0; i < s.size(); i += 3) {
      ASSERT_LT(std::max({s[i], s[i + 1], s[i + 2]}), n);
      glm::vec3 c = glm::cross(m.positions[s[i + 1]] - m.positions[s[i]], m.positions[s[i + 2]] - m.positions[s[i]]);
      if (!(glm::length(c) > 1e-10f)) ++degenerate;
    }
  }
  EXPECT_EQ(bad_numbers, 0);
  EXPECT_EQ(degenerate, 0);
}

/// Every edge, with vertices welded by position, is walked once each way: no holes, no flipped neighbours.
inline void expect_closed(const engine::Mesh& m) {
  auto key = [&](uint32_t i) {
    glm::vec3 p = glm::round(m.positions[i] * 1e4f);
    return std::make_tuple(p.x, p.y, p.z);
  };
  std::map<std::pair<std::tuple<float, float, float>, std::tuple<float, float, float>>, int> edges;
  for (const auto& s : m.submeshes)
    for (size_t i = 0; i + 2 < s.size(); i += 3)
      for (int e = 0; e < 3; ++e) {
        auto a = key(s[i + e]), b = key(s[i + (e + 1) % 3]);
        if (a != b) ++edges[{a, b}];
      }
  int open = 0;
  for (const auto& [edge, count] : edges) {
    auto back = edges.find({edge.second, edge.first});
    if (back == edges.end() || back->second != count) ++open;
  }
  EXPECT_EQ(open, 0);
}

/// Vertex normals lean the same way as their triangles' winding.
inline void expect_normals_follow_winding(const engine::Mesh& m) {
  int against = 0;
  for (const auto& s : m.submeshes)
    for (size_t i = 0; i + 2 < s.size(); i += 3) {
      glm::vec3 f = glm::cross(m.positions[s[i + 1]] - m.positions[s[i]], m.positions[s[i + 2]] - m.positions[s[i]]);
      for (int k = 0; k < 3; ++k)
        if (glm::dot(f, m.normals[s[i + k]]) <= 0) ++against;
    }
  EXPECT_EQ(against, 0);
}

/// Triangles that lie in one of the faces of the mesh's bounding box face out of it: a part turned inside out by its
/// placement shows here even when its normals agree with its winding. Returns how many triangles it could check.
inline int expect_outer_faces_face_out(const engine::Mesh& m) {
  int inward = 0, checked = 0;
  for (const auto& s : m.submeshes)
    for (size_t i = 0; i + 2 < s.size(); i += 3) {
      glm::vec3 a = m.positions[s[i]], b = m.positions[s[i + 1]], c = m.positions[s[i + 2]];
      glm::vec3 n = glm::normalize(glm::cross(b - a, c - a));
      for (int axis = 0; axis < 3; ++axis)
        for (float side : {-1.0f, 1.0f}) {
          float plane = side > 0 ? m.bounds.max[axis] : m.bounds.min[axis];
          if (std::abs(a[axis] - plane) > 1e-4f || std::abs(b[axis] - plane) > 1e-4f ||
              std::abs(c[axis] - plane) > 1e-4f)
            continue;
          ++checked;
          if (n[axis] * side < 0.5f) ++inward;
        }
    }
  EXPECT_EQ(inward, 0);
  return checked;
}

}  // namespace content::art
