// Palms, lamps, benches, kiosks and signs.

#include "content/art/materials.h"
#include "content/art/mesh_builder.h"
#include "content/art/models.h"
#include "engine/core/random.h"

namespace content::art {

namespace {

Color hex(unsigned rgb) { return Color::rgb(rgb); }

// Passed by address to build() for everything here that stands upright; the flat blob shadow is
// built without it.
const Occlusion kStandingOcclusion{.rays = 20, .distance = 1.2f, .strength = 0.6f};

// Sweeps a thin closed chevron along a drooping curve that starts at `top`. Azimuth is in degrees,
// 0 towards +z and 90 towards +x. With length 3 and rise 1 the frond climbs about 0.09 in its
// first fifth and its tip ends 1.65 below the crown.
void add_frond(MeshBuilder& b, const Vec3& top, float azimuth, float length, float rise, const Color& color,
               int foliage) {
  const Vec3 out(std::sin(azimuth * engine::kDeg2Rad), 0, std::cos(azimuth * engine::kDeg2Rad));
  std::vector<PathPoint> path;
  constexpr int kSteps = 7;
  for (int k = 0; k <= kSteps; ++k) {
    float s = float(k) / kSteps;
    // Out and up at first, then drooping past the crown: a parabola in the frond's vertical plane.
    Vec3 p = top + out * (length * s) + engine::kUp * (rise * s - (rise + length * 0.55f) * s * s);
    // Widest a little over a third of the way out, because the power shifts the sine's peak
    // towards the trunk. The floor of 0.03 keeps both ends from shrinking to a point.
    float width = std::max(0.03f, std::sin(engine::kPi * std::pow(s, 0.7f)));
    path.push_back({p, width, 0});
  }
  // An inverted V: leaflets hang to both sides of the midrib.
  Shape frond = loft({{-0.42f, -0.14f}, {0, 0.03f}, {0.42f, -0.14f}, {0, -0.02f}}, path);
  // The two halves of the chevron meet at about 44 degrees, so 70 shades the midrib smoothly and
  // still keeps the thin outer edges sharp.
  b.add(frond.smooth(70), Mat4(1), color, foliage);
}

}  // namespace

Model palm_tree(uint32_t seed) {
  // The tree's random numbers come from this one generator in sequence, so adding or moving a draw
  // changes everything drawn after it.
  engine::Random rng(seed);
  MeshBuilder b("palm tree");
  int wood = b.material(materials::wood()), leaves = b.material(materials::foliage());
  const float height = rng.range(6.0f, 9.0f);
  const float lean = rng.range(0.4f, 1.6f);
  const float lean_dir = rng.range(0.0f, 360.0f) * engine::kDeg2Rad;
  const Vec3 lean_to(std::sin(lean_dir), 0, std::cos(lean_dir));

  std::vector<PathPoint> trunk;
  constexpr int kRings = 16;
  for (int i = 0; i <= kRings; ++i) {
    float t = float(i) / kRings;
    // Alternate rings a little thinner: the scars of old fronds.
    float ring = i % 2 ? 0.9f : 1.0f;
    // The square makes the trunk leave the ground upright and lean more as it climbs: with height
    // 8 and lean 1 it is only 0.25 out at half height. Scales of 1.3 to 0.8 on a 0.16 profile
    // taper it from about 0.21 to 0.13.
    trunk.push_back({lean_to * (lean * t * t) + engine::kUp * (height * t), engine::lerp(1.3f, 0.8f, t) * ring, 0});
  }
  Shape bark = loft(circle_profile(0.16f, 8), trunk);
  bark.uv_scale = 0.5f;
  b.add(bark.smooth(60), Mat4(1), hex(colors::kPalmTrunk), wood);

  // The crown hangs on the trunk's last point, so it follows whatever height and lean were drawn.
  const Vec3 top = trunk.back().position;
  b.add(sphere(0.28f, 8, 5), place(top + Vec3(0, 0.05f, 0), {}, {1, 0.8f, 1}), hex(0x6b5a3a), wood);
  for (int i = 0; i < 3; ++i) {
    // The jitter stays below 40 degrees against a spacing of 120, so the spheres remain at least
    // 80 degrees apart and do not touch.
    float a = (120.0f * float(i) + rng.range(0.0f, 40.0f)) * engine::kDeg2Rad;
    b.add(sphere(0.11f, 6, 4), place(top + Vec3(0.2f * std::sin(a), -0.22f, 0.2f * std::cos(a))), hex(0x7a6a2a), wood);
  }
  const int fronds = rng.range(9, 12);
  for (int i = 0; i < fronds; ++i) {
    // Even spacing with up to 12 degrees either way fills the whole circle without looking
    // regular.
    float azimuth = 360.0f * float(i) / float(fronds) + rng.range(-12.0f, 12.0f);
    Color green = lerp(hex(colors::kPalmLeaf), hex(0x6aa43e), rng.value());
    add_frond(b, top, azimuth, rng.range(2.8f, 3.6f), rng.range(0.6f, 1.4f), green, leaves);
  }
  return b.build(&kStandingOcclusion);
}

Model street_lamp() {
  MeshBuilder b("street lamp");
  int paint = b.material(materials::paint()), light = b.material(materials::light());
  const Color metal = hex(colors::kDarkMetal);
  b.add(lathe({{0, 0}, {0.22f, 0}, {0.22f, 0.12f}, {0.16f, 0.2f}, {0.12f, 0.7f}, {0.09f, 0.75f}, {0, 0.75f}}, 12),
        Mat4(1), metal, paint);
  // Starts 0.05 below the top of the base, so no gap can show between them.
  b.add(cone(0.085f, 0.055f, 5.4f, 10), place({0, 0.7f, 0}), metal, paint);
  // The first point lies inside the post, which is still wider than the arm there, so the arm's
  // open end is hidden.
  const std::vector<Vec3> arm{{0, 5.7f, 0}, {0, 6.05f, -0.15f}, {0, 6.2f, -0.6f}, {0, 6.2f, -1.5f}};
  b.add(tube(arm, 0.045f, 8), Mat4(1), metal, paint);
  // The arm ends at z = -1.5 and this housing begins at -1.4, so the two overlap by 0.1.
  b.add(box({0.32f, 0.14f, 0.7f}, 0.05f, 2), place({0, 6.2f, -1.75f}), metal, paint);
  // Turned to face down and set 5 mm below the housing's underside at 6.13, so the two surfaces do
  // not flicker.
  b.add(panel(0.24f, 0.6f), place({0, 6.125f, -1.75f}, {-90, 0, 0}), hex(0xfff4d6), light);
  return b.build(&kStandingOcclusion);
}

Model bench() {
  MeshBuilder b("bench");
  int paint = b.material(materials::paint()), wood = b.material(materials::wood());
  // The cast side frame, drawn in (front-to-back, up) with the front at +x, then turned to run across the bench.
  const std::vector<Vec2> frame{{0.28f, 0},      {0.22f, 0},      {0.19f, 0.36f},  {-0.17f, 0.36f},
                                {-0.22f, 0},     {-0.28f, 0},     {-0.23f, 0.40f}, {-0.31f, 0.86f},
                                {-0.25f, 0.87f}, {-0.17f, 0.44f}, {0.26f, 0.44f}};
  Shape side = extrude(frame, 0.05f);
  // The quarter turn sends the drawing's front, +x, to -z, so the bench faces -z like the other
  // models' fronts.
  for (float x : {-0.75f, 0.75f}) b.add(side, place({x, 0, 0}, {0, 90, 0}), hex(colors::kDarkMetal), paint);
  Shape slat = box({1.8f, 0.035f, 0.09f}, 0.012f, 1).box_uv(0.35f);
  // Slats 0.09 deep at steps of 0.115 leave gaps of 0.025, and their undersides sit just above the
  // frame's seat at 0.44.
  for (int i = 0; i < 4; ++i) b.add(slat, place({0, 0.46f, -0.22f + 0.115f * float(i)}), hex(colors::kWoodBrown), wood);
  for (int i = 0; i < 3; ++i) {
    float t = 0.25f + 0.3f * float(i);
    // Goes back 0.08 for each 0.42 of height, nearly the slope of the frame's back, with the slats
    // tipped almost upright to match.
    b.add(slat, place({0, 0.44f + 0.42f * t, 0.2f + 0.08f * t}, {-80, 0, 0}), hex(colors::kWoodBrown), wood);
  }
  return b.build(&kStandingOcclusion);
}

Model kiosk(uint32_t seed) {
  engine::Random rng(seed);
  const unsigned accents[] = {0xd8342c, 0x1f6fb5, 0x2d9a5a, 0xf08a24};
  // Relies on the integer range leaving out its upper end: the four colours have indices 0 to 3.
  const Color accent = hex(accents[rng.range(0, 4)]);
  const Color white = hex(colors::kWhitePlaster);
  MeshBuilder b("kiosk");
  int paint = b.material(materials::paint()), wood = b.material(materials::wood());
  int fabric = b.material(materials::fabric()), glass = b.material(materials::glass());

  b.add(box({2.4f, 1.1f, 1.6f}, 0.04f, 1), place({0, 0.55f, 0}), white, paint);
  // 0.02 wider than the body on each side, so its faces stand proud instead of sharing a plane.
  b.add(box({2.44f, 0.16f, 1.64f}, 0.02f, 1), place({0, 0.08f, 0}), accent, paint);
  // Its top is at 1.16, the height at which the bottles are placed below.
  b.add(box({2.7f, 0.06f, 0.55f}, 0.02f, 1).box_uv(0.5f), place({0, 1.13f, -0.7f}), hex(colors::kWoodBrown), wood);
  b.add(box({2.4f, 1.3f, 0.08f}), place({0, 1.75f, 0.76f}), white, paint);
  // A band in the stand's colour all round, and the vendor's door at the back.
  b.add(box({2.44f, 0.12f, 1.64f}), place({0, 0.92f, 0}), accent, paint);
  // A panel faces -z, so it is turned half round for the back. At 0.825 it clears both the wall at
  // 0.80 and the band at 0.82.
  b.add(panel(0.8f, 1.9f), place({0.55f, 1.05f, 0.825f}, {0, 180, 0}), lerp(accent, Color{0.2f, 0.2f, 0.2f, 1}, 0.5f),
        paint);
  // The posts run from the body's top at 1.1 to the roof's underside at 2.4, so changing one of
  // these heights means changing the others.
  for (float x : {-1.15f, 1.15f})
    for (float z : {-0.75f, 0.75f}) b.add(cylinder(0.035f, 1.3f, 8), place({x, 1.1f, z}), white, paint);
  b.add(box({3.0f, 0.14f, 2.1f}, 0.04f, 1), place({0, 2.47f, 0}), white, paint);
  b.add(box({2.6f, 0.42f, 0.08f}, 0.03f, 1), place({0, 2.78f, -0.9f}), accent, paint);

  // The awning: stripes sloping down over the counter, each ending in a short flap.
  constexpr int kStripes = 8;
  const float stripe = 3.0f / kStripes;
  for (int i = 0; i < kStripes; ++i) {
    Color c = i % 2 ? white : accent;
    // Centre of each stripe: eight of 0.375 fill the roof's width of 3, from -1.3125 to 1.3125.
    float x = -1.5f + stripe * (float(i) + 0.5f);
    b.add(box({stripe, 0.02f, 1.0f}), place({x, 2.22f, -1.5f}, {-22, 0, 0}), c, fabric);
    // The tilted stripe ends near y = 2.03 and z = -1.96, so the flap, whose top is at 2.05,
    // covers its edge.
    b.add(box({stripe, 0.16f, 0.02f}), place({x, 1.97f, -1.96f}), c, fabric);
  }
  // Bottles on the counter.
  const std::vector<Vec2> bottle{{0, 0}, {0.035f, 0}, {0.035f, 0.16f}, {0.012f, 0.22f}, {0.012f, 0.26f}, {0, 0.26f}};
  const unsigned bottle_colors[] = {0x3a7a3a, 0x7a3a1a, 0xd8e8f0};
  for (int i = 0; i < 6; ++i)
    b.add(lathe(bottle, 8), place({-0.9f + 0.32f * float(i), 1.16f, -0.65f}), hex(bottle_colors[i % 3]), glass);
  for (float x : {-0.8f, 0.8f}) {
    // Six sides meet at 60 degrees, over the lathe's crease of 50, so these legs show flat facets.
    b.add(cylinder(0.03f, 0.7f, 6), place({x, 0, -1.35f}), hex(colors::kDarkMetal), paint);
    b.add(cylinder(0.18f, 0.06f, 12, 0.02f, 1), place({x, 0.7f, -1.35f}), accent, paint);
  }
  return b.build(&kStandingOcclusion);
}

Model blob_shadow(float width, float length) {
  constexpr float kLift = 0.02f;  // Metres: above kerbs' bevels and road paint, below any foot.
  MeshBuilder b("blob shadow");
  // The quarter turn lays the panel flat and facing up, so `length` runs along z.
  b.add(panel(width, length), place({0, kLift, 0}, {90, 0, 0}), Color{}, b.material(materials::blob_shadow()));
  return b.build();
}

namespace {

// A digit of a speed limit, in strokes, one unit wide and two tall, centred on the origin.
void add_digit(MeshBuilder& b, int digit, const Mat4& at, const Color& color, int material) {
  // Segments a..g of a seven-segment figure: top, top right, bottom right, bottom, bottom left, top left, middle.
  static const int kSegments[10] = {0x3f, 0x06, 0x5b, 0x4f, 0x66, 0x6d, 0x7d, 0x07, 0x7f, 0x6f};
  const Vec3 centres[7] = {{0, 1, 0},         {0.5f, 0.5f, 0},  {0.5f, -0.5f, 0}, {0, -1, 0},
                           {-0.5f, -0.5f, 0}, {-0.5f, 0.5f, 0}, {0, 0, 0}};
  for (int s = 0; s < 7; ++s) {
    // Bit s switches on the bar at centres[s], so the two tables must keep the same order.
    if (!(kSegments[digit % 10] & (1 << s))) continue;
    bool across = s == 0 || s == 3 || s == 6;
    // Bars are 1.2 long while neighbouring centres lines are 1 apart, so they overlap at the
    // corners and leave no notch.
    Vec3 size = across ? Vec3(1.2f, 0.24f, 0.1f) : Vec3(0.24f, 1.2f, 0.1f);
    // The bar is placed within the figure first, then `at` scales and moves the whole figure onto
    // the sign.
    b.add(box(size), at * place(centres[s]), color, material);
  }
}

// The start angle sets how the figure stands: a triangle points down from -90 and up from 90, and
// an octagon from 22.5 has a level top edge.
std::vector<Vec2> regular_polygon(float radius, int sides, float start_degrees) {
  std::vector<Vec2> p;
  for (int i = 0; i < sides; ++i) {
    float a = (start_degrees + 360.0f * float(i) / float(sides)) * engine::kDeg2Rad;
    p.push_back({radius * std::cos(a), radius * std::sin(a)});
  }
  return p;
}

}  // namespace

Model traffic_sign(Sign sign) {
  MeshBuilder b("traffic sign");
  int metal = b.material(materials::metal()), paint = b.material(materials::paint());
  const Color grey = hex(0x9aa0a4), white = hex(0xf4f4f0), red = hex(colors::kSignRed);
  b.add(cylinder(0.04f, 2.6f, 8), Mat4(1), grey, metal);
  // Puts the plate clear of the post, whose front is at -0.04; the bracket added at the end
  // bridges the gap.
  const Vec3 face(0, 2.25f, -0.06f);
  // Each sign is a plate with layers laid just in front of it, the front facing -z.
  auto layer = [&](const std::vector<Vec2>& outline, int depth_step, const Color& c) {
    // Plates are 0.01 thick and steps 0.011, so 1 mm separates one layer from the next and they
    // never share a plane.
    b.add(extrude(outline, 0.01f), place(face - Vec3(0, 0, 0.011f * float(depth_step))), c, paint);
  };
  switch (sign) {
    case Sign::stop:
      // The red plate on top is 0.03 smaller in radius, which leaves this white one showing as a
      // rim.
      layer(regular_polygon(0.4f, 8, 22.5f), 0, white);
      layer(regular_polygon(0.37f, 8, 22.5f), 1, red);
      break;
    case Sign::give_way:
      layer(regular_polygon(0.46f, 3, -90), 0, red);
      layer(regular_polygon(0.32f, 3, -90), 1, white);
      break;
    case Sign::no_entry:
      layer(circle_profile(0.38f, 24), 0, red);
      b.add(box({0.5f, 0.12f, 0.012f}), place(face + Vec3(0, 0, -0.012f)), white, paint);
      break;
    case Sign::pedestrian_crossing:
      layer(rounded_rect(0.7f, 0.7f, 0.05f, 2), 0, hex(colors::kSignBlue));
      layer(regular_polygon(0.3f, 3, 90), 1, white);
      b.add(box({0.06f, 0.18f, 0.01f}), place(face + Vec3(0, -0.02f, -0.03f)), hex(0x1a1a1a), paint);
      break;
    case Sign::speed_limit:
      layer(circle_profile(0.38f, 24), 0, red);
      layer(circle_profile(0.3f, 24), 1, white);
      // At a scale of 0.1 a digit is about 0.124 wide, so centres 0.16 apart leave a small gap
      // between the two.
      add_digit(b, 4, place(face + Vec3(-0.08f, 0, -0.025f), {}, Vec3(0.1f)), hex(0x1a1a1a), paint);
      add_digit(b, 0, place(face + Vec3(0.08f, 0, -0.025f), {}, Vec3(0.1f)), hex(0x1a1a1a), paint);
      break;
  }
  // The bracket that holds the plate to the post.
  b.add(box({0.08f, 0.3f, 0.06f}), place({0, 2.25f, -0.03f}), grey, metal);
  return b.build(&kStandingOcclusion);
}

}  // namespace content::art
