#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <system_error>

#include "platform/host/ProcessLock.h"

namespace morvant::platform::host {
namespace {

namespace fs = std::filesystem;

class ProcessLockFolder : public ::testing::Test {
  protected:
    void SetUp() override {
        std::random_device random;
        folder_ = fs::temp_directory_path() / ("morvant-lock-" + std::to_string(random()));
        fs::create_directories(folder_);
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(folder_, ec);
    }
    fs::path folder_;
};

TEST_F(ProcessLockFolder, OneHolderNamedInTheFileUntilItReleases) {
    const fs::path file = folder_ / "root.lock";
    const mode_t mask = ::umask(0);
    ProcessLock first;
    const LockOutcome outcome = first.TakeFile(file);
    ::umask(mask);
    ASSERT_EQ(outcome, LockOutcome::Taken) << first.Error();
    struct stat info {};
    ASSERT_EQ(::stat(file.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);

    // Another descriptor of the file opened and closed in the process, as SQLite does with its own, keeps it.
    ::close(::open(file.c_str(), O_RDONLY | O_CLOEXEC));
    ProcessLock second;
    EXPECT_EQ(second.TakeFile(file), LockOutcome::Busy);
    EXPECT_EQ(second.Holder(), std::to_string(::getpid()));
    EXPECT_FALSE(second.Held());

    EXPECT_TRUE(first.StillAt(file));
    fs::rename(file, folder_ / "moved.lock");
    EXPECT_FALSE(first.StillAt(file));
    fs::rename(folder_ / "moved.lock", file);

    first.Release();
    EXPECT_EQ(second.TakeFile(file), LockOutcome::Taken);
}

TEST_F(ProcessLockFolder, DroppedWhenTheHolderIsKilled) {
    const fs::path file = folder_ / "root.lock";
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ProcessLock held;
        const char taken = held.TakeFile(file) == LockOutcome::Taken ? '1' : '0';
        [[maybe_unused]] const ssize_t n = ::write(ready[1], &taken, 1);
        ::pause();
        ::_exit(0);
    }
    char taken = 0;
    ASSERT_EQ(::read(ready[0], &taken, 1), 1);
    ::close(ready[0]);
    ::close(ready[1]);
    ASSERT_EQ(taken, '1');
    ProcessLock mine;
    EXPECT_EQ(mine.TakeFile(file), LockOutcome::Busy);
    EXPECT_EQ(mine.Holder(), std::to_string(child));
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    EXPECT_EQ(mine.TakeFile(file), LockOutcome::Taken);
}

TEST_F(ProcessLockFolder, AByteOfAFileThatIsNeitherWrittenNorCreated) {
    const fs::path file = folder_ / "erp.db";
    std::ofstream(file, std::ios::binary) << "SQLite format 3";
    const auto size = fs::file_size(file);
    constexpr long long offset = 1LL << 62;
    ProcessLock first;
    ASSERT_EQ(first.TakeByte(file, offset), LockOutcome::Taken) << first.Error();
    ProcessLock second;
    EXPECT_EQ(second.TakeByte(file, offset), LockOutcome::Busy);
    // Other bytes stay free for the file's own readers and writers.
    EXPECT_EQ(second.TakeByte(file, offset + 1), LockOutcome::Taken);
    EXPECT_EQ(fs::file_size(file), size);

    ProcessLock missing;
    EXPECT_EQ(missing.TakeByte(folder_ / "missing.db", offset), LockOutcome::Failed);
    EXPECT_FALSE(missing.Error().empty());
    EXPECT_FALSE(fs::exists(folder_ / "missing.db"));
}

}  // namespace
}  // namespace morvant::platform::host
