#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Whole-file, byte and Base64 routines.
namespace morvant::foundation {

using ByteArray = std::vector<std::uint8_t>;

// Base64 with a CR LF after every 76 output characters (none after the last line), the MIME form.
std::string EncodeBase64Lines(std::string_view bytes);

// Decodes Base64 text (line breaks and blanks allowed) into raw bytes. Throws std::runtime_error on text
// that is not Base64.
std::string Base64ToAnsiString(std::string_view Base64);

// Base64 of the whole file, CR LF after every 76 characters. Throws when the file cannot be read.
std::string FileToBase64(const std::string& FileName);

// The whole file. Throws when the file cannot be read.
ByteArray FileToBytes(const std::string& FileName);

ByteArray BytesToByteDynArray(const ByteArray& Bytes);
ByteArray AnsiStringToByteDynArray(std::string_view Text);
ByteArray AnsiStringToBytes(std::string_view Text);
std::string BytesToUtf8String(const ByteArray& Bytes);

// Size in bytes; -1 when the file cannot be found.
std::int64_t FileSizeOf(const std::string& FileName);

enum class TextEncoding {
    Ansi,  // Windows-1254, no preamble
    Utf8,  // UTF-8 with its byte order mark
};

// Writes Text (UTF-8 in memory) as FileName in Encoding, creating missing folders and replacing an existing
// file whole (through a temporary file in the same folder; on failure the old file stays). With IsBase64,
// Text is Base64 and its decoded bytes are written. Throws when the file cannot be created or written.
void SaveTextToFile(std::string_view Text, const std::string& FileName,
                    TextEncoding Encoding = TextEncoding::Ansi, bool IsBase64 = false);

// MD5 of the file's content as 32 lower-case hex digits; empty when the file does not exist.
std::string FileMD5Hex(const std::string& FileName);

// The file's bytes unchanged (a byte order mark included). Throws when the file cannot be read.
std::string ReadFileToUtf8String(const std::string& FileName);

}  // namespace morvant::foundation
