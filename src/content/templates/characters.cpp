#include "content/templates/characters.h"

#include "content/templates/accessories.h"
#include "content/templates/avatar_clips.h"
#include "content/templates/character.h"
#include "content/templates/guns.h"
#include "content/templates/street_actions.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/collider.h"
#include "engine/physics/joints.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/object.h"
#include "engine/scene/templates.h"
#include "engine/scene/world.h"
#include "game/character/action_car.h"
#include "game/character/avatar_links.h"
#include "game/character/capsule_fitter.h"
#include "game/character/controller.h"
#include "game/character/health.h"
#include "game/character/limitar_movimento.h"
#include "game/character/status.h"
#include "game/vehicle/biker_anim.h"
#include "game/vehicle/lugares_respawn.h"
#include "game/vehicle/veiculo_utils.h"

namespace content::templates {

namespace {

constexpr float kCapsuleRadius = 0.3f;
constexpr float kBodyMass = 70;

engine::Object& probe(engine::Object& root, const char* name, engine::Vec3 at, engine::Vec3 euler_degrees = {}) {
  engine::Object& o = engine::world().create(name, &root);
  o.set_local_position(at);
  o.set_local_euler(euler_degrees);
  return o;
}

// The capsule stands on the feet; the rigid body's gravity makes falls speed up, the clips do the walking.
void add_body(engine::Object& root, float height) {
  auto& body = root.add<engine::Rigidbody>();
  body.mass = kBodyMass;
  body.constraints = engine::freeze::kRotation;
  engine::Vec3 centre{0, height * 0.5f, 0};
  auto& shape = root.add<engine::CapsuleCollider>();
  shape.center = centre;
  shape.radius = kCapsuleRadius;
  shape.height = height;
  auto& capsule = root.add<engine::CharacterController>();
  capsule.center = centre;
  capsule.radius = kCapsuleRadius;
  capsule.height = height;
  auto& fitter = root.add<game::CharacterHieght>();
  fitter.ColliderCentre = centre;
  fitter.ColliderHieght = height;
}

// The forward probes sit at the heights of the four moves, scaled to the body: step, vault, dense vault, climb.
void add_controller(engine::Object& root, float height) {
  float s = height / 1.75f;
  auto& c = root.add<game::Controller>();
  c.GetInput = true;
  c.ParkourDetectorStep = &probe(root, "ParkourDetectorStep", {0, 0.15f * s, 0.2f});
  c.ParkourDetector = &probe(root, "ParkourDetector", {0, 0.5f * s, 0.2f});
  c.ParkourDetectorDense = &probe(root, "ParkourDetectorDense", {0, 1.2f * s, 0.2f});
  c.ParkourDetectorTop = &probe(root, "ParkourDetectorTop", {0, 1.7f * s, 0.2f});
  c.ParkourDetectorJump = &probe(root, "ParkourDetectorJump", {0, 0.3f * s, 0}, {90, 0, 0});  // looking down
  c.FPSCamPos = &probe(root, "FPSCamPos", {0, height - 0.1f, 0.12f});
  // The climb's pose does not rise: the controller lifts the body up the wall by this curve.
  c.Parkour4Y = climb_height_curve();
}

// A limb of the rider's ragdoll: from its bone to the next bone down the limb, with its share of the body's mass.
struct Limb {
  const char* bone;
  const char* end;     // the bone the limb reaches to
  const char* parent;  // the limb it hangs from, or null for the hips
  float mass;          // kilograms
  float radius;        // metres
};

constexpr Limb kLimbs[] = {
    {"hips", "spine", nullptr, 12, 0.14f},
    {"chest", "neck", "hips", 14, 0.15f},
    {"head", nullptr, "chest", 5, 0.11f},
    {"left_thigh", "left_shin", "hips", 8, 0.08f},
    {"left_shin", "left_foot", "left_thigh", 4, 0.06f},
    {"right_thigh", "right_shin", "hips", 8, 0.08f},
    {"right_shin", "right_foot", "right_thigh", 4, 0.06f},
    {"left_arm", "left_forearm", "chest", 3, 0.05f},
    {"left_forearm", "left_hand", "left_arm", 2, 0.045f},
    {"right_arm", "right_forearm", "chest", 3, 0.05f},
    {"right_forearm", "right_hand", "right_arm", 2, 0.045f},
};

// A capsule from the bone to `end` along the bone's nearest axis; a ball where the limb ends in itself.
void shape_limb(engine::Object& bone, engine::Object* end, float radius) {
  auto& shape = bone.add<engine::CapsuleCollider>();
  shape.radius = radius;
  engine::Vec3 reach = end ? end->local_position() : engine::Vec3(0, 2 * radius, 0);
  engine::Vec3 a = glm::abs(reach);
  shape.direction = a.x > a.y && a.x > a.z ? 0 : (a.y >= a.z ? 1 : 2);
  shape.center = reach * 0.5f;
  shape.height = glm::length(reach) + 2 * radius;
  shape.set_enabled(false);
}

}  // namespace

// The limp body of a thrown rider: limb bodies held by the animation, and free, joined at the joints, once thrown.
std::vector<engine::Ref<engine::Rigidbody>> add_ragdoll(engine::Object& root) {
  constexpr int kLimbLayer = game::VeiculoUtilsCore::kRagdollLayer;
  // The limbs start inside each other and inside the bike they are thrown from.
  engine::Physics::ignore_layer_collision(kLimbLayer, kLimbLayer);
  engine::Physics::ignore_layer_collision(kLimbLayer, game::VeiculoUtilsCore::kVehicleLayer);
  std::vector<engine::Ref<engine::Rigidbody>> limbs;
  for (const Limb& limb : kLimbs) {
    engine::Object* bone = root.find(limb.bone);
    if (!bone) continue;
    bone->set_layer(kLimbLayer);
    auto& body = bone->add<engine::Rigidbody>();
    body.mass = limb.mass;
    body.is_kinematic = true;
    shape_limb(*bone, limb.end ? root.find(limb.end) : nullptr, limb.radius);
    if (engine::Object* up = limb.parent ? root.find(limb.parent) : nullptr) {
      auto& joint = bone->add<engine::CharacterJoint>();
      joint.connected_body = up->get<engine::Rigidbody>();
    }
    limbs.emplace_back(&body);
  }
  return limbs;
}

namespace {

// Getting in and out of vehicles, riding motorbikes and the sensor that keeps parked vehicles from being pushed.
void add_vehicle_use(engine::Object& root) {
  root.add<game::Action_Car>();
  auto& rider = root.add<game::BikerAnim>();
  rider.ragdoll = add_ragdoll(root);
  rider.set_enabled(false);  // the seat hand-over enables it while riding
  auto& sensor = root.add<game::LimitarMovimento>();
  sensor.origemSensor = {0, 0.5f, 0.2f};
  sensor.layerCarros = 1u << game::VeiculoUtilsCore::kVehicleLayer;
}

}  // namespace

const std::vector<PlayableCharacter>& playable_characters() {
  using art::HairStyle;
  // Each body its own build, skin, clothes and hair, so that the four read apart at a glance.
  static const std::vector<PlayableCharacter> table{
      {{"Rafa", 0, false},
       art::HumanoidLook{.height = 1.76f,
                         .build = 0.5f,
                         .curves = 0,
                         .skin = 0xb07650,
                         .shirt = 0xf2c230,
                         .trousers = 0x2f4e7a,
                         .shoes = 0xf4f4f0,
                         .hair_color = 0x1e140e,
                         .hair = HairStyle::short_hair,
                         .shorts = true,
                         .long_sleeves = false}},
      {{"Bia", 0, true},
       art::HumanoidLook{.height = 1.66f,
                         .build = 0.4f,
                         .curves = 0.7f,
                         .skin = 0xe0b08a,
                         .shirt = 0x2fa39a,
                         .trousers = 0xf4f4f0,
                         .shoes = 0xd9534f,
                         .hair_color = 0x5a3a1e,
                         .hair = HairStyle::ponytail,
                         .shorts = true,
                         .long_sleeves = false}},
      {{"Tiao", 15000, false},
       art::HumanoidLook{.height = 1.82f,
                         .build = 0.8f,
                         .curves = 0,
                         .skin = 0x7a4a2e,
                         .shirt = 0xd9534f,
                         .trousers = 0x3a3a3a,
                         .shoes = 0x2a2a2a,
                         .hair_color = 0x1a1a1a,
                         .hair = HairStyle::curly,
                         .shorts = false,
                         .long_sleeves = false}},
      {{"Jade", 0, false},
       art::HumanoidLook{.height = 1.70f,
                         .build = 0.45f,
                         .curves = 0.6f,
                         .skin = 0xf0c8a8,
                         .shirt = 0x1f2a44,
                         .trousers = 0x7c5a3a,
                         .shoes = 0x2a2a2a,
                         .hair_color = 0x101010,
                         .hair = HairStyle::long_hair,
                         .shorts = false,
                         .long_sleeves = true}},
  };
  return table;
}

int promotional_character() { return 3; }

std::vector<game::SelecaoPersonagem::Personagem> character_rows() {
  std::vector<game::SelecaoPersonagem::Personagem> rows;
  for (const PlayableCharacter& c : playable_characters()) rows.push_back(c.row);
  return rows;
}

std::vector<std::string> character_template_names() {
  std::vector<std::string> names;
  for (const PlayableCharacter& c : playable_characters()) names.push_back(c.row.Nome);
  return names;
}

void build_player_character(engine::Object& root, const art::HumanoidLook& look) {
  root.set_tag("Player");
  build_character(root, look);
  add_body(root, look.height);
  add_controller(root, look.height);
  auto& health = root.add<game::Health>();
  health.PersonagemPrincipal = true;
  health.canRespawn = true;
  root.add<game::Status>();
  root.add<game::LugaresRespawn>();
  add_player_weapons(root, look.height);
  root.get<game::Controller>()->links = std::make_shared<game::AvatarCompanions>(root);
  add_vehicle_use(root);
  add_street_actions(root, look.height);
}

void register_character_templates() {
  for (const PlayableCharacter& c : playable_characters())
    engine::templates().add(c.row.Nome, [look = c.look, name = c.row.Nome](engine::Object& root) {
      build_player_character(root, look);
      add_accessory_loader(root, name, look);
    });
}

}  // namespace content::templates
