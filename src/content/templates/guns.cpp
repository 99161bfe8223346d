#include "content/templates/guns.h"

#include "content/art/gun_sounds.h"
#include "content/art/guns.h"
#include "content/art/materials.h"
#include "content/art/mesh_builder.h"
#include "content/art/render_bridge.h"
#include "content/art/street_sounds.h"
#include "content/screens/gun_icons.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/particle_system.h"
#include "engine/scene/object.h"
#include "engine/scene/templates.h"
#include "engine/scene/world.h"
#include "game/character/health.h"
#include "game/character/weapon_actions.h"
#include "game/weapons/aim_pitch.h"
#include "game/weapons/explosion.h"
#include "game/weapons/hitmark.h"
#include "game/weapons/ik_control.h"
#include "game/weapons/weapon_control.h"
#include "game/weapons/weapon_info.h"

namespace content::templates {

namespace {

using engine::Color;
using engine::Object;
using engine::ParticleSystem;
using engine::Vec3;

constexpr float kGunMass = 3;             ///< Kilograms, of a gun lying in the world.
constexpr float kPickupRadius = 0.7f;     ///< Metres around a lying gun that count as reaching it.
constexpr float kBloodSeconds = 2;        ///< Life of a hit box's blood.
constexpr float kExplosionTrigger = 4;    ///< Metres: what the blast's volume reaches at once.
constexpr float kExplosionPower = 40000;  ///< Newtons at the centre, falling off to the radius.
/// The gun points the way the fingers do, so that a clip's hand carries it along the forearm; the aim poses turn the
/// hand back by as much, so that under inverse kinematics it points along the view.
const Vec3 kAlongFingers{90, 0, 0};

Object& child(Object& parent, const char* name, Vec3 at = Vec3(0), Vec3 euler = Vec3(0)) {
  Object& o = engine::world().create(name, &parent);
  o.set_local_position(at);
  o.set_local_euler(euler);
  return o;
}

/// A system that only emits when asked (a shot) or once at its start (a mark).
ParticleSystem& particles(Object& o, Color color, float size, float speed, float life, float spread_degrees) {
  auto& p = o.add<ParticleSystem>();
  p.looping = false;
  p.play_on_start = false;
  p.rate = 0;
  p.start_color = color;
  p.start_size = size;
  p.start_speed = speed;
  p.start_lifetime = life;
  p.cone_angle = spread_degrees;
  p.radius = 0.01f;
  p.max_particles = 64;
  return p;
}

ParticleSystem& burst(Object& o, int count, Color color, float size, float speed, float life, float spread) {
  ParticleSystem& p = particles(o, color, size, speed, life, spread);
  p.play_on_start = true;
  p.duration = life;
  p.bursts = {{0, count}};
  p.color_over_life = {{0, Color{1, 1, 1, 1}}, {1, Color{1, 1, 1, 0}}};
  return p;
}

// ---- the guns ----

art::ShotSound sound_of(const GunRow& row) {
  switch (row.SlotID) {
    case 1: return {0.9f, 0.4f, 0.3f, row.Damage > 50 ? 0.8f : 1.1f, 3};
    case 2: return {0.7f, 1.0f, 0.55f, 0.7f, 5};
    case 3: return {1.0f, 0.3f, 0.22f, 1.3f, 7};
    case 5: return {1.0f, 0.9f, 0.7f, 0.8f, 9};
    case 6: return {0.5f, 1.0f, 0.6f, 0.5f, 13};
    default: return {1.0f, 0.6f, 0.4f, 1.0f, 11};
  }
}

void add_shot_particles(Object& root, const art::GunArt& art, game::WeaponInfo& gun, Object& spawn) {
  Object& flash = child(root, "Muzzle", art.muzzle);
  ParticleSystem& muzzle = particles(flash, Color::rgb(0xffd27a), gun.SlotID == 6 ? 0.6f : 0.32f, 0.6f, 0.07f, 10);
  muzzle.size_over_life = {{0, 1}, {1, 1.6f}};
  muzzle.color_over_life = {{0, Color{1, 1, 1, 1}}, {1, Color{1, 0.5f, 0.2f, 0}}};
  gun.Muzzle = &muzzle;
  // The tracer flies down the shot's own line, spray included.
  Object& tracer = child(spawn, "Trail");
  ParticleSystem& trail = particles(tracer, Color::rgb(0xfff0b0), gun.SlotID == 6 ? 0.18f : 0.09f,
                                    gun.SlotID == 6 ? 60.0f : 150.0f, 0.25f, 0);
  trail.random_spread = 0;
  gun.Trail = &trail;
  Object& port = child(root, "Ejector", art.shell_port, {-40, 90, 0});
  ParticleSystem& shells = particles(port, Color::rgb(0xc8a040), 0.018f, 2.2f, 1.2f, 20);
  shells.gravity = 1;
  shells.collisions = true;
  gun.EjectBullet = &shells;
}

void build_gun(Object& root, const GunRow& row) {
  art::GunArt art = art::gun_art(row.model);
  auto& body = root.add<engine::Rigidbody>();
  body.mass = kGunMass;
  // A gun is a few centimetres thick and the streets are one-sided meshes: in one step a falling pistol would pass
  // right through the road.
  body.collision_detection = engine::CollisionDetection::Continuous;
  auto& solid = root.add<engine::BoxCollider>();
  solid.size = art.size;
  solid.center = art.centre;
  art::spawn(art.body, "Modelo", &root);
  auto& gun = root.add<game::WeaponInfo>();
  if (art.magazine.mesh) {
    Object& magazine = art::spawn(art.magazine, "Carregador", &root);
    magazine.set_local_position(art.magazine_at);
    gun.MagazineOBJ = &magazine;
  }
  Object& spawner = child(root, "BulletSpawner", art.muzzle);
  Object& spawn = child(spawner, "bulletspawn");
  Object& grip = child(root, "HandTarget", art.left_grip);
  Object& reach = child(root, "GunTrigger", art.centre);
  reach.set_layer(engine::kIgnoreRaycastLayer);
  auto& volume = reach.add<engine::SphereCollider>();
  volume.is_trigger = true;
  volume.radius = kPickupRadius;
  reach.add<game::Action_Pickup>().PickupSFX = art::pickup_sound();
  gun.SlotID = row.SlotID;
  gun.GunName = row.GunName;
  gun.hasScope = art.scope;
  gun.GunCollider = &solid;
  gun.GunTrigger = &reach;
  gun.HandTarget = &grip;
  gun.BulletSpawner = &spawner;
  gun.bulletspawn = &spawn;
  gun.Damage = row.Damage;
  gun.fireRate = row.fireRate;
  gun.AmmoLeft = gun.Totalammo = row.Totalammo;
  gun.megazine = row.megazine;
  gun.MinSpray = row.MinSpray;
  gun.MaxSpray = row.MaxSpray;
  gun.recoilAmount = row.recoilAmount;
  gun.recoilRecoverTime = row.recoilRecoverTime;
  gun.gunShot = art::shot_sound(row.template_name, sound_of(row));
  gun.EmptyShot = art::empty_click_sound();
  gun.Icon = screens::gun_icon(row.model);
  add_shot_particles(root, art, gun, spawn);
}

// ---- marks and the explosion ----

/// A round mark on the surface: the effect looks along the surface's normal, so the mark faces back along it.
void add_mark(Object& root, Color color, float size) {
  art::MeshBuilder b("mark");
  b.add(art::panel(size, size), art::place({0, 0, 0}, {0, 180, 0}), color, b.material(art::materials::blob_shadow()));
  art::spawn(b.build(), "Marca", &root);
}

struct Impact {
  const char* name;
  Color dust, bits;
  float bits_gravity;
  bool mark;
};

void build_impact(Object& root, const Impact& impact) {
  Object& dust = child(root, "Poeira");
  ParticleSystem& puff = burst(dust, 10, impact.dust, 0.3f, 1.2f, 0.8f, 35);
  puff.size_over_life = {{0, 0.6f}, {1, 2.0f}};
  puff.drag = 2;
  Object& bits = child(root, "Fragmentos");
  ParticleSystem& chips = burst(bits, 10, impact.bits, 0.05f, 3.5f, 0.7f, 40);
  chips.gravity = impact.bits_gravity;
  if (impact.mark) add_mark(root, Color::rgb(0x202020), 0.12f);
}

void build_blood(Object& root) {
  ParticleSystem& spray = burst(root, 10, Color::rgb(0x8a0f0f), 0.05f, 1.6f, 0.5f, 30);
  spray.gravity = 1;
  // Parented to the body that was struck, which this object follows until it goes.
  engine::world().destroy(root, kBloodSeconds);
}

void build_explosion(Object& root) {
  // Smoke first, so that the fire draws over it while it burns; the smoke only thickens as the fire dies.
  Object& smoke = child(root, "Fumaca");
  ParticleSystem& cloud = burst(smoke, 16, Color::rgb(0x77716a), 1.6f, 2.2f, 2.8f, 70);
  cloud.color_over_life = {{0, Color{1, 1, 1, 0}}, {0.25f, Color{1, 1, 1, 0.75f}}, {1, Color{1, 1, 1, 0}}};
  cloud.size_over_life = {{0, 0.4f}, {1, 2.4f}};
  cloud.gravity = -0.06f;
  cloud.drag = 1.2f;
  Object& fire = child(root, "Fogo");
  ParticleSystem& ball = burst(fire, 28, Color::rgb(0xffc860), 1.0f, 5.0f, 0.55f, 80);
  ball.color_over_life = {
      {0, Color{1, 1, 0.95f, 1}}, {0.4f, Color{1, 0.55f, 0.15f, 0.95f}}, {1, Color{0.5f, 0.2f, 0, 0}}};
  ball.size_over_life = {{0, 0.6f}, {1, 2.0f}};
  ball.drag = 3;
  // Debris that pushes what it strikes.
  Object& debris = child(root, "Destrocos");
  ParticleSystem& bits = burst(debris, 20, Color::rgb(0x4a4038), 0.08f, 9.0f, 1.6f, 70);
  bits.gravity = 1;
  bits.collisions = true;
  debris.add<game::Launcher>();
  auto& blast = root.add<game::ExplosionDeath>();
  blast.power = kExplosionPower;
  auto& volume = root.add<engine::SphereCollider>();
  volume.is_trigger = true;
  volume.radius = kExplosionTrigger;
  auto& sound = root.add<engine::AudioSource>();
  sound.clip = art::explosion_sound();
  sound.spatial_blend = 1;
  sound.min_distance = 8;
}

void register_effects() {
  const Impact impacts[] = {
      {kMissEffect, Color::rgb(0xb8b0a0), Color::rgb(0x8a8478), 1, true},
      {"ImpactoTijolo", Color::rgb(0xc08060), Color::rgb(0x9a4a30), 1, true},
      {"ImpactoMetal", Color::rgb(0x9aa0a8), Color::rgb(0xffd060), 0.6f, true},
      {"ImpactoMadeira", Color::rgb(0xb08a5a), Color::rgb(0x6a4422), 1, true},
      {"ImpactoAgua", Color::rgb(0xe8f4ff), Color::rgb(0xcfe8ff), 1.4f, false},
      {"ImpactoVidro", Color::rgb(0xdff0ff), Color::rgb(0xf2fbff), 1, true},
      {"ImpactoTerra", Color::rgb(0x9a7a50), Color::rgb(0x5e4426), 1.2f, false},
  };
  for (const Impact& impact : impacts)
    engine::templates().add(impact.name, [impact](Object& root) { build_impact(root, impact); });
  engine::templates().add(kHitEffect, build_blood);
  engine::templates().add(kExplosionEffect, build_explosion);
}

// ---- on the character ----

/// A capsule hit box on a bone, reaching to the next bone down the limb.
struct Box {
  const char* bone;
  const char* end;  // null: a ball of the radius
  float radius;     // metres at the rig's reference height
};

constexpr Box kHitBoxes[] = {
    {"hips", "spine", 0.16f},
    {"spine", "chest", 0.15f},
    {"chest", "neck", 0.17f},
    {"head", nullptr, 0.12f},
    {"left_arm", "left_forearm", 0.06f},
    {"left_forearm", "left_hand", 0.05f},
    {"right_arm", "right_forearm", 0.06f},
    {"right_forearm", "right_hand", 0.05f},
    {"left_thigh", "left_shin", 0.08f},
    {"left_shin", "left_foot", 0.065f},
    {"right_thigh", "right_shin", 0.08f},
    {"right_shin", "right_foot", 0.065f},
};

}  // namespace

const std::vector<GunRow>& gun_table() {
  static const std::vector<GunRow> table{
      {"Pistola", "Pistola 9mm", "pistol", 1, 34, 0.28f, 12, 4, 0.5f, 2.5f, 0.03f, 0.12f},
      {"Revolver", "Revólver .38", "revolver", 1, 70, 0.65f, 6, 4, 0.8f, 3, 0.07f, 0.2f},
      {"Escopeta", "Escopeta 12", "shotgun", 2, 160, 0.95f, 6, 3, 1.5f, 5, 0.1f, 0.25f},
      {"Submetralhadora", "Submetralhadora", "smg", 3, 20, 0.08f, 30, 4, 0.6f, 3.5f, 0.015f, 0.08f},
      {"Fuzil", "Fuzil de Assalto", "assault_rifle", 4, 38, 0.11f, 30, 4, 0.5f, 2.5f, 0.02f, 0.1f},
      {"Carabina", "Carabina", "carbine", 4, 32, 0.09f, 30, 4, 0.4f, 2, 0.015f, 0.08f},
      {"RiflePrecisao", "Rifle de Precisão", "sniper_rifle", 5, 300, 1.4f, 5, 4, 0, 0.3f, 0.08f, 0.3f},
      {"LancaFoguetes", "Lança-foguetes", "launcher", 6, 0, 2.2f, 1, 5, 0, 0.5f, 0.12f, 0.4f},
  };
  return table;
}

const GunRow* find_gun(const std::string& template_name) {
  for (const GunRow& row : gun_table())
    if (row.template_name == template_name) return &row;
  return nullptr;
}

void register_gun_templates() {
  for (const GunRow& row : gun_table())
    engine::templates().add(row.template_name, [row](Object& root) { build_gun(root, row); });
  register_effects();
}

void lay_guns_beside(engine::Vec3 place, float yaw_degrees) {
  // On their sides, a step ahead and to the right of the place, a little apart.
  const engine::Quat turn = engine::euler({0, yaw_degrees, 0});
  const char* guns[] = {"Pistola", "Revolver", "Escopeta"};
  for (int k = 0; k < 3; ++k) {
    Vec3 at = place + turn * Vec3(2.5f + 0.9f * k, 0.15f, 3.0f);
    engine::templates().instantiate(guns[k], at, turn * engine::euler({0, 70.0f + 25 * k, 90}));
  }
}

void add_hit_boxes(engine::Object& root, float height) {
  const float s = height / 1.75f;
  auto* health = root.get<game::HealthCore>();
  for (const Box& b : kHitBoxes) {
    Object* bone = root.find(b.bone);
    if (!bone) continue;
    Object& box = child(*bone, "HitBox");
    box.set_layer(game::kHitBoxLayer);
    auto& shape = box.add<engine::CapsuleCollider>();
    shape.is_trigger = true;
    shape.radius = b.radius * s;
    Object* end = b.end ? root.find(b.end) : nullptr;
    Vec3 reach = end ? end->local_position() : Vec3(0, b.radius * s, 0);
    shape.center = reach * 0.5f;
    shape.height = engine::length(reach) + 2 * shape.radius;
    Vec3 a = glm::abs(reach);
    shape.direction = a.x > a.y && a.x > a.z ? 0 : (a.y >= a.z ? 1 : 2);
    box.add<game::Hitmark>().HealthScript = health;
  }
}

void add_player_weapons(engine::Object& root, float height) {
  const float s = height / 1.75f;
  auto& weapons = root.add<game::WeaponControl>();
  root.add<game::IKControl>();
  if (Object* hand = root.find("right_hand"))
    weapons.HandPos = &child(*hand, "HandPos", Vec3(0, -0.065f, 0.01f) * s, kAlongFingers);
  // The aim poses hang from a pivot at the shoulders that tilts with the view.
  Object& pivot = child(root, "AimPivot", {0, 1.42f * s, 0});
  pivot.add<game::AimPitch>();
  weapons.PistolAimPos =
      &child(child(pivot, "PistolAim", Vec3(0.04f, 0.03f, 0.335f) * s), "PistolAimPos", {}, -kAlongFingers);
  weapons.RifleAimPos =
      &child(child(pivot, "RifleAim", Vec3(0.1f, 0.015f, 0.195f) * s), "RifleAimPos", {}, -kAlongFingers);
  weapons.LookObject = &child(pivot, "LookObject", {0, 0, 10});
  weapons.CastLayer = engine::kAllLayers;
  weapons.hitEffect = kHitEffect;
  weapons.missEffect = kMissEffect;
  weapons.ExplosionEffect = kExplosionEffect;
  weapons.BrickEffect = "ImpactoTijolo";
  weapons.MetalEffect = "ImpactoMetal";
  weapons.woodEffect = "ImpactoMadeira";
  weapons.waterEffect = "ImpactoAgua";
  weapons.glassEffect = "ImpactoVidro";
  weapons.dirtEffect = "ImpactoTerra";
  weapons.weaponsEquipedIcon = screens::slot_icons();
  add_hit_boxes(root, height);
}

}  // namespace content::templates
