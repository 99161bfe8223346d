/*
 * Turns a HumanoidLook into a skinned mesh and the rig that moves it. humanoid() scales the rest
 * pose to the asked height, then a BodyBuilder gathers torso, limbs, face and hair, all written in
 * metres for the reference height. For each part it notes the first vertex and the bone to follow;
 * finish() builds the mesh and turns those notes into weights and bind poses, so it must come
 * after the last part.
 */
#include "content/art/humanoid.h"

#include <algorithm>
#include <array>

#include "content/art/materials.h"
#include "content/art/mesh_builder.h"

namespace content::art {

namespace {

constexpr float kReferenceHeight = 1.75f;  ///< Metres: the rig's numbers below are for this height.

// One row of the table below; a null parent marks the root. humanoid_rig() looks a parent up among
// the bones already pushed, so its row must come before its children's: a name not found yet gives
// -1, a second root.
struct BoneRest {
  const char* name;
  const char* parent;
  Vec3 local;
};

// Where each bone stands at rest for a body of the reference height.
const BoneRest kRestPose[] = {
    {"hips", nullptr, {0, 0.95f, 0}},
    {"spine", "hips", {0, 0.10f, 0}},
    {"chest", "spine", {0, 0.20f, 0}},
    {"neck", "chest", {0, 0.23f, 0}},
    {"head", "neck", {0, 0.10f, 0}},
    {"left_shoulder", "chest", {-0.05f, 0.17f, 0}},
    {"left_arm", "left_shoulder", {-0.16f, 0.01f, 0}},
    {"left_forearm", "left_arm", {0, -0.28f, 0}},
    {"left_hand", "left_forearm", {0, -0.26f, 0}},
    {"right_shoulder", "chest", {0.05f, 0.17f, 0}},
    {"right_arm", "right_shoulder", {0.16f, 0.01f, 0}},
    {"right_forearm", "right_arm", {0, -0.28f, 0}},
    {"right_hand", "right_forearm", {0, -0.26f, 0}},
    {"left_thigh", "hips", {-0.095f, -0.04f, 0}},
    {"left_shin", "left_thigh", {0, -0.43f, 0}},
    {"left_foot", "left_shin", {0, -0.40f, 0}},
    {"right_thigh", "hips", {0.095f, -0.04f, 0}},
    {"right_shin", "right_thigh", {0, -0.43f, 0}},
    {"right_foot", "right_shin", {0, -0.40f, 0}},
};

// How far the last bone of each chain reaches, for weighting: hands down, feet forward, the head up.
Vec3 tip_of(const std::string& name) {
  if (name.ends_with("hand")) return {0, -0.18f, 0};
  if (name.ends_with("foot")) return {0, -0.06f, 0.16f};
  if (name == "head") return {0, 0.2f, 0};
  return {0, 0.05f, 0};
}

Color hex(unsigned rgb) { return Color::rgb(rgb); }

// Clamping t measures a point beyond an end to that end. The floor under the divisor covers a
// segment of zero length, where t becomes 0.
float segment_distance(const Vec3& p, const Vec3& a, const Vec3& b) {
  Vec3 ab = b - a;
  float t = engine::clamp01(glm::dot(p - a, ab) / std::max(glm::dot(ab, ab), 1e-9f));
  return glm::distance(p, a + ab * t);
}

// Builds a body part by part, remembering the bone that each part follows.
class BodyBuilder {
 public:
  // Keeps a reference to the rig, which must outlive the builder and keep its bone order, as parts
  // store bone indices.
  BodyBuilder(const Rig& rig, float scale) : rig_(rig), s_(scale), b_("humanoid") {
    skin_ = b_.material(materials::skin());
    cloth_ = b_.material(materials::fabric());
    hair_ = b_.material(materials::hair());
  }

  int skin() const { return skin_; }
  int cloth() const { return cloth_; }
  int hair() const { return hair_; }
  float s() const { return s_; }

  /// Adds a part following `bone`; positions in the transform are for the reference height, scaled here.
  void add(const Shape& shape, const Mat4& transform, const Color& color, int material, const char* bone) {
    // Counted before the shape goes in, so it is the part's first vertex; the next part's start
    // marks its end. The bone must exist, because skin_weights() uses the index without checking
    // for -1.
    parts_.push_back({b_.vertex_count(), rig_.find(bone)});
    // The scale stands left of the transform, so it stretches offsets as well as sizes.
    b_.add(shape, glm::scale(Mat4(1), Vec3(s_)) * transform, color, material);
  }
  /// The same part on both sides: `left` names the left bone, and the right one is its mirror image.
  void add_pair(const Shape& shape, const Mat4& left_transform, const Color& color, int material,
                const std::string& bone) {
    add(shape, left_transform, color, material, ("left_" + bone).c_str());
    add(shape, mirror_x() * left_transform, color, material, ("right_" + bone).c_str());
  }

  Model finish() {
    Model model = b_.build();
    // The ranges noted in add() index the built mesh, so this relies on vertices keeping the order
    // they were added in.
    skin_weights(*model.mesh);
    return model;
  }

 private:
  struct Part {
    int first_vertex;
    int bone;
  };

  // Each vertex follows its part's bone, blended with that bone's parent and children by nearness, so joints bend
  // smoothly.
  void skin_weights(engine::Mesh& mesh) const {
    const int n = static_cast<int>(rig_.bones.size());
    std::vector<Vec3> head(n), tail(n);
    for (int i = 0; i < n; ++i) {
      head[i] = rig_.rest_position(i);
      tail[i] = head[i] + tip_of(rig_.bones[i].name) * s_;
    }
    // A bone with a child ends where a child begins, so the tips from tip_of() remain for hands,
    // feet and head.
    for (int i = 0; i < n; ++i)
      for (int c = 0; c < n; ++c)
        if (rig_.bones[c].parent == i) tail[i] = head[c];
    mesh.bone_indices.assign(mesh.positions.size(), glm::u16vec4(0));
    mesh.bone_weights.assign(mesh.positions.size(), engine::Vec4(1, 0, 0, 0));
    for (size_t p = 0; p < parts_.size(); ++p) {
      int end = p + 1 < parts_.size() ? parts_[p + 1].first_vertex : mesh.vertex_count();
      // Only joined bones are candidates, so a vertex on the thigh cannot follow the hand that
      // hangs beside it.
      std::vector<int> near = neighbourhood(parts_[p].bone);
      for (int v = parts_[p].first_vertex; v < end; ++v) {
        std::vector<std::pair<float, int>> w;
        for (int bone : near) {
          // Dividing by the scale gives the same weights at any height, and the added centimetre
          // avoids a division by zero on the bone itself. Distances of 0.03 and 0.07 become 0.04
          // and 0.08, so the fourth power favours the nearer bone 16 to 1.
          float d = segment_distance(mesh.positions[v], head[bone], tail[bone]) / s_ + 0.01f;
          w.push_back({1 / (d * d * d * d), bone});
        }
        // A vertex has four slots but the chest has five candidates (itself, spine, neck, both
        // shoulders), so the weakest is dropped before the rest are scaled to sum to 1.
        std::sort(w.begin(), w.end(), std::greater<>());
        w.resize(std::min<size_t>(4, w.size()));
        float total = 0;
        for (auto& [weight, bone] : w) total += weight;
        for (size_t k = 0; k < w.size(); ++k) {
          mesh.bone_indices[v][k] = static_cast<uint16_t>(w[k].second);
          mesh.bone_weights[v][k] = w[k].first / total;
        }
      }
    }
    // Bones have no rotation at rest, so the inverse of a rest transform is just the move back by
    // the head.
    mesh.bind_poses.clear();
    for (int i = 0; i < n; ++i) mesh.bind_poses.push_back(glm::translate(Mat4(1), -head[i]));
  }

  std::vector<int> neighbourhood(int bone) const {
    std::vector<int> near{bone};
    if (rig_.bones[bone].parent >= 0) near.push_back(rig_.bones[bone].parent);
    for (int c = 0; c < static_cast<int>(rig_.bones.size()); ++c)
      if (rig_.bones[c].parent == bone) near.push_back(c);
    return near;
  }

  const Rig& rig_;
  float s_;
  MeshBuilder b_;
  std::vector<Part> parts_;
  int skin_ = 0, cloth_ = 0, hair_ = 0;
};

std::vector<Vec2> ellipse(float rx, float ry, int sides) {
  std::vector<Vec2> e = circle_profile(1, sides);
  for (Vec2& p : e) p *= Vec2(rx, ry);
  return e;
}

// A vertical loft through (height, scale) stations: the torso and the limbs.
Shape column(const std::vector<Vec2>& profile, float x, const std::vector<Vec2>& stations) {
  // A station's x is a height and its y the profile's scale there. The list must not be empty, as
  // its ends decide the direction.
  std::vector<PathPoint> path;
  for (const Vec2& st : stations) path.push_back({{x, st.x, 0}, st.y, 0});
  // Up the body the profile's y is the back (-z); down a limb the frame's right stays +x.
  bool rising = stations.back().x > stations.front().x;
  Shape s = loft(profile, path, true, true, rising ? Vec3(0, 0, -1) : engine::kForward);
  return s.smooth(70);
}

void add_torso(BodyBuilder& b, const HumanoidLook& look, const Color& shirt, const Color& trousers) {
  // Width stops growing at build 0.5, where w reaches 1.05; at build 1 the base ellipse has radii
  // of 0.168 and 0.125.
  const float w = 0.85f + 0.4f * look.build, waist = 1 - 0.12f * look.curves, hips = 1 + 0.1f * look.curves;
  const auto body = ellipse(0.16f * std::min(w, 1.05f), 0.1f * w, 14);
  b.add(column(body, 0, {{0.80f, 0.92f * hips}, {0.88f, 1.0f * hips}, {0.96f, 0.97f * hips}, {1.03f, 0.93f * waist}}),
        Mat4(1), trousers, b.cloth(), "hips");
  // The shirt starts at 0.99, 4 cm below the trousers' top at 1.03, so no gap opens at the waist.
  b.add(column(body, 0,
               {{0.99f, 0.92f * waist},
                {1.10f, 0.95f * waist},
                {1.25f, 1.03f},
                {1.36f, 1.0f},
                {1.42f, 0.86f},
                {1.46f, 0.5f}}),
        Mat4(1), shirt, b.cloth(), "chest");
}

// The x offsets come from the rest pose, so that limbs wrap their bones: -0.21 is the shoulder's
// -0.05 plus the arm's -0.16, and -0.095 is the thigh's.
void add_limbs(BodyBuilder& b, const HumanoidLook& look, const Color& skin, const Color& shirt, const Color& trousers,
               const Color& shoes) {
  const float t = 0.9f + 0.25f * look.build;
  const auto limb = circle_profile(1, 9);
  // Arms: bare skin, with a sleeve over it down to the elbow or the wrist.
  b.add_pair(column(limb, -0.21f,
                    {{1.44f, 0.02f}, {1.42f, 0.043f * t}, {1.36f, 0.048f * t}, {1.16f, 0.04f * t}, {0.92f, 0.03f * t}}),
             Mat4(1), skin, b.skin(), "arm");
  // The sleeve rounds over the top of the shoulder.
  float sleeve_end = look.long_sleeves ? 0.93f : 1.24f;
  // The sleeve is wider than the arm at each height, 0.056 against 0.048 at 1.36, and follows the
  // same bone, so both bend together.
  b.add_pair(
      column(limb, -0.21f, {{1.455f, 0.025f}, {1.435f, 0.05f * t}, {1.36f, 0.056f * t}, {sleeve_end, 0.047f * t}}),
      Mat4(1), shirt, b.cloth(), "arm");
  b.add_pair(box({0.035f, 0.1f, 0.075f}, 0.015f, 2), place({-0.21f, 0.84f, 0.005f}), skin, b.skin(), "hand");
  b.add_pair(box({0.022f, 0.05f, 0.022f}, 0.008f, 1), place({-0.2f, 0.86f, 0.045f}, {0, 0, -15}), skin, b.skin(),
             "hand");
  // Legs: skin under trousers that stop above the knee for shorts.
  // Their tops stay inside the hips.
  b.add_pair(
      column(limb, -0.095f,
             {{0.92f, 0.07f * t}, {0.75f, 0.07f * t}, {0.5f, 0.052f * t}, {0.4f, 0.055f * t}, {0.12f, 0.038f * t}}),
      Mat4(1), skin, b.skin(), "thigh");
  std::vector<Vec2> cloth{{0.93f, 0.075f * t}, {0.75f, 0.076f * t}};
  if (look.shorts)
    cloth.push_back({0.56f, 0.068f * t});
  else
    cloth.insert(cloth.end(), {{0.5f, 0.058f * t}, {0.4f, 0.06f * t}, {0.13f, 0.047f * t}});
  b.add_pair(column(limb, -0.095f, cloth), Mat4(1), trousers, b.cloth(), "thigh");
  b.add_pair(box({0.1f, 0.085f, 0.26f}, 0.03f, 2), place({-0.095f, 0.05f, 0.045f}), shoes, b.cloth(), "foot");
  // The sole spans y = 0 to 0.02, which puts the body on the ground plane.
  b.add_pair(box({0.104f, 0.02f, 0.264f}, 0.008f, 1), place({-0.095f, 0.01f, 0.045f}), hex(0xe8e4da), b.cloth(),
             "foot");
}

void add_face(BodyBuilder& b, const Color& skin, const Color& hair) {
  b.add(cylinder(0.048f, 0.14f, 10), place({0, 1.42f, 0}), skin, b.skin(), "neck");
  b.add(sphere(1, 14, 10), place({0, 1.64f, 0.005f}, {}, {0.092f, 0.115f, 0.104f}), skin, b.skin(), "head");
  b.add(sphere(1, 10, 6), place({0, 1.575f, 0.03f}, {}, {0.07f, 0.055f, 0.075f}), skin, b.skin(), "head");
  const Color darker = lerp(skin, Color{0.35f, 0.2f, 0.15f, 1}, 0.25f);
  b.add(box({0.024f, 0.045f, 0.03f}, 0.008f, 1), place({0, 1.625f, 0.104f}, {-12, 0, 0}), darker, b.skin(), "head");
  b.add(box({0.042f, 0.009f, 0.012f}, 0.003f, 1), place({0, 1.585f, 0.1f}), lerp(skin, hex(0x8a3a34), 0.5f), b.skin(),
        "head");
  // Eyes, brows and ears all follow the head.
  for (float x : {-0.034f, 0.034f}) {
    b.add(sphere(0.016f, 8, 5), place({x, 1.66f, 0.086f}, {}, {1, 1, 0.6f}), hex(0xf4f2ee), b.skin(), "head");
    b.add(sphere(0.0085f, 6, 4), place({x, 1.66f, 0.0955f}, {}, {1, 1, 0.5f}), hex(0x2a1a10), b.skin(), "head");
    b.add(box({0.036f, 0.008f, 0.01f}), place({x, 1.684f, 0.096f}, {0, 0, x < 0 ? 6.0f : -6.0f}), hair, b.hair(),
          "head");
    // 2.75 times the eye's offset is 0.0935, just past the skull's half width of 0.092.
    b.add(sphere(1, 8, 5), place({x * 2.75f, 1.64f, 0}, {}, {0.012f, 0.026f, 0.02f}), skin, b.skin(), "head");
  }
}

// A cap of hair over the crown, tipped back so that it leaves the face open.
Shape hair_cap(float radius) {
  std::vector<Vec2> profile{{0, 0}};
  for (int i = 0; i <= 6; ++i) {
    float a = 90.0f * float(i) / 6 * engine::kDeg2Rad;
    profile.push_back({radius * std::cos(a), radius * std::sin(a)});
  }
  // The cosine of 90 degrees is not exactly zero in floating point, so the pole is put on the axis
  // by hand.
  profile.back().x = 0;
  return lathe(profile, 14).smooth(70);
}

void add_hair(BodyBuilder& b, HairStyle style, const Color& hair) {
  if (style == HairStyle::none) return;
  // With r = 0.1 the cap tops out at 1.655 + 0.11 = 1.765, a centimetre above the skull's 1.755.
  const Mat4 crown = place({0, 1.655f, -0.008f}, {-28, 0, 0}, {1.06f, 1.1f, 1.1f});
  float r = style == HairStyle::curly ? 0.112f : 0.1f;
  b.add(hair_cap(r), crown, hair, b.hair(), "head");
  switch (style) {
    case HairStyle::curly:
      for (int i = 0; i < 9; ++i) {
        float a = 40.0f * float(i) * engine::kDeg2Rad;
        Vec3 at(0.085f * std::sin(a), 1.70f + 0.03f * std::cos(a * 2), -0.02f + 0.07f * std::cos(a));
        b.add(sphere(0.045f, 7, 5), place(at), hair, b.hair(), "head");
      }
      break;
    case HairStyle::long_hair:
      b.add(box({0.2f, 0.3f, 0.07f}, 0.03f, 2), place({0, 1.52f, -0.075f}, {8, 0, 0}), hair, b.hair(), "head");
      break;
    case HairStyle::ponytail:
      b.add(tube({{0, 1.68f, -0.1f}, {0, 1.62f, -0.15f}, {0, 1.5f, -0.16f}}, 0.025f, 7), Mat4(1), hair, b.hair(),
            "head");
      break;
    default: break;
  }
}

}  // namespace

int Rig::find(std::string_view name) const {
  for (size_t i = 0; i < bones.size(); ++i)
    if (bones[i].name == name) return static_cast<int>(i);
  return -1;
}

// Adding offsets up the parent chain is enough because no bone is rotated at rest: the left
// forearm's x is -0.05 - 0.16 = -0.21. An index outside the rig gives the origin.
engine::Vec3 Rig::rest_position(int bone) const {
  Vec3 p(0);
  for (int b = bone; b >= 0 && b < static_cast<int>(bones.size()); b = bones[b].parent) p += bones[b].local_position;
  return p;
}

const std::vector<std::string>& humanoid_bone_names() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> n;
    for (const BoneRest& b : kRestPose) n.push_back(b.name);
    return n;
  }();
  return names;
}

Rig humanoid_rig(float height) {
  // Heights under 0.3 m count as 0.3. humanoid() repeats this expression for the mesh; the two
  // must stay equal, or the skin leaves its bones.
  const float s = std::max(0.3f, height) / kReferenceHeight;
  Rig rig;
  for (const BoneRest& b : kRestPose) rig.bones.push_back({b.name, b.parent ? rig.find(b.parent) : -1, b.local * s});
  return rig;
}

Humanoid humanoid(const HumanoidLook& look) {
  Humanoid h{{}, humanoid_rig(look.height)};
  BodyBuilder b(h.rig, std::max(0.3f, look.height) / kReferenceHeight);
  const Color skin = hex(look.skin), hair = hex(look.hair_color);
  add_torso(b, look, hex(look.shirt), hex(look.trousers));
  add_limbs(b, look, skin, hex(look.shirt), hex(look.trousers), hex(look.shoes));
  add_face(b, skin, hair);
  add_hair(b, look.hair, hair);
  h.model = b.finish();
  return h;
}

}  // namespace content::art
