#pragma once
// The GLSL of every program the renderer draws with.

namespace engine::shaders {

/// The per-camera block every program reads; mirrors FrameBlock in the drawing code.
extern const char* const kFrameBlock;
extern const char* const kSurfaceVertex;
extern const char* const kSurfaceFragment;
extern const char* const kDepthFragment;
extern const char* const kSkyVertex;
extern const char* const kSkyFragment;
extern const char* const kParticleVertex;
extern const char* const kParticleFragment;
extern const char* const kFlareVertex;
extern const char* const kFlareFragment;

}  // namespace engine::shaders
