#pragma once
// The animator controller of a person: the parameters the game writes, the curves it reads back, and three layers
// of states (the body, the upper body with weapons, fists and the phone, and flinches on top).
//
// Base layer states the game asks for by name: "Idle", "Movement", "Jump_Action", "LadderStart", "Ladder Climb",
// "LadderGetTop", "GetInSit", "Sitting", "GetIn_Bed", "Sleeping", "UnlockDoor", "OpenDoor", "GetIn 0",
// "CloseDoor_Sitting", "SitInCar", "GetOut 0" and "AimLocomot". The upper body has "Shoot" and "Reload".
// "LadderStart" and "LadderGetTop" each name two states: getting on and getting off at the same end of the move.

#include <memory>

#include "engine/animation/animator_controller.h"

namespace content::templates {

inline constexpr int kBaseLayer = 0;
inline constexpr int kUpperBodyLayer = 1;
inline constexpr int kFlinchLayer = 2;

/// The bones of the upper body, from the spine up: the mask of the layers that play over the legs.
engine::AvatarMask upper_body_mask();

/// The controller for bodies `height` metres tall, made once per height (to the centimetre) and shared.
std::shared_ptr<const engine::AnimatorController> avatar_controller(float height = 1.75f);

/// A new controller, not shared: for tests and for bodies that change it.
std::shared_ptr<engine::AnimatorController> make_avatar_controller(float height = 1.75f);

}  // namespace content::templates
