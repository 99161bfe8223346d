#include "content/templates/pedestrians.h"

#include <array>

#include "content/art/gun_sounds.h"
#include "content/templates/avatar_clips.h"
#include "content/templates/character.h"
#include "content/templates/characters.h"
#include "content/templates/guns.h"
#include "content/templates/pedestrian_animator.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/object.h"
#include "engine/scene/templates.h"
#include "engine/scene/world.h"
#include "game/city/ai_law.h"
#include "game/city/body_companions.h"
#include "game/city/ia_agent_waypointer.h"
#include "game/city/iapolice.h"
#include "game/city/masai_brain.h"
#include "game/weapons/hitmark.h"
#include "game/weapons/weapon_info.h"

namespace content::templates {

namespace {

using art::HairStyle;
using engine::Object;
using engine::Vec3;

constexpr float kCapsuleRadius = 0.3f;
constexpr float kHitBoxRadius = 0.27f;  ///< Metres, for a body of reference height: the arms hang inside it.
constexpr float kBodyMass = 70;         ///< Kilograms.
constexpr float kPushDrag = 6;          ///< Per second: a push fades within a fraction of a second.
constexpr float kCivilianHealth = 100;
constexpr float kOfficerHealth = 160;
constexpr float kHeightStep = 0.04f;  ///< Metres: heights come in steps, so that bodies share their animators.
/// The gun points the way the fingers do, as the player's does.
const Vec3 kAlongFingers{90, 0, 0};

constexpr std::array<unsigned, 8> kSkins{0xf1c9a5, 0xe0ac82, 0xd49a6a, 0xc68b5e,
                                         0xa86b44, 0x8a5535, 0x6b3e26, 0x4f2c1a};
constexpr std::array<unsigned, 6> kHair{0x1a1a1a, 0x2b1d14, 0x5a3a1e, 0x8a6a3a, 0xc8a060, 0x8a8a88};
constexpr std::array<unsigned, 12> kShirts{0xf2c230, 0x2fa39a, 0xd9534f, 0xf4f4f0, 0x3b7dd8, 0xe87aa4,
                                           0x8fc44a, 0xff8a3d, 0x6a4c9c, 0x2a2a2a, 0x58c4dc, 0xf0e0b0};
constexpr std::array<unsigned, 7> kTrousers{0x3b5a8a, 0x2f2f2f, 0xd8cfb8, 0x7c5a3a, 0x4a6a3a, 0xf4f4f0, 0x8a3a3a};
constexpr std::array<unsigned, 5> kShoes{0x2a2a2a, 0xf4f4f0, 0x7c5a3a, 0xd9534f, 0x3b5a8a};

/// A well-mixed number from a variant and a salt, so that each feature varies on its own.
unsigned mix(int variant, unsigned salt) {
  unsigned h = static_cast<unsigned>(variant) * 2654435761u ^ (salt * 40503u + 0x9e3779b9u);
  h ^= h >> 15;
  h *= 2246822519u;
  h ^= h >> 13;
  return h;
}

template <size_t N>
unsigned pick(const std::array<unsigned, N>& from, int variant, unsigned salt) {
  return from[mix(variant, salt) % N];
}

float share(int variant, unsigned salt) { return static_cast<float>(mix(variant, salt) % 1000) / 999.0f; }

float stepped(float height) { return std::round(height / kHeightStep) * kHeightStep; }

Object& child(Object& parent, const char* name, Vec3 at = Vec3(0), Vec3 euler = Vec3(0)) {
  Object& o = engine::world().create(name, &parent);
  o.set_local_position(at);
  o.set_local_euler(euler);
  return o;
}

// The agent carries the body; its own physics only lets a vehicle or a shove push it aside, and the push soon dies
// away. It never tips over, and the agent keeps it on the walking surface; the ragdoll takes over at death.
void add_body(Object& root, float height) {
  auto& body = root.add<engine::Rigidbody>();
  body.mass = kBodyMass;
  body.use_gravity = false;
  body.drag = kPushDrag;
  body.constraints = engine::freeze::kRotation;
  auto& capsule = root.add<engine::CapsuleCollider>();
  capsule.center = {0, height * 0.5f, 0};
  capsule.radius = kCapsuleRadius;
  capsule.height = height;
}

// One hit box from the feet to the crown, hung from the hips so that it follows the body as it falls: a crowd of
// bodies with a box a limb costs the frame more than it is worth, and a hit anywhere hurts the same.
void add_body_hit_box(Object& root, float height) {
  Object* hips = root.find("hips");
  auto* health = root.get<game::HealthCore>();
  if (!hips || !health) return;
  Object& box = child(*hips, "HitBox");
  box.set_layer(game::kHitBoxLayer);
  auto& shape = box.add<engine::CapsuleCollider>();
  shape.is_trigger = true;
  shape.radius = kHitBoxRadius * height / 1.75f;
  shape.height = height;
  shape.center = {0, height / 2 - hips->local_position().y, 0};
  box.add<game::Hitmark>().HealthScript = health;
}

engine::NavMeshAgent& add_agent(Object& root, float height, int variant) {
  auto& agent = root.add<engine::NavMeshAgent>();
  agent.radius = kCapsuleRadius;
  agent.height = height;
  agent.acceleration = 6;
  agent.angular_speed = 400;
  agent.obstacle_avoidance = engine::ObstacleAvoidance::Low;
  agent.avoidance_priority = 30 + static_cast<int>(mix(variant, 7) % 40);
  return agent;
}

game::MASAIBrain& add_brain(Object& root, PedestrianKind kind, const art::HumanoidLook& look, int variant) {
  const float s = look.height / 1.75f;
  auto& brain = root.add<game::MASAIBrain>();
  brain.anim = root.get<engine::Animator>();
  brain.Gender = look.curves > 0.3f ? game::GenderV::Female : game::GenderV::Male;
  brain.AIType = kind == PedestrianKind::Officer ? game::MindState::Policial : game::MindState::Normal;
  brain.AIJob = kind == PedestrianKind::Vendor ? game::Job::Vender : game::Job::None;
  brain.moveSpeed = kWalkSpeed * s;
  brain.RunSpeed = kJogSpeed * s;
  brain.wanderRadius = 12;
  brain.wanderTimer = 5 + 3 * share(variant, 11);
  // Officers open fire from about 10 m, armed passers-by from about 8 m.
  brain.ShootFromRange = kind == PedestrianKind::Officer ? 25.0f : 16.0f;
  brain.ExplosionEffect = kExplosionEffect;
  return brain;
}

void arm(Object& root, game::MASAIBrain& brain, const std::string& gun_template, float height) {
  Object* hand = root.find("right_hand");
  if (!hand) return;
  const float s = height / 1.75f;
  Object& grip = child(*hand, "HandPosition", Vec3(0, -0.065f, 0.01f) * s, kAlongFingers);
  brain.HandPosition = &grip;
  Object* gun = engine::templates().instantiate(gun_template, grip.position(), grip.rotation());
  if (!gun) return;
  gun->set_parent(&grip, false);
  gun->set_local_position(Vec3(0));
  gun->set_local_rotation(engine::Quat(1, 0, 0, 0));
  brain.Gun = gun;
  if (auto* info = gun->get<game::WeaponInfo>()) {
    info->GunUser = &root;
    info->megazine = 6;
    brain.FiringRate = info->fireRate;
  }
}

}  // namespace

art::HumanoidLook pedestrian_look(PedestrianKind kind, int variant) {
  art::HumanoidLook look;
  const bool woman = kind != PedestrianKind::Armed && mix(variant, 1) % 2 == 0;
  look.height = stepped(woman ? 1.58f + 0.14f * share(variant, 2) : 1.66f + 0.2f * share(variant, 2));
  look.build = 0.25f + 0.65f * share(variant, 3);
  look.curves = woman ? 0.5f + 0.35f * share(variant, 4) : 0;
  look.skin = pick(kSkins, variant, 5);
  look.hair_color = share(variant, 6) < 0.15f ? 0x8a8a88 : pick(kHair, variant, 6);
  const HairStyle men[] = {HairStyle::short_hair, HairStyle::curly, HairStyle::none, HairStyle::short_hair};
  const HairStyle women[] = {HairStyle::long_hair, HairStyle::ponytail, HairStyle::curly, HairStyle::long_hair};
  look.hair = woman ? women[mix(variant, 8) % 4] : men[mix(variant, 8) % 4];
  look.shirt = pick(kShirts, variant, 9);
  look.trousers = pick(kTrousers, variant, 10);
  look.shoes = pick(kShoes, variant, 12);
  look.shorts = mix(variant, 13) % 3 == 0;
  look.long_sleeves = mix(variant, 14) % 5 == 0;
  switch (kind) {
    case PedestrianKind::Officer:
      // The uniform: navy shirt and trousers, black boots.
      look.shirt = 0x2a3f66;
      look.trousers = 0x1f2a44;
      look.shoes = 0x151515;
      look.shorts = false;
      look.long_sleeves = false;
      if (look.hair == HairStyle::long_hair) look.hair = HairStyle::ponytail;
      break;
    case PedestrianKind::Armed:
      // Dark clothes, long trousers.
      look.shirt = mix(variant, 15) % 2 ? 0x2a2a2a : 0x5a1e1e;
      look.trousers = 0x2f2f2f;
      look.shorts = false;
      break;
    case PedestrianKind::Vendor:
      // A bright shirt and an easy pair of shorts for a day at the stall.
      look.shorts = true;
      break;
    case PedestrianKind::Civilian: break;
  }
  return look;
}

void build_pedestrian(engine::Object& root, PedestrianKind kind, const art::HumanoidLook& look, bool walks_routes,
                      const std::string& gun) {
  const int variant = static_cast<int>(look.skin ^ look.shirt ^ static_cast<unsigned>(look.height * 100));
  build_character(root, look, pedestrian_controller(look.height));
  if (auto* anim = root.get<engine::Animator>()) anim->apply_root_motion = false;
  add_body(root, look.height);
  add_agent(root, look.height, variant);
  auto& health = root.add<game::Health>();
  health.health = kind == PedestrianKind::Officer ? kOfficerHealth : kCivilianHealth;
  health.canRespawn = walks_routes;
  add_body_hit_box(root, look.height);
  auto& brain = add_brain(root, kind, look, variant);
  if (!gun.empty()) arm(root, brain, gun, look.height);
  if (kind == PedestrianKind::Officer) root.add<game::AILaw>();
  if (walks_routes) root.add<game::IAAgentWaypointer>().brain = &brain;
  root.add<game::AIHieght>();
  auto& ragdoll = root.add<game::RagdollManager>();
  ragdoll.Ragdoll = true;
  ragdoll.BoneRig = add_ragdoll(root);
  root.add<game::MAS_AIManager>();
}

void register_pedestrian_templates() {
  engine::templates().add(kOfficerTemplate, [](engine::Object& root) {
    static int next = 0;
    build_pedestrian(root, PedestrianKind::Officer, pedestrian_look(PedestrianKind::Officer, 900 + next++), false,
                     "Pistola");
  });
  engine::templates().add(kPedestrianTemplate, [](engine::Object& root) {
    static int next = 0;
    build_pedestrian(root, PedestrianKind::Civilian, pedestrian_look(PedestrianKind::Civilian, 700 + next++), false);
  });
}

void build_patrol_officer(engine::Object& root, float run_beyond, float walk_beyond) {
  art::HumanoidLook look = pedestrian_look(PedestrianKind::Officer, 4242);
  using Officer = game::IAPOLICE;
  build_character(root, look, patrol_officer_controller(look.height, Officer::kWalkSpeed, Officer::kRunSpeed));
  if (auto* anim = root.get<engine::Animator>()) anim->apply_root_motion = false;
  add_body(root, look.height);
  engine::NavMeshAgent& agent = add_agent(root, look.height, 4242);
  agent.stopping_distance = 1;
  auto& health = root.add<game::Health>();
  health.health = kOfficerHealth;
  add_hit_boxes(root, look.height);
  auto& officer = root.add<Officer>();
  officer.nav = &agent;
  officer.anim = root.get<engine::Animator>();
  officer.DistanciaMaximoCorrer = run_beyond;
  officer.DistanciaMaximaAndar = walk_beyond;
  officer.gameobject = &child(root, "Mira", {0, Officer::kPivotHeight, 0});
  // Only its place matters: each frame it is put above the player.
  officer.pontodeReferencia = &engine::world().create("PontoDeReferencia");
  // The body's tilt toward the aim point is taken from this pivot, which stands as high above the officer as the
  // aim point stands above the player, so that on level ground the officer stands upright.
  officer.po = &child(root, "Inclinacao", {0, Officer::kAimPointHeight, 0});
  // The tilting pivot stands at the feet, so that the hips keep their place when they are hung under it.
  officer.p = &child(root, "Quadril");
  officer.hips = root.find("hips");
  officer.audioEmissor = &root.add<engine::AudioSource>();
  officer.audioShoot = art::shot_sound("Fuzil", {1.0f, 0.6f, 0.4f, 1.0f, 11});
  officer.health = &root;
  auto& brain_free_ragdoll = root.add<game::RagdollManager>();
  brain_free_ragdoll.Ragdoll = true;
  brain_free_ragdoll.BoneRig = add_ragdoll(root);
  root.add<game::AIHieght>();
  if (Object* hand = root.find("right_hand")) {
    Object* rifle = engine::templates().instantiate("Fuzil", hand->position(), hand->rotation());
    if (rifle) {
      rifle->set_parent(hand, false);
      rifle->set_local_position(Vec3(0, -0.065f, 0.01f) * (look.height / 1.75f));
      rifle->set_local_euler(kAlongFingers);
      if (auto* info = rifle->get<game::WeaponInfo>()) info->GunUser = &root;
      officer.muzzle = rifle;
    }
  }
}

}  // namespace content::templates
