#pragma once

#include "engine/scene/component.h"

namespace content {

/// Thins out far detail: shows a part of a block in full near the camera and as plain shapes farther away.
class BlockDetail final : public engine::Component {
 public:
  engine::Ref<engine::Object> near;
  engine::Ref<engine::Object> far;
  engine::Vec2 min{0}, max{0};  ///< The part's ground, x and z, metres.
  float detail_to = 45.0f;      ///< Metres from the part's ground within which it shows in full.

 private:
  void on_frame() override;
};

}  // namespace content
