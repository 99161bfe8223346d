#include "game/shell/carregar.h"

#include "engine/app/platform.h"
#include "engine/core/log.h"
#include "engine/scene/resources.h"
#include "engine/scene/scene_manager.h"
#include "game/shell/anuncios.h"
#include "game/shell/app_config.h"

namespace game {

engine::Object* Carregar::panel() const { return object().child(0); }

void Carregar::on_start() {
  if (TextoProgresso) textoOriginal = TextoProgresso->text;
  Sprites.clear();
  for (const auto& s : engine::resources().load_all<engine::ui::Sprite>("Loading/")) Sprites.push_back(*s);
}

void Carregar::Cena(const std::string& cena) {
  if (!engine::scenes().has(cena)) {
    // An unknown scene: say so, take the panel away and stay where we are.
    engine::log_error("Carregar: there is no scene \"{}\"", cena);
    if (engine::Object* p = panel()) p->set_active(false);
    return;
  }
  // The banner and the shop screens' reward registrations belong to the scene being left.
  if (AnunciosInitialize::instance) AnunciosInitialize::instance->Limpar();
  if (engine::Object* p = panel()) p->set_active(true);
  // Taken again as shown: the language may have changed since the scene started.
  if (TextoProgresso && !Carregando) textoOriginal = TextoProgresso->text;
  Index = 0;
  TrocarSprite();
  cancel_calls("TrocarSprite");
  float every = static_cast<float>(TempoEntreImagens);
  call_every("TrocarSprite", every, every, [this] { TrocarSprite(); });
  start_routine(load(cena));
}

engine::Routine Carregar::load(std::string cena) {
  Carregando = true;
  auto op = engine::scenes().load_async(cena);
  while (op && !op->is_done()) {
    progresso = static_cast<int>(op->progress() * 100.0f);
    co_await engine::next_frame();
  }
}

void Carregar::TrocarSprite() {
  if (Sprites.empty()) return;
  if (Index >= static_cast<int>(Sprites.size())) Index = 0;
  if (Fundo) Fundo->sprite = Sprites[Index];
  Index = (Index + 1) % static_cast<int>(Sprites.size());
}

void Carregar::on_frame() {
  if (!Carregando) return;
  if (TextoProgresso) TextoProgresso->text = textoOriginal + " " + std::to_string(progresso) + "%";
  // Per frame, not per second: the spinner follows the frame rate.
  if (BoladeCarregamento) BoladeCarregamento->rotate({0, 0, velocidadeRotate});
}

void Carregar::AbrirYoutube() { engine::open_url(app_config().get("links.youtube")); }
void Carregar::AbrirDiscord() { engine::open_url(app_config().get("links.discord")); }
void Carregar::AbrirInsta() { engine::open_url(app_config().get("links.instagram")); }
void Carregar::AbrirOutroApp(int number) { engine::open_url(app_config().get("links.app" + std::to_string(number))); }

}  // namespace game
