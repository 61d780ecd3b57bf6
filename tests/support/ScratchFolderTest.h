#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <system_error>
#include <utility>

namespace morvant::tests {

// A fixture whose every test has an empty folder of its own under the system's temporary folder, removed with
// all it holds when the test ends.
class ScratchFolderTest : public ::testing::Test {
  protected:
    explicit ScratchFolderTest(std::string prefix) : prefix_(std::move(prefix)) {}

    void SetUp() override {
        std::random_device random;
        folder_ = std::filesystem::temp_directory_path() / (prefix_ + std::to_string(random()));
        std::filesystem::create_directories(folder_);
    }
    void TearDown() override {
        std::error_code ec;
        std::filesystem::remove_all(folder_, ec);
    }

    // Writes a file of the folder with `bytes` and answers its path.
    std::filesystem::path Write(const std::string& name, const std::string& bytes) const {
        std::ofstream(folder_ / name, std::ios::binary) << bytes;
        return folder_ / name;
    }

    std::filesystem::path folder_;

  private:
    std::string prefix_;
};

}  // namespace morvant::tests
