#pragma once
// The developer overlays, each added only when the configuration turns it on: "dev.fps_display" (the frame rate,
// with the scene drawn at half resolution) and "dev.console" (the log viewer).

namespace engine {
class Camera;
}

namespace content::screens {

/// Adds the overlays that the configuration turns on to a scene whose main camera is `camera`.
void add_dev_overlays(engine::Camera& camera);

}  // namespace content::screens
