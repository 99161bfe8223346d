#pragma once
// The game's playable characters: one table, in character-number order, for the menu's character screen, its
// showcase and the gameplay scenes' spawner.

#include <string>
#include <vector>

#include "content/art/humanoid.h"
#include "game/shell/selecao_personagem.h"

#include "engine/core/ref.h"

namespace engine {
class Object;
class Rigidbody;
}  // namespace engine

namespace content::templates {

/// One playable character: its row of the character screen and how it looks.
struct PlayableCharacter {
  game::SelecaoPersonagem::Personagem row;  ///< The name is also the template's name.
  art::HumanoidLook look;
};

/// The characters by number. Number 0 is the free one.
const std::vector<PlayableCharacter>& playable_characters();
/// The number of the promotional character, unlocked through the social-page link.
int promotional_character();
/// The character screen's rows, in character-number order.
std::vector<game::SelecaoPersonagem::Personagem> character_rows();
/// The template names, in character-number order.
std::vector<std::string> character_template_names();

/// Builds a player character into `root`: the drawn person plus its body, capsule, controller with the parkour
/// probes, capsule fitter, health and survival needs, tagged "Player".
void build_player_character(engine::Object& root, const art::HumanoidLook& look);
/// The limbs of a ragdoll on a body built on the rig: one kinematic body a limb, joined at the joints, with their
/// colliders off until something lets the body go limp.
std::vector<engine::Ref<engine::Rigidbody>> add_ragdoll(engine::Object& root);
/// Registers every playable character's template under its name.
void register_character_templates();

}  // namespace content::templates
