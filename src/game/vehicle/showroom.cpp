/*
 * Runs the vehicle shop: browsing, buying and choosing vehicles, the orbiting camera, and the
 * wheels of the copy on show. VeiculoMudar is the centre: it picks a record from the category
 * named in the settings, replaces the shown copy and lets show_panel set the buttons. show_panel
 * also sets AtualComprado, which decides whether the confirm press selects or buys. Choices,
 * purchases and cash live in the settings, while the camera finds the copy by its "Carro" tag.
 */
#include "game/vehicle/showroom.h"

#include <algorithm>

#include "engine/app/platform.h"
#include "engine/core/time.h"
#include "engine/input/legacy_input.h"
#include "engine/input/virtual_controls.h"
#include "engine/physics/wheel_collider.h"
#include "engine/scene/object.h"
#include "engine/scene/templates.h"
#include "engine/scene/world.h"
#include "engine/storage/settings.h"
#include "engine/ui/event_system.h"
#include "game/input/input_handler.h"
#include "game/shell/anuncios.h"
#include "game/shell/saved_keys.h"
#include "game/vehicle/bike_control.h"
#include "game/vehicle/vehicle_control.h"
#include "game/vehicle/wheel_pack.h"

namespace game {

using vehicle_keys::Category;
using vehicle_keys::kCategoryCount;

namespace {

constexpr engine::Color kChosenColour{0, 1, 0, 0.5f};
constexpr float kLookDegreesPerUnit = 2.25f;

/// Every category key but the one given, deleted: a choice names one category only.
void drop_other_choices(Category keep) {
  for (int c = 0; c < kCategoryCount; ++c)
    if (static_cast<Category>(c) != keep) engine::settings().delete_key(vehicle_keys::chosen(static_cast<Category>(c)));
}

// Writes the category's name and that category's chosen vehicle. Callers follow it with
// drop_other_choices, or an older choice in another category would stay saved beside the new one.
void save_choice(Category category, int id) {
  engine::settings().set_string(keys::kTipo, std::string(vehicle_keys::category_name(category)));
  engine::settings().set_string(vehicle_keys::chosen(category), vehicle_keys::chosen_value(category, id));
}

void set_colour(const engine::Ref<engine::ui::Graphic>& g, engine::Color c) {
  if (g) g->color = c;
}

}  // namespace

int saved_cash() { return engine::settings().get_int(keys::kDinheiroCash, 0); }

void show(const engine::Ref<engine::Object>& object, bool on) {
  if (object) object->set_active(on);
}

// Places the copy under the parent at the parent's position and rotation, so that turning the
// parent turns the copy. A car hands over its wheels and headlights, a bike only its headlights.
// Returns null when the template gives no object.
engine::Object* show_vehicle_copy(const std::string& template_name, engine::Object& parent) {
  engine::Object* copy = engine::templates().instantiate(template_name, parent.position(), parent.rotation(), &parent);
  if (!copy) return nullptr;
  copy->set_tag("Carro");
  auto& shown = copy->add<VeiculoLoja>();
  if (auto* car = copy->get<PDV::VehicleControl>()) {
    // The controller lists its wheels front right, front left, rear right, rear left.
    constexpr int kOrder[4] = {1, 0, 3, 2};
    if (car->wheels.size() >= 4)
      for (int i = 0; i < 4; ++i) {
        shown.RodasMesh[i] = car->wheels[kOrder[i]].wheel;
        shown.RodasCol[i] = car->wheels[kOrder[i]].collider;
      }
    shown.Farois = car->carLights.headLights;
  } else if (auto* bike = copy->get<BikeControl>()) {
    shown.Farois = bike->bikeLights.headLights;
  }
  return copy;
}

// ---- the shop ----

void VeiculosOficina::on_start() {
  // Kept before the first VeiculoMudar below, because show_panel may overwrite the button's colour
  // and needs this one to restore it for an owned vehicle that is not chosen.
  if (confirmar) confirmarCor = confirmar->color;
  if (auto& ads = AnunciosInitialize::instance) ads->veiculosOficina = {this, [this] { Recompensa(); }};
  if (!VariacaoObj.empty() && VariacaoObj[0]) VariacaoObj[0]->object().set_active(true);
  const engine::Settings& saved = engine::settings();
  for (auto* list : {&Carros, &Motos, &Onibus, &Caminhoes})
    for (const Veiculo& v : *list) {
      if (!v.material) continue;
      const std::string text = v.material->describe();
      // The red key alone tells whether a paint was saved; without it the material keeps its own
      // colour.
      if (!saved.has_key(vehicle_keys::paint(text, 'r'))) continue;
      v.material->set_color(
          "_Cor", {saved.get_float(vehicle_keys::paint(text, 'r')), saved.get_float(vehicle_keys::paint(text, 'g')),
                   saved.get_float(vehicle_keys::paint(text, 'b')), 1});
    }
  // Step 0 with variant 0 shows the current vehicle without moving through the list.
  VeiculoMudar(0, 0);
}

void VeiculosOficina::on_frame() {
  if (cash) cash->set(std::to_string(saved_cash()));
  // Turns the whole stand; the shown copy is its child and turns with it.
  if (slide) object().rotate({0, slide->value() * speed, 0});
}

// Looks up the category saved in the settings and returns its list, or null when the saved name is
// not a category. Use `out` only when the result is not null.
std::vector<VeiculosOficina::Veiculo>* VeiculosOficina::category(Category& out) {
  if (!vehicle_keys::parse_category(engine::settings().get_string(keys::kVeiculo), out)) return nullptr;
  switch (out) {
    case Category::Carro: return &Carros;
    case Category::Moto: return &Motos;
    case Category::Onibus: return &Onibus;
    case Category::Caminhoes: break;
  }
  return &Caminhoes;
}

// Moves `step` places through the list and shows that vehicle. Variant 0 is the base record and
// variant n is Variacoes[n - 1]; a variant outside the record's range falls back to the base.
void VeiculosOficina::VeiculoMudar(int step, int variant) {
  NumeroVariacaoVeiculo = variant;
  Category c;
  std::vector<Veiculo>* list = category(c);
  if (list && !list->empty()) {
    // The old copy goes before show_copy puts the new one in ObjAtual, or two vehicles would stand
    // in the same place.
    if (ObjAtual) engine::world().destroy(*ObjAtual);
    const int last = static_cast<int>(list->size()) - 1;
    NumeroVeiculo += step;
    // Browsing wraps round at both ends: with five vehicles, 4 + 1 gives 5 and becomes 0, while 0
    // - 1 gives -1 and becomes 4.
    if (NumeroVeiculo > last) NumeroVeiculo = 0;
    if (NumeroVeiculo < 0) NumeroVeiculo = last;
    const Veiculo& record = (*list)[NumeroVeiculo];
    const bool has_variant = variant > 0 && variant <= static_cast<int>(record.Variacoes.size());
    VeiculoAtual = has_variant ? record.Variacoes[variant - 1] : record;
  }
  show_copy();
  // The variant bar is rebuilt only for the base vehicle, since show_variants marks button 0 as
  // current and would undo the choice of another variant.
  if (variant == 0 && list && !list->empty()) show_variants((*list)[NumeroVeiculo]);
  // Both are hidden first because show_panel only ever turns one of them on.
  show(PublicidadeCarro, false);
  show(PublicidadeMoto, false);
  if (list) show_panel(c);
}

void VeiculosOficina::show_copy() {
  // An unknown category, or a record with no template, shows nothing rather than a stray copy.
  if (VeiculoAtual.prefab.empty()) return;
  ObjAtual = show_vehicle_copy(VeiculoAtual.prefab, object());
  if (NameVeiculo) NameVeiculo->set(VeiculoAtual.prefab);
}

void VeiculosOficina::show_variants(const Veiculo& record) {
  engine::Object* bar = VariacaoBtnObj.empty() || !VariacaoBtnObj[0] ? nullptr : VariacaoBtnObj[0]->object().parent();
  if (record.Variacoes.empty()) {
    if (bar) bar->set_active(false);
    return;
  }
  if (bar) bar->set_active(true);
  // A slot with an icon shows it and hides its first child; a slot without one turns transparent
  // and shows that child instead.
  auto wear = [](engine::ui::Image& image, const engine::ui::Sprite& icon) {
    engine::Object* label = image.object().children().empty() ? nullptr : image.object().children()[0];
    if (icon.valid()) image.sprite = icon;
    image.color.a = icon.valid() ? 1.0f : 0.0f;
    if (label) label->set_active(!icon.valid());
  };
  for (size_t d = 0; d < VariacaoObj.size(); ++d) {
    if (!VariacaoObj[d]) continue;
    // Slot 0 stands for the base vehicle, so the variants start at slot 1. With two variants,
    // slots 0 to 2 are shown and slot 3 onwards are hidden.
    const bool beyond = d > record.Variacoes.size();
    VariacaoObj[d]->object().set_active(!beyond);
    if (!beyond) wear(*VariacaoObj[d], d == 0 ? record.Icone : record.Variacoes[d - 1].Icone);
  }
  show(SegundoBlocoVar, record.Variacoes.size() > 1);
  MudarBtnVariacoes(0);
}

void VeiculosOficina::show_confirmar(bool on) {
  if (confirmar) confirmar->object().set_active(on);
}

// Sets the buttons for VeiculoAtual from what the settings say. Being chosen is enough to count as
// available, even without an owned key, so a confirm press then selects rather than buys.
void VeiculosOficina::show_panel(Category c) {
  const engine::Settings& saved = engine::settings();
  const int n = VeiculoAtual.ID;
  const bool selected = saved.get_string(vehicle_keys::chosen(c)) == vehicle_keys::chosen_value(c, n);
  const bool owned = saved.get_string(vehicle_keys::owned(c, n)) == vehicle_keys::kComprado;
  if (selected || owned) {
    show_confirmar(true);
    set_colour(confirmar, selected ? kChosenColour : confirmarCor);
    for (auto* o : {&moedas, &propaganda, &comprar}) show(*o, false);
    show(selecionadoTxt, selected);
    show(selecionarTxt, !selected);
    // The confirm button is visible here, and this makes ComprarSelecionar take the selecting
    // path.
    AtualComprado = true;
  } else if ((c == Category::Carro || c == Category::Moto) && n == 0) {
    // The car and the motorcycle with ID 0 are offered through their own link button instead of a
    // price, so every buying button is hidden.
    show_confirmar(false);
    for (auto* o : {&comprar, &propaganda, &moedas}) show(*o, false);
    show(c == Category::Carro ? PublicidadeCarro : PublicidadeMoto, true);
    AtualComprado = false;
    return;
  } else {
    for (auto* o : {&comprar, &propaganda, &moedas}) show(*o, true);
    if (moedastext) moedastext->set(std::to_string(VeiculoAtual.preco));
    show_confirmar(false);
    AtualComprado = false;
  }
  // A beta vehicle that is not yet available keeps only the propaganda button. For an available
  // one this changes nothing, as both objects are already hidden.
  if (VeiculoAtual.beta) {
    show(moedas, false);
    show(comprar, false);
  }
}

void VeiculosOficina::Variacao(int index) {
  // Index 0 needs no call here: VeiculoMudar(0, 0) reaches show_variants, which resets the buttons
  // itself.
  if (index != 0) MudarBtnVariacoes(index);
  VeiculoMudar(0, index);
}

// Makes the current variant's button the only one that cannot be pressed, and remembers the
// variant so that Recompensa can show it again.
void VeiculosOficina::MudarBtnVariacoes(int value) {
  for (size_t i = 0; i < VariacaoBtnObj.size(); ++i)
    if (VariacaoBtnObj[i]) VariacaoBtnObj[i]->interactable = static_cast<int>(i) != value;
  NumeroVariacaoVeiculo = value;
}

void VeiculosOficina::MudarVeiculos(float value) {
  // Only the sign counts, so the size of the input never skips vehicles, and zero does nothing.
  if (value > 0) VeiculoMudar(1, 0);
  if (value < 0) VeiculoMudar(-1, 0);
}

void VeiculosOficina::ComprarSelecionar() {
  if (AtualComprado)
    Selecionar();
  else
    Dinheiro();
}

void VeiculosOficina::chosen_look() {
  show_confirmar(true);
  set_colour(confirmar, kChosenColour);
  show(selecionarTxt, false);
  show(selecionadoTxt, true);
}

// Saves the shown vehicle as the choice, along with the names of its paint, suspension and wheels.
void VeiculosOficina::Selecionar() {
  Category c;
  if (category(c)) {
    save_choice(c, VeiculoAtual.ID);
    drop_other_choices(c);
  }
  engine::Settings& saved = engine::settings();
  // Without a material the paint name saved earlier stays as it was.
  if (VeiculoAtual.material) saved.set_string(vehicle_keys::kNomeCor, VeiculoAtual.material->describe());
  saved.set_string(vehicle_keys::kNomeSusp, VeiculoAtual.prefab);
  // The wheel name comes from the copy on the stand, so it is saved only while a copy with a
  // LoadRodas exists.
  if (ObjAtual)
    if (auto* wheels = ObjAtual->get_in_children<LoadRodas>(true))
      saved.set_string(vehicle_keys::kNomeRoda, wheels->NomeCarro);
  chosen_look();
}

void VeiculosOficina::Dinheiro() {
  Category c;
  if (!category(c)) return;
  const int money = saved_cash();
  // Leaves before anything is written when the cash falls short. Exactly enough is accepted: 500
  // coins for a price of 500 leave 0.
  if (money < VeiculoAtual.preco) return;
  engine::Settings& saved = engine::settings();
  save_choice(c, VeiculoAtual.ID);
  saved.set_string(vehicle_keys::owned(c, VeiculoAtual.ID), vehicle_keys::kComprado);
  saved.set_int(keys::kDinheiroCash, money - VeiculoAtual.preco);
  drop_other_choices(c);
  for (auto* o : {&moedas, &propaganda, &comprar}) show(*o, false);
  chosen_look();
  // Owned now: a second press selects instead of charging again.
  AtualComprado = true;
}

void VeiculosOficina::AbrirPublicidade() {
  Category c;
  if (!category(c)) return;
  const std::string& link = c == Category::Carro ? linkCarro : linkMoto;
  if (!link.empty()) engine::open_url(link);
  // The vehicle shown now is the one granted, even if the player browses on meanwhile.
  call_after("DelayPub", kDelayPubSeconds, [this, record = VeiculoAtual, c] {
    show(PublicidadeCarro, false);
    show(PublicidadeMoto, false);
    grant(record, c);
  });
}

void VeiculosOficina::ComprouAtual() {
  Category c;
  if (category(c)) grant(VeiculoAtual, c);
}

void VeiculosOficina::grant(const Veiculo& record, Category c) {
  if (c == Category::Carro || c == Category::Moto) {
    engine::Settings& saved = engine::settings();
    save_choice(c, record.ID);
    saved.set_string(vehicle_keys::owned(c, record.ID), vehicle_keys::kComprado);
    drop_other_choices(c);
  }
  for (auto* o : {&comprar, &moedas, &propaganda}) show(*o, false);
  chosen_look();
  // A delayed grant can arrive while another vehicle is shown. Setting the flag without comparing
  // IDs would let a confirm press select that other vehicle unpaid.
  if (record.ID == VeiculoAtual.ID) AtualComprado = true;
}

void VeiculosOficina::Propaganda() {
  auto& ads = AnunciosInitialize::instance;
  if (!ads) return;
  ads->Dinheiro = false;
  ads->MostrarVideo();
}

void VeiculosOficina::Recompensa() {
  // Saving comes first: VeiculoMudar then redraws the same vehicle and variant, and show_panel
  // reads the new choice back from the settings.
  Selecionar();
  VeiculoMudar(0, NumeroVariacaoVeiculo);
}

// ---- the camera ----

std::unique_ptr<engine::input::InputActionAsset> CameraLoja::make_input() {
  using engine::input::InputActionType;
  auto asset = std::make_unique<engine::input::InputActionAsset>("Loja");
  auto& map = asset->add_map("UI Loja");
  map.add_action("Movimentar Camera", InputActionType::Value, "Axis");
  map.add_action("Camera Zoom", InputActionType::Value, "Axis");
  // The look input turns the view by 2.25 degrees a second per unit: a full stick or a held key turns it at about
  // 135 degrees a second. A wheel step zooms half a metre, a full stick three metres a second.
  map.add_binding("Movimentar Camera", "<Gamepad>/rightStick/x", "", "", "scale(factor=60)");
  map.add_composite("Movimentar Camera", "1DAxis(minValue=-60,maxValue=60)", "Keyboard",
                    {{"negative", "<Keyboard>/q"}, {"positive", "<Keyboard>/e"}});
  // The negative factor makes a scroll up shorten distancia and so brings the camera nearer.
  map.add_binding("Camera Zoom", "<Mouse>/scroll/y", "", "", "scale(factor=-0.5)");
  map.add_action("Mudar Veiculos", InputActionType::Value, "Axis");
  map.add_composite("Mudar Veiculos", "1DAxis", "Gamepad",
                    {{"negative", "<Gamepad>/leftShoulder"}, {"positive", "<Gamepad>/rightShoulder"}});
  map.add_binding("Camera Zoom", "<Gamepad>/rightStick/y", "", "", "scale(factor=-0.05)");
  return asset;
}

void CameraLoja::on_start() {
  // An asset that is already set is kept; the default one is built only when there is none.
  if (!scene_input) scene_input = make_input();
  scene_input->enable();
  if (engine::Object* tagged = engine::world().find_with_tag("Carro")) {
    carro = tagged;
    // The target yaw starts at the vehicle's own heading, which puts the camera behind it at
    // first.
    vetorRot.y = tagged->euler_angles().y;
  }
}

void CameraLoja::on_destroy() {
  if (scene_input) scene_input->disable();
}

bool CameraLoja::touch_scheme() {
  // The shops have no player to switch schemes for them, so fingers on the glass count as the touch scheme too.
  return (InputHandler::instance && InputHandler::currentType() == deviceType::Touchscreen) ||
         engine::input::touch_count() > 0;
}

// Gives the turn input from the virtual axis under the touch scheme and from the input action
// otherwise; a missing map or action counts as no input.
float CameraLoja::look_input() const {
  if (touch_scheme()) return engine::input::virtual_axis("Mouse X").value();
  auto* map = scene_input ? scene_input->find_map("UI Loja") : nullptr;
  auto* action = map ? map->find_action("Movimentar Camera") : nullptr;
  return action ? action->read_value<float>() : 0.0f;
}

void CameraLoja::sort_fingers() {
  for (int i = 0; i < engine::input::touch_count(); ++i) {
    const engine::input::Touch t = engine::input::get_touch(i);
    // Decided once, where the finger first lands: one that starts on a control and slides off
    // still does not move the camera. The ID indexes on_control_, so it is checked against the
    // bounds first.
    if (t.phase == engine::input::TouchPhase::Began && t.finger_id >= 0 &&
        t.finger_id < static_cast<int>(on_control_.size()))
      on_control_[t.finger_id] = engine::ui::EventSystem::current().raycast(t.start_position) != nullptr;
  }
}

std::vector<engine::input::Touch> CameraLoja::camera_fingers() const {
  std::vector<engine::input::Touch> out;
  for (int i = 0; i < engine::input::touch_count(); ++i) {
    const engine::input::Touch t = engine::input::get_touch(i);
    // Fingers whose ID has no slot in on_control_ were never sorted and are left out.
    const bool ours = t.finger_id >= 0 && t.finger_id < static_cast<int>(on_control_.size());
    if (t.down() && ours && !on_control_[t.finger_id]) out.push_back(t);
  }
  return out;
}

void CameraLoja::zoom() {
  if (touch_scheme()) {
    // A finger holding a button or the turn slider is not half of a pinch.
    const std::vector<engine::input::Touch> fingers = camera_fingers();
    if (fingers.size() != 2) return;
    const engine::input::Touch &a = fingers[0], &b = fingers[1];
    // Taking away each finger's delta gives the gap one step earlier. A gap growing from 100 to
    // 140 makes before - now equal -40, so the camera moves closer.
    const float before = glm::length((a.position - a.delta) - (b.position - b.delta));
    const float now = glm::length(a.position - b.position);
    distancia += (before - now) * kPinchMetresPerPoint;
  } else {
    auto* map = scene_input ? scene_input->find_map("UI Loja") : nullptr;
    auto* action = map ? map->find_action("Camera Zoom") : nullptr;
    if (action) distancia += action->read_value<float>();
  }
  // Applies to touch and to the input action alike, keeping the camera within its range.
  distancia = std::clamp(distancia, kMinDistance, kMaxDistance);
}

void CameraLoja::on_frame() {
  engine::Vec3 e = object().euler_angles();
  object().set_euler({e.x, vetorRot.y, e.z});
  if (!carro) {
    // Searched for again on each frame while there is no vehicle; the turn and zoom below wait
    // until one is found.
    carro = engine::world().find_with_tag("Carro");
    if (!carro) return;
  }
  vetorRot.y += look_input() * kLookDegreesPerUnit * engine::time().delta;
  // Must run before zoom, which would otherwise read a stale flag for a finger that landed in this
  // frame.
  sort_fingers();
  zoom();
}

void CameraLoja::after_frame() {
  if (!carro) return;
  const float yaw = object().euler_angles().y;
  // Covers a share of the remaining angle: with dampingRot 5 and a frame of 0.02 seconds the share
  // is 0.1, so 30 degrees left turns 3. The clamp to 1 stops a long frame from overshooting the
  // target.
  const float turned =
      yaw + std::clamp(dampingRot * engine::time().delta, 0.0f, 1.0f) * engine::delta_angle(yaw, vetorRot.y);
  // The offset is flat, so distancia is measured along the ground; altura then sets the height,
  // and look_at tilts the view towards the vehicle.
  engine::Vec3 at = carro->position() - (engine::euler({0, turned, 0}) * engine::kForward) * distancia;
  at.y = altura;
  object().set_position(at);
  object().look_at(carro->position());
}

void MudarVeiculosInput::on_frame() {
  auto* camera = engine::world().find_first<CameraLoja>();
  auto* map = camera && camera->scene_input ? camera->scene_input->find_map("UI Loja") : nullptr;
  auto* action = map ? map->find_action("Mudar Veiculos") : nullptr;
  const float value = action ? action->read_value<float>() : 0.0f;
  // A press, not a hold: one vehicle per press.
  if (value != 0 && held_ == 0 && step) step(value);
  // Stored after the test, or each press would be compared with itself and never count. The input
  // must return to zero before the next step, so going straight from one shoulder to the other
  // gives none.
  held_ = value;
}

// ---- the shown copy ----

const std::string& VeiculoLoja::key_prefix() const { return object().name; }

// Indexes 0 and 1 are the front wheels and the rest the rear; empty slots are skipped.
void VeiculoLoja::set_travel(float front, float rear) {
  for (int i = 0; i < 4; ++i)
    if (RodasCol[i]) RodasCol[i]->suspension_distance = i < 2 ? front : rear;
}

void VeiculoLoja::set_size(float front, float rear) {
  for (int i = 0; i < 4; ++i) {
    const float s = i < 2 ? front : rear;
    // Right wheels, at the odd indexes, get a negative x scale that mirrors the mesh.
    if (RodasMesh[i]) RodasMesh[i]->set_local_scale({i % 2 == 0 ? s : -s, s, s});
    // The collider is scaled only in y and z; its x scale stays 1 at every size.
    if (RodasCol[i]) RodasCol[i]->object().set_local_scale({1, s, s});
  }
}

void VeiculoLoja::on_start() {
  if (!has_wheels()) return;
  const engine::Settings& saved = engine::settings();
  // The saved values are keyed by the copy's object name, so renaming the object would make it
  // read other keys. With nothing saved the travel is 0.2 and the size 1.
  const std::string& p = key_prefix();
  set_travel(saved.get_float(p + keys::kSusp, 0.2f), saved.get_float(p + keys::kSusp2, 0.2f));
  set_size(saved.get_float(p + keys::kSize, 1), saved.get_float(p + keys::kSize2, 1));
}

// Moves each wheel mesh to the pose of its collider on every physics step, so the wheels follow
// the suspension. A wheel lacking either part is passed over.
void VeiculoLoja::on_physics_step() {
  for (int i = 0; i < 4; ++i) {
    if (!RodasMesh[i] || !RodasCol[i]) continue;
    engine::Vec3 position;
    engine::Quat rotation;
    RodasCol[i]->get_world_pose(position, rotation);
    RodasMesh[i]->set_position_and_rotation(position, rotation);
  }
}

}  // namespace game
