// The modelling kit: every part is closed, faces outward, and comes out the size it was asked for.

#include <gtest/gtest.h>

#include <map>

#include "content/art/mesh_builder.h"
#include "content/art/polygon.h"
#include "mesh_checks.h"

namespace content::art {
namespace {

using engine::kPi;

struct ClosedCase {
  const char* name;
  Shape shape;
  float volume;     ///< Cubic metres, from the shape's own formula.
  float tolerance;  ///< Relative: curved shapes are polygons.
};

// The volumes are worked out apart from the kit, so an error in a shape cannot hide in its
// expected value. A 48-sided polygon inscribed in a circle has about 0.3 % less area, well inside
// the plain cylinder's 1 %. The bevelled one is compared with the full cylinder, and its 3 % also
// takes in the rim that the bevel removes.
std::vector<ClosedCase> closed_cases() {
  const std::vector<Vec2> square{{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
  const std::vector<Vec2> hole{{-0.5f, -0.5f}, {-0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, -0.5f}};
  // Radius and height pairs, starting and ending on the axis so that the turned shape closes. Its
  // volume adds a body, a cone frustum of height 0.2 and a neck: pi * (0.054 + 0.00867 + 0.002),
  // about 0.203.
  const std::vector<Vec2> bottle{{0, 0}, {0.3f, 0}, {0.3f, 0.6f}, {0.1f, 0.8f}, {0.1f, 1}, {0, 1}};
  return {
      {"box", box({2, 3, 4}), 24, 1e-4f},
      // Edges cut by right triangles of legs 0.2, corners by all of a 0.2 cube but its tip tetrahedron.
      {"chamfered box", box({2, 2, 2}, 0.2f, 1), 8 - 12 * 1.6f * 0.02f - 8 * 0.008f * 5 / 6, 1e-3f},
      // A unit cube grown by 0.5 in every direction: cube, face slabs, quarter cylinders, corner eighths of a ball.
      {"rounded box", box({2, 2, 2}, 0.5f, 6), 1 + 3 + kPi * 3 * 0.25f + 4 * kPi / 3 * 0.125f, 0.02f},
      {"cylinder", cylinder(1, 2, 48), kPi * 2, 0.01f},
      {"bevelled cylinder", cylinder(1, 2, 48, 0.2f, 4), kPi * 2, 0.03f},
      {"sphere", sphere(1, 48, 24), 4 * kPi / 3, 0.01f},
      {"cone", cone(1, 0, 3, 64), kPi, 0.01f},
      {"bottle lathe", lathe(bottle, 64), kPi * (0.09f * 0.6f + 0.2f / 3 * (0.09f + 0.03f + 0.01f) + 0.01f * 0.2f),
       0.01f},
      {"extrusion with a hole", extrude(square, 0.5f, {hole}), (4 - 1) * 0.5f, 1e-4f},
      {"extrusion wound the other way", extrude({square.rbegin(), square.rend()}, 1), 4, 1e-4f},
      {"straight loft", loft(rounded_rect(1, 2, 0, 1), {{{0, 0, 0}}, {{0, 0, 3}}}), 6, 1e-4f},
      {"tube", tube({{0, 0, 0}, {0, 1, 0}, {1, 2, 0}}, 0.1f, 32), kPi * 0.01f * (1 + std::sqrt(2.0f)), 0.05f},
  };
}

TEST(ModellingKit, ClosedShapesFaceOutwardAndEncloseTheirVolume) {
  for (auto& c : closed_cases()) {
    SCOPED_TRACE(c.name);
    MeshBuilder b;
    b.add(c.shape, Mat4(1), Color{});
    Model m = b.build();
    expect_sound(*m.mesh);
    expect_closed(*m.mesh);
    // The sign carries the facing: a shape turned inside out gives its volume with a minus and
    // fails.
    EXPECT_NEAR(signed_volume(*m.mesh), c.volume, c.volume * c.tolerance);
    expect_normals_follow_winding(*m.mesh);
  }
}

// The inputs have a zero or negative size, too few points, points on one line, or a repeated place
// in a path. The kit may answer with an empty mesh or with a sound one.
TEST(ModellingKit, DegenerateInputsMakeNoBrokenTriangles) {
  struct Case {
    const char* name;
    Shape shape;
  };
  std::vector<Case> cases{
      {"flat box", box({1, 0, 1}, 0.1f, 2)},
      {"box of negative size", box({-1, 1, 1}, 0.2f, 2)},
      {"cylinder without a radius", cylinder(0, 1, 8, 0.1f)},
      {"extrusion of two points", extrude({{0, 0}, {1, 0}}, 1)},
      {"collinear outline", extrude({{0, 0}, {1, 0}, {2, 0}}, 1)},
      {"loft of one point", loft(circle_profile(1, 8), {{{0, 0, 0}}})},
      {"loft through one place twice", loft(circle_profile(1, 8), {{{0, 0, 0}}, {{0, 0, 0}}, {{0, 0, 1}}})},
      {"wall without length", wall(0, 3, 0.2f, {{0, 0, 1, 1}})},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    MeshBuilder b;
    b.add(c.shape, Mat4(1), Color{});
    Model m = b.build();
    if (m.mesh->vertex_count() > 0) expect_sound(*m.mesh);
  }
}

TEST(ModellingKit, MirroredAndReflectedPartsStillFaceOutward) {
  MeshBuilder b;
  b.add_mirrored(box({1, 1, 1}, 0.1f, 2), place({2, 0, 0}), Color{});
  // A scale of -1 on one axis reverses the order of each triangle's corners, so the builder has to
  // turn it back to keep the faces outward.
  b.add(sphere(0.5f), glm::scale(Mat4(1), Vec3(1, -1, 1)), Color{});
  Model m = b.build();
  expect_sound(*m.mesh);
  // Each bevelled box holds a little under 1 and the sphere about 0.5. One box facing inward would
  // cancel the other, and an inward sphere would bring the sum to about 1.4, so either falls below
  // 1.8.
  EXPECT_GT(signed_volume(*m.mesh), 2 * 0.9f);
  expect_normals_follow_winding(*m.mesh);
  EXPECT_NEAR(m.mesh->bounds.min.x, -2.5f, 1e-4f);
  EXPECT_NEAR(m.mesh->bounds.max.x, 2.5f, 1e-4f);
}

// The round shapes have 16 sides, a multiple of four, so corners can lie on both axes and reach
// the full radius. With 10 sides, one axis would fall short of its bounds.
TEST(ModellingKit, PartsComeOutTheSizeAskedFor) {
  struct Case {
    const char* name;
    Shape shape;
    Mat4 transform;
    engine::Bounds bounds;
  };
  std::vector<Case> cases{
      {"bevelled box keeps its size", box({2, 1, 0.5f}, 0.1f, 3), Mat4(1), {{-1, -0.5f, -0.25f}, {1, 0.5f, 0.25f}}},
      {"cylinder stands on the origin", cylinder(0.5f, 2, 16), Mat4(1), {{-0.5f, 0, -0.5f}, {0.5f, 2, 0.5f}}},
      {"ellipsoid", sphere(1, 16, 8), place({0, 1, 0}, {}, {2, 1, 0.5f}), {{-2, 0, -0.5f}, {2, 2, 0.5f}}},
      {"extrusion is centred on its depth",
       extrude({{0, 0}, {3, 0}, {3, 2}, {0, 2}}, 0.2f),
       Mat4(1),
       {{0, 0, -0.1f}, {3, 2, 0.1f}}},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    MeshBuilder b;
    b.add(c.shape, c.transform, Color{});
    Model m = b.build();
    for (int i = 0; i < 3; ++i) {
      EXPECT_NEAR(m.mesh->bounds.min[i], c.bounds.min[i], 1e-3f);
      EXPECT_NEAR(m.mesh->bounds.max[i], c.bounds.max[i], 1e-3f);
    }
  }
}

TEST(ModellingKit, LatheAndLoftMakeOneRingOfVerticesPerStep) {
  std::vector<Vec2> profile{{0.2f, 0}, {0.3f, 1}, {0.1f, 2}};
  EXPECT_EQ(lathe(profile, 10).vertex_count(), 3 * 11);  // The seam is doubled for its texture coordinates.
  std::vector<PathPoint> path{{{0, 0, 0}}, {{0, 0, 1}}, {{1, 0, 2}}, {{2, 0, 2}}};
  // A closed profile repeats its first point to close the texture; each cap adds the profile once more.
  EXPECT_EQ(loft(circle_profile(0.1f, 6), path, true, false).vertex_count(), 4 * 7);
  EXPECT_EQ(loft(circle_profile(0.1f, 6), path, true, true).vertex_count(), 4 * 7 + 2 * 6);
  EXPECT_EQ(loft({{0, 0}, {0, 0.15f}, {-0.3f, 0.15f}}, path, false).vertex_count(), 4 * 3);
}

TEST(ModellingKit, LoftGrowsAndTwistsWhereThePathSays) {
  std::vector<PathPoint> path{{{0, 0, 0}, 1, 0}, {{0, 0, 2}, 2, 90}};
  // Each ring has two points, so index 2 is the first point of the far ring: (1, 0) doubled to (2,
  // 0), then turned to (0, 2) or (0, -2). Either direction of turn passes.
  Shape s = loft({{1, 0}, {1, 0.001f}}, path, false);
  // The far end is twice the size and turned a quarter about the path, so its right-hand point now lies at +-y.
  EXPECT_NEAR(glm::length(Vec2(s.positions[2])), 2, 1e-4f);
  EXPECT_NEAR(std::abs(s.positions[2].y), 2, 1e-4f);
  EXPECT_NEAR(s.positions[2].z, 2, 1e-4f);
}

TEST(ModellingKit, CreaseAngleChoosesFlatOrSmoothShading) {
  auto built = [](Shape s) {
    MeshBuilder b;
    b.add(s, Mat4(1), Color{});
    return b.build();
  };
  Model cube = built(box({1, 1, 1}));
  EXPECT_EQ(cube.mesh->vertex_count(), 24);  // Four corners of its own for each face.
  Model ball = built(sphere(1, 16, 8));
  for (size_t i = 0; i < ball.mesh->positions.size(); ++i)
    EXPECT_GT(glm::dot(ball.mesh->normals[i], glm::normalize(ball.mesh->positions[i])), 0.99f);
  Model faceted = built(sphere(1, 16, 8).flat());
  const engine::Mesh& f = *faceted.mesh;
  for (size_t i = 0; i < f.submeshes[0].size(); i += 3) {
    const auto* t = &f.submeshes[0][i];
    // The cross product of two edges is the face's own direction, so each corner must carry its
    // triangle's normal and not an average with the neighbours.
    Vec3 n = glm::normalize(glm::cross(f.positions[t[1]] - f.positions[t[0]], f.positions[t[2]] - f.positions[t[0]]));
    for (int k = 0; k < 3; ++k) EXPECT_GT(glm::dot(f.normals[t[k]], n), 0.9999f);
  }
}

TEST(ModellingKit, BoxProjectedTexturesKeepTheirSizeAcrossParts) {
  MeshBuilder b;
  b.add(box({4, 3, 0.2f}).box_uv(0.5f), Mat4(1), Color{});
  Model m = b.build();
  Vec2 lo(1e9f), hi(-1e9f);
  for (size_t i = 0; i < m.mesh->positions.size(); ++i)
    if (m.mesh->normals[i].z < -0.9f) {
      lo = glm::min(lo, m.mesh->uvs[i]);
      hi = glm::max(hi, m.mesh->uvs[i]);
    }
  // Half a repeat per metre over a 4 x 3 m face.
  EXPECT_NEAR(hi.x - lo.x, 2, 1e-4f);
  EXPECT_NEAR(hi.y - lo.y, 1.5f, 1e-4f);
}

TEST(ModellingKit, PartsOfOneMaterialShareASubMesh) {
  MeshBuilder block;
  Material stone{"stone"}, glass{"glass", {}, "", true};
  MeshBuilder part;
  part.add(box({1, 1, 1}), Mat4(1), Color{}, part.material(stone));
  part.add(box({1, 1, 0.1f}), place({0, 1, 0}), Color{}, part.material(glass));
  Model piece = part.build();
  block.add(box({5, 0.1f, 5}), Mat4(1), Color{}, block.material(glass));
  block.add(piece, place({1, 0, 0}));
  block.add(piece, place({-1, 0, 0}, {0, 90, 0}));
  Model merged = block.build();
  ASSERT_EQ(merged.materials.size(), 2u);
  // Glass comes first because the block's own floor used it first, though in the piece it stands
  // second. Merging therefore has to match the materials themselves and not their positions.
  EXPECT_EQ(merged.submesh_of("glass"), 0);
  // A box is 12 triangles of 3 indices, 36. Stone has one box in each of two pieces, 72; glass has
  // two panes and the floor, 108.
  EXPECT_EQ(merged.mesh->submeshes[merged.submesh_of("stone")].size(), 2 * 12 * 3u);
  EXPECT_EQ(merged.mesh->submeshes[merged.submesh_of("glass")].size(), 3 * 12 * 3u);
  expect_sound(*merged.mesh);
}

TEST(ModellingKit, TriangulationCoversAPolygonWithHolesExactly) {
  // A wall with a door cut into its outline and two windows whose edges line up with each other.
  std::vector<Vec2> wall{{0, 0}, {2.5f, 0}, {2.5f, 2}, {3.5f, 2}, {3.5f, 0}, {6, 0}, {6, 3}, {0, 3}};
  std::vector<std::vector<Vec2>> openings{{{1, 0.8f}, {2, 0.8f}, {2, 2.2f}, {1, 2.2f}},
                                          {{4, 0.8f}, {5, 0.8f}, {5, 2.2f}, {4, 2.2f}}};
  // The triangles index the outline's points followed by each hole's, so this list must keep that
  // order.
  std::vector<Vec2> pts(wall);
  for (auto& h : openings) pts.insert(pts.end(), h.begin(), h.end());
  std::vector<uint32_t> tris = triangulate(wall, openings);
  float area = 0;
  for (size_t i = 0; i < tris.size(); i += 3) {
    float a = signed_area({pts[tris[i]], pts[tris[i + 1]], pts[tris[i + 2]]});
    // With each triangle's area positive, a flipped one cannot cancel an overlap in the sum.
    EXPECT_GT(a, 0);
    area += a;
  }
  // 6 x 3 m of wall less two windows of 1 x 1.4 and a door of 1 x 2: 13.2.
  EXPECT_NEAR(area, 18 - 1.4f * 2 - 2, 1e-3f);
}

TEST(ModellingKit, TriangulationHandlesAGridOfWindowsInLine) {
  // Windows in rows and columns put many points on one line, where bridges to holes are easy to get wrong.
  std::vector<Vec2> facade{{0, 0}, {13, 0}, {13, 16}, {0, 16}};
  std::vector<std::vector<Vec2>> windows;
  std::vector<Vec2> pts(facade);
  // Window centres run from 1.3 to 11.7 across and sills from 4.5 to 13.5 up, so the openings keep
  // clear of the edges and of each other.
  for (int floor = 0; floor < 4; ++floor)
    for (int column = 0; column < 5; ++column) {
      float x = 1.3f + 2.6f * float(column), y = 4.5f + 3 * float(floor);
      windows.push_back({{x - 0.6f, y}, {x + 0.6f, y}, {x + 0.6f, y + 1.4f}, {x - 0.6f, y + 1.4f}});
      pts.insert(pts.end(), windows.back().begin(), windows.back().end());
    }
  std::vector<uint32_t> tris = triangulate(facade, windows);
  float area = 0;
  for (size_t i = 0; i < tris.size(); i += 3) area += signed_area({pts[tris[i]], pts[tris[i + 1]], pts[tris[i + 2]]});
  EXPECT_NEAR(area, 13 * 16 - 20 * 1.2f * 1.4f, 1e-2f);
}

TEST(ModellingKit, WallsWithOpeningsAreClosedAndLetTheOpeningsThrough) {
  MeshBuilder b;
  // Each opening is x, y, width, height. The second starts at height 0, so it is a door that
  // breaks the wall's lower edge, while the first is a window enclosed on all sides.
  b.add(wall(6, 3, 0.25f, {{1, 0.9f, 1.2f, 1.4f}, {3, 0, 1, 2.1f}}), Mat4(1), Color{});
  Model m = b.build();
  expect_sound(*m.mesh);
  expect_closed(*m.mesh);
  EXPECT_NEAR(signed_volume(*m.mesh), (18 - 1.2f * 1.4f - 2.1f) * 0.25f, 1e-3f);
  EXPECT_NEAR(m.mesh->bounds.min.z, 0, 1e-5f);  // The outer face, facing -z.
}

TEST(ModellingKit, OcclusionDarkensTheFootOfAWallAndLeavesOpenTopsAlone) {
  MeshBuilder b;
  // An L of two walls on the ground.
  b.add(box({4, 3, 0.2f}), place({0, 1.5f, 0}), Color{});
  b.add(box({0.2f, 3, 4}), place({-2.1f, 1.5f, 2}), Color{});
  Model m = b.build();
  // No ground is added to the mesh, and nothing stands before the outer face, so the darkening at
  // its foot must come from the baking's own idea of a ground.
  bake_occlusion(*m.mesh);
  // Several vertices share a corner, one for each face, so the normal picks the face before
  // distance picks the vertex. Without a match the result is 0.
  auto brightness_near = [&](Vec3 p, Vec3 n) {
    float best = 1e9f, value = 0;
    for (size_t i = 0; i < m.mesh->positions.size(); ++i) {
      if (glm::dot(m.mesh->normals[i], n) < 0.9f) continue;
      float d = glm::distance(m.mesh->positions[i], p);
      if (d < best) best = d, value = m.mesh->colors[i].x;
    }
    return value;
  };
  float top = brightness_near({2, 3, 0}, {0, 1, 0});
  float foot_outside = brightness_near({2, 0, -0.1f}, {0, 0, -1});
  float head_outside = brightness_near({2, 3, -0.1f}, {0, 0, -1});
  float inner_corner = brightness_near({-2, 0, 0.1f}, {0, 0, 1});
  EXPECT_GT(top, 0.95f);
  // Compares places rather than fixed values: the foot with the head of the same face, then the
  // inner corner, which the second wall shades as well, with the open foot.
  EXPECT_LT(foot_outside, head_outside - 0.15f);
  EXPECT_LT(inner_corner, foot_outside - 0.05f);
}

}  // namespace
}  // namespace content::art
