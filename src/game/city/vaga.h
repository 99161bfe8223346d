#pragma once
// A police car's parking spot: whether any camera sees it, so that a car is only ever sent out where nobody watches.

#include "engine/scene/component.h"

namespace game {

/// On a parking spot that carries a renderer: Invisivel is true exactly while no camera sees that renderer. A spot
/// in a camera's view but hidden from it behind a building or the hillside is not seen.
class Vaga final : public engine::Component {
 public:
  static constexpr float kLookSeconds = 0.25f;  ///< How often a spot in view checks that the way to it is clear.
  static constexpr float kLookHeight = 0.5f;    ///< Metres above the bay at which a camera must see it.

  bool Invisivel = true;

 private:
  void on_enable() override;
  void on_frame() override;
  void on_became_visible() override;
  void on_became_invisible() override { in_view_ = false, Invisivel = true; }
  /// Some camera that has the bay in its view has a clear line to it.
  bool in_plain_sight() const;

  bool in_view_ = false;  // inside some camera's view, walls or not
  float since_look_ = 0;
};

}  // namespace game
