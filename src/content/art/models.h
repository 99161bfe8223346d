#pragma once
// The town's first models. Each stands on y = 0 with its front facing -z (towards a camera looking along +z), in
// metres, with occlusion baked in.

#include <cstdint>

#include "content/art/model.h"

namespace content::art {

/// A coconut palm, its lean, height and fronds varied by the seed.
Model palm_tree(uint32_t seed = 1);
/// A seafront street lamp about 6 m tall, its arm reaching out over -z, towards the road in front.
Model street_lamp();
/// A park bench of wooden slats on two cast legs, 1.8 m long.
Model bench();
/// A food and drink stand with a striped awning and a counter at the front.
Model kiosk(uint32_t seed = 1);

/// What varies between apartment blocks.
struct ApartmentBlock {
  int floors = 4;      ///< Storeys, the shop floor included.
  float width = 12;    ///< Metres along the street.
  float depth = 10;    ///< Metres back from the street.
  unsigned color = 0;  ///< Wall colour (sRGB); 0 picks a pastel by seed.
  uint32_t seed = 1;   ///< Balconies, awnings and shop colours.
  bool shop = true;    ///< A shop front with an awning on the ground floor.
};
/// A pastel block of flats: windows on every side, balconies, awnings and a shop on the street.
Model apartment_block(const ApartmentBlock& block = {});
/// A small two-storey house for the hillside, raw brick or painted, with a blue water tank on its flat roof.
Model hillside_house(uint32_t seed = 1);

/// Which traffic sign.
enum class Sign { stop, give_way, no_entry, pedestrian_crossing, speed_limit };
/// A sign on a 2.6 m post.
Model traffic_sign(Sign sign);

/// The soft shadow under a person or a vehicle: a flat patch facing up, just above the ground, `width` across x
/// and `length` along z.
Model blob_shadow(float width = 0.9f, float length = 0.9f);

/// A straight kerb `length` metres long along +z, the road on its -x side and the pavement on its +x side.
Model kerb_segment(float length = 4);
/// What a road segment carries.
struct RoadSegment {
  float length = 20;      ///< Metres along +z.
  float width = 10;       ///< Metres across, kerb to kerb.
  int lanes = 2;          ///< Dashed lines between lanes; a solid line at each edge.
  bool crossing = false;  ///< A zebra crossing across the middle.
};
/// A straight stretch of asphalt with its markings, centred on x = 0 and starting at z = 0.
Model road_segment(const RoadSegment& road = {});

}  // namespace content::art
