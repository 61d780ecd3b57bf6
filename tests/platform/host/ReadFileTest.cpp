#include <gtest/gtest.h>
#include <sys/stat.h>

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

// Settings and key files: anything but a small regular file is refused at once, without reading or waiting
// on it; a link to a regular file is followed.
TEST_F(ReadFileTest, ASmallFileMustBeARegularFileOfBoundedSize) {
    const fs::path fifo = folder_ / "pipe";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    fs::create_symlink("/dev/zero", folder_ / "zero");
    fs::create_symlink(Write("real.ini", "[DataBase]\r\n"), folder_ / "link.ini");
    fs::create_directory(folder_ / "folder");
    Write("large.ini", std::string(1025, 'x'));
    Write("open.key", "k\n");
    fs::permissions(folder_ / "open.key", fs::perms(0644));
    Write("own.key", "k\n");
    fs::permissions(folder_ / "own.key", fs::perms(0600));

    EXPECT_EQ(ReadSmallFile(folder_ / "link.ini", 1024), "[DataBase]\r\n");
    EXPECT_EQ(ReadSmallFile(folder_ / "own.key", 1024, FileRights::OwnerOnly), "k\n");
    const struct {
        const char* name;
        FileRights rights;
        ReadFileError::Stage stage;
    } refused[] = {
        {"pipe", FileRights::Anyone, ReadFileError::Stage::NotRegular},
        {"zero", FileRights::Anyone, ReadFileError::Stage::NotRegular},
        {"folder", FileRights::Anyone, ReadFileError::Stage::NotRegular},
        {"large.ini", FileRights::Anyone, ReadFileError::Stage::TooLarge},
        {"open.key", FileRights::OwnerOnly, ReadFileError::Stage::NotPrivate},
        {"missing", FileRights::Anyone, ReadFileError::Stage::Open},
    };
    for (const auto& c : refused) {
        try {
            ReadSmallFile(folder_ / c.name, 1024, c.rights);
            ADD_FAILURE() << c.name << " was read";
        } catch (const ReadFileError& error) {
            EXPECT_EQ(error.FailedAt(), c.stage) << c.name << ": " << error.what();
            EXPECT_NE(std::string(error.what()).find((folder_ / c.name).string()), std::string::npos);
        }
    }
}

}  // namespace
}  // namespace morvant::platform::host
