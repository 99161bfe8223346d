#pragma once
// A picture of a model seen from the front right and above, flat shaded, on clear, for a catalogue button.

#include "content/art/model.h"
#include "engine/ui/texture.h"

namespace content::creative {

/// `pixels` square, the model stretched by `scale` first.
engine::ui::Sprite model_icon(const art::Model& model, engine::Vec3 scale = engine::Vec3(1), int pixels = 128);

}  // namespace content::creative
