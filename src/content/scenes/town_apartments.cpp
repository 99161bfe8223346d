// The apartments for sale: a block of flats in the street with its front door and sale sign, the owner's door and
// lamp that appear once it is bought, and the furnished flat that the door leads to.

#include <map>
#include <string>

#include "content/art/interiors.h"
#include "content/art/materials.h"
#include "content/art/mesh_builder.h"
#include "content/art/models.h"
#include "content/art/render_bridge.h"
#include "content/art/shape.h"
#include "content/art/street_items.h"
#include "content/lang/texts.h"
#include "content/scenes/economy.h"
#include "content/scenes/town_parts.h"
#include "content/screens/kit.h"
#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/light.h"
#include "engine/scene/world.h"
#include "game/city/apartments.h"

namespace content::town {

namespace {

namespace ui = engine::ui;
using Wall = art::RoomOpening::Wall;

constexpr float kBlockWidth = 13,
                kBlockDepth = 10;                 ///< Metres; an odd number of window columns puts the door mid-front.
constexpr float kStorey = 3.0f, kParapet = 0.6f;  ///< Metres, as the kit builds a block without a shop.
/// The flat floats this high over its building, hidden until it is entered; its windows look out over the rooftops.
constexpr float kInteriorAbove = 45;
constexpr float kDoorStandOff = 2.6f;  ///< Metres in front of the building where the character comes out.
const Vec3 kInsideDoor{-1.2f, 0, 0};   ///< The flat's door, on its front wall (x only).
const Vec3 kSignAt{3.4f, 0, -6.6f};    ///< The sale sign, beside the front door.
constexpr unsigned kWarmLight = 0xffd6a0;

/// The flat as every apartment has it: the rooms' size, a window on each outer wall and the door at the front left.
art::RoomPlan flat_plan(unsigned wall_color) {
  art::RoomPlan r;
  r.wall_color = wall_color;
  r.brick_wall = Wall::left;
  r.openings = {
      {.wall = Wall::front, .along = r.width / 2 - kInsideDoor.x, .width = 1.0f, .height = 2.15f, .door = true},
      {.wall = Wall::front, .along = r.width / 2 - 0.3f, .bottom = 0.9f, .width = 1.2f, .height = 1.4f},
      {.wall = Wall::back, .along = 2.6f, .bottom = 0.8f, .width = 1.6f, .height = 1.5f},
      {.wall = Wall::back, .along = 5.9f, .bottom = 0.8f, .width = 1.6f, .height = 1.5f},
      {.wall = Wall::right, .along = 4.0f, .bottom = 0.8f, .width = 1.4f, .height = 1.5f}};
  return r;
}

/// Where a door puts the character: a point facing the way it then walks.
engine::Object& arrival(engine::Object& parent, const Vec3& at, float yaw) {
  engine::Object& o = engine::world().create("Chegada", &parent);
  o.set_local_position(at);
  o.set_local_euler({0, yaw, 0});
  return o;
}

void door(engine::Object& volume, game::ApartmentInfo& apartment, bool inside, engine::Object& go_to) {
  auto& d = volume.add<game::ApartmentTeleport>();
  d.Apartment_Set = &apartment;
  d.Inside = inside;
  d.GoTo = &go_to;
}

void warm_light(engine::Object& parent, const Vec3& at, float range, float intensity) {
  engine::Object& o = engine::world().create("Luz", &parent);
  o.set_local_position(at);
  auto& l = o.add<engine::Light>(engine::LightType::Point);
  l.color = engine::Color::rgb(kWarmLight);
  l.range = range;
  l.intensity = intensity;
}

/// A board facing the street (the parent's -z) with lines of text, the first in the accent colour.
void board(engine::Object& parent, const Vec3& at, Vec2 size, const std::vector<std::string>& lines) {
  const auto& theme = screens::theme();
  engine::Object& canvas = ui::make_world_canvas("Placa", {size.x * 100, size.y * 100}, 0.01f);
  canvas.set_parent(&parent, false);
  canvas.set_local_position(at);
  ui::Image& back = ui::make_image(canvas, engine::Color::rgb(0x15181d), "Fundo");
  back.set_rounded(10);
  back.object().get<ui::Rect>()->stretch();
  const float row = size.y * 100 / float(lines.size());
  for (size_t i = 0; i < lines.size(); ++i) {
    ui::Text& t =
        ui::make_text(canvas, theme, lines[i], i == 0 ? row * 0.62f : row * 0.42f, ui::TextAnchor::MiddleCenter);
    t.style.font = ui::FontStyle::Bold;
    t.color = i == 0 ? theme.accent : theme.text;
    // Rects count from the bottom: the first line goes on top.
    t.object().get<ui::Rect>()->stretch({10, row * float(lines.size() - 1 - i), 10, row * float(i)});
  }
}

/// The sale sign beside the front door: a board on two posts, its volume in front of it, gone once owned.
void sale_sign(engine::Object& building, game::ApartmentInfo& apartment) {
  static const art::Model posts = [] {
    art::MeshBuilder b("placa");
    int paint = b.material(art::materials::paint());
    for (float x : {-0.9f, 0.9f})
      b.add(art::cylinder(0.04f, 2.2f, 8), art::place({x, 0, 0}), engine::Color::rgb(0x2f3638), paint);
    return b.build();
  }();
  engine::Object& sign = trigger_volume(building, "Venda " + apartment.ApartmentName, kSignAt, {3.0f, 2.2f, 2.8f});
  sign.get<engine::BoxCollider>()->center.z = -0.9f;
  sign.add<game::ApartmentSale>().Apartment_Inf = &apartment;
  art::spawn(posts, "Postes", &sign);
  board(sign, {0, 1.6f, 0}, {2.0f, 1.0f},
        {"À VENDA", apartment.ApartmentName, "$ " + std::to_string(apartment.ApartmentCost)});
}

/// What the owner finds at the front door: the door's volume, a lamp over it, a mat and the name by the door.
engine::Object& owners_door(engine::Object& building, game::ApartmentInfo& apartment, engine::Object& inside_arrival) {
  static const art::Model lamp = [] {
    art::MeshBuilder b("arandela");
    b.add(art::box({0.3f, 0.18f, 0.16f}, 0.03f, 1), art::place({0, 0, -0.08f}), engine::Color::rgb(0xfff0c8),
          b.material(art::materials::light()));
    b.add(art::box({1.0f, 0.02f, 0.6f}), art::place({0, -2.64f, -0.5f}), engine::Color::rgb(0x8a5a3a),
          b.material(art::materials::fabric()));
    return b.build();
  }();
  engine::Object& owned = engine::world().create("Do Dono", &building);
  const float front = -kBlockDepth / 2;
  art::spawn(lamp, "Luminaria", &owned, art::place({0, 2.65f, front}));
  warm_light(owned, {0, 2.5f, front - 0.6f}, 5, 1.2f);
  board(owned, {1.6f, 1.75f, front - 0.03f}, {1.5f, 0.3f}, {apartment.ApartmentName});
  door(trigger_volume(owned, "Entrada " + apartment.ApartmentName, {0, 0, front - 0.45f}, {1.6f, 2.2f, 0.9f}),
       apartment, true, inside_arrival);
  return owned;
}

void furnish(engine::Object& flat, const art::RoomPlan& r) {
  static const art::Model sofa = art::sofa(), dining = art::dining_set(), kitchen = art::kitchen(),
                          wardrobe = art::wardrobe(), bedside = art::bedside_table(), floor_lamp = art::floor_lamp(),
                          pendant = art::pendant_lamp(), shelf = art::bookshelf(), plant = art::potted_plant(),
                          living_rug = art::rug(2.4f, 1.8f, 0x2f5f7a), bed_rug = art::rug(1.2f, 1.8f, 0xb8503a),
                          sea = art::wall_picture(0x3a8ab8), sunset = art::wall_picture(0xd86a3a, 0.9f, 0.6f);
  const float hw = r.width / 2, hd = r.depth / 2;
  auto put = [&](const art::Model& m, const char* name, const Vec3& at, float yaw = 0) -> engine::Object& {
    return art::spawn(m, name, &flat, art::place(at, {0, yaw, 0}));
  };
  // The bedroom corner: the bed against the left wall, its head to the back, with its table and the wardrobe.
  usable_bed(flat, {-hw + 0.6f, 0, hd - 1.1f}, 0);
  put(bedside, "Criado-mudo", {-hw + 1.4f, 0, hd - 0.3f});
  put(bed_rug, "Tapete", {-hw + 1.7f, 0, hd - 1.3f});
  add_box_collider(put(wardrobe, "Guarda-roupa", {-hw + 0.85f, 0, -hd + 0.32f}, 180), {1.6f, 2.1f, 0.6f},
                   {0, 1.05f, 0});
  put(sunset, "Quadro", {-hw + 0.6f, 1.65f, hd});
  // The living corner: the sofa against the right wall facing the television across a rug.
  engine::Object& seat = put(sofa, "Sofa", {hw - art::kSofaDepth / 2 - 0.05f, 0, 1.3f}, 90);
  add_box_collider(seat, {2.1f, 0.9f, 0.22f}, {0, 0.45f, art::kSofaDepth / 2 - 0.11f});
  usable_seat(seat, {0, art::kSofaSeatHeight, -0.1f});
  put(living_rug, "Tapete", {hw - 2.1f, 0, 1.3f}, 90);
  // A lamp table at the sofa's end leaves the way between the sofa and the television open.
  put(bedside, "Mesa lateral", {hw - 0.3f, 0, 0.0f}, 90);
  usable_television(flat, {0.2f, 0, 1.3f}, 270);
  put(floor_lamp, "Luminaria", {hw - 0.35f, 0, hd - 0.35f});
  put(shelf, "Estante", {0.2f, 0, hd - 0.18f});
  put(plant, "Planta", {-0.6f, 0, hd - 0.35f});
  put(sea, "Quadro", {hw, 1.6f, 1.3f}, 90);
  // The kitchen along the front wall, the dining table before it.
  add_box_collider(
      put(kitchen, "Cozinha", {hw - art::kKitchenLength / 2 - 0.02f, 0, -hd + art::kKitchenDepth / 2}, 180),
      {art::kKitchenLength, 0.9f, art::kKitchenDepth}, {0, 0.45f, 0});
  add_box_collider(put(dining, "Mesa", {hw - 1.6f, 0, -1.2f}, 90), {1.2f, 0.8f, 1.6f}, {0, 0.4f, 0});
  for (Vec3 at : {Vec3{-hw / 2 + 0.4f, r.height, 0.4f}, Vec3{hw / 2 - 0.4f, r.height, 0.0f}}) {
    put(pendant, "Lustre", at);
    warm_light(flat, at - Vec3(0, art::kPendantDrop + 0.1f, 0), 7, 1.3f);
  }
  warm_light(flat, {hw - 0.35f, art::kFloorLampHeight, hd - 0.35f}, 3.5f, 1.0f);
  warm_light(flat, {hw - 0.3f, art::kBedsideLampHeight, 0.0f}, 2.5f, 0.8f);
  warm_light(flat, {-hw + 1.4f, art::kBedsideLampHeight, hd - 0.3f}, 2.5f, 0.8f);
}

/// The flat's walls, floor and ceiling as colliders, so that the character and the camera stay in.
void flat_walls(engine::Object& flat, const art::RoomPlan& r) {
  const float t = art::kRoomWallThickness, w = r.width + 2 * t, d = r.depth + 2 * t;
  add_box_collider(flat, {w, 0.2f, d}, {0, -0.1f, 0});
  add_box_collider(flat, {w, 0.2f, d}, {0, r.height + 0.1f, 0});
  add_box_collider(flat, {w, r.height, t}, {0, r.height / 2, r.depth / 2 + t / 2});
  add_box_collider(flat, {w, r.height, t}, {0, r.height / 2, -r.depth / 2 - t / 2});
  add_box_collider(flat, {t, r.height, r.depth}, {r.width / 2 + t / 2, r.height / 2, 0});
  add_box_collider(flat, {t, r.height, r.depth}, {-r.width / 2 - t / 2, r.height / 2, 0});
}

/// The flat above the building, with the door back down to the street.
engine::Object& interior(engine::Object& root, game::ApartmentInfo& apartment, engine::Object& street_arrival,
                         const art::Model& shell, const art::RoomPlan& r) {
  engine::Object& flat = engine::world().create("Interior", &root);
  flat.set_local_position({0, kInteriorAbove, 0});
  art::spawn(shell, "Paredes", &flat);
  flat_walls(flat, r);
  furnish(flat, r);
  door(trigger_volume(flat, "Saida " + apartment.ApartmentName, {kInsideDoor.x, 0, -r.depth / 2 + 0.3f},
                      {1.4f, 2.2f, 0.6f}),
       apartment, false, street_arrival);
  return flat;
}

/// How an apartment's building and rooms look.
struct Look {
  const economy::ApartmentOffer& offer;
  int floors;
  unsigned facade, rooms;  ///< sRGB.
};
const Look kLooks[] = {
    {economy::kKitnetDaOrla, 4, art::colors::kPastelPeach, 0xf1e6d2},
    {economy::kCasaDaPraca, 3, art::colors::kPastelMint, art::colors::kPastelPink},
    {economy::kCoberturaAtlantico, 8, art::colors::kPastelBlue, 0xf4efe6},
};

const Look* look_of(const std::string& name) {
  for (const Look& l : kLooks)
    if (name == l.offer.name) return &l;
  return nullptr;
}

/// The building and the room shell of a look, modelled on first use.
struct Models {
  art::Model block, shell;
};
const Models& models_of(const Look& look) {
  static std::map<const Look*, Models> made;
  auto it = made.find(&look);
  if (it != made.end()) return it->second;
  Models m{art::apartment_block({.floors = look.floors,
                                 .width = kBlockWidth,
                                 .depth = kBlockDepth,
                                 .color = look.facade,
                                 .seed = static_cast<uint32_t>(look.floors * 7),
                                 .shop = false}),
           art::room_shell(flat_plan(look.rooms))};
  return made.emplace(&look, std::move(m)).first->second;
}

}  // namespace

void build_apartment(const MapPlan& plan, const Place& p, engine::Object& parent) {
  const Look* look = look_of(p.name);
  if (!look) {
    engine::log_warning("no apartment is called {}", p.name);
    return;
  }
  const economy::ApartmentOffer& offer = look->offer;
  const Models& models = models_of(*look);
  engine::Object& root = engine::world().create(std::string("Apartamento ") + offer.name, &parent);
  const float yaw = p.heading + 180;
  root.set_position({p.position.x, lowest_ground(plan, {p.position.x, p.position.z}, {7, 6}, yaw), p.position.z});
  root.set_euler({0, yaw, 0});
  art::spawn(models.block, "Predio", &root);
  const float height = kStorey * float(look->floors) + kParapet;
  add_box_collider(root, {kBlockWidth, height, kBlockDepth}, {0, height / 2, 0});

  auto& apartment = root.add<game::ApartmentInfo>();
  apartment.ApartmentName = offer.name;
  apartment.ApartmentDescription = lang::tr(offer.description);
  apartment.ApartmentCost = offer.price;
  apartment.IniciaJaComprada = offer.owned_from_start;
  engine::Object& street_arrival = arrival(root, {0, 0, -kBlockDepth / 2 - kDoorStandOff}, 180);
  engine::Object& flat = interior(root, apartment, street_arrival, models.shell, flat_plan(look->rooms));
  engine::Object& inside_arrival = arrival(flat, {kInsideDoor.x, 0, -1.6f}, 0);
  apartment.ApartmentInterior = &flat;
  apartment.ExclusiveTriggers = &owners_door(root, apartment, inside_arrival);
  sale_sign(root, apartment);
}

}  // namespace content::town
