#include "content/art/accessories.h"

#include <algorithm>
#include <cmath>

#include "content/art/materials.h"
#include "content/art/mesh_builder.h"
#include "content/art/shape.h"

namespace content::art {

namespace {

constexpr float kReferenceHeight = 1.75f;  ///< Metres: the body's numbers, and the ones below, are for this height.

Color hex(unsigned rgb) { return Color::rgb(rgb); }

/// Makes one piece: parts placed in the body's space at the reference height, moved into the space of its bone.
class Piece {
 public:
  Piece(const HumanoidLook& look, std::string bone) : bone_(std::move(bone)), b_("accessory " + bone_) {
    Rig rig = humanoid_rig(look.height);
    float s = std::max(0.3f, look.height) / kReferenceHeight;
    to_bone_ = glm::translate(Mat4(1), -rig.rest_position(rig.find(bone_))) * glm::scale(Mat4(1), Vec3(s));
    cloth_ = b_.material(materials::fabric());
    paint_ = b_.material(materials::paint());
    glass_ = b_.material(materials::glass());
  }

  int cloth() const { return cloth_; }
  int paint() const { return paint_; }
  int glass() const { return glass_; }

  Piece& add(const Shape& shape, const Mat4& transform, const Color& color, int material) {
    b_.add(shape, to_bone_ * transform, color, material);
    return *this;
  }
  AccessoryPiece finish() { return {bone_, b_.build()}; }

 private:
  std::string bone_;
  MeshBuilder b_;
  Mat4 to_bone_{1};
  int cloth_ = 0, paint_ = 0, glass_ = 0;
};

// How much bigger than a plain head a hat must be to sit over this hair.
float hair_room(const HumanoidLook& look) {
  switch (look.hair) {
    case HairStyle::curly: return 1.17f;
    case HairStyle::none: return 0.94f;
    default: return 1.0f;
  }
}

// The body's width factor, as the torso and limbs take it.
float torso_width(const HumanoidLook& look) { return 0.85f + 0.4f * look.build; }
float limb_width(const HumanoidLook& look) { return 0.9f + 0.25f * look.build; }

// The torso's depth (front or back, from the middle) at a height, by the body's own stations.
float torso_depth(const HumanoidLook& look, float y) {
  static const Vec2 stations[] = {{0.99f, 0.92f}, {1.10f, 0.95f}, {1.25f, 1.03f},
                                  {1.36f, 1.0f},  {1.42f, 0.86f}, {1.46f, 0.5f}};
  float f = stations[0].y;
  for (size_t i = 1; i < std::size(stations); ++i)
    if (y >= stations[i - 1].x)
      f = engine::lerp(stations[i - 1].y, stations[i].y,
                       engine::clamp01((y - stations[i - 1].x) / (stations[i].x - stations[i - 1].x)));
  float waist = y < 1.25f ? 1 - 0.12f * look.curves : 1;
  return 0.1f * torso_width(look) * f * waist;
}

// A quarter-round dome: a crown `radius` wide and `height` tall, standing on its rim.
Shape dome(float radius, float height) {
  std::vector<Vec2> profile;
  for (int i = 0; i <= 6; ++i) {
    float a = 90.0f * float(i) / 6 * engine::kDeg2Rad;
    profile.push_back({radius * std::cos(a), height * std::sin(a)});
  }
  profile.back().x = 0;
  return lathe(profile, 18).smooth(80);
}

std::vector<AccessoryPiece> cap(const HumanoidLook& look) {
  Piece p(look, "head");
  const float k = hair_room(look);
  const Color red = hex(0xd0342c), white = hex(0xf4f4f0);
  // Tipped back a little, so that the brim clears the eyes.
  const Mat4 on_head = place({0, 1.665f, -0.004f}, {-10, 0, 0}, Vec3(k));
  p.add(dome(0.114f, 0.102f), on_head * place({}, {}, {1, 1, 1.07f}), red, p.cloth());
  p.add(sphere(0.011f, 6, 4), on_head * place({0, 0.1f, 0}), white, p.cloth());
  std::vector<Vec2> brim{{-0.075f, 0},    {-0.07f, 0.06f}, {-0.04f, 0.085f}, {0, 0.09f},
                         {0.04f, 0.085f}, {0.07f, 0.06f},  {0.075f, 0}};
  p.add(extrude(brim, 0.01f), on_head * place({0, 0.004f, 0.105f}, {98, 0, 0}), white, p.paint());
  return {p.finish()};
}

std::vector<AccessoryPiece> straw_hat(const HumanoidLook& look) {
  Piece p(look, "head");
  const float k = hair_room(look);
  const Color straw = hex(0xe2c27a), band = hex(0x2f4e7a);
  const Mat4 on_head = place({0, 1.67f, -0.006f}, {-6, 0, 0}, {0.96f * k, k, 1.06f * k});
  // From the brim's underside out to its edge, back in over it, and up the crown to the top.
  std::vector<Vec2> hat{{0.112f, -0.012f}, {0.118f, -0.012f}, {0.245f, -0.03f}, {0.25f, -0.022f}, {0.235f, -0.012f},
                        {0.118f, 0.004f},  {0.114f, 0.03f},   {0.104f, 0.098f}, {0.08f, 0.108f},  {0, 0.105f}};
  p.add(lathe(hat, 22).smooth(50), on_head, straw, p.cloth());
  p.add(cylinder(0.1175f, 0.022f, 22), on_head * place({0, 0.006f, 0}), band, p.cloth());
  return {p.finish()};
}

// Glasses: two rims round the eyes, a bridge over the nose and the arms back to the ears.
void glasses_frame(Piece& p, const Color& frame, float rim_radius, bool round) {
  for (float x : {-0.036f, 0.036f}) {
    if (round) {
      std::vector<Vec3> ring;
      for (int i = 0; i <= 16; ++i) {
        float a = 360.0f * float(i) / 16 * engine::kDeg2Rad;
        ring.push_back({x + rim_radius * std::cos(a), 1.662f + rim_radius * std::sin(a), 0.116f});
      }
      p.add(tube(ring, 0.0032f, 6, false), Mat4(1), frame, p.paint());
    } else {
      p.add(box({0.056f, 0.036f, 0.008f}, 0.008f, 2), place({x, 1.663f, 0.114f}), frame, p.paint());
    }
    float side = x < 0 ? -1.0f : 1.0f;
    p.add(tube({{side * 0.064f, 1.668f, 0.112f}, {side * 0.086f, 1.664f, 0.06f}, {side * 0.099f, 1.658f, -0.004f}},
               0.0035f, 5),
          Mat4(1), frame, p.paint());
  }
  p.add(tube({{-0.014f, 1.668f, 0.118f}, {0, 1.672f, 0.121f}, {0.014f, 1.668f, 0.118f}}, 0.003f, 5), Mat4(1), frame,
        p.paint());
}

std::vector<AccessoryPiece> sunglasses(const HumanoidLook& look) {
  Piece p(look, "head");
  glasses_frame(p, hex(0x151515), 0, false);
  for (float x : {-0.036f, 0.036f})
    p.add(box({0.05f, 0.03f, 0.004f}, 0.007f, 2), place({x, 1.663f, 0.119f}), hex(0x1c2c3c), p.paint());
  return {p.finish()};
}

std::vector<AccessoryPiece> round_glasses(const HumanoidLook& look) {
  Piece p(look, "head");
  const float r = 0.021f;
  glasses_frame(p, hex(0xb8892e), r, true);
  for (float x : {-0.036f, 0.036f})
    p.add(cylinder(r, 0.002f, 16), place({x, 1.662f, 0.115f}, {90, 0, 0}), hex(0xcfe6f2), p.glass());
  return {p.finish()};
}

// A band round the lower forearm, over the cuff of a long sleeve.
float wrist_radius(const HumanoidLook& look, float y) {
  float bare = engine::lerp(0.03f, 0.04f, engine::clamp01((y - 0.92f) / 0.24f));
  return (look.long_sleeves ? 0.049f : bare) * limb_width(look);
}

std::vector<AccessoryPiece> watch(const HumanoidLook& look) {
  Piece p(look, "left_forearm");
  const float y = 0.955f, r = wrist_radius(look, y) + 0.004f;
  p.add(cylinder(r, 0.016f, 14, 0.004f), place({-0.21f, y - 0.008f, 0.005f}), hex(0x202020), p.cloth());
  // The face looks out from the back of the wrist.
  p.add(cylinder(0.015f, 0.008f, 16, 0.002f), place({-0.21f - r + 0.002f, y, 0.005f}, {0, 0, 90}), hex(0xc0c4c8),
        p.paint());
  p.add(cylinder(0.012f, 0.002f, 16), place({-0.21f - r - 0.002f, y, 0.005f}, {0, 0, 90}), hex(0x2a6fb0), p.paint());
  return {p.finish()};
}

AccessoryPiece wristband(const HumanoidLook& look, bool left) {
  Piece p(look, left ? "left_forearm" : "right_forearm");
  const float y = 0.965f, r = wrist_radius(look, y + 0.02f) + 0.006f;
  const Mat4 side = left ? Mat4(1) : mirror_x();
  p.add(cylinder(r, 0.045f, 14, 0.008f), side * place({-0.21f, y - 0.0225f, 0.005f}), hex(0xf2c230), p.cloth());
  p.add(cylinder(r + 0.001f, 0.01f, 14), side * place({-0.21f, y - 0.005f, 0.005f}), hex(0x2fa39a), p.cloth());
  return p.finish();
}

std::vector<AccessoryPiece> wristbands(const HumanoidLook& look) {
  return {wristband(look, true), wristband(look, false)};
}

// Beads on a loop that lies on the shoulders round the neck and dips onto the chest in front.
std::vector<AccessoryPiece> bead_necklace(const HumanoidLook& look) {
  Piece p(look, "chest");
  constexpr int kBeads = 26;
  const Color colors[] = {hex(0x8a5a32), hex(0x2fa39a), hex(0xf4f4f0)};
  for (int i = 0; i < kBeads; ++i) {
    float a = 360.0f * float(i) / kBeads * engine::kDeg2Rad;
    float front = std::max(0.0f, std::cos(a));
    float y = 1.466f - 0.036f * front * front;
    float z = front > 0 ? std::max(0.056f, torso_depth(look, y) + 0.004f) * std::cos(a) : 0.056f * std::cos(a);
    p.add(sphere(0.0085f, 7, 5), place({0.062f * std::sin(a), y, z}), colors[i % 3], p.paint());
  }
  return {p.finish()};
}

std::vector<AccessoryPiece> backpack(const HumanoidLook& look) {
  Piece p(look, "chest");
  const Color bag = hex(0x3b6e3a), dark = hex(0x22401f);
  const float back = torso_depth(look, 1.25f);
  p.add(box({0.26f, 0.32f, 0.12f}, 0.04f, 2), place({0, 1.24f, -back - 0.058f}), bag, p.cloth());
  p.add(box({0.2f, 0.12f, 0.04f}, 0.015f, 2), place({0, 1.16f, -back - 0.125f}), dark, p.cloth());
  // The straps run from the bag's top over the shoulders and down the chest.
  for (float x : {-0.085f, 0.085f}) {
    p.add(tube({{x, 1.36f, -back - 0.01f},
                {x, 1.45f, -torso_depth(look, 1.45f) - 0.008f},
                {x, 1.468f, 0},
                {x, 1.45f, torso_depth(look, 1.45f) + 0.008f},
                {x * 1.15f, 1.34f, torso_depth(look, 1.34f) + 0.008f},
                {x * 1.25f, 1.2f, torso_depth(look, 1.2f) + 0.006f}},
               0.011f, 6),
          Mat4(1), dark, p.cloth());
  }
  return {p.finish()};
}

// A shell over the body's own shoe, a little larger all round.
AccessoryPiece shoe(const HumanoidLook& look, bool left, const Color& upper, const Color& sole, bool boot) {
  Piece p(look, left ? "left_foot" : "right_foot");
  const Mat4 side = left ? Mat4(1) : mirror_x();
  p.add(box({0.11f, boot ? 0.1f : 0.092f, 0.274f}, 0.034f, 2), side * place({-0.095f, 0.054f, 0.046f}), upper,
        p.cloth());
  p.add(box({0.114f, 0.024f, 0.28f}, 0.009f, 1), side * place({-0.095f, 0.012f, 0.046f}), sole, p.paint());
  if (boot) {
    float r = 0.058f * limb_width(look) + 0.004f;
    p.add(cylinder(r, 0.11f, 12, 0.01f), side * place({-0.095f, 0.06f, 0.0f}), upper, p.cloth());
  } else {
    // A stripe down each side.
    p.add(box({0.114f, 0.014f, 0.12f}, 0.004f, 1), side * place({-0.095f, 0.06f, 0.03f}, {0, 0, 0}), sole, p.cloth());
  }
  return p.finish();
}

std::vector<AccessoryPiece> sneakers(const HumanoidLook& look) {
  const Color neon = hex(0x38d86a), white = hex(0xf4f4f0);
  return {shoe(look, true, neon, white, false), shoe(look, false, neon, white, false)};
}

std::vector<AccessoryPiece> boots(const HumanoidLook& look) {
  const Color leather = hex(0x7a4a22), sole = hex(0x2a1a10);
  return {shoe(look, true, leather, sole, true), shoe(look, false, leather, sole, true)};
}

std::vector<AccessoryPiece> moustache(const HumanoidLook& look) {
  Piece p(look, "head");
  const Color hair = hex(look.hair_color);
  for (float side : {-1.0f, 1.0f})
    p.add(sphere(1, 8, 5), place({side * 0.017f, 1.6f, 0.103f}, {0, 0, side * 14}, {0.022f, 0.008f, 0.011f}), hair,
          p.cloth());
  return {p.finish()};
}

std::vector<AccessoryPiece> lollipop(const HumanoidLook& look) {
  Piece p(look, "head");
  p.add(tube({{0.008f, 1.586f, 0.09f}, {0.02f, 1.578f, 0.15f}}, 0.0035f, 6), Mat4(1), hex(0xf4f4f0), p.paint());
  p.add(sphere(0.02f, 10, 7), place({0.023f, 1.576f, 0.166f}), hex(0xe8457a), p.paint());
  return {p.finish()};
}

}  // namespace

std::vector<AccessoryPiece> accessory(AccessoryKind kind, const HumanoidLook& look) {
  switch (kind) {
    case AccessoryKind::cap: return cap(look);
    case AccessoryKind::straw_hat: return straw_hat(look);
    case AccessoryKind::sunglasses: return sunglasses(look);
    case AccessoryKind::round_glasses: return round_glasses(look);
    case AccessoryKind::watch: return watch(look);
    case AccessoryKind::wristbands: return wristbands(look);
    case AccessoryKind::bead_necklace: return bead_necklace(look);
    case AccessoryKind::backpack: return backpack(look);
    case AccessoryKind::sneakers: return sneakers(look);
    case AccessoryKind::boots: return boots(look);
    case AccessoryKind::moustache: return moustache(look);
    case AccessoryKind::lollipop: return lollipop(look);
  }
  return {};
}

}  // namespace content::art
