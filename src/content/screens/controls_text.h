#pragma once
// The controls of each device, as the menu's controls tab and the pause panel list them.

namespace content::screens {

inline constexpr const char* kControlsText =
    "Teclado e mouse\n"
    "W A S D  andar   ·   Shift  correr   ·   C  agachar   ·   Espaço  pular e escalar\n"
    "Mouse  olhar   ·   Botão direito  mirar   ·   Botão esquerdo  atacar\n"
    "E  interagir, entrar e sair de veículos   ·   V  trocar a câmera   ·   M ou Esc  pausa\n"
    "\n"
    "Controle\n"
    "Analógico esquerdo  andar   ·   Analógico direito  olhar   ·   A  pular   ·   B  agachar\n"
    "LT  mirar   ·   RT  atacar   ·   X  interagir   ·   Y  trocar a câmera   ·   Start  pausa";

}  // namespace content::screens
