#include "foundation/FileUtils.h"

#include <Poco/Base64Decoder.h>
#include <Poco/Base64Encoder.h>
#include <Poco/DigestEngine.h>
#include <Poco/Exception.h>
#include <Poco/MD5Engine.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <system_error>

#include "platform/host/AtomicFile.h"
#include "platform/host/CodePage.h"
#include "platform/host/ReadFile.h"

namespace morvant::foundation {

namespace {

std::string ErrnoText() {
    return std::generic_category().message(errno);
}

}  // namespace

std::string EncodeBase64Lines(std::string_view bytes) {
    std::ostringstream plain;
    {
        Poco::Base64Encoder encoder(plain);
        encoder.rdbuf()->setLineLength(0);
        encoder.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        encoder.close();
    }
    const std::string text = std::move(plain).str();
    std::string out;
    out.reserve(text.size() + text.size() / 38 + 2);
    for (std::size_t i = 0; i < text.size(); i += 76) {
        if (i > 0) {
            out += "\r\n";
        }
        out.append(text, i, 76);
    }
    return out;
}

std::string Base64ToAnsiString(std::string_view Base64) {
    std::istringstream in{std::string(Base64)};
    Poco::Base64Decoder decoder(in);
    // Read in blocks: the stream turns a decoding error into its bad state, and no exception has to pass
    // through a half-built string (which leaked it).
    std::string out;
    char block[4096];
    try {
        while (decoder.read(block, sizeof block) || decoder.gcount() > 0) {
            out.append(block, static_cast<std::size_t>(decoder.gcount()));
        }
    } catch (const Poco::Exception& error) {
        throw std::runtime_error("Invalid Base64 text: " + error.displayText());
    }
    if (decoder.bad()) {
        throw std::runtime_error("Invalid Base64 text");
    }
    return out;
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
    return error ? -1 : static_cast<std::int64_t>(size);
}

void SaveTextToFile(std::string_view Text, const std::string& FileName, TextEncoding Encoding,
                    bool IsBase64) {
    const std::filesystem::path path(FileName);
    if (path.has_parent_path()) {
        std::error_code ignored;
        std::filesystem::create_directories(path.parent_path(), ignored);
    }
    std::string bytes;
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
    errno = 0;
    std::ifstream in(FileName, std::ios::binary);
    if (!in) {
        throw std::runtime_error("Cannot open file \"" + FileName + "\". " + ErrnoText());
    }
    Poco::MD5Engine md5;
    char buffer[65536];
    while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
        md5.update(buffer, static_cast<unsigned>(in.gcount()));
    }
    if (in.bad()) {
        throw std::runtime_error("Cannot read file \"" + FileName + "\". " + ErrnoText());
    }
    return Poco::DigestEngine::digestToHex(md5.digest());
}

std::string ReadFileToUtf8String(const std::string& FileName) {
    return platform::host::ReadFile(FileName);
}

}  // namespace morvant::foundation
