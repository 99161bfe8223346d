#pragma once
// A drawn, animated person: the skinned body of a look on the human rig, its bones as objects, the animator that
// plays the person's controller on them, and a soft shadow underneath. The player's characters and the pedestrians
// are all made from it.

#include <memory>
#include <string>

#include "content/art/humanoid.h"
#include "engine/animation/animator_controller.h"
#include "engine/scene/templates.h"

namespace engine {
class Object;
}

namespace content::templates {

/// Builds a person into `root`, which stands on the ground at the feet: a bone object for each rig bone (named as
/// in the rig, the hips directly under `root`), a "Body" child that draws the skin, a "Shadow" child, and on `root`
/// an `Animator` with the controller (the person's own when none is given) and root motion on.
void build_character(engine::Object& root, const art::HumanoidLook& look,
                     std::shared_ptr<const engine::AnimatorController> controller = nullptr);

/// A template builder for one look, to register under the character's name.
engine::TemplateBuilder character_template(art::HumanoidLook look);

}  // namespace content::templates
