#pragma once
// The phone's screens: the home page with its apps, the camera's viewfinder and the internet page.

namespace game {
class GlobalObjects;
class UIManager;
}  // namespace game

namespace content::screens {

/// Builds the phone screen (its home page and camera page, hidden until the phone opens) and the internet page, and
/// hands them to the hub; their buttons call the hub and the display's bridge.
void build_phone(game::GlobalObjects& hub, game::UIManager& bridge);

}  // namespace content::screens
