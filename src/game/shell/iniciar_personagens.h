#pragma once

#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "game/vehicle/lugares_respawn.h"

namespace game {

/// Spawns the chosen character when a gameplay scene loads, at the scene's start point, and binds it to the hub.
class IniciarPersonagens final : public engine::Component {
 public:
  /// The spawner of the loaded gameplay scene.
  static engine::Ref<IniciarPersonagens> instance;

  /// The playable character templates, by character number.
  std::vector<std::string> Personagens;
  engine::Ref<engine::Object> player;
  /// Where the character appears, and which way it faces.
  engine::Ref<engine::Object> PosIniciar;
  /// The scene's respawn places, handed to the character.
  std::vector<LugarRespawn> Locais;

  /// Spawns the chosen character if none is alive and binds it to the hub.
  void Instanciar();
  /// The character, spawned and bound to the hub first when none is alive.
  engine::Object* Jogador();
  void set_Jogador(engine::Object* character) { player = character; }

  /// The saved character number, or 0 when it names no template.
  int chosen_character() const;

 private:
  void on_load() override;
  /// Spawns the chosen template and hands it to the hub; null when the template is missing.
  engine::Object* spawn_and_bind();
  /// Hands the character's controller to the scene's input manager and its live actions to the controller.
  void drive_by_scene_input(engine::Object& character);
};

}  // namespace game
