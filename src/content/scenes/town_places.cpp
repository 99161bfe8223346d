// The places that play needs, each told apart at a glance: hospitals with a red cross, stands with what they sell on
// the roof, fuel stations under a canopy, parkour obstacles painted in warning yellow, ladders to roofs, the
// hilltop pitch and the spinning travel markers.

#include <fmt/format.h>
#include <cmath>
#include <future>
#include <memory>

#include "content/art/materials.h"
#include "content/art/models.h"
#include "content/art/render_bridge.h"
#include "content/lang/texts.h"
#include "content/scenes/town_parts.h"
#include "content/screens/kit.h"
#include "content/templates/vehicles.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/scene/templates.h"
#include "engine/scene/world.h"
#include "game/character/ladder_volume.h"
#include "game/character/status.h"
#include "game/shell/viajar.h"
#include "game/vehicle/fuel.h"
#include "game/vehicle/surface_tags.h"
#include "game/vehicle/veiculo_utils.h"

namespace content::town {

using engine::Color;
namespace ui = engine::ui;

namespace {

Color hex(unsigned rgb) { return Color::rgb(rgb); }
const Color kWarning = hex(0xf2c230), kWhite = hex(0xf4f2ec), kRed = hex(0xd0202a);
constexpr Vec3 kRampSize{4.0f, 1.3f, 7.0f};  // metres: width, height of the lip, length
constexpr float kBeachAccessWidth = 6.0f;    // metres: between a lamp and a palm of the promenade
constexpr float kPromenadeTop = 0.23f;       // metres above the ground: the slab over the terrain

/// Every model the places use, each modelled once per run.
struct PlaceModels {
  art::Model hospital, cross, hospital_marks;
  art::Model kiosks[2], stand_signs[2];
  art::Model fuel_station;
  art::Model ladder, ladder_block, roof_block;
  art::Model travel_marker, travel_pad;
  art::Model ramp;
};
const PlaceModels& place_models();

/// An object standing at a place, facing its heading. Given a footprint (half sizes across and along), on a slope
/// its downhill side stands on a plinth down to the ground.
engine::Object& at_place(const MapPlan& plan, const Place& p, const char* name, engine::Object& parent,
                         Vec2 half = Vec2(0)) {
  engine::Object& o = engine::world().create(name, &parent);
  o.set_position(p.position);
  const float yaw = p.heading + 180;  // the kit's fronts face -z; a heading of 0 faces +z
  o.set_euler({0, yaw, 0});
  if (half.x <= 0) return o;
  const float low = lowest_ground(plan, {p.position.x, p.position.z}, half, yaw);
  const float drop = p.position.y - low;
  if (drop < 0.05f) return o;
  art::MeshBuilder b("base");
  b.add(art::box({2 * half.x, drop + 0.3f, 2 * half.y}).box_uv(0.5f), engine::Mat4(1), hex(0xb0a898),
        b.material(art::materials::concrete()));
  engine::Object& plinth = art::spawn(b.build(), "Base", &o, art::place({0, -drop / 2 - 0.15f, 0}));
  add_box_collider(plinth, {2 * half.x, drop + 0.3f, 2 * half.y});
  return o;
}

art::Model red_cross_sign() {
  art::MeshBuilder b("cruz");
  int paint = b.material(art::materials::paint()), light = b.material(art::materials::light());
  b.add(art::box({2.4f, 2.4f, 0.2f}, 0.05f, 1), art::place({0, 0, 0}), kWhite, paint);
  b.add(art::box({1.7f, 0.5f, 0.1f}), art::place({0, 0, -0.12f}), kRed, light);
  b.add(art::box({0.5f, 1.7f, 0.1f}), art::place({0, 0, -0.12f}), kRed, light);
  return b.build();
}

/// The red band round the ground floor and the white canopy over the entrance.
art::Model hospital_marks() {
  art::MeshBuilder b("faixa");
  int paint = b.material(art::materials::paint());
  b.add(art::box({22.12f, 0.45f, 16.12f}), art::place({0, 3.35f, 0}), kRed, paint);
  b.add(art::box({5.0f, 0.2f, 2.4f}, 0.04f, 1), art::place({0, 2.9f, -9.2f}), kWhite, paint);
  for (float x : {-2.3f, 2.3f}) b.add(art::cylinder(0.08f, 2.8f, 8), art::place({x, 0, -10.2f}), kWhite, paint);
  return b.build();
}

void hospital(const MapPlan& plan, const Place& p, engine::Object& parent) {
  const PlaceModels& m = place_models();
  const art::Model &building = m.hospital, &cross = m.cross, &marks = m.hospital_marks;
  engine::Object& o = at_place(plan, p, "Hospital", parent, {11, 10.5f});
  o.set_tag("Hospital");
  art::spawn(building, "Predio", &o, art::place({0, 0, 0}));
  art::spawn(marks, "Faixa", &o);
  // A big cross standing on the roof's front edge, seen down the street, and a small one on the entrance canopy.
  art::spawn(cross, "Cruz", &o, art::place({0, 15.2f, -7.2f}, {0, 0, 0}, Vec3(1.7f)));
  art::spawn(cross, "Cruz", &o, art::place({0, 3.72f, -10.3f}, {0, 0, 0}, Vec3(0.6f)));
  add_box_collider(o, {22, 13.2f, 16}, {0, 6.6f, 0});
  // Where a patient walks out after treatment, and the bay kept for their vehicle beside the entrance.
  engine::Object& door = engine::world().create("Chegada", &o);
  door.set_local_position({0, 0, -12.5f});
  door.set_local_euler({0, 180, 0});
  engine::Object& bay = engine::world().create("Vaga", &o);
  bay.set_local_position({8.5f, 0, -15.5f});
  bay.set_local_euler({0, 90, 0});
}

art::Model stand_sign(bool food) {
  art::MeshBuilder b(food ? "lanche" : "bebida");
  int paint = b.material(art::materials::paint());
  b.add(art::cylinder(0.05f, 1.0f, 8), art::place({0, 0, 0}), hex(0x3c4447), paint);
  if (food) {
    // A burger: bun, lettuce, patty, bun.
    b.add(art::cylinder(0.55f, 0.22f, 16, 0.08f, 2), art::place({0, 1.0f, 0}), hex(0xd89a48), paint);
    b.add(art::cylinder(0.6f, 0.08f, 16), art::place({0, 1.22f, 0}), hex(0x5aa83a), paint);
    b.add(art::cylinder(0.57f, 0.16f, 16, 0.04f, 1), art::place({0, 1.3f, 0}), hex(0x6a3a22), paint);
    b.add(art::sphere(0.56f, 16, 8), art::place({0, 1.46f, 0}, {0, 0, 0}, {1, 0.55f, 1}), hex(0xe0a450), paint);
  } else {
    // A cup with a straw.
    b.add(art::cone(0.32f, 0.45f, 1.0f, 16), art::place({0, 1.0f, 0}), hex(0x2f8fd8), paint);
    b.add(art::cylinder(0.47f, 0.06f, 16), art::place({0, 2.0f, 0}), kWhite, paint);
    b.add(art::cylinder(0.04f, 0.5f, 6), art::place({0.12f, 2.0f, 0}, {0, 0, -12}), kRed, paint);
  }
  return b.build();
}

/// A trigger volume that the parkour probes and the camera see through.
engine::BoxCollider& see_through_trigger(engine::Object& o, const Vec3& size) {
  o.set_layer(engine::kIgnoreRaycastLayer);
  auto& trigger = o.add<engine::BoxCollider>();
  trigger.is_trigger = true;
  trigger.size = size;
  return trigger;
}

game::Item article(const char* name, int price, int amount, const char* icon, unsigned color, bool food) {
  return {name, price, amount, screens::icon_sprite(icon, hex(color)),
          food ? game::Item::Type::food : game::Item::Type::drink};
}

/// What the stands sell: street food at the food stands, cold drinks and juices at the drink stands.
const std::vector<game::Item>& stand_articles(bool food) {
  static const std::vector<game::Item> foods{
      article("Pastel", 40, 35, "bakery_dining", 0xf2c26b, true),
      article("Pão de queijo", 15, 15, "cookie", 0xf6dc9a, true),
      article("Espetinho", 45, 40, "kebab_dining", 0xe0703a, true),
      article("Acarajé", 60, 50, "lunch_dining", 0xe79a4a, true),
  };
  static const std::vector<game::Item> drinks{
      article("Água de coco", 30, 35, "local_drink", 0x8fd16a, false),
      article("Caldo de cana", 25, 30, "local_bar", 0xd6e07a, false),
      article("Suco de maracujá", 35, 40, "blender", 0xf2b84b, false),
      article("Cafezinho", 10, 10, "coffee", 0xc08a5a, false),
  };
  return food ? foods : drinks;
}

/// The counter in front of a stand: walking up to it opens the stand's window.
void stand_counter(engine::Object& stand, bool food) {
  engine::Object& counter = engine::world().create("Balcao", &stand);
  counter.set_local_position({0, 1.0f, -1.35f});
  see_through_trigger(counter, {2.0f, 2.0f, 0.9f});
  auto& store = counter.add<game::StatusStore>();
  store.storeName = lang::tr(food ? "Comida de rua" : "Sucos e bebidas");
  store.itens = stand_articles(food);
  for (game::Item& item : store.itens) item.name = lang::tr(item.name);
}

void food_stand(const MapPlan& plan, const Place& p, engine::Object& parent, bool food) {
  const art::Model* kiosks = place_models().kiosks;
  const art::Model* signs = place_models().stand_signs;
  engine::Object& o = at_place(plan, p, food ? "Barraca de Comida" : "Barraca de Bebida", parent, {1.3f, 1.0f});
  o.set_tag(food ? "Comida" : "Bebida");
  art::spawn(kiosks[food], "Quiosque", &o);
  art::spawn(signs[food], "Placa", &o, art::place({0, 2.55f, 0}));
  add_box_collider(o, {2.5f, 2.6f, 1.7f}, {0, 1.3f, 0});
  stand_counter(o, food);
}

constexpr Vec3 kForecourt{24, 0.3f, 16};  // metres: the fuel station's concrete forecourt
constexpr float kForecourtTop = 0.08f;    // metres above the station's place

art::Model fuel_station() {
  art::MeshBuilder b("posto");
  int concrete = b.material(art::materials::concrete()), paint = b.material(art::materials::paint());
  int light = b.material(art::materials::light()), glass = b.material(art::materials::window());
  // The forecourt stands a low step up, which a car rolls over; the islands and their pumps stand on it.
  b.add(art::box(kForecourt).box_uv(0.5f), art::place({0, kForecourtTop - kForecourt.y / 2, 0}), hex(0xd6d2ca),
        concrete);
  // The canopy on four pillars, banded in the company's colours.
  b.add(art::box({16, 0.7f, 9}, 0.1f, 1), art::place({0, 5.3f, -1}), kWhite, paint);
  b.add(art::box({16.1f, 0.3f, 9.1f}), art::place({0, 5.0f, -1}), hex(0x1f8a4a), paint);
  b.add(art::box({15.6f, 0.05f, 8.6f}), art::place({0, 4.92f, -1}), hex(0xfff6d8), light);
  for (float x : {-6.0f, 6.0f})
    for (float z : {-4.0f, 2.0f}) b.add(art::box({0.5f, 5.0f, 0.5f}), art::place({x, 2.5f, z}), kWhite, paint);
  // Two pump islands.
  for (float x : {-3.5f, 3.5f}) {
    b.add(art::box({1.2f, 0.25f, 5}, 0.05f, 1), art::place({x, kForecourtTop + 0.12f, -1}), hex(0xe8e4dc), concrete);
    for (float z : {-2.6f, 0.6f}) {
      b.add(art::box({0.8f, 1.6f, 0.5f}, 0.06f, 1), art::place({x, kForecourtTop + 1.05f, z}), hex(0xd8342c), paint);
      b.add(art::box({0.6f, 0.4f, 0.52f}), art::place({x, kForecourtTop + 1.35f, z}), kWhite, light);
    }
  }
  // The shop at the back, and the tall price sign by the road.
  b.add(art::box({12, 3.6f, 5}).box_uv(0.3f), art::place({0, 2.1f, 6}), hex(0xeeeae0), paint);
  b.add(art::box({8, 2.2f, 0.1f}).box_uv(0.5f), art::place({0, 1.8f, 3.46f}), Color{}, glass);
  b.add(art::box({12.2f, 0.6f, 5.2f}), art::place({0, 4.1f, 6}), hex(0x1f8a4a), paint);
  b.add(art::box({0.3f, 7, 0.3f}), art::place({10, 3.5f, -7}), hex(0x3c4447), paint);
  b.add(art::box({2.2f, 2.6f, 0.3f}, 0.05f, 1), art::place({10, 7.5f, -7}), hex(0x1f8a4a), paint);
  b.add(art::box({1.8f, 1.8f, 0.32f}), art::place({10, 7.3f, -7}), hex(0xfff6d8), light);
  return b.build();
}

void fuel(const MapPlan& plan, const Place& p, engine::Object& parent) {
  const art::Model& model = place_models().fuel_station;
  engine::Object& o = at_place(plan, p, "Posto de Gasolina", parent, {12, 8});
  o.set_tag("Posto");
  art::spawn(model, "Posto", &o);
  engine::Object& forecourt = engine::world().create("Patio", &o);
  forecourt.set_local_position({0, kForecourtTop - kForecourt.y / 2, 0});
  forecourt.set_tag(game::surface_tags::kStreet);
  add_box_collider(forecourt, kForecourt);
  for (float x : {-6.0f, 6.0f})
    for (float z : {-4.0f, 2.0f}) {
      engine::Object& pillar = engine::world().create("Pilar", &o);
      pillar.set_local_position({x, 2.5f, z});
      add_box_collider(pillar, {0.5f, 5, 0.5f});
    }
  for (float x : {-3.5f, 3.5f}) {
    engine::Object& island = engine::world().create("Bomba", &o);
    island.set_local_position({x, 1.0f, -1});
    add_box_collider(island, {1.2f, 2.0f, 5});
  }
  engine::Object& shop = engine::world().create("Loja", &o);
  shop.set_local_position({0, 2.1f, 6});
  add_box_collider(shop, {12, 4.2f, 5});
  // The lane between the two islands: a vehicle that stops there is at the pumps.
  engine::Object& lane = engine::world().create("Abastecer", &o);
  lane.set_local_position({0, 1.2f, -1});
  lane.set_layer(engine::kIgnoreRaycastLayer);
  auto& volume = lane.add<engine::BoxCollider>();
  volume.is_trigger = true;
  volume.size = {4.4f, 2.0f, 5.0f};
  lane.add<game::FuelStation>();
}

/// A kicker ramp for jumps: a concrete wedge with its face striped in warning colours, rising towards its heading.
art::Model ramp_model() {
  art::MeshBuilder b("rampa");
  int concrete = b.material(art::materials::concrete()), paint = b.material(art::materials::paint());
  art::Shape wedge;
  auto v = [&](float x, float y, float z) { return wedge.add_vertex({x, y, z}); };
  const float w = kRampSize.x / 2, h = kRampSize.y, l = kRampSize.z / 2;
  // The slope, the high back, and the two sides; the kit's fronts face -z, so the ramp rises towards -z.
  wedge.add_quad(v(-w, 0, l), v(w, 0, l), v(w, h, -l), v(-w, h, -l));
  wedge.add_quad(v(-w, h, -l), v(w, h, -l), v(w, 0, -l), v(-w, 0, -l));
  wedge.add_triangle(v(-w, 0, l), v(-w, h, -l), v(-w, 0, -l));
  wedge.add_triangle(v(w, 0, l), v(w, 0, -l), v(w, h, -l));
  wedge.box_uv(0.5f);
  b.add(wedge, engine::Mat4(1), hex(0x5a5f66), concrete);
  // Chevrons up the slope pointing the way to ride, and warning stripes round the lip and down the sides.
  const float slope = glm::degrees(std::atan2(h, 2 * l));
  for (float t = 0.12f; t < 0.9f; t += 0.22f)
    for (float side : {-1.0f, 1.0f})
      b.add(art::box({0.3f, 0.03f, 1.6f}),
            art::place({side * w * 0.42f, h * t + 0.02f, l - 2 * l * t + 0.3f}, {slope, -side * 40, 0}), kWarning,
            paint);
  b.add(art::box({2 * w + 0.04f, 0.16f, 0.24f}), art::place({0, h - 0.07f, -l + 0.1f}), kWarning, paint);
  for (float side : {-1.0f, 1.0f})
    for (float t = 0.1f; t < 1.0f; t += 0.2f)
      b.add(art::box({0.03f, 0.3f, 0.5f}), art::place({side * (w + 0.01f), h * t * 0.5f, l - 2 * l * t}), hex(0x1b1d20),
            paint);
  return b.build();
}

void ramp(const MapPlan& plan, const Place& p, engine::Object& parent) {
  engine::Object& o = at_place(plan, p, "Rampa", parent, {kRampSize.x / 2, kRampSize.z / 2});
  o.set_tag(game::surface_tags::kStreet);
  const art::Model& m = place_models().ramp;
  art::spawn(m, "Rampa", &o);
  o.add<engine::MeshCollider>().mesh = m.mesh;
}

/// Where cars cross the promenade onto the beach: a concrete driveway up over the avenue's kerb and down the far
/// side onto the sand, its edges painted so that drivers see it.
void beach_access(const MapPlan& plan, const Place& p, engine::Object& parent) {
  engine::Object& o = engine::world().create("Acesso a Praia", &parent);
  o.set_position(p.position);
  const Vec2 c{p.position.x, p.position.z};
  const float yaw = glm::radians(p.heading);
  const Vec2 dir{std::sin(yaw), std::cos(yaw)}, r = right_of(dir);
  // Along the way: on the asphalt, at the top of the kerb, across the promenade, and down on the sand.
  const float half = RoadGraph::width(RoadKind::Promenade) / 2, w = kBeachAccessWidth / 2;
  auto ground_at = [&](float along) {
    Vec2 q = c + dir * along;
    return terrain_height(plan, q.x, q.y);
  };
  const float top = std::max(ground_at(-half), ground_at(half)) + kPromenadeTop;
  const std::pair<float, float> profile[] = {{-half - 2.0f, ground_at(-half - 2.0f) + 0.05f},
                                             {-half, top},
                                             {half, top},
                                             {half + 3.0f, ground_at(half + 3.0f) - 0.05f}};
  art::MeshBuilder b("acesso");
  int concrete = b.material(art::materials::concrete()), paint = b.material(art::materials::paint());
  art::Shape deck;
  for (auto [along, y] : profile)
    for (float across : {-w, w}) {
      Vec2 q = c + dir * along + r * across;
      deck.add_vertex({q.x, y, q.y});
    }
  for (uint32_t k = 0; k + 1 < std::size(profile); ++k) deck.add_quad(2 * k, 2 * k + 2, 2 * k + 3, 2 * k + 1);
  deck.box_uv(0.5f);
  b.add(deck, engine::Mat4(1), hex(0xd0cabe), concrete);
  // A yellow line down each edge of the whole way, so that it reads as a crossing for vehicles.
  for (float across : {-w + 0.2f, w - 0.2f})
    for (uint32_t k = 0; k + 1 < std::size(profile); ++k) {
      Vec2 qa = c + dir * profile[k].first + r * across, qb = c + dir * profile[k + 1].first + r * across;
      b.add(art::tube({{qa.x, profile[k].second + 0.02f, qa.y}, {qb.x, profile[k + 1].second + 0.02f, qb.y}}, 0.08f, 4),
            engine::Mat4(1), kWarning, paint);
    }
  // The deck is modelled where it lies in the map; the place's object stands at its middle.
  art::Model m = b.build();
  engine::Object& deck_object = art::spawn(m, "Acesso", &o, art::place(-p.position));
  deck_object.set_tag(game::surface_tags::kStreet);
  deck_object.add<engine::MeshCollider>().mesh = m.mesh;
}

// The obstacles' heights, metres, between the body's probes (step 0.15, low 0.5, dense 1.2 and top 1.7 of a body
// 1.75 tall, scaled with it) and at the heights the moves are posed for.
constexpr float kStepTop = 0.45f;       // only the step probe meets it
constexpr float kVaultTop = 1.0f;       // the low probe and not the dense one
constexpr float kDenseVaultTop = 1.4f;  // the low and dense probes and not the top one
constexpr float kClimbTop = 2.0f;       // every probe, and no higher than the climb lifts the body

/// A parkour obstacle: a concrete shape with its top edge painted in warning yellow, tagged for the parkour probes.
/// Its pivot is at its centre, as the probes take the top from the pivot and the collider's half height.
void obstacle(const MapPlan& plan, const Place& p, engine::Object& parent, const char* name, const Vec3& size) {
  art::MeshBuilder b(name);
  int concrete = b.material(art::materials::concrete()), paint = b.material(art::materials::paint());
  b.add(art::box(size, 0.03f, 1).box_uv(0.5f), engine::Mat4(1), hex(0xc4beb2), concrete);
  b.add(art::box({size.x + 0.02f, 0.12f, size.z + 0.02f}), art::place({0, size.y / 2 - 0.06f, 0}), kWarning, paint);
  for (float x = -size.x / 2 + 0.3f; x < size.x / 2; x += 0.8f)
    b.add(art::box({0.3f, size.y * 0.6f, 0.02f}), art::place({x, 0, -size.z / 2 - 0.01f}, {0, 0, 30}), kWarning, paint);
  engine::Object& o = at_place(plan, p, name, parent);
  o.set_position(p.position + Vec3(0, size.y / 2, 0));
  o.set_tag("Parkour");
  art::spawn(b.build(), name, &o);
  add_box_collider(o, size);
}

art::Model ladder_model(float height) {
  art::MeshBuilder b("escada");
  int paint = b.material(art::materials::paint());
  // Painted in warning yellow, as everything that can be used is marked.
  const Color rail = kWarning;
  for (float x : {-0.25f, 0.25f})
    b.add(art::box({0.07f, height + 1.0f, 0.07f}), art::place({x, (height + 1.0f) / 2, 0}), rail, paint);
  for (float y = 0.3f; y < height; y += 0.3f)
    b.add(art::cylinder(0.025f, 0.5f, 6), art::place({-0.25f, y, 0}, {0, 0, -90}), rail, paint);
  // The hoop at the top, over the roof's edge.
  b.add(art::tube({{-0.25f, height + 1.0f, 0},
                   {-0.25f, height + 1.0f, 0.4f},
                   {0.25f, height + 1.0f, 0.4f},
                   {0.25f, height + 1.0f, 0}},
                  0.03f, 6, false),
        engine::Mat4(1), rail, paint);
  return b.build();
}

// A ladder's own frame: the rungs stand in its x-y plane, the wall and the roof lie towards +z, the climber at -z.
constexpr float kWallGap = 0.12f;     // metres from the rungs to the wall
constexpr float kClimbLine = -0.3f;   // where the body climbs: its arm's reach in front of the rungs
constexpr float kTopReach = 1.45f;    // metres from the feet up to the roof as the climb tops out
constexpr float kBodyHeight = 1.76f;  // the standing capsule
constexpr float kLeftHandX = -0.2f;   // the left hand's rail side
constexpr float kLeftFootX = -0.12f;
constexpr float kAnkle = 0.08f;

/// A trigger at one end of a ladder: where the climb runs and faces, where the hand and foot go. The volume's
/// `centre` and `size` and the points are given in the ladder's frame.
void ladder_end(engine::Object& ladder, const char* name, bool from_top, const Vec3& centre, const Vec3& size,
                const Vec3& hand_at, const Vec3& foot_at) {
  engine::Object& end = engine::world().create(name, &ladder);
  end.set_local_position(centre);
  see_through_trigger(end, size);
  auto point = [&](const char* part, const Vec3& at) -> engine::Object& {
    engine::Object& o = engine::world().create(part, &end);
    o.set_local_position(at - centre);
    return o;
  };
  // Facing the wall: the climber's front is the ladder's +z.
  engine::Object& line = point("LadderPos", {0, centre.y, kClimbLine});
  engine::Object& hand = point("HandPos", hand_at);
  engine::Object& foot = point("FootPos", foot_at);
  auto& volume = end.add<game::LaddeTriggers>();
  volume.FromTop = from_top;
  volume.LadderPos = &line;
  volume.HandPos = &hand;
  volume.FootPos = &foot;
}

constexpr float kLowRoof = 6.0f;               // a two-storey block's roof, two storeys up; the parapet is 0.6 higher
constexpr float kRoofDeck = kLowRoof + 0.64f;  // the deck laid flush with the parapet's coping, where people walk

/// A ladder standing against a wall, its climbing side facing the local -z of `local`, up to a roof at `roof`.
/// The base mounts a body that walks in and takes it off again a rung above the ground; the top takes a climber
/// off as their feet come kTopReach under the roof, and mounts a body walking to the edge from the roof.
void attach_ladder(engine::Object& building, const engine::Mat4& local, float roof) {
  const art::Model& rungs = place_models().ladder;
  engine::Object& ladder = art::spawn(rungs, "Escada", &building, local);
  ladder.set_tag("Ladder");
  // The first rung's hold for the left hand as the body steps on; the ground before the ladder for the left foot as
  // it steps off.
  ladder_end(ladder, "Base", false, {0, -0.1f, -0.5f}, {1.0f, 0.8f, 1.0f}, {kLeftHandX, 1.5f, 0},
             {kLeftFootX, kAnkle, kClimbLine});
  // The roof's edge for the left hand as the climber pulls up; a rung under the edge for the left foot as a body
  // steps down.
  const float top_bottom = roof - kTopReach + kBodyHeight;
  ladder_end(ladder, "Topo", true, {0, top_bottom + 0.8f, 0.15f}, {1.0f, 1.6f, 1.5f},
             {kLeftHandX, roof + 0.09f, kWallGap + 0.03f}, {kLeftFootX, roof - 0.69f, -0.08f});
  engine::Object& top = engine::world().create("PontoDoTopo", &ladder);
  top.set_local_position({0, roof, 3.0f});
}

/// The deck on a block's flat roof, flush with its parapet so that the roof is walked at the height its collider
/// stands; and the air conditioner the block carries on its roof.
void roof_deck(engine::Object& o) {
  art::MeshBuilder b("laje");
  b.add(art::box({9.9f, 0.12f, 7.9f}).box_uv(0.5f), art::place({0, kRoofDeck - 0.06f, 0}), hex(0xa9a396),
        b.material(art::materials::concrete()));
  art::spawn(b.build(), "Laje", &o);
  add_box_collider(o, {10, kRoofDeck, 8}, {0, kRoofDeck / 2, 0});
  add_box_collider(o, {1.6f, 1.1f, 1.2f}, {2.5f, kLowRoof + 0.55f, 1.6f});  // where the block's model stands it
}

/// A small two-storey building with a ladder up its side wall to the roof.
void ladder(const MapPlan& plan, const Place& p, engine::Object& parent) {
  const art::Model& building = place_models().ladder_block;
  engine::Object& o = at_place(plan, p, "Predio com Escada", parent, {5 + kWallGap - kClimbLine, 4});
  art::spawn(building, "Predio", &o);
  roof_deck(o);
  // On the side wall, between its windows, where no balcony is in the way.
  attach_ladder(o, art::place({5 + kWallGap, 0, 0}, {0, -90, 0}), kRoofDeck);
}

/// Two flat roofs with a gap between them, a waist-high rail on the near edge to vault across it, and a ladder up
/// the first.
void roof_gap(const MapPlan& plan, const Place& p, engine::Object& parent) {
  const art::Model& building = place_models().roof_block;
  constexpr float kGap = 0.8f;  // metres between the roofs: the vault over the rail carries the body across
  constexpr float kApart = 4 + kGap / 2;
  // Standing on a plinth on a slope, the ladder's foot too.
  engine::Object& o = at_place(plan, p, "Jump", parent, {kApart + 4 + kWallGap - kClimbLine, 5});
  for (float x : {-kApart, kApart}) {
    engine::Object& roof = engine::world().create("Telhado", &o);
    roof.set_local_position({x, 0, 0});
    roof.set_local_euler({0, 90, 0});
    art::spawn(building, "Predio", &roof);
    roof_deck(roof);
  }
  Place rail = p;
  rail.position = o.transform_point({-kGap / 2 - 0.15f, kRoofDeck, 0});  // on the edge
  rail.heading = p.heading + 90;
  obstacle(plan, rail, o, "Guarda-corpo", {7.8f, kVaultTop, 0.3f});
  // On the first building's outer end wall.
  attach_ladder(o, art::place({-kApart - 4 - kWallGap, 0, 3.0f}, {0, 90, 0}), kRoofDeck);
}

void pitch(const MapPlan& plan, const Place& p, engine::Object& parent) {
  art::MeshBuilder b("campinho");
  int dirt = b.material({"Terra", hex(0xc79a6a), "dirt", false, 0.05f});
  int paint = b.material(art::materials::lane_paint()), white = b.material(art::materials::paint());
  const Vec2 c{p.position.x, p.position.z};
  constexpr float kHalfX = 18, kHalfZ = 12;
  art::Shape ground = ribbon(plan, c - Vec2(kHalfX + 3, 0), c + Vec2(kHalfX + 3, 0), -kHalfZ - 3, kHalfZ + 3, 0.05f, 3);
  ground.box_uv(0.2f);
  b.add(ground, engine::Mat4(1), Color::rgb(0xffffff), dirt);
  auto line = [&](Vec2 a, Vec2 z, float w) {
    art::Shape s = ribbon(plan, a, z, -w / 2, w / 2, 0.08f, 3);
    b.add(s, engine::Mat4(1), hex(0xf0ece0), paint);
  };
  line(c + Vec2(-kHalfX, -kHalfZ), c + Vec2(kHalfX, -kHalfZ), 0.12f);
  line(c + Vec2(-kHalfX, kHalfZ), c + Vec2(kHalfX, kHalfZ), 0.12f);
  line(c + Vec2(-kHalfX, -kHalfZ), c + Vec2(-kHalfX, kHalfZ), 0.12f);
  line(c + Vec2(kHalfX, -kHalfZ), c + Vec2(kHalfX, kHalfZ), 0.12f);
  line(c + Vec2(0, -kHalfZ), c + Vec2(0, kHalfZ), 0.12f);
  for (float side : {-1.0f, 1.0f}) {
    Vec2 g = c + Vec2(side * kHalfX, 0);
    float y = plan.ground(g.x, g.y);
    b.add(art::tube(
              {{g.x, y, g.y - 2.5f}, {g.x, y + 2.2f, g.y - 2.5f}, {g.x, y + 2.2f, g.y + 2.5f}, {g.x, y, g.y + 2.5f}},
              0.06f, 8, true),
          engine::Mat4(1), kWhite, white);
  }
  engine::Object& o = engine::world().create("Campinho", &parent);
  art::spawn(b.build(), "Campinho", &o);
  // The pitch is bare earth: a wheel on it raises dust.
  art::MeshBuilder earth("campinho");
  earth.add(ground, engine::Mat4(1), Color::rgb(0xffffff));
  engine::Object& floor = engine::world().create("Terra", &o);
  floor.set_tag(game::surface_tags::kDirt);
  floor.add<engine::MeshCollider>().mesh = earth.build().mesh;
}

art::Model travel_marker() {
  art::MeshBuilder b("marcador");
  int light = b.material(art::materials::light());
  b.add(art::cone(0.7f, 0.0f, 1.1f, 4), art::place({0, 0, 0}, {180, 0, 0}), hex(0xffa53a), light);
  b.add(art::box({0.5f, 1.0f, 0.5f}), art::place({0, 0.5f, 0}), hex(0xffa53a), light);
  return b.build();
}

art::Model travel_pad() {
  art::MeshBuilder b("plataforma");
  int light = b.material(art::materials::light()), concrete = b.material(art::materials::concrete());
  b.add(art::cylinder(2.6f, 0.15f, 32, 0.04f, 1), engine::Mat4(1), hex(0xd8d4cc), concrete);
  b.add(art::cylinder(2.3f, 0.17f, 32), engine::Mat4(1), hex(0xffa53a), light);
  b.add(art::cylinder(1.9f, 0.19f, 32), engine::Mat4(1), hex(0xd8d4cc), concrete);
  return b.build();
}

/// The confirm canvas of a travel point, hidden until the player steps in.
engine::Object& travel_canvas(const std::string& scene, game::BotaoViajar*& button) {
  screens::Kit kit("ViajarUI", 20);
  screens::Panel d = kit.dialog("Viajar", {900, 480});
  d.text(fmt::format(fmt::runtime(lang::tr("Viajar para {}?")), scene), screens::theme().body_size, 1);
  d.gap(30);
  screens::Panel buttons = d.row();
  auto target = std::make_shared<engine::Ref<game::BotaoViajar>>();
  ui::Button& go = buttons.button(
      "Viajar",
      [target] {
        if (*target) (*target)->Viajar();
      },
      "flight_takeoff", true);
  button = &go.object().add<game::BotaoViajar>();
  *target = button;
  engine::Object* canvas = &kit.canvas();
  buttons.button(
      "Cancelar",
      [ref = engine::Ref<engine::Object>(canvas)] {
        if (ref) ref->set_active(false);
      },
      "close");
  canvas->set_active(false);
  return *canvas;
}

void travel_point(const MapPlan& plan, const Place& p, engine::Object& parent) {
  const art::Model &marker = place_models().travel_marker, &pad = place_models().travel_pad;
  engine::Object& o = at_place(plan, p, "Viajar", parent);
  art::spawn(pad, "Plataforma", &o);
  engine::Object& spin = art::spawn(marker, "Marcador", &o, art::place({0, 2.6f, 0}));
  auto& trigger = o.add<engine::BoxCollider>();
  trigger.is_trigger = true;
  trigger.size = {4.5f, 3.0f, 4.5f};
  trigger.center = {0, 1.5f, 0};
  auto& v = o.add<game::Viajar>();
  v.Sprite = &spin;
  v.NomeDaCena = p.name;
  game::BotaoViajar* button = nullptr;
  v.CanvasConfirmacao = &travel_canvas(p.name, button);
  v.botaoViajar = button;
}

const PlaceModels& place_models() {
  static const PlaceModels m = [] {
    PlaceModels out;
    // The three buildings bake their occlusion at the same time; the small pieces meanwhile.
    auto block = [](art::ApartmentBlock b) { return std::async(std::launch::async, art::apartment_block, b); };
    auto hospital =
        block({.floors = 4, .width = 22, .depth = 16, .color = art::colors::kWhitePlaster, .seed = 9, .shop = false});
    auto ladder_block =
        block({.floors = 2, .width = 10, .depth = 8, .color = art::colors::kPastelMint, .seed = 21, .shop = false});
    auto roof_block =
        block({.floors = 2, .width = 10, .depth = 8, .color = art::colors::kPastelPeach, .seed = 23, .shop = false});
    out.cross = red_cross_sign();
    out.hospital_marks = hospital_marks();
    out.kiosks[0] = art::kiosk(2);
    out.kiosks[1] = art::kiosk(5);
    out.stand_signs[0] = stand_sign(false);
    out.stand_signs[1] = stand_sign(true);
    out.fuel_station = fuel_station();
    out.ladder = ladder_model(kRoofDeck);
    out.travel_marker = travel_marker();
    out.travel_pad = travel_pad();
    out.ramp = ramp_model();
    out.hospital = hospital.get();
    out.ladder_block = ladder_block.get();
    out.roof_block = roof_block.get();
    return out;
  }();
  return m;
}

// The vehicles parked about each map, in the order of its parking places; one in each map is locked.
struct Parked {
  const char* vehicle;
  bool locked;
};

Parked parked_at(const MapPlan& plan, int index) {
  static const Parked cidade[] = {{"Sedan", false}, {"MotoTrilha", false}, {"Picape", true}};
  static const Parked vila[] = {{"Compacto", true}};
  if (plan.scene == "Vila") return vila[index % std::size(vila)];
  return cidade[index % std::size(cidade)];
}

/// Where a vehicle parks for a parking place: at the kerb of the nearest road, on the place's side of it, facing
/// the way that side's traffic runs.
struct KerbSpot {
  Vec3 position;
  float heading;  ///< Degrees.
};

KerbSpot kerb_spot(const MapPlan& plan, const Place& p) {
  int road = -1;
  const Vec3 centre = plan.roads.nearest_point(p.position, &road);
  if (road < 0) return {p.position, p.heading};
  const Road& r = plan.roads.roads()[road];
  Vec3 along = plan.roads.nodes()[r.b].position - plan.roads.nodes()[r.a].position;
  along.y = 0;
  if (engine::length(along) < 1e-3f) return {p.position, p.heading};
  along = engine::normalized(along);
  const Vec3 right{along.z, 0, -along.x};
  const float side = engine::dot(p.position - centre, right) >= 0 ? 1.0f : -1.0f;
  constexpr float kFromKerb = 1.2f;  // metres from the kerb to the vehicle's middle
  const Vec3 at = centre + right * side * (RoadGraph::width(r.kind) / 2 - kFromKerb);
  const Vec3 facing = along * side;  // traffic keeps to the right
  return {at, std::atan2(facing.x, facing.z) / engine::kDeg2Rad};
}

void parked_vehicle(const MapPlan& plan, const Place& p, int index) {
  if (!engine::templates().has("Sedan")) templates::register_vehicle_templates();
  Parked parked = parked_at(plan, index);
  const Vec3 clear_of_the_ground{0, 0.3f, 0};  // it settles onto its springs
  const KerbSpot spot = kerb_spot(plan, p);
  engine::Object* vehicle = engine::templates().instantiate(parked.vehicle, spot.position + clear_of_the_ground,
                                                            engine::euler({0, spot.heading, 0}));
  if (auto* utils = vehicle ? vehicle->get<game::VeiculoUtils>() : nullptr) utils->VeiculoTrancado = parked.locked;
}

}  // namespace

art::Model kicker_ramp() { return ramp_model(); }

void prepare_places() { place_models(); }

void build_places(const MapPlan& plan, engine::Object& root) {
  engine::Object& parent = engine::world().create("Lugares", &root);
  int parked = 0;
  for (const Place& p : plan.places) switch (p.kind) {
      case PlaceKind::ParkedVehicle: parked_vehicle(plan, p, parked++); break;
      case PlaceKind::Hospital: hospital(plan, p, parent); break;
      case PlaceKind::FoodStand: food_stand(plan, p, parent, true); break;
      case PlaceKind::DrinkStand: food_stand(plan, p, parent, false); break;
      case PlaceKind::FuelStation: fuel(plan, p, parent); break;
      case PlaceKind::TravelPoint: travel_point(plan, p, parent); break;
      case PlaceKind::StepUp: obstacle(plan, p, parent, "StepUp", {3.0f, kStepTop, 1.5f}); break;
      case PlaceKind::Vault: obstacle(plan, p, parent, "Vault", {3.0f, kVaultTop, 0.35f}); break;
      case PlaceKind::DenseVault: obstacle(plan, p, parent, "DenseVault", {3.0f, kDenseVaultTop, 0.5f}); break;
      case PlaceKind::Climb: obstacle(plan, p, parent, "Climb", {4.0f, kClimbTop, 0.5f}); break;
      case PlaceKind::Jump: roof_gap(plan, p, parent); break;
      case PlaceKind::Ladder: ladder(plan, p, parent); break;
      case PlaceKind::FootballPitch: pitch(plan, p, parent); break;
      case PlaceKind::GunShop:
      case PlaceKind::Room:
      case PlaceKind::Toilet:
      case PlaceKind::Cash:
      case PlaceKind::Gun: build_spot(plan, p, parent); break;
      case PlaceKind::Ramp: ramp(plan, p, parent); break;
      case PlaceKind::BeachAccess: beach_access(plan, p, parent); break;
      case PlaceKind::Apartment: build_apartment(plan, p, parent); break;
      default: break;
    }
}

}  // namespace content::town
