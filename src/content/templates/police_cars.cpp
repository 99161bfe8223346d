/*
 * Assembles a drivable police car under a root object and registers it as a template. The art
 * model is spawned first, and the list of objects this gives is what the later steps search by
 * part name to attach wheels, lamps, siren and the driver's door spot. One spec feeds both the
 * body and the wheels, so mass, suspension and speed agree. The helpers only add components and
 * fill in their fields; driving, lights and sound are run afterwards by those game components.
 */
#include "content/templates/police_cars.h"

#include "content/art/police_car.h"
#include "content/templates/police_sounds.h"
#include "content/templates/vehicle_sounds.h"
#include "content/templates/vehicles.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/wheel_collider.h"
#include "engine/render/light.h"
#include "engine/scene/object.h"
#include "engine/scene/templates.h"
#include "engine/scene/world.h"
#include "game/city/car_drive.h"
#include "game/city/nav_car_ai_control.h"
#include "game/city/police_lights.h"
#include "game/vehicle/veiculo_utils.h"

namespace content::templates {

using engine::Object;
using engine::Vec3;
namespace vp = art::vehicle_parts;

namespace {

/// The police saloon's tuning: heavier and lower than the player's, and quick off the mark.
VehicleSpec police_spec() {
  // Fields left unset here keep VehicleSpec's own defaults, among them the suspension, spring,
  // damper and wheel mass values that wheel_collider reads.
  VehicleSpec s;
  s.name = kPoliceCar;
  s.model = art::VehicleKind::compact;
  s.variant = 1;
  s.mass = 1400;
  s.centre_of_mass = {0, 0.35f, 0.1f};
  s.top_speed = 140;
  return s;
}

// Relies on `parts` and `m.parts` running in the same order, so an index found by name in the
// model picks the spawned object. An unknown name gives the root instead of null, which is why
// callers use the result unchecked.
Object* part(Object& root, const std::vector<Object*>& parts, const art::VehicleModel& m, std::string_view name) {
  for (size_t i = 0; i < parts.size(); ++i)
    if (m.parts[i].name == name) return parts[i];
  return &root;
}

/// A wheel's collider hangs from the root half the travel above the model's wheel centre, so that the springs
/// settle the wheel on it; the drive poses the wheel's model from it.
engine::WheelCollider& wheel_collider(Object& root, const art::WheelMount& w, const VehicleSpec& spec) {
  Object& holder = engine::world().create(w.part + "Collider", &root);
  holder.set_local_position(w.centre + Vec3(0, spec.suspension / 2, 0));
  auto& c = holder.add<engine::WheelCollider>();
  c.radius = w.radius;
  c.mass = spec.wheel_mass;
  c.suspension_distance = spec.suspension;
  // The 0.5 belongs with the half-travel lift of the holder: with 0.2 m of travel the holder sits
  // 0.1 m up, and resting at half travel brings the wheel back to the model's centre. Change one
  // and the other must follow.
  c.suspension_spring = {spec.springs, spec.dampers, 0.5f};
  c.forward_friction = {2, 1, 20, 5000, 2};
  c.sideways_friction = {0.2f, 1, 2, 7500, 2};
  return c;
}

game::CarDrive& add_drive(Object& root, const std::vector<Object*>& parts, const art::VehicleModel& m,
                          const VehicleSpec& spec) {
  auto& drive = root.add<game::CarDrive>();
  drive.top_speed_kmh = spec.top_speed;
  for (const art::WheelMount& w : m.wheels) {
    // Wheels past the second axle get neither a collider nor a place in the drive.
    if (w.axle_index > 1) continue;
    bool front = w.axle_index == 0;
    // Axle 0 yields the flags true, false, false and axle 1 yields false, true, true.
    drive.wheels.push_back({&wheel_collider(root, w, spec), part(root, parts, m, w.part), front, !front, !front});
  }
  for (const char* lamp : {vp::kBrakeLightLeft, vp::kBrakeLightRight})
    drive.brake_lamps.push_back(part(root, parts, m, lamp));
  for (const char* lamp : {vp::kReverseLightLeft, vp::kReverseLightRight})
    drive.reverse_lamps.push_back(part(root, parts, m, lamp));
  return drive;
}

// The source waits for its owning component to start it. The distances set how far it carries: 3
// to 60 for the engine, 8 to 150 for the siren.
engine::AudioSource& sound(Object& on, engine::AudioClipPtr clip, float volume, float min_distance,
                           float max_distance) {
  auto& s = on.add<engine::AudioSource>();
  s.clip = std::move(clip);
  s.loop = true;
  s.play_on_awake = false;
  s.volume = volume;
  s.spatial_blend = 1;
  s.min_distance = min_distance;
  s.max_distance = max_distance;
  return s;
}

void add_engine_sound(Object& root, const art::VehicleModel& m) {
  Object& motor = engine::world().create("Motor", &root);
  motor.set_local_position({0, 0.5f, m.size.z / 3});
  auto& engine_note = root.add<game::CarEngineSound>();
  // Volume starts at 0, so the car is silent until the engine sound component raises it.
  engine_note.engine = &sound(motor, engine_sounds(EngineVoice::four).low, 0, 3, 60);
}

/// The light bar: each lit lamp with a coloured light that washes the street around the car.
void add_light_bar(Object& root, const std::vector<Object*>& parts, const art::VehicleModel& m) {
  auto& lights = root.add<game::PoliceLights>();
  for (bool red : {true, false}) {
    Object* lamp = part(root, parts, m, red ? art::police_parts::kRedLamp : art::police_parts::kBlueLamp);
    auto& glow = lamp->add<engine::Light>(engine::LightType::Point);
    glow.color = engine::Color::rgb(red ? 0xff3030 : 0x3a6cff);
    glow.range = 7;
    glow.intensity = 3;
    (red ? lights.redLights : lights.blueLights).push_back(lamp);
    // The light sits on the lamp object itself, so this one switch governs the lit lamp and its
    // glow together, and the car starts dark.
    lamp->set_active(false);
  }
  Object& horn = *part(root, parts, m, art::police_parts::kLightBar);
  // No clip is set at first; the choices are handed over separately in `sirenClips`, the wail
  // before the yelp.
  lights.siren = &sound(horn, nullptr, 0.5f, 8, 150);
  lights.sirenClips = siren_clips();
}

// The model needs at least one seat, since the first one names the standing spot.
void add_driver(Object& root, const std::vector<Object*>& parts, const art::VehicleModel& m) {
  auto& ai = root.add<game::NavCarAiControl>();
  // Where the officer gets out and back in: beside the driver's door.
  ai.positionCop = part(root, parts, m, m.seats.front().stand);
  // The sensors see obstacles, not the ground under the car, nor people's flying limbs.
  ai.obstacleLayers = engine::kDefaultRaycastLayers & ~(1u << game::VeiculoUtilsCore::kGroundLayer) &
                      ~(1u << game::VeiculoUtilsCore::kRagdollLayer);
}

}  // namespace

void build_police_car(Object& root) {
  const VehicleSpec spec = police_spec();
  const art::VehicleModel model = art::police_car_model();
  std::vector<Object*> parts = art::spawn_vehicle(model, root);
  add_vehicle_body(root, model, spec);
  add_drive(root, parts, model, spec);
  add_engine_sound(root, model);
  add_light_bar(root, parts, model);
  add_driver(root, parts, model);
  // Runs after the steps that create children, so that the wheel holders and the motor object take
  // the vehicle layer too.
  root.set_layer_recursive(game::VeiculoUtilsCore::kVehicleLayer);
  root.add<game::VeiculoUtils>().CarroPolicia = true;
}

void register_police_templates() { engine::templates().add(kPoliceCar, build_police_car); }

}  // namespace content::templates
