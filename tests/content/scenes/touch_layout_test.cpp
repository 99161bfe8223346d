// The thumb controls of a map's display: under the touch scheme they come up, on screen and clear of each other and
// of the display's panels, from 4:3 to 21:9, on foot and with each of the car's steering sets.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "content/scenes/scene_list.h"
#include "content/screens/hold_button.h"
#include "engine/core/display.h"
#include "engine/scene/object.h"
#include "engine/ui/joystick_kit.h"
#include "engine/ui/rect.h"
#include "game/game_fixture.h"
#include "game/input/input_handler.h"
#include "game/input/touch_driving.h"
#include "game/shell/ui_manager.h"

using namespace engine;

namespace {

struct Placed {
  std::string name;
  engine::Rect rect;
};

bool overlap(const engine::Rect& a, const engine::Rect& b) {
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

/// Square thumb controls are drawn round, so two of them touch only when their circles do.
bool covers(const engine::Rect& a, const engine::Rect& b) {
  auto round = [](const engine::Rect& r) { return std::abs(r.w - r.h) < 0.5f; };
  if (!round(a) || !round(b)) return overlap(a, b);
  return glm::distance(a.center(), b.center()) < (a.w + b.w) / 2;
}

class TouchLayoutTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    if (!scenes().has("Vila")) content::register_scenes();
    ASSERT_TRUE(scenes().load("Vila"));
    frames(2);
    bridge_ = game::UIManager::instance.get();
    ASSERT_TRUE(bridge_);
  }

  /// What a thumb presses, shown under `root`: buttons, sticks, the wheel and the attack pad.
  std::vector<Placed> thumb_controls(Object& root) {
    std::vector<Placed> out;
    auto add = [&](Component* c) {
      if (c->object().active() && c->object().is_child_of(root)) out.push_back({c->object().name, rect(c->object())});
    };
    for (auto* c : world().find_all<content::screens::HoldButton>()) add(c);
    for (auto* c : world().find_all<ui::Joystick>()) add(c);
    for (auto* c : world().find_all<game::SteeringWheel>()) add(c);
    for (auto* c : world().find_all<game::UIBotaoAtirar>()) add(c);
    return out;
  }
  /// The display's panels that stay up while playing: bars, radar, cash, rounds, speed and fuel.
  std::vector<Placed> panels() {
    std::vector<Placed> out;
    for (const char* name : {"Barras", "RadarUI", "Dinheiro", "Municao", "Velocimetro", "Combustivel"})
      for (auto* r : world().find_all<ui::Rect>())
        if (r->object().name == name && r->object().active()) out.push_back({name, rect(r->object())});
    return out;
  }
  static engine::Rect rect(Object& o) { return o.get<ui::Rect>()->screen_rect(); }

  void expect_clear(Object& root, const char* what) {
    for (auto [w, h] : {std::pair{960, 720}, {1280, 720}, {1680, 720}, {2560, 1080}}) {
      display().width = w;
      display().height = h;
      frames(1);
      std::vector<Placed> controls = thumb_controls(root);
      ASSERT_GE(controls.size(), 5u) << what;
      std::vector<Placed> fixed = panels();
      for (size_t i = 0; i < controls.size(); ++i) {
        const engine::Rect& r = controls[i].rect;
        EXPECT_TRUE(r.x >= 0 && r.y >= 0 && r.x + r.w <= w && r.y + r.h <= h)
            << what << " " << w << "x" << h << ": " << controls[i].name << " leaves the screen";
        for (size_t j = i + 1; j < controls.size(); ++j)
          EXPECT_FALSE(covers(r, controls[j].rect))
              << what << " " << w << "x" << h << ": " << controls[i].name << " covers " << controls[j].name;
        for (const Placed& p : fixed)
          EXPECT_FALSE(overlap(r, p.rect))
              << what << " " << w << "x" << h << ": " << controls[i].name << " covers " << p.name;
      }
    }
  }

  game::UIManager* bridge_ = nullptr;
};

TEST_F(TouchLayoutTest, ThumbControlsShowUnderTouchOnlyAndCoverNothingOnFootOrDriving) {
  Object& foot = *bridge_->PlayerUI->find("ControlesToque");
  EXPECT_FALSE(foot.active_self()) << "the keyboard plays without them";
  game::InputHandler::ChangeScheme(game::deviceType::Touchscreen);
  EXPECT_TRUE(foot.active_self());
  expect_clear(*bridge_->PlayerUI, "on foot");

  bridge_->PlayerCanvasGroup(false);  // seated, as the door does it
  bridge_->CarUI->set_active(true);
  frames(1);
  Object& car = *bridge_->CarUI->find("ControlesToque");
  ASSERT_TRUE(car.active_self());
  for (const char* set : {"Setas", "Volante"}) {
    for (const char* other : {"Setas", "Volante", "Sensor"}) car.find(other)->set_active(std::string(other) == set);
    expect_clear(car, set);
  }
  bridge_->CarUI->set_active(false);
  bridge_->MotoUI->set_active(true);
  frames(1);
  Object& bike = *bridge_->MotoUI->find("ControlesToque");
  ASSERT_TRUE(bike.find("Grau")->active_self());
  expect_clear(bike, "motorbike with arrows");
  bike.find("Setas")->set_active(false);
  bike.find("Grau")->set_active(false);
  bike.find("AnalogicoMoto")->set_active(true);
  expect_clear(bike, "motorbike with its stick");
  game::InputHandler::ChangeScheme(game::deviceType::Gamepad);
  EXPECT_FALSE(bike.active_self());
  EXPECT_FALSE(foot.active_self());
}

}  // namespace
