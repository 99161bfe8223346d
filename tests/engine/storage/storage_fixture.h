#pragma once
// A fresh data folder for each test, removed afterwards.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/app/engine.h"
#include "engine/core/fault.h"
#include "engine/storage/settings.h"

namespace storage_test {

struct TempFolder {
  std::filesystem::path path;
  TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "orla-storage-XXXXXX").string();
    path = mkdtemp(pattern.data());
  }
  ~TempFolder() {
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
  }
  std::string operator/(const std::string& name) const { return (path / name).string(); }
};

class StorageTest : public ::testing::Test {
 protected:
  void TearDown() override {
    engine.shutdown();
    EXPECT_EQ(engine::fault_count(), 0);
  }
  /// Starts a headless engine on the given data folder; false, with the reason in error, if it would not start.
  bool start(const std::string& data_dir, std::string& error) {
    engine.shutdown();
    engine::EngineConfig config;
    config.headless = true;
    config.data_dir = data_dir;
    engine::reset_fault_count();
    return engine.start(config, error);
  }
  void start() {
    std::string error;
    ASSERT_TRUE(start(folder.path.string(), error)) << error;
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) engine.step(1.0f / 60.0f);
  }
  /// What a second reader finds on disk right now: only committed values.
  engine::SettingValue on_disk(const std::string& key, engine::SettingValue missing = std::string("<absent>")) {
    engine::Settings reader;
    std::string error;
    EXPECT_TRUE(reader.open(folder / "settings.db", error)) << error;
    return reader.get(key).value_or(missing);
  }

  TempFolder folder;
  engine::Engine engine;
};

}  // namespace storage_test
