#include "content/templates/vehicles.h"

#include "content/art/materials.h"
#include "content/art/mesh_builder.h"
#include "content/art/models.h"
#include "content/art/render_bridge.h"
#include "content/art/vehicles.h"
#include "content/templates/vehicle_extras.h"
#include "content/templates/vehicle_seats.h"
#include "content/templates/vehicle_sounds.h"
#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/wheel_collider.h"
#include "engine/render/light.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"
#include "engine/scene/object.h"
#include "engine/scene/templates.h"
#include "engine/scene/world.h"
#include "game/vehicle/bike_control.h"
#include "game/vehicle/centre_of_mass.h"
#include "game/vehicle/control_scheme.h"
#include "game/vehicle/headlights.h"
#include "game/vehicle/skidmarks.h"
#include "game/vehicle/vehicle_control.h"

namespace content::templates {

using engine::Color;
using engine::Object;
using engine::Vec3;
using game::BikeControl;
using PDV::VehicleControl;

namespace {

constexpr const char* kWheelDust = "PoeiraRoda";

VehicleSpec bike(std::string name, art::VehicleKind model, float mass, float power, float top_speed) {
  VehicleSpec s;
  s.name = std::move(name);
  s.category = VehicleCategory::motorbike;
  s.model = model;
  s.top_speed = top_speed;
  s.mass = mass;
  s.power = power;
  s.boost_power = power * 1.25f;
  s.centre_of_mass = {0, 0.25f, -0.25f};
  s.springs = 35000;
  s.dampers = 4000;
  s.max_steer = 30;
  s.brake_power = 3000;
  s.wheel_mass = 15;
  return s;
}

VehicleSpec car(std::string name, art::VehicleKind model, int variant, float mass, float power, float top_speed) {
  VehicleSpec s;
  s.top_speed = top_speed;
  s.name = std::move(name);
  s.model = model;
  s.variant = variant;
  s.mass = mass;
  s.power = power;
  s.boost_power = power * 1.4f;
  return s;
}

/// A pickup stands tall on its springs: its weight sits low in the chassis and the springs are stiffer, so that it
/// stays on its wheels at full lock near its top speed.
VehicleSpec pickup(VehicleSpec s) {
  s.centre_of_mass = {0, 0.3f, 0};
  s.springs = 32000;
  s.dampers = 2000;
  return s;
}

VehicleSpec heavy(std::string name, VehicleCategory category, art::VehicleKind model, float mass) {
  VehicleSpec s;
  s.name = std::move(name);
  s.category = category;
  s.model = model;
  s.mass = mass;
  s.power = mass * 0.012f;
  s.boost_power = s.power;
  s.centre_of_mass = {0, 0.65f, 0};
  s.springs = mass * 20;
  s.dampers = mass * 1.6f;
  s.suspension = 0.25f;
  s.max_steer = 30;
  s.brake_power = 8000 + mass * 1.2f;
  s.wheel_mass = 100;
  s.top_speed = category == VehicleCategory::bus ? 100 : 110;
  return s;
}

using art::VehicleKind;

std::vector<VehicleSpec> make_specs() {
  return {
      bike("Mobilete", VehicleKind::scooter, 150, 14, 90),
      bike("MotoTrilha", VehicleKind::dirt_bike, 170, 17, 130),
      bike("MotoEsportiva", VehicleKind::street_bike, 200, 21, 190),
      car("Compacto", VehicleKind::compact, 0, 1100, 17, 165),
      car("Sedan", VehicleKind::compact, 1, 1350, 22, 190),
      car("Esportivo", VehicleKind::coupe, 0, 1250, 24, 230),
      pickup(car("Picape", VehicleKind::pickup, 0, 1600, 25, 170)),
      heavy("OnibusUrbano", VehicleCategory::bus, VehicleKind::city_bus, 11000),
      heavy("MicroOnibus", VehicleCategory::bus, VehicleKind::minibus, 5000),
      heavy("CaminhaoBau", VehicleCategory::truck, VehicleKind::box_truck, 7000),
      heavy("CaminhaoTruck", VehicleCategory::truck, VehicleKind::tipper, 12000),
  };
}

// ---- parts ----

Object& child(Object& parent, const char* name, Vec3 at) {
  Object& o = engine::world().create(name, &parent);
  o.set_local_position(at);
  return o;
}

engine::Ref<engine::AudioSource> source(Object& on, engine::AudioClipPtr clip, bool loop, float max_distance = 60) {
  auto& s = on.add<engine::AudioSource>();
  s.clip = std::move(clip);
  s.loop = loop;
  s.play_on_awake = loop;
  s.volume = 0;
  s.spatial_blend = 1;
  s.min_distance = 3;
  s.max_distance = max_distance;
  if (!loop) s.volume = 0.8f;
  return &s;
}

void engine_sources(Object& root, game::EngineSounds& out, EngineVoice voice, Vec3 at) {
  const EngineSoundSet& set = engine_sounds(voice);
  Object& motor = child(root, "Motor", at);
  out.IdleEngine = source(motor, set.idle, true);
  out.LowEngine = source(motor, set.low, true);
  out.HighEngine = source(motor, set.high, true);
  out.switchGear = source(motor, set.gear_change, false);
}

std::vector<game::HitGround> grounds() {
  auto row = [](const char* tag, bool dusty, unsigned colour) {
    game::HitGround g;
    g.tag = tag;
    g.grounded = dusty;
    g.brakeSound = tyre_skid();
    g.groundSound = dusty ? gravel_roll() : nullptr;
    g.brakeColor = Color::rgb(colour, 0.6f);
    return g;
  };
  return {row("Untagged", false, 0xd8d8d8), row("street", false, 0xd8d8d8), row("dirt", true, 0x9a7a55),
          row("sand", true, 0xe3d2a6), row("grass", true, 0x8a8a6a)};
}

void tune(game::DriveSetting& s, const VehicleSpec& spec) {
  s.hitGround = grounds();
  // The controllers count speed as |velocity| × 2.7 and km/h is metres a second × 3.6.
  s.LimitForwardSpeed = spec.top_speed / 3.6f * game::Drivetrain::kSpeedUnitsPerMetrePerSecond;
  s.springs = spec.springs;
  s.dampers = spec.dampers;
  s.shiftPower = spec.boost_power;
  s.brakePower = spec.brake_power;
  s.maxSteerAngle = spec.max_steer;
}

/// The controller with its tuning and its wheels' size, mass and travel.
template <typename Control, typename Base, typename Setting, typename Wheels>
Control& add_controller(Object& root, const VehicleSpec& spec, float wheel_radius, Setting Base::*setting,
                        Wheels Base::*wheels) {
  auto& control = root.add<Control>();
  control.NomeNaOficina = spec.name;
  tune(control.*setting, spec);
  (control.*wheels).setting = {wheel_radius, spec.wheel_mass, spec.suspension};
  return control;
}

engine::Rigidbody& add_body(Object& root, const VehicleSpec& spec, Vec3 box_size, Vec3 box_centre) {
  auto& box = root.add<engine::BoxCollider>();
  box.size = box_size;
  box.center = box_centre;
  box.material.friction = 0.4f;
  auto& body = root.add<engine::Rigidbody>();
  body.mass = spec.mass;
  body.interpolation = engine::RigidbodyInterpolation::Interpolate;
  body.collision_detection = engine::CollisionDetection::Continuous;  // it never passes through a wall, however fast
  return body;
}

engine::Ref<engine::Light> lamp(Object& at, unsigned colour, float intensity) {
  auto& light = at.add<engine::Light>(engine::LightType::Point);
  light.color = Color::rgb(colour);
  light.range = 4;
  light.intensity = intensity;
  return &light;
}

engine::Ref<engine::LensFlare> flare(Object& at) {
  auto& f = at.add<engine::LensFlare>();
  f.brightness = 0.6f;
  return &f;
}

// ---- the model ----

/// A vehicle's model spawned under its root, its parts found by name.
struct Worn {
  const art::VehicleModel& model;
  Object& root;
  std::vector<Object*> parts;

  /// The part of that name (the first, for a name that several wheels' models share); a missing part is a fault
  /// of the model, and gives the root.
  Object& operator[](std::string_view name) const {
    for (size_t i = 0; i < parts.size(); ++i)
      if (model.parts[i].name == name) return *parts[i];
    engine::log_error("{}: the vehicle has no part \"{}\"", root.name, name);
    return root;
  }
  /// A drawn part's extent, in vehicle space.
  engine::Bounds bounds(std::string_view name) const {
    const art::VehiclePart* p = model.part(name);
    if (!p || !p->model.mesh) return {};
    return p->model.mesh->bounds.transformed(model.pose_of(name));
  }
  const art::WheelMount* wheel(int axle, bool right) const {
    for (const art::WheelMount& w : model.wheels)
      if (w.axle_index == axle && w.right == right) return &w;
    return nullptr;
  }
};

/// The wheel's collider hangs where its slot stands when the controller wakes: half the travel above the
/// model's wheel centre, so that the springs settle the wheel back on it.
void lift_by_half_travel(Object& slot, const Object& root, const VehicleSpec& spec) {
  slot.set_position(slot.position() + root.up() * (spec.suspension / 2));
}

/// The lit glass of a brake or reverse lamp, with its light: drawn while the light shines.
engine::Ref<engine::Light> lit_lamp(Object& glass, unsigned colour, float intensity) {
  auto light = lamp(glass, colour, intensity);
  glass.add<game::LampGlow>();
  return light;
}

/// The body's box in vehicle space, its floor kept above the wheels' contact so that the tyres carry it.
std::pair<Vec3, Vec3> box_of(engine::Bounds b, float floor) {
  b.min.y = std::max(b.min.y, floor);
  return {b.size(), b.center()};
}

// ---- motorbikes ----

void build_motorbike(Object& root, const VehicleSpec& spec, const Worn& m) {
  const art::WheelMount& front_row = *m.wheel(0, false);
  const art::WheelMount& back_row = *m.wheel(1, false);
  // The frame from above the back wheel to the saddle, as narrow as the tank.
  engine::Bounds frame = m.bounds(art::vehicle_parts::kBody);
  frame.min.x = std::max(frame.min.x, -0.2f);
  frame.max.x = std::min(frame.max.x, 0.2f);
  auto [box_size, box_centre] = box_of(frame, back_row.radius + 0.12f);
  // The controller turns the body upright every frame through its transform, so the body is drawn where it is
  // simulated: an interpolated one would be moved back along its path each time.
  engine::Rigidbody& body = add_body(root, spec, box_size, box_centre);
  body.interpolation = engine::RigidbodyInterpolation::None;
  body.set_center_of_mass(spec.centre_of_mass);
  auto& bike =
      add_controller<BikeControl>(root, spec, back_row.radius, &BikeControl::bikeSetting, &BikeControl::bikeWheels);
  auto& s = bike.bikeSetting;
  s.bikePower = spec.power;
  s.shiftCentre = spec.centre_of_mass;
  s.MainBody = &m[art::vehicle_parts::kBody];
  s.bikeSteer = &m[art::vehicle_parts::kHandlebar];
  bike.IKTargetRight = &m[art::vehicle_parts::kGripRight];
  for (const art::WheelMount* row : {&front_row, &back_row}) {
    auto& own = m[row->part].add<engine::SphereCollider>();  // rolls the crashed bike on the ground
    own.radius = row->radius;
    own.set_enabled(false);
    lift_by_half_travel(m[row->axle], root, spec);
  }
  bike.bikeWheels.wheels = {&m[front_row.part], &m[back_row.part], &m[front_row.axle], &m[back_row.axle]};
  bike.bikeLights.brakeLights.push_back(lit_lamp(m[art::vehicle_parts::kBrakeLight], 0xff2020, 0));
  bike.bikeLights.headLights.push_back(flare(m[art::vehicle_parts::kHeadlight]));

  engine_sources(root, bike.bikeSounds, EngineVoice::single, back_row.centre);
  const EngineSoundSet& set = engine_sounds(EngineVoice::single);
  bike.bikeSounds.lowCrash = source(root, set.crash, false);
  bike.bikeSounds.Giro = source(root, set.rev_cut, true);
  bike.bikeParticles.brakeParticlePrefab = kWheelDust;
  root.add<game::ControlModeByScheme>();
}

// ---- cars, buses and trucks ----

/// The third axle's wheels: posed by the controller, rolling on their own colliders with the car's tyres.
void add_third_axle(const Worn& m, VehicleControl& car, const VehicleSpec& spec) {
  for (bool right : {false, true}) {
    const art::WheelMount* row = m.wheel(2, right);
    if (!row) continue;
    // The controller draws these wheels where their colliders' objects stand, so each stands at the wheel's rest
    // height and casts from half the travel above it.
    Object& holder = child(m.root, right ? "WheelAuxRightCollider" : "WheelAuxLeftCollider", row->centre);
    auto& c = holder.add<engine::WheelCollider>();
    c.center = {0, spec.suspension / 2, 0};
    c.radius = row->radius;
    c.mass = spec.wheel_mass;
    c.suspension_distance = spec.suspension;
    c.suspension_spring = {spec.springs, spec.dampers, 0.5f};
    c.forward_friction = {2, 1, 20, 5000, 2};
    c.sideways_friction = {0.2f, 1, 2, 7500, 2};
    (right ? car.ColliderAuxD : car.ColliderAuxE) = &c;
    (right ? car.RodaAuxD : car.RodaAuxE) = &m[row->part];
  }
}

/// Cars: the lower body up to the windows' sill and the glasshouse above it. Buses and trucks: one box.
void add_car_body(const Worn& m, const VehicleSpec& spec, float wheel_radius) {
  const bool heavy = spec.category != VehicleCategory::car;
  engine::Bounds shell = m.bounds(art::vehicle_parts::kBody), glass = m.bounds(art::vehicle_parts::kGlass);
  engine::Bounds lower = shell;
  if (!heavy) lower.max.y = glass.min.y;
  auto [size, centre] = box_of(lower, wheel_radius * 0.8f);
  add_body(m.root, spec, size, centre);
  if (heavy) return;
  engine::Bounds cabin = glass;
  cabin.max.y = shell.max.y;
  auto& box = m.root.add<engine::BoxCollider>();
  box.size = cabin.size();
  box.center = cabin.center();
}

void add_car_lights(const Worn& m, VehicleControl& car) {
  namespace vp = art::vehicle_parts;
  for (const char* name : {vp::kBrakeLightLeft, vp::kBrakeLightRight})
    car.carLights.brakeLights.push_back(lit_lamp(m[name], 0xff2020, 2));
  for (const char* name : {vp::kReverseLightLeft, vp::kReverseLightRight})
    car.carLights.reverseLights.push_back(lit_lamp(m[name], 0xffffff, 1.5f));
  for (const char* name : {vp::kHeadlightLeft, vp::kHeadlightRight}) car.carLights.headLights.push_back(flare(m[name]));
}

void build_car(Object& root, const VehicleSpec& spec, const Worn& m) {
  const bool heavy = spec.category != VehicleCategory::car;
  const float radius = m.wheel(0, false)->radius;
  add_car_body(m, spec, radius);
  Object* wheels[2][2];  // [axle][right]
  for (int axle = 0; axle < 2; ++axle)
    for (bool right : {false, true}) {
      Object& slot = m[m.wheel(axle, right)->part];
      lift_by_half_travel(slot, root, spec);
      wheels[axle][right] = &slot;
    }
  auto& car =
      add_controller<VehicleControl>(root, spec, radius, &VehicleControl::carSetting, &VehicleControl::carWheels);
  auto& s = car.carSetting;
  s.carPower = spec.power;
  Object& centre = child(root, "COM", spec.centre_of_mass);
  centre.add<game::COM>();
  s.COM = &centre;
  s.carSteer = &m[art::vehicle_parts::kSteeringWheel];
  car.carWheels.wheels = {spec.front_drive, wheels[0][1], wheels[0][0], spec.rear_drive, wheels[1][1], wheels[1][0]};
  add_third_axle(m, car, spec);
  add_car_lights(m, car);

  EngineVoice voice = heavy ? EngineVoice::diesel : EngineVoice::four;
  engine_sources(root, car.carSounds, voice, {0, radius, m.model.size.z / 3});
  const EngineSoundSet& set = engine_sounds(voice);
  car.carSounds.nitro = source(root, set.nitro, false);
  car.carSounds.nitro->play_on_awake = false;
  car.carSounds.nitro->loop = true;
  car.carSounds.nitro->volume = 0;
  car.carParticles.brakeParticlePerfab = kWheelDust;
  root.add<PDV::VehicleDamage>().crashSound = source(root, set.crash, false);
  root.add<game::ControlModeByScheme>();
}

void build_wheel_dust(Object& root) {
  auto& dust = root.add<engine::ParticleSystem>();
  dust.rate = 28;
  dust.max_particles = 80;
  dust.play_on_start = false;
  dust.start_lifetime = 1.4f;
  dust.start_speed = 0.8f;
  dust.start_size = 0.5f;
  dust.random_spread = 0.4f;
  dust.size_over_life = {{0, 0.6f}, {1, 2.4f}};
  dust.color_over_life = {{0, Color{1, 1, 1, 0.7f}}, {1, Color{1, 1, 1, 0}}};
  dust.gravity = -0.03f;
  dust.drag = 1.5f;
  dust.shape = engine::EmitShape::Sphere;
  dust.radius = 0.2f;
}

}  // namespace

const std::vector<VehicleSpec>& vehicle_specs() {
  static const std::vector<VehicleSpec> specs = make_specs();
  return specs;
}

const VehicleSpec* find_vehicle(const std::string& name) {
  for (const VehicleSpec& s : vehicle_specs())
    if (s.name == name) return &s;
  return nullptr;
}

void add_vehicle_body(Object& root, const art::VehicleModel& model, const VehicleSpec& spec) {
  add_car_body(Worn{model, root, {}}, spec, model.wheels.front().radius);
}

void build_vehicle(Object& root, const VehicleSpec& spec) {
  const art::VehicleModel model = art::vehicle_model(spec.model, spec.variant);
  Worn worn{model, root, art::spawn_vehicle(model, root)};
  if (spec.category == VehicleCategory::motorbike)
    build_motorbike(root, spec, worn);
  else
    build_car(root, spec, worn);
  add_vehicle_seats(root, model);
  add_fuel_tank(root);
  if (spec.category == VehicleCategory::car && !model.wheels.empty())
    add_wheel_loader(root, spec.name.c_str(), model.wheels.front().radius, model.wheels.front().width);
}

void register_vehicle_templates() {
  engine::templates().add(kWheelDust, build_wheel_dust);
  for (const VehicleSpec& spec : vehicle_specs())
    engine::templates().add(spec.name, [spec](Object& root) { build_vehicle(root, spec); });
}

void add_skidmarks() {
  Object& o = engine::world().create("Skidmarks");
  auto material = std::make_shared<engine::Material>("skidmarks", engine::ShaderKind::Transparent);
  material->double_sided = true;
  material->set_color(Color{0.08f, 0.08f, 0.08f, 0.85f});
  auto& renderer = o.add<engine::MeshRenderer>(nullptr, material);
  renderer.cast_shadows = false;
  o.add<game::Skidmarks>();
}

}  // namespace content::templates
