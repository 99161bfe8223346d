/*
 * Supplies the materials, shapes and assembly steps from which vehicle models are put together. An
 * Assembly collects named parts with poses in vehicle space, and part() returns a PartBuilder that
 * takes its geometry in vehicle space too and moves it into the part's own frame. finish() builds
 * the meshes, turns each pose into one relative to the parent and moves the model out, so it must
 * be the last call. The shape helpers make outlines, solids and placements to hand to a
 * PartBuilder.
 */
#include "content/art/vehicle_kit.h"

#include <algorithm>

#include "content/art/materials.h"
#include "content/art/models.h"
#include "content/art/polygon.h"

namespace content::art::vehicle_kit {

Color hex(unsigned rgb) { return Color::rgb(rgb); }

Material trim() { return {"vehicle_trim", Color{}, "", false, 0.35f}; }
Material chrome() { return {"vehicle_chrome", Color{}, "", false, 0.85f}; }
Material glass() { return {"vehicle_glass", Color{0.32f, 0.42f, 0.5f, 0.55f}, "", true, 0.95f}; }
Material interior() { return {"vehicle_interior", Color{}, "", false, 0.1f}; }
Material glow() { return materials::light(); }

// --- Parts -----------------------------------------------------------------------------------------------------

PartBuilder::PartBuilder(std::string mesh_name, const Mat4& pose, const Material& paint)
    : b_(std::move(mesh_name)), to_local_(glm::inverse(pose)), pose_(pose), paint_(paint) {}

// The inverse pose takes the shape into the part's frame: for an unturned part at (0, 1, 0), a
// shape placed at (0, 1.5, 0) ends up at (0, 0.5, 0).
PartBuilder& PartBuilder::add(const Shape& shape, const Mat4& vehicle_space, const Color& color, int material) {
  b_.add(shape, to_local_ * vehicle_space, color, material);
  return *this;
}

PartBuilder& PartBuilder::add_mirrored(const Shape& shape, const Mat4& vehicle_space, const Color& color,
                                       int material) {
  add(shape, vehicle_space, color, material);
  // The mirror applies in vehicle space, before to_local_, so the twin lands across the vehicle's
  // middle and not across the part's own.
  return add(shape, mirror_x() * vehicle_space, color, material);
}

Model PartBuilder::build(bool occlude) {
  // The ground only shades a part that stands upright; a tilted one (a raked fork) is shaded by itself alone.
  const bool upright = glm::length(Vec3(pose_[1]) - engine::kUp) < 1e-4f;
  // The ground height is given in the part's frame: for a part whose origin is 0.6 m up, the road
  // is at -0.6. That holds only while the part's y axis points up, hence the test above.
  const Occlusion shade{
      .rays = 20, .distance = 0.45f, .strength = 0.55f, .ground = upright, .ground_height = -pose_[3].y};
  return b_.build(occlude ? &shade : nullptr);
}

Assembly::Assembly(VehicleKind kind, int variant, std::string name, const Material& paint) {
  model_.kind = kind;
  model_.variant = variant;
  model_.name = std::move(name);
  model_.paint = paint;
}

// Returns the first match, or the vehicle's origin for an unknown name. Wheel models share one
// name, so finish() does not use them as parents.
Mat4 Assembly::pose_of(const std::string& name) const {
  for (const Pending& p : parts_)
    if (p.part.name == name) return p.pose;
  return Mat4(1);
}

// Position and euler are in vehicle space even when a parent is named. The returned reference
// survives later calls, because the builder lives on the heap while parts_ may move its elements,
// but it ends when finish() clears parts_.
PartBuilder& Assembly::part(const std::string& name, const std::string& parent, const Vec3& position,
                            const Vec3& euler) {
  Pending p;
  p.part.name = name;
  p.part.parent = parent;
  p.pose = engine::trs(position, engine::euler(euler), Vec3(1));
  p.builder = std::make_unique<PartBuilder>(model_.name + " " + name, p.pose, model_.paint);
  parts_.push_back(std::move(p));
  return *parts_.back().builder;
}

void Assembly::point(const std::string& name, const std::string& parent, const Vec3& position, const Vec3& euler) {
  Pending p;
  p.part.name = name;
  p.part.parent = parent;
  p.pose = engine::trs(position, engine::euler(euler), Vec3(1));
  parts_.push_back(std::move(p));
}

void Assembly::model_part(const std::string& name, const std::string& parent, const Vec3& position, const Vec3& euler,
                          Model model) {
  point(name, parent, position, euler);
  parts_.back().part.model = std::move(model);
}

void Assembly::wheel_mount(WheelMount mount, const std::string& parent, const Model& wheel_model) {
  point(mount.part, parent, mount.centre);
  // The mirror that lets one wheel model serve both sides is kept in scale and not in the pose.
  // finish() writes only position and euler, so it stays.
  if (mount.right) parts_.back().part.scale = Vec3(-1, 1, 1);
  Pending inside;
  inside.part = {vehicle_parts::kWheelModel, mount.part, Vec3(0), Vec3(0), Vec3(1), wheel_model};
  inside.pose = parts_.back().pose;
  // Several wheels hold a part of this name: it is found under its own wheel.
  parts_.push_back(std::move(inside));
  // Moved from only here, after the slot and its child have read the part's name.
  model_.wheels.push_back(std::move(mount));
}

void Assembly::shadow(float width, float length) {
  Pending p;
  // Lifted clear of the road while the springs settle the body a little lower than at rest.
  p.part = {vehicle_parts::kShadow, "", Vec3(0, 0.03f, 0), Vec3(0), Vec3(1), blob_shadow(width, length)};
  p.pose = glm::translate(Mat4(1), p.part.position);
  parts_.push_back(std::move(p));
}

void Assembly::seat(const Vec3& sit, const Vec3& stand, const std::string& door) {
  // Read before the seat is added, so the first seat gets SitPos0 and StandPos0. The sitting point
  // belongs to the body and moves with it; the standing point has no parent.
  const std::string n = std::to_string(model_.seats.size());
  point("SitPos" + n, vehicle_parts::kBody, sit);
  // Standing beside the vehicle, facing it.
  point("StandPos" + n, "", stand, {0, stand.x < sit.x ? 90.0f : 270.0f, 0});
  model_.seats.push_back({"SitPos" + n, "StandPos" + n, door});
}

void Assembly::door(const std::string& part, bool swings_left, float open_angle) {
  model_.doors.push_back({part, swings_left, open_angle});
}

// The chase camera backs off as the vehicle grows: height 1.5 and length 4 put it at y 3.2 and z
// -6.2, which is 4.2 m behind the tail of a vehicle centred on the origin.
void Assembly::cameras(const Vec3& eyes, float height, float length) {
  point(vehicle_parts::kInteriorCamera, vehicle_parts::kBody, eyes);
  point(vehicle_parts::kChaseCamera, "", {0, height + 1.3f + 0.1f * length, -length * 0.5f - 3.2f - 0.25f * length},
        {12, 0, 0});
}

VehicleModel Assembly::finish(const Vec3& size) {
  model_.size = size;
  for (Pending& p : parts_) {
    // A part that received no geometry keeps the model it already has, so bare points and
    // ready-made models pass through unchanged.
    if (p.builder && !p.builder->empty()) p.part.model = p.builder->build(p.occlude);
    // A wheel model's pose is its slot's; every other part's parent is found by name.
    Mat4 parent = p.part.name == vehicle_parts::kWheelModel ? p.pose
                  : p.part.parent.empty()                   ? Mat4(1)
                                                            : pose_of(p.part.parent);
    // An unturned parent at (0, 0.5, 1) and a part at (0.7, 0.5, 1.2) give a local position of
    // (0.7, 0, 0.2).
    Mat4 local = glm::inverse(parent) * p.pose;
    p.part.position = Vec3(local[3]);
    // quat_cast needs a pure rotation. The poses provide one because they are all built without
    // scale.
    p.part.euler = engine::to_euler(glm::quat_cast(engine::Mat3(local)));
    for (int k = 0; k < 3; ++k)
      if (std::abs(p.part.euler[k]) < 1e-3f || std::abs(p.part.euler[k] - 360) < 1e-3f) p.part.euler[k] = 0;
  }
  // Moved out only now: the loop above finds parents by their names.
  for (Pending& p : parts_) model_.parts.push_back(std::move(p.part));
  parts_.clear();
  return std::move(model_);
}

// --- Shapes ----------------------------------------------------------------------------------------------------

namespace {

// Moves each corner along the bisector of its edges, far enough that both edges shift by d: at a
// right angle the dot product is 0.707 and the corner moves 1.41 d. The floor of 0.35 limits sharp
// corners to about 2.86 d. The ring must be anticlockwise and free of repeated points, since a
// zero-length edge cannot be normalised.
std::vector<Vec2> inset(const std::vector<Vec2>& ring, float d) {
  std::vector<Vec2> out(ring.size());
  const size_t n = ring.size();
  for (size_t i = 0; i < n; ++i) {
    Vec2 p0 = ring[(i + n - 1) % n], p1 = ring[i], p2 = ring[(i + 1) % n];
    Vec2 e1 = glm::normalize(p1 - p0), e2 = glm::normalize(p2 - p1);
    Vec2 n1(-e1.y, e1.x), n2(-e2.y, e2.x);  // Inward, for an anticlockwise ring.
    Vec2 m = n1 + n2;
    m = glm::length(m) > 1e-5f ? glm::normalize(m) : n1;
    out[i] = p1 + m * (d / std::max(glm::dot(m, n1), 0.35f));
  }
  return out;
}

// Chooses the winding whose normal agrees with outward, so only the rough direction of outward
// matters. When a, b and c lie on one line, the triangle a, c, d decides instead.
void oriented_quad(Shape& s, uint32_t a, uint32_t b, uint32_t c, uint32_t d, const Vec3& outward) {
  Vec3 n = glm::cross(s.positions[b] - s.positions[a], s.positions[c] - s.positions[a]);
  if (glm::length(n) < 1e-12f) n = glm::cross(s.positions[c] - s.positions[a], s.positions[d] - s.positions[a]);
  if (glm::dot(n, outward) >= 0)
    s.add_quad(a, b, c, d);
  else
    s.add_quad(a, d, c, b);
}

// Drops points that repeat their neighbour, which clipping leaves behind.
std::vector<Vec2> tidy(const std::vector<Vec2>& in) {
  // The ring is closed, so the last point is compared with the first as well.
  std::vector<Vec2> out;
  for (const Vec2& p : in)
    if (out.empty() || glm::distance(out.back(), p) > 1e-4f) out.push_back(p);
  while (out.size() > 1 && glm::distance(out.front(), out.back()) <= 1e-4f) out.pop_back();
  return out;
}

}  // namespace

// Extrudes an outline in xy to a solid centred on z = 0 with a rounded rim. Either direction of
// outline will do, as it is turned anticlockwise here; fewer than three distinct points give an
// empty shape.
Shape slab(std::vector<Vec2> outline, float depth, float bevel) {
  Shape s;
  s.crease = 50;
  outline = tidy(outline);
  if (outline.size() < 3) return s;
  if (signed_area(outline) < 0) std::reverse(outline.begin(), outline.end());
  // Kept below half the depth so that the rim's rings stay in order: at depth 0.1 the most is
  // 0.045, which leaves a flat side 0.01 wide.
  bevel = std::clamp(bevel, 0.0f, depth * 0.45f);
  const float half = depth * 0.5f;
  // Rings round the rounded rim: (inset, z) from the front face round to the side and on to the back face.
  constexpr float kSin45 = 0.70710678f;
  const Vec2 rim[] = {{bevel, -half},    {bevel * (1 - kSin45), -half + bevel * (1 - kSin45)}, {0, -half + bevel},
                      {0, half - bevel}, {bevel * (1 - kSin45), half - bevel * (1 - kSin45)},  {bevel, half}};
  const size_t n = outline.size();
  // Each ring has one vertex per outline point in the same order, so first[r] + i is corner i of
  // ring r and neighbouring rings join by index.
  std::vector<uint32_t> first;
  for (const Vec2& r : rim) {
    first.push_back(static_cast<uint32_t>(s.positions.size()));
    for (const Vec2& p : r.x > 0 ? inset(outline, r.x) : outline) s.add_vertex({p, r.y});
  }
  for (size_t r = 0; r + 1 < std::size(rim); ++r)
    for (size_t i = 0; i < n; ++i) {
      size_t j = (i + 1) % n;
      Vec2 e = outline[j] - outline[i];
      float z = (rim[r].y + rim[r + 1].y) < 0 ? -1.0f : (rim[r].y + rim[r + 1].y) > 0 ? 1.0f : 0.0f;
      // On an anticlockwise ring (e.y, -e.x) points away from the inside; z leans it towards the
      // face that the strip is nearer to.
      Vec3 out(Vec2(e.y, -e.x) * 0.5f / std::max(glm::length(e), 1e-6f), z * 0.5f);
      oriented_quad(s, first[r] + i, first[r] + j, first[r + 1] + j, first[r + 1] + i, out);
    }
  // The first and last rings use this same inset, so the indices fit both. The front cap swaps two
  // corners to face the other way from the back one.
  std::vector<uint32_t> tris = triangulate(inset(outline, bevel));
  const uint32_t front = first.front(), back = first.back();
  for (size_t i = 0; i + 2 < tris.size(); i += 3) {
    s.add_triangle(front + tris[i], front + tris[i + 2], front + tris[i + 1]);
    s.add_triangle(back + tris[i], back + tris[i + 1], back + tris[i + 2]);
  }
  return s;
}

// Turns the outline's x into the vehicle's z and keeps y, so side profiles are drawn as (z, y)
// points; a slab's depth then runs along the vehicle's x.
Mat4 side_on(float x) { return place({x, 0, 0}, {0, -90, 0}); }

// Keeps the part of the polygon between lo and hi on one axis, cutting with one bound after the
// other. A polygon wholly outside comes back empty, which slab accepts.
std::vector<Vec2> clip(const std::vector<Vec2>& polygon, int axis, float lo, float hi) {
  auto cut = [axis](const std::vector<Vec2>& in, float bound, bool keep_above) {
    std::vector<Vec2> out;
    auto inside = [&](const Vec2& p) { return keep_above ? p[axis] >= bound : p[axis] <= bound; };
    for (size_t i = 0; i < in.size(); ++i) {
      const Vec2 &a = in[i], &b = in[(i + 1) % in.size()];
      if (inside(a)) out.push_back(a);
      // The ends lie on different sides of the bound, so the divisor is not zero. The edge from
      // (0, 0) to (4, 2), cut at x = 1, gives (1, 0.5).
      if (inside(a) != inside(b)) out.push_back(a + (b - a) * ((bound - a[axis]) / (b[axis] - a[axis])));
    }
    return out;
  };
  return tidy(cut(cut(polygon, lo, true), hi, false));
}

// Appends ten points over the top of the wheel from low z to high z, so the outline must be
// running that way. Both ends sit at bottom_y: axle 0.3, bottom 0.2 and radius 0.4 give drop 0.25,
// and 0.3 - 0.4 * 0.25 = 0.2. Beyond the clamp, which keeps asin in range, the ends no longer
// reach bottom_y.
void add_arch(std::vector<Vec2>& outline, float centre_z, float axle_y, float radius, float bottom_y) {
  float drop = std::clamp((axle_y - bottom_y) / radius, -0.9f, 0.9f);
  float start = engine::kPi + std::asin(drop), end = -std::asin(drop);
  constexpr int kSteps = 9;
  for (int i = 0; i <= kSteps; ++i) {
    float a = engine::lerp_unclamped(start, end, float(i) / kSteps);
    outline.push_back({centre_z + radius * std::cos(a), axle_y + radius * std::sin(a)});
  }
}

Shape flat(const std::vector<Vec3>& points, const Vec3& outward, bool both) {
  Shape s;
  s.crease = 0;
  if (points.size() < 3) return s;
  for (const Vec3& p : points) s.add_vertex(p);
  Vec3 n(0);
  // Summing over the whole fan lets the polygon's overall direction decide, even if its first
  // triangle has no area. The fan starts at point 0, so the points should form a convex outline.
  for (size_t i = 1; i + 1 < points.size(); ++i) n += glm::cross(points[i] - points[0], points[i + 1] - points[0]);
  bool keep = glm::dot(n, outward) >= 0;
  for (uint32_t i = 1; i + 1 < points.size(); ++i) {
    if (keep || both) s.add_triangle(0, i, i + 1);
    if (!keep || both) s.add_triangle(0, i + 1, i);
  }
  return s;
}

// Puts z along the beam, x as near to side as a right angle allows, and the origin midway. The
// points must differ, and a vertical beam needs a side that is not vertical, because the fallback
// crosses with up. The matrix holds no length, so the shape must be made as long as the gap.
Mat4 beam(const Vec3& a, const Vec3& b, const Vec3& side) {
  Vec3 z = glm::normalize(b - a);
  Vec3 x = side - z * glm::dot(side, z);
  x = glm::length(x) > 1e-5f ? glm::normalize(x) : glm::normalize(glm::cross(engine::kUp, z));
  Vec3 y = glm::cross(z, x);
  Mat4 m(1);
  m[0] = engine::Vec4(x, 0);
  m[1] = engine::Vec4(y, 0);
  m[2] = engine::Vec4(z, 0);
  m[3] = engine::Vec4((a + b) * 0.5f, 1);
  return m;
}

Shape beam_shape(float w, float h, float length, float bevel) { return box({w, h, length}, bevel, 1); }

// The right-hand placement acts first: it lowers a shape standing on y = 0 by half its length, so
// that the turn leaves it centred on the given point.
Mat4 along_x(const Vec3& centre, float length) { return place(centre, {0, 0, 90}) * place({0, -length * 0.5f, 0}); }
Mat4 along_z(const Vec3& centre, float length) { return place(centre, {90, 0, 0}) * place({0, -length * 0.5f, 0}); }

Shape steering_wheel_rim(float radius) {
  const float grip = radius * 0.12f;
  std::vector<Vec2> section;
  // Steps of 60 degrees from -90 to 270 make the seventh point repeat the first, which closes the
  // grip's section.
  for (int i = 0; i <= 6; ++i) {
    float a = (-90.0f + 60.0f * float(i)) * engine::kDeg2Rad;
    section.push_back({radius + grip * std::cos(a), grip * std::sin(a)});
  }
  Shape ring = lathe(section, 16).smooth(70);
  // Turned about y, the ring lies flat; stand it up in the xy plane.
  const Mat4 up = place(Vec3(0), {90, 0, 0});
  for (Vec3& p : ring.positions) p = Vec3(up * engine::Vec4(p, 1));
  return ring;
}

void add_seat(PartBuilder& p, const Vec3& top, float width, const Color& color, float recline) {
  const int m = p.interior();
  p.add(box({width, 0.13f, 0.5f}, 0.05f, 1), place(top + Vec3(0, -0.065f, 0.02f)), color, m);
  const float a = -recline;
  const Vec3 back_base = top + Vec3(0, -0.02f, -0.24f);
  // Must follow the same angle as the boxes' tilt, or the headrest leaves the line of the back. A
  // recline of 15 degrees gives (0, 0.97, -0.26), which sets the headrest 0.18 m behind the base.
  const Vec3 up(0, std::cos(a * engine::kDeg2Rad), std::sin(a * engine::kDeg2Rad));
  p.add(box({width * 0.96f, 0.6f, 0.13f}, 0.05f, 1), place(back_base + up * 0.31f, {a, 0, 0}), color, m);
  p.add(box({width * 0.5f, 0.15f, 0.1f}), place(back_base + up * 0.7f, {a, 0, 0}), lerp(color, hex(0x000000), 0.15f),
        m);
}

void add_bench_seat(PartBuilder& p, const Vec3& top, float width, const Color& color) {
  const int m = p.interior();
  p.add(box({width, 0.12f, 0.44f}), place(top + Vec3(0, -0.06f, 0.02f)), color, m);
  p.add(box({width, 0.62f, 0.1f}), place(top + Vec3(0, 0.27f, -0.22f), {-10, 0, 0}), color, m);
  // One central leg, reaching 0.565 m below the seat's top and 5 mm into the cushion.
  p.add(box({0.05f, 0.45f, 0.05f}), place(top + Vec3(0, -0.34f, 0)), hex(kGreyTrim), p.trim());
}

}  // namespace content::art::vehicle_kit
