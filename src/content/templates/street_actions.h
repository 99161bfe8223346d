#pragma once
// The player's small companions beside the controller: the phone with its camera, the fists' hit test and the
// feet's steps.

namespace engine {
class Object;
}

namespace content::templates {

/// Gives a player character, already built with its bones and controller, a phone in the hand (with its camera and
/// hand poses), the unarmed blow's hit test, and a trigger on each foot that raises dust and plays a step.
void add_street_actions(engine::Object& root, float height);

}  // namespace content::templates
