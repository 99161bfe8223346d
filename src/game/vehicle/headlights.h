#pragma once
// A vehicle's headlight unit: the parent of its flares, switched with the driver, in the workshop's colour.

#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/render/light.h"
#include "engine/scene/component.h"

namespace game {

/// The object that carries every headlight flare (the parent of the first one), or null.
engine::Object* headlight_unit(const std::vector<engine::Ref<engine::LensFlare>>& flares);
/// Switches the headlight unit.
void set_headlight_unit(const std::vector<engine::Ref<engine::LensFlare>>& flares, bool on);
/// Every flare takes the workshop's headlight colour for this template name (white until one is saved).
void colour_headlights(const std::vector<engine::Ref<engine::LensFlare>>& flares, const std::string& template_name);

/// On a lamp's lit glass (a brake or reverse lamp): draws the glass only while the lamp's light on the same object
/// shines, so that the controller's switch of the light lights the lens with it.
class LampGlow final : public engine::Component {
 private:
  void on_frame() override;
};

}  // namespace game
