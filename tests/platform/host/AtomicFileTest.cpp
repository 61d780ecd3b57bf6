#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <ostream>
#include <random>
#include <string>
#include <system_error>
#include <vector>

#include "platform/host/AtomicFile.h"
#include "platform/host/Utf8.h"
#include "tests/support/ScratchFolderTest.h"

namespace morvant::platform::host {
namespace {

namespace fs = std::filesystem;

std::string Read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

class AtomicFile : public tests::ScratchFolderTest {
  protected:
    AtomicFile() : ScratchFolderTest("morvant-atomic-") {}
    bool OnlyFile(const fs::path& file) const {
        return std::distance(fs::directory_iterator(folder_), fs::directory_iterator()) == 1 &&
               fs::exists(file);
    }
};

// A disk that fills while the new content is written (here a file size limit, which binds root as well)
// leaves the earlier file whole and no temporary file behind.
TEST_F(AtomicFile, AFullDiskKeepsTheEarlierFile) {
    const fs::path file = folder_ / "belge.xml";
    ReplaceFileAtomically(file, "eski içerik");
    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    const auto previous = signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    small.rlim_cur = 4096;
    setrlimit(RLIMIT_FSIZE, &small);
    try {
        ReplaceFileAtomically(file, std::string(100000, 'x'));
        ADD_FAILURE() << "written beyond the limit";
    } catch (const std::system_error& e) {
        EXPECT_NE(std::string(e.what()).find(file.string()), std::string::npos) << e.what();
    }
    setrlimit(RLIMIT_FSIZE, &saved);
    signal(SIGXFSZ, previous);
    EXPECT_EQ(Read(file), "eski içerik");
    EXPECT_TRUE(OnlyFile(file));

    ReplaceFileAtomically(file, "yeni");
    EXPECT_EQ(Read(file), "yeni");
    EXPECT_TRUE(OnlyFile(file));
}

// The temporary name is short, so a name at the file system's limit can still be replaced.
TEST_F(AtomicFile, ANameAtTheLimitCanBeReplaced) {
    const fs::path file = folder_ / std::string(MaxFileNameLength(folder_), 'n');
    ReplaceFileAtomically(file, "1");
    ReplaceFileAtomically(file, "2");
    EXPECT_EQ(Read(file), "2");
    EXPECT_TRUE(OnlyFile(file));
}

// A writer that is not committed leaves the file as it was and no temporary file behind.
TEST_F(AtomicFile, AnUncommittedWriterChangesNothing) {
    const fs::path file = folder_ / "belge.xml";
    ReplaceFileAtomically(file, "eski");
    {
        AtomicFileWriter writer(file);
        writer.Write("yarım ");
        writer.Write("içerik");
    }
    EXPECT_EQ(Read(file), "eski");
    EXPECT_TRUE(OnlyFile(file));
}

// The folder is moved away while the file is written (an administrator tidying up): the temporary file goes
// with the folder and is removed there. Where a file stands in the folder's place the writer fails; where a
// new folder does, the file reaches its path.
TEST_F(AtomicFile, AFolderMovedAwayKeepsNoTemporaryFile) {
    for (const FileFlush flush : {FileFlush::Now, FileFlush::Deferred, FileFlush::Never}) {
        for (const bool newFolder : {false, true}) {
            SCOPED_TRACE(std::to_string(static_cast<int>(flush)) + (newFolder ? " new folder" : " a file"));
            const fs::path work = folder_ / "XmlOut";
            const fs::path aside = folder_ / "XmlOut.aside";
            fs::create_directories(work);
            ReplaceFileAtomically(work / "belge.xml", "eski");
            {
                ReplaceOptions options;
                options.Flush = flush;
                AtomicFileWriter writer(work / "belge.xml", options);
                writer.Write("yeni & <içerik>");
                fs::rename(work, aside);
                if (newFolder) {
                    fs::create_directory(work);
                    EXPECT_NO_THROW(writer.Commit());
                } else {
                    std::ofstream(work) << "klasör değil";
                    EXPECT_THROW(writer.Commit(), std::system_error);
                }
            }
            std::vector<std::string> names;
            for (const fs::path& place : {aside, work}) {
                if (fs::is_directory(place)) {
                    for (const auto& entry : fs::directory_iterator(place)) {
                        names.push_back(entry.path().filename().string());
                    }
                }
            }
            EXPECT_EQ(names, std::vector<std::string>(newFolder ? 2 : 1, "belge.xml"));
            EXPECT_EQ(Read(aside / "belge.xml"), "eski");
            if (newFolder) {
                EXPECT_EQ(Read(work / "belge.xml"), "yeni & <içerik>");
            }
            fs::remove_all(work);
            fs::remove_all(aside);
        }
    }
    FlushDeferredFiles();
}

// A deferred file is whole under its name at once and waits, once per name, for the flush; a file removed
// since needs none; one that cannot be opened again is reported with its name, also when a flush of too
// many waiting files met it earlier.
TEST_F(AtomicFile, DeferredFilesWaitForTheFlush) {
    FlushDeferredFiles();
    ReplaceOptions deferred;
    deferred.Flush = FileFlush::Deferred;
    const fs::path file = folder_ / "belge.xml";
    ReplaceFileAtomically(file, "1", deferred);
    ReplaceFileAtomically(file, "2", deferred);
    EXPECT_EQ(Read(file), "2");
    EXPECT_TRUE(OnlyFile(file));
    EXPECT_EQ(DeferredFileCount(), 1u);
    const fs::path removed = folder_ / "silinen.xml";
    ReplaceFileAtomically(removed, "x", deferred);
    fs::remove(removed);
    EXPECT_EQ(DeferredFileCount(), 2u);
    EXPECT_TRUE(FlushDeferredFiles().empty());
    EXPECT_EQ(DeferredFileCount(), 0u);

    const fs::path loop = folder_ / "dongu.xml";
    ReplaceFileAtomically(loop, "x", deferred);
    fs::remove(loop);
    fs::create_symlink(loop.filename(), loop);
    for (std::size_t i = 0; i < MaxDeferredFiles; ++i) {
        fs::path numbered = folder_ / "b";
        numbered += std::to_string(i);
        ReplaceFileAtomically(numbered, "x", deferred);
    }
    EXPECT_EQ(DeferredFileCount(), 1u);
    const std::vector<DeferredFlushFailure> failures = FlushDeferredFiles();
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0].File, loop);
    EXPECT_EQ(failures[0].Error, std::errc::too_many_symbolic_link_levels);
    EXPECT_EQ(DeferredFileCount(), 0u);

    // A record that is never flushed by us is still replaced whole, and waits for no flush.
    ReplaceOptions never;
    never.Flush = FileFlush::Never;
    const fs::path record = folder_ / "istek.xml";
    ReplaceFileAtomically(record, "1", never);
    ReplaceFileAtomically(record, "22", never);
    EXPECT_EQ(Read(record), "22");
    EXPECT_EQ(DeferredFileCount(), 0u);
}

// Only a regular file is exchanged for the new one: a folder in the file's place stays where it is and the
// replacement fails, as a rename over it does; a symbolic link is replaced itself, not followed.
TEST_F(AtomicFile, ADeferredReplacementTakesOnlyAFilesPlace) {
    ReplaceOptions deferred;
    deferred.Flush = FileFlush::Deferred;
    const fs::path folder = folder_ / "klasor.xml";
    fs::create_directories(folder / "ic");
    EXPECT_THROW(ReplaceFileAtomically(folder, "x", deferred), std::system_error);
    EXPECT_TRUE(fs::is_directory(folder / "ic"));
    EXPECT_TRUE(OnlyFile(folder));

    const fs::path target = folder_ / "hedef.xml";
    const fs::path link = folder_ / "baglanti.xml";
    ReplaceFileAtomically(target, "hedef", deferred);
    fs::create_symlink(target.filename(), link);
    ReplaceFileAtomically(link, "yeni", deferred);
    EXPECT_FALSE(fs::is_symlink(link));
    EXPECT_EQ(Read(link), "yeni");
    EXPECT_EQ(Read(target), "hedef");
    EXPECT_TRUE(FlushDeferredFiles().empty());
}

struct ModeCase {
    const char* name;
    mode_t mode;
    mode_t umask;
    FileFlush flush;
};

void PrintTo(const ModeCase& c, std::ostream* os) {
    *os << c.name;
}

class AtomicFileMode : public AtomicFile, public ::testing::WithParamInterface<ModeCase> {
  protected:
    void SetUp() override {
        AtomicFile::SetUp();
        saved_ = ::umask(GetParam().umask);
    }
    void TearDown() override {
        ::umask(saved_);
        AtomicFile::TearDown();
    }

  private:
    mode_t saved_ = 0;
};

mode_t ModeOf(const fs::path& path) {
    struct stat info {};
    EXPECT_EQ(::stat(path.c_str(), &info), 0) << path;
    return info.st_mode & 07777;
}

// The file and its missing folders get what the mode asks for less what the umask withholds, never more
// (when asked to make the folders); otherwise a missing folder is an error and nothing is made. A file that
// is replaced gets the new file's permissions.
TEST_P(AtomicFileMode, PermissionsAreTheModeLessTheUmask) {
    const ModeCase& c = GetParam();
    const fs::path file = folder_ / "yeni" / "alt" / "belge.xml";
    ReplaceOptions options{c.mode, c.flush};
    EXPECT_THROW(ReplaceFileAtomically(file, "x", options), std::system_error);
    EXPECT_FALSE(fs::exists(folder_ / "yeni"));
    options.CreateFolders = true;
    ReplaceFileAtomically(file, "içerik", options);
    EXPECT_EQ(Read(file), "içerik");
    EXPECT_EQ(ModeOf(file), c.mode & ~c.umask);
    EXPECT_EQ(ModeOf(folder_ / "yeni"), 0777 & ~c.umask);
    EXPECT_EQ(ModeOf(folder_ / "yeni" / "alt"), 0777 & ~c.umask);
    fs::permissions(file, fs::perms::all);
    ReplaceFileAtomically(file, "yeni", options);
    EXPECT_EQ(ModeOf(file), c.mode & ~c.umask);
    FlushDeferredFiles();
}

INSTANTIATE_TEST_SUITE_P(Modes, AtomicFileMode,
                         ::testing::Values(ModeCase{"Private", 0600, 022, FileFlush::Now},
                                           ModeCase{"GroupReads", 0666, 027, FileFlush::Deferred},
                                           ModeCase{"OwnerOnly", 0666, 077, FileFlush::Never},
                                           ModeCase{"GroupWritable", 0664, 002, FileFlush::Now}),
                         [](const auto& param) { return std::string(param.param.name); });

struct XmlTextCase {
    const char* name;
    std::string in;
    std::string out;
};

void PrintTo(const XmlTextCase& c, std::ostream* os) {
    *os << c.name;
}

class XmlSafe : public ::testing::TestWithParam<XmlTextCase> {};

TEST_P(XmlSafe, DropsWhatXmlCannotCarry) {
    const XmlTextCase& c = GetParam();
    EXPECT_EQ(XmlSafeText(c.in), c.out);
    EXPECT_EQ(IsXmlSafeText(c.in), c.in == c.out);
    EXPECT_TRUE(IsXmlSafeText(XmlSafeText(c.in)));
}

INSTANTIATE_TEST_SUITE_P(
    Values, XmlSafe,
    ::testing::Values(
        XmlTextCase{"Turkish", "Çağrı Şişli İğdır ı", "Çağrı Şişli İğdır ı"},
        XmlTextCase{"TabCrLfStay", "a\tb\r\nc", "a\tb\r\nc"},
        XmlTextCase{"Controls", std::string("a\x01\x08\x0B\x0C\x1F", 6) + std::string(1, '\0') + "b", "ab"},
        XmlTextCase{"NonCharacters", "x\xEF\xBF\xBE\xEF\xBF\xBFy", "xy"},
        XmlTextCase{"Surrogate", "x\xED\xA0\x80y", "xy"},
        XmlTextCase{"Overlong", "x\xC0\xAF\xE0\x80\xAFy", "xy"}, XmlTextCase{"CutSequence", "x\xC5", "x"},
        XmlTextCase{"StrayBytes",
                    "A\xFF\x80\xFE"
                    "B",
                    "AB"},
        XmlTextCase{"FourBytes", "\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80"},
        XmlTextCase{"Markup", "<&>\"'", "<&>\"'"},
        XmlTextCase{"LongTextsControlsAfterWholeWords",
                    std::string(16, 'a') + "\x1F" + std::string(7, ' ') + "~\x7F" + std::string(1, '\0'),
                    std::string(16, 'a') + std::string(7, ' ') + "~\x7F"},
        XmlTextCase{"LongTextsLettersAndStrayBytesInWords",
                    "Vergi Dairesi: Kadıköy\t\xFF"
                    "0123456789\xC5",
                    "Vergi Dairesi: Kadıköy\t0123456789"}),
    [](const auto& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace morvant::platform::host
