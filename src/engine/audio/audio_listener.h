#pragma once
// The ears of the scene, on the camera that the player looks through.

#include "engine/scene/component.h"

namespace engine {

/// Where sound is heard from: the sound module places the output's listener at the first active one every frame.
class AudioListener final : public Component {};

}  // namespace engine
