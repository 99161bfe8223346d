#pragma once
// The things in the town that people use: a bed, a television and its picture, a public toilet booth, a small room
// to hold them, and notes of cash dropped in the street. Each stands on y = 0 with its front facing -z, in metres.

#include "content/art/model.h"

namespace content::art {

/// A single bed 0.95 × 2.0 m, its head at +z, the mattress top kBedTop high.
Model bed();
inline constexpr float kBedTop = 0.5f;  ///< Metres.
/// A flat television on a low cabinet, its screen (dark while off) on the front.
Model television();
/// The lit picture that covers the television's screen while it is on.
Model television_picture();
/// A small room open at the front: floor, back and side walls, a roof with an awning, 5 × 4 m.
Model small_room();
inline constexpr float kRoomWidth = 5, kRoomDepth = 4;  ///< Metres.
/// A blue public toilet booth with its door open to the front and a urinal on the back wall inside.
Model toilet_booth();
/// A few banknotes folded together, lying flat.
Model cash_notes();

}  // namespace content::art
