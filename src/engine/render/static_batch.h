#pragma once
// Merging still scenery so that a block of the city draws in a few calls.

#include "engine/scene/object.h"

namespace engine {

/// Static batching of a hierarchy's mesh renderers.
struct StaticBatch {
  /// Merges the meshes of every enabled mesh renderer under root (root included) into one mesh per material,
  /// with one new renderer per material on root's own object (on a new child for another layer); the merged
  /// renderers are disabled. Returns the number of renderers made.
  static int combine(Object& root);
};

}  // namespace engine
