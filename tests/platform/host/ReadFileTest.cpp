#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "platform/host/ReadFile.h"

namespace morvant::platform::host {
namespace {

namespace fs = std::filesystem;

class ReadFileTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::random_device random;
        folder_ = fs::temp_directory_path() / ("morvant-readfile-" + std::to_string(random()));
        fs::create_directories(folder_);
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(folder_, ec);
    }
    fs::path Write(const std::string& name, const std::string& bytes) const {
        std::ofstream(folder_ / name, std::ios::binary) << bytes;
        return folder_ / name;
    }
    fs::path folder_;
};

// Every byte comes back as it is on disk: a byte order mark, NUL, CR LF, Windows-1254 letters, a large body.
TEST_F(ReadFileTest, ReturnsTheBytesUnchanged) {
    const std::string bytes =
        std::string("\xEF\xBB\xBFnul:\0:\r\n\xDE\xFE\xFD", 14) + std::string(300000, 'x');
    EXPECT_EQ(ReadFile(Write("data.bin", bytes)), bytes);
    EXPECT_EQ(ReadFile(Write("empty.txt", "")), "");
}

TEST_F(ReadFileTest, AMissingFileNamesTheFileAndTheReason) {
    const fs::path missing = folder_ / "yok \"ş\".xml";
    try {
        ReadFile(missing);
        FAIL() << "no error";
    } catch (const ReadFileError& error) {
        EXPECT_EQ(error.FailedAt(), ReadFileError::Stage::Open);
        EXPECT_EQ(std::string(error.what()),
                  "Cannot open file \"" + missing.string() + "\". No such file or directory");
    }
}

}  // namespace
}  // namespace morvant::platform::host
