/*
 * Holds the one Display, built with its defaults on first use.
 */
#include "engine/core/display.h"

namespace engine {
Display& display() {
  static Display d;
  return d;
}
}  // namespace engine
