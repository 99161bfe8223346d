#pragma once
// The menu's accessory tab: the six slot tabs, one button per accessory of the open slot, and the buy, equip,
// advertisement, remove and back controls of the previewed accessory.

#include <functional>
#include <vector>

#include "engine/core/ref.h"
#include "game/shell/loja_acessorios.h"

namespace content::screens {

class Panel;

/// Fills `tab` with the shop's controls, wired to a new shop component on the tab that serves these characters'
/// lists and turns `turntable`. `leave` runs after the back button has saved and undone the preview.
game::LojaAcessorios& build_accessory_shop(Panel& tab, std::vector<game::LojaAcessorios::PersonagemAcessorios> lists,
                                           engine::Ref<engine::Object> turntable, std::function<void()> leave);

/// Opens the shop on its first slot, as its menu tab does, with the selection on the first accessory.
void open_accessory_shop(game::LojaAcessorios& shop);

}  // namespace content::screens
