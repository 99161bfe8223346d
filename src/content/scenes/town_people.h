#pragma once
// The people of a map: its pavement routes with their respawn points, the baked walking surface, the pooler that
// keeps the streets around the player busy, the crowd of passers-by, armed people, vendors and officers, and the
// officer on guard at the police post.

#include "content/scenes/city_plan.h"
#include "engine/scene/object.h"

namespace content::town {

/// How many people a map holds, by kind.
struct Crowd {
  int civilians = 0, armed = 0, officers = 0;
  int extra_vendors = 0;  ///< Vendors along the seafront, besides one at each food and drink stand.
};

/// The crowd of each map: at least 60 in "Cidade", fewer in "Vila".
Crowd crowd_of(const MapPlan& plan);
/// Builds the people of the map under root.
void build_people(const MapPlan& plan, engine::Object& root);

}  // namespace content::town
