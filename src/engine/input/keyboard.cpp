/*
 * Translates key names to SDL scancodes and back, and tracks which keys are down and which changed
 * during the frame. Events enter through set_key(), which updates the key's bit and then the
 * shared bit of its left and right pair; the controls made in the constructor read the same bits.
 * begin_frame() has to run before a frame's events, since it clears the change sets and then
 * applies the releases postponed from the frame before.
 */
#include "engine/input/keyboard.h"

#include <SDL2/SDL.h>

#include <array>
#include <cctype>

namespace engine::input {
namespace {
// Either key of a pair, kept in codes that no scancode uses.
constexpr int kShift = KeyboardState::kKeyCount - 1;
constexpr int kCtrl = KeyboardState::kKeyCount - 2;
// The lowest of the three pair codes, 509, so "code >= kAlt" recognises a pair and loops that stop
// below kAlt visit only real keys.
constexpr int kAlt = KeyboardState::kKeyCount - 3;

struct KeyName {
  const char* name;
  int code;
};

// Canonical names first: each becomes a control of the keyboard.
constexpr KeyName kKeys[] = {
    {"space", SDL_SCANCODE_SPACE},
    {"enter", SDL_SCANCODE_RETURN},
    {"escape", SDL_SCANCODE_ESCAPE},
    {"tab", SDL_SCANCODE_TAB},
    {"backspace", SDL_SCANCODE_BACKSPACE},
    {"delete", SDL_SCANCODE_DELETE},
    {"insert", SDL_SCANCODE_INSERT},
    {"home", SDL_SCANCODE_HOME},
    {"end", SDL_SCANCODE_END},
    {"pageUp", SDL_SCANCODE_PAGEUP},
    {"pageDown", SDL_SCANCODE_PAGEDOWN},
    {"upArrow", SDL_SCANCODE_UP},
    {"downArrow", SDL_SCANCODE_DOWN},
    {"leftArrow", SDL_SCANCODE_LEFT},
    {"rightArrow", SDL_SCANCODE_RIGHT},
    {"leftShift", SDL_SCANCODE_LSHIFT},
    {"rightShift", SDL_SCANCODE_RSHIFT},
    {"leftCtrl", SDL_SCANCODE_LCTRL},
    {"rightCtrl", SDL_SCANCODE_RCTRL},
    {"leftAlt", SDL_SCANCODE_LALT},
    {"rightAlt", SDL_SCANCODE_RALT},
    {"capsLock", SDL_SCANCODE_CAPSLOCK},
    {"minus", SDL_SCANCODE_MINUS},
    {"equals", SDL_SCANCODE_EQUALS},
    {"leftBracket", SDL_SCANCODE_LEFTBRACKET},
    {"rightBracket", SDL_SCANCODE_RIGHTBRACKET},
    {"backslash", SDL_SCANCODE_BACKSLASH},
    {"semicolon", SDL_SCANCODE_SEMICOLON},
    {"quote", SDL_SCANCODE_APOSTROPHE},
    {"backquote", SDL_SCANCODE_GRAVE},
    {"comma", SDL_SCANCODE_COMMA},
    {"period", SDL_SCANCODE_PERIOD},
    {"slash", SDL_SCANCODE_SLASH},
    {"numpadEnter", SDL_SCANCODE_KP_ENTER},
    {"numpadPlus", SDL_SCANCODE_KP_PLUS},
    {"numpadMinus", SDL_SCANCODE_KP_MINUS},
    {"shift", kShift},
    {"ctrl", kCtrl},
    {"alt", kAlt},
};

// Searched by key_code() alone: an alias gets no control of its own and is not returned by
// key_name().
constexpr KeyName kAliases[] = {
    {"return", SDL_SCANCODE_RETURN},
    {"esc", SDL_SCANCODE_ESCAPE},
    {"up", SDL_SCANCODE_UP},
    {"down", SDL_SCANCODE_DOWN},
    {"left", SDL_SCANCODE_LEFT},
    {"right", SDL_SCANCODE_RIGHT},
    {"control", kCtrl},
    {"leftControl", SDL_SCANCODE_LCTRL},
    {"rightControl", SDL_SCANCODE_RCTRL},
    {"pgup", SDL_SCANCODE_PAGEUP},
    {"pgdown", SDL_SCANCODE_PAGEDOWN},
};

// "Left Shift", "left_shift" and "leftShift" name the same key.
std::string normalised(std::string_view name) {
  std::string out;
  for (char c : name)
    if (c != ' ' && c != '_' && c != '-') out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

// Expects a normalised name and computes the codes that run in sequence, so these keys need no
// table entries. Returns -1 when the name has none of these forms.
int letter_or_digit_code(const std::string& n) {
  if (n.size() == 1 && n[0] >= 'a' && n[0] <= 'z') return SDL_SCANCODE_A + (n[0] - 'a');
  if (n.size() == 1 && n[0] >= '1' && n[0] <= '9') return SDL_SCANCODE_1 + (n[0] - '1');
  // SDL places 0 after 9, so it does not fit the formula for 1 to 9.
  if (n == "0") return SDL_SCANCODE_0;
  // "digit7" is looked up again as "7".
  if (n.size() == 6 && n.rfind("digit", 0) == 0) return letter_or_digit_code(n.substr(5));
  if (n.size() == 7 && n.rfind("numpad", 0) == 0 && std::isdigit(static_cast<unsigned char>(n[6])))
    return n[6] == '0' ? SDL_SCANCODE_KP_0 : SDL_SCANCODE_KP_1 + (n[6] - '1');
  // A lone "f" has already matched as a letter. "f5" parses to 5 and gives F5, while "f13" fails
  // the range check.
  if ((n.size() == 2 || n.size() == 3) && n[0] == 'f') {
    int f = std::atoi(n.c_str() + 1);
    if (f >= 1 && f <= 12) return SDL_SCANCODE_F1 + f - 1;
  }
  return -1;
}

int pair_of(int code) {
  switch (code) {
    case SDL_SCANCODE_LSHIFT:
    case SDL_SCANCODE_RSHIFT: return kShift;
    case SDL_SCANCODE_LCTRL:
    case SDL_SCANCODE_RCTRL: return kCtrl;
    case SDL_SCANCODE_LALT:
    case SDL_SCANCODE_RALT: return kAlt;
    default: return -1;
  }
}
}  // namespace

int Keyboard::key_code(std::string_view name) {
  std::string n = normalised(name);
  if (int code = letter_or_digit_code(n); code >= 0) return code;
  // Both sides are normalised, so "Page Up" and the table's "pageUp" meet as "pageup".
  for (const auto& k : kKeys)
    if (normalised(k.name) == n) return k.code;
  for (const auto& k : kAliases)
    if (normalised(k.name) == n) return k.code;
  return -1;
}

// Mirrors the ranges of letter_or_digit_code(), and the constructor uses the result as the
// control's path. The two must agree, or a control's name would not lead back to its key.
std::string Keyboard::key_name(int code) {
  if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z)
    return std::string(1, static_cast<char>('a' + code - SDL_SCANCODE_A));
  if (code >= SDL_SCANCODE_1 && code <= SDL_SCANCODE_9)
    return std::string(1, static_cast<char>('1' + code - SDL_SCANCODE_1));
  if (code == SDL_SCANCODE_0) return "0";
  if (code >= SDL_SCANCODE_F1 && code <= SDL_SCANCODE_F12) return "f" + std::to_string(code - SDL_SCANCODE_F1 + 1);
  if (code >= SDL_SCANCODE_KP_1 && code <= SDL_SCANCODE_KP_9)
    return "numpad" + std::to_string(code - SDL_SCANCODE_KP_1 + 1);
  if (code == SDL_SCANCODE_KP_0) return "numpad0";
  for (const auto& k : kKeys)
    if (k.code == code) return k.name;
  return {};
}

Keyboard::Keyboard() : StatefulDevice("Keyboard", {"Keyboard"}, "Keyboard", true) {
  auto key = [this](int code, bool synthetic) -> InputControl& {
    auto& c = add(key_name(code), ControlType::Button,
                  [code](const KeyboardState& s) { return Vec2(s.down[code] ? 1 : 0, 0); });
    c.synthetic = synthetic;
    return c;
  };
  for (int i = 0; i < 26; ++i) key(SDL_SCANCODE_A + i, false).character = std::string(1, static_cast<char>('a' + i));
  // Follows the scancode order 1 to 9 and then 0, so index 9 is the "0" key and takes the last
  // character of the string.
  for (int i = 0; i < 10; ++i) key(SDL_SCANCODE_1 + i, false).character = std::string(1, "1234567890"[i]);
  for (int i = 0; i < 12; ++i) key(SDL_SCANCODE_F1 + i, false);
  for (int i = 0; i < 10; ++i) key(SDL_SCANCODE_KP_1 + i, false);
  for (const auto& k : kKeys) {
    auto& c = key(k.code, k.code >= kAlt);
    if (k.code == SDL_SCANCODE_RETURN || k.code == SDL_SCANCODE_KP_ENTER) c.usages = {"Submit"};
    if (k.code == SDL_SCANCODE_ESCAPE) c.usages = {"Cancel", "Back"};
    if (k.code == SDL_SCANCODE_SPACE) c.character = " ";
  }
  // The pair bits cannot make this true by themselves, because they are set only while one of
  // their keys is down.
  add("anyKey", ControlType::Button, [](const KeyboardState& s) { return Vec2(s.down.any() ? 1 : 0, 0); }).synthetic =
      true;
}

void Keyboard::set_bit(int code, bool down) {
  // Repeated events for an unchanged key stop here, so auto-repeat does not look like a new press.
  if (current_.down[code] == down) return;
  current_.down[code] = down;
  (down ? went_down_ : went_up_)[code] = true;
}

void Keyboard::set_key(int code, bool down) {
  // Pair codes are refused because their bits are derived below from the real keys.
  if (!valid(code) || code >= kAlt) return;
  // A key that went down this frame stays down and its release is remembered. A further press in
  // the same frame clears the flag, so down, up, down leaves the key held.
  release_next_frame_[code] = !down && went_down_[code];
  if (release_next_frame_[code]) return;
  set_bit(code, down);
  // With both shifts held, letting go of the left one keeps kShift down, and letting go of the
  // right one then clears it.
  if (int pair = pair_of(code); pair >= 0) {
    bool either = false;
    for (int k = 0; k < kAlt; ++k)
      if (pair_of(k) == pair && current_.down[k]) either = true;
    set_bit(pair, either);
  }
}

// Going through set_key() keeps the pairs correct, and a key pressed this very frame is let go at
// the next begin_frame().
void Keyboard::release_all() {
  for (int k = 0; k < kAlt; ++k)
    if (current_.down[k]) set_key(k, false);
}

void Keyboard::begin_frame() {
  StatefulDevice::begin_frame();
  went_down_.reset();
  went_up_.reset();
  // set_key() writes to release_next_frame_, so the loop works from a copy. went_down_ must
  // already be empty, or set_key() would postpone the same releases again. The releases then count
  // as changes of the new frame.
  auto late = release_next_frame_;
  release_next_frame_.reset();
  for (int k = 0; k < kAlt; ++k)
    if (late[k]) set_key(k, false);
}

}  // namespace engine::input
