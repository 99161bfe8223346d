#pragma once

#include "engine/scene/component.h"

namespace content {

/// Thins out far detail: shows a block's detailed buildings near the camera and their plain shapes farther away.
class BlockDetail final : public engine::Component {
 public:
  engine::Ref<engine::Object> near;
  engine::Ref<engine::Object> far;
  engine::Vec3 centre{0};
  float radius = 0;         ///< Metres from the centre to the block's farthest corner.
  float detail_to = 60.0f;  ///< Metres from the block's edge within which the detailed buildings show.

 private:
  void on_frame() override;
};

}  // namespace content
