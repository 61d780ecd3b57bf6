#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <system_error>

#include "platform/host/OwnFile.h"
#include "tests/support/ScratchFolderTest.h"

namespace morvant::platform::host {
namespace {

namespace fs = std::filesystem;

class OwnFileFolder : public tests::ScratchFolderTest {
  protected:
    OwnFileFolder() : ScratchFolderTest("morvant-ownfile-") {}
    fs::path Write(const std::string& name, const std::string& bytes,
                   fs::perms mode = fs::perms(0600)) const {
        std::ofstream(folder_ / name, std::ios::binary) << bytes;
        fs::permissions(folder_ / name, mode);
        return folder_ / name;
    }
};

// What the reader makes of one shape at the path, for each kind of file it reads.
struct Outcome {
    bool read = false;
    ForeignFile foreign = ForeignFile::None;
    bool notPrivate = false;
    bool tooLarge = false;
    int openError = 0;
};

Outcome Of(const OwnFileContent& c) {
    return {c.Read(), c.Foreign, c.NotPrivate, c.TooLarge, c.OpenError};
}

bool operator==(const Outcome& a, const Outcome& b) {
    return a.read == b.read && a.foreign == b.foreign && a.notPrivate == b.notPrivate &&
           a.tooLarge == b.tooLarge && a.openError == b.openError;
}

std::ostream& operator<<(std::ostream& os, const Outcome& o) {
    return os << (o.read ? "read" : "refused") << " foreign=" << ForeignFileText(o.foreign)
              << " notPrivate=" << o.notPrivate << " tooLarge=" << o.tooLarge << " openError=" << o.openError;
}

const Outcome kRead{true};
Outcome ForeignAs(ForeignFile kind) {
    return {false, kind};
}
const Outcome kNotPrivate{false, ForeignFile::None, true};
const Outcome kTooLarge{false, ForeignFile::None, false, true};
const Outcome kMissing{false, ForeignFile::None, false, false, ENOENT};

// Every shape that can stand where a file of the program's own belongs, read as the operator's settings
// (Anyone), a key (OwnerOnly) and the program's own file (Own), and opened for writing as the program's own:
// a link is never followed and nothing but a regular file is read or waited on, whatever the rights; owner,
// rights and names as each asks. What a link or a second name points to is left as it was.
TEST_F(OwnFileFolder, EachShapeIsJudgedByTheFileOpened) {
    const fs::path file = folder_ / "file";
    const fs::path other = folder_ / "other.txt";
    const struct {
        const char* name;
        std::function<void()> plant;
        Outcome anyone, ownerOnly, own;
        std::optional<ForeignFile> written;  // OpenOwnFile's refusal; none when it takes the file
        bool rootOnly = false;
    } cases[] = {
        {"own private file", [&] { Write("file", "k\n"); }, kRead, kRead, kRead, std::nullopt},
        {"own file open to others", [&] { Write("file", "k\n", fs::perms(0644)); }, kRead, kNotPrivate, kRead,
         std::nullopt},
        {"link to an own file", [&] { fs::create_symlink(other, file); }, ForeignAs(ForeignFile::Link),
         ForeignAs(ForeignFile::Link), ForeignAs(ForeignFile::Link), ForeignFile::Link},
        {"link to a device", [&] { fs::create_symlink("/dev/zero", file); }, ForeignAs(ForeignFile::Link),
         ForeignAs(ForeignFile::Link), ForeignAs(ForeignFile::Link), ForeignFile::Link},
        {"link to nothing", [&] { fs::create_symlink(folder_ / "nothing", file); },
         ForeignAs(ForeignFile::Link), ForeignAs(ForeignFile::Link), ForeignAs(ForeignFile::Link),
         ForeignFile::Link},
        {"folder", [&] { fs::create_directory(file); }, ForeignAs(ForeignFile::Folder),
         ForeignAs(ForeignFile::Folder), ForeignAs(ForeignFile::Folder), ForeignFile::Folder},
        {"named pipe", [&] { ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0); }, ForeignAs(ForeignFile::OtherKind),
         ForeignAs(ForeignFile::OtherKind), ForeignAs(ForeignFile::OtherKind), ForeignFile::OtherKind},
        {"hard link", [&] { fs::create_hard_link(other, file); }, kRead, kRead,
         ForeignAs(ForeignFile::ManyNames), ForeignFile::ManyNames},
        {"another user's file",
         [&] {
             Write("file", "k\n");
             ASSERT_EQ(::chown(file.c_str(), 65534, 65534), 0);
         },
         kRead, kNotPrivate, ForeignAs(ForeignFile::OtherOwner), ForeignFile::OtherOwner, true},
        {"too large", [&] { Write("file", std::string(1025, 'x')); }, kTooLarge, kTooLarge, kTooLarge,
         std::nullopt},
        {"nothing", [] {}, kMissing, kMissing, kMissing, std::nullopt},
    };
    for (const auto& c : cases) {
        if (c.rootOnly && ::geteuid() != 0) {
            continue;  // only root may give a file away
        }
        SCOPED_TRACE(c.name);
        Write("other.txt", "not the program's\n", fs::perms(0600));
        c.plant();
        const OwnFileContent anyone = ReadOwnFile(file, 1024, FileRights::Anyone);
        EXPECT_EQ(Of(anyone), c.anyone);
        EXPECT_EQ(Of(ReadOwnFile(file, 1024, FileRights::OwnerOnly)), c.ownerOnly);
        const OwnFileContent own = ReadOwnFile(file, 1024, FileRights::Own);
        EXPECT_EQ(Of(own), c.own);
        for (const OwnFileContent* read : {&anyone, &own}) {
            if (read->Read()) {
                EXPECT_TRUE(read->Bytes == "k\n" || read->Bytes == "not the program's\n") << read->Bytes;
                EXPECT_TRUE(read->Identity.has_value());
            } else {
                EXPECT_EQ(read->Bytes, "");
            }
        }

        const OwnFile opened = OpenOwnFile(file, O_RDWR | O_APPEND, 0600);
        if (c.written) {
            EXPECT_EQ(opened.Fd, -1);
            EXPECT_EQ(opened.Foreign, *c.written);
        } else {
            EXPECT_GE(opened.Fd, 0) << opened.Error;
            EXPECT_EQ(opened.Foreign, ForeignFile::None);
            EXPECT_EQ(opened.Created, std::string(c.name) == "nothing");
            // The descriptor blocks as any other: not waiting mattered only for the open.
            EXPECT_EQ(::fcntl(opened.Fd, F_GETFL) & O_NONBLOCK, 0);
            ::close(opened.Fd);
        }
        std::ifstream in(other, std::ios::binary);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "not the program's\n");
        EXPECT_FALSE(fs::exists(folder_ / "nothing"));
        fs::remove_all(file);
        fs::remove(other);
    }
}

// A file that grows past the limit while it is read is refused as one that was too large at the open, and
// nothing of it is given.
TEST_F(OwnFileFolder, AFileThatGrowsPastTheLimitIsRefused) {
    const fs::path file = Write("file", std::string(1000, 'x'));
    // /proc reports a size of 0 for files that are read whole all the same: the limit holds on what is read.
    const OwnFileContent status = ReadOwnFile("/proc/self/status", 16, FileRights::Anyone);
    EXPECT_TRUE(status.TooLarge);
    EXPECT_EQ(status.Bytes, "");
    EXPECT_TRUE(ReadOwnFile(file, 1000).Read());
}

}  // namespace
}  // namespace morvant::platform::host
