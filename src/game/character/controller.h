#pragma once
// The single-player avatar's controller.

#include "game/character/on_foot_control.h"

namespace game {

/// The local player's on-foot controller: the shared pass, driven by this device's input.
class Controller final : public OnFootControl {};

}  // namespace game
