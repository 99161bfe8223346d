// The data folder, the unwritable-folder failure and the device identifier.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <optional>

#include "engine/storage/files.h"
#include "engine/storage/paths.h"
#include "storage_fixture.h"

using namespace engine;
using storage_test::StorageTest;
using storage_test::TempFolder;

namespace {

/// Sets an environment variable for the life of the scope.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value) : name_(name) {
    // The old value is copied into a string because the setenv below may invalidate the pointer
    // that getenv returned. A variable that was not set leaves old_ empty, and the destructor then
    // unsets it again.
    if (const char* old = std::getenv(name)) old_ = old;
    value ? setenv(name, value, 1) : unsetenv(name);
  }
  ~ScopedEnv() { old_ ? setenv(name_, old_->c_str(), 1) : unsetenv(name_); }

 private:
  // Only the pointer is kept, so the name must outlive the scope, as a string literal does.
  const char* name_;
  std::optional<std::string> old_;
};

TEST(DataFolder, FollowsTheXdgRules) {
  struct Case {
    const char* xdg;
    const char* home;
    const char* expected;
  } cases[] = {
      {"/srv/data", "/home/ana", "/srv/data/orla"},
      {nullptr, "/home/ana", "/home/ana/.local/share/orla"},
      {"relative/data", "/home/ana", "/home/ana/.local/share/orla"},  // a relative XDG_DATA_HOME is ignored
  };
  for (const Case& c : cases) {
    // Both overrides end with the iteration, so every case starts from the real environment. A
    // null xdg unsets the variable, which is how the second case reaches the fallback under HOME.
    ScopedEnv xdg("XDG_DATA_HOME", c.xdg), home("HOME", c.home);
    EXPECT_EQ(xdg_data_path(), c.expected);
  }
}

using StorageStart = StorageTest;

TEST_F(StorageStart, UsesTheConfiguredDataFolderAndMakesIt) {
  std::string wanted = folder / "nested/data";
  std::string error;
  ASSERT_TRUE(start(wanted, error)) << error;
  EXPECT_EQ(data_path(), wanted);
  settings().set_int("DinheiroCash", 5);
  frames(1);
  EXPECT_TRUE(std::filesystem::exists(wanted + "/settings.db"));
}

TEST_F(StorageStart, AnUnwritableDataFolderStopsTheStartWithOneLineNamingIt) {
  // A regular file stands where a parent folder is needed, so making file/data fails whatever
  // rights the user has. Taking away write permission instead would not stop a test run as root.
  std::ofstream(folder / "file") << "not a folder";
  std::string blocked = folder / "file/data";
  std::string error;
  EXPECT_FALSE(start(blocked, error));
  EXPECT_NE(error.find(blocked), std::string::npos) << error;
  EXPECT_NE(error.find("Not a directory"), std::string::npos) << "the cause is named: " << error;
  EXPECT_EQ(error.find('\n'), std::string::npos);
}

TEST_F(StorageStart, TheDeviceIdentifierIsMadeOnceAndKept) {
  start();
  std::string first = device_unique_identifier();
  EXPECT_EQ(first.size(), 32u);
  EXPECT_EQ(first.find_first_not_of("0123456789abcdef"), std::string::npos) << first;
  EXPECT_EQ(device_unique_identifier(), first);
  start();  // a later run of the same installation
  EXPECT_EQ(device_unique_identifier(), first);

  // The same engine now starts on a second folder, so a different identifier shows that it belongs
  // to the data folder and not to the machine or the process.
  TempFolder other;
  std::string error;
  ASSERT_TRUE(start(other.path.string(), error)) << error;
  EXPECT_NE(device_unique_identifier(), first) << "another installation has its own";
}

}  // namespace
