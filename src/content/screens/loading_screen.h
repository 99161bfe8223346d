#pragma once

namespace content::screens {
/// The loading screen of a scene: hidden until a scene change shows it over everything.
void build_loading_screen();
}  // namespace content::screens
