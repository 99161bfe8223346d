#pragma once
// A line of text that the player types.

#include <string>

#include "engine/ui/selectable.h"

namespace engine::ui {

class Text;
class Image;

/// What an input field accepts, and whether it hides what is typed.
enum class ContentType { Standard, IntegerNumber, DecimalNumber, Alphanumeric, Name, EmailAddress, Password, Pin };

/// Takes keyboard text while focused (after a click, or submit while selected); shows a placeholder while empty and a
/// blinking caret while editing.
class InputField : public Selectable, public PointerClickHandler, public SubmitHandler, public TextInputHandler {
 public:
  Ref<Text> text_component;
  Ref<Graphic> placeholder;
  Ref<Image> caret;
  int character_limit = 0;  ///< Characters (code points); 0 for no limit.
  ContentType content_type = ContentType::Standard;
  Event<const std::string&> on_value_changed;
  Event<const std::string&> on_end_edit;

  const std::string& text() const { return text_; }
  void set_text(std::string value);
  void set_text_without_notify(std::string value);
  bool is_focused() const { return focused_; }
  void activate();
  void deactivate();
  /// Byte offset of the caret in the text.
  size_t caret_position() const { return caret_; }

  void on_pointer_click(PointerEvent& e) override;
  void on_submit(NavigationEvent& e) override;
  void on_deselect() override;
  bool wants_text() const override { return focused_ && is_interactable(); }
  void on_text(const std::string& utf8) override;
  void on_edit_key(EditKey key) override;

 protected:
  void on_frame() override;
  void on_disable() override;

 private:
  std::string accepted(const std::string& typed) const;
  std::string shown() const;
  void update_visuals();
  void keep_caret_visible(Text& t, float caret_x);
  std::string text_;
  size_t caret_ = 0;
  bool focused_ = false;
  double focus_time_ = 0;
};

}  // namespace engine::ui
