/*
 * Helpers shared by the service tests. TempDir makes a uniquely named folder with mkdtemp and
 * removes the whole tree when it is destroyed. ReadFile returns a file's bytes, and
 * WriteExecutable writes a script that its owner may run.
 */
#pragma once

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace morvant::platform::service::testing {

// A fresh temporary folder, removed with everything in it at the end of the test.
class TempDir {
  public:
    TempDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "morvant-svc-XXXXXX").string();
        // mkdtemp overwrites the XXXXXX in place, so it needs the string's writable buffer.
        path_ = mkdtemp(pattern.data());
    }
    ~TempDir() {
        std::error_code ec;
        // The error_code form keeps the destructor from throwing if removal fails.
        std::filesystem::remove_all(path_, ec);
    }
    const std::filesystem::path& Path() const { return path_; }

  private:
    std::filesystem::path path_;
};

inline std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    // Binary mode keeps line ends unchanged. A file that cannot be opened yields an empty string.
    return std::string(std::istreambuf_iterator<char>(in), {});
}

inline void WriteExecutable(const std::filesystem::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
    // Replaces all permissions with the owner's read, write and execute, leaving none for group or
    // others.
    std::filesystem::permissions(path, std::filesystem::perms::owner_all);
}

}  // namespace morvant::platform::service::testing
