#pragma once
// The controls of each device, as the menu's controls tab and the pause panel list them.

#include "engine/ui/text.h"

namespace content::screens {

/// Lets the controls list shrink to its box: some languages need more room than Portuguese.
inline void fit_controls_text(engine::ui::Text& text) {
  text.style.best_fit = true;
  text.style.max_size = text.style.size;
  text.style.min_size = text.style.size * 0.6f;
}

inline constexpr const char* kControlsText =
    "Teclado e mouse\n"
    "W A S D  andar   ·   Shift  correr   ·   Ctrl  agachar   ·   Espaço  pular e escalar\n"
    "Mouse  olhar   ·   Botão direito  mirar   ·   Botão esquerdo  atacar   ·   C  trocar a câmera\n"
    "F  interagir, entrar e sair de veículos   ·   Tab  armas   ·   Seta para baixo  celular   ·   M ou Esc  pausa\n"
    "G  soltar a arma   ·   V  câmera frontal ou traseira do celular\n"
    "No veículo: W acelerar   ·   S frear e dar ré   ·   A D virar   ·   Espaço  freio de mão   ·   F  sair\n"
    "No veículo, de pistola: Botão direito  mirar ou baixar a arma   ·   Botão esquerdo  atirar   ·   Mouse  olhar\n"
    "\n"
    "Controle\n"
    "Analógico esquerdo  andar   ·   Analógico direito  olhar   ·   X  pular   ·   B  agachar   ·   A  correr\n"
    "LT  mirar   ·   RT  atacar   ·   Y  interagir   ·   LB  trocar a câmera   ·   RB  armas   ·   Start  pausa\n"
    "Direcional para baixo  celular   ·   A  tocar no celular   ·   B  voltar no celular\n"
    "No veículo: RT acelerar   ·   LT frear e dar ré   ·   Analógico esquerdo  virar   ·   RB  freio de mão   ·   Y  "
    "sair\n"
    "No veículo, de pistola: X  mirar ou baixar a arma   ·   B  atirar   ·   Analógico direito  olhar";

}  // namespace content::screens
