/*
 * Holds the creative mode's objects and people as static tables and serves them in two forms:
 * templates that build an object in the world, and menu folders with a caption and an icon for
 * each entry. Registering only stores builders that refer to the table rows; a model is made when
 * an icon or a placed object first asks for it, and is then kept by name. The name is the shared
 * key of the template registry, the model cache and the icon cache, so it has to be unique across
 * the folders and the people. Building the menu registers the templates first, so that the entries
 * it lists can be spawned.
 */
#include "content/creative/catalogue.h"

#include <functional>
#include <map>
#include <mutex>

#include "content/art/humanoid.h"
#include "content/art/interiors.h"
#include "content/art/models.h"
#include "content/art/police_post.h"
#include "content/art/render_bridge.h"
#include "content/art/street_items.h"
#include "content/art/traffic_lights.h"
#include "content/creative/model_icon.h"
#include "content/scenes/town_parts.h"
#include "content/templates/pedestrians.h"
#include "engine/physics/collider.h"
#include "engine/scene/templates.h"
#include "game/character/foot_step.h"
#include "game/vehicle/surface_tags.h"

namespace content::creative {

namespace {

using game::creative::Construir;
using game::creative::Objeto;

/// One catalogue object: its template name, how its model is made, and its size on the map.
struct Item {
  // Key of the template, the cached model and the cached icon. Two rows with one name would share
  // the first row's model and template. Unlike the folder captions, it has no translations here.
  const char* name;
  // Run by model_of on first need, not when the table is built, so filling the table stays cheap.
  std::function<art::Model()> make;
  // Applied when the object is spawned and when its icon is drawn, never to the cached model. That
  // is how the one ramp shape serves as Rampa Longa with {1, 1, 2.2} and as Rampa Baixa with {1.2,
  // 0.5, 1}.
  engine::Vec3 scale{1};
  const char* tag = game::surface_tags::kStreet;  ///< The ground it is for a wheel.
  // Passed on to the menu entry, and true for Torre and Rampa Gigante. Rows are filled by
  // position, so a row that sets this must spell out the scale and the tag before it, even where
  // they equal the defaults.
  bool via_ad = false;
};

// One menu folder. The order of its items is the order of the entries in the menu.
struct Folder {
  // The nine wordings follow the order Portuguese, English, Chinese, Hindi, Spanish, French,
  // Arabic, Bengali, Russian.
  Construir::Nomes caption;
  std::vector<Item> items;
};

/// One person of the people folder: a passer-by of a kind and look.
struct Person {
  // Shares one set of keys with the object names, since people are registered and have their icons
  // cached in the same way.
  const char* name;
  templates::PedestrianKind kind;
  // Together with the kind it selects the look. The template and the icon both pass the same pair
  // to pedestrian_look, so a person looks the same in the menu and in the world.
  int variant;
  // Given to build_pedestrian only. The icon is drawn from the look alone, so the officer's
  // Pistola plays no part in his picture.
  const char* gun = "";
};

// The table is kept apart from the object folders because a person is built by the pedestrian
// template and not from a model with a mesh collider.
const std::vector<Person>& people() {
  using K = templates::PedestrianKind;
  // Static because the registered builders keep references to these rows. Being const, the vector
  // never reallocates, so the references hold for the rest of the run.
  static const std::vector<Person> table = {
      {"Pedestre Ana", K::Civilian, 11},  {"Pedestre João", K::Civilian, 12},
      {"Pedestre Rita", K::Civilian, 23}, {"Pedestre Caio", K::Civilian, 34},
      {"Vendedor", K::Vendor, 5},         {"Policial a Pé", K::Officer, 7, "Pistola"},
  };
  return table;
}

// Uses the same language order as the folder captions. catalogue() adds this folder after the ones
// from the table.
const Construir::Nomes kPeopleCaption{
    {"Pessoas", "People", "人物", "लोग", "Personas", "Personnes", "أشخاص", "মানুষ", "Люди"}};

// Fills the fields the table varies and leaves any others at the struct's defaults. For instance,
// Prédio Azul is block(6, 14, 0x8fb8de, 2, true): 6 floors, 14 wide, with a shop.
art::ApartmentBlock block(int floors, float width, unsigned color, uint32_t seed, bool shop) {
  art::ApartmentBlock b;
  b.floors = floors;
  b.width = width;
  b.color = color;
  b.seed = seed;
  b.shop = shop;
  return b;
}

// Works like block() for road pieces. Rua is road(20, 10, 2, false), Avenida widens it to 16 with
// 4 lanes, and Faixa de Pedestres is Rua with the crossing turned on.
art::RoadSegment road(float length, float width, int lanes, bool crossing) {
  art::RoadSegment r;
  r.length = length;
  r.width = width;
  r.lanes = lanes;
  r.crossing = crossing;
  return r;
}

// The object folders in menu order. To add an object, add a row with a new name; registration, the
// icon and the menu entry follow from the loops below.
const std::vector<Folder>& folders() {
  // Built once, on the first call, and never changed. The registered builders refer to its rows,
  // so it must stay static and const.
  static const std::vector<Folder> table = {
      {{{"Construções", "Buildings", "建筑", "इमारतें", "Edificios", "Bâtiments", "مبانٍ", "ভবন", "Здания"}},
       {
           {"Prédio Rosa", [] { return art::apartment_block(block(4, 12, 0xe8a0a8, 1, true)); }},
           {"Prédio Azul", [] { return art::apartment_block(block(6, 14, 0x8fb8de, 2, true)); }},
           {"Prédio Amarelo", [] { return art::apartment_block(block(3, 10, 0xf0d27a, 3, false)); }},
           {"Torre", [] { return art::apartment_block(block(9, 16, 0xd8d4c8, 4, true)); }, {1, 1, 1}, "street", true},
           {"Casa de Tijolo", [] { return art::hillside_house(1); }},
           {"Casa Pintada", [] { return art::hillside_house(2); }},
           {"Casa do Morro", [] { return art::hillside_house(5); }},
           {"Posto Policial", [] { return art::police_post(); }},
           {"Quiosque", [] { return art::kiosk(1); }},
           {"Barraca", [] { return art::kiosk(2); }},
           {"Banheiro Público", [] { return art::toilet_booth(); }},
           {"Cômodo", [] { return art::small_room(); }},
       }},
      {{{"Ruas", "Roads", "道路", "सड़कें", "Calles", "Routes", "طرق", "রাস্তা", "Дороги"}},
       {
           {"Rua", [] { return art::road_segment(road(20, 10, 2, false)); }},
           {"Avenida", [] { return art::road_segment(road(20, 16, 4, false)); }},
           {"Faixa de Pedestres", [] { return art::road_segment(road(20, 10, 2, true)); }},
           {"Rua Longa", [] { return art::road_segment(road(60, 10, 2, false)); }},
           {"Meio-fio", [] { return art::kerb_segment(8); }},
           {"Placa Pare", [] { return art::traffic_sign(art::Sign::stop); }},
           {"Placa Preferência", [] { return art::traffic_sign(art::Sign::give_way); }},
           {"Placa Contramão", [] { return art::traffic_sign(art::Sign::no_entry); }},
           {"Placa Pedestres", [] { return art::traffic_sign(art::Sign::pedestrian_crossing); }},
           {"Placa Velocidade", [] { return art::traffic_sign(art::Sign::speed_limit); }},
           {"Semáforo", [] { return art::traffic_light(4); }},
       }},
      {{{"Rampas", "Ramps", "坡道", "रैंप", "Rampas", "Rampes", "منحدرات", "র‍্যাম্প", "Трамплины"}},
       {
           {"Rampa", [] { return town::kicker_ramp(); }},
           {"Rampa Grande", [] { return town::kicker_ramp(); }, {1.6f, 1.6f, 1.6f}},
           {"Rampa Longa", [] { return town::kicker_ramp(); }, {1, 1, 2.2f}},
           {"Rampa Baixa", [] { return town::kicker_ramp(); }, {1.2f, 0.5f, 1}},
           {"Rampa Gigante", [] { return town::kicker_ramp(); }, {2.5f, 3, 3}, "street", true},
       }},
      {{{"Natureza", "Nature", "自然", "प्रकृति", "Naturaleza", "Nature", "طبيعة", "প্রকৃতি", "Природа"}},
       {
           {"Coqueiro", [] { return art::palm_tree(1); }, {1, 1, 1}, game::surface_tags::kGrass},
           {"Coqueiro Torto", [] { return art::palm_tree(2); }, {1, 1, 1}, game::surface_tags::kGrass},
           {"Coqueiro Alto", [] { return art::palm_tree(3); }, {1, 1.3f, 1}, game::surface_tags::kGrass},
           {"Coqueiro Baixo", [] { return art::palm_tree(4); }, {0.8f, 0.7f, 0.8f}, game::surface_tags::kGrass},
           {"Vaso de Planta", [] { return art::potted_plant(); }, {1, 1, 1}, game::surface_tags::kGrass},
           {"Arbusto", [] { return art::potted_plant(); }, {3, 2, 3}, game::surface_tags::kGrass},
       }},
      {{{"Objetos", "Props", "道具", "वस्तुएँ", "Objetos", "Objets", "أغراض", "বস্তু", "Предметы"}},
       {
           {"Banco", [] { return art::bench(); }},
           {"Poste", [] { return art::street_lamp(); }},
           {"Cama", [] { return art::bed(); }},
           {"Televisão", [] { return art::television(); }},
           {"Sofá", [] { return art::sofa(); }},
           {"Mesa de Jantar", [] { return art::dining_set(); }},
           {"Cozinha", [] { return art::kitchen(); }},
           {"Guarda-roupa", [] { return art::wardrobe(); }},
           {"Criado-mudo", [] { return art::bedside_table(); }},
           {"Luminária", [] { return art::floor_lamp(); }},
           {"Estante", [] { return art::bookshelf(); }},
       }},
  };
  return table;
}

/// Each model is made once and shared by every copy and by its icon.
const art::Model& model_of(const Item& item) {
  // Guards the cache below. It is held while a model is being made, so a second caller waits
  // instead of making the same model again. The mutex is not recursive, so a row's `make` must not
  // call model_of.
  static std::mutex lock;
  // A std::map keeps its elements in place as it grows, and nothing is erased here, so a returned
  // reference stays valid after the lock is released.
  static std::map<std::string, art::Model> made;
  std::lock_guard<std::mutex> guard(lock);
  // The lookup is by name alone, so the scale and the tag play no part in which model is found.
  auto it = made.find(item.name);
  // The model is made before the insertion; if making it throws, nothing is stored and the next
  // call tries again.
  if (it == made.end()) it = made.emplace(item.name, item.make()).first;
  return it->second;
}

/// The object: its model scaled to size, a mesh collider walked and driven on, on the level's layer.
void build_item(engine::Object& root, const Item& item) {
  // The first placement of an object may have to make its model here; later ones, or a placement
  // after its icon was drawn, find it in the cache.
  const art::Model& m = model_of(item);
  // The shape is a child of the template's root and carries the scale, which leaves the root's own
  // transform free for the placement on the map.
  engine::Object& shape = art::spawn(m, item.name, &root, art::place({0, 0, 0}, {0, 0, 0}, item.scale));
  auto& collider = shape.add<engine::MeshCollider>();
  // Takes the model's unscaled mesh, the one the shape is drawn from. The stretch comes from the
  // shape the collider sits on, so baking the scale into the mesh as well would apply it twice.
  collider.mesh = m.mesh;
  // The layer and the tag go on the child because that is the object with the collider; the root
  // gets neither here.
  shape.set_layer(game::FootStep::kLevelLayer);
  shape.set_tag(item.tag);
}

}  // namespace

// Can be called repeatedly: a name the registry already knows is skipped, whoever registered it,
// so an existing template is never replaced. No model is made here.
void register_catalogue_templates() {
  // `p` refers to a row of the static table, so capturing it by reference stays valid after the
  // loop ends. Iterating by value would leave the builders with dangling references.
  for (const Person& p : people())
    if (!engine::templates().has(p.name))
      engine::templates().add(p.name, [&p](engine::Object& root) {
        // The look is worked out anew for each person spawned, from the row's kind and variant.
        templates::build_pedestrian(root, p.kind, templates::pedestrian_look(p.kind, p.variant), false, p.gun);
      });
  // The same scheme as for the people: each builder keeps a reference to its static row and hands
  // it to build_item when the template is used.
  for (const Folder& folder : folders())
    for (const Item& item : folder.items)
      if (!engine::templates().has(item.name))
        engine::templates().add(item.name, [&item](engine::Object& root) { build_item(root, item); });
}

// The first call is the costly one, since it makes the models and draws the icons. Later calls
// build a new list from the cached pictures. The icon cache has no lock of its own, unlike the
// model cache, so calls must not overlap.
std::vector<Construir::Pasta> catalogue() {
  register_catalogue_templates();
  // Lives for the whole run, keyed by object or person name, so that reopening the menu does not
  // draw the pictures again.
  static std::map<std::string, engine::ui::Sprite> icons;
  std::vector<Construir::Pasta> out;
  for (const Folder& folder : folders()) {
    Construir::Pasta pasta;
    pasta.nomePasta = folder.caption;
    for (const Item& item : folder.items) {
      // Looking up a new name inserts an empty sprite. The missing texture is the sign that this
      // icon has yet to be drawn.
      auto& icon = icons[item.name];
      // The item's scale is passed along, so the picture shows the stretched shape: Rampa Longa
      // appears longer than Rampa although both come from the same ramp builder.
      if (!icon.texture) icon = model_icon(model_of(item), item.scale);
      // The name is what links the menu entry to its template, so it must be the string used in
      // registration.
      pasta.objetos.push_back({item.name, icon, item.via_ad, -1});
    }
    out.push_back(std::move(pasta));
  }
  // The people come last, in a folder of their own, because their rows are of another type than
  // the items.
  Construir::Pasta pessoas;
  pessoas.nomePasta = kPeopleCaption;
  for (const Person& p : people()) {
    auto& icon = icons[p.name];
    // Drawn at the default scale and size from the humanoid's model, with no object spawned for
    // it.
    if (!icon.texture) icon = model_icon(art::humanoid(templates::pedestrian_look(p.kind, p.variant)).model);
    // People are never offered through an advertisement, hence the fixed false.
    pessoas.objetos.push_back({p.name, icon, false, -1});
  }
  out.push_back(std::move(pessoas));
  return out;
}

}  // namespace content::creative
