/*
 * Runs the accessory shop around one selected character, one open slot and one previewed entry.
 * Selecting a character loads its record and dresses the model; opening a tab fills the buttons;
 * choosing an entry shows it on the model and sets up the buy panel. Buying, equipping and
 * removing then change the record in memory, the worn pointers and the model together. The record
 * reaches the file through Save(), or directly during a purchase. A character has to be selected
 * before the tabs have anything to list.
 */
#include "game/shell/loja_acessorios.h"

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/input/legacy_input.h"
#include "engine/scene/object.h"
#include "engine/storage/settings.h"
#include "engine/ui/event_system.h"
#include "game/shell/anuncios.h"
#include "game/shell/idioma_global.h"
#include "game/shell/saved_keys.h"

namespace game {

namespace {

void show(const engine::Ref<engine::Object>& o, bool on) {
  if (o) o->set_active(on);
}

int saldo() { return engine::settings().get_int(keys::kDinheiroCash, 0); }

}  // namespace

const std::string& LojaAcessorios::Acessorio::nome(int idioma) const {
  // The function returns a reference, so the empty fallback has to outlive the call.
  static const std::string none;
  if (idioma >= 0 && idioma < static_cast<int>(NomeParaExibirTraducoes.size())) return NomeParaExibirTraducoes[idioma];
  return NomeParaExibirTraducoes.empty() ? none : NomeParaExibirTraducoes.front();
}

void LojaAcessorios::Acessorio::mostrar(bool on) const {
  show(MostrarAcessorio, on);
  show(MostrarAcessorio2, on);
}

std::vector<LojaAcessorios::Acessorio>& LojaAcessorios::PersonagemAcessorios::slot(int slot) {
  // This order fixes the slot numbers, 0 for Cabeca up to 5 for Boca. tab_button() and
  // default_icon() repeat it, so the three tables must change together. The slot is not checked
  // here; callers pass 0 to kSlotsAcessorios - 1.
  static constexpr std::array<std::vector<Acessorio> PersonagemAcessorios::*, kSlotsAcessorios> kSlots{
      &PersonagemAcessorios::Cabeca, &PersonagemAcessorios::Rosto, &PersonagemAcessorios::Bracos,
      &PersonagemAcessorios::Peito,  &PersonagemAcessorios::Pes,   &PersonagemAcessorios::Boca};
  return this->*kSlots[slot];
}

const std::vector<LojaAcessorios::Acessorio>& LojaAcessorios::PersonagemAcessorios::slot(int slot) const {
  // Casting const away is harmless because the other overload only picks a member and changes
  // nothing.
  return const_cast<PersonagemAcessorios*>(this)->slot(slot);
}

engine::Ref<engine::ui::Button>& LojaAcessorios::tab_button(int slot) {
  std::array<engine::Ref<engine::ui::Button>*, kSlotsAcessorios> tabs{&CabecaBtn, &RostoBtn, &BracosBtn,
                                                                      &PeitoBtn,  &PesBtn,   &BocaBtn};
  return *tabs[slot];
}

const engine::ui::Sprite& LojaAcessorios::default_icon(int slot) const {
  std::array<const engine::ui::Sprite*, kSlotsAcessorios> icons{
      &IconePadraoCabeca, &IconePadraoRosto, &IconePadraoBracos, &IconePadraoPeito, &IconePadraoPes, &IconePadraoBoca};
  return *icons[slot];
}

const LojaAcessorios::Acessorio* LojaAcessorios::previewed() const {
  // The index is looked up in the open tab on each call, so tempAcessorio means nothing without
  // tempTipo.
  if (!PersonagemSele || tempAcessorio < 0) return nullptr;
  const auto& list = PersonagemSele->slot(tempTipo);
  return tempAcessorio < static_cast<int>(list.size()) ? &list[tempAcessorio] : nullptr;
}

void LojaAcessorios::SelecionarPersonagem(int id) {
  // A cost of 0 only refreshes the balance on screen, and it happens even when the id is rejected
  // below.
  AtualizarDinheiro(0);
  if (id < 0 || id >= static_cast<int>(Personagens.size())) return;
  // This pointer and those in Load point into Personagens and its slot lists, so these vectors
  // must not be resized while a character is selected.
  PersonagemSele = &Personagens[id];
  engine::log_info("{}", PersonagemSele->NomePersonagem);
  // A preview belongs to the character it was opened on.
  tempAcessorio = -1;
  // Needs PersonagemSele, whose name gives the file path. The save that follows creates the file
  // when there was none.
  LoadAcessorios();
  Save();
  Load.fill(nullptr);
  for (int s = 0; s < kSlotsAcessorios; ++s) {
    for (const Acessorio& a : PersonagemSele->slot(s)) {
      // Only the first entry with the worn id counts, so a repeated id cannot show two pieces in
      // one slot.
      bool worn = a.id == dataBase.worn_id(s) && !Load[s];
      if (worn) Load[s] = &a;
      a.mostrar(worn);
    }
  }
  show_tabs();
}

void LojaAcessorios::show_tabs() {
  for (int s = 0; s < kSlotsAcessorios; ++s)
    if (tab_button(s)) tab_button(s)->object().set_active(PersonagemSele && !PersonagemSele->slot(s).empty());
}

void LojaAcessorios::SetupInicial() {
  if (auto& ads = AnunciosInitialize::instance) {
    // The reward wears the entry and, like a purchase, keeps it on disk at once.
    ads->lojaAcessorios = {this, [this] {
                             Selecionar();
                             Save();
                           }};
    ads->personagens.clear();
  }
  if (!PersonagemSele) return;
  // Opens slot 0 or 1 if it has entries, and otherwise slot 2 whatever it holds.
  if (!PersonagemSele->Cabeca.empty())
    SelecionarTipo(0);
  else if (!PersonagemSele->Rosto.empty())
    SelecionarTipo(1);
  else
    SelecionarTipo(2);
}

void LojaAcessorios::SelecionarTipo(int id) {
  if (id < 0 || id >= kSlotsAcessorios) return;
  // Has to run before tempTipo changes: it finds the preview and the worn piece through the old
  // slot, and would otherwise leave the unbought piece on the model.
  BotaoVoltar();
  for (auto& b : BotoesAcessorios)
    if (b.botao) b.botao->object().set_active(false);
  tempTipo = id;
  for (int s = 0; s < kSlotsAcessorios; ++s)
    if (tab_button(s)) tab_button(s)->interactable = s != id;
  idiomaAtual = static_cast<int>(IdiomaGlobal::IdiomaAtual);
  if (PersonagemSele) {
    const auto& list = PersonagemSele->slot(id);
    // The shorter list sets the limit: 12 entries on 8 buttons show the first 8, and with 3
    // entries the other buttons stay hidden.
    for (size_t i = 0; i < list.size() && i < BotoesAcessorios.size(); ++i) {
      const BotaoAcessorio& b = BotoesAcessorios[i];
      if (b.botao) b.botao->object().set_active(true);
      if (b.nome) b.nome->set(list[i].nome(idiomaAtual));
      if (b.icone) b.icone->sprite = list[i].Icone.valid() ? list[i].Icone : default_icon(id);
    }
  }
  show(PanelBuy, false);
  show(BtnRemover, false);
  tempAcessorio = -1;
}

void LojaAcessorios::set_buy_button(const char* text, bool interactable) {
  if (!BuyBtn) return;
  BuyBtn->interactable = interactable;
  if (auto* label = BuyBtn->object().get_in_children<engine::ui::Text>(true)) label->set(text);
}

void LojaAcessorios::SelecionarAcessorio(int id) {
  if (!PersonagemSele || id < 0 || id >= static_cast<int>(PersonagemSele->slot(tempTipo).size())) return;
  auto& list = PersonagemSele->slot(tempTipo);
  show(BtnRemover, true);
  tempAcessorio = id;
  // Hides the worn piece too, so that the preview is the slot's only visible one. BotaoVoltar()
  // brings the worn one back.
  for (const Acessorio& a : list) a.mostrar(false);
  const Acessorio& a = list[id];
  // Compares addresses, which works because Load points at entries of these same lists.
  if (Load[tempTipo] == &a) {
    set_buy_button(kSelecionado, false);
    tempComprado = true;
  } else if (dataBase.owns(tempTipo, a.id) || a.ComprarVia == FormasLiberar::Livre) {
    // A free entry becomes owned as soon as it is previewed. This changes only memory until the
    // next Save().
    dataBase.set_owned(tempTipo, a.id);
    set_buy_button(kSelecionar, true);
    tempComprado = true;
  } else {
    set_buy_button(kComprar, true);
    tempComprado = false;
  }
  a.mostrar(true);
  show(engine::Ref<engine::Object>(PrecoTxt ? &PrecoTxt->object() : nullptr), !tempComprado);
  if (!tempComprado) {
    if (PrecoTxt) PrecoTxt->set(std::to_string(a.Preco));
    // Replaces the buy label set above: with a price of 500 and a balance of 300 the button is
    // disabled. The advertisement button below does not depend on the balance.
    if (saldo() < a.Preco) set_buy_button(kDinheiroInsuficiente, false);
  }
  show(AdsBtn, a.ComprarVia == FormasLiberar::Anuncio && !dataBase.owns(tempTipo, a.id));
  show(PanelBuy, true);
}

void LojaAcessorios::BotaoAcao() {
  const Acessorio* a = previewed();
  if (!a) return;
  if (tempComprado) {
    Selecionar();
    return;
  }
  // The balance is read again, since the button's state dates from when the entry was chosen.
  if (saldo() < a->Preco) return;
  // The item is on disk before the money leaves, so that no moment holds the payment without the item.
  DataBaseAcessorios before = dataBase;
  dataBase.set_owned(tempTipo, a->id);
  dataBase.worn[tempTipo] = a->id;
  if (!save_acessorios_file(filePath, dataBase)) {
    // A failed write restores both the ownership and the worn id, and the balance stays untouched.
    dataBase = before;
    return;
  }
  AtualizarDinheiro(a->Preco);
  Comprou();
}

void LojaAcessorios::Comprou() {
  if (const Acessorio* a = previewed()) dataBase.set_owned(tempTipo, a->id);
  Selecionar();
}

// Changes memory, the panel and the animator, but not the file. After equipping an owned entry the
// write comes with a later Save(), for example from BotaoVoltar() when the tab changes or the shop
// is disabled.
void LojaAcessorios::Selecionar() {
  const Acessorio* a = previewed();
  if (!a) return;
  dataBase.set_owned(tempTipo, a->id);
  tempComprado = true;
  dataBase.worn[tempTipo] = a->id;
  Load[tempTipo] = a;
  show(AdsBtn, false);
  set_buy_button(kSelecionado, false);
  if (PrecoTxt) PrecoTxt->object().set_active(false);
  if (animatorAtual) animatorAtual->set_trigger("Comprou");
}

void LojaAcessorios::BotaoRemover() {
  show(BtnRemover, false);
  if (const Acessorio* a = previewed()) a->mostrar(false);
  tempAcessorio = -1;
  // The worn piece can differ from the previewed one, so each is hidden separately.
  if (Load[tempTipo]) Load[tempTipo]->mostrar(false);
  Load[tempTipo] = nullptr;
  // -1 means that nothing is worn in the slot.
  dataBase.worn[tempTipo] = -1;
  show(PanelBuy, false);
  Save();
}

void LojaAcessorios::BotaoVoltar() {
  // Saves even when nothing is previewed, so that equipped and free entries reach the file.
  Save();
  const Acessorio* a = previewed();
  if (!a) return;
  const Acessorio* worn = Load[tempTipo];
  // When the preview is the worn entry, it is already the right piece to leave on the model.
  if (worn == a) return;
  a->mostrar(false);
  if (worn) worn->mostrar(true);
}

void LojaAcessorios::BotaoAnuncio() {
  auto& ads = AnunciosInitialize::instance;
  if (!ads) return;
  ads->Dinheiro = false;
  // Only starts the video; wearing the entry is left to the callback registered in SetupInicial().
  ads->MostrarVideo();
}

void LojaAcessorios::Save() {
  // The path is empty until a character has been selected, and the shop can be disabled before
  // that.
  if (!filePath.empty()) save_acessorios_file(filePath, dataBase);
}

void LojaAcessorios::LoadAcessorios() {
  filePath = acessorios_path(PersonagemSele->NomePersonagem);
  AcessoriosCarregados loaded = load_acessorios_file(filePath);
  if (loaded.origem == AcessoriosOrigem::Ausente) engine::log_error("{}{}", kSemSave, filePath);
  dataBase = loaded.record;
}

void LojaAcessorios::AtualizarDinheiro(int quant) {
  auto& settings = engine::settings();
  // quant is a cost, not a new total: a balance of 1000 with quant 250 leaves 750.
  int balance = settings.get_int(keys::kDinheiroCash, 0) - quant;
  settings.set_int(keys::kDinheiroCash, balance);
  settings.save();
  if (exibirDinheiro) exibirDinheiro->set(std::to_string(balance));
}

void LojaAcessorios::on_frame() {
  if (engine::input::touch_count() == 1) {
    const engine::input::Touch finger = engine::input::get_touch(0);
    if (finger.phase == engine::input::TouchPhase::Moved && !engine::ui::EventSystem::pointer_over_ui(finger.finger_id))
      girar(finger.delta.x);
    // Returning here keeps one finger from also turning the model through the mouse code. With two
    // or more fingers that code is reached, but its last test stops the turn.
    return;
  }
  // A mouse drags the model round the same way, from a press that did not land on a control.
  using engine::input::MouseButton;
  const engine::input::Mouse& mouse = engine::input::mouse();
  if (mouse.was_pressed_this_frame(MouseButton::Left))
    arrastando_ = !engine::ui::EventSystem::pointer_over_ui(engine::ui::kMousePointer);
  // Releasing the button ends the drag wherever the pointer is. A press that began on a control
  // never starts one, even if it slides off.
  if (!mouse.is_pressed(MouseButton::Left)) arrastando_ = false;
  if (arrastando_ && engine::input::touch_count() == 0) girar(mouse.delta().x);
}

void LojaAcessorios::girar(float pixels) {
  if (!Rotator || pixels == 0) return;
  // Multiplying on the right turns the model about its own vertical axis. A drag of 20 pixels
  // gives -10 degrees.
  Rotator->set_local_rotation(Rotator->local_rotation() * engine::euler(0, kGirarPorPixel * pixels, 0));
}

}  // namespace game
