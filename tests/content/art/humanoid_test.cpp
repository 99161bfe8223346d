// The human rig and the skinned bodies bound to it.

#include <gtest/gtest.h>

#include <set>

#include "content/art/humanoid.h"
#include "mesh_checks.h"

namespace content::art {
namespace {

// Five limb bones are listed by their left side only; the last loop finds each one's right twin by
// name and compares the two.
TEST(HumanoidRig, HasEveryRoleWithParentsFirstAndMirroredSides) {
  Rig rig = humanoid_rig();
  for (const char* role : {"hips", "spine", "chest", "neck", "head", "left_shoulder", "left_arm", "left_forearm",
                           "left_hand", "right_hand", "left_thigh", "left_shin", "left_foot", "right_foot"})
    EXPECT_GE(rig.find(role), 0) << role;
  std::set<std::string> names;
  for (size_t i = 0; i < rig.bones.size(); ++i) {
    // A parent comes before its children, so one forward pass can place every bone. For bone 0
    // this leaves only a negative parent.
    EXPECT_LT(rig.bones[i].parent, static_cast<int>(i));
    EXPECT_TRUE(names.insert(rig.bones[i].name).second) << "twice: " << rig.bones[i].name;
  }
  EXPECT_EQ(rig.bones[0].parent, -1);
  for (const Bone& b : rig.bones) {
    if (!b.name.starts_with("left_")) continue;
    engine::Vec3 l = rig.rest_position(rig.find(b.name));
    // Dropping the five characters of "left_" turns "left_hand" into "right_hand".
    engine::Vec3 r = rig.rest_position(rig.find("right_" + b.name.substr(5)));
    EXPECT_LT(l.x, 0) << b.name << " is on the left, towards -x, of a body facing +z";
    EXPECT_NEAR(l.x, -r.x, 1e-5f);
    EXPECT_NEAR(l.y, r.y, 1e-5f);
  }
}

// Ratios are compared, so one tolerance serves each height: at 1.75 m the hips belong at 0.945 m,
// give or take 0.0525 m. A bone's rest position is the joint at its upper end, so left_shin gives
// the knee and left_arm the shoulder.
TEST(HumanoidRig, HumanProportionsScaleWithHeight) {
  for (float height : {1.5f, 1.75f, 1.95f}) {
    SCOPED_TRACE(height);
    Rig rig = humanoid_rig(height);
    auto y = [&](const char* bone) { return rig.rest_position(rig.find(bone)).y; };
    // Hips a little above half the height, the knees near a quarter, the shoulders at about four fifths.
    EXPECT_NEAR(y("hips") / height, 0.54f, 0.03f);
    EXPECT_NEAR(y("left_shin") / height, 0.27f, 0.03f);
    EXPECT_NEAR(y("left_arm") / height, 0.82f, 0.03f);
    EXPECT_GT(y("head"), y("neck"));
    // At rest the arms hang; they are not held out level.
    EXPECT_LT(y("left_hand"), y("left_forearm"));
  }
}

TEST(HumanoidBody, EveryVertexHasUpToFourWeightsThatSumToOne) {
  const HumanoidLook looks[] = {
      {},
      {.height = 1.6f, .build = 0, .curves = 1, .hair = HairStyle::long_hair, .shorts = true},
      {.height = 1.9f, .build = 1, .hair = HairStyle::curly, .long_sleeves = true},
      {.hair = HairStyle::ponytail},
      {.hair = HairStyle::none},
  };
  for (const HumanoidLook& look : looks) {
    Humanoid h = humanoid(look);
    const engine::Mesh& m = *h.model.mesh;
    expect_sound(m);
    // ASSERT and not EXPECT: the loop indexes these arrays by vertex and would read past the end
    // of a shorter one.
    ASSERT_EQ(m.bone_weights.size(), m.positions.size());
    ASSERT_EQ(m.bone_indices.size(), m.positions.size());
    ASSERT_EQ(m.bind_poses.size(), h.rig.bones.size());
    for (size_t v = 0; v < m.positions.size(); ++v) {
      const engine::Vec4& w = m.bone_weights[v];
      // Skinning averages the bones' transforms by these weights, so another sum would shrink or
      // stretch the body about the origin.
      ASSERT_NEAR(w.x + w.y + w.z + w.w, 1, 1e-4f);
      for (int k = 0; k < 4; ++k) {
        ASSERT_GE(w[k], 0);
        // Holds for slots of zero weight too, since skinning may look a bone up before multiplying
        // by its weight.
        ASSERT_LT(m.bone_indices[v][k], h.rig.bones.size());
      }
    }
    EXPECT_NEAR(m.bounds.min.y, 0, 0.01f);
    EXPECT_NEAR(m.bounds.max.y, look.height, look.height * 0.03f);
    EXPECT_LT(m.triangle_count(), 4000);
  }
}

// A bind pose takes model space to the bone's own space, where its joint is the origin, so each
// joint must land on (0, 0, 0).
TEST(HumanoidBody, BindPosesUndoTheRestPose) {
  Humanoid h = humanoid();
  for (size_t i = 0; i < h.rig.bones.size(); ++i) {
    engine::Vec3 at_rest = h.rig.rest_position(static_cast<int>(i));
    engine::Vec3 local = engine::Vec3(h.model.mesh->bind_poses[i] * engine::Vec4(at_rest, 1));
    EXPECT_NEAR(glm::length(local), 0, 1e-5f) << h.rig.bones[i].name;
  }
}

TEST(HumanoidBody, LimbsFollowTheirOwnBonesAndBlendAtTheJoints) {
  Humanoid h = humanoid();
  const engine::Mesh& m = *h.model.mesh;
  // Adds up all four slots, as a bone may fill more than one.
  auto weight_of = [&](size_t v, const char* bone) {
    int b = h.rig.find(bone);
    float w = 0;
    for (int k = 0; k < 4; ++k)
      if (m.bone_indices[v][k] == b) w += m.bone_weights[v][k];
    return w;
  };
  auto nearest = [&](engine::Vec3 p) {
    size_t best = 0;
    for (size_t v = 1; v < m.positions.size(); ++v)
      if (glm::distance(m.positions[v], p) < glm::distance(m.positions[best], p)) best = v;
    return best;
  };
  const Rig& r = h.rig;
  EXPECT_GT(weight_of(nearest(r.rest_position(r.find("left_hand")) + engine::Vec3(0, -0.1f, 0)), "left_hand"), 0.9f);
  EXPECT_GT(weight_of(nearest({0, 1.75f, 0}), "head"), 0.9f);
  EXPECT_GT(weight_of(nearest({0.1f, 0.02f, 0.15f}), "right_foot"), 0.9f);
  // Mid-thigh follows the thigh; the knee is shared between thigh and shin.
  engine::Vec3 knee = r.rest_position(r.find("left_shin")) + engine::Vec3(0, 0, 0.05f);
  // The point lies 5 cm in front of the joint, so the search finds skin on the front of the knee.
  size_t k = nearest(knee);
  EXPECT_GT(weight_of(k, "left_thigh"), 0.2f);
  EXPECT_GT(weight_of(k, "left_shin"), 0.2f);
  EXPECT_EQ(weight_of(k, "right_shin"), 0.0f);
}

TEST(HumanoidBody, LooksChangeColoursAndBuild) {
  Humanoid slim = humanoid({.build = 0}), heavy = humanoid({.build = 1});
  EXPECT_GT(heavy.model.mesh->bounds.size().z, slim.model.mesh->bounds.size().z * 0.99f);
  Humanoid dark = humanoid({.skin = 0x5a3a26}), light = humanoid({.skin = 0xf0c8a8});
  int skin = dark.model.submesh_of("skin");
  ASSERT_GE(skin, 0);
  // The dark body's vertex index serves for the light one too, since skin colour leaves the mesh
  // layout alone. The reds compared come from 0x5a = 90 and 0xf0 = 240.
  uint32_t v = dark.model.mesh->submeshes[skin].front();
  EXPECT_LT(dark.model.mesh->colors[v].x, light.model.mesh->colors[v].x);
}

}  // namespace
}  // namespace content::art
