#pragma once
// The first run's saved values.

#include "engine/scene/component.h"

namespace game {

/// In the main menu: on the first run (no view distance saved yet) saves the starting view distance and the
/// starting cash; later runs keep both.
class NumeroEntrados final : public engine::Component {
 public:
  static constexpr float kFirstRunFar = 0.2f;  ///< Share of the full view distance.

  int DinheiroCash = 0;  ///< The starting cash, money units.

 private:
  void on_load() override;
};

}  // namespace game
