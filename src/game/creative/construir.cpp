/*
 * Runs the map editor: it lists the placeable objects, places them, ties the inspector's fields to
 * the selection, switches between editing and playing, and saves and reopens the map. A placed
 * object is the first child of a parent tagged ObjetoPai; the parent is what gets selected, moved
 * and scaled, and pontosCentrais holds the parents that saving walks through. Labels link to their
 * parents, so a new placement and a click on a label both select through TextIdObject. While
 * something is selected, the fields are written into its pose every frame, so they must be
 * refreshed whenever the selection changes.
 */
#include "game/creative/construir.h"

#include <algorithm>
#include <chrono>

#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/renderer.h"
#include "engine/scene/templates.h"
#include "engine/scene/world.h"
#include "engine/storage/files.h"
#include "engine/storage/settings.h"
#include "engine/ui/rect.h"
#include "engine/ui/text.h"
#include "game/character/troca_cameras.h"
#include "game/city/ai_law.h"
#include "game/city/body_companions.h"
#include "game/city/masai_brain.h"
#include "game/city/nav_builder.h"
#include "game/creative/gaveta.h"
#include "game/creative/guiz.h"
#include "game/shell/anuncios.h"
#include "game/shell/idioma_global.h"
#include "game/shell/iniciar_personagens.h"
#include "game/shell/ui_manager.h"
#include "game/vehicle/vehicle_spawner.h"

namespace game::creative {

namespace {

/// A placed passer-by: it stands still while editing and walks while playing.
bool is_pedestrian(const engine::Object& o) { return o.get<MASAIBrain>() != nullptr; }
constexpr engine::Color kBlack{0, 0, 0, 1};
constexpr engine::Color kBlue{0, 0, 1, 1};
/// A scale this close to zero is kept off zero, so that a collider never collapses.
constexpr float kLeastScale = 0.001f;

engine::ui::Text* text_of(engine::Object& o) { return o.get_in_children<engine::ui::Text>(true); }

void set_field(engine::ui::InputField* f, float v) {
  if (f) f->set_text(format_number(v));
}

// Keeps the sign: -0.0004 becomes -0.001, while 0 becomes 0.001.
float keep_off_zero(float s) {
  if (std::abs(s) >= kLeastScale) return s;
  return s < 0 ? -kLeastScale : kLeastScale;
}

std::vector<engine::Renderer*> renderers_under(engine::Object& o) { return o.get_all_in_children<engine::Renderer>(); }

}  // namespace

void Construir::on_start() {
  centralObj = object().get<CentralObj>();
  gaveta = object().get<Gaveta>();
  // Read before Jogar runs below, because show_editing changes the mouse mode and the answer would
  // no longer tell how the run began.
  touch_run_ = engine::input::mouse_as_touch() && engine::input::desktop_mouse_finger() < 0;
  if (AvisoAnuncio) AvisoAnuncio->set_active(false);
  if (AnunciosInitialize::instance) AnunciosInitialize::instance->MostrarInter();
  build_catalogue();
  // One counter for each catalogue entry, indexed by Id. Abrir raises them, so they must be sized
  // after build_catalogue and before Abrir.
  NumberTipsObjects.assign(TotalObjetos.size(), 0);
  // The map is opened before Jogar, so that the navigation update and the waking of pedestrians
  // there cover the loaded objects. The scene therefore starts in play mode.
  Abrir();
  Jogar();
}

void Construir::build_catalogue() {
  const int language = static_cast<int>(IdiomaGlobal::saved_language());
  int index = 0;
  TotalObjetos.clear();
  for (Pasta& pasta : Pastas) {
    // Ids run on across the folders, so an Id is also the entry's index in TotalObjetos: folders
    // of 3 and 2 entries get 0 to 2 and 3 to 4. They are set before the copy below, so that the
    // copies carry them too.
    for (Objeto& entry : pasta.objetos) entry.Id = index++;
    TotalObjetos.insert(TotalObjetos.end(), pasta.objetos.begin(), pasta.objetos.end());
    pasta.nomePastaFinal = pasta.nomePasta.idiomas[language];
    // Without a parent or a maker for the buttons only the button is skipped; the numbering goes
    // on, since Abrir needs the catalogue either way.
    if (!PaiPastas || !makers.pasta) continue;
    engine::ui::Button& b = makers.pasta(*PaiPastas, pasta.nomePastaFinal);
    b.on_click.clear();
    b.on_click.add([self = engine::Ref<Construir>(this), button = engine::Ref<engine::ui::Button>(&b)] {
      if (self && button) self->Pasth(*button);
    });
  }
}

void Construir::Pasth(engine::ui::Button& folder_button) {
  engine::ui::Text* caption = text_of(folder_button.object());
  if (!caption || !PaiBotoes || !makers.botao) return;
  for (const Pasta& pasta : Pastas) {
    // The folder is found by its button's caption, so the caption must stay exactly the name that
    // build_catalogue stored for the current language.
    if (pasta.nomePastaFinal != caption->text) continue;
    // The tag marks the entry buttons of the folder shown before; they go before this folder's
    // buttons are made.
    for (engine::Object* fixed : engine::world().find_all_with_tag("Fixed")) engine::world().destroy(*fixed);
    for (const Objeto& entry : pasta.objetos) {
      engine::ui::Button& b = makers.botao(*PaiBotoes, TotalObjetos[entry.Id]);
      b.object().set_tag("Fixed");
      b.on_click.add([self = engine::Ref<Construir>(this), id = entry.Id] {
        if (self) self->Instanciar(self->TotalObjetos[id]);
      });
    }
  }
}

// Without a camera or a hit it returns false and leaves `point` as it was.
bool Construir::cast_from_camera(engine::Vec3& point) const {
  if (!camCriativo) return false;
  engine::RaycastHit h;
  if (!engine::Physics::raycast(camCriativo->position(), camCriativo->forward(), h, 1e30f, ~0u)) return false;
  point = h.point;
  return true;
}

// The tagged ancestor only decides whether the tools may act. The result is the part that was hit,
// so a collider or body lands on that part and not on the parent that the editor selects.
engine::Object* Construir::aimed_part() const {
  if (!camCriativo) return nullptr;
  engine::RaycastHit h;
  // The gizmo stands at the selection, right under the cross: the tools look through its handles.
  const uint32_t layers = guiz && guiz->layer != ~0u ? ~guiz->layer : ~0u;
  if (!engine::Physics::raycast(camCriativo->position(), camCriativo->forward(), h, 1e30f, layers)) return nullptr;
  // Only what the player placed takes the tools; the ground and the scene stay as they are.
  for (engine::Object* o = &h.object(); o; o = o->parent())
    if (o->tag() == "ObjetoPai") return &h.object();
  return nullptr;
}

void Construir::Rigidbody() {
  if (engine::Object* o = aimed_part(); o && !o->get<engine::Rigidbody>()) o->add<engine::Rigidbody>();
}

void Construir::MeshCollider() {
  engine::Object* o = aimed_part();
  auto* drawn = o ? o->get<engine::MeshRenderer>() : nullptr;
  if (drawn && drawn->mesh) o->add<engine::MeshCollider>().mesh = drawn->mesh;
}

void Construir::BoxCollider() {
  engine::Object* o = aimed_part();
  if (!o) return;
  auto& box = o->add<engine::BoxCollider>();
  if (auto* drawn = o->get<engine::MeshRenderer>(); drawn && drawn->mesh) {
    box.center = drawn->mesh->bounds.center();
    box.size = drawn->mesh->bounds.size();
  }
}

// Lets a button call an operation by its exact name, as Function does. A new operation can be
// reached this way only once it has a row in the table; an unknown name is logged and returns
// false.
bool Construir::Chamar(const std::string& name) {
  static const std::pair<const char*, void (Construir::*)()> kOps[] = {
      {"ChamarAnuncio", &Construir::ChamarAnuncio},
      {"Centralizar", &Construir::Centralizar},
      {"AtualizarLabel", &Construir::AtualizarLabel},
      {"Destroy", &Construir::Destroy},
      {"AtualizarContentTexts", &Construir::AtualizarContentTexts},
      {"Jogar", &Construir::Jogar},
      {"Edicao", &Construir::Edicao},
      {"Salvar", &Construir::Salvar},
      {"Rigidbody", &Construir::Rigidbody},
      {"MeshCollider", &Construir::MeshCollider},
      {"BoxCollider", &Construir::BoxCollider}};
  for (const auto& [op, method] : kOps)
    if (name == op) {
      (this->*method)();
      return true;
    }
  engine::log_warning("O editor não tem a operação {}", name);
  return false;
}

void Construir::Instanciar(const Objeto& entry) {
  engine::Vec3 point;
  if (cast_from_camera(point)) {
    hit = point;
    // An entry behind an ad is not placed yet. A copy of it and the hit point wait in temp and hit
    // until ChamarAnuncio places them, so the object lands where the camera pointed at the time of
    // the choice, even if the camera has moved since.
    if (entry.viaInterAd) {
      temp = entry;
      if (AvisoAnuncio) AvisoAnuncio->set_active(true);
      if (gaveta) gaveta->fechar_todas();
    } else {
      place(entry, hit, false);
    }
  }
  engine::log_info("foi");
}

void Construir::ChamarAnuncio() {
  if (AnunciosInitialize::instance) AnunciosInitialize::instance->MostrarInterPremiado();
  if (AvisoAnuncio) AvisoAnuncio->set_active(false);
  place(temp, hit, true);
  engine::log_info("foi");
}

void Construir::place(const Objeto& entry, engine::Vec3 at, bool from_prompt) {
  // The Id indexes the counters below, so an entry from outside the catalogue's numbering must
  // stop here.
  if (entry.Id < 0 || entry.Id >= static_cast<int>(NumberTipsObjects.size())) return;
  engine::Object* o = engine::templates().instantiate(entry.objeto, {at.x, std::max(at.y, 0.0f), at.z});
  if (!o) return;
  o->name = entry.objeto;
  instanciado = o;
  if (!centralObj) return;
  // The number is taken before the increment: the first "Casa" becomes "Casa (0)" and the next
  // "Casa (1)". Destroy does not lower the counter.
  centralObj->NumberTipsObjects = NumberTipsObjects[entry.Id]++;
  o->set_tag("Objeto");
  centralObj->Object = o;
  centralObj->pointVector = at;
  // FindCentroid takes the name, the number and the target point from centralObj's fields, so all
  // of them must be set before this call.
  engine::Object& parent = centralObj->FindCentroid(renderers_under(*o));
  ObjetoSelecionado = &parent;
  if (GuizmoPosition) GuizmoPosition->set_position(parent.position());
  auto& clickable = parent.add<SouClicavel>();
  // A label made as selected runs TextIdObject at once, which selects the parent, moves the camera
  // to it and fills the fields.
  clickable.texto = &CriarTextModelos(parent.name, true, &parent);
  if (gaveta) {
    if (!from_prompt) {
      gaveta->proj = gaveta->hier = true;
      gaveta->Project();
      gaveta->Hierarquia();
    }
    gaveta->inpe = false;
    gaveta->Inspector();
  }
  AtualizarLabel();
  if (TextoSelecionado)
    if (engine::ui::Text* t = text_of(*TextoSelecionado)) engine::log_info("{}", t->text);
  if (guiz) guiz->PositionGuiz();
  // A pedestrian placed while editing is held still here, and pedestrians_live switches the same
  // components back on when play starts.
  if (is_pedestrian(*o)) {
    if (auto* brain = o->get<MASAIBrain>()) brain->set_enabled(false);
    if (auto* law = o->get<AILaw>()) law->set_enabled(false);
    if (auto* capsule = o->get<engine::CapsuleCollider>()) capsule->set_enabled(false);
    if (auto* anim = o->get_in_children<engine::Animator>()) {
      anim->set_bool("Walk", false);
      anim->set_bool("Run", false);
    }
    // Puts the walker on its parent's origin, dropping the offset that FindCentroid left between
    // them. pedestrians_live returns it to the same spot when editing resumes.
    o->set_local_position({0, 0, 0});
  }
}

engine::Object& CentralObj::FindCentroid(const std::vector<engine::Renderer*>& renderers) {
  // The extremes are members, so they are started afresh from the first renderer; otherwise those
  // of the object placed before would widen this one's.
  if (!renderers.empty()) {
    const engine::Bounds first = renderers.front()->world_bounds();
    minPoint = maxPoint = first.center();
    posY = first.size().y;
  }
  for (engine::Renderer* r : renderers) {
    const engine::Bounds b = r->world_bounds();
    // The span runs over the renderers' centres, not their outer edges, while posY keeps the
    // height of the tallest single renderer.
    minPoint = glm::min(minPoint, b.center());
    maxPoint = glm::max(maxPoint, b.center());
    posY = std::max(posY, b.size().y);
  }
  const std::string base = Object ? Object->name : std::string("Objeto");
  engine::Object& parent = engine::world().create(base + " (" + std::to_string(NumberTipsObjects) + ")");
  if (construir) construir->pontosCentrais.push_back(&parent);
  const engine::Vec3 mid = (minPoint + maxPoint) * 0.5f;
  // The parent first goes to the middle of the object's base. With centres at x 2 and 6, y 1.5 and
  // a height of 3, that is x 4, y 0.
  parent.set_position({mid.x, mid.y - posY / 2, mid.z});
  // Attached between the two moves: the object keeps its world place here, and the next move then
  // carries it along, so that its base's middle lands on pointVector.
  if (Object) Object->set_parent(&parent, true);
  parent.set_position(pointVector);
  parent.set_tag("ObjetoPai");
  return parent;
}

engine::Object& Construir::CriarTextModelos(const std::string& nome, bool selecionado, engine::Object* alvo) {
  engine::ui::Button& label = makers.texto(*PaiModelosCena, nome);
  label.object().add<Rotulo>().alvo = alvo;
  label.on_click.clear();
  label.on_click.add([self = engine::Ref<Construir>(this), l = engine::Ref<engine::Object>(&label.object())] {
    if (self && l) self->TextIdObject(*l);
  });
  // Added before AtualizarContentTexts runs, since that sizes the scrolling list by the labels
  // held here.
  textosModelos.push_back(&label.object());
  if (selecionado) TextIdObject(label.object());
  AtualizarContentTexts();
  return label.object();
}

void Construir::label_colour(engine::Object* label, engine::Color c) {
  if (!label) return;
  if (engine::ui::Text* t = text_of(*label)) t->color = c;
}

void Construir::TextIdObject(engine::Object& label) {
  // The old label loses its highlight before TextoSelecionado is overwritten, because nothing else
  // remembers which label was blue.
  if (TextoSelecionado.get() != &label) label_colour(TextoSelecionado.get(), kBlack);
  TextoSelecionado = &label;
  // The label knows its own placement; the name is only a fallback for a label made elsewhere.
  engine::Object* target = nullptr;
  if (auto* link = label.get<Rotulo>()) target = link->alvo.get();
  if (!target)
    if (engine::ui::Text* t = text_of(label)) target = engine::world().find(t->text);
  // A label whose target is gone clears the selection but stays in TextoSelecionado, so Destroy
  // can still remove it.
  ObjetoSelecionado = target;
  if (guiz) guiz->Objetoselect = target;
  if (!target) return;
  Centralizar();
  if (gaveta) {
    gaveta->inpe = false;
    gaveta->Inspector();
  }
  if (GuizmoPosition) GuizmoPosition->set_position(target->position());
  // The fields must show the new selection before the next frame. bind_inspector writes whatever
  // they hold into ObjetoSelecionado, so old values would move this object to the previous one's
  // pose.
  AtualizarLabel();
  if (guiz) guiz->PositionGuiz();
  label_colour(&label, kBlue);
}

void Construir::Centralizar() {
  if (!ObjetoSelecionado || !camCriativo) return;
  engine::Vec3 size{0};
  // Takes the largest width, height and depth found on any one renderer, not the size of the whole
  // group.
  for (engine::Renderer* r : renderers_under(*ObjetoSelecionado)) size = glm::max(size, r->world_bounds().size());
  float a = size.y, b = size.x, c = size.z;
  // A low but wide object gets a made-up height, so that the camera rises enough to look down on
  // it. For 10 x 1 x 20 it is (20 + 10) / 5 = 6: the camera goes 9 up and looks at a point 3 above
  // the origin.
  if (a < 2 && (c > 5 || b > 5)) a = (c + b) / 5;
  const engine::Vec3 p = ObjetoSelecionado->position();
  camCriativo->set_position(p + engine::Vec3(b, 1.5f * a, c));
  camCriativo->look_at(p + object().up() * (a / 2));
}

// The order is fixed: position 0 to 2, rotation 3 to 5, scale 6 to 8. AtualizarLabel,
// bind_inspector and the field numbers in form all rely on it.
std::array<engine::ui::InputField*, 9> Construir::campos() const {
  return {xPos.get(), yPos.get(),   zPos.get(),   xRot.get(),  yRot.get(),
          zRot.get(), XScale.get(), YScale.get(), ZScale.get()};
}

void Construir::AtualizarLabel() {
  if (!ObjetoSelecionado) return;
  const engine::Vec3 p = ObjetoSelecionado->position(), e = ObjetoSelecionado->euler_angles(),
                     s = ObjetoSelecionado->local_scale();
  const std::array<float, 9> values{p.x, p.y, p.z, e.x, e.y, e.z, s.x, s.y, s.z};
  auto fields = campos();
  for (int i = 0; i < 9; ++i) set_field(fields[i], values[i]);
}

void Construir::on_frame() { bind_inspector(); }

void Construir::on_destroy() {
  // Leaving the scene while editing gives the mouse back to the menus.
  if (!touch_run_) engine::input::set_mouse_as_touch(false);
}

// Runs every frame and copies the fields into the selected object. Code that moves the selection
// directly must also refresh the fields, or the move is undone on the next frame.
void Construir::bind_inspector() {
  // With a selection but a closed inspector neither branch below applies, and both panels stay as
  // they were.
  const bool inspector_open = gaveta && gaveta->inpe;
  if (!ObjetoSelecionado) {
    if (ScroolVIew) ScroolVIew->set_active(false);
    if (AvisoTransform) AvisoTransform->set_active(true);
  } else if (inspector_open) {
    if (ScroolVIew) ScroolVIew->set_active(true);
    if (AvisoTransform) AvisoTransform->set_active(false);
  }
  auto fields = campos();
  // An emptied field is filled with 0 only after it loses focus, so that the user can clear it and
  // type a new value.
  for (engine::ui::InputField* f : fields)
    if (f && f->text().empty() && !f->is_focused()) f->set_text_without_notify("0");
  if (BotoesTransform) BotoesTransform->set_active(static_cast<bool>(ObjetoSelecionado));
  if (!ObjetoSelecionado) return;
  // The fields are the pose's one source; a value that does not read leaves that part of the pose as it was.
  engine::Vec3 p = ObjetoSelecionado->position(), e = ObjetoSelecionado->euler_angles(),
               s = ObjetoSelecionado->local_scale();
  // Points into the local copies p, e and s, so nothing reaches the object until all nine fields
  // have been read.
  std::array<float*, 9> out{&p.x, &p.y, &p.z, &e.x, &e.y, &e.z, &s.x, &s.y, &s.z};
  bool turned = false;
  for (int i = 0; i < 9; ++i) {
    float v;
    // An empty field counts as 0 here, even while it is being typed in.
    if (!fields[i] || !parse_number(fields[i]->text().empty() ? "0" : fields[i]->text(), v)) continue;
    // The tolerance keeps the rounding of the displayed angles from counting as a turn.
    if (i >= 3 && i < 6 && std::abs(v - *out[i]) > 1e-3f) turned = true;
    *out[i] = v;
  }
  ObjetoSelecionado->set_position(p);
  // Euler angles read back in 0..360, so the rotation is set only when a field asks for another one.
  if (turned) ObjetoSelecionado->set_euler(e);
  ObjetoSelecionado->set_local_scale({keep_off_zero(s.x), keep_off_zero(s.y), keep_off_zero(s.z)});
}

// A step button changes only the field's text, and bind_inspector carries it to the object.
// "Position-X" with 2 in the field writes 1.5. A field that is missing or does not read as a
// number ends the call with nothing changed.
void Construir::form(const std::string& name) {
  struct Nudge {
    const char* plus;
    const char* minus;
    int field;
    float step;
  };
  static const Nudge nudges[] = {
      {"PositionX", "Position-X", 0, 0.5f}, {"PositionY", "Position-Y", 1, 0.5f}, {"PositionZ", "Position-Z", 2, 0.5f},
      {"RotationX", "Rotation-X", 3, 5},    {"RotationY", "Rotation-Y", 4, 5},    {"RotationZ", "Rotation-Z", 5, 5},
      {"ScaleX", "Scale-X", 6, 0.1f},       {"ScaleY", "Scale-Y", 7, 0.1f},       {"ScaleZ", "Scale-Z", 8, 0.1f},
  };
  auto fields = campos();
  for (const Nudge& n : nudges) {
    const bool plus = name == n.plus, minus = name == n.minus;
    if (!plus && !minus) continue;
    engine::ui::InputField* f = fields[n.field];
    float v = 0;
    if (!f || !parse_number(f->text(), v)) return;
    set_field(f, v + (plus ? n.step : -n.step));
  }
  if (guiz) guiz->follow_selection();
}

void Construir::Destroy() {
  if (ObjetoSelecionado) {
    // Taken out of the list as well as destroyed, so that records no longer meets it when the map
    // is saved.
    std::erase_if(pontosCentrais, [&](const auto& r) { return r.get() == ObjetoSelecionado.get(); });
    engine::world().destroy(*ObjetoSelecionado);
  }
  if (TextoSelecionado) {
    std::erase_if(textosModelos, [&](const auto& r) { return r.get() == TextoSelecionado.get(); });
    engine::world().destroy(*TextoSelecionado);
  }
  ObjetoSelecionado = nullptr;
  TextoSelecionado = nullptr;
  if (guiz) guiz->Objetoselect = nullptr;
  AtualizarContentTexts();
}

void Construir::AtualizarContentTexts() {
  if (!PaiModelosCena) return;
  // Labels already destroyed are not counted. With a label height of 30 and four live labels the
  // list becomes 120 high.
  const int count = static_cast<int>(
      std::count_if(textosModelos.begin(), textosModelos.end(), [](const auto& r) { return static_cast<bool>(r); }));
  if (auto* r = PaiModelosCena->get<engine::ui::Rect>()) r->size_delta = {0, alturaTexto * count};
}

// Looks for the walker in the parent's first child, where place and Abrir put it. Parents that
// hold something else are passed over.
void Construir::pedestrians_live(bool live) {
  for (const auto& parent : pontosCentrais) {
    engine::Object* o = parent ? parent->child(0) : nullptr;
    if (!o || !is_pedestrian(*o)) continue;
    if (auto* brain = o->get<MASAIBrain>()) brain->set_enabled(live);
    if (auto* law = o->get<AILaw>()) law->set_enabled(live);
    if (auto* capsule = o->get<engine::CapsuleCollider>()) capsule->set_enabled(live);
    auto* body = o->get<engine::Rigidbody>();
    if (live) {
      if (auto* ragdoll = o->get<RagdollManager>()) ragdoll->set_enabled(true);
      if (body) body->wake_up();
      continue;
    }
    if (auto* agent = o->get<engine::NavMeshAgent>()) agent->speed = 0;
    if (auto* anim = o->get_in_children<engine::Animator>()) {
      anim->set_bool("Walk", false);
      anim->set_bool("Run", false);
    }
    if (body) body->sleep();
    // Undoes the walk made while playing, so that a later save records the pedestrian at its
    // parent again.
    o->set_local_position({0, 0, 0});
  }
}

// Everything here is switched as a pair: what belongs to editing gets `editing`, and what belongs
// to the game gets its opposite, so the two cameras and their panels are not on together.
void Construir::show_editing(bool editing) {
  for (const auto& o : ObjetosInstanciadosantes)
    if (o) o->set_active(!editing);
  if (PanelHud) PanelHud->set_active(editing);
  if (camCriativo) camCriativo->set_active(editing);
  if (CameraJogo) CameraJogo->set_active(!editing);
  if (HudJogo) HudJogo->set_active(!editing);
  pedestrians_live(!editing);
  // While editing the mouse stands in for a finger, still a desktop's pointer; while playing it aims again. A run
  // whose mouse is a touchscreen's finger keeps it so.
  if (touch_run_)
    engine::input::set_mouse_as_touch(true);
  else
    engine::input::set_mouse_as_touch(editing, true);
}

void Construir::Jogar() {
  label_colour(TextoSelecionado.get(), kBlack);
  // Clearing the selection also stops bind_inspector from forcing a pose on the object during
  // play.
  ObjetoSelecionado = nullptr;
  if (guiz) guiz->Objetoselect = nullptr;
  // The walkable ground follows what the map now holds.
  if (navegacao) navegacao->UpdateNavmeshData();
  // Comes after the navigation update, because it sets the pedestrians going.
  show_editing(false);
  if (IniciarPersonagens::instance) IniciarPersonagens::instance->Instanciar();
  if (GerenciarVeiculos) GerenciarVeiculos->InstantiateVeiculo();
  if (UIManager::instance) UIManager::instance->PlayerCanvasGroup(true);
  if (UICarro) UICarro->set_active(false);
  if (UiMoto) UiMoto->set_active(false);
  jogando = true;
}

void Construir::Edicao() {
  if (IniciarPersonagens::instance && IniciarPersonagens::instance->player)
    engine::world().destroy(*IniciarPersonagens::instance->player);
  // Objects that were switched off during play are shown again, so that they can be edited.
  for (const auto& parent : pontosCentrais)
    if (parent)
      for (engine::Object* c : parent->children()) c->set_active(true);
  show_editing(true);
  // The vehicle's first camera is destroyed by itself, so it goes even if it does not hang below
  // the vehicle. Then the whole hierarchy goes from its root, since VeiculoAtual may be a child in
  // it.
  if (GerenciarVeiculos && GerenciarVeiculos->VeiculoAtual) {
    engine::Object* vehicle = GerenciarVeiculos->VeiculoAtual.get();
    if (auto* cams = vehicle->get_in_children<TrocaCameras>(true))
      if (!cams->Cameras.empty() && cams->Cameras.front()) engine::world().destroy(*cams->Cameras.front());
    engine::world().destroy(*vehicle->root());
  }
  jogando = false;
}

// Searches by template name, not by the name shown to the player. The pointer leads into
// TotalObjetos and holds only until build_catalogue fills that list again.
const Objeto* Construir::PesquisarTodos(const std::string& Nome) const {
  for (const Objeto& entry : TotalObjetos)
    if (entry.objeto == Nome) return &entry;
  engine::log_warning(" erro erro erro erro == Não encontrou esse objeto nos prefabs = {}", Nome);
  return nullptr;
}

// The setting is read on each call, so choosing another map changes where the next save goes. An
// empty path means that no map is chosen.
std::string Construir::caminho() const { return map_path(engine::settings().get_string(kFileKey)); }

// Saves the object's world position and rotation, and the parent's pose and scale. The object's
// own scale is left out, which fits Abrir: it takes that scale from the template. Parents without
// a child are skipped.
std::vector<MapRecord> Construir::records() const {
  std::vector<MapRecord> out;
  for (const auto& parent : pontosCentrais) {
    if (!parent || parent->child_count() == 0) continue;
    const engine::Object& o = *parent->child(0);
    out.push_back({o.name, o.position(), o.euler_angles(), parent->name, parent->position(), parent->euler_angles(),
                   parent->local_scale()});
  }
  return out;
}

void Construir::tell(const std::string& message) {
  if (Mensagem) Mensagem->text = traduzir ? traduzir(message) : message;
}

void Construir::Salvar() {
  const std::vector<MapRecord> list = records();
  engine::log_info("Salvando {} objetos", list.size());
  const std::string path = caminho();
  if (path.empty()) {
    engine::log_error("No map file is chosen; nothing was saved");
    tell("Nenhum mapa aberto: nada foi salvo.");
    return;
  }
  // The file on disk holds records that could not be opened and are therefore missing from the
  // list. It is copied aside before it is overwritten, once for each opening.
  if (keep_damaged_) {
    if (auto old = engine::read_file(path)) engine::AtomicFile::write(aside_path(path), *old);
    keep_damaged_ = false;
  }
  std::string error;
  if (!engine::AtomicFile::write(path, write_map(list), &error)) {
    engine::log_error("The map could not be saved: {}", error);
    tell("Não foi possível salvar o mapa.");
    return;
  }
  tell("Mapa salvo.");
  if (AnunciosInitialize::instance) AnunciosInitialize::instance->MostrarInter();
}

// Rebuilds what place makes, but from saved poses: it neither calls FindCentroid nor selects
// anything. A record that fails is passed over and the rest still load.
void Construir::Abrir() {
  const std::string path = caminho();
  if (path.empty()) return;
  const auto text = engine::read_file(path);
  if (!text) return;  // a missing file is an empty map
  const auto started = std::chrono::steady_clock::now();
  const MapReading reading = read_map(*text);
  for (const std::string& problem : reading.problems) engine::log_warning("Map {}: {}", path, problem);
  keep_damaged_ = reading.skipped();
  for (const MapRecord& r : reading.records) {
    std::string name = r.object;
    // Removes each occurrence of the seven-character suffix, so "Casa(Clone)(Clone)" is looked up
    // as "Casa".
    for (size_t at; (at = name.find("(Clone)")) != std::string::npos;) name.erase(at, 7);
    const Objeto* entry = PesquisarTodos(name);
    if (!entry) {
      // The next save would drop this record, so the flag has Salvar keep a copy of the old file.
      keep_damaged_ = true;
      continue;
    }
    engine::Object* o = engine::templates().instantiate(entry->objeto, r.object_position);
    if (!o) continue;
    o->name = entry->objeto;
    o->set_euler(r.object_euler);
    // Counts the loaded objects, not their saved numbers. If only "Casa (1)" was saved, the next
    // "Casa" placed is "Casa (1)" again, so a parent must be identified by its label's link and
    // not by name.
    ++NumberTipsObjects[entry->Id];
    o->set_tag("Objeto");
    engine::Object& parent = engine::world().create(r.parent);
    parent.set_tag("ObjetoPai");
    parent.set_position(r.parent_position);
    parent.set_euler(r.parent_euler);
    parent.set_local_scale(
        {keep_off_zero(r.parent_scale.x), keep_off_zero(r.parent_scale.y), keep_off_zero(r.parent_scale.z)});
    // The object keeps its world pose and its template's own scale, so that the parent's scale sizes it as saved.
    const engine::Vec3 own_scale = o->local_scale();
    o->set_parent(&parent, true);
    o->set_local_scale(own_scale);
    // Set once more in world terms, because attaching the object and restoring its scale both come
    // after the first placement.
    o->set_position(r.object_position);
    o->set_euler(r.object_euler);
    // The label is made unselected, so that loading does not move the camera and the selection
    // from object to object.
    parent.add<SouClicavel>().texto = &CriarTextModelos(r.parent, false, &parent);
    // FindCentroid adds the parent to this list for a new placement; here it has to be done by
    // hand, or the next save would leave the object out.
    pontosCentrais.push_back(&parent);
  }
  const auto ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
  engine::log_info("Opened {} objects in {:.0f} ms", pontosCentrais.size(), ms);
}

}  // namespace game::creative
