/*
 * Keeps one fixed table of accessories and turns its rows into models, shop lists and loader
 * lists. `add_accessories` spawns each row as one or two inactive objects on the figure's bones.
 * `shop_entries` and `add_accessory_loader` then put references to those objects, with the row's
 * id, into lists sorted by body slot. Both work from the same table, so a slot and id mean the
 * same accessory in the shop and on the in-game character.
 */
#include "content/templates/accessories.h"

#include "content/art/render_bridge.h"
#include "content/creative/model_icon.h"
#include "content/lang/texts.h"
#include "content/scenes/economy.h"
#include "engine/scene/object.h"
#include "game/character/load_acessorios.h"

namespace content::templates {

namespace {

using Kind = art::AccessoryKind;
using Via = game::LojaAcessorios::FormasLiberar;
namespace economy = content::economy;

}  // namespace

// Built on the first call and not changed afterwards. `AccessoryPieces` keeps pointers to its
// rows, so the table has to stay one static object rather than be returned by value.
const std::vector<AccessoryEntry>& accessory_catalogue() {
  // The names' nine languages are in the text table.
  static const std::vector<AccessoryEntry> catalogue{
      {0, 0, Kind::cap, "Boné", Via::DinheiroJogo, economy::kPrecoBone},
      {0, 1, Kind::straw_hat, "Chapéu de palha", Via::Anuncio, economy::kPrecoChapeuDePalha},
      {1, 0, Kind::sunglasses, "Óculos escuros", Via::DinheiroJogo, economy::kPrecoOculosEscuros},
      {1, 1, Kind::round_glasses, "Óculos redondos", Via::Livre, 0},
      {2, 0, Kind::watch, "Relógio", Via::DinheiroJogo, economy::kPrecoRelogio},
      {2, 1, Kind::wristbands, "Munhequeiras", Via::Anuncio, economy::kPrecoMunhequeiras},
      {3, 0, Kind::bead_necklace, "Colar de contas", Via::Livre, 0},
      {3, 1, Kind::backpack, "Mochila", Via::DinheiroJogo, economy::kPrecoMochila},
      {4, 0, Kind::sneakers, "Tênis neon", Via::DinheiroJogo, economy::kPrecoTenis},
      {4, 1, Kind::boots, "Botas de couro", Via::Anuncio, economy::kPrecoBotas},
      {5, 0, Kind::moustache, "Bigode", Via::DinheiroJogo, economy::kPrecoBigode},
      {5, 1, Kind::lollipop, "Pirulito", Via::Livre, 0},
  };
  return catalogue;
}

std::vector<AccessoryPieces> add_accessories(engine::Object& root, const art::HumanoidLook& look) {
  std::vector<AccessoryPieces> all;
  for (const AccessoryEntry& entry : accessory_catalogue()) {
    AccessoryPieces pieces{&entry, {}, {}};
    std::vector<art::AccessoryPiece> made = art::accessory(entry.kind, look);
    // A piece record has room for two objects, so a third model of the same accessory would not be
    // spawned. Index 0 goes to `first` and index 1 to `second`.
    for (size_t i = 0; i < made.size() && i < 2; ++i) {
      // A bone that this figure lacks puts the piece on the root instead, so it still exists and
      // can be shown.
      engine::Object* bone = root.find(made[i].bone);
      engine::Object& piece = art::spawn(made[i].model, entry.name, bone ? bone : &root);
      piece.set_active(false);
      (i == 0 ? pieces.first : pieces.second) = &piece;
    }
    all.push_back(pieces);
  }
  return all;
}

game::LojaAcessorios::PersonagemAcessorios shop_entries(const std::string& character,
                                                        const std::vector<AccessoryPieces>& pieces,
                                                        const art::HumanoidLook& look) {
  game::LojaAcessorios::PersonagemAcessorios lists;
  lists.NomePersonagem = character;
  for (const AccessoryPieces& p : pieces) {
    game::LojaAcessorios::Acessorio a;
    // The Portuguese name is the key into the text table. With no row for it the list holds that
    // one name alone.
    if (const lang::Row* row = lang::find_row(p.entry->name))
      a.NomeParaExibirTraducoes.assign(row->begin(), row->end());
    else
      a.NomeParaExibirTraducoes = {p.entry->name};
    a.id = p.entry->id;
    // The entry shows the piece itself, drawn from the model the figure wears (the left one of a pair).
    const std::vector<art::AccessoryPiece> made = art::accessory(p.entry->kind, look);
    // An accessory that yields no model for this look keeps its entry in the shop, with the icon
    // left unset.
    if (!made.empty()) a.Icone = creative::model_icon(made.front().model);
    a.MostrarAcessorio = p.first;
    a.MostrarAcessorio2 = p.second;
    a.ComprarVia = p.entry->via;
    a.Preco = p.entry->price;
    lists.slot(p.entry->slot).push_back(std::move(a));
  }
  return lists;
}

void add_accessory_loader(engine::Object& root, const std::string& character, const art::HumanoidLook& look) {
  auto& loader = root.add<game::LoadAcessorios>();
  loader.NomePersonagem = character;
  for (const AccessoryPieces& p : add_accessories(root, look))
    loader.Acessorios.slot(p.entry->slot).push_back({p.entry->id, p.first, p.second});
}

}  // namespace content::templates
