#pragma once
// The gun shop's panel: a home page of the six kinds of gun, a page of items for each, and the notice that asks
// before a gun of the same kind is swapped.

namespace game {
class GlobalObjects;
class UIManager;
}  // namespace game

namespace content::screens {

/// The price of a gun's template in the shop, and of each refill of five magazines.
int gun_price(const char* template_name);

/// Builds the shop panel and the swap notice, hidden, and hands their pages to the hub and the display's bridge.
void build_gun_store(game::GlobalObjects& hub, game::UIManager& bridge);

}  // namespace content::screens
