#pragma once
// The set of cameras of one vehicle, and the switch between them.

#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"

namespace game {

/// Holds a vehicle's cameras (element 0 is the default view) and cycles through them.
class TrocaCameras final : public engine::Component {
 public:
  std::vector<engine::Ref<engine::Object>> Cameras;
  int Index = 0;  ///< The camera shown.

  /// Shows the default camera; leaves the others and Index as they are.
  void Ativar();
  /// Hides every camera of the set, first going back to the default one when Reset.
  void Desativar(bool Reset);
  /// Shows the next camera of the set, after the last one the first.
  void TrocarCamera();
};

}  // namespace game
