// Kerbs and roads.

#include "content/art/materials.h"
#include "content/art/mesh_builder.h"
#include "content/art/models.h"

namespace content::art {

namespace {

constexpr float kKerbHeight = 0.15f;  ///< Metres from the road to the pavement.
constexpr float kKerbWidth = 0.3f;
constexpr float kMarkingLift = 0.006f;  ///< Metres above the asphalt, enough not to flicker at a distance.
constexpr float kLineWidth = 0.12f;
constexpr float kDash = 3.0f, kDashGap = 5.0f;

Color hex(unsigned rgb) { return Color::rgb(rgb); }

// A flat strip of road paint from z0 to z1 across [x0, x1].
void add_marking(MeshBuilder& b, int paint, float x0, float x1, float z0, float z1, const Color& color) {
  Shape strip = panel(x1 - x0, z1 - z0);
  strip.uv = Uv::box;
  strip.uv_scale = 0.5f;
  b.add(strip, place({(x0 + x1) * 0.5f, kMarkingLift, (z0 + z1) * 0.5f}, {90, 0, 0}), color, paint);
}

void add_dashes(MeshBuilder& b, int paint, float x, float from, float to, const Color& color) {
  for (float z = from + kDashGap * 0.5f; z + kDash <= to; z += kDash + kDashGap)
    add_marking(b, paint, x - kLineWidth * 0.5f, x + kLineWidth * 0.5f, z, z + kDash, color);
}

}  // namespace

Model kerb_segment(float length) {
  MeshBuilder b("kerb");
  int concrete = b.material(materials::concrete());
  // The section across the kerb, from the road side: it reaches below the road so no gap shows under it.
  const std::vector<Vec2> section{
      {0, -0.25f}, {0, kKerbHeight - 0.03f}, {0.03f, kKerbHeight}, {kKerbWidth, kKerbHeight}, {kKerbWidth, -0.25f}};
  Shape kerb = loft(section, {{{0, 0, 0}}, {{0, 0, std::max(0.1f, length)}}});
  kerb.crease = 40;
  kerb.uv = Uv::box;
  b.add(kerb, Mat4(1), hex(colors::kConcrete), concrete);
  static const Occlusion kerb_occlusion{.rays = 24, .distance = 0.5f, .strength = 0.5f};
  return b.build(&kerb_occlusion);
}

Model road_segment(const RoadSegment& road) {
  MeshBuilder b("road");
  int asphalt = b.material(materials::asphalt()), paint = b.material(materials::lane_paint());
  const float length = std::max(1.0f, road.length), width = std::max(3.0f, road.width);
  const int lanes = std::max(1, road.lanes);
  b.add(box({width, 0.3f, length}).box_uv(0.25f), place({0, -0.15f, length * 0.5f}), Color{}, asphalt);

  const Color white = hex(0xf2f2ee), yellow = hex(0xf0c02a);
  const float edge = width * 0.5f - 0.3f;
  // A zebra crossing across the middle interrupts the lane lines either side of it.
  const float cross_half = 2.0f, stop_gap = 1.0f;
  const float mid = length * 0.5f;
  std::vector<std::pair<float, float>> runs{{0, length}};
  if (road.crossing) runs = {{0, mid - cross_half - stop_gap}, {mid + cross_half + stop_gap, length}};
  for (auto [from, to] : runs) {
    for (float side : {-1.0f, 1.0f})
      add_marking(b, paint, side * edge - kLineWidth * 0.5f, side * edge + kLineWidth * 0.5f, from, to, white);
    for (int lane = 1; lane < lanes; ++lane) {
      float x = -edge + 2 * edge * float(lane) / float(lanes);
      // Two lanes are two directions: the line between them is yellow, as on the town's avenues.
      if (lanes == 2)
        add_dashes(b, paint, x, from, to, yellow);
      else
        add_dashes(b, paint, x, from, to, white);
    }
  }
  if (road.crossing) {
    constexpr float kStripe = 0.5f;
    for (float x = -edge + kStripe * 0.5f; x + kStripe <= edge; x += 2 * kStripe)
      add_marking(b, paint, x, x + kStripe, mid - cross_half, mid + cross_half, white);
    for (float side : {-1.0f, 1.0f}) {
      float z = mid + side * (cross_half + stop_gap * 0.5f);
      // Traffic keeps to the right, so each stop line spans the lanes that arrive at it.
      float x0 = side < 0 ? 0 : -edge, x1 = side < 0 ? edge : 0;
      add_marking(b, paint, x0, x1, z - 0.2f, z + 0.2f, white);
    }
  }
  return b.build();
}

}  // namespace content::art
