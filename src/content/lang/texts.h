#pragma once
// The game's own screen texts in its nine languages, looked up by their Portuguese wording.
//
// Write a screen's texts in Portuguese, as the game always has, and give each one a row in table.cpp. The kit's
// titles, paragraphs and buttons translate themselves from the table; a text made another way is translated with
// translate(), and a text built while the game runs (a message, a price line) with tr().

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "engine/scene/object.h"
#include "engine/ui/text.h"

namespace content::lang {

/// One text in the nine languages, in the order of game::Idiomas: Portuguese, English, Chinese, Hindi, Spanish,
/// French, Arabic, Bengali, Russian.
using Row = std::array<const char*, 9>;

/// Every row of the table.
std::span<const Row> table();
/// The row whose Portuguese is this text, or none.
const Row* find_row(std::string_view portuguese);
/// The text in the current language; a text without a row comes back as it is.
std::string tr(std::string_view portuguese);
/// Gives the text the nine translations of its current string, so that it follows every language change. False
/// (and nothing attached) when the table has no row for it.
bool translate(engine::ui::Text& text);
/// Translates every text under `root` that the table knows, shown or hidden.
void translate_all(engine::Object& root);

}  // namespace content::lang
