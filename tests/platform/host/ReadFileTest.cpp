#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "platform/host/ReadFile.h"
#include "tests/support/ScratchFolderTest.h"

namespace morvant::platform::host {
namespace {

namespace fs = std::filesystem;

class ReadFileTest : public tests::ScratchFolderTest {
  protected:
    ReadFileTest() : ScratchFolderTest("morvant-readfile-") {}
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
