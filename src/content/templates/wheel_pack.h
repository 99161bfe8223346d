#pragma once
// The workshop's wheel pack as a car's wheel loader uses it: one wheel template per model and variation, made at
// the car's wheel size.

#include <memory>

namespace game {
struct RodasSO;
}

namespace content::templates {

/// The pack for wheels of this radius and width (metres), its templates registered on first use and shared by every
/// car with wheels of that size.
std::shared_ptr<const game::RodasSO> wheel_pack(float radius, float width = 0);

}  // namespace content::templates
