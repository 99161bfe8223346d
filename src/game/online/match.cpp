/*
 * Writes and reads the match and lobby records on the wire, and computes MD5 digests. Optional
 * values start with a presence flag and lists with a count, and each reader takes the fields in
 * exactly the order its writer puts them. Readers fill local values and hand them over at the end,
 * so a failed read leaves the caller's value as it was. The digest code pads the text to whole
 * 64-byte blocks and folds them one by one into four words of state.
 */
#include "game/online/match.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace game::online {

using engine::net::NetReader;
using engine::net::NetWriter;

Match::Match(std::string id, std::string scene_name, engine::Object* host, bool is_public)
    : matchID(std::move(id)),
      scene(std::move(scene_name)),
      publicMatch(is_public),
      players(std::make_shared<SyncListGameObject>()) {
  players->emplace_back(host);
}

bool Match::operator==(const Match& o) const {
  // The player lists are compared by pointer, not by content: copies that share one list stay
  // equal after a join, while separate lists of the same objects make two records differ.
  return matchID == o.matchID && scene == o.scene && publicMatch == o.publicMatch && inMatch == o.inMatch &&
         matchFull == o.matchFull && players == o.players;
}

void write(NetWriter& w, const Match& m) {
  // The presence flag is written even though a record is certain here, because the reader of a
  // plain Match goes through the optional one and expects it.
  w.boolean(true);
  w.text(m.matchID);
  w.text(m.scene);
  w.boolean(m.publicMatch);
  w.boolean(m.inMatch);
  w.boolean(m.matchFull);
  w.boolean(m.players != nullptr);
}

void write(NetWriter& w, const std::optional<Match>& m) {
  if (m) return write(w, *m);
  w.boolean(false);
}

bool read(NetReader& r, std::optional<Match>& m) {
  bool present = false;
  if (!r.boolean(present)) return false;
  if (!present) return m.reset(), true;
  Match in;
  bool has_players = false;
  if (!r.text(in.matchID) || !r.text(in.scene) || !r.boolean(in.publicMatch) || !r.boolean(in.inMatch) ||
      !r.boolean(in.matchFull) || !r.boolean(has_players)) {
    return false;
  }
  // The reader gets a new, empty list, so player_count() is 0 on a received record however many
  // players the server has.
  if (has_players) in.players = std::make_shared<SyncListGameObject>();
  m = std::move(in);
  return true;
}

bool read(NetReader& r, Match& m) {
  std::optional<Match> in;
  if (!read(r, in) || !in) return false;  // the registry never lists a missing record
  m = std::move(*in);
  return true;
}

void write(NetWriter& w, const std::optional<LobbyPlayer>& p) {
  w.boolean(p.has_value());
  if (!p) return;
  w.text(p->displayName);
  w.i32(p->avatarIndex);
}

bool read(NetReader& r, std::optional<LobbyPlayer>& p) {
  bool present = false;
  if (!r.boolean(present)) return false;
  if (!present) return p.reset(), true;
  LobbyPlayer in;
  if (!r.text(in.displayName) || !r.i32(in.avatarIndex)) return false;
  p = std::move(in);
  return true;
}

void write(NetWriter& w, const LobbyPlayers& list) {
  // A count of -1 stands for no list at all, which a reader must be able to tell from a list of 0
  // rows.
  if (!list) return w.i32(-1);
  w.i32(static_cast<int32_t>(list->size()));
  for (const LobbyPlayer& p : *list) write(w, std::optional<LobbyPlayer>(p));
}

bool read(NetReader& r, LobbyPlayers& list) {
  int32_t count = 0;
  // The count is checked before the loop, so a bad one cannot drive it: 64 passes, 65 and -2 fail.
  if (!r.i32(count) || count < -1 || count > kMaxLobbyRows) return false;
  if (count == -1) return list.reset(), true;
  std::vector<LobbyPlayer> rows;
  for (int32_t i = 0; i < count; ++i) {
    std::optional<LobbyPlayer> row;
    if (!read(r, row)) return false;
    if (row) rows.push_back(std::move(*row));  // an absent element carries no row
  }
  list = std::move(rows);
  return true;
}

bool is_match_scene(std::string_view scene) {
  return std::find(std::begin(kMatchScenes), std::end(kMatchScenes), scene) != std::end(kMatchScenes);
}

// --- MD5 ----------------------------------------------------------------------------------------------------------

namespace {

constexpr uint32_t kShift[64] = {7,  12, 17, 22, 7,  12, 17, 22, 7,  12, 17, 22, 7,  12, 17, 22, 5,  9,  14, 20, 5,  9,
                                 14, 20, 5,  9,  14, 20, 5,  9,  14, 20, 4,  11, 16, 23, 4,  11, 16, 23, 4,  11, 16, 23,
                                 4,  11, 16, 23, 6,  10, 15, 21, 6,  10, 15, 21, 6,  10, 15, 21, 6,  10, 15, 21};

constexpr std::array<uint32_t, 64> sine_table() {
  // floor(abs(sin(i + 1)) * 2^32), written out since the standard's sin is not constexpr.
  return {0xd76aa478, 0xe8c7b756, 0x242070db, 0xc1bdceee, 0xf57c0faf, 0x4787c62a, 0xa8304613, 0xfd469501,
          0x698098d8, 0x8b44f7af, 0xffff5bb1, 0x895cd7be, 0x6b901122, 0xfd987193, 0xa679438e, 0x49b40821,
          0xf61e2562, 0xc040b340, 0x265e5a51, 0xe9b6c7aa, 0xd62f105d, 0x02441453, 0xd8a1e681, 0xe7d3fbc8,
          0x21e1cde6, 0xc33707d6, 0xf4d50d87, 0x455a14ed, 0xa9e3e905, 0xfcefa3f8, 0x676f02d9, 0x8d2a4c8a,
          0xfffa3942, 0x8771f681, 0x6d9d6122, 0xfde5380c, 0xa4beea44, 0x4bdecfa9, 0xf6bb4b60, 0xbebfbc70,
          0x289b7ec6, 0xeaa127fa, 0xd4ef3085, 0x04881d05, 0xd9d4d039, 0xe6db99e5, 0x1fa27cf8, 0xc4ac5665,
          0xf4292244, 0x432aff97, 0xab9423a7, 0xfc93a039, 0x655b59c3, 0x8f0ccc92, 0xffeff47d, 0x85845dd1,
          0x6fa87e4f, 0xfe2ce6e0, 0xa3014314, 0x4e0811a1, 0xf7537e82, 0xbd3af235, 0x2ad7d2bb, 0xeb86d391};
}

// `c` must lie between 1 and 31, since 0 would shift by 32 bits, which is undefined. The amounts
// in kShift run from 4 to 23.
uint32_t rotl(uint32_t x, uint32_t c) { return (x << c) | (x >> (32 - c)); }

void md5_block(std::array<uint32_t, 4>& h, const uint8_t* block) {
  static constexpr auto k = sine_table();
  uint32_t m[16];
  // Builds each word low byte first whatever the machine's own byte order: the bytes 01 02 03 04
  // give 0x04030201.
  for (int i = 0; i < 16; ++i) {
    m[i] = uint32_t(block[i * 4]) | uint32_t(block[i * 4 + 1]) << 8 | uint32_t(block[i * 4 + 2]) << 16 |
           uint32_t(block[i * 4 + 3]) << 24;
  }
  uint32_t a = h[0], b = h[1], c = h[2], d = h[3];
  // Every 16 steps the mixing function and the order of the message words change. Step 16, for
  // example, reads word (5 * 16 + 1) % 16 = 1 and step 17 reads word 6.
  for (uint32_t i = 0; i < 64; ++i) {
    uint32_t f = 0, g = 0;
    if (i < 16) {
      f = (b & c) | (~b & d), g = i;
    } else if (i < 32) {
      f = (d & b) | (~d & c), g = (5 * i + 1) % 16;
    } else if (i < 48) {
      f = b ^ c ^ d, g = (3 * i + 5) % 16;
    } else {
      f = c ^ (b | ~d), g = (7 * i) % 16;
    }
    const uint32_t next = b + rotl(a + f + k[i] + m[g], kShift[i]);
    // The order matters: each variable takes its neighbour's old value before that neighbour is
    // overwritten, and `next` is computed beforehand because it needs the old `a` and `b`.
    a = d, d = c, c = b, b = next;
  }
  h[0] += a, h[1] += b, h[2] += c, h[3] += d;
}

}  // namespace

std::array<uint8_t, 16> md5(std::string_view bytes) {
  std::array<uint32_t, 4> h = {0x67452301, 0xefcdab89, 0x98badcfe, 0x10325476};
  std::vector<uint8_t> data(bytes.begin(), bytes.end());
  // The length is that of the text itself, so it is taken from `bytes` and not from the padded
  // data.
  const uint64_t bits = uint64_t(bytes.size()) * 8;
  // One 0x80 byte, zeros up to 56 modulo 64 and the 8-byte length always end on a block boundary.
  // A 3-byte text fills one block (3 + 1 + 52 + 8 = 64); a 56-byte text no longer has room for the
  // length and needs two.
  data.push_back(0x80);
  while (data.size() % 64 != 56) data.push_back(0);
  for (int i = 0; i < 8; ++i) data.push_back(static_cast<uint8_t>(bits >> (8 * i)));
  for (size_t off = 0; off < data.size(); off += 64) md5_block(h, data.data() + off);
  std::array<uint8_t, 16> out{};
  // Each state word is written low byte first, so out[5] is the second-lowest byte of h[1].
  for (int i = 0; i < 16; ++i) out[i] = static_cast<uint8_t>(h[i / 4] >> (8 * (i % 4)));
  return out;
}

}  // namespace game::online
