#pragma once
// The inside of a home: the room's shell with its windows and door, and the furniture that makes it lived in. Each
// piece stands on y = 0 with its front facing -z, in metres; the room's floor is centred on the origin.

#include <vector>

#include "content/art/model.h"
#include "engine/core/math.h"

namespace content::art {

/// A hole in one of a room's walls, measured along the wall as seen from inside, left to right, and up from the
/// floor (metres).
struct RoomOpening {
  enum Wall { front, right, back, left } wall = back;
  float along = 0;  ///< Centre, from the wall's left end.
  float bottom = 0.9f;
  float width = 1.4f;
  float height = 1.4f;
  bool door = false;  ///< A doorway closed by a door leaf; otherwise a glazed window.
};

/// What a room is: its inner size, the paint of its walls, one wall in bare brick and its openings.
struct RoomPlan {
  float width = 8;                 ///< Metres along x.
  float depth = 6;                 ///< Metres along z; the front wall is at -depth/2.
  float height = 3.2f;             ///< Metres, floor to ceiling: room for the camera over the shoulder.
  unsigned wall_color = 0xf1e6d2;  ///< sRGB.
  RoomOpening::Wall brick_wall = RoomOpening::left;
  std::vector<RoomOpening> openings;
};
inline constexpr float kRoomWallThickness = 0.2f;  ///< Metres, outside the inner size.

/// The room seen from inside: a plank floor, painted walls (one in brick) with skirting, a ceiling, the windows'
/// glass and frames and the door leaves.
Model room_shell(const RoomPlan& room);

/// A three-seat sofa 2.1 m wide; its seat cushions are kSofaSeatHeight high and its front is at -z.
Model sofa();
inline constexpr float kSofaSeatHeight = 0.45f;  ///< Metres.
inline constexpr float kSofaDepth = 0.9f;        ///< Metres.
/// A dining table for two with its chairs, a fruit bowl on top.
Model dining_set();
/// A kitchen run 2.6 m long against a wall at +z: cupboards, worktop, sink, hob, wall cabinets and a fridge at its
/// right end.
Model kitchen();
inline constexpr float kKitchenLength = 2.6f, kKitchenDepth = 0.62f;  ///< Metres.
/// A tall wardrobe with two doors, 1.6 m wide and 0.6 m deep.
Model wardrobe();
/// A bedside table with a lamp on it; the lamp's shade is at kBedsideLampHeight.
Model bedside_table();
inline constexpr float kBedsideLampHeight = 0.85f;  ///< Metres.
/// A standard lamp with a fabric shade, its bulb at kFloorLampHeight.
Model floor_lamp();
inline constexpr float kFloorLampHeight = 1.55f;  ///< Metres.
/// A round ceiling light hanging from y = 0 downwards, its lit globe kPendantDrop below.
Model pendant_lamp();
inline constexpr float kPendantDrop = 0.45f;  ///< Metres.
/// A rug `width` by `length` with a border.
Model rug(float width, float length, unsigned color);
/// A potted plant about 1.1 m tall.
Model potted_plant();
/// A framed picture on a wall, its back at z = 0 and facing -z, its centre at y = 0.
Model wall_picture(unsigned color, float width = 0.7f, float height = 0.5f);
/// A bookshelf 1.0 m wide and 1.8 m tall, stocked.
Model bookshelf();

}  // namespace content::art
