// Saved settings: typed values under literal keys, visible at once and committed whole at the frame's end.

#include <gtest/gtest.h>

#include <fstream>
#include <functional>

#include "engine/storage/files.h"
#include "engine/storage/paths.h"
#include "engine/storage/settings.h"
#include "storage_fixture.h"

using namespace engine;
using storage_test::StorageTest;
using storage_test::TempFolder;

namespace {

using SettingsTest = StorageTest;

TEST_F(SettingsTest, AValueSetReadsBackAtOnceAndReachesTheDiskWhenTheFrameEnds) {
  start();
  settings().set_int("DinheiroCash", 1500);
  settings().set_string("Carro", "Carro_3");
  EXPECT_EQ(settings().get_int("DinheiroCash"), 1500);
  EXPECT_EQ(settings().get_string("Carro"), "Carro_3");
  // on_disk opens a second Settings on the same file, so it cannot see values still waiting in the
  // engine's own one. The string "<absent>" is what it returns for a key it does not find.
  EXPECT_EQ(on_disk("DinheiroCash"), SettingValue(std::string("<absent>"))) << "nothing is committed mid-frame";

  frames(1);
  EXPECT_EQ(on_disk("DinheiroCash"), SettingValue(1500));
  EXPECT_EQ(on_disk("Carro"), SettingValue(std::string("Carro_3")));
}

TEST_F(SettingsTest, SaveCommitsAtOnceWithoutWaitingForTheFrame) {
  start();
  settings().set_float("sensiCam", 0.75f);
  EXPECT_TRUE(settings().save());
  EXPECT_EQ(on_disk("sensiCam"), SettingValue(0.75f));
}

TEST_F(SettingsTest, AValueOfTheWrongTypeReadsAsTheDefaultAlsoAfterARestart) {
  start();
  settings().set_float("Far", 1.0f);  // a whole number kept as a float must stay a float
  settings().set_int("trafegoOn", 1);
  settings().set_string("IdiomaAtual", "2");
  frames(1);
  start();  // reads everything back from the file

  struct Case {
    const char* key;
    SettingValue stored;
  } cases[] = {{"Far", 1.0f}, {"trafegoOn", 1}, {"IdiomaAtual", std::string("2")}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    EXPECT_EQ(settings().get(c.key), std::optional<SettingValue>(c.stored));
    // Each default differs from every stored value, so a silent conversion would show. Far is
    // stored as 1.0f: get_float gives 1.0f, while get_int must give -7 and not 1, and get_string
    // must give "none".
    EXPECT_EQ(settings().get_int(c.key, -7), std::holds_alternative<int>(c.stored) ? 1 : -7);
    EXPECT_EQ(settings().get_float(c.key, -7.0f), std::holds_alternative<float>(c.stored) ? 1.0f : -7.0f);
    EXPECT_EQ(settings().get_string(c.key, "none"), std::holds_alternative<std::string>(c.stored) ? "2" : "none");
    EXPECT_TRUE(settings().has_key(c.key));
  }
  EXPECT_FALSE(settings().has_key("Veiculo"));
  EXPECT_EQ(settings().get_int("Veiculo", 4), 4);
}

TEST_F(SettingsTest, DeletionsReachTheDiskInTheOrderTheyWereMade) {
  start();
  settings().set_int("Carro_1", 1);
  settings().set_int("Moto_2", 1);
  settings().set_string("autoConnectMatch", "AB12Cinst");
  frames(1);

  // One deletion, a clear and a new value all fall within one frame. Were the clear applied last,
  // DinheiroCash would be lost; were it dropped, Carro_1 and Moto_2 would come back after the
  // restart.
  settings().delete_key("autoConnectMatch");
  settings().delete_all();
  settings().set_int("DinheiroCash", 200);  // set after the clear: it must survive it
  EXPECT_FALSE(settings().has_key("Carro_1"));
  frames(1);
  // Restarting makes entries() come from the file, and comparing the whole list catches a leftover
  // key as well as a missing one.
  start();
  std::vector<std::pair<std::string, SettingValue>> expected{{"DinheiroCash", 200}};
  EXPECT_EQ(settings().entries(), expected);

  // The value was committed by an earlier frame, so this deletion has to remove something already
  // on disk, not just cancel a waiting write.
  settings().delete_key("DinheiroCash");
  frames(1);
  EXPECT_EQ(on_disk("DinheiroCash"), SettingValue(std::string("<absent>")));
}

TEST_F(SettingsTest, ADamagedDatabaseIsMovedAsideAndTheGameStartsFromDefaults) {
  // Two kinds of damage: a file that is no database at all, and a real one whose pages were overwritten.
  auto garbage = [](const std::string& path) { std::ofstream(path, std::ios::binary) << std::string(8192, '\x5a'); };
  auto scrambled_pages = [](const std::string& path) {
    {
      Settings s;
      std::string error;
      ASSERT_TRUE(s.open(path, error)) << error;
      // The values alone come to 300,000 bytes, so the file reaches well past the range
      // overwritten below.
      for (int i = 0; i < 3000; ++i) s.set_string("chave" + std::to_string(i), std::string(100, 'x'));
      ASSERT_TRUE(s.save());
    }  // closing checkpoints the log into the database
    // Opening with both in and out keeps the existing contents; out alone would empty the file.
    std::fstream f(path, std::ios::binary | std::ios::in | std::ios::out);
    // Bytes 12288 to 28671 are overwritten. The start of the file stays intact, so it still looks
    // like a database and the damage lies only in its pages.
    f.seekp(4096 * 3);
    f << std::string(4096 * 4, '\x7f');
  };
  using Damage = std::function<void(const std::string&)>;
  for (const Damage& damage : {Damage(garbage), Damage(scrambled_pages)}) {
    TempFolder data;
    std::string db = data / "settings.db";
    damage(db);
    // Taken before the start, so the file moved aside can be compared byte for byte with the
    // damaged one.
    std::string before = *read_file(db);

    std::string error;
    ASSERT_TRUE(start(data.path.string(), error)) << error;
    // Damage does not make the start fail. It is reported through was_reset and a message, and the
    // settings begin empty.
    EXPECT_TRUE(settings().was_reset());
    EXPECT_FALSE(settings().reset_message().empty());
    EXPECT_TRUE(settings().entries().empty());
    EXPECT_EQ(settings().get_int("DinheiroCash", 0), 0);

    std::vector<std::string> aside;
    // Companion files ending in -wal and -shm may carry the same prefix, so they are left out and
    // only the database itself is counted.
    for (auto& entry : std::filesystem::directory_iterator(data.path))
      if (std::string name = entry.path().filename().string();
          name.starts_with("settings.db.damaged-") && !name.ends_with("-wal") && !name.ends_with("-shm"))
        aside.push_back(entry.path().string());
    ASSERT_EQ(aside.size(), 1u) << "the damaged file is kept, once";
    EXPECT_EQ(read_file(aside[0]), before);

    settings().set_int("DinheiroCash", 50);
    frames(1);
    ASSERT_TRUE(start(data.path.string(), error)) << error;
    EXPECT_FALSE(settings().was_reset()) << "the fresh database is sound";
    EXPECT_EQ(settings().get_int("DinheiroCash"), 50);
    // The engine belongs to the fixture but data ends with this iteration, so the engine is shut
    // down before its folder is removed.
    engine.shutdown();
  }
}

}  // namespace
