#pragma once
// The accessory catalogue of the playable characters, and the pieces of each accessory on a character's bones: the
// menu's showcase figures and the in-game characters carry the same pieces, hidden until worn.

#include <vector>

#include "content/art/accessories.h"
#include "content/art/humanoid.h"
#include "engine/core/ref.h"
#include "game/shell/loja_acessorios.h"

namespace engine {
class Object;
}

namespace content::templates {

/// One accessory of the catalogue; every playable character can wear each of them.
struct AccessoryEntry {
  int slot;  ///< The body slot, in the order of the shop's tabs.
  int id;    ///< Unique within the slot, 0 .. 63: it is what the character's file records.
  art::AccessoryKind kind;
  const char* name;  ///< In Portuguese; the text table holds it in every language.
  game::LojaAcessorios::FormasLiberar via;
  int price;  ///< Money units.
};

const std::vector<AccessoryEntry>& accessory_catalogue();

/// The hidden pieces of one accessory on a character.
struct AccessoryPieces {
  const AccessoryEntry* entry;
  engine::Ref<engine::Object> first, second;  ///< The second is the right-hand one of a pair, or empty.
};

/// Puts every accessory's pieces, hidden, on the bones of a character built into `root` with that look.
std::vector<AccessoryPieces> add_accessories(engine::Object& root, const art::HumanoidLook& look);
/// The shop's lists of a showcase figure of that look that carries those pieces, each entry pictured by its piece.
game::LojaAcessorios::PersonagemAcessorios shop_entries(const std::string& character,
                                                        const std::vector<AccessoryPieces>& pieces,
                                                        const art::HumanoidLook& look);
/// Gives an in-game character its accessories and the loader that wears the saved ones when it starts.
void add_accessory_loader(engine::Object& root, const std::string& character, const art::HumanoidLook& look);

}  // namespace content::templates
