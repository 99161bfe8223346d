/*
 * Turns a character's accessory record into a binary stream and back, and keeps it on disk.
 * write_acessorios() puts the fields through Writer in a fixed order, and read_acessorios() walks
 * the same order through Reader, comparing the fixed fields with what they must be, so a change to
 * one side needs its match in the other. Reader remembers its first failure, and a stream that
 * fails at some point gives no record at all. load_acessorios_file() then moves the bad file aside
 * and returns a fresh record.
 */
#include "game/character/accessory_record.h"

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <vector>

#include "engine/core/log.h"
#include "engine/storage/files.h"
#include "engine/storage/paths.h"
#include "game/shell/app_config.h"

namespace game {

// Spelling and order are part of the file format: read_preamble() compares the names one by one,
// so a renamed entry makes existing files unreadable. A slot's worn id stands six places after its
// array, as "CabecaOn" at 6 does for "Cabeca" at 0.
const std::array<const char*, 2 * kSlotsAcessorios> kMembrosAcessorios{"Cabeca",   "Rosto",   "Bracos",   "Peito",
                                                                       "Pes",      "Boca",    "CabecaOn", "RostoOn",
                                                                       "BracosOn", "PeitoOn", "PesOn",    "BocaOn"};

// The range tests come first and keep a bad slot or id from reaching the array.
bool DataBaseAcessorios::owns(int slot, int id) const {
  return slot >= 0 && slot < kSlotsAcessorios && id >= 0 && id < kMaxAcessorios && owned[slot][id];
}

// A slot or id out of range is ignored silently.
void DataBaseAcessorios::set_owned(int slot, int id) {
  if (slot >= 0 && slot < kSlotsAcessorios && id >= 0 && id < kMaxAcessorios) owned[slot][id] = true;
}

namespace {

// Record kinds and type codes of the stream.
enum Record : uint8_t {
  kHeader = 0,
  kClassWithMembersAndTypes = 5,
  kMemberReference = 9,
  kMessageEnd = 11,
  kBinaryLibrary = 12,
  kArraySinglePrimitive = 15,
};
constexpr uint8_t kBinaryPrimitive = 0, kBinaryPrimitiveArray = 7;
constexpr uint8_t kPrimitiveBoolean = 1, kPrimitiveInt32 = 8;

// The ids the writer gives out: 1 for the record, 2 for the library, 3 to 8 for the arrays. When
// reading, only the record's id is fixed; the others may differ as long as the references agree.
constexpr int32_t kRootId = 1, kLibraryId = 2, kFirstArrayId = 3;
constexpr const char* kClassName = "DataBaseAcessorios";
constexpr const char* kLibraryKey = "accessories.library";
constexpr const char* kDefaultLibrary = "Orla";
/// Names in this record are short; a longer length prefix is damage, not a name.
constexpr uint32_t kMaxNameBytes = 1024;

class Writer {
 public:
  void byte(uint8_t b) { out_.push_back(static_cast<char>(b)); }
  // Low byte first on any machine: 64 goes out as 40 00 00 00 in hex, and -1 as four FF bytes.
  void int32(int32_t v) {
    auto u = static_cast<uint32_t>(v);
    for (int i = 0; i < 4; ++i) byte(static_cast<uint8_t>(u >> (8 * i)));
  }
  // The length goes first, seven bits a byte, low bits first.
  void text(std::string_view s) {
    auto n = static_cast<uint32_t>(s.size());
    // A length of 300 becomes the bytes AC 02: its low seven bits are 44, sent as 172 with the
    // high bit set to say that more follows, and 300 >> 7 leaves 2. An empty text still writes its
    // single zero byte, hence the do loop.
    do {
      uint8_t b = n & 0x7f;
      n >>= 7;
      byte(n ? b | 0x80 : b);
    } while (n);
    out_.append(s);
  }
  std::string take() { return std::move(out_); }

 private:
  std::string out_;
};

// Reads in order and never past the end. The first failure clears ok_ and jumps to the end, after
// which numbers read as 0 and texts as empty, so callers may read several fields and check once.
// It views the bytes without copying them, so they must outlive it.
class Reader {
 public:
  explicit Reader(std::string_view bytes) : in_(bytes) {}
  bool ok() const { return ok_; }
  // Also true after a failure, so it proves nothing unless ok_ is checked with it, as expect()
  // does.
  bool at_end() const { return pos_ == in_.size(); }

  uint8_t byte() {
    if (pos_ >= in_.size()) return fail();
    return static_cast<uint8_t>(in_[pos_++]);
  }
  int32_t int32() {
    uint32_t u = 0;
    for (int i = 0; i < 4; ++i) u |= static_cast<uint32_t>(byte()) << (8 * i);
    return static_cast<int32_t>(u);
  }
  std::string text() {
    uint32_t n = 0;
    for (int shift = 0; shift < 35; shift += 7) {
      uint8_t b = byte();
      n |= static_cast<uint32_t>(b & 0x7f) << shift;
      if (!(b & 0x80)) break;
      // A fifth length byte that still asks for another is damage, as 32 bits need no more than
      // five.
      if (shift == 28) return fail(), std::string();
    }
    // Compares with what is left instead of adding to pos_; pos_ never exceeds the size, so the
    // subtraction cannot wrap.
    if (n > kMaxNameBytes || n > in_.size() - pos_) return fail(), std::string();
    std::string s(in_.substr(pos_, n));
    pos_ += n;
    return s;
  }
  // Gives ok_, not the condition: a byte missing at the end reads as 0 and might satisfy the
  // condition, yet the check must still fail.
  bool expect(bool condition) {
    if (!condition) fail();
    return ok_;
  }

 private:
  uint8_t fail() {
    ok_ = false;
    pos_ = in_.size();
    return 0;
  }

  std::string_view in_;
  size_t pos_ = 0;
  bool ok_ = true;
};

std::string library_display_name(std::string_view library) {
  return std::string(library) + ", Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
}

// An empty setting counts as not set.
std::string library_setting() {
  const std::string& configured = app_config().get(kLibraryKey);
  return configured.empty() ? kDefaultLibrary : configured;
}

// Twelve names come first, then twelve type codes, then twelve element types, the arrays before
// the worn ids in each run. read_preamble() expects exactly this grouping.
void write_class(Writer& w) {
  w.byte(kClassWithMembersAndTypes);
  w.int32(kRootId);
  w.text(kClassName);
  w.int32(static_cast<int32_t>(kMembrosAcessorios.size()));
  for (const char* name : kMembrosAcessorios) w.text(name);
  for (int i = 0; i < kSlotsAcessorios; ++i) w.byte(kBinaryPrimitiveArray);
  for (int i = 0; i < kSlotsAcessorios; ++i) w.byte(kBinaryPrimitive);
  for (int i = 0; i < kSlotsAcessorios; ++i) w.byte(kPrimitiveBoolean);
  for (int i = 0; i < kSlotsAcessorios; ++i) w.byte(kPrimitiveInt32);
  w.int32(kLibraryId);
}

// The header, the library and the class description, checked against what this record must be. Gives the
// library's id.
bool read_preamble(Reader& r, int32_t& library_id) {
  // The && chain also fixes the order of the reads: left to right, as the fields lie in the
  // stream.
  if (!r.expect(r.byte() == kHeader && r.int32() == kRootId && r.int32() == -1 && r.int32() == 1 && r.int32() == 0))
    return false;
  if (!r.expect(r.byte() == kBinaryLibrary)) return false;
  library_id = r.int32();
  r.text();  // Whatever library wrote the file, the class below is the only one read.
  if (!r.expect(r.byte() == kClassWithMembersAndTypes && r.int32() == kRootId && r.text() == kClassName)) return false;
  if (!r.expect(r.int32() == static_cast<int32_t>(kMembrosAcessorios.size()))) return false;
  for (const char* name : kMembrosAcessorios)
    if (!r.expect(r.text() == name)) return false;
  for (int i = 0; i < 2 * kSlotsAcessorios; ++i)
    if (!r.expect(r.byte() == (i < kSlotsAcessorios ? kBinaryPrimitiveArray : kBinaryPrimitive))) return false;
  for (int i = 0; i < 2 * kSlotsAcessorios; ++i)
    if (!r.expect(r.byte() == (i < kSlotsAcessorios ? kPrimitiveBoolean : kPrimitiveInt32))) return false;
  // The class has to name the library announced before it.
  return r.expect(r.int32() == library_id);
}

// The six boolean arrays, in any order, each exactly one of the ids that the members refer to.
bool read_arrays(Reader& r, const std::array<int32_t, kSlotsAcessorios>& refs, DataBaseAcessorios& record) {
  std::array<bool, kSlotsAcessorios> seen{};
  for (int n = 0; n < kSlotsAcessorios; ++n) {
    if (!r.expect(r.byte() == kArraySinglePrimitive)) return false;
    int32_t id = r.int32();
    int slot = -1;
    // With references 3 to 8, an array with id 5 fills slot 2. Filled slots are passed over, so an
    // array that repeats leaves slot at -1 and fails, and six successful rounds mean that all six
    // slots are filled.
    for (int s = 0; s < kSlotsAcessorios; ++s)
      if (refs[s] == id && !seen[s]) slot = s;
    if (!r.expect(slot >= 0 && r.int32() == kMaxAcessorios && r.byte() == kPrimitiveBoolean)) return false;
    seen[slot] = true;
    for (int i = 0; i < kMaxAcessorios; ++i) {
      uint8_t b = r.byte();
      // A flag byte other than 0 or 1 counts as damage, not as true.
      if (!r.expect(b <= 1)) return false;
      record.owned[slot][i] = b == 1;
    }
  }
  return true;
}

}  // namespace

std::string write_acessorios(const DataBaseAcessorios& record, std::string_view library) {
  Writer w;
  w.byte(kHeader);
  w.int32(kRootId);
  w.int32(-1);
  w.int32(1);
  w.int32(0);
  w.byte(kBinaryLibrary);
  w.int32(kLibraryId);
  w.text(library_display_name(library));
  write_class(w);
  // The owned members hold only references here; the flags themselves follow after the worn ids.
  for (int s = 0; s < kSlotsAcessorios; ++s) {
    w.byte(kMemberReference);
    w.int32(kFirstArrayId + s);
  }
  for (int worn : record.worn) w.int32(worn);
  // Each array takes 74 bytes: 1 for the kind, 4 for the id, 4 for the length, 1 for the element
  // type and 64 flags.
  for (int s = 0; s < kSlotsAcessorios; ++s) {
    w.byte(kArraySinglePrimitive);
    w.int32(kFirstArrayId + s);
    w.int32(kMaxAcessorios);
    w.byte(kPrimitiveBoolean);
    for (bool owned : record.owned[s]) w.byte(owned ? 1 : 0);
  }
  w.byte(kMessageEnd);
  return w.take();
}

std::optional<DataBaseAcessorios> read_acessorios(std::string_view bytes) {
  Reader r(bytes);
  int32_t library_id = 0;
  if (!read_preamble(r, library_id)) return std::nullopt;
  std::array<int32_t, kSlotsAcessorios> refs{};
  for (int s = 0; s < kSlotsAcessorios; ++s) {
    if (!r.expect(r.byte() == kMemberReference)) return std::nullopt;
    refs[s] = r.int32();
    // An array must be an object of its own, not the record itself.
    if (!r.expect(refs[s] != kRootId && refs[s] != library_id)) return std::nullopt;
  }
  DataBaseAcessorios record;
  // A stream that ends among these gives zeros, and the first expect() in read_arrays() then
  // rejects it.
  for (int& worn : record.worn) worn = r.int32();
  if (!read_arrays(r, refs, record)) return std::nullopt;
  if (!r.expect(r.byte() == kMessageEnd && r.at_end())) return std::nullopt;
  return record;
}

std::string acessorios_path(const std::string& nome_personagem) {
  return engine::data_path() + "/" + nome_personagem + ".dvn";
}

AcessoriosCarregados load_acessorios_file(const std::string& path) {
  namespace fs = std::filesystem;
  std::error_code ec;
  if (!fs::exists(path, ec)) return {{}, AcessoriosOrigem::Ausente};
  std::optional<std::string> bytes = engine::read_file(path);
  // A file that gave no bytes and one whose bytes do not parse are treated alike from here on.
  std::optional<DataBaseAcessorios> record = bytes ? read_acessorios(*bytes) : std::nullopt;
  if (record) return {*record, AcessoriosOrigem::Lido};
  std::string aside = path + ".damaged";
  // Takes the first free name so that earlier damaged copies survive: "x.dvn.damaged", then
  // "x.dvn.damaged-2", then "x.dvn.damaged-3".
  for (int n = 2; fs::exists(aside, ec); ++n) aside = path + ".damaged-" + std::to_string(n);
  fs::rename(path, aside, ec);
  // rename() resets ec, so this sees its outcome and nothing left over from exists().
  if (ec)
    engine::log_error("The accessories file {} cannot be read nor moved aside: {}", path, ec.message());
  else
    engine::log_warning("The accessories file {} cannot be read: kept as {}, starting afresh", path, aside);
  return {{}, AcessoriosOrigem::Danificado};
}

bool save_acessorios_file(const std::string& path, const DataBaseAcessorios& record) {
  std::string error;
  if (engine::AtomicFile::write(path, write_acessorios(record, library_setting()), &error)) return true;
  engine::log_error("{}", error);
  return false;
}

}  // namespace game
