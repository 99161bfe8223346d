#pragma once
// The keyboard: keys by name ("w", "space", "shift", "escape", "upArrow", "f1"), pressed and changed this frame.

#include <bitset>
#include <string>
#include <string_view>

#include "engine/input/input_device.h"

namespace engine::input {

/// Which keys are down, by key code.
struct KeyboardState {
  static constexpr int kKeyCount = 512;
  std::bitset<kKeyCount> down;
};

/// The keyboard. Key names are case-blind and may be spelled with blanks ("left shift") or as aliases ("up" for
/// "upArrow", "return" for "enter"); "shift", "ctrl" and "alt" mean either key of the pair.
class Keyboard final : public StatefulDevice<KeyboardState> {
 public:
  Keyboard();

  /// The key's code, or -1 for a name that is no key.
  static int key_code(std::string_view name);
  /// The key's canonical name ("upArrow"), or empty.
  static std::string key_name(int code);

  bool is_pressed(std::string_view key) const { return is_pressed(key_code(key)); }
  bool was_pressed_this_frame(std::string_view key) const { return was_pressed_this_frame(key_code(key)); }
  bool was_released_this_frame(std::string_view key) const { return was_released_this_frame(key_code(key)); }
  bool is_pressed(int code) const { return valid(code) && current_.down[code]; }
  bool was_pressed_this_frame(int code) const { return valid(code) && went_down_[code]; }
  bool was_released_this_frame(int code) const { return valid(code) && went_up_[code]; }
  bool any_key_pressed() const { return current_.down.any(); }

  /// Applies a key event; the input system calls it for every key that changes. A key let go in the frame it
  /// went down is let go at the start of the next, so that every frame-by-frame reader sees the press.
  void set_key(int code, bool down);
  void release_all();

  bool was_used_this_frame() const override { return went_down_.any(); }
  void begin_frame() override;

 private:
  static bool valid(int code) { return code >= 0 && code < KeyboardState::kKeyCount; }
  void set_bit(int code, bool down);

  std::bitset<KeyboardState::kKeyCount> went_down_;
  std::bitset<KeyboardState::kKeyCount> went_up_;
  std::bitset<KeyboardState::kKeyCount> release_next_frame_;
};

}  // namespace engine::input
