#pragma once
// The tools that the vehicle models are built with: an assembly of parts posed in vehicle space, each with its own
// mesh, and the shapes that bodies are made of (bevelled slabs of a side outline, panels laid on a body's side,
// beams between two points).

#include <string>
#include <vector>

#include "content/art/mesh_builder.h"
#include "content/art/vehicles.h"

namespace content::art::vehicle_kit {

Color hex(unsigned rgb);

/// The materials that vehicles share, besides each one's paint.
Material trim();      ///< Plastics, rubber, lamp lenses when off: the colour comes from the vertex colours.
Material chrome();    ///< Bright metal: exhausts, bumpers of old, forks.
Material glass();     ///< Tinted vehicle glass.
Material interior();  ///< Seats, dashboards, door cards.
Material glow();      ///< Lamps when lit: drawn bright whatever the sun does; the colour is the vertex colour.

/// The colours that vehicles reuse.
inline constexpr unsigned kBlackTrim = 0x232528;
inline constexpr unsigned kGreyTrim = 0x55595e;
inline constexpr unsigned kLensOff = 0xd9dfe3;
inline constexpr unsigned kTailOff = 0x7a1a1c;
inline constexpr unsigned kHeadGlow = 0xfff6da;
inline constexpr unsigned kBrakeGlow = 0xff2a22;
inline constexpr unsigned kReverseGlow = 0xf4f4f4;
inline constexpr unsigned kSeat = 0x3e4249;
inline constexpr unsigned kDash = 0x2c2f33;

/// One part being built: shapes are placed in vehicle space and stored in the part's own space.
class PartBuilder {
 public:
  PartBuilder(std::string mesh_name, const Mat4& pose, const Material& paint);

  PartBuilder& add(const Shape& shape, const Mat4& vehicle_space, const Color& color, int material);
  /// The part and its mirror image across x = 0 of the vehicle.
  PartBuilder& add_mirrored(const Shape& shape, const Mat4& vehicle_space, const Color& color, int material);

  int paint() { return b_.material(paint_); }
  int trim() { return b_.material(vehicle_kit::trim()); }
  int chrome() { return b_.material(vehicle_kit::chrome()); }
  int glass() { return b_.material(vehicle_kit::glass()); }
  int interior() { return b_.material(vehicle_kit::interior()); }
  int glow() { return b_.material(vehicle_kit::glow()); }
  /// Paint colour: white under the paint material, which carries the colour.
  static Color white() { return Color::rgb(0xffffff); }

  bool empty() const { return b_.triangle_count() == 0; }
  /// The finished model; `occlude` bakes the shade of the part itself and of the ground into its colours.
  Model build(bool occlude);

 private:
  MeshBuilder b_;
  Mat4 to_local_;
  Mat4 pose_;
  Material paint_;
};

/// A vehicle being assembled: parts with their vehicle-space poses, turned into parent-relative ones at the end.
class Assembly {
 public:
  Assembly(VehicleKind kind, int variant, std::string name, const Material& paint);

  /// A part with a mesh, standing at `position` in vehicle space with `euler` there.
  PartBuilder& part(const std::string& name, const std::string& parent, const Vec3& position,
                    const Vec3& euler = Vec3(0));
  /// A bare point.
  void point(const std::string& name, const std::string& parent, const Vec3& position, const Vec3& euler = Vec3(0));
  /// A part drawing a finished model.
  void model_part(const std::string& name, const std::string& parent, const Vec3& position, const Vec3& euler,
                  Model model);
  /// A row of the wheel table, for a wheel whose parts are made apart.
  void add_wheel_row(WheelMount mount) { model_.wheels.push_back(std::move(mount)); }
  /// A wheel slot (a car's: empty but for the wheel model inside it) and its row in the wheel table.
  void wheel_mount(WheelMount mount, const std::string& parent, const Model& wheel_model);
  void seat(const Vec3& sit, const Vec3& stand, const std::string& door);
  void door(const std::string& part, bool swings_left, float open_angle = 65);
  /// The soft blob under the vehicle.
  void shadow(float width, float length);
  void set_standard_wheel(int model) { model_.standard_wheel = model; }

  /// Points every vehicle carries, placed from the body's size.
  void cameras(const Vec3& eyes, float height, float length);

  VehicleModel finish(const Vec3& size);

 private:
  struct Pending {
    VehiclePart part;
    Mat4 pose;  ///< In vehicle space, without scale.
    std::unique_ptr<PartBuilder> builder;
    bool occlude = true;
  };
  Mat4 pose_of(const std::string& name) const;

  VehicleModel model_;
  std::vector<Pending> parts_;
};

// --- Shapes ----------------------------------------------------------------------------------------------------

/// A polygon extruded `depth` along z, with every edge of its outline rounded by `bevel` in two steps.
Shape slab(std::vector<Vec2> outline, float depth, float bevel);
/// Places a side outline drawn with z to the right and y up (as the vehicle is seen from its left) so that it is
/// extruded across the vehicle, centred on `x`.
Mat4 side_on(float x = 0);
/// The part of a polygon between `lo` and `hi` along one axis (0 for the outline's x, 1 for its y).
std::vector<Vec2> clip(const std::vector<Vec2>& polygon, int axis, float lo, float hi);
/// An arch cut up into an outline's bottom edge: points over a wheel at `centre_z`, from its back to its front.
void add_arch(std::vector<Vec2>& outline, float centre_z, float axle_y, float radius, float bottom_y);
/// A flat convex polygon given in 3D, as one side facing `outward`; `both` adds the other side.
Shape flat(const std::vector<Vec3>& points, const Vec3& outward, bool both = false);
/// A box of cross-section (w, h) running from a to b; its width lies along `side`.
Mat4 beam(const Vec3& a, const Vec3& b, const Vec3& side = Vec3(1, 0, 0));
Shape beam_shape(float w, float h, float length, float bevel = 0);
/// Lays an upright cylinder of the kit, `length` tall, along x or z, centred on `centre`.
Mat4 along_x(const Vec3& centre, float length);
Mat4 along_z(const Vec3& centre, float length);

/// A steering wheel about its own origin, its rim in the xy plane facing -z (towards the driver).
Shape steering_wheel_rim(float radius);
/// A soft seat of cushion, back and headrest, its cushion's top centre at the origin, facing +z.
void add_seat(PartBuilder& p, const Vec3& cushion_top, float width, const Color& color, float recline = 14);
/// A plain seat of three boxes, for rows of them.
void add_bench_seat(PartBuilder& p, const Vec3& cushion_top, float width, const Color& color);

}  // namespace content::art::vehicle_kit
