#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <string>
#include <system_error>

#include "platform/host/ProcessLock.h"
#include "tests/support/ScratchFolderTest.h"

namespace morvant::platform::host {
namespace {

namespace fs = std::filesystem;

class ProcessLockFolder : public tests::ScratchFolderTest {
  protected:
    ProcessLockFolder() : ScratchFolderTest("morvant-lock-") {}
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

// A process that finds the lock busy may read the file before its holder has written its id: what it finds
// then (nothing, the first digits, the id of a holder that let go or was killed) names nobody.
TEST_F(ProcessLockFolder, OnlyAWholeIdOfALivingProcessNamesTheHolder) {
    const fs::path file = folder_ / "root.lock";
    {
        ProcessLock released;
        ASSERT_EQ(released.TakeFile(file), LockOutcome::Taken) << released.Error();
    }
    EXPECT_EQ(fs::file_size(file), 0u);

    const pid_t gone = ::fork();
    ASSERT_GE(gone, 0);
    if (gone == 0) {
        ::_exit(0);
    }
    ::waitpid(gone, nullptr, 0);
    const std::string self = std::to_string(::getpid());
    const struct {
        std::string Content;
        std::string Named;
    } cases[] = {
        {self + "\n", self},
        {"", ""},
        {self.substr(0, self.size() - 1), ""},
        {self, ""},
        {std::to_string(gone) + "\n", ""},
        {"0\n", ""},
        {"99999999999999999999\n", ""},
    };
    for (const auto& c : cases) {
        std::ofstream(file, std::ios::binary | std::ios::trunc) << c.Content;
        const int fd = ::open(file.c_str(), O_RDWR | O_CLOEXEC);
        ASSERT_GE(fd, 0);
        struct flock held {};
        held.l_type = F_WRLCK;
        held.l_whence = SEEK_SET;
        ASSERT_EQ(::fcntl(fd, F_OFD_SETLK, &held), 0);
        ProcessLock busy;
        EXPECT_EQ(busy.TakeFile(file), LockOutcome::Busy) << c.Content;
        EXPECT_EQ(busy.Holder(), c.Named) << c.Content;
        ::close(fd);
    }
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

// Only the program's own file is taken as the lock file: whatever else stands in its place is neither
// followed, written, truncated nor re-moded, and says what it is. A file of its own from an earlier run is
// taken again.
TEST_F(ProcessLockFolder, WhatIsNotItsOwnFileIsLeftAsItIs) {
    const fs::path file = folder_ / "root.lock";
    const fs::path other = folder_ / "other.txt";
    const struct {
        const char* name;
        ForeignFile kind;
        std::function<void()> plant;
    } cases[] = {
        {"link to a file", ForeignFile::Link, [&] { fs::create_symlink(other, file); }},
        {"link to nothing", ForeignFile::Link, [&] { fs::create_symlink(folder_ / "nothing", file); }},
        {"link to a link", ForeignFile::Link,
         [&] {
             fs::create_symlink(other, folder_ / "link");
             fs::create_symlink(folder_ / "link", file);
         }},
        {"folder", ForeignFile::Folder, [&] { fs::create_directory(file); }},
        {"named pipe", ForeignFile::OtherKind, [&] { ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0); }},
        {"hard link", ForeignFile::ManyNames, [&] { fs::create_hard_link(other, file); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::ofstream(other, std::ios::binary) << "12345 not a lock\n";
        fs::permissions(other, fs::perms(0644));
        c.plant();
        ProcessLock lock;
        EXPECT_EQ(lock.TakeFile(file), LockOutcome::Foreign);
        EXPECT_EQ(lock.Foreign(), c.kind);
        EXPECT_FALSE(lock.Held());
        EXPECT_EQ(lock.Holder(), "");
        std::ifstream in(other, std::ios::binary);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "12345 not a lock\n");
        EXPECT_EQ(fs::status(other).permissions(), fs::perms(0644));
        EXPECT_FALSE(fs::exists(folder_ / "nothing"));
        fs::remove_all(file);
        fs::remove_all(folder_ / "link");
        fs::remove(other);
    }
    // Another user's file, when this process may give one away.
    if (::geteuid() == 0) {
        std::ofstream(file) << "1\n";
        ASSERT_EQ(::chown(file.c_str(), 65534, 65534), 0);
        ProcessLock lock;
        EXPECT_EQ(lock.TakeFile(file), LockOutcome::Foreign);
        EXPECT_EQ(lock.Foreign(), ForeignFile::OtherOwner);
        fs::remove(file);
    }
    // Its own file, left by an earlier run with another mode, is taken and made private again.
    std::ofstream(file) << "999999\n";
    fs::permissions(file, fs::perms(0644));
    ProcessLock lock;
    ASSERT_EQ(lock.TakeFile(file), LockOutcome::Taken) << lock.Error();
    EXPECT_EQ(fs::status(file).permissions(), fs::perms(0600));
    std::ifstream in(file, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), std::to_string(::getpid()) + "\n");
}

}  // namespace
}  // namespace morvant::platform::host
