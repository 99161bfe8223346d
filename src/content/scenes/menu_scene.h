#pragma once

namespace content {
/// The main menu: the seafront showcase behind the tab bar, the map picker, the controls and the first-run tutorial.
void build_menu();
}  // namespace content
