/*
 * Wraps whole-file reading, Base64 conversion, atomic text saving and MD5 hashing around the host
 * platform's helpers. The byte-array conversions copy bytes one to one with no change of encoding.
 */
#include "foundation/FileUtils.h"

#include <Poco/DigestEngine.h>
#include <Poco/MD5Engine.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <system_error>

#include "platform/host/AtomicFile.h"
#include "platform/host/Base64.h"
#include "platform/host/CodePage.h"
#include "platform/host/ReadFile.h"

namespace morvant::foundation {

namespace {

std::string ErrnoText() {
    return std::generic_category().message(errno);
}

}  // namespace

std::string EncodeBase64Lines(std::string_view bytes) {
    return platform::host::EncodeBase64(bytes, platform::host::Base64Lines::Mime);
}

std::string Base64ToAnsiString(std::string_view Base64) {
    std::optional<std::string> bytes = platform::host::DecodeBase64(Base64);
    if (!bytes) {
        throw std::runtime_error("Invalid Base64 text");
    }
    return std::move(*bytes);
}

std::string FileToBase64(const std::string& FileName) {
    return EncodeBase64Lines(platform::host::ReadFile(FileName));
}

ByteArray FileToBytes(const std::string& FileName) {
    const std::string content = platform::host::ReadFile(FileName);
    return ByteArray(content.begin(), content.end());
}

ByteArray BytesToByteDynArray(const ByteArray& Bytes) {
    return Bytes;
}

ByteArray AnsiStringToByteDynArray(std::string_view Text) {
    return ByteArray(Text.begin(), Text.end());
}

ByteArray AnsiStringToBytes(std::string_view Text) {
    return ByteArray(Text.begin(), Text.end());
}

std::string BytesToUtf8String(const ByteArray& Bytes) {
    return std::string(Bytes.begin(), Bytes.end());
}

std::int64_t FileSizeOf(const std::string& FileName) {
    std::error_code error;
    const auto size = std::filesystem::file_size(FileName, error);
    // Any filesystem error, not only a missing file, gives -1.
    return error ? -1 : static_cast<std::int64_t>(size);
}

void SaveTextToFile(std::string_view Text, const std::string& FileName, TextEncoding Encoding,
                    bool IsBase64) {
    const std::filesystem::path path(FileName);
    if (path.has_parent_path()) {
        std::error_code ignored;
        // Folder creation errors are ignored here; a folder that is still missing shows up as the
        // write failure below.
        std::filesystem::create_directories(path.parent_path(), ignored);
    }
    std::string bytes;
    // Base64 input is decoded and written unchanged, ignoring Encoding. UTF-8 text gets its byte
    // order mark prepended. Any other text is converted from UTF-8 to the ANSI code page.
    if (IsBase64) {
        bytes = Base64ToAnsiString(Text);
    } else if (Encoding == TextEncoding::Utf8) {
        bytes = "\xEF\xBB\xBF" + std::string(Text);
    } else {
        bytes = platform::host::Utf8ToAnsi(Text);
    }
    try {
        platform::host::ReplaceFileAtomically(FileName, bytes);
    } catch (const std::exception& e) {
        throw std::runtime_error("Cannot write file \"" + FileName + "\". " + e.what());
    }
}

std::string FileMD5Hex(const std::string& FileName) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(FileName, error)) {
        return {};
    }
    // errno is cleared so that ErrnoText describes this open.
    errno = 0;
    std::ifstream in(FileName, std::ios::binary);
    if (!in) {
        throw std::runtime_error("Cannot open file \"" + FileName + "\". " + ErrnoText());
    }
    Poco::MD5Engine md5;
    char buffer[65536];
    // The final partial read sets fail but still reports its byte count, so that chunk is hashed.
    // A 70000-byte file is hashed as 65536 and then 4464 bytes, and the next read returns nothing.
    while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
        md5.update(buffer, static_cast<unsigned>(in.gcount()));
    }
    // Reaching end of file also sets fail, so only bad marks a real read error.
    if (in.bad()) {
        throw std::runtime_error("Cannot read file \"" + FileName + "\". " + ErrnoText());
    }
    return Poco::DigestEngine::digestToHex(md5.digest());
}

std::string ReadFileToUtf8String(const std::string& FileName) {
    return platform::host::ReadFile(FileName);
}

}  // namespace morvant::foundation
