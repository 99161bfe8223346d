#pragma once
// What the player can see and press on screen, for the drive tool's state and its click command.

#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/math.h"

namespace drive {

/// Every text drawn this frame and on screen.
nlohmann::json visible_texts();
/// Every visible control: its object's name, its caption, and whether it takes input.
nlohmann::json visible_controls();

/// Finds the visible control with this caption (or, failing that, object name) and the point to press on it.
/// False with a reason when it is hidden, covered by something else, or locked.
bool find_clickable(const std::string& target, engine::Vec2& point, std::string& error);
/// The centre of the shown element of that object name (a stick, a pad), for a finger to land on. False with a
/// reason when there is none, or, when `landing`, something else lies over its centre (a finger may lift anywhere).
bool find_touchable(const std::string& target, bool landing, engine::Vec2& point, std::string& error);

}  // namespace drive
