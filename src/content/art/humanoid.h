#pragma once
// The one human rig and the bodies made on it. The rig is plain data, so that the animation can make a bone object
// for each bone by name; the body is a skinned mesh bound to it.
//
// Rest pose: standing on y = 0, facing +z (the left side towards -x), arms hanging at the sides. Every bone's rest
// rotation is the identity, so a bone's rest local position is all that places it.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "content/art/model.h"

namespace content::art {

/// One bone of the rig.
struct Bone {
  std::string name;             ///< Its role: "hips", "left_forearm" and so on.
  int parent = -1;              ///< An earlier bone, or -1 for the root.
  engine::Vec3 local_position;  ///< Metres from the parent, at rest.
};

/// The bones of a body, parents before children.
struct Rig {
  std::vector<Bone> bones;

  /// The bone's index, or -1.
  int find(std::string_view name) const;
  /// Where the bone stands at rest, in the model's space.
  engine::Vec3 rest_position(int bone) const;
};

/// The bone names, in rig order.
const std::vector<std::string>& humanoid_bone_names();
/// The human rig for a body `height` metres tall.
Rig humanoid_rig(float height = 1.75f);

enum class HairStyle { none, short_hair, curly, long_hair, ponytail };

/// How a body looks. Colours are sRGB.
struct HumanoidLook {
  float height = 1.75f;  ///< Metres, shoes included.
  float build = 0.5f;    ///< 0 slim .. 1 heavy: the width of the body and limbs.
  float curves = 0;      ///< 0 .. 1: narrower waist, wider hips.
  unsigned skin = 0xc68b5e;
  unsigned shirt = 0xf4f4f0;
  unsigned trousers = 0x3b5a8a;
  unsigned shoes = 0x2a2a2a;
  unsigned hair_color = 0x2b1d14;
  HairStyle hair = HairStyle::short_hair;
  bool shorts = false;  ///< Bare shins below the knee.
  bool long_sleeves = false;
};

/// A skinned body and the rig that it is bound to.
struct Humanoid {
  Model model;  ///< Its mesh carries up to four bone weights a vertex and one bind pose a bone.
  Rig rig;
};

Humanoid humanoid(const HumanoidLook& look = {});

}  // namespace content::art
