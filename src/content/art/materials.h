#pragma once
// The materials that models share, and the colours of the town. Colours are sRGB, as a painter would pick them.

#include "content/art/model.h"

namespace content::art::materials {

Material plaster();  ///< Rendered walls; the wall colour comes from the vertex colours.
Material paint();    ///< Smooth painted metal and wood: poles, frames, furniture.
Material metal();    ///< Bare or galvanised metal.
Material window();   ///< A framed pane; its texture spans each pane once.
Material glass();    ///< Clear glass: shop fronts, lamp covers, windscreens.
Material roof_tiles();
Material bricks();  ///< Bare brick walls, their colour in the texture.
Material wood();
Material fabric();   ///< Awnings, seats, clothes.
Material foliage();  ///< Palm fronds, bushes.
Material asphalt();
Material lane_paint();
Material wave_paving();
Material concrete();  ///< Kerbs, slabs, bare walls.
Material light();     ///< Lamp bulbs and lit signs: drawn bright whatever the sun does.
Material skin();
Material hair();
Material blob_shadow();  ///< The soft shadow under people and vehicles.

}  // namespace content::art::materials

namespace content::art::colors {

inline constexpr unsigned kWhitePlaster = 0xeeeae0;
inline constexpr unsigned kPastelPink = 0xf4c9d0;
inline constexpr unsigned kPastelYellow = 0xf6e0a0;
inline constexpr unsigned kPastelMint = 0xb6e2cf;
inline constexpr unsigned kPastelBlue = 0xafd2e8;
inline constexpr unsigned kPastelPeach = 0xf5c4a0;
inline constexpr unsigned kPastelLilac = 0xd2c2e8;
inline constexpr unsigned kConcrete = 0xb9b4aa;
inline constexpr unsigned kDarkMetal = 0x2f3638;
inline constexpr unsigned kWoodBrown = 0x9a6a3e;
inline constexpr unsigned kPalmTrunk = 0x8a7258;
inline constexpr unsigned kPalmLeaf = 0x3f8a3a;
inline constexpr unsigned kTankBlue = 0x2d6fb7;
inline constexpr unsigned kSignRed = 0xc8202a;
inline constexpr unsigned kSignBlue = 0x1f5aa6;
inline constexpr unsigned kSignYellow = 0xf2c230;

/// The pastel wall colours that blocks choose from.
inline constexpr unsigned kPastels[] = {kPastelPink,  kPastelYellow, kPastelMint,  kPastelBlue,
                                        kPastelPeach, kPastelLilac,  kWhitePlaster};

}  // namespace content::art::colors
