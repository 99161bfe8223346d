#pragma once
// The animator controllers of the people in the streets. The brain's: "Idle", "Walk", "Run", "Job" and "Death" on
// the base layer, and on the upper body "Aim Pistol", "Aim Rifle", "Shoot Pistol", "Shoot Rifle" and "Reload". The
// stand-alone officer's: "Idle", "FireIdle", "FireWalk", "Run" and "Reload", with the rifle raised on the upper body.

#include <memory>

#include "engine/animation/animator_controller.h"

namespace content::templates {

/// The brain's controller for bodies `height` metres tall, made once per centimetre of height and shared.
std::shared_ptr<const engine::AnimatorController> pedestrian_controller(float height);
/// The stand-alone officer's controller; its walk and run take `walk_speed` and `run_speed` metres a second.
std::shared_ptr<const engine::AnimatorController> patrol_officer_controller(float height, float walk_speed,
                                                                            float run_speed);

}  // namespace content::templates
