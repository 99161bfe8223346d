/*
 * Edits one line of UTF-8 text and keeps its label, placeholder and caret image in step. Typed and
 * assigned text both pass through accepted, which filters by content type and limit; edit keys
 * change text_ directly. caret_ is a byte offset that must stay on a code point boundary, because
 * insertion and erasure use it as is. Clicking, submitting or calling activate gives focus, and
 * losing it raises on_end_edit. on_frame then blinks the caret and scrolls the text under it.
 */
#include "engine/ui/input_field.h"

#include "engine/core/time.h"
#include "engine/ui/event_system.h"
#include "engine/ui/font.h"
#include "engine/ui/rect.h"
#include "engine/ui/text.h"

namespace engine::ui {

namespace {

constexpr double kBlinkSeconds = 0.53;

size_t count_code_points(const std::string& s) { return decode_utf8(s).size(); }

bool masked(ContentType t) { return t == ContentType::Password || t == ContentType::Pin; }

// Writes one code point as UTF-8, with the lead byte telling the length: U+20AC takes the
// three-byte branch and becomes E2 82 AC.
std::string encode(char32_t c) {
  std::string out;
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
  return out;
}

bool is_digit(char32_t c) { return c >= '0' && c <= '9'; }
bool is_ascii_letter(char32_t c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

}  // namespace

void InputField::set_text(std::string value) {
  std::string before = text_;
  set_text_without_notify(std::move(value));
  // Compared after filtering, so setting "12a" on an integer field that holds "12" raises no
  // event.
  if (text_ != before) on_value_changed(text_);
}

void InputField::set_text_without_notify(std::string value) {
  // accepted reads text_ and caret_ for the limit, the leading minus and the decimal point. Both
  // must be cleared first, or the old text would restrict the new one.
  text_.clear();
  caret_ = 0;
  std::string keep = accepted(value);
  text_ = keep;
  caret_ = text_.size();
  update_visuals();
}

// The part of typed text that fits the content type and the character limit, inserted at the caret.
std::string InputField::accepted(const std::string& typed) const {
  std::string out;
  size_t have = count_code_points(text_);
  bool has_point = text_.find_first_of(".,") != std::string::npos;
  size_t at = caret_;
  for (const auto& cp : decode_utf8(typed)) {
    char32_t c = cp.value;
    // The limit counts code points, not bytes, and cuts off the rest of the input; zero or a
    // negative limit means none.
    if (character_limit > 0 && have >= static_cast<size_t>(character_limit)) break;
    // Drops control characters, including newline and tab, along with U+FFFD, the replacement
    // character.
    if (c < 0x20 || c == 0x7F || c == 0xFFFD) continue;
    // True until something is accepted at the very start, so "a-5" in an empty integer field still
    // gives "-5".
    bool first = at == 0 && out.empty();
    bool ok = true;
    switch (content_type) {
      case ContentType::IntegerNumber: ok = is_digit(c) || (c == '-' && first); break;
      case ContentType::DecimalNumber:
        ok = is_digit(c) || (c == '-' && first) || ((c == '.' || c == ',') && !has_point);
        // Point and comma share one allowance: "-1.5.2" typed into an empty decimal field becomes
        // "-1.52".
        if (c == '.' || c == ',') has_point = true;
        break;
      case ContentType::Pin: ok = is_digit(c); break;
      case ContentType::Alphanumeric: ok = is_digit(c) || is_ascii_letter(c); break;
      case ContentType::Name: ok = !is_digit(c); break;
      case ContentType::EmailAddress: ok = c != ' '; break;
      default: break;
    }
    if (!ok) continue;
    out += encode(c);
    ++have;
  }
  return out;
}

std::string InputField::shown() const {
  if (!masked(content_type)) return text_;
  // One asterisk per code point, which lets on_frame turn the caret into an offset in the mask by
  // counting code points.
  return std::string(count_code_points(text_), '*');
}

void InputField::activate() {
  if (!is_interactable() || focused_) return;
  focused_ = true;
  caret_ = text_.size();
  focus_time_ = time().unscaled_now;
  // focused_ is already set here, so an activate call made during selection returns at once.
  if (EventSystem::current().selected() != &object()) select();
}

void InputField::deactivate() {
  if (!focused_) return;
  // Cleared before the event, so a listener that calls deactivate again doesn't raise on_end_edit
  // twice.
  focused_ = false;
  update_visuals();
  on_end_edit(text_);
}

void InputField::on_pointer_click(PointerEvent&) { activate(); }

void InputField::on_submit(NavigationEvent& e) {
  if (focused_)
    deactivate();
  else
    activate();
  e.used = true;
}

void InputField::on_deselect() { deactivate(); }

void InputField::on_disable() {
  Selectable::on_disable();
  deactivate();
}

void InputField::on_text(const std::string& utf8) {
  std::string add = accepted(utf8);
  // Fully rejected input changes nothing: no event, and the blink isn't restarted.
  if (add.empty()) return;
  text_.insert(caret_, add);
  caret_ += add.size();
  focus_time_ = time().unscaled_now;
  update_visuals();
  on_value_changed(text_);
}

void InputField::on_edit_key(EditKey key) {
  auto cps = decode_utf8(text_);
  // Code point boundaries around the caret.
  size_t before = 0, after = text_.size();
  for (const auto& cp : cps) {
    // Leaves before at the start of the last code point ahead of the caret. In "aé" with the caret
    // at byte 3, before is 1, so Backspace removes both bytes of the é.
    if (cp.offset < caret_) before = cp.offset;
    if (cp.offset == caret_) after = cp.offset + cp.length;
  }
  std::string old = text_;
  switch (key) {
    case EditKey::Backspace:
      if (caret_ > 0) {
        text_.erase(before, caret_ - before);
        caret_ = before;
      }
      break;
    case EditKey::Delete:
      if (caret_ < text_.size()) text_.erase(caret_, after - caret_);
      break;
    case EditKey::Left: caret_ = caret_ > 0 ? before : 0; break;
    case EditKey::Right: caret_ = caret_ < text_.size() ? after : text_.size(); break;
    case EditKey::Home: caret_ = 0; break;
    case EditKey::End: caret_ = text_.size(); break;
  }
  // Restarting the blink keeps the caret visible right after each key.
  focus_time_ = time().unscaled_now;
  update_visuals();
  // Keys that only move the caret, or delete nothing, raise no event.
  if (text_ != old) on_value_changed(text_);
}

void InputField::update_visuals() {
  if (Text* t = text_component.get()) t->text = shown();
  if (Graphic* p = placeholder.get()) {
    bool show = text_.empty();
    if (p->enabled() != show) p->set_enabled(show);
  }
}

// A line longer than the field slides sideways so that the caret stays inside the clipped area.
void InputField::keep_caret_visible(Text& t, float caret_x) {
  Rect* tr = t.object().get<Rect>();
  Object* area_object = t.object().parent();
  Rect* area = area_object ? area_object->get<Rect>() : nullptr;
  if (!tr || !area) return;
  float width = area->rect().w;
  float margin = t.style.size * 0.5f;
  float shift = tr->anchored_position.x;
  // Starts from the current shift, so the text moves only when the caret would leave the area.
  // With width 200, margin 10 and the caret at 250, shift becomes -60; moving the caret back to 30
  // then makes it -30.
  if (caret_x + shift > width - margin) shift = width - margin - caret_x;
  if (caret_x + shift < 0) shift = -caret_x;
  if (!focused_ || t.layout().extent.x <= width) shift = 0;
  tr->anchored_position.x = std::min(0.0f, shift);
}

void InputField::on_frame() {
  Selectable::on_frame();
  update_visuals();
  Image* c = caret.get();
  Text* t = text_component.get();
  if (!c || !t) return;
  // One period is 1.06 seconds, with the caret visible during the first half, counted from the
  // last edit or focus.
  bool blink_on = std::fmod(time().unscaled_now - focus_time_, 2 * kBlinkSeconds) < kBlinkSeconds;
  bool show = focused_ && blink_on;
  if (c->enabled() != show) c->set_enabled(show);
  size_t shown_offset = masked(content_type) ? count_code_points(text_.substr(0, caret_)) : caret_;
  // Done before the hidden caret returns below, so scrolling keeps up during the dark half of the
  // blink.
  keep_caret_visible(*t, t->caret_x(shown_offset));
  if (!show) return;
  // The caret sits in the text's rectangle, before the character at the caret, as tall as a line.
  Rect* cr = c->object().get<Rect>();
  if (!cr) return;
  const TextLayout& l = t->layout();
  float line = l.line_height > 0 ? l.line_height : t->style.size * 1.3f;
  // Empty text may have no line to measure, so the baseline is estimated: a height of 40 and a
  // line of 26 give 20 - 7.8 = 12.2.
  float baseline = l.lines.empty() ? t->object().get<Rect>()->rect().h * 0.5f - line * 0.3f : l.lines[0].baseline;
  cr->anchor_min = cr->anchor_max = {0, 0};
  cr->pivot = {0.5f, 0};
  cr->size_delta = {std::max(2.0f, t->style.size * 0.08f), line * 0.8f};
  // The pivot is at the bottom, so the caret starts a fifth of a line below the baseline to cover
  // descenders.
  cr->anchored_position = {t->caret_x(shown_offset), baseline - line * 0.2f};
}

}  // namespace engine::ui
