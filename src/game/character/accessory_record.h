#pragma once
// What a character owns and wears of its accessories, and the small binary file that keeps it: one
// `DataBaseAcessorios` object in the published binary object-serialisation stream (header, library, class with
// members and types, the member values, six boolean arrays, end of message).

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace game {

/// The six body slots, in the order of the shop's tabs and of every record.
enum class SlotAcessorio { Cabeca, Rosto, Bracos, Peito, Pes, Boca };
inline constexpr int kSlotsAcessorios = 6;
/// Accessory ids lie in 0 .. kMaxAcessorios - 1 within each slot.
inline constexpr int kMaxAcessorios = 64;

/// The record of one character: an owned flag per accessory id and the worn id (-1 for none) of each slot.
struct DataBaseAcessorios {
  std::array<std::array<bool, kMaxAcessorios>, kSlotsAcessorios> owned{};
  std::array<int, kSlotsAcessorios> worn{-1, -1, -1, -1, -1, -1};

  /// False for an id outside 0..63.
  bool owns(int slot, int id) const;
  void set_owned(int slot, int id);
  /// The worn id of the slot, -1 for none.
  int worn_id(int slot) const { return worn[slot]; }

  bool operator==(const DataBaseAcessorios&) const = default;
};

/// The member names of the record, in file order: the six owned arrays, then the six worn ids.
extern const std::array<const char*, 2 * kSlotsAcessorios> kMembrosAcessorios;

/// The stream of one record; `library` is the code library's name written in the library record.
std::string write_acessorios(const DataBaseAcessorios& record, std::string_view library);
/// The record of a stream, or nothing unless the bytes are exactly one such record.
std::optional<DataBaseAcessorios> read_acessorios(std::string_view bytes);

/// How a record was found on disk.
enum class AcessoriosOrigem { Lido, Ausente, Danificado };

/// The record of the file at `path`: read, fresh when missing, or fresh when unreadable after the bad file has been
/// moved aside (so that the next save cannot destroy what a player may still recover).
struct AcessoriosCarregados {
  DataBaseAcessorios record;
  AcessoriosOrigem origem = AcessoriosOrigem::Lido;
};
AcessoriosCarregados load_acessorios_file(const std::string& path);
/// Replaces the file atomically; false, with a logged reason, when it cannot be written.
bool save_acessorios_file(const std::string& path, const DataBaseAcessorios& record);

/// `<data folder>/<NomePersonagem>.dvn`.
std::string acessorios_path(const std::string& nome_personagem);

}  // namespace game
