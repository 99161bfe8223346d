#pragma once
// What every single-player gameplay scene holds: the hub, the heads-up display, the scene's input, the on-foot
// camera, the character spawner and the loading screen.

#include "engine/core/math.h"

namespace engine {
class Object;
}

namespace game {
class CameraJogador;
class GlobalObjects;
class IniciarPersonagens;
class SceneInputManager;
}  // namespace game

namespace content {

/// The core objects of a gameplay scene, as built.
struct GameplayCore {
  game::GlobalObjects* hub = nullptr;
  engine::Object* hud = nullptr;  ///< The display's canvas.
  game::SceneInputManager* input = nullptr;
  game::CameraJogador* camera = nullptr;  ///< The on-foot camera rig.
  game::IniciarPersonagens* spawner = nullptr;
};

/// Builds the core objects in the order they must load (the input before the spawner), and the chosen character at
/// `start`, facing `yaw_degrees` (0 faces +z). Registers the character templates when they are not yet known.
GameplayCore build_gameplay_core(engine::Vec3 start, float yaw_degrees = 0);

}  // namespace content
