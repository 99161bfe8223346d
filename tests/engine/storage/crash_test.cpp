// What is on disk after the process dies mid-write or the disk fills up: the last whole commit, never half of one.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "engine/core/log.h"
#include "engine/storage/files.h"
#include "engine/storage/settings.h"
#include "storage_fixture.h"

using namespace engine;
using storage_test::TempFolder;

namespace {

// Each test forks a child that writes through Settings or AtomicFile, stops it or limits it, and
// then reads the files from the parent as a fresh start of the program would. The child reports
// its steps over a pipe, so the parent times its kill from a known point. What the child still
// held in memory is lost with it, so the checks see only what reached the files.
constexpr int kFrames = 20;
// At 200 characters a value this is about 30 MB in one commit, enough for the kill to land inside
// the write.
constexpr int kBatch = 150000;

/// A child process that runs body and tells its parent, through a pipe, one character per step it reached.
struct Child {
  // Stays -1 when the pipe or the fork fails, which is why tests check it for being above 0.
  pid_t pid = -1;
  int from_child = -1;

  template <typename F>
  explicit Child(F body) {
    int fds[2];
    if (pipe(fds) != 0) return;
    pid = fork();
    if (pid == 0) {
      ::close(fds[0]);
      set_log_to_stderr(false);
      // Writes straight to the descriptor without a buffer, so a character already said survives a
      // SIGKILL.
      auto say = [fd = fds[1]](char c) { (void)!::write(fd, &c, 1); };
      // The child must not return into gtest, or it would run the rest of the tests as a second
      // copy. _exit also skips the exit handlers and buffered output inherited from the parent.
      _exit(body(say));
    }
    ::close(fds[1]);
    from_child = fds[0];
  }
  ~Child() {
    if (from_child >= 0) ::close(from_child);
  }
  /// The next character the child said, or 0 once it has gone.
  char next() {
    char c = 0;
    // Blocks until a character comes. End of file is only seen because the parent closed its own
    // copy of the write end.
    return ::read(from_child, &c, 1) == 1 ? c : 0;
  }
  int wait_exit() {
    int status = 0;
    waitpid(pid, &status, 0);
    // A child ended by a signal gives -1, which no body returns as its code.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  void kill_now() {
    ::kill(pid, SIGKILL);
    // Waits until the process is really gone, so it cannot write to the files while the parent
    // reads them.
    waitpid(pid, nullptr, 0);
  }
};

int commit_frames_then_a_large_batch(const std::string& db, auto say) {
  Settings s;
  std::string error;
  if (!s.open(db, error)) return 2;
  for (int frame = 1; frame <= kFrames; ++frame) {
    s.set_int("DinheiroCash", frame * 100);
    s.set_string("Veiculo", "Carro_" + std::to_string(frame));
    s.set_int("frame" + std::to_string(frame), frame);
    if (!s.save()) return 3;
    say('c');
  }
  for (int i = 0; i < kBatch; ++i) s.set_string("lote" + std::to_string(i), std::string(200, 'a' + i % 26));
  s.set_int("DinheiroCash", -1);
  // Said right before save(), so the parent's delay runs against the commit and not against
  // filling the batch.
  say('b');
  s.save();
  say('d');
  // Keeps the child alive after a quick commit, so that the parent is always the one to end it.
  pause();
  return 0;
}

TEST(Crash, KillingTheProcessMidWriteLosesNoCommittedSetting) {
  for (int delay_ms : {5, 40, 150}) {
    SCOPED_TRACE(delay_ms);
    TempFolder data;
    std::string db = data / "settings.db";
    Child child([&](auto say) { return commit_frames_then_a_large_batch(db, say); });
    ASSERT_GT(child.pid, 0);
    int committed = 0;
    char c;
    while ((c = child.next()) == 'c') ++committed;
    ASSERT_EQ(c, 'b') << "the child stopped early";
    std::this_thread::sleep_for(std::chrono::milliseconds(delay_ms));
    child.kill_now();
    // What was written to the pipe before the kill can still be read: 'd' means save() had
    // returned, and 0 means it had not.
    bool batch_finished = child.next() == 'd';
    EXPECT_FALSE(batch_finished) << "the kill should land while the batch is being written";

    Settings reopened;
    std::string error;
    ASSERT_TRUE(reopened.open(db, error)) << error;
    EXPECT_FALSE(reopened.was_reset());
    EXPECT_EQ(committed, kFrames);
    for (int frame = 1; frame <= kFrames; ++frame) EXPECT_EQ(reopened.get_int("frame" + std::to_string(frame)), frame);
    int batch = 0;
    for (auto& [key, value] : reopened.entries()) batch += key.starts_with("lote");
    if (batch_finished) {
      EXPECT_EQ(batch, kBatch);
      EXPECT_EQ(reopened.get_int("DinheiroCash"), -1);
    } else {
      EXPECT_EQ(batch, 0) << "half a batch reached the disk";
      // The last whole commit is frame 20, so the value is 2000; the -1 belongs to the batch and
      // must be missing with it.
      EXPECT_EQ(reopened.get_int("DinheiroCash"), kFrames * 100);
      EXPECT_EQ(reopened.get_string("Veiculo"), "Carro_" + std::to_string(kFrames));
    }
  }
}

TEST(Crash, AnAtomicReplaceLeavesEitherTheOldOrTheNewContent) {
  // Both contents are 1 MiB long, so a mix cannot be told by its size and the whole text is
  // compared.
  const std::string old_content(1 << 20, 'o'), new_content(1 << 20, 'n');
  for (int delay_ms : {0, 2, 5, 10, 20}) {
    SCOPED_TRACE(delay_ms);
    TempFolder data;
    std::string file = data / "Personagem.dvn";
    ASSERT_TRUE(AtomicFile::write(file, old_content));
    Child child([&](auto say) {
      say('s');
      // Starts with the new content and alternates without end; only the kill stops it. The return
      // below is never reached but gives the lambda the int that _exit() needs.
      for (int i = 0;; ++i) AtomicFile::write(file, i % 2 ? old_content : new_content);
      return 0;
    });
    ASSERT_EQ(child.next(), 's');
    std::this_thread::sleep_for(std::chrono::milliseconds(delay_ms));
    child.kill_now();
    auto content = read_file(file);
    ASSERT_TRUE(content);
    EXPECT_TRUE(*content == old_content || *content == new_content) << "a mix of " << content->size() << " bytes";
  }
}

TEST(Crash, AFullDiskFailsTheWriteAndKeepsTheOldData) {
  TempFolder data;
  std::string db = data / "settings.db", file = data / "MapZKR_praia.txt";
  Child child([&](auto say) {
    Settings s;
    std::string error;
    if (!s.open(db, error)) return 2;
    s.set_int("DinheiroCash", 700);
    if (!s.save() || !AtomicFile::write(file, "old map\n")) return 3;
    // From here no file may grow past 256 KiB, as on a disk with little room left.
    signal(SIGXFSZ, SIG_IGN);
    // 262144 bytes, set in the child alone, so the parent can reopen the files freely. With
    // SIGXFSZ ignored, a write past the limit fails with an error instead of ending the process.
    rlimit limit{256 << 10, 256 << 10};
    setrlimit(RLIMIT_FSIZE, &limit);
    // About 2 MB of values, well past the limit, so the commit cannot fit.
    for (int i = 0; i < 20000; ++i) s.set_string("lote" + std::to_string(i), std::string(100, 'z'));
    s.set_int("DinheiroCash", 0);
    if (s.save() || s.last_error().empty()) return 4;
    if (s.get_int("DinheiroCash", -1) != 0) return 5;  // still what the game last set, in memory
    if (AtomicFile::write(file, std::string(1 << 20, 'n'), &error) || error.empty()) return 6;
    return 0;
  });
  ASSERT_GT(child.pid, 0);
  // Each failing step returns its own code from 2 to 6, so the number shown here tells which one
  // it was.
  ASSERT_EQ(child.wait_exit(), 0);

  Settings reopened;
  std::string error;
  ASSERT_TRUE(reopened.open(db, error)) << error;
  EXPECT_EQ(reopened.get_int("DinheiroCash"), 700);
  EXPECT_FALSE(reopened.has_key("lote0"));
  EXPECT_EQ(read_file(file), "old map\n");
  for (auto& entry : std::filesystem::directory_iterator(data.path))
    EXPECT_EQ(entry.path().filename().string().find(".tmp-"), std::string::npos) << "a temporary file was left";
}

}  // namespace
