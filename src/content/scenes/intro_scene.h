#pragma once

namespace content {
/// The splash: the seafront behind the game's name, for a few seconds before the menu.
void build_intro();
}  // namespace content
