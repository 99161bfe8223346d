// The accessory file: the exact binary stream, what the reader refuses, and how a missing or damaged file is met.

#include "game/character/accessory_record.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/storage/files.h"
#include "game/game_fixture.h"

using game::DataBaseAcessorios;

namespace {

// The stream spelled out record by record, as the format lays it down.
class Stream {
 public:
  // Keeps only the low byte of the value and returns the stream, so that a whole record can be
  // written as one chain.
  Stream& u8(int b) {
    s_.push_back(static_cast<char>(b));
    return *this;
  }
  Stream& i32(int v) {
    // Writes the lowest byte first: 64 becomes 40 00 00 00. The cast to unsigned makes the shifts
    // well defined for negative values, and -1 becomes four ff bytes.
    for (int i = 0; i < 4; ++i) u8((static_cast<unsigned>(v) >> (8 * i)) & 0xff);
    return *this;
  }
  Stream& str(const std::string& t) {
    u8(static_cast<int>(t.size()));  // every name here is shorter than 128 bytes
    s_ += t;
    return *this;
  }
  std::string bytes() const { return s_; }

 private:
  std::string s_;
};

// Builds the expected bytes without calling the writer, so that a mistake there cannot hide in
// both. The twelve member names come first, six arrays and then six worn numbers, and the values
// follow in that order.
std::string expected_stream(const DataBaseAcessorios& r) {
  Stream s;
  s.u8(0).i32(1).i32(-1).i32(1).i32(0);
  s.u8(12).i32(2).str("Orla, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null");
  s.u8(5).i32(1).str("DataBaseAcessorios").i32(12);
  for (const char* m : {"Cabeca", "Rosto", "Bracos", "Peito", "Pes", "Boca", "CabecaOn", "RostoOn", "BracosOn",
                        "PeitoOn", "PesOn", "BocaOn"})
    s.str(m);
  for (int i = 0; i < 6; ++i) s.u8(7);
  for (int i = 0; i < 6; ++i) s.u8(0);
  for (int i = 0; i < 6; ++i) s.u8(1);
  for (int i = 0; i < 6; ++i) s.u8(8);
  s.i32(2);
  // The arrays are named here by the ids 3 to 8 and written out further down, where slot 0 carries
  // id 3 and slot 5 carries id 8. The two loops must agree.
  for (int id = 3; id <= 8; ++id) s.u8(9).i32(id);
  for (int w : r.worn) s.i32(w);
  for (int slot = 0; slot < 6; ++slot) {
    // Ten bytes precede the flags: the tag, four for the id, four for the length and one for the
    // type. With 64 flags an array takes 74 bytes.
    s.u8(15).i32(3 + slot).i32(64).u8(1);
    for (bool b : r.owned[slot]) s.u8(b ? 1 : 0);
  }
  s.u8(11);
  return s.bytes();
}

// Uses the first and last item of slot 0 and an item of the last slot, so that an index off by one
// shows up in the bytes.
DataBaseAcessorios sample() {
  DataBaseAcessorios r;
  r.set_owned(0, 0);
  r.set_owned(0, 63);
  r.set_owned(5, 7);
  r.worn = {63, -1, -1, -1, -1, 7};
  return r;
}

TEST(AccessoryRecord, WritesTheExactStreamAndReadsItBack) {
  EXPECT_EQ(game::write_acessorios(DataBaseAcessorios{}, "Orla"), expected_stream(DataBaseAcessorios{}));
  DataBaseAcessorios r = sample();
  std::string bytes = game::write_acessorios(r, "Orla");
  EXPECT_EQ(bytes, expected_stream(r));
  EXPECT_EQ(game::read_acessorios(bytes), r);
}

TEST(AccessoryRecord, RefusesEverythingButThatOneRecord) {
  const std::string good = game::write_acessorios(sample(), "Orla");
  // Copies the good stream and changes one byte, so each case differs from a readable file in a
  // single place.
  auto with = [&](size_t at, char value) {
    std::string b = good;
    b[at] = value;
    return b;
  };
  const size_t class_name = good.find("DataBaseAcessorios");
  // The length of 5 is given because the pattern holds zero bytes, at which a plain C string would
  // end.
  const size_t first_array = good.find(std::string("\x0f\x03\x00\x00\x00", 5));
  // Without these checks a failed search would give npos, and the cases below would index far
  // outside the string.
  ASSERT_NE(class_name, std::string::npos);
  ASSERT_NE(first_array, std::string::npos);
  struct Case {
    const char* what;
    std::string bytes;
  };
  // Offsets from the first array follow its layout: 5 is the low byte of the length, 9 the type
  // and 10 the first flag. In the last case the reference 3 becomes 1, the id of the record
  // itself.
  const Case cases[] = {
      {"empty", ""},
      {"cut short", good.substr(0, good.size() - 1)},
      {"trailing bytes", good + '\x0b'},
      {"another class", with(class_name, 'X')},
      {"a name longer than the file", with(class_name - 1, '\x7f')},
      {"an array of another length", with(first_array + 5, 63)},
      {"an array of another type", with(first_array + 9, 8)},
      {"a flag that is neither 0 nor 1", with(first_array + 10, 2)},
      {"a member pointing at the record itself", with(good.find(std::string("\x09\x03", 2)) + 1, 1)},
  };
  for (const Case& c : cases) EXPECT_FALSE(game::read_acessorios(c.bytes)) << c.what;
}

// These tests need a data folder on disk, which the game fixture provides; those above work on
// bytes in memory.
class AccessoryFile : public GameTest {};

TEST_F(AccessoryFile, MissingGivesAFreshRecordAndDamagedIsMovedAsideFirst) {
  const std::string path = game::acessorios_path("Rafa");
  EXPECT_EQ(path, data_.string() + "/Rafa.dvn");
  game::AcessoriosCarregados missing = game::load_acessorios_file(path);
  EXPECT_EQ(missing.origem, game::AcessoriosOrigem::Ausente);
  EXPECT_EQ(missing.record, DataBaseAcessorios{});
  EXPECT_EQ(missing.record.worn_id(0), -1);

  ASSERT_TRUE(game::save_acessorios_file(path, sample()));
  EXPECT_EQ(game::load_acessorios_file(path).record, sample());

  // Replaces the good file with text that the reader refuses, so the next load has to take the
  // damaged path.
  ASSERT_TRUE(engine::AtomicFile::write(path, "not a record"));
  game::AcessoriosCarregados damaged = game::load_acessorios_file(path);
  EXPECT_EQ(damaged.origem, game::AcessoriosOrigem::Danificado);
  EXPECT_EQ(damaged.record, DataBaseAcessorios{});
  // Once the bad file is moved, its old path is free, and a later save cannot overwrite what the
  // player had.
  EXPECT_FALSE(std::filesystem::exists(path));
  EXPECT_EQ(engine::read_file(path + ".damaged"), "not a record") << "the bad file is kept for the player";
}

}  // namespace
