#pragma once
// The police post of the seafront: a small white booth with a blue band, windows all round, a door and a light bar
// on its roof.

#include "content/art/model.h"

namespace content::art {

/// The booth's outer size, metres: width (x), height and depth (z); its door faces -z.
inline constexpr engine::Vec3 kPolicePostSize{2.8f, 2.7f, 2.4f};

Model police_post();

}  // namespace content::art
