/*
 * Builds the stage that both shops show their vehicles on, and the small pieces of interface they
 * share. build_showroom_stage makes the seafront, then a stage object carrying the podium, its
 * collider, the lamps and the turntable, which it returns for the caller to put vehicles on. The
 * camera stands apart from the stage; a lens component on it watches which vehicle the orbit
 * component holds and sets the field of view to suit. The remaining functions list vehicles, make
 * widgets on the caller's kit and look after the selection.
 */
#include "content/scenes/showroom_stage.h"

#include <algorithm>

#include "content/art/materials.h"
#include "content/art/mesh_builder.h"
#include "content/art/render_bridge.h"
#include "content/art/shape.h"
#include "content/scenes/seafront.h"
#include "content/screens/kit.h"
#include "content/screens/shop_texts.h"
#include "content/templates/vehicles.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/renderer.h"
#include "engine/scene/templates.h"
#include "engine/scene/world.h"
#include "engine/ui/event_system.h"
#include "game/shell/carregar.h"
#include "game/vehicle/showroom.h"

namespace content {

namespace {

using engine::Color;
using engine::Vec3;

// On the promenade, clear of the avenue and the sand.
const Vec3 kStageCentre{5, 0, -8};
constexpr float kPodiumRadius = 3.4f;  // metres
// The mesh, the collider and the turntable all take their height from this, so they move together.
constexpr float kPodiumHeight = 0.32f;
constexpr float kFirstViewYaw = 20;  // degrees

/// A low round podium in dark polished stone, ringed by a lit strip and a brushed-metal skirt.
art::Model podium() {
  art::MeshBuilder b("Podio");
  const int stone = b.material(art::materials::paint());
  const int strip = b.material(art::materials::light());
  const int metal = b.material(art::materials::metal());
  b.add(art::cylinder(kPodiumRadius + 0.25f, 0.08f, 48, 0.02f), art::place({0, 0, 0}), Color::rgb(0x9aa3ad), metal);
  // Raised by 0.06 and shortened by as much: 0.06 + 0.26 keeps the top at kPodiumHeight.
  b.add(art::cylinder(kPodiumRadius, kPodiumHeight - 0.06f, 48, 0.03f), art::place({0, 0.06f, 0}), Color::rgb(0x2b3038),
        stone);
  b.add(art::cylinder(kPodiumRadius + 0.03f, 0.035f, 48), art::place({0, kPodiumHeight - 0.08f, 0}),
        Color::rgb(0xffb347), strip);
  b.add(art::cylinder(kPodiumRadius - 0.4f, 0.01f, 48), art::place({0, kPodiumHeight, 0}), Color::rgb(0x3a414c), stone);
  return b.build();
}

/// Widens the camera's view for a long vehicle, which the orbit's eight metres cannot take in otherwise.
class ShowroomLens final : public engine::Component {
 public:
  static constexpr float kCarLength = 4.2f;                 // metres that the standard view frames
  static constexpr float kStandardView = 50, kWidest = 80;  // degrees, vertical

 private:
  void after_frame() override {
    auto* orbit = get<game::CameraLoja>();
    auto* camera = get<engine::Camera>();
    // Measures once per vehicle, when the orbit changes to it; turning it afterwards leaves the
    // view alone.
    if (!orbit || !camera || orbit->carro.get() == framed_) return;
    framed_ = orbit->carro;
    // An empty stage keeps the last view, but framed_ is null by now, so the same vehicle is
    // measured again if it returns.
    if (!framed_) return;
    // Starts as a point at the vehicle, since a box begun at the world's origin would stretch all
    // the way there. Without renderers the length stays 0 and the standard view results.
    engine::Bounds b{framed_->position(), framed_->position()};
    for (auto* r : framed_->get_all_in_children<engine::MeshRenderer>()) {
      const engine::Bounds rb = r->world_bounds();
      b.encapsulate(rb.min);
      b.encapsulate(rb.max);
    }
    const float length = std::max(b.size().x, b.size().z);
    // In proportion to length, within limits: 4.2 m or less gives 50 degrees, 6 m about 71, and
    // from 6.72 m on it stays at 80.
    camera->field_of_view = std::clamp(kStandardView * length / kCarLength, kStandardView, kWidest);
  }
  engine::Ref<engine::Object> framed_;
};

/// See keep_pad_focus.
class RefocusIfLost final : public engine::Component {
 public:
  engine::Ref<engine::Object> first;

 private:
  // Checked a frame later: the panel that held the pressed button may close after this one opens.
  void on_enable() override { pending_ = true; }
  // One check per opening. A selection that is still active is left alone, so only a lost one
  // moves to `first`.
  void on_frame() override {
    if (!pending_) return;
    pending_ = false;
    auto& events = engine::ui::EventSystem::current();
    if (first && (!events.selected() || !events.selected()->active())) events.set_selected(first.get());
  }
  // Walks up from the selected object; if this panel is among its parents, the selection is
  // cleared rather than left on a hidden button.
  void on_disable() override {
    auto& events = engine::ui::EventSystem::current();
    for (engine::Object* o = events.selected(); o; o = o->parent())
      if (o == &object()) return events.set_selected(nullptr);
  }
  bool pending_ = false;
};

void lights(engine::Object& stage) {
  // Warm key light from the town side, cool fill from the sea, and a glow over the top.
  struct Lamp {
    Vec3 at;
    unsigned colour;
    float intensity;
  };
  for (const Lamp& l :
       {Lamp{{4, 4, 4}, 0xffe2b8, 2.2f}, Lamp{{-4.5f, 3.5f, -3}, 0xcfe3ff, 1.6f}, Lamp{{0, 5, 0}, 0xffffff, 1.4f}}) {
    engine::Object& o = engine::world().create("Luz Podio", &stage);
    o.set_local_position(l.at);
    auto& light = o.add<engine::Light>(engine::LightType::Point);
    light.color = Color::rgb(l.colour);
    light.intensity = l.intensity;
    // The farthest lamp is about 6.9 m from the stage's centre, so 12 m reaches across the whole
    // podium.
    light.range = 12;
  }
}

void orbit_camera() {
  engine::Object& cam = engine::world().create("Main Camera");
  cam.set_tag("MainCamera");
  auto& c = cam.add<engine::Camera>();
  c.field_of_view = 50;
  c.far_clip = 600;
  // Placed before look_at, which works out the direction from the position.
  cam.set_position(kStageCentre + Vec3(0, 1.4f, -8));
  // Until a vehicle stands on it, the podium.
  cam.look_at(kStageCentre);
  // From the sand, looking across the podium to the town.
  cam.add<game::CameraLoja>().vetorRot.y = kFirstViewYaw;
  // Finds the camera and the orbit with get, so it has to sit on the same object as both.
  cam.add<ShowroomLens>();
}

}  // namespace

std::vector<ShopVehicle> shop_vehicles(game::vehicle_keys::Category category) {
  using templates::VehicleCategory;
  // Indexed by the number of the game's category, so the entries must keep that enum's order.
  constexpr VehicleCategory kKinds[] = {VehicleCategory::car, VehicleCategory::motorbike, VehicleCategory::bus,
                                        VehicleCategory::truck};
  std::vector<ShopVehicle> out;
  // The list's size before each push is the vehicle's number: 0, 1, 2 and so on, with no gaps for
  // specs of other categories.
  for (const templates::VehicleSpec& spec : templates::vehicle_specs())
    if (spec.category == kKinds[static_cast<int>(category)])
      out.push_back({spec.name, static_cast<int>(out.size()),
                     art::shared_material(art::vehicle_model(spec.model, spec.variant).paint)});
  return out;
}

engine::Object& build_showroom_stage() {
  // The first template stands for the whole set: if it is there, all were registered by an earlier
  // visit. The spec list must not be empty.
  if (!engine::templates().has(templates::vehicle_specs().front().name)) templates::register_vehicle_templates();
  build_seafront();
  engine::Object& stage = engine::world().create("Palco");
  stage.set_position(kStageCentre);
  art::spawn(podium(), "Podio", &stage);
  auto& floor = stage.add<engine::BoxCollider>();
  floor.size = {kPodiumRadius * 2, kPodiumHeight, kPodiumRadius * 2};
  // Lifted by half its height, so that the box spans 0 to kPodiumHeight above the stage's origin.
  floor.center = {0, kPodiumHeight / 2, 0};
  lights(stage);
  orbit_camera();
  // A child of its own, so that turning it carries the vehicle round while the podium and the
  // lamps stay still.
  engine::Object& turntable = engine::world().create("Plataforma", &stage);
  turntable.set_local_position({0, kPodiumHeight, 0});
  // The vehicles face the camera's first view, three-quarters on.
  turntable.set_local_rotation(engine::euler(0, 200, 0));
  return turntable;
}

engine::ui::Text& shop_cash_badge(screens::Kit& kit, engine::Vec2 corner) {
  namespace ui = engine::ui;
  using screens::theme;
  screens::Panel badge = kit.panel(corner, {420, 110}, "Dinheiro");
  ui::Icon& coin = ui::make_icon(badge.object(), theme(), "paid");
  coin.color = theme().accent;
  // The coin and the amount are placed by hand; the panel's layout would otherwise arrange them as
  // rows.
  coin.object().add<ui::LayoutElement>().ignore_layout = true;
  screens::pin(coin.object(), {0, 0.5f}, {70, 70}, {theme().padding, 0});
  ui::Text& money = ui::make_text(badge.object(), theme(), "0", theme().body_size, ui::TextAnchor::MiddleRight);
  money.object().add<ui::LayoutElement>().ignore_layout = true;
  // The left inset of 100 leaves room for the coin, which is 70 wide.
  screens::rect_of(money.object()).stretch({100, 0, theme().padding, 0});
  return money;
}

engine::ui::Slider& shop_turn_slider(screens::Kit& kit, float start) {
  screens::Panel p = kit.panel({0.03f, 0.8f}, {560, 110}, "Girar");
  screens::Panel row = p.row();
  row.text(screens::shop_text::kTurn, screens::theme().small_size);
  // The range is symmetric about 0, so one slider covers both directions.
  return engine::ui::make_slider(row.object(), screens::theme(), -1, 1, start);
}

// The component sits on the panel itself because it works from the panel's enabling and disabling.
// `first` is set after the add, yet in time, as it is read only in on_frame.
void keep_pad_focus(engine::Object& shown, engine::Object& first) { shown.add<RefocusIfLost>().first = &first; }

void shop_back_to_menu() {
  // Does nothing in a scene without a loader.
  if (auto* loader = engine::world().find_first<game::Carregar>()) loader->Cena("Menu");
}

}  // namespace content
