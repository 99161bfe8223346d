/*
 * Builds the street traffic's cars out of the player's vehicles. kKinds feeds both public
 * functions, and the spawn rows and templates join by name, so the two must compose it alike. When
 * a template runs, build_traffic_car lets build_vehicle make the whole vehicle, then repaints it,
 * draws its wheels, adds an AIVehicle and makes the body kinematic. The player's controller and
 * door are switched off and listed in handedOver, and a driver is seated. Paint, wheels and driver
 * look are drawn on each build.
 */
#include "content/templates/traffic_cars.h"

#include <array>
#include <map>

#include "content/art/render_bridge.h"
#include "content/templates/character.h"
#include "content/templates/vehicles.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/synth.h"
#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/renderer.h"
#include "engine/scene/object.h"
#include "engine/scene/templates.h"
#include "engine/scene/world.h"
#include "game/city/traffic_driver.h"
#include "game/city/traffic_vehicle.h"
#include "game/vehicle/door_interaction.h"
#include "game/vehicle/vehicle_control.h"
#include "game/vehicle/wheel_pack.h"

namespace content::templates {

namespace {

using engine::Object;
using engine::Vec3;

/// A kind of car in the traffic.
struct TrafficKind {
  // Must be a name in vehicle_specs(): for another one find_vehicle gives null and no template is
  // registered, though the spawn table would still list it.
  const char* vehicle;  ///< The player's vehicle it is made from.
  float weight;         ///< How common it is.
  int max_velocity;     ///< Cruising speed value: velocity ÷ 5 metres a second.
};

// The weights add up to 100, so each reads as a percentage: Sedan is 30 in 100. Its velocity of 50
// means 50 ÷ 5 = 10 metres a second, or 36 km/h.
constexpr TrafficKind kKinds[] = {
    {"Compacto", 30, 45}, {"Sedan", 30, 50},      {"Picape", 15, 45},
    {"Esportivo", 8, 55}, {"MicroOnibus", 9, 40}, {"CaminhaoBau", 8, 38},
};

// Keeps these templates apart from the player's, which stand in the same registry under the bare
// name: TrafegoSedan beside Sedan.
constexpr const char* kTemplatePrefix = "Trafego";

/// Street paints, sRGB: mostly white, silver and dark, a few bright.
constexpr unsigned kPaints[] = {0xf2f2ee, 0xf2f2ee, 0xb8bcc0, 0x8a9096, 0x22262b, 0x9e1b1b,
                                0x1f4f8f, 0x2f6b48, 0xd9c9a3, 0xf0c419, 0x6b2a5a, 0x3aa0c8};

/// The people at the wheel.
const std::array<art::HumanoidLook, 6>& driver_looks() {
  using art::HairStyle;
  static const std::array<art::HumanoidLook, 6> looks{{
      {.height = 1.74f,
       .build = 0.6f,
       .skin = 0x8d5a3b,
       .shirt = 0x3b6fb0,
       .trousers = 0x2a2a2a,
       .hair_color = 0x1a1a1a,
       .hair = HairStyle::short_hair},
      {.height = 1.68f,
       .build = 0.45f,
       .curves = 0.7f,
       .skin = 0xe2b48e,
       .shirt = 0xe05a4a,
       .trousers = 0x34445c,
       .hair_color = 0x4a2c17,
       .hair = HairStyle::long_hair},
      {.height = 1.80f,
       .build = 0.75f,
       .skin = 0x5e3a24,
       .shirt = 0xf4f4f0,
       .trousers = 0x5a4a3a,
       .hair_color = 0x111111,
       .hair = HairStyle::curly},
      {.height = 1.71f,
       .build = 0.55f,
       .skin = 0xc68b5e,
       .shirt = 0x2d9a5a,
       .trousers = 0x3b3b3b,
       .hair_color = 0x2b1d14,
       .hair = HairStyle::none},
      {.height = 1.64f,
       .build = 0.4f,
       .curves = 0.6f,
       .skin = 0xf0c8a8,
       .shirt = 0xf0a830,
       .trousers = 0xf4f4f0,
       .hair_color = 0x7a4a20,
       .hair = HairStyle::ponytail},
      {.height = 1.77f,
       .build = 0.5f,
       .skin = 0xa86f4c,
       .shirt = 0x6a6a6a,
       .trousers = 0x23324a,
       .hair_color = 0x1e140e,
       .hair = HairStyle::short_hair,
       .long_sleeves = true},
  }};
  return looks;
}

engine::AudioClipPtr horn_clip() {
  namespace synth = engine::synth;
  static engine::AudioClipPtr clip = [] {
    constexpr int kRate = 22050;
    constexpr float kSeconds = 0.55f;
    // Two reed tones a third apart, as a car's horn sounds.
    synth::Samples s = synth::tone(synth::Wave::Square, 392, kSeconds, kRate, 0.5f);
    synth::mix(s, synth::tone(synth::Wave::Square, 494, kSeconds, kRate, 0.45f));
    // The low pass softens the square waves' upper harmonics. Normalising comes last, since
    // mixing, filtering and shaping each change the peak.
    synth::low_pass(s, 1800, kRate);
    synth::shape(s, {0.01f, 0.05f, 0.85f, 0.08f}, kRate);
    synth::normalize(s, 0.8f);
    return synth::to_clip("horn", std::move(s), kRate);
  }();
  return clip;
}

Object& child(Object& parent, const char* name, Vec3 at) {
  Object& o = engine::world().create(name, &parent);
  o.set_local_position(at);
  return o;
}

/// Every panel of the car in its own copy of the paint, so that this car alone wears the colour.
void repaint(Object& root, const art::VehicleKind kind, int variant, unsigned colour) {
  // Panels are recognised by pointer, so kind and variant must be those the model was spawned
  // with. The clone matters: colouring the shared material would recolour the other vehicles that
  // wear it.
  const engine::MaterialPtr shared = art::shared_material(art::vehicle_model(kind, variant).paint);
  const engine::MaterialPtr own = shared->clone();
  own->set_color(engine::Color::rgb(colour));
  for (auto* r : root.get_all_in_children<engine::Renderer>(true))
    for (auto& m : r->materials)
      if (m == shared) m = own;
}

/// A wheel model of the pack drawn for this car, instead of the player's saved choice.
void draw_wheels(Object& root) {
  auto* loader = root.get<game::LoadRodas>();
  // Buses and trucks end here, as build_vehicle gives the wheel loader to cars only. An empty pack
  // ends here too, so the draw below has at least one model.
  if (!loader || !loader->packRodas || loader->packRodas->rodasObj.empty()) return;
  loader->NomeCarro.clear();
  loader->RodaPadrao = engine::random().range(0, static_cast<int>(loader->packRodas->rodasObj.size()));
}

void add_horn(Object& sensor) {
  auto& horn = sensor.add<engine::AudioSource>();
  horn.clip = horn_clip();
  horn.play_on_awake = false;
  horn.spatial_blend = 1;
  horn.min_distance = 4;
  horn.max_distance = 70;
  horn.volume = 0.7f;
}

/// The volume in which the player makes the car stand: the car and a stride around it.
void add_presence_volume(Object& root, const engine::BoxCollider& box) {
  Object& o = child(root, "Presenca", box.center);
  auto& volume = o.add<engine::BoxCollider>();
  volume.is_trigger = true;
  // The added size is split between opposite sides: 1.5 metres left and right, 0.75 at front and
  // rear, 0.2 above and below.
  volume.size = box.size + Vec3(3.0f, 0.4f, 1.5f);
  o.set_layer(engine::kIgnoreRaycastLayer);
}

// Ties person, seat and AI together: the driver knows his seat, the seat names him as its user,
// and the AI holds both.
void seat_driver(Object& root, game::AIVehicle& ai, game::DoorInteraction& door) {
  Object& person = child(root, "Motorista", Vec3(0));
  const auto& looks = driver_looks();
  build_character(person, looks[engine::random().range(0, static_cast<int>(looks.size()))]);
  auto& driver = person.add<game::TrafficDriver>();
  driver.seat = &door;
  door.User = &person;
  ai.driver = &driver;
  ai.door = &door;
}

void build_traffic_car(Object& root, const VehicleSpec& spec, const TrafficKind& kind) {
  build_vehicle(root, spec);
  root.set_tag(game::kTrafficTag);
  repaint(root, spec.model, spec.variant, kPaints[engine::random().range(0, static_cast<int>(std::size(kPaints)))]);
  draw_wheels(root);
  auto& ai = root.add<game::AIVehicle>();
  ai.maxVelocity = kind.max_velocity;
  if (auto* body = root.get<engine::Rigidbody>()) body->is_kinematic = true;
  auto* box = root.get<engine::BoxCollider>();
  ai.body = box;
  // The box's front face: with its centre at z 0.1 and a length of 4.2 metres it is 0.1 + 2.1 =
  // 2.2, and the sensor sits at 2.3, just ahead of the box. Without a box, 2 metres stand in.
  const float front = box ? box->center.z + box->size.z / 2 : 2.0f;
  Object& sensor = child(root, "Sensor", {0, 0.7f, front + 0.1f});
  add_horn(sensor);
  ai.sensorStartPosition = &sensor;
  if (box) add_presence_volume(root, *box);
  if (auto* car = root.get<PDV::VehicleControl>()) {
    ai.engineSound = car->carSounds.IdleEngine;
    for (const auto& w : {car->carWheels.wheels.frontRight, car->carWheels.wheels.frontLeft,
                          car->carWheels.wheels.backRight, car->carWheels.wheels.backLeft})
      ai.wheels.push_back(w);
    // Switched off so that the player's controller does not work against the AI; it stays on the
    // car, and its wheels and idle sound serve the AI.
    car->set_enabled(false);
    ai.handedOver.emplace_back(car);
  }
  if (auto* door = root.get_in_children<game::DoorInteraction>(true)) {
    door->set_enabled(false);
    ai.handedOver.emplace_back(door);
    seat_driver(root, ai, *door);
  }
}

}  // namespace

std::vector<game::Vehicles> traffic_car_table() {
  std::vector<game::Vehicles> rows;
  for (const TrafficKind& kind : kKinds) rows.push_back({std::string(kTemplatePrefix) + kind.vehicle, kind.weight, 0});
  return rows;
}

// Each template holds its own copy of the spec and kind, and its builder runs anew for each car.
void register_traffic_car_templates() {
  for (const TrafficKind& kind : kKinds)
    if (const VehicleSpec* spec = find_vehicle(kind.vehicle))
      engine::templates().add(std::string(kTemplatePrefix) + kind.vehicle,
                              [spec = *spec, kind](Object& root) { build_traffic_car(root, spec, kind); });
}

}  // namespace content::templates
