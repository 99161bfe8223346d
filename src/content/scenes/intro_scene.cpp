/*
 * Sets the splash up in one pass: the seafront, a fixed camera looking at it, and a canvas with a
 * tint, the name and a subtitle on top. Nothing here moves or ends the splash; the intro component
 * and the input handler are added last, when the camera and the canvas already exist.
 */
#include "content/scenes/intro_scene.h"

#include "content/lang/texts.h"
#include "content/scenes/seafront.h"
#include "content/templates/input_handler.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect.h"
#include "engine/ui/text.h"
#include "game/shell/qv_intro.h"

namespace content {

using engine::Color;
using engine::Vec2;
using engine::Vec3;
namespace ui = engine::ui;

namespace {

engine::Object& splash_canvas() {
  engine::Object& canvas = engine::world().create("Splash");
  canvas.add<ui::Canvas>();
  canvas.add<ui::CanvasScaler>();
  canvas.add<ui::Rect>().stretch();

  engine::Object& shade = engine::world().create("Sombra", &canvas);
  shade.add<ui::Rect>().stretch();
  // An alpha of 0.18 lets about 82% of the scene through, enough to calm the picture without
  // hiding it.
  shade.add<ui::Image>().color = Color{0.02f, 0.04f, 0.08f, 0.18f};

  engine::Object& title = engine::world().create("Titulo", &canvas);
  title.add<ui::Rect>().set_anchor({0.5f, 0.58f}, {1200, 220});
  auto& t = title.add<ui::Text>();
  t.text = "ORLA";
  t.style.size = 190;
  t.style.font = ui::FontStyle::Bold;
  t.color = Color::rgb(0xffb547);
  t.shadow = true;

  engine::Object& subtitle = engine::world().create("Subtitulo", &canvas);
  subtitle.add<ui::Rect>().set_anchor({0.5f, 0.44f}, {1400, 80});
  auto& s = subtitle.add<ui::Text>();
  s.text = "Uma cidade à beira-mar";
  // Called after the text is set, as it works on the label itself. The name above gets no such
  // call and keeps its spelling.
  lang::translate(s);
  s.style.size = 46;
  s.color = Color::rgb(0xf4f1ea);
  s.shadow = true;
  return canvas;
}

}  // namespace

void build_intro() {
  build_seafront();
  engine::Object& cam = engine::world().create("Main Camera");
  cam.set_tag("MainCamera");
  auto& camera = cam.add<engine::Camera>();
  camera.field_of_view = 50;
  camera.far_clip = 600;
  cam.set_position({-34, 2.2f, -38});
  cam.look_at({14, 6.0f, -16});
  splash_canvas();
  engine::world().create("Intro").add<game::QVIntro>();
  make_input_handler();
}

}  // namespace content
