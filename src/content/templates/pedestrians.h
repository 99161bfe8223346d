#pragma once
// The people in the streets: passers-by, armed people, street vendors and police officers on foot, each body built
// on the human rig with its own look, driven by the one brain, with a navigation agent, hit boxes and a ragdoll.

#include <string>

#include "content/art/humanoid.h"

namespace engine {
class Object;
}

namespace content::templates {

enum class PedestrianKind { Civilian, Armed, Vendor, Officer };

/// The template of an officer on foot that code spawns (a police car drops one), armed with a pistol.
inline constexpr const char* kOfficerTemplate = "Policial";
/// The template of a passer-by with a varied look, for code that needs one more.
inline constexpr const char* kPedestrianTemplate = "Pedestre";

/// A look for a body of that kind: skin, hair, build and clothes drawn from `variant`, so that neighbours differ.
art::HumanoidLook pedestrian_look(PedestrianKind kind, int variant);
/// Builds a body of that kind into `root`. A route walker gets a route follower; `gun` names the template of the
/// gun it carries (armed people and officers), or is empty.
void build_pedestrian(engine::Object& root, PedestrianKind kind, const art::HumanoidLook& look, bool walks_routes,
                      const std::string& gun = {});
/// Registers the officer and passer-by templates.
void register_pedestrian_templates();

/// Builds the stand-alone officer into `root`: rifle raised, chasing the player within the given bands.
void build_patrol_officer(engine::Object& root, float run_beyond, float walk_beyond);

}  // namespace content::templates
