#pragma once

#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/render/material.h"
#include "engine/scene/component.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"

namespace game {

class LojaAcessorios;

/// The main menu: the owned-vehicle showcase and its cycling, the character showcase, the map picker and the
/// first-run tutorial.
class Menu final : public engine::Component {
 public:
  /// One owned vehicle: its number in its category and its template.
  struct Vehicle {
    int id = 0;
    std::string obj;  ///< Template name.
  };

  // The vehicle templates of the four categories, in the order of every vehicle list.
  std::vector<std::string> carros, motos, onibus, caminhoes;
  // The paintable materials of each category.
  std::vector<engine::MaterialPtr> corDosCarros, corDasMotos, corDosOnibus, corDosCaminhoes;
  engine::Ref<engine::Object> SelecaoVeiculos;
  engine::Ref<engine::ui::Text> nomeVeiculo;
  engine::Ref<engine::Object> currentVehicle;
  std::vector<Vehicle> tempCarros, tempMotos, tempOnibus, tempCaminhoes;
  int currentType = 0;
  int currentIndex = 0;
  const std::vector<std::string> types{"Carro", "Moto", "Onibus", "Caminhoes"};

  std::vector<engine::Ref<engine::Object>> Personagens;
  engine::Ref<engine::Object> PosVeiculo;

  std::vector<engine::Ref<engine::Object>> MapasPlayer;
  std::vector<engine::Ref<engine::Animator>> AninsMapas;
  std::vector<std::string> Mapas;
  int MapaSelecionado = -1;
  engine::Ref<engine::ui::Selectable> Selecionar;
  engine::Ref<engine::Object> tutorialInicial;
  engine::Ref<LojaAcessorios> lojaAcessorios;  ///< Shows the accessories of the shown character.

  void SelecionarVeiculo(int index);
  void InstantiatePersonagem(int Index);
  void MudarPersonagem(int Index) { InstantiatePersonagem(Index); }
  void ClicouTutorial();
  void AbrirMapas();
  void SelecionarMapa(int index);
  void AbrirMapa();

 private:
  void on_load() override;
  std::vector<Vehicle>& owned(int type);
  const std::vector<std::string>& templates_of(int type) const;
  std::vector<engine::MaterialPtr>& paints_of(int type);
  void show_vehicle(const std::string& template_name);
  void build_owned_lists();
  void show_saved_vehicle();
  void apply_saved_paint();
  void show_accessories(int Index);
};

/// The name of a shown object without its instance suffix: "Fusca(Clone)" gives "Fusca".
std::string template_name_of(const std::string& object_name);

}  // namespace game
