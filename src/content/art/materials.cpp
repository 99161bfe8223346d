/*
 * Each function here returns a fresh Material by value and keeps no shared state. MeshBuilder
 * merges materials by name and keeps the first one it meets, so two entries with one name would
 * share a sub-mesh and the second one's settings would be lost.
 */
#include "content/art/materials.h"

namespace content::art::materials {

using engine::Color;

Material plaster() { return {"plaster", Color{}, "plaster", false, 0.05f}; }
Material paint() { return {"paint", Color{}, "", false, 0.45f}; }
Material metal() { return {"metal", Color{}, "", false, 0.6f}; }
Material window() { return {"window", Color{}, "window", false, 0.8f}; }
Material glass() { return {"glass", Color{0.75f, 0.86f, 0.92f, 0.45f}, "", true, 0.9f}; }
Material bricks() { return {"bricks", Color{}, "bricks", false, 0.05f}; }
Material roof_tiles() { return {"roof_tiles", Color{}, "roof_tiles", false, 0.1f}; }
Material wood() { return {"wood", Color{}, "wood", false, 0.15f}; }
Material fabric() { return {"fabric", Color{}, "", false, 0.05f}; }
Material foliage() { return {"foliage", Color{}, "", false, 0.2f}; }
Material asphalt() { return {"asphalt", Color{}, "asphalt", false, 0.1f}; }
Material lane_paint() { return {"lane_paint", Color{}, "lane_paint", false, 0.2f}; }
Material wave_paving() { return {"wave_paving", Color{}, "wave_paving", false, 0.15f}; }
// Borrows the plaster texture but carries its own name, so concrete parts get a sub-mesh apart
// from plaster ones.
Material concrete() { return {"concrete", Color{}, "plaster", false, 0.05f}; }
// The last argument is given only here; the other materials leave it at its default.
Material light() { return {"light", Color{}, "", false, 0.9f, true}; }
Material skin() { return {"skin", Color{}, "", false, 0.25f}; }
Material hair() { return {"hair", Color{}, "", false, 0.3f}; }
Material blob_shadow() { return {"blob_shadow", Color{}, "blob_shadow", true, 0}; }

}  // namespace content::art::materials
