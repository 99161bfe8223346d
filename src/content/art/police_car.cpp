/*
 * Builds the police car from a stock compact vehicle, which is renamed and repainted, then given
 * stripes, a light bar and a push bar as extra parts. Most of their placement is measured from the
 * bounds of the body, glass and doors, so they follow the base car's shape. Repainting comes first
 * because the new parts are built with the model's current paint.
 */
#include "content/art/police_car.h"

#include <algorithm>

#include "content/art/vehicle_kit.h"
#include "content/art/vehicles_builders.h"

namespace content::art {

namespace {

using namespace vehicle_kit;

constexpr unsigned kPoliceWhite = 0xf2f3f5;
constexpr unsigned kPoliceBlue = 0x16357a;
constexpr unsigned kPinstripe = 0xf2c230;
// Dark lenses read as switched off; the bright glow colours go on the separate lit parts.
constexpr unsigned kRedLens = 0x7a1216, kBlueLens = 0x142a6e;
constexpr unsigned kRedGlow = 0xff2a2a, kBlueGlow = 0x3a6cff;

// The box is taken through the part's pose, so that boxes of different parts can be compared in
// vehicle space. An absent part or one without a mesh gives a default box.
engine::Bounds bounds_of(const VehicleModel& m, std::string_view part) {
  const VehiclePart* p = m.part(part);
  if (!p || !p->model.mesh) return {};
  return p->model.mesh->bounds.transformed(m.pose_of(part));
}

/// The saloon's paint, everywhere it is drawn, becomes the police's own.
void repaint(VehicleModel& m) {
  // Copied before the paint is replaced, since the parts' materials are matched by the old name.
  const std::string old = m.paint.name;
  m.paint = vehicle_paint("Viatura", kPoliceWhite);
  for (VehiclePart& p : m.parts)
    for (Material& material : p.model.materials)
      if (material.name == old) material = m.paint;
}

/// A part hanging from the body, built in vehicle space.
void add_body_part(VehicleModel& m, const std::string& name, PartBuilder& b) {
  m.parts.push_back({name, vehicle_parts::kBody, Vec3(0), Vec3(0), Vec3(1), b.build(false)});
}

/// The doors' extent: the blue band runs along them, just proud of their skin.
engine::Bounds door_span(const VehicleModel& m) {
  // Starts from a real door, so the model must have at least one.
  engine::Bounds span = bounds_of(m, m.doors.front().part);
  for (const DoorMount& d : m.doors) {
    engine::Bounds b = bounds_of(m, d.part);
    span.encapsulate(b.min);
    span.encapsulate(b.max);
  }
  return span;
}

void add_stripes(VehicleModel& m, const Mat4& body) {
  const engine::Bounds doors = door_span(m);
  const float sill = bounds_of(m, vehicle_parts::kGlass).min.y;
  const float length = doors.size().z - 0.1f, x = doors.max.x + 0.004f;
  // Halfway from door bottom to glass bottom: with 0.3 and 0.9 the blue band centres on 0.6 and
  // ends at 0.68, and the pinstripe starts at 0.695.
  const float band_y = doors.min.y + (sill - doors.min.y) * 0.5f;
  PartBuilder b("Viatura Stripes", body, m.paint);
  auto side_panel = [&](float y, float height, unsigned colour) {
    b.add_mirrored(box({0.008f, height, length}), place({x, y, doors.center().z}), hex(colour), b.trim());
  };
  side_panel(band_y, 0.16f, kPoliceBlue);
  side_panel(band_y + 0.11f, 0.03f, kPinstripe);
  add_body_part(m, "Stripes", b);
}

/// The bar across the roof: a dark base with a red lens on the left and a blue one on the right; the lit lamps are
/// parts of their own over the lenses.
void add_light_bar(VehicleModel& m, const Mat4& body) {
  const engine::Bounds shell = bounds_of(m, vehicle_parts::kBody), glass = bounds_of(m, vehicle_parts::kGlass);
  const float roof = shell.max.y, z = glass.center().z;
  // A body 1.8 m wide gives 0.594, capped to 0.55; one 1.5 m wide gives 0.495. At 0.55 each lens
  // runs from 0.06 to 0.55 off centre, clear of the grey middle block, which ends at 0.05.
  const float half = std::min(0.55f, shell.size().x * 0.33f);
  PartBuilder base("Viatura LightBar", body, m.paint);
  base.add(box({half * 2 + 0.06f, 0.05f, 0.28f}, 0.015f), place({0, roof + 0.045f, z}), hex(kBlackTrim), base.trim());
  base.add(box({0.1f, 0.09f, 0.24f}, 0.01f), place({0, roof + 0.11f, z}), hex(kGreyTrim), base.trim());
  for (float side : {-1.0f, 1.0f})
    base.add(box({half - 0.06f, 0.08f, 0.22f}, 0.02f), place({side * (half * 0.5f + 0.03f), roof + 0.11f, z}),
             hex(side < 0 ? kRedLens : kBlueLens), base.trim());
  add_body_part(m, police_parts::kLightBar, base);
  // Each lit box is slightly larger than its lens on every axis, so it covers the lens when drawn
  // and their faces don't coincide.
  for (float side : {-1.0f, 1.0f}) {
    PartBuilder lit(side < 0 ? "Viatura RedLamp" : "Viatura BlueLamp", body, m.paint);
    lit.add(box({half - 0.05f, 0.085f, 0.23f}, 0.02f), place({side * (half * 0.5f + 0.03f), roof + 0.11f, z}),
            hex(side < 0 ? kRedGlow : kBlueGlow), lit.glow());
    add_body_part(m, side < 0 ? police_parts::kRedLamp : police_parts::kBlueLamp, lit);
  }
}

/// The push bar before the grille: two uprights and two rails.
void add_push_bar(VehicleModel& m, const Mat4& body) {
  const engine::Bounds shell = bounds_of(m, vehicle_parts::kBody);
  const float z = shell.max.z + 0.07f, w = shell.size().x * 0.28f;
  PartBuilder b("Viatura PushBar", body, m.paint);
  for (float side : {-1.0f, 1.0f})
    b.add(box({0.06f, 0.42f, 0.06f}, 0.01f), place({side * w, 0.55f, z}), hex(kBlackTrim), b.trim());
  // Both heights fall within the uprights, which run from 0.34 to 0.76; the rails stand 5 mm proud
  // of them in front.
  for (float y : {0.42f, 0.7f})
    b.add(box({w * 2 + 0.1f, 0.05f, 0.05f}, 0.01f), place({0, y, z + 0.01f}), hex(kBlackTrim), b.trim());
  add_body_part(m, "PushBar", b);
}

VehicleModel build_police_car() {
  VehicleModel m = vehicle_model(VehicleKind::compact, 1);
  m.name = "Viatura";
  repaint(m);
  const Mat4 body = m.pose_of(vehicle_parts::kBody);
  add_stripes(m, body);
  add_light_bar(m, body);
  add_push_bar(m, body);
  return m;
}

}  // namespace

VehicleModel police_car_model() {
  // Built on the first call only; each caller gets a copy of the model to change.
  static const VehicleModel built = build_police_car();
  return built;
}

}  // namespace content::art
