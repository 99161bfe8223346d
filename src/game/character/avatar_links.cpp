/*
 * Reads the movement stick from the first source available, and answers whether the avatar lives
 * from its health component.
 */
#include "game/character/avatar_links.h"

#include "engine/input/input_action.h"
#include "engine/input/input_action_asset.h"
#include "engine/input/virtual_controls.h"
#include "engine/scene/object.h"
#include "game/character/health.h"

namespace game {

engine::Vec2 MovementInput::read() const {
  if (touch) {
    return {engine::input::virtual_axis("Horizontal").value(), engine::input::virtual_axis("Vertical").value()};
  }
  if (actions) {
    if (auto* movement = actions->find_action("Character/Movement")) return movement->read_value<engine::Vec2>();
    // A set without this action reads as a centred stick; the scripted value is not consulted.
    return engine::Vec2(0);
  }
  return value;
}

AvatarCompanions::AvatarCompanions(engine::Object& avatar) : health_(avatar.get<HealthCore>()) {}

// An avatar without health counts as alive.
bool AvatarCompanions::alive() const { return !health_ || health_->alive; }

}  // namespace game
