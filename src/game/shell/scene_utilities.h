#pragma once
// Small behaviours that scenes put on their objects as they are: moving, turning, scrolling a texture, jittering
// inside a box, picking one variant, and bringing in two map pieces one after the other.

#include <string>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace game {

/// Jumps its object, every physics step, to a random point of a box's horizontal middle plane (local space).
class GizmoCube final : public engine::Component {
 public:
  engine::Vec3 Centro{0};
  engine::Vec3 Tamanho{1};  ///< Only x and z are used.

 private:
  void on_physics_step() override;
};

/// Brings in two map pieces: `leblon` as the scene starts, `favela` five seconds later.
class Otimization final : public engine::Component {
 public:
  static constexpr float kSecondPieceDelay = 5;

  std::string favela, leblon;  ///< Template names.
  engine::Vec3 favelaPosition{0}, LeblonPosition{0};
  engine::Quat favelaRotation{1, 0, 0, 0}, LeblonRotation{1, 0, 0, 0};
  float time = 0;  ///< Seconds since start; -1 once the second piece is in.

 private:
  void on_start() override;
  void on_frame() override;
};

/// Turns on one of its object's children, chosen at random, as the scene starts.
class SpawnExtra final : public engine::Component {
  void on_start() override;
};

/// Moves its object through the world at a constant velocity.
class Movement final : public engine::Component {
 public:
  engine::Vec3 movementVector{0};  ///< Units per second.

 private:
  void on_frame() override;
};

/// Turns its object about its own axes at a constant rate.
class Rotator final : public engine::Component {
 public:
  engine::Vec3 rotationVector{0};  ///< Degrees per second.

 private:
  void on_frame() override;
};

/// Scrolls the main texture of its object's material with game time.
class UVAnimator final : public engine::Component {
 public:
  engine::Vec2 animationSpeed{0};  ///< Texture offsets per second.

 private:
  void after_frame() override;
};

}  // namespace game
