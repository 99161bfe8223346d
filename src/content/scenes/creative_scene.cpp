/*
 * Builds the scene of the in-game editor in two steps: the catalogue's templates are registered,
 * then build_editor lays the ground, the shared gameplay core, the editor and its screens. The
 * pieces meet in one gc::Construir object, whose fields the helper functions fill with the
 * cameras, lists, input fields and canvases they make. The order matters: the gameplay core comes
 * before the fields that point into it, the edit camera before the screen that drives it, and the
 * translation of labels last. Button handlers hold weak references and test them on each press,
 * with the prompt's cancel button as the one exception.
 */
#include "content/scenes/creative_scene.h"

#include "content/art/materials.h"
#include "content/art/mesh_builder.h"
#include "content/art/render_bridge.h"
#include "content/art/shape.h"
#include "content/creative/catalogue.h"
#include "content/lang/texts.h"
#include "content/scenes/gameplay_core.h"
#include "content/scenes/seafront.h"
#include "content/screens/hold_button.h"
#include "content/screens/kit.h"
#include "content/templates/vehicles.h"
#include "engine/input/input.h"
#include "engine/input/legacy_input.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "engine/ui/joystick_kit.h"
#include "engine/ui/layout.h"
#include "game/character/camera_jogador.h"
#include "game/character/foot_step.h"
#include "game/city/nav_builder.h"
#include "game/creative/componentes.h"
#include "game/creative/construir.h"
#include "game/creative/gaveta.h"
#include "game/creative/guiz.h"
#include "game/shell/carregar.h"
#include "game/vehicle/surface_tags.h"
#include "game/vehicle/vehicle_spawner.h"

namespace content {

namespace {

namespace ui = engine::ui;
namespace gc = game::creative;
using engine::Vec2;
using engine::Vec3;
using screens::Kit;
using screens::Panel;
using screens::rect_of;

// The navigation bounds in build_editor use the same figure, so the ground and the area that paths
// may cover change together.
constexpr float kGround = 500;           ///< Metres: the side of the buildable square.
constexpr int kHandleLayer = 29;         ///< The gizmo's handles, which only its own ray looks for.
constexpr Vec3 kStart{0, 0.2f, -6};      ///< Where the character starts playing.
constexpr Vec3 kVehicleAt{5, 0.3f, -6};  ///< Where the chosen vehicle waits.

// Fixes the minimum together with the preferred size, so a layout group that is short of room
// cannot squeeze the element below it. A zero leaves that axis alone: size_of(o, 0, 64) sets a
// height of 64 and no width. An element that is already there is reused, so a second call
// overrides the first.
void size_of(engine::Object& o, float w, float h) {
  auto& e = o.get<ui::LayoutElement>() ? *o.get<ui::LayoutElement>() : o.add<ui::LayoutElement>();
  if (w > 0) e.preferred_width = e.min_width = w;
  if (h > 0) e.preferred_height = e.min_height = h;
}

/// A wide flat ground of grass round a square of paving, walked and driven on.
void ground(engine::Object& root) {
  art::MeshBuilder b("Chão");
  int grass = b.material(art::materials::concrete());
  // The slab is 1 m thick and its centre lies at -0.5, which puts the top at height 0.
  b.add(art::box({kGround, 1, kGround}), art::place({0, -0.5f, 0}), engine::Color::rgb(0x6f9a4c), grass);
  // Centred at -0.49, the paving has its top at 0.01, one centimetre over the grass. With both
  // tops at the same height the two surfaces would flicker against each other.
  b.add(art::box({40, 1, 40}), art::place({0, -0.49f, 0}), engine::Color::rgb(0xb9b2a4), grass);
  art::Model m = b.build();
  engine::Object& o = art::spawn(m, "Chão", &root);
  // The collider takes the drawn mesh, so what is walked on matches what is seen, down to the
  // small step at the paving's edge.
  o.add<engine::MeshCollider>().mesh = m.mesh;
  o.set_layer(game::FootStep::kLevelLayer);
  o.set_tag(game::surface_tags::kGrass);
}

/// One handle set: an arrow, ring or block for each axis, tagged with its axis, on the handle layer.
engine::Object& handle_set(const char* name, const art::Shape& shape, gc::Guiz& guiz) {
  // The gizmo must exist before this is called, because the loop stores each axis's material in
  // it.
  engine::Object& set = engine::world().create(name);
  const Vec3 dirs[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
  const engine::Color colours[3] = {{1, 0.15f, 0.1f, 1}, {0.2f, 1, 0.2f, 1}, {0.2f, 0.4f, 1, 1}};
  // The shapes stand along y, so only two of them need turning: -90 degrees about z lays +y onto
  // +x, and 90 degrees about x lays it onto +z.
  const Vec3 turns[3] = {{0, 0, -90}, {0, 0, 0}, {90, 0, 0}};
  const char* tags[3] = {"X", "Y", "Z"};
  engine::MaterialPtr* mats[3] = {&guiz.MaterialX, &guiz.MaterialY, &guiz.MaterialZ};
  for (int i = 0; i < 3; ++i) {
    art::MeshBuilder b(tags[i]);
    // Each handle has a material of its own, which the gizmo tints while it is dragged.
    art::Material look = art::materials::paint();
    // The name joins the set and the axis, as in "gizmo MoverX". Apart from it the looks are
    // identical, so it is what tells one handle's material from another's.
    look.name = std::string("gizmo ") + name + tags[i];
    look.transparent = true;
    // The offset of 0.6 is half the handles' length of 1.2, so a shape centred on its own origin
    // runs from 0 to 1.2 along its axis instead of straddling the gizmo's centre.
    b.add(shape, art::place(dirs[i] * 0.6f, turns[i]), colours[i], b.material(look));
    art::Model m = b.build();
    engine::Object& axis = art::spawn(m, tags[i], &set);
    axis.set_tag(tags[i]);
    axis.set_layer(kHandleLayer);
    auto& box = axis.add<engine::BoxCollider>();
    // The box is 0.1 larger than the mesh on each axis, 0.05 a side, which makes a thin handle
    // easier to hit.
    box.size = engine::Bounds(m.mesh->bounds).size() + Vec3(0.1f);
    box.center = m.mesh->bounds.center();
    // As a trigger the handle can be found by a ray without pushing against bodies it passes
    // through.
    box.is_trigger = true;
    *mats[i] = art::shared_material(look);
  }
  // The set starts hidden, and showing it is left to the gizmo, which receives the returned
  // object.
  set.set_active(false);
  return set;
}

// Puts the flying movement, the gizmo and the camera on one object and links gizmo and editor both
// ways. editor_screen later fetches the movement from the gizmo's object, so the two must stay
// together.
gc::Guiz& edit_camera(gc::Construir& editor) {
  engine::Object& cam = engine::world().create("CamCriativo");
  cam.set_position({0, 12, -30});
  cam.look_at({0, 0, 0});
  auto& c = cam.add<engine::Camera>();
  c.field_of_view = 55;
  c.far_clip = 700;
  c.depth = 5;
  cam.add<gc::PlayerMovement>();
  auto& guiz = cam.add<gc::Guiz>();
  // This is a bit mask, not a layer number: only the bit of kHandleLayer is set, so the gizmo's
  // ray ignores the placed objects and the ground.
  guiz.layer = 1u << kHandleLayer;
  guiz.player = &cam;
  guiz.construir = &editor;
  guiz.Position = &handle_set("Mover", art::cone(0.15f, 0, 1.2f, 10), guiz);
  guiz.Rotation = &handle_set("Girar", art::cylinder(0.12f, 1.2f, 10), guiz);
  guiz.Scale = &handle_set("Escalar", art::box({0.3f, 1.2f, 0.3f}), guiz);
  cam.add<gc::otmi>().construir = &editor;
  editor.camCriativo = &cam;
  editor.guiz = &guiz;
  return guiz;
}

/// The editor's makers of its folder buttons, catalogue buttons and hierarchy labels.
gc::Construir::Makers makers() {
  // The editor calls these whenever it needs a button, and they only build and size it. Each
  // returns the button without a click handler, so wiring it up is the caller's part.
  gc::Construir::Makers m;
  m.pasta = [](engine::Object& parent, const std::string& caption) -> ui::Button& {
    ui::Button& b = ui::make_button(parent, screens::theme(), caption);
    size_of(b.object(), 250, 70);
    return b;
  };
  m.botao = [](engine::Object& parent, const gc::Objeto& entry) -> ui::Button& {
    ui::Button& b = ui::make_button(parent, screens::theme(), "");
    b.object().name = entry.objeto;
    size_of(b.object(), 150, 190);
    ui::Image& icon = ui::make_image(b.object(), engine::Color{1, 1, 1, 1}, "Icone");
    icon.sprite = entry.icone;
    // The icon and the texts lie over the button, so they let touches through to it.
    icon.raycast_target = false;
    screens::pin(icon.object(), {0.5f, 1}, {130, 130}, {0, -6});
    ui::Text& t = ui::make_text(b.object(), screens::theme(), entry.objeto, 22, ui::TextAnchor::LowerCenter);
    t.raycast_target = false;
    // The icon ends 136 below the button's top (6 of margin and 130 of height). The label starts
    // at 140 and stops 6 above the bottom, which leaves it a strip of 190 - 140 - 6 = 44.
    rect_of(t.object()).stretch({4, 6, 4, 140});
    if (entry.viaInterAd) ui::make_icon(b.object(), screens::theme(), "smart_display", 34).raycast_target = false;
    return b;
  };
  m.texto = [](engine::Object& parent, const std::string& name) -> ui::Button& {
    ui::Button& b = ui::make_button(parent, screens::theme(), name);
    size_of(b.object(), 0, 64);
    // A light label, so that the black of a label and the blue of the chosen one both read.
    if (auto* back = b.object().get<ui::Image>()) back->color = {0.86f, 0.89f, 0.93f, 1};
    if (auto* t = b.object().get_in_children<ui::Text>(true)) t->color = {0, 0, 0, 1};
    return b;
  };
  return m;
}

/// A field with its minus and plus nudges, in a row.
ui::InputField& inspector_row(Panel& column, gc::Construir& editor, const char* axis, const std::string& what) {
  Panel row = column.row(50);
  ui::make_text(row.object(), screens::theme(), axis, 32);
  // The last child is the axis letter made just above, so this line must directly follow it. Any
  // element added in between would be resized in its place.
  size_of(row.object().children().back()->get<ui::Rect>()->object(), 40, 60);
  auto nudge = [&](const std::string& name, const char* label) {
    ui::Button& b = row.button(label, [ref = engine::Ref<gc::Construir>(&editor), name] {
      if (ref) ref->form(name);
    });
    b.object().name = name;
    size_of(b.object(), 70, 50);
  };
  // The names carry the meaning of the press, since form() receives nothing else: for "Position"
  // and "X", minus sends "Position-X" and plus sends "PositionX". Changing this pattern means
  // changing what form() accepts.
  nudge(what + "-" + axis, "-");
  ui::InputField& f = ui::make_input_field(row.object(), screens::theme(), "0");
  f.content_type = ui::ContentType::Standard;
  f.object().name = "Campo " + what + axis;
  size_of(f.object(), 220, 50);
  nudge(what + axis, "+");
  return f;
}

// Builds the right-hand drawer and hands its parts to two owners: the drawers get the panel, its
// content and its two resting points, and the editor gets the nine input fields and the note.
void inspector(Kit& kit, gc::Construir& editor, gc::Gaveta& drawers) {
  Panel p = kit.panel({1, 0.47f}, {520, 880}, "Inspetor");
  drawers.RawInep = &p.object();
  drawers.pontofecharInpe = rect_of(p.object()).anchored_position;
  // The first point is where the panel was laid out. The second lies 560 to the right, 40 more
  // than the panel's width of 520, so the whole panel clears the place it stood in.
  drawers.PontoAbrirInpe = drawers.pontofecharInpe + Vec2(560, 0);
  engine::Object& content = ui::make_element(&p.object(), "Conteudo");
  rect_of(content).stretch();
  drawers.inpeObj = &content;
  Panel column(content);
  auto& layout = content.add<ui::LayoutGroup>(ui::LayoutKind::Vertical);
  layout.padding = {20, 20, 20, 20};
  layout.spacing = 8;
  layout.control_child_width = layout.control_child_height = true;
  layout.force_expand_height = false;
  column.title("Inspetor");
  engine::Object& fields = ui::make_element(&content, "Campos");
  auto& fl = fields.add<ui::LayoutGroup>(ui::LayoutKind::Vertical);
  fl.spacing = 6;
  fl.control_child_width = fl.control_child_height = true;
  fl.force_expand_height = false;
  size_of(fields, 0, 690);
  Panel f(fields);
  const char* heads[3] = {"Posição", "Rotação", "Escala"};
  const char* whats[3] = {"Position", "Rotation", "Scale"};
  // The order must follow the headings in groups of three, x, y, z in each, because the loop finds
  // a slot by g * 3 + a: rotation (1) and Z (2) give 5, which is zRot.
  engine::Ref<ui::InputField>* slots[9] = {&editor.xPos, &editor.yPos,   &editor.zPos,   &editor.xRot,  &editor.yRot,
                                           &editor.zRot, &editor.XScale, &editor.YScale, &editor.ZScale};
  for (int g = 0; g < 3; ++g) {
    f.text(heads[g], screens::theme().small_size, 1);
    for (int a = 0; a < 3; ++a)
      *slots[g * 3 + a] = &inspector_row(f, editor, a == 0 ? "X" : a == 1 ? "Y" : "Z", whats[g]);
  }
  // The physics buttons: fresh colliders round the drawn parts, and a body without gravity.
  auto& physics = editor.object().add<gc::Componentes>();
  // The component sits on the editor's own object, which is also where the aim's tools send their
  // calls.
  physics.construir = &editor;
  Panel buttons = f.row(56);
  struct Tool {
    const char* label;
    const char* icon;
    void (gc::Componentes::*act)();
  };
  for (const Tool& t : {Tool{"Caixa", "check_box_outline_blank", &gc::Componentes::BoxCollider},
                        Tool{"Malha", "grid_on", &gc::Componentes::MeshCollider},
                        Tool{"Corpo", "sports_volleyball", &gc::Componentes::Rigidbody}})
    size_of(buttons.button(t.label, physics, t.act, t.icon).object(), 140, 56);
  // Both references hold the same group, so switching either one affects the nine fields and the
  // physics buttons at once.
  editor.ScroolVIew = &fields;
  editor.BotoesTransform = &fields;
  ui::Text& note = column.text("Selecione um objeto pela lista ou tocando nele.", screens::theme().small_size, 2);
  editor.AvisoTransform = &note.object();
}

// Builds the left-hand drawer in the same way as the inspector. Its second point lies 480 to the
// left, 40 more than the panel's width of 440.
void hierarchy(Kit& kit, gc::Construir& editor, gc::Gaveta& drawers) {
  Panel p = kit.panel({0, 0.6f}, {440, 520}, "Hierarquia");
  drawers.Rawhier = &p.object();
  drawers.pontofecharHier = rect_of(p.object()).anchored_position;
  drawers.PontoAbrirHier = drawers.pontofecharHier - Vec2(480, 0);
  p.title("No mapa");
  ui::ScrollRect& list = ui::make_scroll_list(p.object(), screens::theme(), {400, 380});
  size_of(list.object(), 0, 380);
  drawers.hierObj = &list.object();
  // Rows belong under the scrolled content, not the list itself, or they would stay still while
  // the list moves.
  editor.PaiModelosCena = &list.content->object();
}

// Builds the bottom drawer, which moves down by 360 where its panel is 330 high. Its two rows
// start empty and serve the editor as parents for the folder and catalogue buttons.
void project(Kit& kit, gc::Construir& editor, gc::Gaveta& drawers) {
  Panel p = kit.panel({0.5f, 0}, {1880, 330}, "Projeto");
  drawers.RawProj = &p.object();
  drawers.pontofecharProj = rect_of(p.object()).anchored_position;
  drawers.PontoAbrirProj = drawers.pontofecharProj - Vec2(0, 360);
  engine::Object& content = ui::make_element(&p.object(), "Conteudo");
  rect_of(content).stretch({16, 12, 16, 12});
  drawers.projObj = &content;
  auto& layout = content.add<ui::LayoutGroup>(ui::LayoutKind::Vertical);
  layout.spacing = 10;
  layout.control_child_width = layout.control_child_height = true;
  layout.force_expand_height = false;
  Panel column(content);
  // The row heights of 70 and 190 match the button sizes set in makers(). With the gap of 10 and
  // 12 of margin at top and bottom they take 294 of the panel's 330, so a taller button needs a
  // taller panel.
  Panel folders = column.row(70);
  editor.PaiPastas = &folders.object();
  Panel items = column.row(190);
  editor.PaiBotoes = &items.object();
}

/// The editor's tool bar: the drawers, the modes, the tools and the way out.
void toolbar(Kit& kit, gc::Construir& editor, gc::Gaveta& drawers, gc::Guiz& guiz, gc::Clicador& picker) {
  // The eleven buttons of 148 take 1628 of the bar's 1900, which leaves 272 for the gaps between
  // them. Another button would use up more than half of that.
  Panel bar = kit.column({0.5f, 1}, {1900, 96}, "Ferramentas");
  Panel row = bar.row(84);
  auto add = [&](const char* label, const char* icon, std::function<void()> act) {
    ui::Button& b = row.button(label, std::move(act), icon);
    b.object().name = label;
    size_of(b.object(), 148, 84);
  };
  auto ed = engine::Ref<gc::Construir>(&editor);
  auto dr = engine::Ref<gc::Gaveta>(&drawers);
  auto gz = engine::Ref<gc::Guiz>(&guiz);
  add("Catálogo", "category", [dr] {
    if (dr) dr->Project();
  });
  add("Lista", "list", [dr] {
    if (dr) dr->Hierarquia();
  });
  add("Inspetor", "tune", [dr] {
    if (dr) dr->Inspector();
  });
  add("Tocar", "touch_app", [p = engine::Ref<gc::Clicador>(&picker)] {
    if (p) p->EntrarModoSelecionar();
  });
  add("Mover", "open_with", [gz] {
    if (gz) gz->PositionGuiz();
  });
  add("Girar", "rotate_right", [gz] {
    if (gz) gz->RotationGuiz();
  });
  add("Escalar", "zoom_out_map", [gz] {
    if (gz) gz->ScaleGUIz();
  });
  add("Excluir", "delete", [ed] {
    if (ed) ed->Destroy();
  });
  add("Salvar", "save", [ed] {
    if (ed) ed->Salvar();
  });
  add("Jogar", "play_arrow", [ed] {
    if (ed) ed->Jogar();
  });
  add("Sair", "logout", [] {
    // The loader is looked up at the press, not while building, and without one the button does
    // nothing.
    if (auto* loader = engine::world().find_first<game::Carregar>()) loader->Cena("Mapas");
  });
}

/// The buttons on the right edge give way to the inspector drawer, which opens over them.
class GiveWayToInspector final : public engine::Component {
 public:
  // Both references are set by editor_screen after the component is added, and until then a frame
  // does nothing.
  engine::Ref<gc::Gaveta> drawers;
  engine::Ref<engine::Object> buttons;

 private:
  void on_frame() override {
    // The state is read again each frame, so the buttons follow the drawer however it was opened
    // or closed. The component sits on the editor's object and not on the buttons, so it never
    // switches itself off.
    if (drawers && buttons) buttons->set_active(!drawers->inpe);
  }
};

/// The thumb stick, the look area and the up and down buttons of the free camera.
void camera_controls(engine::Object& canvas, engine::Object& right, gc::PlayerMovement& flyer) {
  engine::Object& look = ui::make_element(&canvas, "Olhar");
  ui::Rect& r = rect_of(look);
  r.anchor_min = {0.25f, 0.35f};
  r.anchor_max = {0.75f, 0.85f};
  r.size_delta = {0, 0};
  // The image is fully transparent and only gives the touch pad a surface to be touched on.
  look.add<ui::Image>().color = {0, 0, 0, 0};
  // As the first child it lies behind the rest of the canvas, so buttons over the same area get
  // their touches first.
  look.set_sibling_index(0);
  look.add<ui::TouchPad>().sensitivity = 0.15f;
  for (int dir : {1, -1}) {
    ui::Button& b = ui::make_button(right, screens::theme(), dir > 0 ? "Subir" : "Descer",
                                    dir > 0 ? "arrow_upward" : "arrow_downward");
    // The down button sits at 360 and the up button at 460. Each is 90 high, so a gap of 10 stays
    // between them.
    screens::pin(b.object(), {1, 0}, {200, 90}, {-20, 360 + (dir > 0 ? 100.0f : 0.0f)});
    // Pressing sends the direction, 1 or -1, and letting go sends 0, without which the camera
    // would keep moving.
    b.object().add<screens::HoldButton>().held = [f = engine::Ref<gc::PlayerMovement>(&flyer), dir](bool on) {
      if (f) f->MoveCimaBaixo(on ? dir : 0);
    };
  }
}

/// The physics tools of the aim, over the up and down buttons: each acts a moment after its press on the placed
/// object at the centre of the view.
void aim_tools(engine::Object& canvas, gc::Construir& editor) {
  // The operation is a method name passed as text, so the compiler does not check it. It has to
  // match a method of gc::Componentes, which inspector() adds to the same editor object.
  struct Tool {
    const char* label;
    const char* icon;
    const char* operation;
  };
  const Tool tools[3] = {{"Corpo", "sports_volleyball", "Rigidbody"},
                         {"Malha", "grid_on", "MeshCollider"},
                         {"Caixa", "check_box_outline_blank", "BoxCollider"}};
  for (int i = 0; i < 3; ++i) {
    ui::Button& b = ui::make_button(canvas, screens::theme(), tools[i].label, tools[i].icon);
    b.object().name = std::string("Mira ") + tools[i].operation;
    // The buttons stand at 580, 670 and 760, clear of the up button, which ends at 550. The last
    // one ends at 840, just under the heading at 850.
    screens::pin(b.object(), {1, 0}, {200, 80}, {-20, 580 + 90.0f * i});
    auto& call = b.object().add<gc::Function>();
    call.destino = &editor.object();
    call.NameFunction = tools[i].operation;
    b.on_click.add([f = engine::Ref<gc::Function>(&call)] {
      if (f) f->Func();
    });
  }
  ui::Text& head =
      ui::make_text(canvas, screens::theme(), "Na mira", screens::theme().small_size, ui::TextAnchor::MiddleCenter);
  screens::pin(head.object(), {1, 0}, {200, 50}, {-20, 850});
}

// The editor receives the whole canvas and not just the dialog, the same object that the cancel
// button hides.
void ad_prompt(gc::Construir& editor) {
  Kit kit("Aviso Anuncio", 20);
  Panel d = kit.dialog("Objeto especial", {1100, 520});
  d.text("Assista a um anúncio para colocar este objeto no mapa.", screens::theme().body_size, 2);
  d.button("Assistir", editor, &gc::Construir::ChamarAnuncio, "smart_display", true);
  engine::Object* canvas = &kit.canvas();
  d.button(
      "Cancelar", [ref = engine::Ref<engine::Object>(canvas)] { ref->set_active(false); }, "close");
  editor.AvisoAnuncio = canvas;
}

/// The button that leaves play for editing, shown only while playing.
void play_bar(gc::Construir& editor) {
  Kit kit("Criativo Jogo", 40);
  Panel bar = kit.column({0.5f, 1}, {300, 100}, "Editar");
  bar.button("Editar", editor, &gc::Construir::Edicao, "edit", true);
  editor.ObjetosInstanciadosantes.push_back(&kit.canvas());
}

// Children are made from back to front: the camera controls and the stick first, then the drawers,
// then the tool bar, so that an open drawer covers the stick.
void editor_screen(gc::Construir& editor, gc::Gaveta& drawers, gc::Guiz& guiz, gc::Clicador& picker) {
  Kit kit("Criativo", 5);
  editor.PanelHud = &kit.canvas();
  // The result is used without a test, so edit_camera must have put the movement on the gizmo's
  // object before this runs.
  auto& flyer = *guiz.object().get<gc::PlayerMovement>();
  // One parent for the right edge's controls lets GiveWayToInspector hide them with a single
  // switch.
  engine::Object& right = ui::make_element(&kit.canvas(), "Direita");
  rect_of(right).stretch();
  camera_controls(kit.canvas(), right, flyer);
  aim_tools(right, editor);
  auto& give_way = editor.object().add<GiveWayToInspector>();
  give_way.drawers = &drawers;
  give_way.buttons = &right;
  // The thumb stick lies under the drawers, which cover it while they are open.
  engine::Object& zone = ui::make_element(&kit.canvas(), "Analogico");
  screens::pin(zone, {0, 0}, {300, 300}, {40, 380});
  zone.add<ui::Image>().color = {1, 1, 1, 0.12f};
  zone.add<ui::Joystick>().radius = 120;
  // The aim: where a new object lands.
  ui::Icon& aim = ui::make_icon(kit.canvas(), screens::theme(), "add", 64);
  // The mark lies in the middle of the look area and would otherwise swallow the touches that
  // begin on it.
  aim.raycast_target = false;
  project(kit, editor, drawers);
  hierarchy(kit, editor, drawers);
  inspector(kit, editor, drawers);
  toolbar(kit, editor, drawers, guiz, picker);
  ui::Text& note =
      ui::make_text(kit.canvas(), screens::theme(), "", screens::theme().small_size, ui::TextAnchor::MiddleCenter);
  screens::pin(note.object(), {0.5f, 1}, {1200, 50}, {0, -110});
  editor.Mensagem = &note;
}

/// The keyboard looks round with J, L, I and K, as the look area does by touch.
void keyboard_look() {
  // The scene can be built many times in one run, while the axes must be added once, hence a flag
  // that outlives the scene.
  static bool added = false;
  if (added) return;
  added = true;
  engine::input::add_axis({.name = "Mouse X", .negative = "j", .positive = "l"});
  engine::input::add_axis({.name = "Mouse Y", .negative = "k", .positive = "i"});
}

void build_editor() {
  keyboard_look();
  engine::Object& root = engine::world().create("MODO CRIATIVO");
  set_afternoon_light(engine::world().create("Sol", &root), 600.0f);
  ground(root);
  // This comes before the editor because the display and the play camera stored in it further down
  // are taken from its result.
  GameplayCore core = build_gameplay_core(kStart, 0);
  engine::Object& spawner_object = engine::world().create("InstanteCar", &root);
  spawner_object.set_position(kVehicleAt);
  auto& spawner = spawner_object.add<game::InstanteCar>();
  for (const templates::VehicleSpec& spec : templates::vehicle_specs()) {
    // A category other than car, motorbike or bus ends up among the lorries, so a new category
    // needs its own branch here.
    auto& list = spec.category == templates::VehicleCategory::car         ? spawner.Carros
                 : spec.category == templates::VehicleCategory::motorbike ? spawner.Motos
                 : spec.category == templates::VehicleCategory::bus       ? spawner.Onibus
                                                                          : spawner.Caminhoes;
    // Only the name is filled in, and the two pointers stay null.
    list.push_back({spec.name, nullptr, nullptr});
  }
  engine::Object& o = engine::world().create("Construir");
  auto& editor = o.add<gc::Construir>();
  auto& central = o.add<gc::CentralObj>();
  central.construir = &editor;
  auto& drawers = o.add<gc::Gaveta>();
  auto& picker = o.add<gc::Clicador>();
  picker.construir = &editor;
  picker.gaveta = &drawers;
  editor.Pastas = creative::catalogue();
  editor.makers = makers();
  editor.GerenciarVeiculos = &spawner;
  auto& nav = engine::world().create("NavMesh", &root).add<game::NavBuilder>();
  nav.BoundsSize = {kGround, 200, kGround};
  editor.navegacao = &nav;
  editor.HudJogo = core.hud;
  editor.CameraJogo = &core.camera->object();
  // While playing, the placed objects far from the camera rest, as the edit camera's culling does while editing.
  core.camera->object().add<gc::Otimizacao>();
  // The camera comes before editor_screen, which takes the gizmo and reads the movement beside it.
  gc::Guiz& guiz = edit_camera(editor);
  editor.GuizmoPosition = &engine::world().create("GuizmoPosition");
  editor_screen(editor, drawers, guiz, picker);
  ad_prompt(editor);
  play_bar(editor);
  // The editor makes more labels after this function has ended, and this hook lets it translate
  // them. The loop below covers only what already stands on the two canvases, so it has to come
  // after they are built.
  editor.traduzir = [](const std::string& text) { return lang::tr(text); };
  for (engine::Object* canvas : {editor.PanelHud.get(), editor.AvisoAnuncio.get()})
    if (canvas) lang::translate_all(*canvas);
}

}  // namespace

// The steps run in this order because the editor offers catalogue entries whose templates the
// first step registers.
void build_creative(engine::SceneBuild& build) {
  build.step(1.0f, [] { creative::register_catalogue_templates(); });
  build.step(1.0f, build_editor);
}

}  // namespace content
