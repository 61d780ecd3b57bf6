#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <map>
#include <string>

#include "tests/support/DemoRun.h"

// Whatever umask the service is started with, the files and folders it creates while it installs itself and
// sends the documents of every integrator are never open to other users; under an umask that withholds
// everything from the group, not to the group either. The group keeps what the ERP reads (the built
// documents, their folders, the log); the saved requests and answers, the write-back journal and the settings
// are the service's user's alone. The unit file is system configuration that everyone may read, and the
// ERP's database file stays as open as it was.
namespace morvant::service {
namespace {

namespace fs = std::filesystem;

struct ModeCase {
    const char* Name;
    mode_t Umask;     // the program is started with it
    bool GroupReads;  // the umask leaves the group its read access
};

void PrintTo(const ModeCase& c, std::ostream* os) {
    *os << c.Name;
}

// While it lives, this process's umask, which the programs it starts inherit.
class ScopedUmask {
  public:
    explicit ScopedUmask(mode_t mask) : saved_(::umask(mask)) {}
    ~ScopedUmask() { ::umask(saved_); }
    ScopedUmask(const ScopedUmask&) = delete;
    ScopedUmask& operator=(const ScopedUmask&) = delete;

  private:
    mode_t saved_;
};

struct stat Status(const fs::path& path) {
    struct stat info {};
    EXPECT_EQ(::lstat(path.c_str(), &info), 0) << path;
    return info;
}

std::string Octal(mode_t mode) {
    char text[8];
    std::snprintf(text, sizeof text, "%04o", static_cast<unsigned>(mode & 07777));
    return text;
}

// Every entry below the root with its inode: an entry that is new afterwards, or another file under the same
// name, was made by the program.
std::map<fs::path, ino_t> Entries(const fs::path& root) {
    std::map<fs::path, ino_t> entries;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        entries[entry.path()] = Status(entry.path()).st_ino;
    }
    return entries;
}

// Files that only the service's user reads, by design: saved requests and answers (also the query dumps in
// Sorgula), the write-back journal, the root's lock and the settings.
bool PrivateByDesign(const fs::path& path) {
    const std::string name = path.filename().string();
    return name.find("_Before") != std::string::npos || name.find("_After") != std::string::npos ||
           path.parent_path().filename() == "Sorgula" || name.rfind("writeback.journal", 0) == 0 ||
           name == "morvant.lock" || name == "SYSTEM.INI";
}

class FileModes : public ::testing::TestWithParam<ModeCase> {};

TEST_P(FileModes, NothingTheServiceCreatesIsOpenToOthers) {
    const ModeCase& c = GetParam();
    tests::DemoRun run;
    ASSERT_TRUE(run.Started());
    run.Prepare();
    // The ERP's group writes its database.
    fs::permissions(run.Database(), fs::perms(0660));
    const std::map<fs::path, ino_t> before = Entries(run.Root());

    tests::DemoTick tick;
    {
        const ScopedUmask mask(c.Umask);
        tick = run.Tick();
    }
    SCOPED_TRACE(tick.Log);
    ASSERT_TRUE(tick.Ticked);
    EXPECT_EQ(tick.ServiceExit, 0);

    EXPECT_EQ(Octal(Status(run.Database()).st_mode), "0660");
    const fs::path unit = run.Root() / "units" / "eDocumentSendingService.service";
    EXPECT_EQ(Octal(Status(unit).st_mode), "0644");

    const mode_t withheld = c.GroupReads ? S_IRWXO : S_IRWXG | S_IRWXO;
    int folders = 0;
    int documents = 0;
    for (auto entry = fs::recursive_directory_iterator(run.Root());
         entry != fs::recursive_directory_iterator(); ++entry) {
        const fs::path& path = entry->path();
        // The demo integrator's, and the program's standard output as the test opened it.
        if (path == run.Received() || path.filename() == "stdout.txt") {
            entry.disable_recursion_pending();
            continue;
        }
        const struct stat info = Status(path);
        const auto was = before.find(path);
        if (path == unit || (was != before.end() && was->second == info.st_ino)) {
            continue;
        }
        SCOPED_TRACE(path.string() + " " + Octal(info.st_mode));
        EXPECT_EQ(info.st_mode & withheld, 0u);
        if (!c.GroupReads) {
            continue;
        }
        if (S_ISDIR(info.st_mode)) {
            ++folders;
            EXPECT_EQ(info.st_mode & (S_IRGRP | S_IXGRP), S_IRGRP | S_IXGRP);
        } else if (PrivateByDesign(path)) {
            EXPECT_EQ(info.st_mode & S_IRWXG, 0u);
        } else {
            documents += path.parent_path().filename() == "XmlOut" ? 1 : 0;
            EXPECT_EQ(info.st_mode & S_IRGRP, S_IRGRP);
        }
    }
    if (c.GroupReads) {
        // The tick made the working folders and built documents in them.
        EXPECT_GT(folders, 0);
        EXPECT_GT(documents, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Umasks, FileModes,
                         ::testing::Values(ModeCase{"Umask022", 022, true}, ModeCase{"Umask077", 077, false}),
                         [](const auto& param) { return std::string(param.param.Name); });

}  // namespace
}  // namespace morvant::service
