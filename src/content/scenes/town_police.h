#pragma once
// The police of a map: the wanted level's scene data, the streets the police cars drive, the pool of police cars and
// their parking spots.

#include "content/scenes/city_plan.h"

namespace engine {
class Object;
}

namespace content::town {

/// Builds the police car pool, its spots and the streets' routes under `root`, and sets up the hub's wanted level.
/// Runs after the gameplay core is built.
void build_police(const MapPlan& plan, engine::Object& root);

}  // namespace content::town
