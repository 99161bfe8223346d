// The town's first models: sound meshes, on the ground, in budget, and shaped by their parameters.

#include <gtest/gtest.h>

#include <algorithm>

#include "content/art/models.h"
#include "content/art/textures.h"
#include "mesh_checks.h"

namespace content::art {
namespace {

struct ModelCase {
  const char* name;
  Model model;
  int max_triangles;  ///< A street holds dozens of these under the budget of what is in view.
};

// Built once: the same models serve every test below.
const std::vector<ModelCase>& all_models() {
  static const std::vector<ModelCase> models{
      {"palm tree", palm_tree(3), 2000},
      {"street lamp", street_lamp(), 800},
      {"bench", bench(), 1200},
      {"kiosk", kiosk(2), 2500},
      {"apartment block", apartment_block({}), 9000},
      {"tall apartment block", apartment_block({.floors = 8, .width = 16, .seed = 5}), 15000},
      {"hillside house", hillside_house(2), 2000},
      {"stop sign", traffic_sign(Sign::stop), 400},
      {"give way sign", traffic_sign(Sign::give_way), 400},
      {"no entry sign", traffic_sign(Sign::no_entry), 400},
      {"crossing sign", traffic_sign(Sign::pedestrian_crossing), 400},
      {"speed limit sign", traffic_sign(Sign::speed_limit), 600},
      {"kerb", kerb_segment(4), 100},
      {"road", road_segment({.crossing = true}), 400},
  };
  return models;
}

TEST(TownModels, EveryModelIsSoundAndWithinBudget) {
  int outer_faces = 0;
  for (const auto& c : all_models()) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(c.model.mesh);
    const engine::Mesh& m = *c.model.mesh;
    expect_sound(m);
    expect_normals_follow_winding(m);
    outer_faces += expect_outer_faces_face_out(m);
    EXPECT_LE(m.triangle_count(), c.max_triangles);
    ASSERT_EQ(c.model.materials.size(), m.submeshes.size());
    for (size_t s = 0; s < m.submeshes.size(); ++s) {
      EXPECT_FALSE(m.submeshes[s].empty()) << c.model.materials[s].name << " draws nothing";
      const std::string& tex = c.model.materials[s].texture;
      const auto& names = texture_names();
      EXPECT_TRUE(tex.empty() || std::find(names.begin(), names.end(), tex) != names.end()) << tex;
    }
  }
  EXPECT_GT(outer_faces, 50);  // Roofs, copings, plates and soles that lie on their model's bounds.
}

TEST(TownModels, StandingModelsStandOnTheGround) {
  for (const auto& c : all_models()) {
    if (c.model.mesh->name == "kerb" || c.model.mesh->name == "road") continue;  // These reach below the surface.
    SCOPED_TRACE(c.name);
    EXPECT_NEAR(c.model.mesh->bounds.min.y, 0, 0.02f);
    EXPECT_GT(c.model.mesh->bounds.max.y, 0.5f);
  }
}

TEST(TownModels, ApartmentBlockGrowsWithItsFloorsAndKeepsItsFootprint) {
  Model low = apartment_block({.floors = 3, .width = 12, .depth = 10});
  Model high = apartment_block({.floors = 6, .width = 12, .depth = 10});
  EXPECT_NEAR(high.mesh->bounds.max.y - low.mesh->bounds.max.y, 3 * 3.0f, 0.01f);  // Three more storeys of 3 m.
  const engine::Bounds& b = high.mesh->bounds;
  // Sills, bands and air conditioners stand a little proud of the walls; balconies and awnings reach out over the
  // street at the front only.
  EXPECT_NEAR(b.min.x, -6, 0.4f);
  EXPECT_NEAR(b.max.x, 6, 0.4f);
  EXPECT_NEAR(b.max.z, 5, 0.4f);
  EXPECT_LT(b.min.z, -5.5f);
  EXPECT_GT(b.min.z, -6.5f);
}

TEST(TownModels, SeedsVaryModelsAndRepeatExactly) {
  auto same = [](const Model& a, const Model& b) {
    return a.mesh->positions == b.mesh->positions && a.mesh->colors == b.mesh->colors;
  };
  EXPECT_TRUE(same(palm_tree(4), palm_tree(4)));
  EXPECT_FALSE(same(palm_tree(4), palm_tree(5)));
  EXPECT_TRUE(same(apartment_block({.seed = 9}), apartment_block({.seed = 9})));
  EXPECT_FALSE(same(apartment_block({.seed = 9}), apartment_block({.seed = 10})));
  EXPECT_FALSE(same(hillside_house(1), hillside_house(2)));
}

TEST(TownModels, RoadMarkingsLieOnTheAsphaltAndTheCrossingAddsItsStripes) {
  Model plain = road_segment({.length = 20, .width = 10, .lanes = 2, .crossing = false});
  Model crossing = road_segment({.length = 20, .width = 10, .lanes = 2, .crossing = true});
  int paint = crossing.submesh_of("lane_paint");
  ASSERT_GE(paint, 0);
  for (uint32_t i : crossing.mesh->submeshes[paint]) {
    const engine::Vec3& p = crossing.mesh->positions[i];
    EXPECT_GT(p.y, 0);
    EXPECT_LT(p.y, 0.02f);
    EXPECT_LE(std::abs(p.x), 5);
    EXPECT_GE(p.z, 0);
    EXPECT_LE(p.z, 20);
  }
  // Zebra stripes across the road, about half of its width painted over four metres.
  auto painted_area = [](const Model& m) {
    double area = 0;
    const auto& s = m.mesh->submeshes[m.submesh_of("lane_paint")];
    for (size_t i = 0; i < s.size(); i += 3)
      area += glm::length(glm::cross(m.mesh->positions[s[i + 1]] - m.mesh->positions[s[i]],
                                     m.mesh->positions[s[i + 2]] - m.mesh->positions[s[i]])) /
              2;
    return area;
  };
  EXPECT_GT(painted_area(crossing) - painted_area(plain), 0.4 * 9.4 * 4 - 3);
}

TEST(TownModels, BlobShadowLiesFlatUnderItsOwnerFacingUp) {
  Model blob = blob_shadow(1.8f, 4.2f);
  const engine::Mesh& m = *blob.mesh;
  expect_sound(m);
  EXPECT_NEAR(m.bounds.size().x, 1.8f, 1e-4f);
  EXPECT_NEAR(m.bounds.size().z, 4.2f, 1e-4f);
  EXPECT_GT(m.bounds.min.y, 0);
  EXPECT_LT(m.bounds.max.y, 0.05f);
  for (const engine::Vec3& n : m.normals) EXPECT_GT(n.y, 0.99f);
  EXPECT_EQ(blob.materials.at(0).texture, "blob_shadow");
  EXPECT_TRUE(blob.materials.at(0).transparent);
}

TEST(TownModels, KerbRisesFromTheRoadToThePavement) {
  Model kerb = kerb_segment(5);
  EXPECT_NEAR(kerb.mesh->bounds.max.y, 0.15f, 1e-4f);
  EXPECT_NEAR(kerb.mesh->bounds.size().z, 5, 1e-4f);
  EXPECT_NEAR(kerb.mesh->bounds.min.x, 0, 1e-4f);  // The road side.
  expect_closed(*kerb.mesh);
}

}  // namespace
}  // namespace content::art
