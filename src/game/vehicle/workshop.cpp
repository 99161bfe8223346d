/*
 * Runs the vehicle workshop: the player picks an owned vehicle, tries paint, headlight colour,
 * suspension or wheels on a displayed copy, and the result is saved under that vehicle's keys.
 * Custom holds the selection, Carro_Moto plus valueselect, and hands the copy to Suspensao. Edits
 * show at once but are kept by a confirm step, reached by paying coins or through the reward
 * callback, and the cancel steps put the earlier look back. Wheel size differs, being saved as it
 * changes. A panel that claims the reward clears the other panels' callbacks.
 */
#include "game/vehicle/workshop.h"

#include "engine/physics/wheel_collider.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/storage/settings.h"
#include "game/shell/anuncios.h"
#include "game/shell/saved_keys.h"
#include "game/vehicle/headlights.h"
#include "game/vehicle/showroom.h"
#include "game/vehicle/wheel_pack.h"

namespace game {

using vehicle_keys::Category;

namespace {

// Travel for a vehicle with nothing saved. Ativar and Voltar share it, so opening and leaving the
// panel agree.
constexpr float kDefaultTravel = 0.2f;  // metres
constexpr float kDefaultSize = 1;

// Takes the coins without checking the balance, so each caller compares saved_cash() with the
// price first; a balance equal to the price is enough.
void spend(int coins) { engine::settings().set_int(keys::kDinheiroCash, saved_cash() - coins); }

void active(const engine::Ref<engine::Object>& o, bool on) { show(o, on); }

// Sets the value without a change event, so loading a saved colour or size is not mistaken for the
// player moving the slider.
void slider_quiet(const engine::Ref<engine::ui::Slider>& s, float v) {
  if (s) s->set_value_without_notify(v);
}

float value_of(const engine::Ref<engine::ui::Slider>& s) { return s ? s->value() : 0.0f; }

// Names no purchase: the reward belongs to the callback last registered in custom, suspensao or
// rodas. Without an ads instance nothing happens.
void ask_for_reward() {
  auto& ads = AnunciosInitialize::instance;
  if (!ads) return;
  ads->Dinheiro = false;
  ads->MostrarVideo();
}

bool is_active(const engine::Ref<engine::Object>& o) { return o && o->active_self(); }

}  // namespace

// ---- the main panel ----

void Custom::on_start() {
  if (auto& ads = AnunciosInitialize::instance) {
    // Both confirms can be registered together because each returns at once unless its own panel,
    // Pintura or CorFarol, is open.
    ads->custom = {this, [this] {
                     ConfirmarCor();
                     ConfirmarCorFarol();
                   }};
    ads->suspensao.clear();
    ads->rodas.clear();
  }
  active(MenuOficina, true);
  for (auto* o : {&Pintura, &CorFarol, &SuspensaoCanvas, &Personalizacao, &ComprarBtn, &AnuncioBtn}) active(*o, false);
  if (Valortext) Valortext->set(std::to_string(ValorCor));
  if (ValortextFarol) ValortextFarol->set(std::to_string(ValorCorFarol));
  // The owned lists hold the same material handles as the full lists, so the saved colours set
  // below reach them as well.
  for (int c = 0; c < vehicle_keys::kCategoryCount; ++c) build_owned(static_cast<Category>(c));
  const engine::Settings& saved = engine::settings();
  for (auto* list : {&corDosCarros, &corDasMotos, &corDosOnibus, &corDosCaminhoes})
    for (const engine::MaterialPtr& m : *list) {
      if (!m) continue;
      const std::string text = m->describe();
      if (!saved.has_key(vehicle_keys::paint(text, 'r'))) continue;
      m->set_color("_Color",
                   {saved.get_float(vehicle_keys::paint(text, 'r')), saved.get_float(vehicle_keys::paint(text, 'g')),
                    saved.get_float(vehicle_keys::paint(text, 'b')), 1});
    }
}

// Collects the owned vehicles of one category into a compact list. Owning vehicles 0 and 3 fills
// positions 0 and 1, and valueselect counts these positions, not the saved IDs. Each entry gets a
// hidden copy up front, so browsing only switches copies on and off.
void Custom::build_owned(Category c) {
  std::vector<VeiculoOficina>* all[] = {&carrosA, &motosA, &onibusA, &caminhoesA};
  std::vector<VeiculoOficina>* owned[] = {&carroscompradosA, &motoscompradosA, &onibuscompradosA, &caminhoescompradosA};
  std::vector<engine::MaterialPtr>* paints[] = {&corDosCarros, &corDasMotos, &corDosOnibus, &corDosCaminhoes};
  std::vector<engine::MaterialPtr>* owned_paints[] = {&corDosCarroscomprados, &corDasMotoscomprados,
                                                      &corDosOnibuscomprados, &corDosCaminhoescomprados};
  const int k = static_cast<int>(c);
  owned[k]->clear();
  owned_paints[k]->clear();
  for (int i = 0; i < static_cast<int>(all[k]->size()); ++i) {
    if (engine::settings().get_string(vehicle_keys::owned(c, i)) != vehicle_keys::kComprado) continue;
    VeiculoOficina record = (*all[k])[i];
    record.prefab = show_vehicle_copy(record.template_name, object());
    if (record.prefab) record.prefab->set_active(false);
    owned[k]->push_back(record);
    // A missing paint is stored as null instead of being skipped, which keeps this list in step
    // with owned[k]; both are read with the same valueselect.
    owned_paints[k]->push_back(i < static_cast<int>(paints[k]->size()) ? (*paints[k])[i] : nullptr);
  }
}

void Custom::on_frame() {
  if (dinheirocash) dinheirocash->set(std::to_string(saved_cash()));
  if (slide) object().rotate({0, slide->value() * speed, 0});
}

const std::vector<Custom::VeiculoOficina>* Custom::owned_list() const {
  Category c;
  if (!vehicle_keys::parse_category(Carro_Moto, c)) return nullptr;
  const std::vector<VeiculoOficina>* owned[] = {&carroscompradosA, &motoscompradosA, &onibuscompradosA,
                                                &caminhoescompradosA};
  return owned[static_cast<int>(c)];
}

engine::Object* Custom::shown() const {
  const auto* list = owned_list();
  if (!list || valueselect < 0 || valueselect >= static_cast<int>(list->size())) return nullptr;
  return (*list)[valueselect].prefab.get();
}

engine::Material* Custom::shown_paint() {
  Category c;
  if (!vehicle_keys::parse_category(Carro_Moto, c)) return nullptr;
  std::vector<engine::MaterialPtr>* lists[] = {&corDosCarroscomprados, &corDasMotoscomprados, &corDosOnibuscomprados,
                                               &corDosCaminhoescomprados};
  auto& list = *lists[static_cast<int>(c)];
  return valueselect >= 0 && valueselect < static_cast<int>(list.size()) ? list[valueselect].get() : nullptr;
}

void Custom::customisation_buttons() {
  Category c;
  if (!vehicle_keys::parse_category(Carro_Moto, c)) return;
  if (btnSuspensao) btnSuspensao->interactable = c != Category::Moto;
  if (btnRodas) btnRodas->interactable = c == Category::Carro;
}

// Expects valueselect to be zero or more, as only its upper end is checked; Veiculo and Selecionar
// settle it before calling. Without a list the vehicle counts as not paintable.
void Custom::paint_notice() {
  auto* list = owned_list();
  const bool paintable = list && valueselect < static_cast<int>(list->size()) && (*list)[valueselect].Pintura;
  if (btnPintura) btnPintura->interactable = paintable;
  active(AvisoPintura, !paintable);
}

// Opens a category at its first owned vehicle. Carro_Moto is stored first because the button
// rules, owned_list and shown all work from it. A category with no owned vehicles shows
// textosemveiculo and leaves the panels as they were.
void Custom::Veiculo(const std::string& category) {
  Carro_Moto = category;
  customisation_buttons();
  auto* list = owned_list();
  if (!list) {
    active(AvisoPintura, btnPintura && !btnPintura->interactable);
    return;
  }
  if (list->empty()) {
    active(textosemveiculo, true);
    return;
  }
  for (auto* o : {&textosemveiculo, &MenuOficina, &Pintura}) active(*o, false);
  active(Personalizacao, true);
  valueselect = 0;
  if (engine::Object* copy = shown()) copy->set_active(true);
  paint_notice();
}

void Custom::Selecionar(int step) {
  if (!is_active(Personalizacao)) return;
  auto* list = owned_list();
  if (!list || list->empty()) return;
  // The old copy is hidden before the index moves, as shown() would then find another one. Past
  // either end the selection wraps: with three vehicles, 0 - 1 becomes 2 and 2 + 1 becomes 0.
  if (engine::Object* copy = shown()) copy->set_active(false);
  valueselect += step;
  if (valueselect < 0) valueselect = static_cast<int>(list->size()) - 1;
  if (valueselect >= static_cast<int>(list->size())) valueselect = 0;
  if (engine::Object* copy = shown()) copy->set_active(true);
  paint_notice();
}

void Custom::MudarVeiculos(float value) {
  if (value > 0) Selecionar(1);
  if (value < 0) Selecionar(-1);
}

void Custom::VoltarCustom() {
  active(MenuOficina, true);
  for (auto* o : {&Pintura, &CorFarol, &Personalizacao}) active(*o, false);
  // Must come before the category and index are reset, since shown() finds the copy through them.
  if (engine::Object* copy = shown()) copy->set_active(false);
  Carro_Moto.clear();
  valueselect = 0;
}

// ---- paint ----

void Custom::Cor() {
  active(Pintura, true);
  for (auto* o : {&MenuOficina, &CorFarol, &Personalizacao}) active(*o, false);
  SalvarUltimaCor();
  // The reward goes to what was asked for last: painting takes it back from the suspension or wheel panel.
  if (auto& ads = AnunciosInitialize::instance) {
    ads->custom = {this, [this] {
                     ConfirmarCor();
                     ConfirmarCorFarol();
                   }};
    ads->suspensao.clear();
    ads->rodas.clear();
  }
}

void Custom::SalvarUltimaCor() {
  engine::Material* m = shown_paint();
  if (!m) return;
  UltimaCor = m->get_color("_Color");
  slider_quiet(CorR, UltimaCor.r);
  slider_quiet(CorG, UltimaCor.g);
  slider_quiet(CorB, UltimaCor.b);
}

// Paints the material itself as a preview and saves nothing, which is why CancelarCor has to write
// the old colour back.
void Custom::MudarCor() {
  if (engine::Material* m = shown_paint()) m->set_color("_Color", {value_of(CorR), value_of(CorG), value_of(CorB), 1});
}

void Custom::AtivarBotoes() {
  active(ComprarBtn, true);
  active(AnuncioBtn, true);
}

void Custom::ComprarCor() {
  if (saved_cash() < ValorCor) return;
  spend(ValorCor);
  ConfirmarCor();
}

void Custom::ConfirmarCor() {
  if (!is_active(Pintura)) return;
  engine::Settings& saved = engine::settings();
  engine::Material* m = shown_paint();
  if (!m) {
    saved.set_string(vehicle_keys::kNomeCor, "");
    slider_quiet(CorR, UltimaCor.r);
    slider_quiet(CorG, UltimaCor.g);
    slider_quiet(CorB, UltimaCor.b);
  } else {
    // The spawner looks paint up by the material's text too, so the channels must be saved under
    // that text and not under the vehicle's name.
    const std::string text = m->describe();
    saved.set_float(vehicle_keys::paint(text, 'r'), value_of(CorR));
    saved.set_float(vehicle_keys::paint(text, 'g'), value_of(CorG));
    saved.set_float(vehicle_keys::paint(text, 'b'), value_of(CorB));
    if (emissor) emissor->play();
    saved.set_string(vehicle_keys::kNomeCor, text);
    // Makes the confirmed colour the new baseline, so a later CancelarCor keeps it.
    SalvarUltimaCor();
  }
  active(ComprarBtn, false);
  active(AnuncioBtn, false);
}

void Custom::CancelarCor() {
  if (engine::Material* m = shown_paint()) m->set_color("_Color", UltimaCor);
  for (auto* o : {&MenuOficina, &Pintura, &CorFarol}) active(*o, false);
  active(Personalizacao, true);
  customisation_buttons();
  active(ComprarBtn, false);
  active(AnuncioBtn, false);
}

// ---- headlights ----

void Custom::CoresFarol() {
  active(CorFarol, true);
  for (auto* o : {&MenuOficina, &Pintura, &Personalizacao}) active(*o, false);
  // Emptied first, so that no earlier vehicle's lights or name remain when no displayed copy is
  // found.
  FaroisAtuais.clear();
  nameCar.clear();
  if (auto* shown_copy = engine::world().find_first<VeiculoLoja>()) {
    FaroisAtuais = shown_copy->Farois;
    nameCar = shown_copy->object().name;
  }
  const engine::Settings& saved = engine::settings();
  // A channel that was never saved defaults to 1, so untouched headlights show white.
  const engine::Color colour{saved.get_float(nameCar + keys::kFarolR, 1), saved.get_float(nameCar + keys::kFarolG, 1),
                             saved.get_float(nameCar + keys::kFarolB, 1), 1};
  // Switched on so that the colour can be seen while choosing; CancelarCorFarol switches the unit
  // off again.
  set_headlight_unit(FaroisAtuais, true);
  for (auto& f : FaroisAtuais)
    if (f) f->color = colour;
  SalvarUltimaCorFarol();
  if (auto& ads = AnunciosInitialize::instance) {
    ads->custom = {this, [this] {
                     ConfirmarCor();
                     ConfirmarCorFarol();
                   }};
    ads->suspensao.clear();
    ads->rodas.clear();
  }
}

// The first light speaks for the unit, as every light is given the same colour. If it is missing,
// the remembered colour and the sliders stay as they were.
void Custom::SalvarUltimaCorFarol() {
  if (FaroisAtuais.empty() || !FaroisAtuais[0]) return;
  UltimaCorFarol = FaroisAtuais[0]->color;
  slider_quiet(CorRFarol, UltimaCorFarol.r);
  slider_quiet(CorGFarol, UltimaCorFarol.g);
  slider_quiet(CorBFarol, UltimaCorFarol.b);
}

void Custom::MudarCorFarol() {
  const engine::Color c{value_of(CorRFarol), value_of(CorGFarol), value_of(CorBFarol), 1};
  for (auto& f : FaroisAtuais)
    if (f) f->color = c;
}

void Custom::AtivarBotoesFarois() {
  active(ComprarBtnFarol, true);
  active(AnuncioBtnFarol, true);
}

void Custom::ComprarCorFarol() {
  if (saved_cash() < ValorCorFarol) return;
  spend(ValorCorFarol);
  ConfirmarCorFarol();
}

void Custom::ConfirmarCorFarol() {
  if (!is_active(CorFarol)) return;
  engine::Settings& saved = engine::settings();
  saved.set_float(nameCar + keys::kFarolR, value_of(CorRFarol));
  saved.set_float(nameCar + keys::kFarolG, value_of(CorGFarol));
  saved.set_float(nameCar + keys::kFarolB, value_of(CorBFarol));
  SalvarUltimaCorFarol();
  active(ComprarBtnFarol, false);
  active(AnuncioBtnFarol, false);
}

void Custom::CancelarCorFarol() {
  // After a purchase UltimaCorFarol already holds the bought colour, so closing this way undoes
  // only unconfirmed changes.
  for (auto& f : FaroisAtuais)
    if (f) f->color = UltimaCorFarol;
  set_headlight_unit(FaroisAtuais, false);
  for (auto* o : {&MenuOficina, &Pintura, &CorFarol}) active(*o, false);
  active(Personalizacao, true);
  active(ComprarBtnFarol, false);
  active(AnuncioBtnFarol, false);
}

void Custom::Anuncio() { ask_for_reward(); }

// ---- suspension ----

void Custom::Suspensao() {
  for (auto* o : {&MenuOficina, &Pintura, &CorFarol, &Personalizacao}) active(*o, false);
  active(SuspensaoCanvas, true);
  if (!suspensao) return;
  Category c;
  engine::Object* copy = shown();
  // Motorbikes are left out. The colliders and the key prefix must be handed over before Ativar,
  // which loads the sliders by IndexCar.
  if (copy && vehicle_keys::parse_category(Carro_Moto, c) && c != Category::Moto)
    if (auto* shown_copy = copy->get<VeiculoLoja>()) {
      suspensao->rodasCol = shown_copy->RodasCol;
      suspensao->IndexCar = copy->name;
    }
  suspensao->Ativar();
}

void Suspensao::Ativar() {
  const engine::Settings& saved = engine::settings();
  slider_quiet(slider, saved.get_float(IndexCar + keys::kSusp, kDefaultTravel));
  slider_quiet(slider2, saved.get_float(IndexCar + keys::kSusp2, kDefaultTravel));
  if (ConfirmarBtn) {
    // Whether the player can afford it is settled on opening, and the button stays hidden until
    // Mudou runs.
    ConfirmarBtn->interactable = saved_cash() >= Preco;
    ConfirmarBtn->object().set_active(false);
  }
  if (auto& ads = AnunciosInitialize::instance) {
    ads->suspensao = {this, [this] { Confirmar(); }};
    ads->custom.clear();
    ads->rodas.clear();
  }
}

// Colliders 0 and 1 are the front pair, 2 and 3 the rear; empty slots are skipped.
void Suspensao::set_travel(float front, float rear) {
  for (int i = 0; i < 4; ++i)
    if (rodasCol[i]) rodasCol[i]->suspension_distance = i < 2 ? front : rear;
}

void Suspensao::on_frame() { set_travel(value_of(slider), value_of(slider2)); }

void Suspensao::Mudou() {
  if (ConfirmarBtn) ConfirmarBtn->object().set_active(true);
}

void Suspensao::Comprar() {
  if (saved_cash() < Preco) return;
  spend(Preco);
  Confirmar();
}

void Suspensao::Confirmar() {
  engine::Settings& saved = engine::settings();
  saved.set_float(IndexCar + keys::kSusp, value_of(slider));
  saved.set_float(IndexCar + keys::kSusp2, value_of(slider2));
  saved.set_string(vehicle_keys::kNomeSusp, IndexCar);
  if (ConfirmarBtn) ConfirmarBtn->object().set_active(false);
  Sair();
}

void Suspensao::Voltar() {
  const engine::Settings& saved = engine::settings();
  // on_frame has been writing the slider values to the wheels, so leaving without a purchase has
  // to restore the saved travel, or 0.2 m where none exists.
  set_travel(saved.get_float(IndexCar + keys::kSusp, kDefaultTravel),
             saved.get_float(IndexCar + keys::kSusp2, kDefaultTravel));
  Sair();
}

void Suspensao::Sair() {
  active(PersonalizarCanvas, true);
  object().set_active(false);
}

// ---- wheels ----

int GerenciarRodas::saved_model() const {
  if (!CarroAtual) return 0;
  // A car whose wheels were never chosen counts as having its standard model saved, so comparisons
  // with the current selection still work.
  return engine::settings().get_int(vehicle_keys::wheel_model(CarroAtual->NomeCarro), CarroAtual->RodaPadrao);
}

int GerenciarRodas::saved_variation() const {
  if (!CarroAtual) return 0;
  return engine::settings().get_int(vehicle_keys::wheel_variation(CarroAtual->NomeCarro), 0);
}

void GerenciarRodas::on_enable() {
  CarroAtual = carro ? carro->get<LoadRodas>() : nullptr;
  veiculoLoja = carro ? carro->get<VeiculoLoja>() : nullptr;
  if (CarroAtual) PackRodas = CarroAtual->packRodas;
  const int models = PackRodas ? static_cast<int>(PackRodas->rodasObj.size()) : 0;
  // Hides the buttons beyond the pack: with 5 models, buttons 0 to 4 remain.
  for (size_t i = 0; i < botoesRodas.size(); ++i)
    if (botoesRodas[i]) botoesRodas[i]->object().set_active(static_cast<int>(i) < models);
  if (!CarroAtual || !veiculoLoja) return;
  const engine::Settings& saved = engine::settings();
  const std::string& p = veiculoLoja->key_prefix();
  slider_quiet(TamanhoF, saved.get_float(p + keys::kSize, kDefaultSize));
  slider_quiet(TamanhoT, saved.get_float(p + keys::kSize2, kDefaultSize));
  SelecionarRoda(saved_model());
  mark();
  if (auto& ads = AnunciosInitialize::instance) {
    ads->rodas = {this, [this] { Confirmar(); }};
    ads->custom.clear();
    ads->suspensao.clear();
  }
}

void GerenciarRodas::SelecionarRoda(int model) {
  // Set before SelecionarVaria, which fits the wheel and finds the price by rodaAtual.
  rodaAtual = model;
  const int variations = PackRodas && model >= 0 && model < static_cast<int>(PackRodas->rodasObj.size())
                             ? static_cast<int>(PackRodas->rodasObj[model].Variacoes.size())
                             : 0;
  for (size_t i = 0; i < botoesVariacoes.size(); ++i)
    if (botoesVariacoes[i]) botoesVariacoes[i]->object().set_active(static_cast<int>(i) < variations);
  // Going back to the saved model shows its saved variation, while other models start at 0. With
  // model 2, variation 1 saved, choosing 3 shows 3 and 0, and choosing 2 shows 2 and 1.
  SelecionarVaria(model == saved_model() ? saved_variation() : 0);
  for (size_t i = 0; i < botoesRodas.size(); ++i)
    if (botoesRodas[i]) botoesRodas[i]->interactable = static_cast<int>(i) != rodaAtual;
}

void GerenciarRodas::SelecionarVaria(int variation) {
  variaAtual = variation;
  for (size_t i = 0; i < botoesVariacoes.size(); ++i)
    if (botoesVariacoes[i]) botoesVariacoes[i]->interactable = static_cast<int>(i) != variaAtual;
  if (!CarroAtual) return;
  // Fits the wheel as a preview even when it is not owned; Voltar puts the saved one back.
  CarroAtual->TrocarRoda(rodaAtual, variaAtual);
  const engine::Settings& saved = engine::settings();
  const bool bought = saved.get_int(vehicle_keys::wheel_bought(CarroAtual->NomeCarro, rodaAtual, variaAtual), 0) == 1;
  // One of three states follows: buy, select or already selected. The standard model needs no
  // purchase in any variation, while other models are bought one variation at a time.
  if (bought || rodaAtual == CarroAtual->RodaPadrao) {
    show(botaoComprar, false);
    const bool is_saved = rodaAtual == saved_model() && variaAtual == saved_variation();
    show(botaoSelecionar, !is_saved);
    show(imagemSelecionado, is_saved);
  } else {
    show(botaoSelecionar, false);
    show(imagemSelecionado, false);
    show(botaoComprar, true);
    const int price = PackRodas && rodaAtual < static_cast<int>(PackRodas->rodasObj.size())
                          ? PackRodas->rodasObj[rodaAtual].Preco
                          : 0;
    if (Preco) Preco->set(std::to_string(price));
    if (botaoComprar)
      if (auto* b = botaoComprar->get_in_children<engine::ui::Button>()) b->interactable = saved_cash() >= price;
  }
  mark();
}

void GerenciarRodas::Comprar() {
  if (!PackRodas || rodaAtual < 0 || rodaAtual >= static_cast<int>(PackRodas->rodasObj.size())) return;
  const int price = PackRodas->rodasObj[rodaAtual].Preco;
  if (saved_cash() < price) return;
  spend(price);
  Confirmar();
}

void GerenciarRodas::Confirmar() {
  if (!CarroAtual) return;
  // Recorded as bought before it is selected, so the wheel stays available after the player
  // switches to another one.
  engine::settings().set_int(vehicle_keys::wheel_bought(CarroAtual->NomeCarro, rodaAtual, variaAtual), 1);
  show(botaoComprar, false);
  Selecionar();
}

void GerenciarRodas::Selecionar() {
  if (!CarroAtual) return;
  engine::Settings& saved = engine::settings();
  // Model and variation are saved as a pair, as the saved variation has meaning only for the saved
  // model.
  saved.set_int(vehicle_keys::wheel_model(CarroAtual->NomeCarro), rodaAtual);
  saved.set_int(vehicle_keys::wheel_variation(CarroAtual->NomeCarro), variaAtual);
  saved.set_string(vehicle_keys::kNomeRoda, CarroAtual->NomeCarro);
  show(botaoSelecionar, false);
  show(imagemSelecionado, true);
  mark();
}

// Colours the saved choice, while the disabled button marks the one on view. A variation is
// coloured only while its own model is on view: with model 2, variation 1 saved, looking at model
// 3 colours model 2 and no variation.
void GerenciarRodas::mark() {
  auto paint = [](const engine::Ref<engine::ui::Button>& b, engine::Color c) {
    if (!b) return;
    if (auto* g = b->object().get<engine::ui::Image>()) g->color = c;
  };
  const int model = saved_model();
  for (size_t i = 0; i < botoesRodas.size(); ++i)
    paint(botoesRodas[i], static_cast<int>(i) == model ? CorBtnRodaSelecionada : CorBtnPadrao);
  for (size_t i = 0; i < botoesVariacoes.size(); ++i)
    paint(botoesVariacoes[i],
          rodaAtual == model && static_cast<int>(i) == saved_variation() ? CorBtnRodaSelecionada : CorBtnPadrao);
}

// Sizes cost nothing and are saved on each change, so Voltar has no size to undo. They go under
// key_prefix(), not under the NomeCarro that the wheel keys use.
void GerenciarRodas::MudarTamanho() {
  if (!veiculoLoja) return;
  const float f = value_of(TamanhoF), t = value_of(TamanhoT);
  veiculoLoja->set_size(f, t);
  const std::string& p = veiculoLoja->key_prefix();
  engine::settings().set_float(p + keys::kSize, f);
  engine::settings().set_float(p + keys::kSize2, t);
}

void GerenciarRodas::Voltar() {
  if (!CarroAtual) return;
  // Refits only when the preview differs from the saved pair, since TrocarRoda destroys and
  // creates the wheel models.
  if (rodaAtual != saved_model() || variaAtual != saved_variation())
    CarroAtual->TrocarRoda(saved_model(), saved_variation());
}

}  // namespace game
