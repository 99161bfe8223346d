/*
 * Builds the main menu from the saved settings and writes the player's choices back to them. On
 * load it collects the owned vehicles, shows the saved one, repaints the materials and brings up
 * the saved character with its accessories. Vehicles are held in four categories, and the type
 * number 0 to 3 selects the matching templates, paints, owned list and name in types. Cycling uses
 * the owned lists, so they have to be built first. The map picker keeps its own index, which stays
 * -1 until a map is chosen.
 */
#include "game/shell/menu.h"

#include "engine/scene/templates.h"
#include "engine/scene/world.h"
#include "engine/storage/settings.h"
#include "game/shell/carregar.h"
#include "game/shell/loja_acessorios.h"
#include "game/shell/saved_keys.h"

namespace game {

namespace {
constexpr const char* kOwned = "Comprado";
}

// Without a parenthesis find() gives npos and substr() returns the whole name, so "Fusca" stays
// "Fusca".
std::string template_name_of(const std::string& object_name) { return object_name.substr(0, object_name.find('(')); }

std::vector<Menu::Vehicle>& Menu::owned(int type) {
  switch (type) {
    case 1: return tempMotos;
    case 2: return tempOnibus;
    case 3: return tempCaminhoes;
    // Type 0 comes here, as does a number outside 1 to 3. templates_of() and paints_of() follow
    // the same numbering.
    default: return tempCarros;
  }
}

const std::vector<std::string>& Menu::templates_of(int type) const {
  switch (type) {
    case 1: return motos;
    case 2: return onibus;
    case 3: return caminhoes;
    default: return carros;
  }
}

std::vector<engine::MaterialPtr>& Menu::paints_of(int type) {
  switch (type) {
    case 1: return corDasMotos;
    case 2: return corDosOnibus;
    case 3: return corDosCaminhoes;
    default: return corDosCarros;
  }
}

void Menu::on_load() {
  build_owned_lists();
  show_saved_vehicle();
  apply_saved_paint();
  size_t total = tempCarros.size() + tempMotos.size() + tempOnibus.size() + tempCaminhoes.size();
  // With one vehicle or none there is nothing to cycle through, so the selector is hidden.
  if (total <= 1 && SelecaoVeiculos) SelecaoVeiculos->set_active(false);
  InstantiatePersonagem(engine::settings().get_int(keys::kJogadorEscolhido, 0));
  if (tutorialInicial) tutorialInicial->set_active(engine::settings().get_int(keys::kAviso1, 0) == 0);
}

void Menu::build_owned_lists() {
  for (int c = 0; c < 4; ++c) {
    owned(c).clear();
    const auto& list = templates_of(c);
    // Ownership is stored under the type and number, such as "Moto2". The number is kept as the id
    // because the owned list has no gaps: owning 0 and 3 puts id 3 at position 1.
    for (int i = 0; i < static_cast<int>(list.size()); ++i)
      if (engine::settings().get_string(types[c] + std::to_string(i)) == kOwned) owned(c).push_back({i, list[i]});
  }
}

void Menu::show_vehicle(const std::string& template_name) {
  engine::Object* at = PosVeiculo.get();
  engine::Object* v = engine::templates().instantiate(template_name, at ? at->position() : engine::Vec3(0),
                                                      at ? at->rotation() : engine::Quat(1, 0, 0, 0), at);
  currentVehicle = v;
  if (v && nomeVeiculo) nomeVeiculo->text = template_name_of(v->name);
}

void Menu::show_saved_vehicle() {
  // Two settings name the vehicle: this one holds the type, such as "Moto", and the key of that
  // name holds the choice, such as "Moto_3".
  std::string tipo = engine::settings().get_string(keys::kTipo);
  for (int c = 0; c < 4; ++c) {
    if (tipo != types[c]) continue;
    currentType = c;
    std::string chosen = engine::settings().get_string(types[c]);
    const auto& list = templates_of(c);
    for (int i = 0; i < static_cast<int>(list.size()); ++i)
      if (chosen == types[c] + "_" + std::to_string(i)) show_vehicle(list[i]);
    return;
  }
}

void Menu::apply_saved_paint() {
  for (int c = 0; c < 4; ++c) {
    for (auto& m : paints_of(c)) {
      if (!m) continue;
      std::string key = m->describe();
      // The red key stands for all three channels. A material without it keeps its own colour.
      if (!engine::settings().has_key(key + "r")) continue;
      m->set_color("_Cor", {engine::settings().get_float(key + "r"), engine::settings().get_float(key + "g"),
                            engine::settings().get_float(key + "b"), 1});
    }
  }
}

void Menu::SelecionarVeiculo(int index) {
  // With nothing owned there is nothing to cycle to.
  if (tempCarros.empty() && tempMotos.empty() && tempOnibus.empty() && tempCaminhoes.empty()) return;
  // Steps until it lands in a category with something owned; the test above guarantees that one
  // exists. With 2 cars, no motorcycles and 1 bus, going forward from car 1 gives index 2, which
  // is past the end, so type 1 at index 0. That list is empty, so the next pass moves to type 2 at
  // index 0 and stops.
  do {
    if (currentVehicle) engine::world().destroy(*currentVehicle);
    currentIndex += index;
    if (currentIndex < 0) {
      // Adding 3 steps back one category without going negative, so 0 becomes 3. An empty category
      // gives index -1, and another backward step then moves on to the one before it.
      currentType = (currentType + 3) % 4;
      currentIndex = static_cast<int>(owned(currentType).size()) - 1;
    }
    if (currentIndex > static_cast<int>(owned(currentType).size()) - 1) {
      currentType = (currentType + 1) % 4;
      currentIndex = 0;
    }
  } while (owned(currentType).empty());
  const Vehicle& v = owned(currentType)[currentIndex];
  show_vehicle(v.obj);
  engine::settings().set_string(keys::kTipo, types[currentType]);
  // Saves the template number, not the position in the owned list, because show_saved_vehicle()
  // searches the full template list.
  engine::settings().set_string(types[currentType], types[currentType] + "_" + std::to_string(v.id));
}

void Menu::InstantiatePersonagem(int Index) {
  // Everything is hidden first, so an index outside the list leaves no character shown.
  for (auto& p : Personagens)
    if (p) p->set_active(false);
  if (Index >= 0 && Index < static_cast<int>(Personagens.size()) && Personagens[Index])
    Personagens[Index]->set_active(true);
  show_accessories(Index);
}

void Menu::show_accessories(int Index) {
  if (!lojaAcessorios) return;
  lojaAcessorios->SelecionarPersonagem(Index);
  // The shop triggers this animator when an entry is equipped, so it has to follow the shown
  // character.
  if (Index >= 0 && Index < static_cast<int>(Personagens.size()) && Personagens[Index])
    lojaAcessorios->animatorAtual = Personagens[Index]->get<engine::Animator>();
}

void Menu::ClicouTutorial() {
  if (tutorialInicial) tutorialInicial->set_active(false);
  engine::settings().set_int(keys::kAviso1, 1);
}

void Menu::AbrirMapas() {
  for (auto& m : MapasPlayer)
    if (m) m->set_active(false);
  // Clearing the choice also lets the previous map be picked again, since SelecionarMapa() ignores
  // the current index.
  MapaSelecionado = -1;
  if (Selecionar) Selecionar->interactable = false;
}

void Menu::SelecionarMapa(int index) {
  if (index == MapaSelecionado || index < 0 || index >= static_cast<int>(MapasPlayer.size())) return;
  if (MapaSelecionado >= 0 && MapasPlayer[MapaSelecionado]) MapasPlayer[MapaSelecionado]->set_active(false);
  if (MapasPlayer[index]) MapasPlayer[index]->set_active(true);
  // The animator list may be shorter than the map list, so it has its own bounds check.
  if (index < static_cast<int>(AninsMapas.size()) && AninsMapas[index]) AninsMapas[index]->set_trigger("Acao");
  if (Selecionar) Selecionar->interactable = true;
  MapaSelecionado = index;
}

void Menu::AbrirMapa() {
  // Nothing to open until a map is chosen.
  if (MapaSelecionado < 0 || MapaSelecionado >= static_cast<int>(Mapas.size())) return;
  if (auto* loader = engine::world().find_first<Carregar>()) loader->Cena(Mapas[MapaSelecionado]);
}

}  // namespace game
