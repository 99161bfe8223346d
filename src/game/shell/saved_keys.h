#pragma once
// Every saved setting's key, spelled once.

namespace game::keys {

inline constexpr const char* kDinheiroCash = "DinheiroCash";          ///< int: the money balance.
inline constexpr const char* kJogadorEscolhido = "JogadorEscolhido";  ///< int: the chosen character.
inline constexpr const char* kAviso1 = "Aviso1";                      ///< int: 1 once the tutorial was dismissed.
inline constexpr const char* kVeiculo = "Veiculo";                    ///< text: the vehicle-shop tab to open.
inline constexpr const char* kTipo = "Tipo";                          ///< text: the chosen vehicle category.
inline constexpr const char* kIdiomaAtual = "IdiomaAtual";            ///< int: the language, in the settings' order.

inline constexpr const char* kSobrevivencia = "sobrevivencia";  ///< int: 0 turns hunger, thirst and food shops off.
inline constexpr const char* kControle = "Controle";            ///< int: touch steering, 0 arrows, 1 wheel, 2 tilt.
inline constexpr const char* kAnalogMoto = "AnalogMoto";  ///< int: 1 puts the motorbike stick in the wheelie's place.
inline constexpr const char* kTrafegoOn = "trafegoOn";    ///< int: 0 turns the street traffic off.

inline constexpr const char* kQuality = "quality";            ///< int: the drawing quality level.
inline constexpr const char* kShadow = "shadow";              ///< int: 0 no shadows, 1 hard only, 2 all.
inline constexpr const char* kAnisotropic = "anisotropic";    ///< int: 0 off, 1 on, 2 forced on.
inline constexpr const char* kAntialiasing = "antialiasing";  ///< int: index of the sample counts 0, 2, 4, 8.
inline constexpr const char* kResolution = "resolution";      ///< int: index of the divisors 4, 3, 2, 1.
inline constexpr const char* kResDefaultX = "ResDefaultX";    ///< int: the full drawing width, pixels.
inline constexpr const char* kResDefaultY = "ResDefaultY";    ///< int: the full drawing height, pixels.

/// A vehicle's workshop keys are its template name, this suffix, then one of the names below.
inline constexpr const char* kWorkshopSuffix = "(Clone)";
inline constexpr const char* kFarolR = "rFarol";  ///< float 0..1: headlight red.
inline constexpr const char* kFarolG = "gFarol";  ///< float 0..1: headlight green.
inline constexpr const char* kFarolB = "bFarol";  ///< float 0..1: headlight blue.
inline constexpr const char* kSusp = "Susp";      ///< float: front suspension travel, metres.
inline constexpr const char* kSusp2 = "Susp2";    ///< float: rear suspension travel, metres.
inline constexpr const char* kSize = "Size";      ///< float: front wheel scale.
inline constexpr const char* kSize2 = "Size2";    ///< float: rear wheel scale.

}  // namespace game::keys
