// The spots a player uses in the street: benches to sit on, a small room with a bed and a television, a public
// toilet, the gun shop, and cash and guns lying about.

#include "content/art/models.h"
#include "content/art/render_bridge.h"
#include "content/art/street_items.h"
#include "content/scenes/town_parts.h"
#include "content/screens/kit.h"
#include "content/templates/guns.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/renderer.h"
#include "engine/scene/templates.h"
#include "engine/scene/world.h"
#include "game/character/action_money_pickup.h"
#include "game/character/interaction_spots.h"
#include "game/weapons/gun_store.h"

namespace content::town {

namespace {

using Tipo = game::ColisaoInteracao::Tipo;

/// Where a body's root stands, relative to the spot it uses, when its pose has guided the right foot there: a seat
/// or bed lies behind the root, so the foot lands a little ahead of it and to the body's right.
constexpr Vec3 kSeatedRightFoot{0.12f, 0.08f, 0.14f};
constexpr float kSeatBehindRoot = 0.3f;   ///< Metres from the root back to the middle of a seat.
constexpr float kBedBehindRoot = 0.3f;    ///< Metres from the root back to the middle of a bed, at the lying start.
constexpr float kUrinalStandOff = 0.45f;  ///< Metres in front of the urinal.

/// A trigger volume with a prompt showing `icon`.
engine::Object& volume(engine::Object& parent, const char* name, const Vec3& at, const Vec3& size, Tipo icon) {
  engine::Object& o = trigger_volume(parent, name, at, size);
  o.add<game::ColisaoInteracao>().tipo = icon;
  return o;
}

/// The foot target of a body that uses a spot facing its -z, with the middle of the seat `behind` metres back.
engine::Object& foot_target(engine::Object& spot, const Vec3& seat_centre, float behind, const char* name) {
  engine::Object& o = engine::world().create(name, &spot);
  // The body faces the spot's -z: its right is the spot's -x, its forward the spot's -z.
  o.set_local_position(seat_centre + Vec3(-kSeatedRightFoot.x, kSeatedRightFoot.y, -behind - kSeatedRightFoot.z));
  o.set_local_euler({0, 180, 0});
  return o;
}

void room(const Place& p, engine::Object& parent) {
  static const art::Model shell = art::small_room();
  engine::Object& o = engine::world().create("Quarto", &parent);
  o.set_position(p.position + Vec3(0, 0.12f, 0));
  o.set_euler({0, p.heading + 180, 0});
  art::spawn(shell, "Quarto", &o);
  add_box_collider(o, {art::kRoomWidth, 2.8f, 0.15f}, {0, 1.4f, art::kRoomDepth / 2});
  for (float x : {-art::kRoomWidth / 2, art::kRoomWidth / 2})
    add_box_collider(o, {0.15f, 2.8f, art::kRoomDepth}, {x, 1.4f, 0});
  // The bed along the left wall, its head to the back; the television on the right, facing across the room.
  usable_bed(o, {-1.7f, 0, 0.6f}, 0);
  usable_television(o, {2.0f, 0, -0.2f}, 90);
}

void toilet(const Place& p, engine::Object& parent) {
  static const art::Model booth = art::toilet_booth();
  engine::Object& o = engine::world().create("Banheiro", &parent);
  o.set_position(p.position + Vec3(0, 0.1f, 0));
  o.set_euler({0, p.heading + 180, 0});
  art::spawn(booth, "Cabine", &o);
  add_box_collider(o, {1.2f, 2.3f, 0.06f}, {0, 1.15f, 0.6f});
  for (float x : {-0.6f, 0.6f}) add_box_collider(o, {0.06f, 2.3f, 1.2f}, {x, 1.15f, 0});
  engine::Object& spot = volume(o, "Urinar", {0, 0, 0}, {1.0f, 1.8f, 1.0f}, Tipo::PEGAR);
  auto& piss = spot.add<game::PissTrigger>();
  // Facing the urinal on the back wall (+z).
  engine::Object& stand = engine::world().create("SitPosition", &o);
  stand.set_local_position({0, 0, 0.6f - 0.2f - kUrinalStandOff});
  piss.SitPosition = &stand;
}

void cash(const Place& p, engine::Object& parent) {
  static const art::Model notes = art::cash_notes();
  engine::Object& o = engine::world().create("Grana", &parent);
  o.set_position(p.position + Vec3(0, 0.22f, 0));
  o.set_euler({0, float(int(p.position.x * 37) % 360), 0});
  art::spawn(notes, "Notas", &o, art::place({0, 0, 0}, {0, 0, 0}, Vec3(2.2f)));
  engine::Object& trigger = engine::world().create("Pegar", &o);
  trigger.set_layer(engine::kIgnoreRaycastLayer);
  auto& sphere = trigger.add<engine::SphereCollider>();
  sphere.is_trigger = true;
  sphere.radius = 0.6f;
  sphere.center = {0, 0.5f, 0};
  trigger.add<game::Action_MoneyPickup>();
}

/// The shop's sign over its door: the name in the accent colour on a dark board, with a target on either side.
void shop_sign(engine::Object& shop, float width, float height) {
  namespace ui = engine::ui;
  const auto& theme = screens::theme();
  engine::Object& board = ui::make_world_canvas("Placa", {width * 100, 90}, 0.01f);
  board.set_parent(&shop, false);
  board.set_local_position({0, height, -4.3f});  // a canvas reads from its -z, and the street lies at the shop's -z
  ui::Image& back = ui::make_image(board, engine::Color::rgb(0x15181d), "Fundo");
  back.set_rounded(12);
  back.object().get<ui::Rect>()->stretch();
  ui::Text& name = ui::make_text(board, theme, "LOJA DE ARMAS", 64, ui::TextAnchor::MiddleCenter);
  name.style.font = ui::FontStyle::Bold;
  name.color = theme.accent;
  name.object().get<ui::Rect>()->stretch();
  for (float side : {0.0f, 1.0f}) {
    ui::Icon& mark = ui::make_icon(board, theme, "gps_fixed", 64);
    mark.color = theme.danger;
    mark.object().get<ui::Rect>()->set_anchor({side, 0.5f}, {90, 90}, {side > 0 ? -60.0f : 60.0f, 0});
  }
}

void gun_shop(const MapPlan& plan, const Place& p, engine::Object& parent) {
  static const art::Model building =
      art::apartment_block({.floors = 2, .width = 10, .depth = 8, .color = 0x5a6470, .seed = 31, .shop = true});
  engine::Object& o = engine::world().create("Loja de Armas", &parent);
  o.set_position(
      {p.position.x, lowest_ground(plan, {p.position.x, p.position.z}, {5, 4}, p.heading + 180), p.position.z});
  o.set_euler({0, p.heading + 180, 0});
  art::spawn(building, "Predio", &o);
  add_box_collider(o, {10, 7, 8}, {0, 3.5f, 0});
  shop_sign(o, 6, 3.6f);
  volume(o, "Porta", {0, 0, -5.6f}, {3.0f, 2.2f, 3.4f}, Tipo::LOJA_DE_ARMAS).add<game::ArmStoreTrigger>();
}

/// A gun lying on the ground for the first who comes by to take up.
void loose_gun(const Place& p, engine::Object& parent) {
  if (!engine::templates().has(templates::kExplosionEffect)) templates::register_gun_templates();
  const float yaw = float(int(p.position.z * 53) % 360);
  engine::templates().instantiate(p.name, p.position + Vec3(0, 0.35f, 0), engine::euler({0, yaw, 90}), &parent);
}

}  // namespace

engine::Object& trigger_volume(engine::Object& parent, std::string name, const Vec3& at, const Vec3& size) {
  engine::Object& o = engine::world().create(std::move(name), &parent);
  o.set_layer(engine::kIgnoreRaycastLayer);
  o.set_local_position(at);
  auto& box = o.add<engine::BoxCollider>();
  box.is_trigger = true;
  box.size = size;
  box.center = {0, size.y / 2, 0};
  return o;
}

void usable_seat(engine::Object& spot, const Vec3& seat_centre) {
  engine::Object& v =
      volume(spot, "Sentar", seat_centre + Vec3(0, -seat_centre.y, -0.5f), {1.6f, 1.6f, 1.6f}, Tipo::PEGAR);
  v.add<game::SitTrigger>().SitPosition =
      &foot_target(spot, {seat_centre.x, 0, seat_centre.z}, kSeatBehindRoot, "SitPosition");
}

void usable_bench(engine::Object& parent, const Vec3& at, float yaw) {
  engine::Object& spot = engine::world().create("Banco", &parent);
  spot.set_position(at);
  spot.set_euler({0, yaw, 0});
  usable_seat(spot, {-0.45f, 0.46f, -0.05f});
}

void usable_bed(engine::Object& parent, const Vec3& at, float yaw) {
  static const art::Model bed = art::bed();
  // No collider: the body that lies down stands inside the bed's outline as it starts.
  engine::Object& cama = art::spawn(bed, "Cama", &parent, art::place(at, {0, yaw, 0}));
  // Beside the bed, on the side one gets in, and no wider: a room's other spots stand close by, and a press meant
  // for them must not lay the body down.
  engine::Object& sleep = volume(cama, "Dormir", {0.75f, 0, -0.2f}, {0.9f, 1.6f, 2.2f}, Tipo::CASA);
  // The body lies with its head to the bed's +z: it faces the bed's -z as it lies down.
  sleep.add<game::SleepTrigger>().SleepPosition = &foot_target(cama, {0, 0, 0}, kBedBehindRoot, "SleepPosition");
}

void usable_television(engine::Object& parent, const Vec3& at, float yaw) {
  static const art::Model tv = art::television(), picture = art::television_picture();
  engine::Object& set = art::spawn(tv, "Televisao", &parent, art::place(at, {0, yaw, 0}));
  add_box_collider(set, {1.2f, 0.5f, 0.45f}, {0, 0.25f, 0});
  engine::Object& screen = art::spawn(picture, "Imagem", &set);
  auto& display = screen.add<game::TV_Display>();
  // Where the viewer stands to switch it, in front of the screen.
  auto& switcher = volume(set, "Ligar TV", {0, 0, -1.1f}, {1.6f, 1.6f, 1.2f}, Tipo::PEGAR).add<game::TVTrigger>();
  switcher.TV = &display;
}

void build_spot(const MapPlan& plan, const Place& p, engine::Object& parent) {
  switch (p.kind) {
    case PlaceKind::GunShop: gun_shop(plan, p, parent); break;
    case PlaceKind::Room: room(p, parent); break;
    case PlaceKind::Toilet: toilet(p, parent); break;
    case PlaceKind::Cash: cash(p, parent); break;
    case PlaceKind::Gun: loose_gun(p, parent); break;
    default: break;
  }
}

}  // namespace content::town
