#pragma once
// Wheels: a tyre and a rim, made by one builder at any radius. The workshop's pack is a row of rim designs, each in
// a few finishes; buses, trucks and bikes wear designs of their own from the same builder.
//
// A wheel is centred on its origin, turning about x, its face (the rim's design) towards -x, as a left wheel wears
// it; a right wheel wears it mirrored (scale -1 in x).

#include <string>

#include "content/art/model.h"

namespace content::art {

/// The rim designs.
enum class RimDesign {
  hubcap,       ///< A pressed steel wheel under a plastic hubcap: the factory wheel.
  five_spoke,   ///< Five broad alloy spokes.
  star,         ///< Ten thin spokes in a star.
  dish,         ///< A deep dish with a polished lip and six round holes.
  rally,        ///< A flat disc with four square windows.
  truck,        ///< A heavy steel wheel with ten studs round a raised hub.
  bike_spokes,  ///< A motorbike's wire-spoked rim.
  bike_cast,    ///< A motorbike's three-spoke cast wheel.
};

/// What a wheel looks like.
struct WheelLook {
  RimDesign rim = RimDesign::hubcap;
  int finish = 0;        ///< Colour and finish of the rim (see `wheel_finish_count`); out of range gives 0.
  float radius = 0.3f;   ///< Metres, to the tread.
  float width = 0;       ///< Metres across the tread; 0 takes the design's usual width for the radius.
  bool knobbly = false;  ///< Off-road tread blocks.
};

/// The one wheel builder.
Model wheel(const WheelLook& look);

/// The finishes of a design: silver, graphite, gold, white and so on.
int wheel_finish_count(RimDesign rim);
std::string wheel_finish_name(RimDesign rim, int finish);

/// The workshop's pack: models by index, each with its variations (finishes).
int wheel_pack_size();
RimDesign wheel_pack_design(int model);  ///< Out of range gives the standard design.
int wheel_pack_variations(int model);
/// A pack wheel at `radius`; a model or variation outside the pack gives the standard wheel (model 0, variation 0).
Model wheel_model(int model, int variation, float radius, float width = 0);

}  // namespace content::art
