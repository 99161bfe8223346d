#include "content/templates/accessories.h"

#include "content/art/render_bridge.h"
#include "content/scenes/economy.h"
#include "engine/scene/object.h"
#include "game/character/load_acessorios.h"

namespace content::templates {

namespace {

using Kind = art::AccessoryKind;
using Via = game::LojaAcessorios::FormasLiberar;
namespace economy = content::economy;

}  // namespace

const std::vector<AccessoryEntry>& accessory_catalogue() {
  // Names in Portuguese, English, Chinese, Hindi, Spanish, French, Arabic, Bengali and Russian.
  static const std::vector<AccessoryEntry> catalogue{
      {0,
       0,
       Kind::cap,
       {"Boné", "Cap", "棒球帽", "टोपी", "Gorra", "Casquette", "قبعة", "টুপি", "Кепка"},
       Via::DinheiroJogo,
       economy::kPrecoBone},
      {0,
       1,
       Kind::straw_hat,
       {"Chapéu de palha", "Straw hat", "草帽", "भूसे की टोपी", "Sombrero de paja", "Chapeau de paille", "قبعة من القش",
        "খড়ের টুপি", "Соломенная шляпа"},
       Via::Anuncio,
       economy::kPrecoChapeuDePalha},
      {1,
       0,
       Kind::sunglasses,
       {"Óculos escuros", "Sunglasses", "墨镜", "धूप का चश्मा", "Gafas de sol", "Lunettes de soleil", "نظارة شمسية",
        "রোদচশমা", "Солнцезащитные очки"},
       Via::DinheiroJogo,
       economy::kPrecoOculosEscuros},
      {1,
       1,
       Kind::round_glasses,
       {"Óculos redondos", "Round glasses", "圆框眼镜", "गोल चश्मा", "Gafas redondas", "Lunettes rondes",
        "نظارة مستديرة", "গোল চশমা", "Круглые очки"},
       Via::Livre,
       0},
      {2,
       0,
       Kind::watch,
       {"Relógio", "Watch", "手表", "घड़ी", "Reloj", "Montre", "ساعة يد", "ঘড়ি", "Часы"},
       Via::DinheiroJogo,
       economy::kPrecoRelogio},
      {2,
       1,
       Kind::wristbands,
       {"Munhequeiras", "Wristbands", "护腕", "कलाई पट्टी", "Muñequeras", "Poignets éponge", "أساور رياضية",
        "কব্জি বন্ধনী", "Напульсники"},
       Via::Anuncio,
       economy::kPrecoMunhequeiras},
      {3,
       0,
       Kind::bead_necklace,
       {"Colar de contas", "Bead necklace", "串珠项链", "मनकों का हार", "Collar de cuentas", "Collier de perles",
        "قلادة خرز", "পুঁতির মালা", "Бусы"},
       Via::Livre,
       0},
      {3,
       1,
       Kind::backpack,
       {"Mochila", "Backpack", "背包", "बस्ता", "Mochila", "Sac à dos", "حقيبة ظهر", "ব্যাকপ্যাক", "Рюкзак"},
       Via::DinheiroJogo,
       economy::kPrecoMochila},
      {4,
       0,
       Kind::sneakers,
       {"Tênis neon", "Neon sneakers", "荧光运动鞋", "नियॉन जूते", "Zapatillas neón", "Baskets fluo", "حذاء رياضي نيون",
        "নিয়ন স্নিকার", "Неоновые кроссовки"},
       Via::DinheiroJogo,
       economy::kPrecoTenis},
      {4,
       1,
       Kind::boots,
       {"Botas de couro", "Leather boots", "皮靴", "चमड़े के जूते", "Botas de cuero", "Bottes en cuir", "حذاء جلدي طويل",
        "চামড়ার বুট", "Кожаные ботинки"},
       Via::Anuncio,
       economy::kPrecoBotas},
      {5,
       0,
       Kind::moustache,
       {"Bigode", "Moustache", "小胡子", "मूँछ", "Bigote", "Moustache", "شارب", "গোঁফ", "Усы"},
       Via::DinheiroJogo,
       economy::kPrecoBigode},
      {5,
       1,
       Kind::lollipop,
       {"Pirulito", "Lollipop", "棒棒糖", "लॉलीपॉप", "Piruleta", "Sucette", "مصاصة", "ললিপপ", "Леденец"},
       Via::Livre,
       0},
  };
  return catalogue;
}

std::vector<AccessoryPieces> add_accessories(engine::Object& root, const art::HumanoidLook& look) {
  std::vector<AccessoryPieces> all;
  for (const AccessoryEntry& entry : accessory_catalogue()) {
    AccessoryPieces pieces{&entry, {}, {}};
    std::vector<art::AccessoryPiece> made = art::accessory(entry.kind, look);
    for (size_t i = 0; i < made.size() && i < 2; ++i) {
      engine::Object* bone = root.find(made[i].bone);
      engine::Object& piece = art::spawn(made[i].model, entry.names[0], bone ? bone : &root);
      piece.set_active(false);
      (i == 0 ? pieces.first : pieces.second) = &piece;
    }
    all.push_back(pieces);
  }
  return all;
}

game::LojaAcessorios::PersonagemAcessorios shop_entries(const std::string& character,
                                                        const std::vector<AccessoryPieces>& pieces) {
  game::LojaAcessorios::PersonagemAcessorios lists;
  lists.NomePersonagem = character;
  for (const AccessoryPieces& p : pieces) {
    game::LojaAcessorios::Acessorio a;
    a.NomeParaExibirTraducoes.assign(p.entry->names.begin(), p.entry->names.end());
    a.id = p.entry->id;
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
