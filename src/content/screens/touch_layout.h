#pragma once
// The touch controls of the heads-up display: a stick and pads for walking, looking and fighting, thumb buttons
// around them, and the driving sets of the car and the motorbike. They show under the touch scheme only.

#include "engine/ui/texture.h"

namespace engine {
class Object;
}

namespace game {
class GlobalObjects;
class UIManager;
}  // namespace game

namespace content::screens {

/// Builds the on-foot controls under the bridge's on-foot layer and the driving controls under its car and
/// motorbike displays, and turns the interact prompt into a button that shows the prompt of the device in use.
void build_touch_layout(engine::Object& canvas, game::GlobalObjects& hub, game::UIManager& bridge);

/// The on-screen steering wheel's picture, white on clear, for the display and the settings that offer it.
engine::ui::Sprite steering_wheel_sprite();

}  // namespace content::screens
