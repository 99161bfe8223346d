/*
 * Dresses a finished town with notices and small moving scenery. The notices half looks up objects
 * that are already in the world, by type or by tag, and skips what it doesn't find, so the phone,
 * the GPS and the camera have to exist before it runs. The scenery half hangs its pieces under the
 * given root, apart from the flies, which become children of the food stands. Models are
 * function-local statics, built on first use and shared by later calls. The island and the far
 * hill aren't spawned directly: their builders are registered as templates, and a component
 * receives their names and positions.
 */
#include "content/scenes/town_details.h"

#include "content/art/materials.h"
#include "content/art/render_bridge.h"
#include "content/scenes/town_parts.h"
#include "content/screens/dev_overlays.h"
#include "content/screens/notices.h"
#include "engine/render/camera.h"
#include "engine/scene/templates.h"
#include "engine/scene/world.h"
#include "game/city/gps.h"
#include "game/shell/global_objects.h"
#include "game/shell/notices.h"
#include "game/shell/scene_utilities.h"

namespace content::town {

namespace {

using engine::Color;
namespace colors = art::colors;

// This name and the next are both the template's key and the value handed to the Otimization
// component, so the two uses must stay the same string.
constexpr const char* kIsland = "IlhaDoFarol";
constexpr const char* kFarHill = "MorroDistante";
constexpr int kFliesPerStand = 3;
constexpr float kShipSpeed = 4;      ///< Metres a second along the coast.
// At 60 degrees a second the lamp makes a full turn in six seconds.
constexpr Vec3 kLampTurn{0, 60, 0};  ///< Degrees a second.

Color hex(unsigned rgb) { return Color::rgb(rgb); }

const screens::FirstUse kPhoneCard{
    "AvisoCelular",
    "Seu celular",
    "Daqui você abre a câmera, a internet e o GPS. Em Ganhar dinheiro, um anúncio assistido até o fim paga um "
    "prêmio.",
    "Abra o GPS para marcar um destino no mapa.",
    {0, 0},
    {1, 0},
    {-30, 0}};
const screens::FirstUse kGpsCard{
    "AvisoGps",
    "GPS",
    "Escolha um destino na lista e uma seta mostra o caminho até lá. Arraste para mover o mapa; a roda do mouse ou "
    "dois dedos dão o zoom.",
    "Ao chegar ao destino, o GPS se desliga sozinho.",
    {1, 1},
    {1, 1},
    {-36, -36}};

/// A low green island with a lighthouse; the lighthouse's lamp turns.
void build_island(engine::Object& root) {
  static const art::Model ground = [] {
    art::MeshBuilder b("ilha");
    int sand = b.material({"Areia", Color::rgb(0xf1e2c0), "sand", false, 0.1f});
    int leaves = b.material(art::materials::foliage()), rock = b.material(art::materials::concrete());
    int paint = b.material(art::materials::paint());
    b.add(art::cylinder(70, 4, 20), art::place({0, -1.5f, 0}, {0, 0, 0}, {1, 1, 0.7f}), hex(0xe8d6b0), sand);
    b.add(art::cone(55, 12, 26, 16), art::place({-8, 0.5f, 0}, {0, 0, 0}, {1, 1, 0.7f}), hex(0x4f8a3e), leaves);
    b.add(art::sphere(9, 8, 6), art::place({38, 0, 6}, {0, 0, 0}, {1, 0.6f, 1}), hex(0x7d776c), rock);
    // The tower, its red bands, the gallery and the roof share x = -8 with the green cone, and the
    // lamp is spawned at that x too. Moving the lighthouse means changing them all.
    b.add(art::cylinder(3.2f, 22, 14), art::place({-8, 26.5f, 0}), hex(colors::kWhitePlaster), paint);
    // The bands are 0.1 wider in radius than the tower, so their faces don't coincide with its
    // wall and flicker.
    for (float y : {31.0f, 40.0f})
      b.add(art::cylinder(3.3f, 3, 14), art::place({-8, y, 0}), hex(colors::kSignRed), paint);
    b.add(art::cylinder(4.2f, 0.6f, 14), art::place({-8, 48, 0}), hex(colors::kDarkMetal), paint);
    b.add(art::cone(3, 0.4f, 3, 14), art::place({-8, 52.5f, 0}), hex(colors::kSignRed), paint);
    return b.build();
  }();
  // The lamp is a model of its own because it turns while the island stands still. It is built
  // round its own origin, so the rotation spins it in place instead of swinging it about the
  // island's centre.
  static const art::Model lamp = [] {
    art::MeshBuilder b("farol");
    int light = b.material(art::materials::light()), paint = b.material(art::materials::paint());
    b.add(art::cylinder(1.6f, 2.6f, 12), art::place({0, 0, 0}), hex(0xfff3c8), light);
    // The shade that turns round the bulb: the light flashes as it passes.
    b.add(art::box({3.6f, 2.8f, 0.3f}), art::place({0, 0, 1.2f}), hex(colors::kDarkMetal), paint);
    return b.build();
  }();
  art::spawn(ground, "Ilha", &root);
  engine::Object& head = art::spawn(lamp, "Lanterna", &root, art::place({-8, 49.7f, 0}));
  head.add<game::Rotator>().rotationVector = kLampTurn;
}

/// A green hill of small houses beyond the map's inland edge.
void build_far_hill(engine::Object& root) {
  static const art::Model hill = [] {
    art::MeshBuilder b("morro distante");
    int grass = b.material(art::materials::foliage()), plaster = b.material(art::materials::plaster());
    int roofs = b.material(art::materials::roof_tiles());
    b.add(art::cone(260, 60, 70, 18), art::place({0, -8, 0}, {0, 0, 0}, {1.6f, 1, 0.6f}), hex(0x5f8f48), grass);
    // A fixed seed gives the same hill on each run. The unsigned product wraps at 32 bits by
    // design, and the shift drops the low bits, which repeat soonest in this kind of generator. A
    // house takes four draws, for x, z, colour and height, so an extra draw would change all that
    // follow.
    uint32_t seed = 7;
    auto next = [&seed] { return (seed = seed * 1664525u + 1013904223u) >> 8; };
    for (int i = 0; i < 70; ++i) {
      // The remainder is cast to int before 280 is taken away, since unsigned arithmetic would
      // wrap instead of going negative. x runs from -280 to 279, and up falls from 1 at the middle
      // to 0.125 at x = -280.
      const float x = float(int(next() % 560) - 280), up = 1 - std::abs(x) / 320;
      // Scaling by up narrows the band of houses towards the hill's ends: at x = 160 up is 0.5, so
      // z stays within 25 of the ridge.
      const float z = float(int(next() % 100) - 50) * up;
      // Follows the cone's slope: -8 and 70 repeat the offset and height given to the cone above
      // and must change with them. The last 2 sinks the house into the ground. At x = 160, z = 0
      // this gives -8 + 35 - 2 = 25; at z = -25 it gives about 19.5.
      const float y = -8 + 70 * up * (1 - std::abs(z) / 160) - 2;
      const unsigned colour = colors::kPastels[next() % std::size(colors::kPastels)];
      b.add(art::box({7, 5 + float(next() % 4), 6}), art::place({x, y, z}), hex(colour), plaster);
      b.add(art::box({7.4f, 0.5f, 6.4f}), art::place({x, y + 4.5f, z}), hex(0xa3563a), roofs);
    }
    return b.build();
  }();
  art::spawn(hill, "Morro", &root);
}

/// A small ship with a white hull and a blue cabin.
engine::Object& ship(engine::Object& root) {
  static const art::Model model = [] {
    art::MeshBuilder b("navio");
    int paint = b.material(art::materials::paint()), glass = b.material(art::materials::window());
    // The hull's long side lies along x, the axis on which passing_ship moves it.
    b.add(art::box({26, 4, 7}, 0.6f, 2), art::place({0, 1, 0}), hex(colors::kWhitePlaster), paint);
    // The blue stripe stands 0.1 outside the hull on its sides and ends, so the two surfaces don't
    // fight for the same depth. The cabin's glass band does the same with 0.05.
    b.add(art::box({26.2f, 1, 7.2f}), art::place({0, -0.6f, 0}), hex(colors::kSignBlue), paint);
    b.add(art::box({9, 4, 5.5f}, 0.3f, 1), art::place({-4, 5, 0}), hex(colors::kWhitePlaster), paint);
    b.add(art::box({9.1f, 1.2f, 5.6f}), art::place({-4, 5.6f, 0}), hex(0x3a4a5a), glass);
    b.add(art::cylinder(0.9f, 4, 10), art::place({-6, 9, 0}), hex(colors::kSignRed), paint);
    return b.build();
  }();
  return art::spawn(model, "Navio", &root);
}

// The checks let a second town be built without adding the same template name twice.
void register_map_pieces() {
  if (!engine::templates().has(kIsland)) engine::templates().add(kIsland, build_island);
  if (!engine::templates().has(kFarHill)) engine::templates().add(kFarHill, build_far_hill);
}

/// Three flies buzzing over the counter of every food stand.
void flies() {
  static const art::Model fly = [] {
    art::MeshBuilder b("mosca");
    b.add(art::sphere(0.018f, 6, 4), art::place({0, 0, 0}), hex(0x151515), b.material(art::materials::paint()));
    return b.build();
  }();
  // Finds the stands that exist at this moment, so they must be created and tagged before this
  // runs.
  for (engine::Object* stand : engine::world().find_all_with_tag("Comida"))
    for (int i = 0; i < kFliesPerStand; ++i) {
      engine::Object& o = art::spawn(fly, "Mosca", stand);
      auto& buzz = o.add<game::GizmoCube>();
      // The three flies get centres at heights 1.3, 1.38 and 1.46. Their range has no height of
      // its own, so this step is what sets them apart vertically.
      buzz.Centro = {0, 1.3f + 0.08f * float(i), -0.95f};
      buzz.Tamanho = {0.5f, 0, 0.35f};
    }
}

/// What a bather left on the sand: one of an umbrella and towel, two chairs, or a cooler and a ball.
void beach_things(const MapPlan& plan, engine::Object& root) {
  static const art::Model variants[3] = {
      [] {
        art::MeshBuilder b("guarda-sol");
        int cloth = b.material(art::materials::fabric()), paint = b.material(art::materials::paint());
        b.add(art::cylinder(0.04f, 2.3f, 8), art::place({0, 1.15f, 0}, {6, 0, 0}), hex(0xeeeeee), paint);
        b.add(art::cone(1.3f, 0.05f, 0.5f, 12), art::place({0, 2.3f, 0.1f}, {6, 0, 0}), hex(colors::kSignRed), cloth);
        b.add(art::box({0.8f, 0.02f, 1.7f}), art::place({0.9f, 0.01f, 0.2f}, {0, 20, 0}), hex(colors::kSignYellow),
              cloth);
        return b.build();
      }(),
      [] {
        art::MeshBuilder b("cadeiras");
        int cloth = b.material(art::materials::fabric()), paint = b.material(art::materials::paint());
        for (float x : {-0.5f, 0.5f}) {
          b.add(art::box({0.5f, 0.04f, 0.5f}), art::place({x, 0.25f, 0}), hex(colors::kSignBlue), cloth);
          b.add(art::box({0.5f, 0.6f, 0.04f}), art::place({x, 0.5f, 0.27f}, {-20, 0, 0}), hex(colors::kSignBlue),
                cloth);
          for (float dx : {-0.22f, 0.22f})
            b.add(art::box({0.03f, 0.25f, 0.5f}), art::place({x + dx, 0.12f, 0}), hex(0xdddddd), paint);
        }
        return b.build();
      }(),
      [] {
        art::MeshBuilder b("caixa termica");
        int paint = b.material(art::materials::paint());
        b.add(art::box({0.6f, 0.4f, 0.4f}, 0.04f, 1), art::place({0, 0.2f, 0}), hex(colors::kTankBlue), paint);
        b.add(art::box({0.62f, 0.06f, 0.42f}), art::place({0, 0.42f, 0}), hex(0xf0f0f0), paint);
        b.add(art::sphere(0.11f, 10, 6), art::place({0.7f, 0.11f, 0.3f}), hex(colors::kSignYellow), paint);
        return b.build();
      }(),
  };
  // A sea_z this far down marks a plan without a sea, which gets no beach; passing_ship makes the
  // same test.
  if (plan.sea_z < -1e8f) return;
  engine::Object& beach = engine::world().create("Praia", &root);
  // Larger z is further inland, so this line runs 9 metres up the sand from the water.
  const float z = plan.sea_z + 9;
  int n = 0;
  // Spots are 37 apart before the shift below: with half_size.x at 200, x goes from -170 to 163,
  // which makes ten. The 30 metre margin also absorbs that shift, at most 10.
  for (float x = -plan.half_size.x + 30; x < plan.half_size.x - 30; x += 37, ++n) {
    // Shifts of 0, 5 and 10 turn the even step into gaps of 42, 42 and 27, so the row doesn't look
    // ruled.
    const float at_x = x + float(n % 3) * 5;
    engine::Object& spot = engine::world().create("Coisas na areia", &beach);
    spot.set_position({at_x, terrain_height(plan, at_x, z), z + float(n % 2) * 3});
    spot.set_euler({0, float(n * 47 % 360), 0});
    // All three variants are spawned switched off, and nothing here turns one on: the choice is
    // left to the SpawnExtra component, added once its children exist.
    for (const art::Model& m : variants) art::spawn(m, "Variante", &spot).set_active(false);
    spot.add<game::SpawnExtra>();
  }
}

void passing_ship(const MapPlan& plan, engine::Object& root) {
  if (plan.sea_z < -1e8f) return;
  engine::Object& s = ship(root);
  // Starts 150 metres outside the map's edge. At kShipSpeed it draws level with that edge after
  // 37.5 seconds.
  s.set_position({-plan.half_size.x - 150, 0, plan.sea_z - 170});
  s.add<game::Movement>().movementVector = {kShipSpeed, 0, 0};
}

/// The island comes in with the map; the far hill, which is only ever seen far off, a few seconds later.
void staggered_pieces(const MapPlan& plan, engine::Object& root) {
  // Registered first, so that the names given to the component below already have builders behind
  // them.
  register_map_pieces();
  auto& pieces = engine::world().create("PecasDistantes", &root).add<game::Otimization>();
  pieces.leblon = kIsland;
  // The island lies 420 metres out and the ship's course 170, so the ship passes between it and
  // the shore.
  pieces.LeblonPosition = {plan.half_size.x * 0.45f, 0, plan.sea_z - 420};
  pieces.favela = kFarHill;
  // The hill's cone reaches 260 * 0.6 = 156 metres towards the map, so its foot begins about 174
  // metres beyond the edge.
  pieces.favelaPosition = {0, 0, plan.half_size.y + 330};
  pieces.favelaRotation = engine::euler(0, 180, 0);
}

/// The sea's texture drifts slowly towards the shore.
void moving_water(engine::Object& root) {
  // A map with no object of this name under the root is left as it is.
  if (engine::Object* sea = root.find("Mar")) sea->add<game::UVAnimator>().animationSpeed = {0.004f, 0.012f};
}

}  // namespace

void build_notices() {
  // Built before the lookups because both cards take a reference to it.
  game::DisativarMensagem& box = screens::build_message_box();
  if (auto* hub = engine::world().find_first<game::GlobalObjects>(true); hub && hub->HomePage)
    screens::add_first_use_card(*hub->HomePage, kPhoneCard, box);
  if (auto* gps = engine::world().find_first<game::MapaGps>(true))
    screens::add_first_use_card(gps->object(), kGpsCard, box);
  if (engine::Object* eye = engine::world().find_with_tag("MainCamera"))
    if (auto* camera = eye->get<engine::Camera>()) screens::add_dev_overlays(*camera);
}

void build_scenery_motion(const MapPlan& plan, engine::Object& root) {
  flies();
  beach_things(plan, root);
  passing_ship(plan, root);
  staggered_pieces(plan, root);
  moving_water(root);
}

}  // namespace content::town
