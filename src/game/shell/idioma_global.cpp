/*
 * Keeps the chosen language in the settings and in one static field, and refreshes the scene from
 * it. Loading goes through the same selection step as a button press, so the buttons and the texts
 * are updated together. Each text then looks up the static field by itself and picks its own
 * string.
 */
#include "game/shell/idioma_global.h"

#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/storage/settings.h"
#include "engine/ui/text.h"

namespace game {

Idiomas IdiomaGlobal::saved_language() {
  int saved = engine::settings().get_int(kIdiomaKey, 0);
  return saved >= 0 && saved < kIdiomasCount ? static_cast<Idiomas>(saved) : Idiomas::Portugues;
}

void IdiomaGlobal::on_load() {
  IdiomaAtual = saved_language();
  // Selecting also writes the checked number back, so a stored 12 becomes 0 in the settings.
  SelecionarIdioma(static_cast<int>(IdiomaAtual));
}

void IdiomaGlobal::SelecionarIdioma(int Index) {
  engine::settings().set_int(kIdiomaKey, Index);
  // Set before Traduzir() runs, because the texts read this field and not Index.
  IdiomaAtual = static_cast<Idiomas>(Index);
  for (size_t i = 0; i < IdiomasBotoes.size(); ++i)
    if (IdiomasBotoes[i]) IdiomasBotoes[i]->sprite = static_cast<int>(i) == Index ? ToggleOn : ToggleOff;
  Traduzir();
}

void IdiomaGlobal::Traduzir() {
  for (TraduzirTxt* t : engine::world().find_all<TraduzirTxt>(true)) t->Traduzir();
}

void TraduzirTxt::set_texts(const std::array<std::string, kIdiomasCount>& texts) {
  TextoPortugues = texts[0];
  TextoIngles = texts[1];
  TextoChinês = texts[2];
  TextoHindi = texts[3];
  TextoEspanhol = texts[4];
  TextoFrancês = texts[5];
  TextoÁrabe = texts[6];
  TextoBengali = texts[7];
  TextoRusso = texts[8];
}

void TraduzirTxt::Traduzir() {
  // The order has to match Idiomas, whose number is the index: 4 picks TextoEspanhol.
  const std::string* texts[] = {&TextoPortugues, &TextoIngles, &TextoChinês,  &TextoHindi, &TextoEspanhol,
                                &TextoFrancês,   &TextoÁrabe,  &TextoBengali, &TextoRusso};
  int index = static_cast<int>(IdiomaGlobal::IdiomaAtual);
  if (index < 0 || index >= kIdiomasCount) return;
  if (auto* text = get<engine::ui::Text>()) text->set(*texts[index]);
}

}  // namespace game
