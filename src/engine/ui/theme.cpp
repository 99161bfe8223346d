/*
 * Supplies the tint sets for the two kinds of control; the accent set starts from the control set
 * and replaces all but the normal tint, so a change to that one reaches both.
 */
#include "engine/ui/theme.h"

namespace engine::ui {

ColorBlock Theme::control_colors() const {
  ColorBlock c;
  c.normal = {1, 1, 1, 1};
  c.highlighted = {1.3f, 1.3f, 1.3f, 1};
  c.pressed = {0.6f, 0.6f, 0.62f, 1};
  c.selected = {1.2f, 1.2f, 1.2f, 1};
  c.disabled = {0.55f, 0.55f, 0.55f, 0.55f};
  return c;
}

ColorBlock Theme::accent_colors() const {
  ColorBlock c = control_colors();
  c.highlighted = {1.08f, 1.08f, 1.08f, 1};
  c.pressed = {0.8f, 0.74f, 0.68f, 1};
  c.selected = {1.05f, 1.05f, 1.05f, 1};
  c.disabled = {0.4f, 0.4f, 0.4f, 0.6f};
  return c;
}

}  // namespace engine::ui
