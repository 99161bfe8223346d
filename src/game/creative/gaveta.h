#pragma once
// The editor screen's three slide-out drawers, the select-by-tap mode and the mark on each placed parent.

#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace game::creative {

class Construir;

/// Marks a placed parent and links it to its hierarchy label.
class SouClicavel final : public engine::Component {
 public:
  engine::Ref<engine::Object> texto;
};

/// The inspector, hierarchy and project drawers. A flag is a drawer's state; its panel's position follows it.
class Gaveta final : public engine::Component {
 public:
  bool inpe = false, hier = false, proj = false;
  engine::Ref<engine::Object> RawInep, Rawhier, RawProj;
  engine::Vec2 PontoAbrirInpe{0}, PontoAbrirHier{0}, PontoAbrirProj{0};     ///< Closed, canvas units.
  engine::Vec2 pontofecharInpe{0}, pontofecharHier{0}, pontofecharProj{0};  ///< Open, canvas units.
  engine::Ref<engine::Object> inpeObj, hierObj, projObj;

  void Inspector();
  void Hierarquia();
  void Project();
  /// Sets all three flags and toggles each drawer, which closes them all.
  void fechar_todas();

 private:
  void on_start() override;
};

/// The select-by-tap mode: the next tap on a placed object selects it.
class Clicador final : public engine::Component {
 public:
  engine::Ref<Construir> construir;
  engine::Ref<Gaveta> gaveta;
  bool Selecionando = false;

  void EntrarModoSelecionar();

 private:
  void on_frame() override;
};

}  // namespace game::creative
