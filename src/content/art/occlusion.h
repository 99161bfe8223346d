#pragma once
// Ambient occlusion baked into vertex colours: with shadows off, this is what makes corners, undersides and the feet
// of walls read as solid.

#include "engine/render/mesh.h"

namespace content::art {

/// How occlusion is gathered.
struct Occlusion {
  int rays = 32;            ///< Per vertex, spread over the hemisphere above it.
  float distance = 1.5f;    ///< Metres: nearer hits darken more, farther ones not at all.
  float strength = 0.7f;    ///< 0 leaves colours alone; 1 lets a fully closed vertex go black.
  bool ground = true;       ///< An endless ground plane also blocks rays.
  float ground_height = 0;  ///< Metres, in the mesh's space.
};

/// Darkens each vertex colour by how much of its sky the mesh (and the ground) hides. Deterministic.
void bake_occlusion(engine::Mesh& mesh, const Occlusion& settings = {});

/// The fraction, 0..1, of the hemisphere about `normal` at `point` that the mesh hides, weighted as `bake` does.
float occlusion_at(const engine::Mesh& mesh, const engine::Vec3& point, const engine::Vec3& normal,
                   const Occlusion& settings = {});

}  // namespace content::art
