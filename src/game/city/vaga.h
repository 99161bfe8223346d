#pragma once
// A police car's parking spot: whether any camera sees it, so that a car is only ever sent out where nobody watches.

#include "engine/scene/component.h"

namespace game {

/// On a parking spot that carries a renderer: Invisivel is true exactly while no camera sees that renderer.
class Vaga final : public engine::Component {
 public:
  bool Invisivel = true;

 private:
  void on_enable() override;
  void on_became_visible() override { Invisivel = false; }
  void on_became_invisible() override { Invisivel = true; }
};

}  // namespace game
