#pragma once
// The panel that an apartment's sale sign shows: the apartment's name, its description, its price and how to buy.

namespace game {
class GlobalObjects;
}

namespace content::screens {

/// Builds the sale panel, hidden, and hands it and its three texts to the hub.
void build_apartment_sale_panel(game::GlobalObjects& hub);

}  // namespace content::screens
