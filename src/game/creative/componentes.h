#pragma once
// The inspector's physics buttons: fresh box or mesh colliders round the selection's drawn parts, and a body for
// the selection.

#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/component.h"

namespace engine {
class Renderer;
}

namespace game::creative {

class Construir;

/// Adds colliders or a rigidbody to the editor's selection.
class Componentes final : public engine::Component {
 public:
  engine::Ref<Construir> construir;
  engine::Ref<engine::Object> objetoselecionado;
  std::vector<engine::Ref<engine::Renderer>> gameObjects;
  std::vector<engine::Ref<engine::Rigidbody>> rb;  ///< The bodies added so far.

  void BoxCollider();
  void MeshCollider();
  void Rigidbody();

 private:
  /// Takes the editor's selection and its drawn parts; false without a selection.
  bool take_selection();
};

/// A button's call of an editor operation by its name, a second after the press.
class Function final : public engine::Component {
 public:
  static constexpr float kDelay = 1;    ///< Seconds.
  engine::Ref<engine::Object> destino;  ///< The object that holds the editor.
  std::string NameFunction;

  void Func();
};

}  // namespace game::creative
