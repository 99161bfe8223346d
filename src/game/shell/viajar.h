#pragma once

#include <string>

#include "engine/scene/component.h"
#include "game/shell/carregar.h"

namespace game {

/// The confirm button of a travel point: it remembers where to go and loads it through the loading screen.
class BotaoViajar final : public engine::Component {
 public:
  std::string NomeCena;
  engine::Ref<Carregar> carregar;

  void Ativar(const std::string& cena) { NomeCena = cena; }
  void Viajar();
};

/// A travel point: a trigger volume with a spinning marker. The player walking in is asked whether to travel.
class Viajar final : public engine::Component {
 public:
  engine::Ref<engine::Object> Sprite;  ///< The marker, turned about its y axis.
  int velocidadeRotacao = 10;          ///< The marker turns by ten times this, in degrees a second.
  engine::Ref<engine::Object> CanvasConfirmacao;
  std::string NomeDaCena;
  engine::Ref<BotaoViajar> botaoViajar;

 private:
  void on_frame() override;
  void on_trigger_enter(engine::Collider& other) override;
};

}  // namespace game
