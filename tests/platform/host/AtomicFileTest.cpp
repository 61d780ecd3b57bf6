#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <ostream>
#include <random>
#include <string>

#include "platform/host/AtomicFile.h"
#include "platform/host/Utf8.h"

namespace morvant::platform::host {
namespace {

namespace fs = std::filesystem;

std::string Read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

class AtomicFile : public ::testing::Test {
  protected:
    void SetUp() override {
        std::random_device random;
        folder_ = fs::temp_directory_path() / ("morvant-atomic-" + std::to_string(random()));
        fs::create_directories(folder_);
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(folder_, ec);
    }
    bool OnlyFile(const fs::path& file) const {
        return std::distance(fs::directory_iterator(folder_), fs::directory_iterator()) == 1 &&
               fs::exists(file);
    }
    fs::path folder_;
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
    ::testing::Values(XmlTextCase{"Turkish", "Çağrı Şişli İğdır ı", "Çağrı Şişli İğdır ı"},
                      XmlTextCase{"TabCrLfStay", "a\tb\r\nc", "a\tb\r\nc"},
                      XmlTextCase{"Controls",
                                  std::string("a\x01\x08\x0B\x0C\x1F", 6) + std::string(1, '\0') + "b", "ab"},
                      XmlTextCase{"NonCharacters", "x\xEF\xBF\xBE\xEF\xBF\xBFy", "xy"},
                      XmlTextCase{"Surrogate", "x\xED\xA0\x80y", "xy"},
                      XmlTextCase{"Overlong", "x\xC0\xAF\xE0\x80\xAFy", "xy"},
                      XmlTextCase{"CutSequence", "x\xC5", "x"},
                      XmlTextCase{"StrayBytes",
                                  "A\xFF\x80\xFE"
                                  "B",
                                  "AB"},
                      XmlTextCase{"FourBytes", "\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80"},
                      XmlTextCase{"Markup", "<&>\"'", "<&>\"'"}),
    [](const auto& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace morvant::platform::host
