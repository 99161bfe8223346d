/*
 * Measures the frame rate and draws the camera through a half-size temporary texture, and
 * separately turns engine log messages into clickable list entries. The texture lives for one
 * camera pass: the callback before culling takes it, and the one after rendering copies it to the
 * screen and gives it back. Log messages go through two stages: a callback queues them under a
 * mutex, and the next frame takes the queue and builds the entries.
 */
#include "game/shell/dev_overlays.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/app/platform.h"
#include "engine/core/display.h"
#include "engine/core/time.h"
#include "engine/scene/object.h"
#include "engine/scene/templates.h"
#include "engine/ui/debug_label.h"
#include "engine/ui/graphic.h"
#include "engine/ui/selectable.h"

namespace game {

int FPSDisplay::resX = 1920;
int FPSDisplay::resY = 1080;
std::string ConsoleRunTime::myLog;

namespace {
constexpr int kFpsTarget = 300;
const engine::Color kLabelColor{0.95f, 0.95f, 0.95f, 1};
}  // namespace

// The fraction is dropped and short numbers are padded: 7 gives "07FPS", 144 gives "144FPS".
std::string FPSDisplay::label_text(float fps) { return fmt::format("{:02}FPS", static_cast<int>(fps)); }

void FPSDisplay::on_start() {
  timeleft = updateInterval;
  engine::keep_screen_awake(true);
  engine::time().target_frame_rate = kFpsTarget;
  resX = engine::display().width / 2;
  resY = engine::display().height / 2;
  if (auto* camera = get<engine::Camera>()) {
    engine::Ref<FPSDisplay> self(this);
    camera->on_before_cull = [self](engine::Camera& c) {
      if (self) self->before_cull(c);
    };
    camera->on_after_render = [self](engine::Camera& c) {
      if (self) self->after_render(c);
    };
  }
}

void FPSDisplay::on_frame() {
  // Real frame time: a paused game (time scale 0) still draws frames, and has no scaled time to divide by.
  const float dt = engine::time().unscaled_delta;
  timeleft -= dt;
  if (dt > 0) accum += 1 / dt;
  ++frames;
  if (timeleft <= 0) {
    timeleft = updateInterval;
    // The mean of the single frames' rates, not frames divided by time: frames of 0.125 s and 0.5
    // s give rates 8 and 2, so 5, where 2 / 0.625 s would give 3.2.
    fps = frames > 0 ? std::ceil(accum / static_cast<float>(frames)) : 0;
    accum = 0;
    frames = 0;
  }
}

void FPSDisplay::after_frame() {
  const auto& d = engine::display();
  const float h = static_cast<float>(label_height(d.height));
  engine::ui::DebugLabel::label({0, static_cast<float>(d.height) - h, static_cast<float>(d.width), h}, label_text(fps),
                                h, kLabelColor);
}

void FPSDisplay::on_destroy() {
  if (auto* camera = get<engine::Camera>()) {
    camera->on_before_cull = nullptr;
    camera->on_after_render = nullptr;
    camera->target = nullptr;
  }
  // A target is still held here only if the component goes between before_cull and after_render;
  // otherwise after_render has already released it.
  if (cameraTarget) engine::RenderTexture::release_temporary(cameraTarget);
  cameraTarget = nullptr;
  engine::keep_screen_awake(false);
}

void FPSDisplay::before_cull(engine::Camera& camera) {
  cameraTarget = engine::RenderTexture::get_temporary(resX, resY, true);
  camera.target = cameraTarget;
}

void FPSDisplay::after_render(engine::Camera& camera) {
  camera.target = nullptr;
  if (!cameraTarget) return;
  cameraTarget->blit_to_screen();
  engine::RenderTexture::release_temporary(cameraTarget);
  cameraTarget = nullptr;
}

void ConsoleRunTime::on_enable() {
  // The callback holds a plain pointer to this component, so on_disable must remove it. It only
  // queues; widgets are touched in on_frame.
  listener_ = engine::add_log_callback([this](engine::LogLevel level, std::string_view text) {
    std::lock_guard lock(mutex_);
    waiting_.push_back({level, std::string(text)});
  });
}

void ConsoleRunTime::on_disable() {
  engine::remove_log_callback(listener_);
  listener_ = 0;
  std::lock_guard lock(mutex_);
  waiting_.clear();
}

void ConsoleRunTime::on_frame() {
  std::vector<Message> messages;
  {
    std::lock_guard lock(mutex_);
    // The swap empties the queue and ends the locked section quickly. Entries are built without
    // the lock, so a message logged meanwhile can still be queued, for the next frame.
    messages.swap(waiting_);
  }
  for (const Message& m : messages) take(m);
}

void ConsoleRunTime::take(const Message& message) {
  output = message.text;
  stack.clear();  // the engine's messages carry no stack trace
  myLog = message.text + "\n" + myLog;
  trim_history(myLog);
  switch (message.level) {
    case engine::LogLevel::Error: add_entry(error); break;
    case engine::LogLevel::Warning: add_entry(atention); break;
    case engine::LogLevel::Info: add_entry(debug); break;
  }
}

void ConsoleRunTime::add_entry(const engine::ui::Sprite& icon) {
  const engine::Vec3 at = PontoSpawn ? PontoSpawn->position() : engine::Vec3(0);
  const engine::Quat turn = PontoSpawn ? PontoSpawn->rotation() : engine::Quat(1, 0, 0, 0);
  engine::Object* entry = engine::templates().instantiate(sinal, at, turn);
  if (!entry) return;
  if (ConsoleView) entry->set_parent(ConsoleView.get(), false);
  const std::string text = output + "\n" + stack;
  if (engine::Object* picture = entry->child(1))
    if (auto* image = picture->get<engine::ui::Image>()) image->sprite = icon;
  if (engine::Object* label = entry->child(0))
    if (auto* t = label->get<engine::ui::Text>()) t->set(text);
  if (auto* button = entry->get<engine::ui::Button>()) {
    button->on_click.clear();
    // The text is captured by value: output is overwritten by the next message, but each entry
    // must keep showing its own.
    button->on_click.add([self = engine::Ref<ConsoleRunTime>(this), text] {
      if (self) self->Description(text);
    });
  }
}

void ConsoleRunTime::Description(const std::string& text) {
  if (textoDescription) textoDescription->set(" " + text);
}

void ConsoleRunTime::trim_history(std::string& history) {
  // Counted and cut in whole characters: a byte that continues a character never starts one.
  auto starts_character = [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; };
  // cut becomes the byte index where character number 4001 starts. A history of 5000 characters
  // stays whole, while 5001 are cut to 4000, so cuts come in batches and not with every message. A
  // two-byte letter counts once.
  size_t characters = 0, cut = history.size();
  for (size_t i = 0; i < history.size(); ++i) {
    if (!starts_character(history[i])) continue;
    if (characters == kHistoryKept) cut = i;
    ++characters;
  }
  if (characters > kHistoryLimit) history.resize(cut);
}

}  // namespace game
