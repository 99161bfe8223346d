#pragma once

#include "engine/scene/component.h"

namespace game {

/// The intro splash: waits a moment, then opens the main menu (build index 1) at once.
class QVIntro final : public engine::Component {
 public:
  float TempoDeLoad = 3;  ///< Seconds.

 private:
  void on_start() override;
  engine::Routine open_menu();
};

}  // namespace game
