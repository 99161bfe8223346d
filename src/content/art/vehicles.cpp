/*
 * Answers catalogue questions about the vehicles from one constant table, hands out finished
 * models, and turns a model into live objects. The table supplies category and variant count,
 * while a switch sends each kind to its own builder. A finished model is a flat list of parts
 * linked by parent name, which the lookup, pose and spawning code below all resolve by searching
 * that list.
 */
#include "content/art/vehicles.h"

#include "content/art/render_bridge.h"
#include "content/art/vehicles_builders.h"
#include "engine/scene/world.h"

namespace content::art {

namespace {

struct KindRow {
  VehicleKind kind;
  VehicleCategory category;
  int variants;
};

// The catalogue order of each category follows this table.
constexpr KindRow kKinds[] = {
    {VehicleKind::scooter, VehicleCategory::motorbike, 1},   {VehicleKind::street_bike, VehicleCategory::motorbike, 1},
    {VehicleKind::dirt_bike, VehicleCategory::motorbike, 1}, {VehicleKind::compact, VehicleCategory::car, 2},
    {VehicleKind::coupe, VehicleCategory::car, 1},           {VehicleKind::pickup, VehicleCategory::car, 1},
    {VehicleKind::city_bus, VehicleCategory::bus, 1},        {VehicleKind::minibus, VehicleCategory::bus, 1},
    {VehicleKind::box_truck, VehicleCategory::truck, 1},     {VehicleKind::tipper, VehicleCategory::truck, 1},
};

// A kind without a row gets the first one, so it reads as a motorbike with one variant.
const KindRow& row_of(VehicleKind kind) {
  for (const KindRow& r : kKinds)
    if (r.kind == kind) return r;
  return kKinds[0];
}

}  // namespace

int variant_count(VehicleKind kind) { return row_of(kind).variants; }
VehicleCategory category_of(VehicleKind kind) { return row_of(kind).category; }

// Rows expand by variant count: compact, with 2, gives {compact, 0} and {compact, 1} before coupe.
std::vector<VehicleEntry> vehicles_of(VehicleCategory category) {
  std::vector<VehicleEntry> out;
  for (const KindRow& r : kKinds)
    if (r.category == category)
      for (int v = 0; v < r.variants; ++v) out.push_back({r.kind, v});
  return out;
}

Material vehicle_paint(const std::string& vehicle_name, unsigned color) {
  return {vehicle_name + " Paint", Color::rgb(color), "", false, 0.7f};
}

// The first match wins, and the pointer goes stale once `parts` reallocates.
const VehiclePart* VehicleModel::part(std::string_view name) const {
  for (const VehiclePart& p : parts)
    if (p.name == name) return &p;
  return nullptr;
}

// Climbs by parent name until a part has none, multiplying each parent's pose on the left. An
// unknown name counts as identity, so a loop of parents would never end.
Mat4 VehicleModel::pose_of(std::string_view name) const {
  const VehiclePart* p = part(name);
  if (!p) return Mat4(1);
  Mat4 local = engine::trs(p->position, engine::euler(p->euler), p->scale);
  return p->parent.empty() ? local : pose_of(p->parent) * local;
}

int VehicleModel::triangle_count() const {
  int n = 0;
  for (const VehiclePart& p : parts) n += p.model.triangle_count();
  return n;
}

VehicleModel vehicle_model(VehicleKind kind, int variant) {
  switch (kind) {
    case VehicleKind::scooter: return build_scooter();
    case VehicleKind::street_bike: return build_street_bike();
    case VehicleKind::dirt_bike: return build_dirt_bike();
    // The range check keeps a bad variant, such as 2 or -1, from reaching the builder.
    case VehicleKind::compact: return build_compact(variant >= 0 && variant < variant_count(kind) ? variant : 0);
    case VehicleKind::coupe: return build_coupe();
    case VehicleKind::pickup: return build_pickup();
    case VehicleKind::city_bus: return build_city_bus();
    case VehicleKind::minibus: return build_minibus();
    case VehicleKind::box_truck: return build_box_truck();
    case VehicleKind::tipper: return build_tipper();
  }
  return build_compact(0);
}

std::vector<engine::Object*> spawn_vehicle(const VehicleModel& model, engine::Object& root) {
  std::vector<engine::Object*> made;
  // Looks only at indices below i, whose objects are already in `made`; a parent listed after its
  // child would therefore be missed and the child hung from `root`.
  auto parent_of = [&](size_t i) -> engine::Object* {
    const std::string& name = model.parts[i].parent;
    if (name.empty()) return &root;
    // The nearest earlier part of that name: a wheel's model hangs from its own wheel.
    for (size_t k = i; k-- > 0;)
      if (model.parts[k].name == name) return made[k];
    return &root;
  };
  for (size_t i = 0; i < model.parts.size(); ++i) {
    const VehiclePart& p = model.parts[i];
    engine::Object* parent = parent_of(i);
    engine::Object* o = p.model.mesh ? &spawn(p.model, p.name, parent) : &engine::world().create(p.name, parent);
    o->set_local_position(p.position);
    o->set_local_euler(p.euler);
    o->set_local_scale(p.scale);
    // One push for each part keeps made[k] the object of parts[k], which the parent search relies
    // on.
    made.push_back(o);
  }
  return made;
}

}  // namespace content::art
