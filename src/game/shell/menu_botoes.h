#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/ui/graphic.h"

namespace game {

/// The main menu's tab bar: one button and one panel per tab; the chosen tab's button is lit and its panel shown.
class MenuBotoes final : public engine::Component {
 public:
  engine::ui::Sprite BotaoAtivado;
  engine::ui::Sprite BotaoDesativado;
  std::vector<engine::Ref<engine::ui::Image>> Botoes;
  std::vector<engine::Ref<engine::Object>> Paineis;

  /// Shows tab `index`.
  void Selecionar(int index);

 private:
  void on_start() override { Selecionar(0); }
};

/// Remembers which vehicle-shop tab to open next.
class AbrirLoja final : public engine::Component {
 public:
  void Carro_Moto(const std::string& Veiculo);
};

}  // namespace game
