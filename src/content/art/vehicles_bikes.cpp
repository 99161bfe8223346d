// Motorbikes: a body that leans (pivoting where the back tyre meets the road), a front end that turns about the
// raked steering head and carries the fork, the bars, the lamp and the front wheel, and a back wheel on its axle.

#include "content/art/materials.h"
#include "content/art/models.h"
#include "content/art/vehicle_kit.h"
#include "content/art/vehicles_builders.h"
#include "content/art/wheels.h"

namespace content::art {

using namespace vehicle_kit;
namespace vp = vehicle_parts;

namespace {

// Degrees: a rider's eyes look down past the bars to the road ahead.
constexpr float kRiderLooksDown = 24;

struct BikeSpec {
  const char* name;
  unsigned color;
  float wheelbase = 1.4f;
  float front_radius = 0.3f, rear_radius = 0.3f;
  float tyre_width = 0.12f;
  float rake = 25;       ///< Degrees the steering head leans back.
  float head_y = 0.95f;  ///< Height of the top of the steering head.
  float bar_width = 0.66f;
  float bar_rise = 0.1f;  ///< Bars above the head, metres.
  float bar_back = 0.1f;  ///< Bars behind the head.
  float seat_y = 0.85f;   ///< Cushion top under the rider's hips.
  float seat_z = -0.3f;
  RimDesign rim = RimDesign::bike_cast;
  int rim_finish = 1;
  bool knobbly = false;
};

/// A bike under construction and its frames of reference.
struct Bike {
  const BikeSpec& s;
  Assembly& a;
  PartBuilder* body = nullptr;
  PartBuilder* front = nullptr;
  Vec3 front_axle, rear_axle, head;
  Vec3 fork_up;  ///< Up the steering axis.
  Vec3 bar(float x) const { return head + Vec3(x, s.bar_rise, -s.bar_back); }
};

Bike start_bike(const BikeSpec& s, Assembly& a) {
  Bike b{s, a};
  b.front_axle = {0, s.front_radius, s.wheelbase * 0.5f};
  b.rear_axle = {0, s.rear_radius, -s.wheelbase * 0.5f};
  const float r = s.rake * engine::kDeg2Rad;
  b.fork_up = {0, std::cos(r), -std::sin(r)};
  b.head = b.front_axle + b.fork_up * ((s.head_y - s.front_radius) / std::cos(r));
  b.body = &a.part(vp::kBody, "", {0, 0, b.rear_axle.z});
  b.front = &a.part(vp::kHandlebar, vp::kBody, b.head, {-s.rake, 0, 0});
  return b;
}

// The wheels on their axles: the front one in the fork's frame, so that it steers and its travel runs up the fork.
void add_bike_wheels(Bike& b) {
  const BikeSpec& s = b.s;
  const float fr = s.front_radius, rr = s.rear_radius;
  auto model = [&](float radius) {
    return wheel({.rim = s.rim, .finish = s.rim_finish, .radius = radius, .width = s.tyre_width, .knobbly = s.knobbly});
  };
  b.a.point("AxleFront", vp::kHandlebar, b.front_axle, {-s.rake, 0, 0});
  b.a.point("WheelFront", "AxleFront", b.front_axle, {-s.rake, 0, 0});
  b.a.model_part(vp::kWheelModel, "WheelFront", b.front_axle, {-s.rake, 0, 0}, model(fr));
  b.a.point("AxleBack", vp::kBody, b.rear_axle);
  b.a.point("WheelBack", "AxleBack", b.rear_axle);
  b.a.model_part(vp::kWheelModel, "WheelBack", b.rear_axle, Vec3(0), model(rr));
  b.a.add_wheel_row({"WheelFront", "AxleFront", b.front_axle, fr, s.tyre_width, 0, false, true});
  b.a.add_wheel_row({"WheelBack", "AxleBack", b.rear_axle, rr, s.tyre_width, 1, false, false});
}

// Fork legs from the head down to the axle, the bars with grips and mirrors, and the points of the rider's hands.
void add_front_end(Bike& b, bool twin_fork) {
  const BikeSpec& s = b.s;
  PartBuilder& f = *b.front;
  const Color metal = hex(0xb9bdc1), black = hex(kBlackTrim);
  const Vec3 top = b.head + b.fork_up * 0.02f;
  for (float x : twin_fork ? std::vector<float>{-0.09f, 0.09f} : std::vector<float>{-0.07f}) {
    f.add(tube({b.front_axle + Vec3(x, 0, 0), top + Vec3(x, 0, 0)}, 0.026f, 8), Mat4(1), metal, f.chrome());
    f.add(tube({b.front_axle + Vec3(x, 0, 0), b.front_axle + Vec3(x, 0, 0) + b.fork_up * 0.32f}, 0.036f, 8), Mat4(1),
          black, f.trim());
  }
  f.add(box({twin_fork ? 0.26f : 0.18f, 0.05f, 0.08f}, 0.015f, 1), place(top), black, f.trim());
  const float hw = s.bar_width * 0.5f;
  f.add(tube({b.bar(-hw), b.bar(-hw * 0.5f) + Vec3(0, 0, 0.04f), b.bar(hw * 0.5f) + Vec3(0, 0, 0.04f), b.bar(hw)},
             0.014f, 6),
        Mat4(1), hex(0x2f3336), f.trim());
  f.add(tube({top, b.bar(0) + Vec3(0, 0, 0.04f)}, 0.02f, 6), Mat4(1), hex(0x2f3336), f.trim());
  for (float side : {-1.0f, 1.0f}) {
    f.add(cylinder(0.019f, 0.12f, 8), along_x(b.bar(side * (hw - 0.06f)), 0.12f), black, f.trim());
    // The mirrors on their stalks.
    Vec3 foot = b.bar(side * (hw - 0.14f)), glass = foot + Vec3(side * 0.08f, 0.2f, 0.02f);
    f.add(tube({foot, glass}, 0.007f, 4), Mat4(1), black, f.trim());
    f.add(cylinder(0.045f, 0.02f, 10), along_z(glass, 0.02f), black, f.trim());
    f.add(cylinder(0.038f, 0.004f, 10), along_z(glass - Vec3(0, 0, 0.012f), 0.004f), hex(0xb9c6cf), f.chrome());
  }
  f.add(cylinder(0.045f, 0.03f, 12), along_z(b.bar(0) + Vec3(0, 0.04f, 0.03f), 0.03f), black, f.trim());
  b.a.point(vp::kGripLeft, vp::kHandlebar, b.bar(-(hw - 0.06f)));
  b.a.point(vp::kGripRight, vp::kHandlebar, b.bar(hw - 0.06f));
}

// A round lamp in a shell on the front end, its lit glass a part of its own.
void add_round_headlamp(Bike& b, const Vec3& at, float radius, bool painted) {
  PartBuilder& f = *b.front;
  f.add(cylinder(radius * 1.1f, radius * 0.9f, 14, radius * 0.3f, 2),
        along_z(at - Vec3(0, 0, radius * 0.35f), radius * 0.9f), painted ? PartBuilder::white() : hex(kBlackTrim),
        painted ? f.paint() : f.trim());
  f.add(cylinder(radius, 0.01f, 14), along_z(at + Vec3(0, 0, radius * 0.1f), 0.01f), hex(kLensOff), f.trim());
  PartBuilder& lit = b.a.part(vp::kHeadlights, vp::kHandlebar, at);
  lit.add(cylinder(radius * 0.96f, 0.012f, 14), along_z(at + Vec3(0, 0, radius * 0.1f + 0.008f), 0.012f),
          hex(kHeadGlow), lit.glow());
  b.a.point(vp::kHeadlight, vp::kHeadlights, at + Vec3(0, 0, radius * 0.15f));
}

void add_tail_lamp(Bike& b, const Vec3& at, const Vec3& size) {
  b.body->add(box(size, 0.012f, 1), place(at), hex(kTailOff), b.body->trim());
  PartBuilder& lit = b.a.part(vp::kBrakeLight, vp::kBody, at - Vec3(0, 0, size.z * 0.5f + 0.006f), {0, 180, 0});
  lit.add(box({size.x * 0.9f, size.y * 0.85f, 0.01f}), place(at - Vec3(0, 0, size.z * 0.5f + 0.006f)), hex(kBrakeGlow),
          lit.glow());
  // The plate under it.
  b.body->add(box({0.2f, 0.13f, 0.01f}), place(at + Vec3(0, -0.14f, 0.02f), {15, 0, 0}), hex(0xf4f4f0), b.body->trim());
  b.body->add(box({0.2f, 0.025f, 0.012f}), place(at + Vec3(0, -0.085f, 0.005f), {15, 0, 0}), hex(0x1f4fa0),
              b.body->trim());
}

void add_exhaust(Bike& b, const std::vector<Vec3>& pipe, float muffler_radius, float muffler_length) {
  PartBuilder& p = *b.body;
  p.add(tube(pipe, 0.022f, 8), Mat4(1), hex(0x9ea3a7), p.chrome());
  const Vec3 end = pipe.back(), dir = glm::normalize(pipe.back() - pipe[pipe.size() - 2]);
  p.add(tube({end - dir * 0.04f, end + dir * muffler_length}, muffler_radius, 10), Mat4(1), hex(0x6b7075), p.chrome());
  b.a.point(vp::kExhaust, vp::kBody, end + dir * (muffler_length + 0.01f), {0, 180, 0});
}

// Where the rider's feet rest, a little ahead of the hips.
void add_footpegs(Bike& b, float y) {
  const float z = b.s.seat_z + 0.3f;
  for (float side : {-1.0f, 1.0f})
    b.body->add(tube({{side * 0.08f, y, z}, {side * 0.22f, y, z - 0.03f}}, 0.014f, 6), Mat4(1), hex(kBlackTrim),
                b.body->trim());
}

void finish_points(Bike& b, const Vec3& fuel_cap, const Vec3& fuel_facing) {
  const BikeSpec& s = b.s;
  // The rider mounts from the left, the side of the stand.
  b.a.seat({0, s.seat_y, s.seat_z}, {-0.75f, 0, s.seat_z + 0.15f}, "");
  b.a.point(vp::kFuelCap, vp::kBody, fuel_cap, fuel_facing);
  b.a.cameras({0, s.seat_y + 0.78f, s.seat_z + 0.34f}, s.head_y + 0.2f, s.wheelbase + s.front_radius + s.rear_radius,
              kRiderLooksDown);
  b.a.shadow(0.75f, s.wheelbase + 0.9f);
}

VehicleModel finish_bike(Bike& b, float height) {
  const BikeSpec& s = b.s;
  return b.a.finish({s.bar_width, height, s.wheelbase + s.front_radius + s.rear_radius});
}

// A mudguard hugging the top of a wheel, from `from` to `to` degrees measured from straight up, forward positive.
void add_fender(PartBuilder& p, const Vec3& axle, float radius, float width, float from, float to) {
  std::vector<Vec2> outline;
  constexpr int kSteps = 8;
  for (int i = 0; i <= kSteps; ++i) {
    float a = engine::lerp(from, to, float(i) / kSteps) * engine::kDeg2Rad;
    outline.push_back({axle.z + (radius + 0.07f) * std::sin(a), axle.y + (radius + 0.07f) * std::cos(a)});
  }
  for (int i = kSteps; i >= 0; --i) {
    float a = engine::lerp(from, to, float(i) / kSteps) * engine::kDeg2Rad;
    outline.push_back({axle.z + (radius + 0.035f) * std::sin(a), axle.y + (radius + 0.035f) * std::cos(a)});
  }
  p.add(slab(outline, width, 0.012f), side_on(), PartBuilder::white(), p.paint());
}

// A side outline extruded across the bike, rounded.
void add_panel(PartBuilder& p, const std::vector<Vec2>& outline, float width, float bevel, const Color& color,
               int material) {
  p.add(slab(outline, width, bevel), side_on(), color, material);
}

}  // namespace

VehicleModel build_scooter() {
  const BikeSpec s{.name = "Scooter",
                   .color = 0x7fcbb5,
                   .wheelbase = 1.28f,
                   .front_radius = 0.23f,
                   .rear_radius = 0.23f,
                   .tyre_width = 0.11f,
                   .rake = 26,
                   .head_y = 0.98f,
                   .bar_width = 0.62f,
                   .bar_rise = 0.04f,
                   .bar_back = 0.06f,
                   .seat_y = 0.8f,
                   .seat_z = -0.36f,
                   .rim = RimDesign::bike_cast};
  Assembly a(VehicleKind::scooter, 0, s.name, vehicle_paint(s.name, s.color));
  Bike b = start_bike(s, a);
  PartBuilder& body = *b.body;
  const Color white = PartBuilder::white(), black = hex(kBlackTrim);
  // The leg shield and the step-through floor.
  add_panel(
      body,
      {{0.24f, 0.27f}, {0.46f, 0.3f}, {0.4f, 0.62f}, {0.31f, 0.95f}, {0.2f, 0.95f}, {0.28f, 0.6f}, {0.18f, 0.32f}},
      0.44f, 0.08f, white, body.paint());
  body.add(box({0.34f, 0.07f, 0.62f}, 0.025f, 1), place({0, 0.27f, -0.02f}), hex(kGreyTrim), body.trim());
  // The round rear body over the engine, and the seat on it.
  add_panel(body,
            {{-0.3f, 0.27f},
             {-0.18f, 0.3f},
             {-0.2f, 0.6f},
             {-0.45f, 0.74f},
             {-0.98f, 0.76f},
             {-1.06f, 0.64f},
             {-0.96f, 0.5f},
             {-0.4f, 0.48f}},
            0.42f, 0.12f, white, body.paint());
  body.add(box({0.32f, 0.1f, 0.66f}, 0.045f, 2), place({0, 0.765f, -0.62f}), hex(0x3a2f2a), body.interior());
  body.add(box({0.12f, 0.2f, 0.5f}, 0.04f, 1), place({-0.13f, 0.3f, -0.55f}), hex(0x80868b), body.chrome());
  // The front mudguard rides with the fork.
  add_fender(*b.front, b.front_axle, s.front_radius, 0.16f, -40, 80);
  // The cowl round the bars, with the lamp in its nose.
  b.front->add(box({0.34f, 0.15f, 0.2f}, 0.06f, 2), place(b.bar(0) + Vec3(0, -0.01f, 0.06f)), white, b.front->paint());
  add_round_headlamp(b, b.bar(0) + Vec3(0, -0.02f, 0.17f), 0.065f, true);
  add_front_end(b, false);
  add_bike_wheels(b);
  add_tail_lamp(b, {0, 0.7f, -1.05f}, {0.16f, 0.07f, 0.05f});
  add_exhaust(b, {{0.12f, 0.3f, -0.35f}, {0.17f, 0.33f, -0.6f}}, 0.05f, 0.3f);
  body.add(cylinder(0.04f, 0.012f, 10), place({0, 0.765f, -0.98f}), black, body.trim());
  finish_points(b, {0, 0.775f, -0.98f}, {-90, 0, 0});
  return finish_bike(b, s.head_y + 0.25f);
}

VehicleModel build_street_bike() {
  const BikeSpec s{.name = "Street Bike",
                   .color = 0x2f5fb3,
                   .wheelbase = 1.42f,
                   .front_radius = 0.31f,
                   .rear_radius = 0.31f,
                   .tyre_width = 0.14f,
                   .rake = 25,
                   .head_y = 0.98f,
                   .bar_width = 0.72f,
                   .seat_y = 0.86f,
                   .seat_z = -0.32f};
  Assembly a(VehicleKind::street_bike, 0, s.name, vehicle_paint(s.name, s.color));
  Bike b = start_bike(s, a);
  PartBuilder& body = *b.body;
  const Color white = PartBuilder::white(), frame = hex(0x30343a), metal = hex(0x9ea3a7);
  // Frame: twin rails from the head to the swingarm pivot, the swingarm to the back axle.
  const Vec3 pivot(0, 0.5f, -0.2f);
  for (float x : {-0.11f, 0.11f}) {
    body.add(tube({b.head + Vec3(x * 0.4f, -0.02f, 0), {x, 0.82f, 0.05f}, pivot + Vec3(x, 0, 0)}, 0.025f, 6), Mat4(1),
             frame, body.trim());
    body.add(tube({pivot + Vec3(x, 0, 0), b.rear_axle + Vec3(x, 0, 0)}, 0.025f, 6), Mat4(1), frame, body.trim());
    body.add(tube({{x, 0.82f, -0.25f}, {x * 0.7f, 0.9f, -0.72f}}, 0.016f, 6), Mat4(1), frame, body.trim());
  }
  // The engine: crankcase, barrel and head.
  body.add(box({0.3f, 0.26f, 0.4f}, 0.05f, 2), place({0, 0.44f, 0.02f}), hex(0x5c6166), body.chrome());
  body.add(box({0.26f, 0.24f, 0.2f}, 0.04f, 2), place({0, 0.66f, 0.12f}, {-15, 0, 0}), metal, body.chrome());
  for (int i = 0; i < 4; ++i)
    body.add(box({0.3f, 0.015f, 0.22f}), place({0, 0.6f + 0.04f * i, 0.13f + 0.01f * i}, {-15, 0, 0}), metal,
             body.chrome());
  // Tank, seat and tail.
  add_panel(body, {{-0.1f, 0.84f}, {0.36f, 0.9f}, {0.42f, 1.0f}, {0.26f, 1.1f}, {-0.06f, 1.05f}}, 0.38f, 0.13f, white,
            body.paint());
  body.add(box({0.28f, 0.08f, 0.5f}, 0.035f, 2), place({0, 0.84f, -0.34f}, {4, 0, 0}), hex(0x26262a), body.interior());
  add_panel(body, {{-0.5f, 0.8f}, {-0.62f, 0.8f}, {-0.96f, 0.95f}, {-0.98f, 1.0f}, {-0.6f, 0.92f}}, 0.22f, 0.06f, white,
            body.paint());
  // The back mudguard and the side covers under the seat.
  add_panel(body, {{-0.25f, 0.62f}, {-0.5f, 0.6f}, {-0.5f, 0.82f}, {-0.25f, 0.84f}}, 0.26f, 0.05f, white, body.paint());
  body.add(box({0.16f, 0.02f, 0.4f}), place({0, 0.67f, -0.95f}, {-25, 0, 0}), hex(kBlackTrim), body.trim());
  add_round_headlamp(b, b.head + Vec3(0, -0.12f, 0.2f), 0.085f, false);
  add_front_end(b, true);
  add_fender(*b.front, b.front_axle, s.front_radius, 0.17f, -45, 70);
  add_bike_wheels(b);
  add_tail_lamp(b, {0, 0.96f, -0.99f}, {0.14f, 0.06f, 0.05f});
  add_exhaust(b, {{0.1f, 0.62f, 0.2f}, {0.14f, 0.3f, 0.1f}, {0.16f, 0.3f, -0.3f}, {0.18f, 0.45f, -0.6f}}, 0.055f,
              0.36f);
  add_footpegs(b, 0.36f);
  finish_points(b, {0, 1.1f, 0.16f}, {-90, 0, 0});
  return finish_bike(b, s.head_y + 0.3f);
}

VehicleModel build_dirt_bike() {
  const BikeSpec s{.name = "Dirt Bike",
                   .color = 0xf28c28,
                   .wheelbase = 1.46f,
                   .front_radius = 0.37f,
                   .rear_radius = 0.35f,
                   .tyre_width = 0.12f,
                   .rake = 27,
                   .head_y = 1.1f,
                   .bar_width = 0.8f,
                   .bar_rise = 0.12f,
                   .bar_back = 0.06f,
                   .seat_y = 0.98f,
                   .seat_z = -0.28f,
                   .rim = RimDesign::bike_spokes,
                   .knobbly = true};
  Assembly a(VehicleKind::dirt_bike, 0, s.name, vehicle_paint(s.name, s.color));
  Bike b = start_bike(s, a);
  PartBuilder& body = *b.body;
  const Color white = PartBuilder::white(), frame = hex(0xd8dadc), plastic = hex(0xf4f4f0);
  const Vec3 pivot(0, 0.55f, -0.22f);
  for (float x : {-0.09f, 0.09f}) {
    body.add(tube({b.head + Vec3(x * 0.4f, -0.05f, 0), {x, 0.62f, 0.1f}, pivot + Vec3(x, 0, 0)}, 0.022f, 6), Mat4(1),
             frame, body.chrome());
    body.add(tube({pivot + Vec3(x, 0, 0), b.rear_axle + Vec3(x, 0, 0)}, 0.028f, 6), Mat4(1), hex(0x9ea3a7),
             body.chrome());
  }
  body.add(box({0.24f, 0.26f, 0.3f}, 0.04f, 2), place({0, 0.52f, 0.0f}), hex(0x44484d), body.chrome());
  body.add(box({0.2f, 0.2f, 0.16f}, 0.03f, 1), place({0, 0.72f, 0.08f}, {-20, 0, 0}), hex(0x8a8f94), body.chrome());
  // Tank and shrouds, the long flat seat, the side plates and the high back fender.
  add_panel(body, {{-0.1f, 0.86f}, {0.3f, 0.88f}, {0.36f, 1.02f}, {0.1f, 1.06f}, {-0.12f, 1.0f}}, 0.34f, 0.1f, white,
            body.paint());
  body.add(box({0.24f, 0.07f, 0.8f}, 0.03f, 2), place({0, 0.96f, -0.32f}), hex(0x26262a), body.interior());
  add_panel(body, {{-0.2f, 0.68f}, {-0.55f, 0.78f}, {-0.58f, 0.92f}, {-0.22f, 0.92f}}, 0.3f, 0.04f, plastic,
            body.trim());
  add_panel(body, {{-0.55f, 0.9f}, {-1.1f, 1.02f}, {-1.12f, 1.06f}, {-0.6f, 0.98f}}, 0.2f, 0.03f, white, body.paint());
  // The front fender high under the bars, and the number plate with the lamp below it.
  b.front->add(
      slab({{0.7f, 0.78f}, {0.95f, 0.8f}, {1.08f, 0.74f}, {1.05f, 0.8f}, {0.9f, 0.86f}, {0.66f, 0.84f}}, 0.15f, 0.03f),
      side_on(), white, b.front->paint());
  b.front->add(box({0.26f, 0.24f, 0.03f}, 0.02f, 1), place(b.head + Vec3(0, -0.06f, 0.1f), {-22, 0, 0}), plastic,
               b.front->trim());
  add_round_headlamp(b, b.head + Vec3(0, -0.12f, 0.13f), 0.05f, false);
  add_front_end(b, true);
  add_bike_wheels(b);
  add_tail_lamp(b, {0, 1.0f, -1.1f}, {0.1f, 0.04f, 0.04f});
  add_exhaust(b, {{0.08f, 0.72f, 0.18f}, {0.14f, 0.56f, 0.05f}, {0.15f, 0.68f, -0.35f}, {0.16f, 0.82f, -0.62f}}, 0.045f,
              0.36f);
  add_footpegs(b, 0.42f);
  finish_points(b, {0, 1.065f, 0.1f}, {-90, 0, 0});
  return finish_bike(b, s.head_y + 0.35f);
}

}  // namespace content::art
