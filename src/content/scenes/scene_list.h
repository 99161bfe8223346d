#pragma once
// Every scene of the game, in build order, and every template.

namespace content {
void register_scenes();
}  // namespace content
