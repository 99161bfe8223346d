#pragma once
// A vehicle's headlight unit: the parent of its flares, switched with the driver, in the workshop's colour.

#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/render/light.h"

namespace game {

/// The object that carries every headlight flare (the parent of the first one), or null.
engine::Object* headlight_unit(const std::vector<engine::Ref<engine::LensFlare>>& flares);
/// Switches the headlight unit.
void set_headlight_unit(const std::vector<engine::Ref<engine::LensFlare>>& flares, bool on);
/// Every flare takes the workshop's headlight colour for this template name (white until one is saved).
void colour_headlights(const std::vector<engine::Ref<engine::LensFlare>>& flares, const std::string& template_name);

}  // namespace game
