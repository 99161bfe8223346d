#include "game/shell/qv_intro.h"

#include "engine/scene/scene_manager.h"

namespace game {

void QVIntro::on_start() { start_routine(open_menu()); }

engine::Routine QVIntro::open_menu() {
  co_await engine::wait_seconds(TempoDeLoad);
  // The only load by build index.
  engine::scenes().load(1);
}

}  // namespace game
