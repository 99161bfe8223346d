#pragma once
// The accessories that the playable characters wear: hats, glasses, wristwear, neckwear and bags, shoes and things
// in the mouth. Each is made for the body it goes on, so that it fits that body's head, hair, build and height.

#include <string>
#include <vector>

#include "content/art/humanoid.h"
#include "content/art/model.h"

namespace content::art {

/// The accessory models, by the slot they go in and their look within it.
enum class AccessoryKind {
  cap,
  straw_hat,
  sunglasses,
  round_glasses,
  watch,
  wristbands,
  bead_necklace,
  backpack,
  sneakers,
  boots,
  moustache,
  lollipop,
};

/// One piece of an accessory: its model in the space of the bone it follows.
struct AccessoryPiece {
  std::string bone;  ///< A rig bone name.
  Model model;
};

/// The one or two pieces (a left and a right one) of that accessory, fitted to the look.
std::vector<AccessoryPiece> accessory(AccessoryKind kind, const HumanoidLook& look);

}  // namespace content::art
