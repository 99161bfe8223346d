// Cars: a lower body of rounded slabs cut from one side outline (the nose and the tail solid, the cabin open
// behind its doors), a glasshouse of pillars, panes and a roof, and an interior seen through the glass.

#include "content/art/materials.h"
#include "content/art/models.h"
#include "content/art/vehicle_kit.h"
#include "content/art/vehicles_builders.h"
#include "content/art/wheels.h"

namespace content::art {

using namespace vehicle_kit;
namespace vp = vehicle_parts;

namespace {

/// A car's shape, in vehicle space (z forward from the middle of the wheelbase, y up from the ground).
struct CarSpec {
  // Builders fill this with designated initialisers, which must follow declaration order, so
  // moving a field means reordering those lists too.
  const char* name;
  unsigned color;
  float width = 1.68f;
  float wheelbase = 2.45f;
  float front_overhang = 0.72f, rear_overhang = 0.62f;
  float wheel_radius = 0.3f, tyre_width = 0.19f;
  float sill = 0.3f;       ///< Underside of the body.
  float belt = 0.93f;      ///< Where the glass starts: the doors' top and the bonnet's back.
  float nose_top = 0.76f;  ///< The bonnet's front edge.
  float tail_top = 0.95f;  ///< The top of the tail: a hatch's lower edge or a boot lid.
  float roof = 1.45f;
  float screen_base = 0.85f, screen_top = 0.2f;  ///< Windscreen foot and head (z).
  float roof_back = -1.45f, back_base = -1.72f;  ///< Rear window head and foot (z).
  // Needs at least two entries in falling z, since the first and last also decide where the nose
  // and tail are cut. Doors are plain rectangles, so the edges must stay clear of the wheel
  // arches: the sedan's last edge at -0.85 stops just ahead of its rear arch, which starts at
  // -0.875.
  std::vector<float> door_edges{0.82f, -0.42f};  ///< Front to back; a door between each pair.
  // Not read when bed_floor is set: a pickup's cabin ends at its last door edge instead.
  float cabin_back = -1.3f;                      ///< Behind the back seat: the tail is solid from here.
  float front_seat_z = -0.12f;
  // Zero is the marker for none, so a back seat can't stand at exactly z = 0.
  float rear_seat_z = 0;  ///< 0 for no back seat.
  // Needs a third entry in door_edges, because door 1 lies between entries 1 and 2.
  bool rear_doors = false;
  // Any value above zero switches the body to a cab and an open bed, with the belt height used for
  // the tail in place of tail_top. It has to clear the rear arch: the pickup's arch tops out at
  // 0.33 + 0.38 = 0.71, under its floor at 0.74.
  float bed_floor = 0;  ///< A pickup's bed, behind the cab (0 for none).
  int standard_wheel = 0;
};

// What the add_ functions share: the spec, the assembly, the body part and a few derived measures.
// build_car() fills it by position, so the order of the members matters. It holds references only,
// and all of them must outlive it.
struct Car {
  const CarSpec& s;
  Assembly& a;
  PartBuilder& body;
  // Ends of the body in z, then the glasshouse's half-width at the belt and at the roof. The hatch
  // gets nose 1.225 + 0.72 = 1.945, tail -1.845, xb 0.79 and xr 0.67.
  float nose, tail, xb, xr;
  float front_axle() const { return s.wheelbase * 0.5f; }
  float rear_axle() const { return -s.wheelbase * 0.5f; }
  // The strip between the sill and this height stays on the body when a door opens.
  float door_bottom() const { return s.sill + 0.08f; }
  /// The glasshouse's side leans in from the belt to the roof.
  float side_x(float y) const { return engine::lerp(xb, xr, (y - s.belt) / (s.roof - s.belt)); }
  // Lifts a (z, y) outline point onto the right-hand leaning side. On the hatch, y = 1.19 is
  // halfway from belt to roof, so x is 0.73. The left side comes from mirroring.
  Vec3 on_side(const Vec2& zy) const { return {side_x(zy.y), zy.y, zy.x}; }
};

// The side outline of the lower body, drawn anticlockwise: along the bottom and its arches to the nose, then back
// over the bonnet, the belt and the tail.
std::vector<Vec2> lower_outline(const Car& c) {
  const CarSpec& s = c.s;
  // Leaves 0.05 of clearance round the tyre. The arch's centre is at wheel radius height, where
  // add_wheels() puts the hub.
  const float arch = s.wheel_radius + 0.05f;
  std::vector<Vec2> p{{c.tail + 0.1f, s.sill + 0.02f}};
  // The rear arch comes first because the bottom edge is drawn from tail to nose; swapping the two
  // would make the outline cross itself.
  add_arch(p, c.rear_axle(), s.wheel_radius, arch, s.sill);
  add_arch(p, c.front_axle(), s.wheel_radius, arch, s.sill);
  p.insert(p.end(), {{c.nose - 0.12f, s.sill + 0.02f},
                     {c.nose, s.sill + 0.14f},
                     {c.nose, s.nose_top - 0.1f},
                     {c.nose - 0.1f, s.nose_top},
                     {engine::lerp(c.nose, s.screen_base, 0.5f), engine::lerp(s.nose_top, s.belt, 0.65f)},
                     {s.screen_base, s.belt}});
  // add_lamps() works out the same deck height to place the tail lamps, so the two must change
  // together.
  const float deck = s.bed_floor > 0 ? s.belt : s.tail_top;
  p.insert(p.end(), {{s.back_base, s.belt}, {c.tail + 0.08f, deck}, {c.tail, deck - 0.08f}, {c.tail, s.sill + 0.14f}});
  return p;
}

// The glasshouse's side, as (z, y): windscreen foot and head, rear window head and foot.
std::vector<Vec2> glasshouse(const CarSpec& s) {
  // Runs back along the belt and forward along the roof, the opposite way round to
  // lower_outline(). The panes cut from it therefore give flat() an outward direction explicitly.
  return {{s.screen_base, s.belt}, {s.back_base, s.belt}, {s.roof_back, s.roof}, {s.screen_top, s.roof}};
}

// Keeps the order of the points, so a clipped outline becomes a pane with the same corners,
// leaning with the side.
std::vector<Vec3> side_points(const Car& c, const std::vector<Vec2>& zy) {
  std::vector<Vec3> out;
  for (const Vec2& p : zy) out.push_back(c.on_side(p));
  return out;
}

// Cuts one outline into full-width slabs for the solid parts and thin side panels for the hollow
// ones, so neighbouring pieces share the same profile. In clip(), axis 0 is z and axis 1 is y;
// limits such as 100 and -100 lie far outside the car and leave that end uncut.
void add_lower_body(Car& c) {
  const CarSpec& s = c.s;
  const auto outline = lower_outline(c);
  const int paint = c.body.paint();
  const float front = s.door_edges.front(), back = s.door_edges.back();
  c.body.add(slab(clip(outline, 0, front, 100), s.width, 0.06f), side_on(), PartBuilder::white(), paint);
  // A pickup's cab has no solid tail behind the seats, so its floor stops at the last door edge.
  const float solid_from = s.bed_floor > 0 ? back : s.cabin_back;
  if (s.bed_floor > 0) {
    // The cab's back corners, then the bed's sides over the rear wheels.
    c.body.add(slab(clip(outline, 0, s.back_base - 0.02f, back), s.width, 0.06f), side_on(), PartBuilder::white(),
               paint);
    // Two cuts: everything behind the cab, then only what is below the bed floor. add_bed() raises
    // the walls from there.
    c.body.add(slab(clip(clip(outline, 0, -100, s.back_base - 0.02f), 1, -100, s.bed_floor), s.width, 0.06f), side_on(),
               PartBuilder::white(), paint);
  } else {
    c.body.add(slab(clip(outline, 0, -100, solid_from), s.width, 0.06f), side_on(), PartBuilder::white(), paint);
  }
  // Quarter panels round the back seat, open inside.
  if (solid_from < back - 0.01f) {
    // Reaches 0.02 into the solid tail so that no gap shows at the joint. On the hatch it spans
    // -1.32 to -0.42. The coupe's cabin_back equals its last door edge, so it gets no quarter
    // panel.
    Shape quarter = slab(clip(outline, 0, solid_from - 0.02f, back), 0.07f, 0.025f);
    c.body.add_mirrored(quarter, side_on(s.width * 0.5f - 0.035f), PartBuilder::white(), paint);
  }
  const float len = front - back;
  // Sill strips under the doors, 0.1 thick with the outer face flush with the flank. They are 0.02
  // taller than the opening they fill, which overlaps the pieces above and below by 0.01.
  c.body.add_mirrored(box({0.1f, c.door_bottom() - s.sill + 0.02f, len}, 0.02f, 1),
                      place({s.width * 0.5f - 0.05f, (s.sill + c.door_bottom()) * 0.5f, (front + back) * 0.5f}),
                      PartBuilder::white(), paint);
  // Takes whichever lies further back, so the floor runs under the back seat where there is one.
  // The hatch's goes to -1.3 rather than stopping at the doors' end, -0.42.
  const float floor_back = std::min(solid_from, back);
  c.body.add(box({s.width - 0.12f, 0.1f, front - floor_back + 0.1f}),
             place({0, s.sill + 0.06f, (front + floor_back) * 0.5f}), hex(kDash), c.body.trim());
}

// Called for every car and does nothing without a bed. The walls, the front panel and the tailgate
// stand on the lower slab from add_lower_body(), and the front edge must match the cut made there,
// back_base - 0.02.
void add_bed(Car& c) {
  const CarSpec& s = c.s;
  if (s.bed_floor <= 0) return;
  const float front = s.back_base - 0.02f, back = c.tail;
  const auto outline = lower_outline(c);
  const int paint = c.body.paint();
  // Starts 0.02 below the bed floor, so the wall sinks into the slab beneath and the seam is
  // hidden.
  Shape wall = slab(clip(clip(outline, 0, back, front), 1, s.bed_floor - 0.02f, 10), 0.07f, 0.025f);
  c.body.add_mirrored(wall, side_on(s.width * 0.5f - 0.035f), PartBuilder::white(), paint);
  c.body.add(box({s.width - 0.1f, 0.04f, front - back}), place({0, s.bed_floor + 0.01f, (front + back) * 0.5f}),
             hex(kGreyTrim), c.body.trim());
  const float h = s.belt - s.bed_floor;
  c.body.add(box({s.width - 0.1f, h, 0.06f}, 0.02f, 1), place({0, s.bed_floor + h * 0.5f, front - 0.03f}),
             PartBuilder::white(), paint);
  // The tailgate's foot is on the bed floor and its top is 0.03 below the belt: 0.74 to 0.99 on
  // the pickup.
  c.body.add(box({s.width - 0.02f, h - 0.03f, 0.06f}, 0.025f, 1),
             place({0, s.bed_floor + h * 0.5f - 0.015f, back + 0.04f}), PartBuilder::white(), paint);
  // A roll bar behind the cab.
  const float bar_z = front - 0.12f;
  c.body.add(tube({{-s.width * 0.42f, s.belt, bar_z},
                   {-s.width * 0.4f, s.belt + 0.32f, bar_z},
                   {s.width * 0.4f, s.belt + 0.32f, bar_z},
                   {s.width * 0.42f, s.belt, bar_z}},
                  0.03f, 8),
             Mat4(1), hex(kBlackTrim), c.body.trim());
}

// Panes go into the glass part, while pillars and roof go into the body. Only the fixed glass is
// made here; each door carries its own pane so that it swings with the door.
void add_glasshouse(Car& c, PartBuilder& glass) {
  const CarSpec& s = c.s;
  const int paint = c.body.paint(), g = glass.glass();
  const Vec3 screen_foot(c.xb, s.belt, s.screen_base), screen_head(c.xr, s.roof, s.screen_top);
  const Vec3 back_foot(c.xb, s.belt, s.back_base), back_head(c.xr, s.roof, s.roof_back);
  // Multiplying by this flips x, which gives the left-hand corner from the right-hand one.
  const Vec3 m(-1, 1, 1);
  // The last vector is the way the pane faces: up and forward here, up and back for the rear
  // window.
  glass.add(flat({screen_foot * m, screen_foot, screen_head, screen_head * m}, {0, 1, 1}), Mat4(1), Color{}, g);
  glass.add(flat({back_foot * m, back_foot, back_head, back_head * m}, {0, 1, -1}), Mat4(1), Color{}, g);
  const float front = s.door_edges.front(), back = s.door_edges.back();
  // Fixed panes behind the last door.
  auto quarter = clip(glasshouse(s), 0, -100, back - 0.04f);
  // A clip that leaves fewer than three corners has no area, so the pane is skipped.
  if (quarter.size() >= 3) glass.add_mirrored(flat(side_points(c, quarter), {1, 0, 0}), Mat4(1), Color{}, g);
  // The sliver between the windscreen's foot and the first door, 0.83 to 0.85 on the hatch.
  auto ahead = clip(glasshouse(s), 0, front + 0.01f, 100);
  if (ahead.size() >= 3) glass.add_mirrored(flat(side_points(c, ahead), {1, 0, 0}), Mat4(1), Color{}, g);

  // One beam of unit length serves every pillar: add_pillar() stretches it along z to the distance
  // from foot to head, plus 0.05 so that the ends bury themselves in the belt and the roof.
  const Shape pillar = beam_shape(0.075f, 0.06f, 1);
  auto add_pillar = [&](const Vec3& foot, const Vec3& head, const Color& color, int material) {
    Mat4 at = beam(foot, head, {0, 0, 1}) * glm::scale(Mat4(1), Vec3(1, 1, glm::distance(foot, head) + 0.05f));
    c.body.add_mirrored(pillar, at, color, material);
  };
  add_pillar(screen_foot, screen_head, PartBuilder::white(), paint);
  add_pillar(back_foot, back_head, PartBuilder::white(), paint);
  // Starts at 1 because the windscreen pillar already stands at the front edge.
  for (size_t i = 1; i < s.door_edges.size(); ++i) {
    float z = s.door_edges[i];
    // Skips an edge whose pillar would rise behind the roof or crowd the rear window's foot. The
    // sedan's last edge, -0.85, just passes: its limit is -0.95 + 0.05 = -0.90.
    if (z < s.roof_back + 0.05f || std::abs(z - s.back_base) < 0.12f) continue;
    add_pillar({c.xb, s.belt, z}, {c.xr, s.roof, z}, hex(kBlackTrim), c.body.trim());
  }
  const float roof_len = s.screen_top - s.roof_back + 0.1f;
  c.body.add(box({c.xr * 2 + 0.08f, 0.07f, roof_len}, 0.035f, 2),
             place({0, s.roof + 0.01f, (s.screen_top + s.roof_back) * 0.5f}), PartBuilder::white(), paint);
}

// Builds the door as a right-hand one in vehicle space and mirrors each shape for the left. The
// hinge is not mirrored that way, so it takes its side from sign instead.
void add_door(Car& c, Assembly& a, int index, bool left) {
  const CarSpec& s = c.s;
  // Each end is drawn in by 0.008, leaving a gap of 0.016 between neighbouring doors.
  const float front = s.door_edges[index] - 0.008f, back = s.door_edges[index + 1] + 0.008f;
  // add_seats() refers to the doors by these exact names, so a change here must be made there too.
  const std::string name = std::string(index == 0 ? "DoorFront" : "DoorRear") + (left ? "Left" : "Right");
  const float sign = left ? -1.0f : 1.0f;
  // The part's pivot: on the front edge, in the middle of the panel's thickness, so the door
  // swings from its front.
  const Vec3 hinge(sign * (s.width * 0.5f - 0.035f), (c.door_bottom() + s.belt) * 0.5f, front);
  PartBuilder& d = a.part(name, vp::kBody, hinge);
  const Mat4 side = left ? mirror_x() : Mat4(1);
  const float h = s.belt - 0.006f - c.door_bottom();
  std::vector<Vec2> outline{
      {back, c.door_bottom()}, {front, c.door_bottom()}, {front, s.belt - 0.006f}, {back, s.belt - 0.006f}};
  d.add(slab(outline, 0.07f, 0.025f), side * side_on(s.width * 0.5f - 0.035f), PartBuilder::white(), d.paint());
  // The inner lining lies directly against the panel's inner face, 0.07 in from the flank.
  d.add(box({0.02f, h * 0.8f, (front - back) * 0.9f}),
        side * place({s.width * 0.5f - 0.08f, hinge.y, (front + back) * 0.5f}), hex(kSeat), d.interior());
  d.add(box({0.03f, 0.035f, 0.13f}), side * place({s.width * 0.5f + 0.008f, s.belt - 0.11f, back + 0.16f}),
        hex(kBlackTrim), d.trim());
  // Cut from the same glasshouse outline as the fixed panes, so a front door's glass follows the
  // windscreen's slope. The 0.03 margins leave room for the pillars.
  auto pane = clip(glasshouse(s), 0, back + 0.03f, front - 0.03f);
  if (pane.size() >= 3) d.add(flat(side_points(c, pane), {1, 0, 0}), side, Color{}, d.glass());
  if (index == 0) {
    // The mirror, on the door's front corner.
    const Vec3 at(s.width * 0.5f + 0.09f, s.belt + 0.07f, front - 0.12f);
    d.add(box({0.16f, 0.03f, 0.04f}), side * place(at - Vec3(0.06f, 0.0f, 0)), hex(kBlackTrim), d.trim());
    d.add(box({0.13f, 0.1f, 0.07f}, 0.03f, 1), side * place(at + Vec3(0.03f, 0.03f, 0)), PartBuilder::white(),
          d.paint());
    // The glass sits on the housing's rear face, standing slightly proud of it, so it looks back.
    d.add(box({0.11f, 0.08f, 0.01f}), side * place(at + Vec3(0.03f, 0.03f, -0.036f)), hex(0xb9c6cf), d.chrome());
  }
  a.door(name, left);
}

// Each lamp has two layers: a dark lens that belongs to the body, and a glowing plate in a part of
// its own, resting on the lens's outer face. Both headlights share one part, while each brake and
// reversing light has its own.
void add_lamps(Car& c, Assembly& a) {
  const CarSpec& s = c.s;
  const float hx = s.width * 0.5f - 0.24f, hy = s.nose_top - 0.17f;
  c.body.add_mirrored(box({0.3f, 0.13f, 0.05f}), place({hx, hy, c.nose - 0.018f}), hex(kLensOff), c.body.trim());
  PartBuilder& heads = a.part(vp::kHeadlights, vp::kBody, {0, hy, c.nose});
  heads.add_mirrored(box({0.28f, 0.11f, 0.01f}), place({hx, hy, c.nose + 0.012f}), hex(kHeadGlow), heads.glow());
  a.point(vp::kHeadlightLeft, vp::kHeadlights, {-hx, hy, c.nose + 0.02f});
  a.point(vp::kHeadlightRight, vp::kHeadlights, {hx, hy, c.nose + 0.02f});

  const float deck = s.bed_floor > 0 ? s.belt : s.tail_top;
  const float tx = s.width * 0.5f - 0.15f, ty = deck - 0.2f, rx = s.width * 0.5f - 0.33f;
  c.body.add_mirrored(box({0.2f, 0.16f, 0.05f}), place({tx, ty, c.tail + 0.018f}), hex(kTailOff), c.body.trim());
  c.body.add_mirrored(box({0.1f, 0.07f, 0.05f}), place({rx, ty, c.tail + 0.018f}), hex(kLensOff), c.body.trim());
  auto lamp = [&](const char* name, float x, float y, const Vec3& size, unsigned color) {
    // Turned half round so that the part's forward axis points behind the car.
    PartBuilder& p = a.part(name, vp::kBody, {x, y, c.tail - 0.012f}, {0, 180, 0});
    p.add(box(size), place({x, y, c.tail - 0.012f}), hex(color), p.glow());
  };
  lamp(vp::kBrakeLightLeft, -tx, ty, {0.18f, 0.14f, 0.01f}, kBrakeGlow);
  lamp(vp::kBrakeLightRight, tx, ty, {0.18f, 0.14f, 0.01f}, kBrakeGlow);
  lamp(vp::kReverseLightLeft, -rx, ty, {0.08f, 0.05f, 0.01f}, kReverseGlow);
  lamp(vp::kReverseLightRight, rx, ty, {0.08f, 0.05f, 0.01f}, kReverseGlow);
}

void add_face_and_tail(Car& c, Assembly& a) {
  const CarSpec& s = c.s;
  const int trim = c.body.trim();
  const Color black = hex(kBlackTrim);
  for (float end : {c.nose, c.tail}) {
    // Tells the front from the back by sign, which holds because the origin is between the axles.
    const float dir = end > 0 ? 1.0f : -1.0f;
    c.body.add(box({s.width + 0.04f, 0.17f, 0.16f}, 0.05f, 2), place({0, s.sill + 0.11f, end - dir * 0.05f}), black,
               trim);
    // The plate: white with a blue band along its top.
    const float plate_y = s.sill + (end > 0 ? 0.12f : 0.36f), plate_z = end + dir * (end > 0 ? 0.035f : 0.003f);
    c.body.add(box({0.36f, 0.12f, 0.012f}), place({0, plate_y, plate_z}), hex(0xf4f4f0), trim);
    // Slightly deeper than the plate, so the band's face is in front and the two don't flicker.
    c.body.add(box({0.36f, 0.025f, 0.014f}), place({0, plate_y + 0.05f, plate_z}), hex(0x1f4fa0), trim);
  }
  c.body.add(box({s.width * 0.42f, 0.1f, 0.04f}), place({0, s.nose_top - 0.19f, c.nose - 0.005f}), black, trim);
  // The exhaust under the tail on the left, and the filler on the right flank.
  const Vec3 pipe(-s.width * 0.5f + 0.35f, s.sill + 0.04f, c.tail + 0.06f);
  c.body.add(cylinder(0.035f, 0.24f, 8), along_z(pipe - Vec3(0, 0, 0.06f), 0.24f), hex(0x8d9194), c.body.chrome());
  a.point(vp::kExhaust, "", pipe - Vec3(0, 0, 0.13f), {0, 180, 0});
  const Vec3 cap(s.width * 0.5f, s.belt - 0.14f, c.rear_axle() + 0.05f);
  c.body.add(cylinder(0.065f, 0.012f, 12), along_x(cap, 0.012f), PartBuilder::white(), c.body.paint());
  // A quarter turn about y takes forward to the right, so the point faces out of the flank.
  a.point(vp::kFuelCap, vp::kBody, cap + Vec3(0.01f, 0, 0), {0, 90, 0});
}

void add_interior(Car& c, Assembly& a, float driver_x) {
  const CarSpec& s = c.s;
  PartBuilder& in = a.part(vp::kInterior, vp::kBody, {0, s.sill, 0});
  // add_seats() and the camera in build_car() repeat this height; keep all three equal, or
  // occupants and view will drift from the cushions.
  const float cushion = s.sill + 0.27f;
  const Color seat = hex(kSeat);
  add_seat(in, {driver_x, cushion, s.front_seat_z}, 0.5f, seat);
  add_seat(in, {-driver_x, cushion, s.front_seat_z}, 0.5f, seat);
  if (s.rear_seat_z != 0) {
    add_seat(in, {0, cushion + 0.02f, s.rear_seat_z}, s.width - 0.3f, seat, 10);
    // Covers over the rear wheels where they reach into the cabin. At 0.8 long they span the
    // hatch's 0.7 arch.
    in.add_mirrored(box({0.28f, 0.3f, 0.8f}), place({s.width * 0.5f - 0.2f, s.wheel_radius + 0.22f, c.rear_axle()}),
                    hex(kDash), in.trim());
  }
  // The dash's rear edge follows the front seat, which keeps the steering wheel's distance from
  // the driver the same in each car.
  const float dash_back = s.front_seat_z + 0.62f, dash_front = s.door_edges.front() + 0.1f;
  in.add(box({s.width - 0.1f, 0.26f, dash_front - dash_back}, 0.05f, 1),
         place({0, s.belt - 0.09f, (dash_back + dash_front) * 0.5f}), hex(kDash), in.trim());
  in.add(box({0.36f, 0.08f, 0.16f}), place({driver_x, s.belt + 0.05f, dash_back + 0.1f}), hex(kBlackTrim), in.trim());
  in.add(box({0.2f, 0.22f, 0.7f}), place({0, s.sill + 0.2f, s.front_seat_z + 0.25f}), hex(kDash), in.trim());

  PartBuilder& wheel = a.part(vp::kSteeringWheel, vp::kBody, {driver_x, s.belt + 0.02f, dash_back - 0.08f}, {25, 0, 0});
  // Must repeat the part's own position and tilt: the shapes are placed in vehicle space, and the
  // wheel turns about that pivot.
  const Mat4 at = place({driver_x, s.belt + 0.02f, dash_back - 0.08f}, {25, 0, 0});
  const Color black = hex(kBlackTrim);
  wheel.add(steering_wheel_rim(0.17f), at, black, wheel.trim());
  wheel.add(cylinder(0.045f, 0.05f, 10), at * place({0, 0, 0.02f}, {90, 0, 0}), hex(kGreyTrim), wheel.trim());
  // Each spoke is first moved out from the hub along x, then turned about the wheel's axis. It
  // ends at 0.165, just inside the 0.17 rim.
  for (float angle : {90.0f, 270.0f, 180.0f})
    wheel.add(box({0.16f, 0.03f, 0.015f}), at * place(Vec3(0), {0, 0, angle}) * place({0.085f, 0, 0}), black,
              wheel.trim());
}

void add_wheels(Car& c, Assembly& a) {
  const CarSpec& s = c.s;
  // Puts the tyre's outer face 0.05 inside the flank. On the hatch the centre is at 0.84 - 0.095 -
  // 0.05 = 0.695.
  const float track = s.width * 0.5f - s.tyre_width * 0.5f - 0.05f;
  const Model model = wheel_model(s.standard_wheel, 0, s.wheel_radius, s.tyre_width);
  const char* names[2][2] = {{"WheelFrontLeft", "WheelFrontRight"}, {"WheelBackLeft", "WheelBackRight"}};
  for (int axle = 0; axle < 2; ++axle)
    for (int side = 0; side < 2; ++side) {
      WheelMount w;
      w.part = names[axle][side];
      // The height equals the radius, so the tyre just touches the ground at y = 0.
      w.centre = {side ? track : -track, s.wheel_radius, axle ? c.rear_axle() : c.front_axle()};
      w.radius = s.wheel_radius;
      w.width = s.tyre_width;
      w.axle_index = axle;
      w.right = side == 1;
      w.steers = axle == 0;
      a.wheel_mount(w, "", model);
    }
  a.set_standard_wheel(s.standard_wheel);
}

// Pairs each seat with a spot on the ground 0.45 outside the flank and the door beside it. The
// driver's seat is added first.
void add_seats(Car& c, Assembly& a, float driver_x) {
  const CarSpec& s = c.s;
  const float cushion = s.sill + 0.27f, out = s.width * 0.5f + 0.45f;
  a.seat({driver_x, cushion, s.front_seat_z}, {-out, 0, s.front_seat_z + 0.15f}, "DoorFrontLeft");
  a.seat({-driver_x, cushion, s.front_seat_z}, {out, 0, s.front_seat_z + 0.15f}, "DoorFrontRight");
  // The hatch has a back bench to look at but stops here, so only its two front seats can be
  // taken.
  if (!s.rear_doors) return;
  a.seat({driver_x, cushion + 0.02f, s.rear_seat_z}, {-out, 0, s.rear_seat_z + 0.15f}, "DoorRearLeft");
  a.seat({-driver_x, cushion + 0.02f, s.rear_seat_z}, {out, 0, s.rear_seat_z + 0.15f}, "DoorRearRight");
}

// Turns a spec into a finished model. The body part comes first, since the other pieces add to it
// or hang from it. Car keeps a reference to it through later a.part() calls, so Assembly must not
// move its builders as parts are added.
VehicleModel build_car(VehicleKind kind, int variant, const CarSpec& s) {
  Assembly a(kind, variant, s.name, vehicle_paint(s.name, s.color));
  PartBuilder& body = a.part(vp::kBody, "", Vec3(0));
  Car c{s,
        a,
        body,
        s.wheelbase * 0.5f + s.front_overhang,
        -s.wheelbase * 0.5f - s.rear_overhang,
        s.width * 0.5f - 0.05f,
        s.width * 0.5f - 0.17f};
  add_lower_body(c);
  add_bed(c);
  PartBuilder& glass = a.part(vp::kGlass, vp::kBody, Vec3(0));
  add_glasshouse(c, glass);
  add_face_and_tail(c, a);
  add_lamps(c, a);
  // Negative x is the left, so the driver sits on the left; the front passenger mirrors this
  // value.
  const float driver_x = -0.36f;
  add_interior(c, a, driver_x);
  for (bool left : {true, false}) {
    add_door(c, a, 0, left);
    if (s.rear_doors) add_door(c, a, 1, left);
  }
  add_seats(c, a, driver_x);
  add_wheels(c, a);
  const float length = c.nose - c.tail;
  a.shadow(s.width * 1.2f, length * 1.08f);
  // The driver's eye is 0.7 above the seat cushion and a touch ahead of the seat's position.
  a.cameras({driver_x, s.sill + 0.27f + 0.7f, s.front_seat_z + 0.02f}, s.roof, length);
  // The extra 0.05 takes in the roof panel, whose top is 0.045 above the roof line. The width is
  // the body's own and leaves out the door mirrors.
  return a.finish({s.width, s.roof + 0.05f, length});
}

}  // namespace

// Variant 1 is the sedan and any other number gives the hatch, though the number itself is passed
// on unchanged.
VehicleModel build_compact(int variant) {
  CarSpec s{.name = variant == 1 ? "Sedan" : "Hatch", .color = variant == 1 ? 0x5b8fc9u : 0xe2553fu};
  if (variant == 1) {
    // The longer tail and the rear window brought forward to -1.42 leave room for a boot lid.
    // Length becomes 1.945 + 2.225 = 4.17, against the hatch's 3.79.
    s.rear_overhang = 1.0f;
    s.tail_top = 0.98f;
    s.roof_back = -0.95f;
    s.back_base = -1.42f;
    s.door_edges = {0.82f, -0.05f, -0.85f};
    s.rear_doors = true;
    s.cabin_back = -1.32f;
    s.rear_seat_z = -0.92f;
    s.standard_wheel = 0;
  } else {
    s.rear_seat_z = -0.92f;
  }
  return build_car(VehicleKind::compact, variant, s);
}

// Low and wide, with the cabin ending at the doors: rear_seat_z keeps its default of 0, so there
// is no bench.
VehicleModel build_coupe() {
  const CarSpec s{.name = "Coupe",
                  .color = 0xf0b429,
                  .width = 1.76f,
                  .wheelbase = 2.4f,
                  .front_overhang = 0.86f,
                  .rear_overhang = 0.74f,
                  .wheel_radius = 0.31f,
                  .tyre_width = 0.22f,
                  .sill = 0.24f,
                  .belt = 0.8f,
                  .nose_top = 0.6f,
                  .tail_top = 0.84f,
                  .roof = 1.2f,
                  .screen_base = 0.56f,
                  .screen_top = -0.28f,
                  .roof_back = -0.95f,
                  .back_base = -1.7f,
                  .door_edges = {0.53f, -0.62f},
                  .cabin_back = -0.62f,
                  .front_seat_z = -0.35f,
                  .standard_wheel = 1};
  return build_car(VehicleKind::coupe, 0, s);
}

// Sets bed_floor, which turns on the cab and bed branches. The bed runs from -0.54 back to the
// tail at -2.325, with walls 1.02 - 0.74 = 0.28 high.
VehicleModel build_pickup() {
  const CarSpec s{.name = "Pickup",
                  .color = 0x2f9d8f,
                  .wheelbase = 2.75f,
                  .front_overhang = 0.76f,
                  .rear_overhang = 0.95f,
                  .wheel_radius = 0.33f,
                  .tyre_width = 0.21f,
                  .sill = 0.38f,
                  .belt = 1.02f,
                  .nose_top = 0.9f,
                  .roof = 1.58f,
                  .screen_base = 1.02f,
                  .screen_top = 0.42f,
                  .roof_back = -0.48f,
                  .back_base = -0.52f,
                  .door_edges = {0.99f, -0.28f},
                  .cabin_back = -0.52f,
                  .front_seat_z = -0.05f,
                  .bed_floor = 0.74f,
                  .standard_wheel = 4};
  return build_car(VehicleKind::pickup, 0, s);
}

}  // namespace content::art
