#pragma once
// The notices of play: the message box of the heads-up display, the cards that explain a page the first time it
// opens, and the tips of the loading screen.

#include <string>

#include "engine/core/math.h"
#include "engine/scene/object.h"

namespace game {
class DisativarMensagem;
}

namespace content::screens {

using engine::Vec2;

/// A card that explains a page, shown beside it each time it opens until the player closes the card once.
struct FirstUse {
  std::string key;  ///< The saved-settings key that remembers the card was closed.
  std::string title;
  std::string body;
  std::string hint;  ///< Shown in the message box once the card is closed.
  Vec2 anchor;       ///< The point of the page (0..1) that the card is pinned to…
  Vec2 pivot;        ///< …by this point of the card…
  Vec2 offset;       ///< …moved by this many canvas units.
};

/// The message box across the upper middle of the screen, hidden until a message comes.
game::DisativarMensagem& build_message_box();
/// The card of a page, hidden with the page; its close button also hands the hint to `box`.
void add_first_use_card(engine::Object& page, const FirstUse& use, game::DisativarMensagem& box);
/// A line of advice under the loading screen's progress, a different one each time the screen shows.
void add_loading_tips(engine::Object& panel);

}  // namespace content::screens
