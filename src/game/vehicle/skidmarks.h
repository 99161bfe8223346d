#pragma once
// Tyre marks on the ground: one mesh in world coordinates that holds every mark as strips of quads, fed by an
// emitter on every wheel.

#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/render/mesh.h"
#include "engine/scene/component.h"

namespace engine {
class WheelCollider;
}

namespace game {

/// The scene's skid marks: a ring of sections, drawn as quads between each section and the one before it on the
/// same trail.
class Skidmarks final : public engine::Component {
 public:
  /// One cross-section of a mark.
  struct markSection {
    engine::Vec3 pos{0};
    engine::Vec3 normal{0};
    engine::Vec4 tangent{0};
    engine::Vec3 posl{0}, posr{0};  ///< Left and right edge.
    float intensity = 0;            ///< Opacity, 0..1.
    int lastIndex = -1;             ///< Number of the trail's previous section; -1 starts a trail.
  };

  int maxMarks = 1024;         ///< Sections in the ring.
  float markWidth = 0.275f;    ///< Metres.
  float groundOffset = 0.02f;  ///< Metres of lift along the ground normal.
  float minDistance = 0.1f;
  int indexShift = 0;
  int numMarks = 0;  ///< Sections added so far; the ring slot is numMarks mod maxMarks.
  std::vector<markSection> skidmarks;
  bool updated = false;   ///< The mesh is rebuilt at the end of the frame.
  bool skidmake = false;  ///< The wheels' emitters were attached.

  /// Adds a section after `lastIndex` (or starting a trail at -1): its number, or -1 when nothing was added.
  int AddSkidMark(engine::Vec3 pos, engine::Vec3 normal, float intensity, int lastIndex);
  /// The mesh that draws the marks.
  const engine::MeshPtr& mesh() const { return mesh_; }

 private:
  void on_load() override;
  void on_start() override;
  void after_frame() override;
  void attach_emitters();
  void rebuild();

  engine::MeshPtr mesh_;
};

/// Feeds one wheel's slides into the scene's skid marks; the controllers switch it with the wheel's contact.
class WheelSkidmarks final : public engine::Component {
 public:
  engine::Ref<engine::Object> skidCaller;  ///< The vehicle's root.
  float startSlipValue = 0.4f;             ///< Metres a second of sideways slip that starts a mark.
  engine::Ref<Skidmarks> skidmarks;
  int lastSkidmark = -1;  ///< Number of the trail's last section.
  engine::Ref<engine::WheelCollider> wheel_col;

 private:
  void on_start() override;
  void on_physics_step() override;
  /// Switched off (a wheel in the air), the trail ends: the next slide starts a new one rather than drawing a strip
  /// across the gap.
  void on_disable() override { lastSkidmark = -1; }
};

}  // namespace game
