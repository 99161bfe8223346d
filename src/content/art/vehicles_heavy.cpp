// Buses and trucks: a box of side walls cut with windows and doorways, a glazed front, a roof and a floor, with
// seats inside; trucks add a chassis and a load behind their cab.

#include <algorithm>

#include "content/art/materials.h"
#include "content/art/models.h"
#include "content/art/vehicle_kit.h"
#include "content/art/vehicles_builders.h"
#include "content/art/wheels.h"

namespace content::art {

using namespace vehicle_kit;
namespace vp = vehicle_parts;

namespace {

/// A doorway in one of the side walls, and the door that closes it.
struct Doorway {
  const char* name;
  bool right;
  float front, back;  ///< z of its edges.
  float bottom, top;  ///< y.
  float glass_from;   ///< The door is glazed above this height.
};

/// A bus body or a truck's cab, in vehicle space.
struct BoxSpec {
  float width = 2.5f;
  float height = 3.1f;  ///< Top of the roof.
  float nose = 5.8f, tail = -6.2f;
  float skirt = 0.32f;  ///< Underside of the side walls.
  float floor = 0.45f;  ///< Top of the floor inside.
  float belt = 1.2f, window_top = 2.5f;
  float screen_lean = 0.15f;  ///< How far the windscreen's head stands back of its foot.
  std::vector<float> axles;   ///< z of every axle under the walls.
  float wheel_radius = 0.5f;
  std::vector<Doorway> doors;
  float driver_x = -0.7f, driver_z = 4.6f;
  bool destination_sign = false;
};

struct Heavy {
  const BoxSpec& s;
  Assembly& a;
  PartBuilder& body;
  PartBuilder& glass;
  float hw() const { return s.width * 0.5f; }
};

// A rectangle with rounded corners from (z0, y0) to (z1, y1), in a side outline's coordinates.
std::vector<Vec2> offset_rect(float z0, float z1, float y0, float y1) {
  std::vector<Vec2> r = rounded_rect(z1 - z0, y1 - y0, 0.06f, 2);
  for (Vec2& p : r) p += Vec2((z0 + z1) * 0.5f, (y0 + y1) * 0.5f);
  return r;
}

std::vector<Vec2> wall_outline(const BoxSpec& s) {
  std::vector<Vec2> p{{s.tail + 0.06f, s.skirt}};
  std::vector<float> axles = s.axles;
  std::sort(axles.begin(), axles.end());
  for (float z : axles) add_arch(p, z, s.wheel_radius, s.wheel_radius + 0.07f, s.skirt);
  p.insert(p.end(), {{s.nose - 0.06f, s.skirt},
                     {s.nose, s.skirt + 0.08f},
                     {s.nose, s.belt},
                     {s.nose - s.screen_lean, s.window_top},
                     {s.nose - s.screen_lean - 0.08f, s.height - 0.06f},
                     {s.tail + 0.08f, s.height - 0.06f},
                     {s.tail, s.height - 0.14f},
                     {s.tail, s.skirt + 0.08f}});
  return p;
}

// The stretches of the window band on one side, between its doorways.
std::vector<std::pair<float, float>> window_runs(const BoxSpec& s, bool right) {
  std::vector<std::pair<float, float>> runs{{s.tail + 0.3f, s.nose - s.screen_lean - 0.3f}};
  for (const Doorway& d : s.doors) {
    if (d.right != right) continue;
    std::vector<std::pair<float, float>> next;
    for (auto [lo, hi] : runs) {
      if (d.front + 0.1f <= lo || d.back - 0.1f >= hi) {
        next.push_back({lo, hi});
        continue;
      }
      if (d.back - 0.1f - lo > 0.25f) next.push_back({lo, d.back - 0.1f});
      if (hi - d.front - 0.1f > 0.25f) next.push_back({d.front + 0.1f, hi});
    }
    runs = next;
  }
  return runs;
}

void add_side_wall(Heavy& h, bool right) {
  const BoxSpec& s = h.s;
  std::vector<std::vector<Vec2>> holes;
  const auto runs = window_runs(s, right);
  for (auto [lo, hi] : runs) holes.push_back(offset_rect(lo, hi, s.belt, s.window_top));
  for (const Doorway& d : s.doors)
    if (d.right == right) holes.push_back(offset_rect(d.back, d.front, d.bottom, d.top));
  const float x = (right ? 1 : -1) * (h.hw() - 0.03f);
  h.body.add(extrude(wall_outline(s), 0.06f, holes), side_on(x), PartBuilder::white(), h.body.paint());
  // Glass in each run, split by slim black posts.
  const float sign = right ? 1.0f : -1.0f;
  for (auto [lo, hi] : runs) {
    h.glass.add(flat({{x, s.belt, lo}, {x, s.belt, hi}, {x, s.window_top, hi}, {x, s.window_top, lo}}, {sign, 0, 0}),
                Mat4(1), Color{}, h.glass.glass());
    int posts = std::max(0, static_cast<int>((hi - lo) / 1.3f));
    for (int i = 1; i <= posts; ++i) {
      float z = lo + (hi - lo) * float(i) / float(posts + 1);
      h.body.add(box({0.03f, s.window_top - s.belt, 0.07f}),
                 place({x + sign * 0.035f, (s.belt + s.window_top) * 0.5f, z}), hex(kBlackTrim), h.body.trim());
    }
  }
}

void add_shell(Heavy& h) {
  const BoxSpec& s = h.s;
  const int paint = h.body.paint(), trim = h.body.trim();
  const Color white = PartBuilder::white(), black = hex(kBlackTrim);
  add_side_wall(h, false);
  add_side_wall(h, true);
  const float inner = s.width - 0.1f;
  // The front below the windscreen, the windscreen, and the header over it.
  h.body.add(box({inner, s.belt - s.skirt, 0.12f}, 0.04f, 1), place({0, (s.belt + s.skirt) * 0.5f, s.nose - 0.07f}),
             white, paint);
  const float gx = h.hw() - 0.07f;
  h.glass.add(flat({{-gx, s.belt, s.nose - 0.02f},
                    {gx, s.belt, s.nose - 0.02f},
                    {gx, s.window_top, s.nose - s.screen_lean - 0.02f},
                    {-gx, s.window_top, s.nose - s.screen_lean - 0.02f}},
                   {0, 0.2f, 1}),
              Mat4(1), Color{}, h.glass.glass());
  h.body.add(box({inner, s.height - s.window_top - 0.05f, 0.12f}, 0.03f, 1),
             place({0, (s.height + s.window_top) * 0.5f - 0.03f, s.nose - s.screen_lean - 0.1f}), white, paint);
  if (s.destination_sign) {
    const float y = (s.height + s.window_top) * 0.5f - 0.03f, z = s.nose - s.screen_lean - 0.035f;
    h.body.add(box({s.width * 0.7f, 0.26f, 0.02f}), place({0, y, z}), hex(0x141414), trim);
    h.body.add(box({s.width * 0.55f, 0.12f, 0.01f}), place({0, y, z + 0.012f}), hex(0xffa423), h.body.glow());
  }
  // Back wall with its window, the roof and the floor.
  h.body.add(box({inner, s.height - s.skirt - 0.1f, 0.1f}, 0.04f, 1),
             place({0, (s.height + s.skirt) * 0.5f - 0.05f, s.tail + 0.06f}), white, paint);
  h.body.add(box({s.width * 0.8f, (s.window_top - s.belt) * 0.7f, 0.02f}),
             place({0, s.belt + (s.window_top - s.belt) * 0.45f, s.tail + 0.003f}), hex(0x33414c), trim);
  h.body.add(box({s.width + 0.02f, 0.12f, s.nose - s.tail - s.screen_lean - 0.02f}, 0.05f, 2),
             place({0, s.height - 0.06f, (s.nose - s.screen_lean + s.tail) * 0.5f}), white, paint);
  h.body.add(box({inner, 0.08f, s.nose - s.tail - 0.2f}), place({0, s.floor - 0.04f, (s.nose + s.tail) * 0.5f}),
             hex(0x3a3a3c), trim);
  for (float end : {s.nose, s.tail}) {
    const float dir = end > 0 ? 1.0f : -1.0f;
    h.body.add(box({s.width + 0.04f, 0.22f, 0.16f}, 0.05f, 2), place({0, s.skirt + 0.06f, end - dir * 0.03f}), black,
               trim);
    h.body.add(box({0.4f, 0.13f, 0.012f}), place({0, s.skirt + 0.3f, end + dir * 0.007f}), hex(0xf4f4f0), trim);
    h.body.add(box({0.4f, 0.03f, 0.014f}), place({0, s.skirt + 0.35f, end + dir * 0.008f}), hex(0x1f4fa0), trim);
  }
  // The mirrors on arms from the front corners.
  for (float side : {-1.0f, 1.0f}) {
    Vec3 foot(side * h.hw(), s.window_top - 0.1f, s.nose - s.screen_lean - 0.1f);
    Vec3 head = foot + Vec3(side * 0.25f, -0.05f, 0.3f);
    h.body.add(tube({foot, head}, 0.025f, 6), Mat4(1), black, trim);
    h.body.add(box({0.16f, 0.34f, 0.06f}, 0.03f, 1), place(head + Vec3(0, -0.2f, 0)), black, trim);
  }
}

void add_front_lamps(Heavy& h) {
  const BoxSpec& s = h.s;
  const float hx = h.hw() - 0.32f, hy = s.skirt + 0.4f;
  h.body.add_mirrored(box({0.34f, 0.16f, 0.04f}, 0.02f, 1), place({hx, hy, s.nose + 0.005f}), hex(kLensOff),
                      h.body.trim());
  PartBuilder& heads = h.a.part(vp::kHeadlights, vp::kBody, {0, hy, s.nose});
  heads.add_mirrored(box({0.32f, 0.14f, 0.01f}), place({hx, hy, s.nose + 0.03f}), hex(kHeadGlow), heads.glow());
  h.a.point(vp::kHeadlightLeft, vp::kHeadlights, {-hx, hy, s.nose + 0.04f});
  h.a.point(vp::kHeadlightRight, vp::kHeadlights, {hx, hy, s.nose + 0.04f});
}

// Tail, brake and reverse lamps on the back face at `tail`, their middle at height `y`.
void add_rear_lamps(Heavy& h, float tail, float y) {
  const float tx = h.hw() - 0.14f;
  h.body.add_mirrored(box({0.16f, 0.36f, 0.04f}, 0.015f, 1), place({tx, y + 0.1f, tail}), hex(kTailOff), h.body.trim());
  h.body.add_mirrored(box({0.16f, 0.1f, 0.04f}, 0.015f, 1), place({tx, y - 0.16f, tail}), hex(kLensOff), h.body.trim());
  auto lamp = [&](const char* name, float x, float ly, float height, unsigned color) {
    PartBuilder& p = h.a.part(name, vp::kBody, {x, ly, tail - 0.025f}, {0, 180, 0});
    p.add(box({0.14f, height, 0.01f}), place({x, ly, tail - 0.025f}), hex(color), p.glow());
  };
  lamp(vp::kBrakeLightLeft, -tx, y + 0.1f, 0.33f, kBrakeGlow);
  lamp(vp::kBrakeLightRight, tx, y + 0.1f, 0.33f, kBrakeGlow);
  lamp(vp::kReverseLightLeft, -tx, y - 0.16f, 0.08f, kReverseGlow);
  lamp(vp::kReverseLightRight, tx, y - 0.16f, 0.08f, kReverseGlow);
}

// A bar across the back of a truck's frame, carrying its lamps and plate.
void add_rear_bar(Heavy& h, float back, float y) {
  h.body.add(box({h.s.width, 0.5f, 0.1f}, 0.03f, 1), place({0, y, back + 0.05f}), hex(kBlackTrim), h.body.trim());
  h.body.add(box({0.4f, 0.13f, 0.012f}), place({0, y, back - 0.002f}), hex(0xf4f4f0), h.body.trim());
  h.body.add(box({0.4f, 0.03f, 0.014f}), place({0, y + 0.05f, back - 0.003f}), hex(0x1f4fa0), h.body.trim());
  add_rear_lamps(h, back - 0.02f, y);
}

// A door standing on the outside of its doorway, hinged on its front edge, glazed above `glass_from`.
void add_heavy_door(Heavy& h, const Doorway& d) {
  const float sign = d.right ? 1.0f : -1.0f, x = sign * (h.hw() + 0.025f);
  const float front = d.front + 0.02f, back = d.back - 0.02f, bottom = d.bottom - 0.02f, top = d.top + 0.02f;
  PartBuilder& p = h.a.part(d.name, vp::kBody, {x, (bottom + top) * 0.5f, front});
  std::vector<Vec2> outline = offset_rect(back, front, bottom, top);
  std::vector<Vec2> pane =
      offset_rect(back + 0.07f, front - 0.07f, std::max(d.glass_from, bottom + 0.08f), top - 0.07f);
  p.add(extrude(outline, 0.05f, {pane}), side_on(x), PartBuilder::white(), p.paint());
  p.add(
      flat({{x, pane[0].y, pane[0].x}, {x, pane[1].y, pane[1].x}, {x, pane[2].y, pane[2].x}, {x, pane[3].y, pane[3].x}},
           {sign, 0, 0}, true),
      Mat4(1), Color{}, p.glass());
  p.add(box({0.03f, 0.03f, 0.16f}, 0.01f, 1),
        place({x + sign * 0.035f, std::min(d.glass_from, top) - 0.12f, back + 0.15f}), hex(kBlackTrim), p.trim());
  h.a.door(d.name, !d.right);
}

void add_driver(Heavy& h, float wheel_tilt) {
  const BoxSpec& s = h.s;
  PartBuilder& in = h.a.part(vp::kInterior, vp::kBody, {0, s.floor, 0});
  const float cushion = s.floor + 0.48f;
  add_seat(in, {s.driver_x, cushion, s.driver_z}, 0.52f, hex(kSeat));
  const float dash_back = s.driver_z + 0.62f;
  in.add(box({s.width - 0.16f, 0.3f, s.nose - dash_back - 0.1f}, 0.05f, 1),
         place({0, s.belt - 0.12f, (dash_back + s.nose - 0.1f) * 0.5f}), hex(kDash), in.trim());
  const Vec3 hub(s.driver_x, cushion + 0.32f, dash_back - 0.1f);
  PartBuilder& wheel = h.a.part(vp::kSteeringWheel, vp::kBody, hub, {wheel_tilt, 0, 0});
  const Mat4 at = place(hub, {wheel_tilt, 0, 0});
  wheel.add(steering_wheel_rim(0.22f), at, hex(kBlackTrim), wheel.trim());
  wheel.add(cylinder(0.05f, 0.05f, 10), at * place({0, 0, 0.02f}, {90, 0, 0}), hex(kGreyTrim), wheel.trim());
  for (float angle : {0.0f, 120.0f, 240.0f})
    wheel.add(box({0.2f, 0.03f, 0.015f}), at * place(Vec3(0), {0, 0, angle + 90}) * place({0.11f, 0, 0}),
              hex(kBlackTrim), wheel.trim());
  wheel.add(cylinder(0.035f, 0.5f, 8), at * place({0, 0, 0.02f}, {90, 0, 0}), hex(kGreyTrim), wheel.trim());
}

void add_heavy_wheels(Heavy& h, const std::vector<float>& axles, float radius, float width, float track) {
  const Model model = wheel({.rim = RimDesign::truck, .finish = 0, .radius = radius, .width = width});
  for (size_t i = 0; i < axles.size(); ++i)
    for (int side = 0; side < 2; ++side) {
      WheelMount w;
      const bool aux = i == 2;
      const char* axle = i == 0 ? "Front" : aux ? "Aux" : "Back";
      w.part = std::string("Wheel") + axle + (side ? "Right" : "Left");
      w.centre = {side ? track : -track, radius, axles[i]};
      w.radius = radius;
      w.width = width;
      w.axle_index = static_cast<int>(i);
      w.right = side == 1;
      w.steers = i == 0;
      h.a.wheel_mount(w, "", model);
    }
}

void add_heavy_points(Heavy& h, const Vec3& exhaust, const Vec3& fuel_cap, const Vec3& fuel_facing, float length,
                      float top) {
  const BoxSpec& s = h.s;
  h.a.point(vp::kExhaust, "", exhaust, {0, 180, 0});
  h.a.point(vp::kFuelCap, vp::kBody, fuel_cap, fuel_facing);
  // A filler on a side wall shows as a small flap.
  if (std::abs(fuel_cap.x) >= s.width * 0.5f)
    h.body.add(box({0.02f, 0.2f, 0.2f}), place(fuel_cap + Vec3(0.005f, 0, 0)), hex(kGreyTrim), h.body.trim());
  h.a.cameras({s.driver_x, s.floor + 0.48f + 0.72f, s.driver_z + 0.05f}, top, length);
  h.a.shadow(s.width * 1.15f, length * 1.05f);
}

Heavy start_heavy(const BoxSpec& s, Assembly& a) {
  PartBuilder& body = a.part(vp::kBody, "", Vec3(0));
  PartBuilder& glass = a.part(vp::kGlass, vp::kBody, Vec3(0));
  return {s, a, body, glass};
}

// A bus's shell, lamps, doors and driver's place.
void add_bus_body(Heavy& h, float wheel_tilt) {
  add_shell(h);
  add_front_lamps(h);
  add_rear_lamps(h, h.s.tail, h.s.skirt + 0.55f);
  for (const Doorway& d : h.s.doors) add_heavy_door(h, d);
  add_driver(h, wheel_tilt);
}

// The driver's and the passenger's seats of a cab, each by its own door.
void add_cab_seats(Heavy& h) {
  const BoxSpec& s = h.s;
  const float cushion = s.floor + 0.48f, out = h.hw() + 0.55f;
  h.a.seat({s.driver_x, cushion, s.driver_z}, {-out, 0, s.driver_z + 0.4f}, "DoorFrontLeft");
  h.a.seat({-s.driver_x, cushion, s.driver_z}, {out, 0, s.driver_z + 0.4f}, "DoorFrontRight");
}

// A truck's ladder frame, fuel tank and steps under the cab.
void add_chassis(Heavy& h, float from, float to, float rail_y, const Vec3& tank) {
  const Color dark = hex(0x2a2c2e);
  h.body.add_mirrored(box({0.12f, 0.24f, to - from}), place({0.45f, rail_y, (from + to) * 0.5f}), dark, h.body.trim());
  for (float z = from + 0.4f; z < to; z += 1.4f)
    h.body.add(box({0.8f, 0.14f, 0.1f}), place({0, rail_y, z}), dark, h.body.trim());
  h.body.add(cylinder(0.28f, 1.1f, 14, 0.04f, 1), along_z(tank, 1.1f), hex(0xc4c8cc), h.body.chrome());
  h.body.add(cylinder(0.07f, 0.03f, 10), place(tank + Vec3(0, 0.27f, 0.3f)), hex(0x2a2c2e), h.body.trim());
  h.body.add(box({h.s.width, 0.3f, 0.12f}, 0.04f, 1), place({0, rail_y - 0.05f, from + 0.06f}), hex(kBlackTrim),
             h.body.trim());
}

}  // namespace

VehicleModel build_city_bus() {
  BoxSpec s;
  s.axles = {3.0f, -2.9f};
  s.doors = {{"DoorFront", true, 5.45f, 4.35f, 0.4f, 2.45f, 0.55f},
             {"DoorMiddle", true, 0.7f, -0.5f, 0.4f, 2.45f, 0.55f}};
  s.destination_sign = true;
  Assembly a(VehicleKind::city_bus, 0, "City Bus", vehicle_paint("City Bus", 0xf2c230));
  Heavy h = start_heavy(s, a);
  add_bus_body(h, 55);
  // Rows of seats down both sides, clear of the doorways.
  PartBuilder& rows = a.part("Seats", vp::kBody, {0, s.floor, 0});
  for (float z = 3.4f; z > s.tail + 0.6f; z -= 0.8f) {
    if (z < 0.95f && z > -0.75f) continue;
    for (float x : {-0.95f, -0.5f, 0.5f, 0.95f}) add_bench_seat(rows, {x, s.floor + 0.45f, z}, 0.42f, hex(0x2f6fb0));
  }
  rows.add(tube({{-0.3f, 2.2f, 3.9f}, {-0.3f, 2.2f, s.tail + 0.5f}}, 0.02f, 6), Mat4(1), hex(0xd8dadc), rows.chrome());
  rows.add(tube({{0.3f, 2.2f, 3.9f}, {0.3f, 2.2f, s.tail + 0.5f}}, 0.02f, 6), Mat4(1), hex(0xd8dadc), rows.chrome());
  // The air conditioner on the roof.
  h.body.add(box({1.6f, 0.25f, 2.6f}, 0.08f, 2), place({0, s.height + 0.1f, 0.4f}), hex(0xe8e8e4), h.body.trim());
  add_heavy_wheels(h, s.axles, 0.5f, 0.3f, s.width * 0.5f - 0.2f);
  // The driver gets in by the front door, on the right.
  a.seat({s.driver_x, s.floor + 0.48f, s.driver_z}, {s.width * 0.5f + 0.6f, 0, 4.9f}, "DoorFront");
  add_heavy_points(h, {-0.9f, s.skirt + 0.05f, s.tail - 0.05f}, {-s.width * 0.5f - 0.005f, 0.75f, 2.0f}, {0, 270, 0},
                   s.nose - s.tail, s.height);
  return a.finish({s.width, s.height + 0.25f, s.nose - s.tail});
}

VehicleModel build_minibus() {
  BoxSpec s;
  s.width = 2.1f;
  s.height = 2.6f;
  s.nose = 3.3f;
  s.tail = -3.6f;
  s.skirt = 0.32f;
  s.floor = 0.55f;
  s.belt = 1.25f;
  s.window_top = 2.1f;
  s.screen_lean = 0.45f;
  s.axles = {2.25f, -2.2f};
  s.wheel_radius = 0.38f;
  s.driver_x = -0.5f;
  s.driver_z = 1.55f;
  s.doors = {{"DoorFrontLeft", false, 2.55f, 1.6f, 0.45f, 2.05f, 1.25f},
             {"DoorFrontRight", true, 2.55f, 1.6f, 0.45f, 2.05f, 1.25f},
             {"DoorSide", true, 1.2f, 0.25f, 0.45f, 2.05f, 1.25f}};
  Assembly a(VehicleKind::minibus, 0, "Minibus", vehicle_paint("Minibus", 0xf4f1ea));
  Heavy h = start_heavy(s, a);
  add_bus_body(h, 35);
  PartBuilder& rows = a.part("Seats", vp::kBody, {0, s.floor, 0});
  add_seat(rows, {-s.driver_x, s.floor + 0.48f, s.driver_z}, 0.5f, hex(kSeat));
  for (float z = 0.7f; z > s.tail + 0.6f; z -= 0.85f)
    for (float x : {-0.7f, -0.25f, 0.55f}) {
      if (x > 0 && z > 0.2f) continue;
      add_bench_seat(rows, {x, s.floor + 0.45f, z}, 0.42f, hex(0x4a5560));
    }
  // A stripe along each side, below the windows, on the body between the doors.
  add_heavy_wheels(h, s.axles, s.wheel_radius, 0.24f, s.width * 0.5f - 0.17f);
  add_cab_seats(h);
  add_heavy_points(h, {-0.6f, s.skirt + 0.02f, s.tail - 0.05f}, {-s.width * 0.5f - 0.005f, 0.8f, -1.5f}, {0, 270, 0},
                   s.nose - s.tail, s.height);
  return a.finish({s.width, s.height, s.nose - s.tail});
}

namespace {

// A cab-over truck cab: the shell kit over the front axle, doors both sides.
BoxSpec truck_cab(float nose, float wheel_radius, std::vector<float> cab_axles) {
  BoxSpec s;
  s.width = 2.3f;
  s.height = 2.95f;
  s.nose = nose;
  s.tail = nose - 2.0f;
  s.skirt = 0.55f;
  s.floor = 1.2f;
  s.belt = 1.75f;
  s.window_top = 2.55f;
  s.screen_lean = 0.12f;
  s.axles = std::move(cab_axles);
  s.wheel_radius = wheel_radius;
  s.driver_x = -0.55f;
  s.driver_z = nose - 1.25f;
  const float front = nose - 0.35f, back = nose - 1.55f;
  s.doors = {{"DoorFrontLeft", false, front, back, 0.75f, 2.5f, 1.75f},
             {"DoorFrontRight", true, front, back, 0.75f, 2.5f, 1.75f}};
  return s;
}

void add_cab(Heavy& h) {
  add_shell(h);
  add_front_lamps(h);
  for (const Doorway& d : h.s.doors) add_heavy_door(h, d);
  add_driver(h, 40);
  // Steps under each door.
  const BoxSpec& s = h.s;
  h.body.add_mirrored(box({0.3f, 0.05f, 0.6f}),
                      place({h.hw() - 0.1f, 0.45f, (s.doors[0].front + s.doors[0].back) * 0.5f}), hex(kGreyTrim),
                      h.body.trim());
}

}  // namespace

namespace {

/// What tells one truck from another: its cab's place, its axles and where its load ends.
struct TruckSpec {
  VehicleKind kind;
  const char* name;
  unsigned color;
  float nose, wheel_radius;
  std::vector<float> axles;  ///< The first under the cab.
  float back;                ///< z of the back of the frame.
  float rail_y;              ///< Height of the frame rails.
  float top;                 ///< Height of the load.
};

VehicleModel build_truck(const TruckSpec& t, void (*load)(Heavy&, float back)) {
  BoxSpec s = truck_cab(t.nose, t.wheel_radius, {t.axles.front()});
  Assembly a(t.kind, 0, t.name, vehicle_paint(t.name, t.color));
  Heavy h = start_heavy(s, a);
  add_cab(h);
  const Vec3 tank(-0.85f, t.rail_y - 0.07f, 1.0f);
  add_chassis(h, t.back, s.tail + 0.3f, t.rail_y, tank);
  load(h, t.back);
  add_rear_bar(h, t.back, 0.8f);
  add_heavy_wheels(h, t.axles, t.wheel_radius, 0.32f, 0.95f);
  add_cab_seats(h);
  add_heavy_points(h, {-0.7f, 0.5f, t.back + 0.2f}, tank + Vec3(0, 0.31f, 0.3f), {-90, 0, 0}, s.nose - t.back, t.top);
  return a.finish({s.width, t.top, s.nose - t.back});
}

// A box body: white panels with a band of the cab's colour along the top.
void box_load(Heavy& h, float back) {
  const float front = h.s.tail - 0.1f, mid = (front + back) * 0.5f;
  h.body.add(box({2.4f, 2.5f, front - back}, 0.06f, 2), place({0, 2.2f, mid}), hex(0xf2f2ee), h.body.trim());
  h.body.add_mirrored(box({0.01f, 0.3f, front - back - 0.1f}), place({1.205f, 3.2f, mid}), PartBuilder::white(),
                      h.body.paint());
  h.body.add(box({0.02f, 2.3f, 0.02f}), place({0, 2.2f, back - 0.005f}), hex(0x9a9ea2), h.body.trim());
}

// The steel body: a floor, sloped sides, a high front with a guard over the cab, and the tailgate.
void tipper_load(Heavy& h, float back) {
  const Color steel = hex(0xe07b24);
  const float bed_front = h.s.tail - 0.15f, bed_y = 1.15f, top = 2.35f;
  h.body.add(box({2.3f, 0.12f, bed_front - back}), place({0, bed_y, (bed_front + back) * 0.5f}), steel, h.body.trim());
  Shape side = slab({{back, bed_y}, {bed_front, bed_y}, {bed_front, top}, {back + 0.4f, top}, {back, top - 0.25f}},
                    0.08f, 0.02f);
  h.body.add_mirrored(side, side_on(1.11f), steel, h.body.trim());
  for (float z = back + 0.6f; z < bed_front - 0.2f; z += 0.8f)
    h.body.add_mirrored(box({0.05f, top - bed_y - 0.1f, 0.08f}), place({1.17f, (top + bed_y) * 0.5f, z}),
                        lerp(steel, hex(0x000000), 0.2f), h.body.trim());
  h.body.add(box({2.3f, top - bed_y + 0.2f, 0.1f}, 0.02f, 1), place({0, (top + bed_y) * 0.5f + 0.1f, bed_front}), steel,
             h.body.trim());
  h.body.add(box({2.3f, 0.08f, 0.5f}), place({0, top + 0.26f, bed_front + 0.2f}), steel, h.body.trim());
  h.body.add(box({2.26f, top - bed_y - 0.3f, 0.08f}, 0.02f, 1), place({0, (top + bed_y) * 0.5f - 0.1f, back + 0.04f}),
             steel, h.body.trim());
}

}  // namespace

VehicleModel build_box_truck() {
  return build_truck({VehicleKind::box_truck, "Box Truck", 0xd8342c, 4.0f, 0.5f, {3.0f, -2.3f}, -3.4f, 0.82f, 3.45f},
                     box_load);
}

VehicleModel build_tipper() {
  return build_truck({VehicleKind::tipper, "Tipper", 0x2f6fb7, 4.2f, 0.52f, {3.2f, -1.6f, -2.9f}, -3.6f, 0.85f, 2.95f},
                     tipper_load);
}

}  // namespace content::art
