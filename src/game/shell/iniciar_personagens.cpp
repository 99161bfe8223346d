/*
 * Creates the player's character and connects it to its respawn places, the hub and the scene's
 * input. Scene load and the Jogador() getter both lead to the same spawn step, and both skip it
 * while a player is held, so whichever comes first creates the character.
 */
#include "game/shell/iniciar_personagens.h"

#include "engine/core/log.h"
#include "engine/scene/object.h"
#include "engine/scene/templates.h"
#include "engine/scene/world.h"
#include "engine/storage/settings.h"
#include "game/character/controller.h"
#include "game/input/scene_input_manager.h"
#include "game/shell/global_objects.h"
#include "game/shell/saved_keys.h"

namespace game {

engine::Ref<IniciarPersonagens> IniciarPersonagens::instance;

void IniciarPersonagens::on_load() {
  instance = this;
  Instanciar();
}

int IniciarPersonagens::chosen_character() const {
  int saved = engine::settings().get_int(keys::kJogadorEscolhido, 0);
  // With three templates a saved 5 gives 0. An empty list also gives 0, which is no valid index
  // there, so spawn_and_bind() tests for that first.
  return saved >= 0 && saved < static_cast<int>(Personagens.size()) ? saved : 0;
}

engine::Object* IniciarPersonagens::spawn_and_bind() {
  if (Personagens.empty()) {
    engine::log_error("IniciarPersonagens: the scene has no character templates");
    return nullptr;
  }
  engine::Vec3 at = PosIniciar ? PosIniciar->position() : object().position();
  engine::Quat facing = PosIniciar ? PosIniciar->rotation() : object().rotation();
  engine::Object* character = engine::templates().instantiate(Personagens[chosen_character()], at, facing, &object());
  player = character;
  if (character)
    if (auto* places = character->get<LugaresRespawn>()) places->Locais = Locais;
  // The hub is told even when the spawn failed, and then receives null.
  if (auto* hub = engine::world().find_first<GlobalObjects>()) hub->set_LocalPlayer(character);
  if (character) drive_by_scene_input(*character);
  return character;
}

void IniciarPersonagens::drive_by_scene_input(engine::Object& character) {
  auto* controller = character.get<Controller>();
  auto* input = engine::world().find_first<SceneInputManager>();
  // Both ends are needed; without either one the character stays in the scene but is not linked to
  // its input.
  if (!controller || !input) return;
  input->player = controller;
  if (input->localPlayerInput) controller->input.actions = input->localPlayerInput->actions();
}

void IniciarPersonagens::Instanciar() {
  if (!player) spawn_and_bind();
}

engine::Object* IniciarPersonagens::Jogador() {
  if (!player) spawn_and_bind();
  return player.get();
}

}  // namespace game
