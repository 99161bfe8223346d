/*
 * Gives physics parts to whatever the editor has selected. A button's method first calls
 * take_selection, which refreshes the selected object and its renderers, and stops there when
 * nothing is selected. The collider methods then work on the drawn parts, while the body goes on
 * the selected object itself. Function stands apart: it hands an operation's name to the editor's
 * Chamar after a delay.
 */
#include "game/creative/componentes.h"

#include <algorithm>

#include "engine/physics/collider.h"
#include "engine/render/renderer.h"
#include "engine/scene/world.h"
#include "game/creative/construir.h"

namespace game::creative {

bool Componentes::take_selection() {
  objetoselecionado = construir ? construir->ObjetoSelecionado.get() : nullptr;
  gameObjects.clear();
  if (!objetoselecionado) return false;
  for (engine::Renderer* r : objetoselecionado->get_all_in_children<engine::Renderer>()) gameObjects.push_back(r);
  return true;
}

void Componentes::BoxCollider() {
  if (!take_selection()) return;
  for (const auto& r : gameObjects) {
    if (!r) continue;
    engine::Object& o = r->object();
    // The box already there is destroyed first, so a second press replaces it instead of adding
    // another.
    if (auto* old = o.get<engine::BoxCollider>()) engine::world().destroy(*old);
    auto& box = o.add<engine::BoxCollider>();
    // Round the drawn mesh, in the part's own space.
    if (auto* mesh = dynamic_cast<engine::MeshRenderer*>(r.get()); mesh && mesh->mesh) {
      box.center = mesh->mesh->bounds.center();
      box.size = mesh->mesh->bounds.size();
    }
  }
}

void Componentes::MeshCollider() {
  if (!take_selection()) return;
  for (const auto& r : gameObjects) {
    auto* mesh = dynamic_cast<engine::MeshRenderer*>(r.get());
    if (!mesh) continue;
    engine::Object& o = mesh->object();
    if (auto* old = o.get<engine::MeshCollider>()) engine::world().destroy(*old);
    o.add<engine::MeshCollider>().mesh = mesh->mesh;
  }
}

void Componentes::Rigidbody() {
  if (!take_selection()) return;
  engine::Rigidbody* body = objetoselecionado->get<engine::Rigidbody>();
  if (!body) body = &objetoselecionado->add<engine::Rigidbody>();
  body->use_gravity = false;
  bool had_empty = false;
  // The body fills the empty slots, and the list grows only if there was none.
  for (auto& slot : rb)
    if (!slot) {
      slot = body;
      had_empty = true;
    }
  if (!had_empty) rb.push_back(body);
}

void Function::Func() {
  // NameFunction and destino are read again when the delay ends, so a change within that second
  // takes effect.
  call_after(NameFunction, kDelay, [this] {
    if (!destino) return;
    if (auto* editor = destino->get<Construir>()) editor->Chamar(NameFunction);
  });
}

}  // namespace game::creative
