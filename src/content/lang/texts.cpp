/*
 * Finds table rows by their Portuguese wording through a hash map built on first use. Both paths
 * share that lookup: tr() returns a one-off string, while translate() attaches a component holding
 * the whole row.
 */
#include "content/lang/texts.h"

#include <unordered_map>

#include "game/shell/idioma_global.h"

namespace content::lang {

namespace {

const std::unordered_map<std::string_view, const Row*>& index() {
  static const auto rows = [] {
    std::unordered_map<std::string_view, const Row*> map;
    // Keys and values point into the table, so its rows must stay in place; of duplicate wordings,
    // emplace keeps the first.
    for (const Row& row : table()) map.emplace(row[0], &row);
    return map;
  }();
  return rows;
}

}  // namespace

const Row* find_row(std::string_view portuguese) {
  auto it = index().find(portuguese);
  return it == index().end() ? nullptr : it->second;
}

std::string tr(std::string_view portuguese) {
  const Row* row = find_row(portuguese);
  int language = static_cast<int>(game::IdiomaGlobal::IdiomaAtual);
  // An out-of-range language also falls back to the Portuguese.
  if (!row || language < 0 || language >= game::kIdiomasCount) return std::string(portuguese);
  return (*row)[language];
}

bool translate(engine::ui::Text& text) {
  if (text.style.font == engine::ui::FontStyle::Icons) return false;
  // A repeat pass stops here, before adding a second component.
  if (text.object().get<game::TraduzirTxt>()) return true;
  const Row* row = find_row(text.text);
  if (!row) return false;
  std::array<std::string, game::kIdiomasCount> texts;
  for (int i = 0; i < game::kIdiomasCount; ++i) texts[i] = (*row)[i];
  auto& t = text.object().add<game::TraduzirTxt>();
  t.set_texts(texts);
  t.Traduzir();
  return true;
}

void translate_all(engine::Object& root) {
  for (engine::ui::Text* text : root.get_all_in_children<engine::ui::Text>(true)) translate(*text);
}

}  // namespace content::lang
