// Wheels: a lathed tyre round a rim whose face is a disc cut by the design's windows, over a dark hub that shows
// through them.

#include "content/art/wheels.h"

#include <algorithm>
#include <array>

#include "content/art/materials.h"
#include "content/art/mesh_builder.h"

namespace content::art {

namespace {

Color hex(unsigned rgb) { return Color::rgb(rgb); }

struct Finish {
  const char* name;
  unsigned color;
};

// The finishes each design comes in, the first its usual one.
const std::vector<Finish>& finishes(RimDesign rim) {
  // Each list is built once, on the first call, and lives until the program ends, so the returned
  // reference stays valid. A finish is known elsewhere only by its position here, so inserting or
  // reordering entries changes what an existing number means.
  static const std::vector<Finish> hubcap{{"silver", 0xc9cdd1}, {"black", 0x2a2c2f}, {"white", 0xeeeeea}};
  static const std::vector<Finish> alloy{
      {"silver", 0xc9cdd1}, {"graphite", 0x4a4f55}, {"gold", 0xc9a64e}, {"white", 0xeeeeea}};
  static const std::vector<Finish> star{
      {"silver", 0xd4d7da}, {"bronze", 0x9a6f3e}, {"black", 0x26282b}, {"red", 0xc8302c}};
  static const std::vector<Finish> dish{{"chrome", 0xe4e8ec}, {"gold", 0xd1ad55}, {"black", 0x2a2c2f}};
  static const std::vector<Finish> rally{
      {"white", 0xf0f0ec}, {"gold", 0xc9a64e}, {"black", 0x26282b}, {"sky blue", 0x6fb2dc}};
  static const std::vector<Finish> truck{{"white", 0xe8e8e2}, {"silver", 0xb8bcc0}, {"red", 0xb8322c}};
  static const std::vector<Finish> bike{{"black", 0x2a2c2f}, {"silver", 0xc9cdd1}, {"gold", 0xc9a64e}};
  switch (rim) {
    case RimDesign::hubcap: return hubcap;
    case RimDesign::five_spoke: return alloy;
    case RimDesign::star: return star;
    case RimDesign::dish: return dish;
    case RimDesign::rally: return rally;
    case RimDesign::truck: return truck;
    // Both bike designs share this list. As the default it also catches values outside the enum,
    // so callers get a non-empty list and may index entry 0 without checking.
    default: return bike;
  }
}

bool is_bike(RimDesign rim) { return rim == RimDesign::bike_spokes || rim == RimDesign::bike_cast; }

// Proportions of each kind of wheel, against the tread radius.
float usual_width(RimDesign rim, float radius) {
  if (is_bike(rim)) return radius * 0.4f;
  if (rim == RimDesign::truck) return radius * 0.55f;
  return radius * 0.65f;
}
float rim_fraction(RimDesign rim) {
  // The remainder of the radius is the tyre's sidewall: 0.26 of it on a bike, 0.4 on a truck, 0.34
  // otherwise.
  if (is_bike(rim)) return 0.74f;
  if (rim == RimDesign::truck) return 0.6f;
  return 0.66f;
}

Material rim_material() { return {"wheel_rim", Color{}, "", false, 0.7f}; }
Material tyre_material() { return {"tyre", Color{}, "", false, 0.08f}; }

// The tyre: a rounded section turned about the axle. The lathe turns about y, so it is laid onto x.
void add_tyre(MeshBuilder& b, int tyre, float radius, float rim_r, float width, bool knobbly) {
  const float hw = width * 0.5f, side = radius - rim_r;
  // A knobbly tyre's tread is sunk by 12% of the sidewall to leave room for its blocks, which
  // bring the outside back to about `radius`. With radius 0.3 and rim 0.222 the sidewall is 0.078
  // and the tread drops to about 0.2906.
  const float tread = knobbly ? radius - 0.12f * side : radius;
  std::vector<Vec2> section{
      {rim_r, -hw * 0.9f},        {rim_r + 0.55f * side, -hw}, {tread - 0.12f * side, -hw * 0.96f},
      {tread, -hw * 0.72f},       {tread, hw * 0.72f},         {tread - 0.12f * side, hw * 0.96f},
      {rim_r + 0.55f * side, hw}, {rim_r, hw * 0.9f}};
  const int sides = radius > 0.45f ? 20 : 16;
  const Mat4 onto_axle = place(Vec3(0), {0, 0, 90});
  b.add(lathe(section, sides).smooth(60), onto_axle, hex(0x26272a), tyre);
  if (!knobbly) return;
  // Tread blocks in two staggered rows.
  constexpr int kBlocks = 14;
  // Each row holds 14 blocks, and a block fills 45% of its share of the circumference. The extra
  // 0.004 of height sinks the block 0.002 into the tread, so no gap shows beneath it.
  Shape block = box({0.5f * hw, 0.12f * side + 0.004f, 2 * engine::kPi * radius / kBlocks * 0.45f});
  for (int i = 0; i < kBlocks * 2; ++i) {
    // Both rows are walked in one loop of 28 steps, about 12.9 degrees each. Odd and even steps go
    // to opposite rows, which puts the blocks of one beside the gaps of the other.
    float a = 360.0f * float(i) / float(kBlocks * 2);
    float x = (i % 2 ? 0.3f : -0.3f) * hw;
    // The block is first moved out to the tread and then turned about the axle; in the other order
    // it would not travel round the wheel.
    Mat4 at = place(Vec3(0), {a, 0, 0}) * place({x, tread + 0.06f * side, 0});
    b.add(block, at, hex(0x2b2c2f), tyre);
  }
}

// An annular sector: a window between two spokes, from angle a0 to a1 (degrees) and radius r0 to r1.
std::vector<Vec2> sector(float a0, float a1, float r0, float r1, int steps) {
  // The outer arc runs from a0 to a1 and the inner one back again, so the points form one loop
  // that doesn't cross itself. There are 2 * (steps + 1) of them; one step gives a plain
  // four-cornered window.
  std::vector<Vec2> p;
  for (int i = 0; i <= steps; ++i) {
    float a = engine::lerp(a0, a1, float(i) / float(steps)) * engine::kDeg2Rad;
    p.push_back({r1 * std::sin(a), r1 * std::cos(a)});
  }
  for (int i = steps; i >= 0; --i) {
    float a = engine::lerp(a0, a1, float(i) / float(steps)) * engine::kDeg2Rad;
    p.push_back({r0 * std::sin(a), r0 * std::cos(a)});
  }
  return p;
}

std::vector<Vec2> offset(std::vector<Vec2> points, const Vec2& by) {
  for (Vec2& p : points) p += by;
  return points;
}

// Angles start at +y and turn towards +x, as in `sector`: 0 degrees gives (0, r) and 90 gives (r,
// 0).
Vec2 polar(float degrees, float r) {
  float a = degrees * engine::kDeg2Rad;
  return {r * std::sin(a), r * std::cos(a)};
}

// Windows between `spokes` spokes that each take `spoke_share` of the turn.
std::vector<std::vector<Vec2>> spoke_windows(int spokes, float spoke_share, float r0, float r1, int steps) {
  std::vector<std::vector<Vec2>> holes;
  // Five spokes with a share of 0.32 have a pitch of 72 degrees and a gap of 48.96. The first
  // window is centred on 36 and runs from 11.52 to 60.48, which leaves a spoke centred on angle 0.
  const float pitch = 360.0f / float(spokes), gap = pitch * (1 - spoke_share);
  for (int i = 0; i < spokes; ++i) {
    float mid = pitch * (float(i) + 0.5f);
    holes.push_back(sector(mid - gap * 0.5f, mid + gap * 0.5f, r0, r1, steps));
  }
  return holes;
}

std::vector<std::vector<Vec2>> round_windows(int count, float at_r, float hole_r, int sides) {
  std::vector<std::vector<Vec2>> holes;
  for (int i = 0; i < count; ++i)
    holes.push_back(offset(circle_profile(hole_r, sides), polar(360.0f * i / count, at_r)));
  return holes;
}

// The face's windows and how far the face stands out from the tyre's side, by design.
std::vector<std::vector<Vec2>> face_windows(RimDesign rim, float r) {
  // Here `r` is the rim's radius, not the tyre's. No window reaches beyond 0.9 r, so the disc, cut
  // at 1.02 r, keeps an unbroken ring at its edge.
  switch (rim) {
    case RimDesign::hubcap: return spoke_windows(8, 0.55f, 0.72f * r, 0.86f * r, 1);
    case RimDesign::five_spoke: return spoke_windows(5, 0.32f, 0.3f * r, 0.86f * r, 4);
    case RimDesign::star: return spoke_windows(10, 0.45f, 0.3f * r, 0.88f * r, 2);
    case RimDesign::dish: return round_windows(6, 0.5f * r, 0.17f * r, 8);
    case RimDesign::rally: {
      std::vector<std::vector<Vec2>> holes;
      for (int i = 0; i < 4; ++i) {
        // The squares are moved but not turned. As their centres lie on the diagonals, each points
        // a corner at the axle.
        std::vector<Vec2> w = rounded_rect(0.3f * r, 0.3f * r, 0.06f * r, 1);
        holes.push_back(offset(w, polar(45.0f + 90.0f * i, 0.56f * r)));
      }
      return holes;
    }
    case RimDesign::truck: return round_windows(8, 0.7f * r, 0.09f * r, 6);
    case RimDesign::bike_cast: return spoke_windows(3, 0.22f, 0.25f * r, 0.9f * r, 5);
    // Wire wheels have no disc to cut; `wheel` builds them an open band instead.
    case RimDesign::bike_spokes: return {};
  }
  return {};
}

void add_face_details(MeshBuilder& b, RimDesign rim, float r, float face_x, const Color& finish, int metal, int dark) {
  const Mat4 out = place({face_x, 0, 0}, {0, 0, 90});  // Upright cylinders laid along -x, standing out of the face.
  const Color hub = lerp(finish, hex(0x202224), 0.25f);
  switch (rim) {
    case RimDesign::hubcap:
      b.add(cylinder(0.3f * r, 0.02f * r, 12), out, finish, metal);
      b.add(cylinder(0.1f * r, 0.04f * r, 8), out, hub, metal);
      break;
    case RimDesign::dish:
      // The polished lip stands proud of the recessed centre.
      b.add(lathe({{0.98f * r, 0}, {0.98f * r, 0.05f * r}, {0.8f * r, 0.07f * r}, {0.78f * r, 0.02f * r}}, 20), out,
            lerp(finish, hex(0xffffff), 0.3f), metal);
      b.add(cylinder(0.16f * r, 0.05f * r, 8), out, hub, metal);
      break;
    case RimDesign::truck:
      b.add(cylinder(0.42f * r, 0.1f * r, 12), out, finish, metal);
      for (int i = 0; i < 10; ++i) {
        Vec2 p = polar(36.0f * i, 0.32f * r);
        // The nuts sit inside the 0.42 r hub and are longer than it is deep, 0.16 r against 0.1 r,
        // so their ends show above it.
        b.add(cylinder(0.035f * r, 0.16f * r, 6), place({face_x, p.y, p.x}, {0, 0, 90}), hex(0x8a8e92), metal);
      }
      break;
    case RimDesign::bike_spokes: {
      // A thin rim, a hub and crossed wire spokes.
      b.add(cylinder(0.12f * r, 0.5f * r, 10), place({0.25f * r, 0, 0}, {0, 0, 90}), hex(0xb8bcc0), metal);
      // Odd spokes start on one side of the hub and lean forward 22 degrees, even ones start on
      // the other and lean back. Spoke 1 runs from 20 to 42 degrees and spoke 2 from 40 to 18, so
      // they cross. Their outer ends at 0.98 r finish inside the rim band, which spans 0.94 r to
      // 1.02 r.
      for (int i = 0; i < 18; ++i) {
        float side = i % 2 ? 1.0f : -1.0f;
        Vec2 at_hub = polar(20.0f * i, 0.1f * r), at_rim = polar(20.0f * i + 22.0f * side, 0.98f * r);
        b.add(tube({{side * 0.18f * r, at_hub.y, at_hub.x}, {side * 0.04f * r, at_rim.y, at_rim.x}}, 0.008f * r, 3,
                   false),
              Mat4(1), hex(0xc8ccd0), metal);
      }
      break;
    }
    // Five-spoke, star and rally wheels need only this centre cap; the cast bike wheel goes on to
    // get its brake disc.
    default:
      b.add(cylinder(0.14f * r, 0.05f * r, 8), out, hub, metal);
      if (rim != RimDesign::bike_cast) break;
      // The brake disc, bolted on the left behind the spokes.
      b.add(cylinder(0.7f * r, 0.02f * r, 18), place({face_x + 0.06f * r, 0, 0}, {0, 0, 90}), hex(0x9ea2a6), dark);
      break;
  }
}

}  // namespace

int wheel_finish_count(RimDesign rim) { return static_cast<int>(finishes(rim).size()); }

std::string wheel_finish_name(RimDesign rim, int finish) {
  const auto& all = finishes(rim);
  // An unknown finish takes the first name, just as `wheel` takes the first colour, so the two
  // agree.
  return all[finish >= 0 && finish < static_cast<int>(all.size()) ? finish : 0].name;
}

Model wheel(const WheelLook& look) {
  // The floor keeps a zero or negative radius from collapsing the mesh. The usual width below is
  // worked out from this corrected value.
  const float radius = std::max(0.05f, look.radius);
  const float width = look.width > 0 ? look.width : usual_width(look.rim, radius);
  const float rim_r = radius * rim_fraction(look.rim);
  const auto& all = finishes(look.rim);
  const Color finish = hex(all[look.finish >= 0 && look.finish < static_cast<int>(all.size()) ? look.finish : 0].color);

  MeshBuilder b("wheel");
  int metal = b.material(rim_material()), tyre = b.material(tyre_material());
  add_tyre(b, tyre, radius, rim_r, width, look.knobbly);
  // The dark well behind the face, seen through its windows.
  const float face_x = -width * 0.36f;
  // The well ends at -0.33 of the width, slightly inside the face's outer surface at -0.36, so the
  // windows look recessed. A wire wheel goes without, as it would fill the space between the
  // spokes.
  if (look.rim != RimDesign::bike_spokes)
    b.add(cylinder(rim_r * 1.01f, width * 0.75f, 14), place({width * 0.42f, 0, 0}, {0, 0, 90}), hex(0x1c1d1f), tyre);
  if (look.rim == RimDesign::bike_spokes) {
    b.add(lathe({{rim_r * 1.02f, -width * 0.4f},
                 {rim_r * 0.94f, -width * 0.3f},
                 {rim_r * 0.94f, width * 0.3f},
                 {rim_r * 1.02f, width * 0.4f}},
                20),
          place(Vec3(0), {0, 0, 90}), finish, metal);
  } else {
    const float thickness = 0.06f * radius;
    // The disc is cut 2% oversize because it has only 16 sides: the middles of its flats then
    // still reach the rim radius, as 1.02 * cos(11.25 degrees) is about 1.0004.
    Shape face = extrude(circle_profile(rim_r * 1.02f, 16), thickness, face_windows(look.rim, rim_r));
    // The turn about y lays the disc's thickness along the axle, and the half-thickness shift puts
    // its outer surface at `face_x`, where the details start.
    b.add(face, place({face_x + thickness * 0.5f, 0, 0}, {0, 90, 0}), finish, metal);
  }
  add_face_details(b, look.rim, rim_r, face_x, finish, metal, metal);
  return b.build();
}

namespace {
// A wheel's model number is its position here, so new designs belong at the end. Truck and bike
// designs are not offered.
constexpr std::array kPack{RimDesign::hubcap, RimDesign::five_spoke, RimDesign::star, RimDesign::dish,
                           RimDesign::rally};
bool in_pack(int model) { return model >= 0 && model < static_cast<int>(kPack.size()); }
}  // namespace

int wheel_pack_size() { return static_cast<int>(kPack.size()); }
RimDesign wheel_pack_design(int model) { return kPack[in_pack(model) ? model : 0]; }
// A model outside the pack has no variations, although `wheel_pack_design` answers the same number
// with the first design.
int wheel_pack_variations(int model) { return in_pack(model) ? wheel_finish_count(kPack[model]) : 0; }

Model wheel_model(int model, int variation, float radius, float width) {
  // A saved choice from an older or larger pack falls back to the factory wheel.
  if (!in_pack(model) || variation < 0 || variation >= wheel_pack_variations(model)) model = variation = 0;
  // Both numbers are valid by now. A bad variation has reset the model too: model 3 has three
  // finishes, so asking for its variation 3 gives the silver hubcap, not a chrome dish.
  return wheel({.rim = kPack[model], .finish = variation, .radius = radius, .width = width});
}

}  // namespace content::art
