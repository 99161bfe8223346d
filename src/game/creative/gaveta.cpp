/*
 * Slides three editor drawers in and out and turns a tap in the scene into a selection. Each
 * drawer call flips a flag that the panel and content follow, so code here forces a drawer shut by
 * setting its flag to true first.
 */
#include "game/creative/gaveta.h"

#include "engine/input/legacy_input.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/scene/object.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect.h"
#include "game/creative/construir.h"

namespace game::creative {

namespace {

/// One drawer's toggle: an open drawer closes to `closed`, a closed one opens to `open`.
void toggle(bool& flag, engine::Object* panel, engine::Vec2 closed, engine::Vec2 open, engine::Object* content) {
  flag = !flag;
  if (panel)
    if (auto* r = panel->get<engine::ui::Rect>()) r->anchored_position = flag ? open : closed;
  if (content) content->set_active(flag);
}

}  // namespace

void Gaveta::Inspector() { toggle(inpe, RawInep.get(), PontoAbrirInpe, pontofecharInpe, inpeObj.get()); }
void Gaveta::Hierarquia() { toggle(hier, Rawhier.get(), PontoAbrirHier, pontofecharHier, hierObj.get()); }

void Gaveta::Project() {
  toggle(proj, RawProj.get(), PontoAbrirProj, pontofecharProj, projObj.get());
  if (!proj) return;
  // Marked as open so that the toggles below close them; closing the project drawer leaves the
  // other two alone.
  hier = inpe = true;
  Hierarquia();
  Inspector();
}

void Gaveta::fechar_todas() {
  inpe = hier = proj = true;
  Project();
  Hierarquia();
  Inspector();
}

void Gaveta::on_start() {
  // The project drawer only gets its flag, not a move, so the next call of Project closes it.
  inpe = hier = proj = true;
  Inspector();
  Hierarquia();
}

void Clicador::EntrarModoSelecionar() {
  if (gaveta) gaveta->fechar_todas();
  Selecionando = true;
}

void Clicador::on_frame() {
  if (!Selecionando || engine::input::touch_count() != 1) return;
  const engine::input::Touch t = engine::input::get_touch(0);
  if (t.phase != engine::input::TouchPhase::Began || !construir) return;
  engine::Camera* cam = engine::Camera::main();
  if (!cam) return;
  const engine::Ray ray = cam->screen_point_to_ray(t.position);
  engine::RaycastHit hit;
  if (!engine::Physics::raycast(ray.origin, ray.direction, hit, 1000, ~0u)) return;
  // The collider may sit on a part below the marked parent. A hit with no mark above it leaves the
  // mode on for another tap.
  for (engine::Object* o = &hit.collider->object(); o; o = o->parent())
    if (auto* mark = o->get<SouClicavel>()) {
      if (mark->texto) construir->TextIdObject(*mark->texto);
      Selecionando = false;
      return;
    }
}

}  // namespace game::creative
