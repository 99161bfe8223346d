#pragma once
// Every saved setting's key, spelled once.

namespace game::keys {

inline constexpr const char* kDinheiroCash = "DinheiroCash";          ///< int: the money balance.
inline constexpr const char* kJogadorEscolhido = "JogadorEscolhido";  ///< int: the chosen character.
inline constexpr const char* kAviso1 = "Aviso1";                      ///< int: 1 once the tutorial was dismissed.
inline constexpr const char* kVeiculo = "Veiculo";                    ///< text: the vehicle-shop tab to open.
inline constexpr const char* kTipo = "Tipo";                          ///< text: the chosen vehicle category.

inline constexpr const char* kSobrevivencia = "sobrevivencia";  ///< int: 0 turns hunger, thirst and food shops off.

}  // namespace game::keys
