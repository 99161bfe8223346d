#include "game/creative/map_file.h"

#include <gtest/gtest.h>

#include "engine/storage/paths.h"

namespace game::creative {
namespace {

MapRecord sample(const std::string& name, int n) {
  return {name,          {1.5f, 0, -2.25f}, {0, 90, 0},  name + " (" + std::to_string(n) + ")",
          {10, 0.5f, 3}, {0, 45, 0},        {2, 2, 0.5f}};
}

TEST(MapFile, NumbersUseTheGeneralFormatWithSevenDigits) {
  struct Case {
    float value;
    const char* text;
  } cases[] = {{1.5f, "1.5"},       {-0.25f, "-0.25"}, {1234567, "1234567"}, {1e7f, "1E+07"}, {0.0001f, "0.0001"},
               {0.00001f, "1E-05"}, {0, "0"},          {-0.0f, "0"}};
  for (const Case& c : cases) EXPECT_EQ(format_number(c.value), c.text) << c.value;
}

TEST(MapFile, NumbersReadWithEitherSeparatorAndOnlyWhenFinite) {
  float v = 7;
  EXPECT_TRUE(parse_number("2,5", v));
  EXPECT_FLOAT_EQ(v, 2.5f);
  EXPECT_TRUE(parse_number(" -3.75\r", v));
  EXPECT_FLOAT_EQ(v, -3.75f);
  for (const char* bad : {"", "abc", "1.5x", "inf", "nan", "1e99"}) {
    v = 7;
    EXPECT_FALSE(parse_number(bad, v)) << bad;
    EXPECT_EQ(v, 7) << bad;
  }
}

TEST(MapFile, AnEmptyMapIsItsCountAndTheMarker) {
  EXPECT_EQ(write_map({}), "0\n" + std::string(kEndMarker) + "\n");
  EXPECT_TRUE(read_map("").records.empty());
  EXPECT_FALSE(read_map("").skipped());
}

TEST(MapFile, RecordsComeBackAsWritten) {
  const std::string text = write_map({sample("Banco", 0), sample("Banco", 1)});
  // 1 + 20 per record + the marker.
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1 + 40 + 1);
  const MapReading r = read_map(text);
  ASSERT_EQ(r.records.size(), 2u);
  EXPECT_FALSE(r.skipped());
  EXPECT_EQ(r.records[1].parent, "Banco (1)");
  EXPECT_EQ(r.records[0].object_position, engine::Vec3(1.5f, 0, -2.25f));
  EXPECT_EQ(r.records[0].parent_scale, engine::Vec3(2, 2, 0.5f));
}

TEST(MapFile, ADamagedFileKeepsItsSoundRecords) {
  std::string text = write_map({sample("Banco", 0), sample("Poste", 0), sample("Rua", 0)});
  // A number that does not read spoils the second record only.
  text.replace(text.find("Poste\n1.5"), 9, "Poste\nxyz");
  MapReading r = read_map(text);
  ASSERT_EQ(r.records.size(), 2u);
  EXPECT_EQ(r.records[1].object, "Rua");
  EXPECT_TRUE(r.skipped());

  // A count far beyond the lines is not believed.
  r = read_map("2000000000\n" + write_map({sample("Banco", 0)}).substr(2));
  EXPECT_EQ(r.records.size(), 1u);
  EXPECT_TRUE(r.skipped());
  EXPECT_TRUE(read_map("muitos\nBanco\n").skipped());
}

TEST(MapFile, NamesThatCannotBeAFileAreRefused) {
  for (const char* good : {"Minha pista", "São Paulo 2", "a"}) EXPECT_EQ(check_map_name(good), "") << good;
  const std::string long_name(kMaxNameBytes + 1, 'a');
  for (const std::string& bad :
       {std::string(""), std::string("   "), long_name, std::string("a/b"), std::string("..\\x"), std::string("x.txt"),
        std::string("X.TXT2"), std::string("linha\nquebrada"), std::string("..")})
    EXPECT_NE(check_map_name(bad), "") << bad;
}

TEST(MapFile, OnlyTheMenusFileValuesNameAPath) {
  engine::set_data_path("/tmp/orla-map-path-test");
  EXPECT_EQ(map_path(file_setting("Pista", "")), "/tmp/orla-map-path-test/MapZKR_Pista.txt");
  EXPECT_EQ(map_path(file_setting("Pista", "Import") + ".txt"), "/tmp/orla-map-path-test/ImportMapZKR_Pista.txt");
  for (const char* bad : {"", "MapZKR_a", "/../MapZKR_a", "/MapZKR_../../etc", "/MapZKR_a/b", "/Other_a", "/MapZKR_"})
    EXPECT_EQ(map_path(bad), "") << bad;
  EXPECT_EQ(aside_path("/d/MapZKR_a.txt"), "/d/MapZKR_a.damaged");
  engine::set_data_path("");
}

}  // namespace
}  // namespace game::creative
