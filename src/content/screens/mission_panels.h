#pragma once
// The missions' panels: the offers with their accept buttons, the running kill mission's clock and count, and the
// banners of success and failure.

namespace game {
class MissoesEntrega;
class MissoesMatar;
}  // namespace game

namespace content::screens {

/// Gives a delivery manager its offer panel, with the note of the vehicle that comes with it, and its success
/// banner.
void build_delivery_panels(game::MissoesEntrega& delivery);
/// Gives a kill-mission manager its offer panel, its running panel and its two banners.
void build_kill_panels(game::MissoesMatar& kill);

}  // namespace content::screens
