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
#include "game/vehicle/control_scheme.h"
#include "game/vehicle/skidmarks.h"
#include "game/vehicle/vehicle_control.h"

namespace content::templates {

using engine::Object;
using engine::Vec3;
using game::BikeControl;
using PDV::VehicleControl;

namespace {

constexpr const char* kWheelDust = "PoeiraRoda";

VehicleSpec bike(std::string name, unsigned paint, float mass, float power, float wheel_radius, float top_speed) {
  VehicleSpec s;
  s.name = std::move(name);
  s.category = VehicleCategory::motorbike;
  s.size = {0.45f, 0.75f, 1.9f};
  s.wheelbase = 1.35f;
  s.track = 0;
  s.wheel_radius = wheel_radius;
  s.top_speed = top_speed;
  s.paint = paint;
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

VehicleSpec car(std::string name, unsigned paint, float mass, float power, Vec3 size, float wheelbase,
                float top_speed) {
  VehicleSpec s;
  s.top_speed = top_speed;
  s.name = std::move(name);
  s.size = size;
  s.wheelbase = wheelbase;
  s.track = size.x - 0.25f;
  s.paint = paint;
  s.mass = mass;
  s.power = power;
  s.boost_power = power * 1.4f;
  return s;
}

VehicleSpec heavy(std::string name, VehicleCategory category, unsigned paint, float mass, Vec3 size, float wheelbase,
                  bool third_axle) {
  VehicleSpec s;
  s.name = std::move(name);
  s.category = category;
  s.size = size;
  s.wheelbase = wheelbase;
  s.track = size.x - 0.4f;
  s.wheel_radius = 0.5f;
  s.third_axle = third_axle;
  s.paint = paint;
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

std::vector<VehicleSpec> make_specs() {
  return {
      bike("Mobilete", 0x2f7fc1, 150, 14, 0.28f, 90),
      bike("MotoTrilha", 0xe8622a, 170, 17, 0.34f, 130),
      bike("MotoEsportiva", 0xc8202a, 200, 21, 0.31f, 190),
      car("Compacto", 0xf2c230, 1100, 17, {1.7f, 1.4f, 3.8f}, 2.45f, 165),
      car("Sedan", 0x2d6fb7, 1350, 22, {1.8f, 1.45f, 4.5f}, 2.7f, 190),
      car("Esportivo", 0xe8622a, 1250, 24, {1.85f, 1.25f, 4.3f}, 2.6f, 230),
      car("Picape", 0xeeeae0, 1600, 25, {1.85f, 1.7f, 5.0f}, 3.0f, 170),
      heavy("OnibusUrbano", VehicleCategory::bus, 0x3f8a3a, 11000, {2.5f, 3.1f, 11.5f}, 6.0f, false),
      heavy("MicroOnibus", VehicleCategory::bus, 0xf4c9d0, 5000, {2.2f, 2.8f, 7.5f}, 4.2f, false),
      heavy("CaminhaoBau", VehicleCategory::truck, 0xafd2e8, 7000, {2.4f, 3.2f, 8.0f}, 4.6f, false),
      heavy("CaminhaoTruck", VehicleCategory::truck, 0xf5c4a0, 12000, {2.5f, 3.4f, 10.0f}, 5.0f, true),
  };
}

// ---- models ----

using art::Color;
using art::MeshBuilder;
using art::place;

Color hex(unsigned rgb) { return Color::rgb(rgb); }

const Color kTyre = hex(0x1c1c1e), kRim = hex(0xb9bdc2), kTrim = hex(0x2f3638), kTail = hex(0xd2262e);
const Color kLamp = hex(0xfff6dc);

/// A tyre on a rim, its axle along x, the hub's face towards -x (a left wheel; the right ones are mirrored).
art::Model wheel_model(float radius, float width) {
  MeshBuilder b("wheel");
  int rubber = b.material(art::materials::fabric()), metal = b.material(art::materials::metal());
  b.add(art::cylinder(radius, width, 16, 0.06f, 2).smooth(50), place({width / 2, 0, 0}, {0, 0, 90}), kTyre, rubber);
  b.add(art::cylinder(radius * 0.62f, width + 0.01f, 10, 0.02f), place({(width + 0.01f) / 2, 0, 0}, {0, 0, 90}), kRim,
        metal);
  b.add(art::cylinder(radius * 0.18f, width + 0.04f, 8), place({(width + 0.04f) / 2, 0, 0}, {0, 0, 90}), kTrim, metal);
  for (int i = 0; i < 5; ++i)
    b.add(art::box({0.02f, radius * 1.1f, 0.05f}), place({-width / 2 - 0.005f, 0, 0}, {72.0f * i, 0, 0}), kTrim, metal);
  return b.build();
}

/// Lamps and bumpers at both ends of a body `w` wide and `l` long, the lamps at height `y`.
void add_ends(MeshBuilder& b, float w, float l, float y, float bumper_y) {
  int light = b.material(art::materials::light()), paint = b.material(art::materials::paint());
  b.add_mirrored(art::box({0.32f, 0.12f, 0.05f}, 0.02f), place({w / 2 - 0.25f, y, l / 2}), kLamp, light);
  b.add_mirrored(art::box({0.28f, 0.12f, 0.05f}, 0.02f), place({w / 2 - 0.22f, y, -l / 2}), kTail, light);
  b.add(art::box({w + 0.04f, 0.16f, 0.14f}, 0.05f, 2), place({0, bumper_y, l / 2 - 0.02f}), kTrim, paint);
  b.add(art::box({w + 0.04f, 0.16f, 0.14f}, 0.05f, 2), place({0, bumper_y, -l / 2 + 0.02f}), kTrim, paint);
}

/// A glass cabin with a painted roof and pillars.
void add_cabin(MeshBuilder& b, Vec3 size, Vec3 at, const Color& body) {
  int glass = b.material(art::materials::glass()), paint = b.material(art::materials::paint());
  b.add(art::box(size - Vec3(0.04f, 0.02f, 0.04f), 0.08f, 2), place(at), Color{}, glass);
  b.add(art::box({size.x, 0.07f, size.z}, 0.04f, 2), place(at + Vec3(0, size.y / 2, 0)), body, paint);
  for (float z : {-size.z / 2 + 0.05f, size.z / 2 - 0.05f})
    b.add_mirrored(art::box({0.07f, size.y, 0.09f}), place(at + Vec3(size.x / 2 - 0.04f, 0, z)), body, paint);
}

art::Model car_body(const VehicleSpec& s, float axle_y) {
  MeshBuilder b(s.name);
  int paint = b.material(art::materials::paint());
  const Color body = hex(s.paint);
  const float w = s.size.x, l = s.size.z, floor = axle_y - 0.05f;
  const float waist = floor + 0.55f;
  b.add(art::box({w, waist - floor, l}, 0.14f, 3), place({0, (floor + waist) / 2, 0}), body, paint);
  bool pickup = s.name == "Picape";
  float cabin_len = pickup ? l * 0.34f : l * 0.48f, cabin_h = s.size.y - (waist - axle_y) - 0.05f;
  float cabin_z = pickup ? l * 0.12f : -l * 0.04f;
  add_cabin(b, {w * 0.86f, cabin_h, cabin_len}, {0, waist + cabin_h / 2, cabin_z}, body);
  if (pickup) {
    float bed_len = l * 0.4f, bed_z = -l / 2 + bed_len / 2 + 0.05f;
    b.add_mirrored(art::box({0.06f, 0.35f, bed_len}), place({w / 2 - 0.03f, waist + 0.17f, bed_z}), body, paint);
    b.add(art::box({w, 0.35f, 0.06f}), place({0, waist + 0.17f, -l / 2 + 0.08f}), body, paint);
  }
  add_ends(b, w, l, floor + 0.42f, floor + 0.1f);
  return b.build();
}

art::Model heavy_body(const VehicleSpec& s, float axle_y) {
  MeshBuilder b(s.name);
  int paint = b.material(art::materials::paint()), glass = b.material(art::materials::glass());
  const Color body = hex(s.paint);
  const float w = s.size.x, l = s.size.z, floor = axle_y + 0.1f, top = axle_y + s.size.y;
  if (s.category == VehicleCategory::bus) {
    b.add(art::box({w, top - floor, l}, 0.18f, 3), place({0, (floor + top) / 2, 0}), body, paint);
    b.add(art::box({w + 0.02f, 1.0f, l - 1.6f}, 0.05f), place({0, top - 0.85f, -0.3f}), Color{}, glass);
    b.add(art::box({w - 0.2f, 1.5f, 0.06f}, 0.05f), place({0, top - 1.1f, l / 2}), Color{}, glass);
    b.add(art::box({w + 0.03f, 0.12f, l}, 0.03f), place({0, floor + 0.9f, 0}), hex(0xeeeae0), paint);
  } else {
    const float cab = 2.2f;
    b.add(art::box({w, 2.1f, cab}, 0.15f, 3), place({0, floor + 1.05f, l / 2 - cab / 2}), body, paint);
    b.add(art::box({w - 0.2f, 0.8f, 0.06f}, 0.04f), place({0, floor + 1.5f, l / 2}), Color{}, glass);
    b.add_mirrored(art::box({0.06f, 0.7f, 1.0f}, 0.03f), place({w / 2, floor + 1.5f, l / 2 - 0.7f}), Color{}, glass);
    float box_len = l - cab - 0.2f;
    b.add(art::box({w + 0.1f, top - floor - 0.2f, box_len}, 0.06f, 2),
          place({0, (floor + 0.2f + top) / 2, -l / 2 + box_len / 2}), hex(0xeeeae0), paint);
    b.add(art::box({w * 0.7f, 0.25f, l}), place({0, floor, 0}), kTrim, paint);
  }
  add_ends(b, w, l, floor + 0.5f, floor + 0.1f);
  return b.build();
}

/// A motorbike's frame, tank, seat, engine and fenders, in the frame of its rear wheel's contact.
art::Model bike_body(const VehicleSpec& s) {
  MeshBuilder b(s.name);
  int paint = b.material(art::materials::paint()), metal = b.material(art::materials::metal());
  int seat = b.material(art::materials::fabric()), light = b.material(art::materials::light());
  const Color body = hex(s.paint);
  const float r = s.wheel_radius, front = s.wheelbase, hub = r + 0.1f;
  b.add(art::tube({{0, hub, 0}, {0, hub + 0.35f, front * 0.35f}, {0, hub + 0.5f, front * 0.8f}}, 0.035f),
        engine::Mat4(1), kTrim, metal);
  b.add(art::box({0.3f, 0.22f, 0.5f}, 0.09f, 3), place({0, hub + 0.5f, front * 0.62f}, {-8, 0, 0}), body, paint);
  b.add(art::box({0.26f, 0.1f, 0.55f}, 0.05f, 2), place({0, hub + 0.47f, front * 0.25f}), hex(0x222222), seat);
  b.add(art::box({0.26f, 0.28f, 0.34f}, 0.05f, 2), place({0, hub + 0.05f, front * 0.5f}), hex(0x5a5f63), metal);
  b.add(art::tube({{0.12f, hub - 0.05f, front * 0.45f}, {0.14f, hub - 0.1f, 0.15f}, {0.14f, hub + 0.02f, -0.25f}},
                  0.035f),
        engine::Mat4(1), kRim, metal);
  b.add(art::box({0.16f, 0.04f, 0.55f}, 0.02f), place({0, r * 2 + 0.08f, -0.1f}, {-12, 0, 0}), body, paint);
  b.add(art::box({0.18f, 0.08f, 0.06f}, 0.02f), place({0, hub + 0.42f, -0.22f}), kTail, light);
  return b.build();
}

/// The handlebar with its fork down to the front axle, in the frame of the steering head.
art::Model handlebar(float drop) {
  MeshBuilder b("handlebar");
  int metal = b.material(art::materials::metal()), light = b.material(art::materials::light());
  b.add(art::tube({{-0.36f, 0.12f, -0.05f}, {-0.2f, 0.1f, 0}, {0.2f, 0.1f, 0}, {0.36f, 0.12f, -0.05f}}, 0.018f),
        engine::Mat4(1), kTrim, metal);
  b.add_mirrored(art::tube({{0.08f, 0.05f, 0}, {0.08f, -drop, 0.08f}}, 0.025f), engine::Mat4(1), kRim, metal);
  b.add(art::cylinder(0.09f, 0.08f, 12), place({0, 0, 0.1f}, {90, 0, 0}), kLamp, light);
  return b.build();
}

art::Model steering_wheel() {
  MeshBuilder b("steering wheel");
  int paint = b.material(art::materials::paint());
  std::vector<Vec3> ring;
  for (int i = 0; i <= 16; ++i) {
    float a = 22.5f * i * engine::kDeg2Rad;
    ring.push_back({0.18f * std::sin(a), 0.18f * std::cos(a), 0});
  }
  b.add(art::tube(ring, 0.02f, 6, false), engine::Mat4(1), kTrim, paint);
  b.add(art::box({0.34f, 0.04f, 0.02f}), engine::Mat4(1), kTrim, paint);
  return b.build();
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
Control& add_controller(Object& root, const VehicleSpec& spec, Setting Base::*setting, Wheels Base::*wheels) {
  auto& control = root.add<Control>();
  control.NomeNaOficina = spec.name;
  tune(control.*setting, spec);
  (control.*wheels).setting = {spec.wheel_radius, spec.wheel_mass, spec.suspension};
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
  body.collision_detection = engine::CollisionDetection::Discrete;
  body.set_center_of_mass(spec.centre_of_mass);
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

void add_shadow(Object& root, float width, float length) {
  Object& shadow = art::spawn(art::blob_shadow(width, length), "Shadow", &root);
  if (auto* r = shadow.get<engine::MeshRenderer>()) r->cast_shadows = false;
}

// ---- motorbikes ----

/// The part of that name under the vehicle's root; a missing part is a fault of the model.
Object& part(Object& root, const char* name) {
  Object* o = root.find(name);
  if (!o) engine::log_error("{}: the vehicle has no part \"{}\"", root.name, name);
  return o ? *o : root;
}

/// A stand-in motorbike: the parts that the controller drives, named as the vehicle models name them.
void stand_in_bike(Object& root, const VehicleSpec& spec) {
  const float r = spec.wheel_radius, hub = r + spec.suspension / 2;
  Object& body = child(root, "Body", {0, 0, -spec.wheelbase / 2});  // leans and lifts about the rear tyre
  art::spawn(bike_body(spec), "BodyModel", &body);
  Object& head = child(body, "Handlebar", {0, hub + 0.62f, spec.wheelbase * 0.86f});
  art::spawn(handlebar(0.62f), "HandlebarModel", &head);
  child(head, "GripRight", {0.33f, 0.12f, -0.05f});
  child(head, "GripLeft", {-0.33f, 0.12f, -0.05f});
  child(body, "SitPos0", {0, hub + 0.55f, spec.wheelbase * 0.25f});
  art::Model wheel = wheel_model(r, 0.12f);
  Object& front = child(head, "AxleFront", {0, hub - head.local_position().y, 0.14f});
  art::spawn(wheel, "WheelFront", &front, place({0.06f, 0, 0}));
  Object& back = child(body, "AxleBack", {0, hub, 0});
  art::spawn(wheel, "WheelBack", &back, place({0.06f, 0, 0}));
  child(body, "BrakeLight", {0, hub + 0.42f, -0.3f});
  child(child(head, "Headlights", {0, 0, 0.16f}), "Headlight", {0, 0, 0});
  add_shadow(root, 0.7f, spec.wheelbase + 0.6f);
}

void build_motorbike(Object& root, const VehicleSpec& spec) {
  const float hub = spec.wheel_radius + spec.suspension / 2;
  // The controller turns the body upright every frame through its transform, so the body is drawn where it is
  // simulated: an interpolated one would be moved back along its path each time.
  add_body(root, spec, {0.4f, 0.6f, spec.wheelbase + 0.3f}, {0, hub + 0.4f, 0}).interpolation =
      engine::RigidbodyInterpolation::None;
  stand_in_bike(root, spec);
  auto& bike = add_controller<BikeControl>(root, spec, &BikeControl::bikeSetting, &BikeControl::bikeWheels);
  auto& s = bike.bikeSetting;
  s.bikePower = spec.power;
  s.shiftCentre = spec.centre_of_mass;
  s.MainBody = &part(root, "Body");
  s.bikeSteer = &part(root, "Handlebar");
  bike.IKTargetRight = &part(root, "GripRight");
  Object& front = part(root, "WheelFront");
  Object& back = part(root, "WheelBack");
  for (Object* wheel : {&front, &back}) {
    auto& own = wheel->add<engine::SphereCollider>();  // rolls the crashed bike on the ground
    own.radius = spec.wheel_radius;
    own.set_enabled(false);
  }
  bike.bikeWheels.wheels = {&front, &back, &part(root, "AxleFront"), &part(root, "AxleBack")};
  bike.bikeLights.brakeLights.push_back(lamp(part(root, "BrakeLight"), 0xff2020, 0));
  bike.bikeLights.headLights.push_back(flare(part(root, "Headlight")));

  engine_sources(root, bike.bikeSounds, EngineVoice::single, {0, hub, 0});
  const EngineSoundSet& set = engine_sounds(EngineVoice::single);
  bike.bikeSounds.lowCrash = source(root, set.crash, false);
  bike.bikeSounds.Giro = source(root, set.rev_cut, true);
  bike.bikeParticles.brakeParticlePrefab = kWheelDust;
  root.add<game::ControlModeByScheme>();
}

// ---- cars, buses and trucks ----

constexpr const char* kCarWheels[4] = {"WheelFrontRight", "WheelFrontLeft", "WheelBackRight", "WheelBackLeft"};
constexpr const char* kThirdAxle[2] = {"WheelThirdLeft", "WheelThirdRight"};

std::vector<float> axle_positions(const VehicleSpec& spec) {
  std::vector<float> z{spec.wheelbase / 2, -spec.wheelbase / 2};
  if (spec.third_axle) z.push_back(-spec.wheelbase / 2 - 1.35f);
  return z;
}

float floor_height(const VehicleSpec& spec) {
  const float hub = spec.wheel_radius + spec.suspension / 2;
  return spec.category != VehicleCategory::car ? hub + 0.1f : hub - 0.05f;
}

/// A stand-in car, bus or truck: the parts that the controller drives, named as the vehicle models name them.
void stand_in_car(Object& root, const VehicleSpec& spec) {
  const float hub = spec.wheel_radius + spec.suspension / 2, floor = floor_height(spec);
  const bool heavy = spec.category != VehicleCategory::car;
  std::vector<float> axles = axle_positions(spec);
  art::spawn(heavy ? heavy_body(spec, hub) : car_body(spec, hub), "Body", &root);
  Vec3 wheel_at = heavy ? Vec3(-spec.size.x / 2 + 0.5f, floor + 1.3f, spec.size.z / 2 - 0.7f)
                        : Vec3(-0.36f, floor + 0.75f, spec.size.z * 0.12f);
  Object& steering = child(root, "SteeringWheel", wheel_at);
  steering.set_local_euler({-25, 0, 0});
  art::spawn(steering_wheel(), "SteeringWheelModel", &steering);

  art::Model wheel = wheel_model(spec.wheel_radius, heavy ? 0.32f : 0.22f);
  const float x = spec.track / 2;
  for (int i = 0; i < 4; ++i) art::spawn(wheel, kCarWheels[i], &root, place({i % 2 ? -x : x, hub, axles[i / 2]}));
  if (spec.third_axle)
    for (int side = 0; side < 2; ++side)
      art::spawn(wheel, kThirdAxle[side], &root,
                 place({side ? x : -x, hub, axles[2]}, {}, {side ? -1.0f : 1.0f, 1, 1}));

  const float back = -spec.size.z / 2 - 0.05f, lamp_y = floor + (heavy ? 0.5f : 0.42f), w = spec.size.x / 2;
  child(root, "BrakeLightLeft", {-(w - 0.22f), lamp_y, back});
  child(root, "BrakeLightRight", {w - 0.22f, lamp_y, back});
  child(root, "ReverseLightLeft", {-(w - 0.45f), lamp_y, back});
  child(root, "ReverseLightRight", {w - 0.45f, lamp_y, back});
  Object& unit = child(root, "Headlights", {0, lamp_y, spec.size.z / 2 + 0.05f});
  child(unit, "HeadlightLeft", {-(w - 0.25f), 0, 0});
  child(unit, "HeadlightRight", {w - 0.25f, 0, 0});
  add_shadow(root, spec.size.x + 0.3f, spec.size.z + 0.4f);
}

/// The third axle's wheels: posed by the controller, rolling on their own colliders with the car's tyres.
void add_third_axle(Object& root, VehicleControl& car, const VehicleSpec& spec) {
  for (int side = 0; side < 2; ++side) {
    Object& mesh = part(root, kThirdAxle[side]);
    // The controller draws these wheels where their colliders' objects stand, so each stands at the wheel's rest
    // height and casts from half the travel above it.
    Vec3 rest = mesh.local_position() - Vec3(0, spec.suspension / 2, 0);
    mesh.set_local_position(rest);
    Object& holder = child(root, side ? "WheelThirdRightCollider" : "WheelThirdLeftCollider", rest);
    auto& c = holder.add<engine::WheelCollider>();
    c.center = {0, spec.suspension / 2, 0};
    c.radius = spec.wheel_radius;
    c.mass = spec.wheel_mass;
    c.suspension_distance = spec.suspension;
    c.suspension_spring = {spec.springs, spec.dampers, 0.5f};
    c.forward_friction = {2, 1, 20, 5000, 2};
    c.sideways_friction = {0.2f, 1, 2, 7500, 2};
    (side ? car.ColliderAuxD : car.ColliderAuxE) = &c;
    (side ? car.RodaAuxD : car.RodaAuxE) = &mesh;
  }
}

void build_car(Object& root, const VehicleSpec& spec) {
  const bool heavy = spec.category != VehicleCategory::car;
  const float floor = floor_height(spec), body_h = heavy ? spec.size.y : 0.55f;
  add_body(root, spec, {spec.size.x, body_h, spec.size.z}, {0, floor + body_h / 2, 0});
  if (!heavy) {
    auto& cabin = root.add<engine::BoxCollider>();
    cabin.size = {spec.size.x * 0.84f, spec.size.y - 0.6f, spec.size.z * 0.46f};
    cabin.center = {0, floor + 0.55f + cabin.size.y / 2, 0};
  }
  stand_in_car(root, spec);

  auto& car = add_controller<VehicleControl>(root, spec, &VehicleControl::carSetting, &VehicleControl::carWheels);
  auto& s = car.carSetting;
  s.carPower = spec.power;
  s.COM = &child(root, "COM", spec.centre_of_mass);
  s.carSteer = &part(root, "SteeringWheel");
  car.carWheels.wheels = {spec.front_drive, &part(root, kCarWheels[0]), &part(root, kCarWheels[1]),
                          spec.rear_drive,  &part(root, kCarWheels[2]), &part(root, kCarWheels[3])};
  if (spec.third_axle) add_third_axle(root, car, spec);
  for (const char* name : {"BrakeLightLeft", "BrakeLightRight"})
    car.carLights.brakeLights.push_back(lamp(part(root, name), 0xff2020, 2));
  for (const char* name : {"ReverseLightLeft", "ReverseLightRight"})
    car.carLights.reverseLights.push_back(lamp(part(root, name), 0xffffff, 1.5f));
  for (const char* name : {"HeadlightLeft", "HeadlightRight"})
    car.carLights.headLights.push_back(flare(part(root, name)));

  EngineVoice voice = heavy ? EngineVoice::diesel : EngineVoice::four;
  engine_sources(root, car.carSounds, voice, {0, floor, spec.size.z / 3});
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

void build_vehicle(Object& root, const VehicleSpec& spec) {
  if (spec.category == VehicleCategory::motorbike)
    build_motorbike(root, spec);
  else
    build_car(root, spec);
  add_vehicle_seats(root, spec);
  add_fuel_tank(root);
  if (spec.category == VehicleCategory::car) add_wheel_loader(root, spec.name.c_str(), spec.wheel_radius, 0.22f);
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
