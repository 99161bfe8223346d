#pragma once
// The mouse belongs to the camera while the player is in play and to the pointer whenever a panel is open.

#include "engine/scene/component.h"

namespace game {

/// Captures the cursor while the keyboard-and-mouse scheme plays on the character or vehicle map with the clock
/// running and no panel shows a control to press; frees it otherwise, and when the scene ends.
class CursorCapture final : public engine::Component {
 public:
  /// Whether the cursor should be captured now.
  static bool wanted();

 private:
  void on_frame() override;
  void on_disable() override;
};

}  // namespace game
