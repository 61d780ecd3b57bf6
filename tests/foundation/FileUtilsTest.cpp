/*
 * Tests the file helpers. FileToBase64 and EncodeBase64Lines break Base64 into 76-character lines
 * joined by "\r\n" with no break at the end, and Base64ToAnsiString reverses them. FileSizeOf and
 * FileMD5Hex report -1 and empty text for a missing file. SaveTextToFile writes UTF-8 with a byte
 * order mark, Windows-1254 by default, or the bytes of decoded Base64, creating missing folders.
 */
#include "foundation/FileUtils.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "tests/foundation/TempFolder.h"

namespace morvant::foundation {
namespace {

void WriteBytes(const std::filesystem::path& path, const std::string& bytes) {
    // Binary mode keeps every byte, including NUL, as written.
    std::ofstream(path, std::ios::binary) << bytes;
}

TEST(FileUtils, Base64BreaksLinesAfter76Characters) {
    TempFolder folder;
    std::string bytes;
    // Every byte value from 0 to 199, so NUL and high bytes are covered.
    for (int i = 0; i < 200; ++i) {
        bytes += static_cast<char>(i);
    }
    const auto file = folder.Path() / "data.bin";
    WriteBytes(file, bytes);
    const std::string text = FileToBase64(file);
    // 200 bytes give 268 characters: three full lines and one of 40.
    ASSERT_EQ(text.size(), 268u + 3 * 2);
    // Each full line is 76 characters followed by two break characters, so the breaks start at 76,
    // 154 and 232.
    EXPECT_EQ(text.substr(76, 2), "\r\n");
    EXPECT_EQ(text.substr(154, 2), "\r\n");
    EXPECT_EQ(text.substr(232, 2), "\r\n");
    // Nothing follows the last break at 232, so the final line has no break of its own.
    EXPECT_EQ(text.find('\n', 235), std::string::npos);
    EXPECT_EQ(Base64ToAnsiString(text), bytes);

    // Exactly one line: no break at the end.
    EXPECT_EQ(EncodeBase64Lines(std::string(57, 'a')).size(), 76u);
    // 114 bytes give 152 characters: two full lines and one break between them.
    EXPECT_EQ(EncodeBase64Lines(std::string(114, 'a')).size(), 154u);
    EXPECT_EQ(EncodeBase64Lines(""), "");
    EXPECT_THROW(Base64ToAnsiString("@@@@"), std::runtime_error);
}

TEST(FileUtils, FileSizeAndDigest) {
    TempFolder folder;
    const auto empty = folder.Path() / "empty";
    WriteBytes(empty, "");
    const auto missing = (folder.Path() / "missing").string();
    EXPECT_EQ(FileSizeOf(missing), -1);
    EXPECT_EQ(FileSizeOf(empty), 0);
    // The digests of empty input and of "abc" are the well-known MD5 values.
    EXPECT_EQ(FileMD5Hex(empty), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(FileMD5Hex(missing), "");
    const auto abc = folder.Path() / "abc";
    WriteBytes(abc, "abc");
    EXPECT_EQ(FileMD5Hex(abc), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(FileSizeOf(abc), 3);
    std::error_code sparse;
    // If the file system cannot make the sparse file the check is skipped; otherwise it shows that
    // sizes above 32 bits are reported whole.
    std::filesystem::resize_file(abc, 5ull << 30, sparse);  // a sparse file above 4 GiB
    if (!sparse) {
        EXPECT_EQ(FileSizeOf(abc), std::int64_t{5} << 30);
    }
    EXPECT_THROW(FileToBytes(missing), std::runtime_error);
    EXPECT_THROW(ReadFileToUtf8String(missing), std::runtime_error);
}

TEST(FileUtils, SaveTextToFileInEachEncoding) {
    TempFolder folder;
    const auto utf8 = (folder.Path() / "a" / "b" / "doc.xml").string();
    SaveTextToFile("<x>Ş</x>", utf8, TextEncoding::Utf8);
    // ReadFileToUtf8String returns these files' bytes unchanged, so the mark and the Windows-1254
    // bytes show as stored.
    EXPECT_EQ(ReadFileToUtf8String(utf8), "\xEF\xBB\xBF<x>Ş</x>");

    const auto ansi = (folder.Path() / "ansi.txt").string();
    SaveTextToFile("Şişli", ansi);
    EXPECT_EQ(ReadFileToUtf8String(ansi), "\xDEi\xFEli");
    SaveTextToFile("ı", ansi);  // replaces the earlier content
    EXPECT_EQ(ReadFileToUtf8String(ansi), "\xFD");

    const auto decoded = (folder.Path() / "decoded.bin").string();
    // The last argument marks the text as Base64 to decode, line breaks included, and the decoded
    // bytes are written.
    SaveTextToFile("AAEC\r\n/w==", decoded, TextEncoding::Ansi, true);
    EXPECT_EQ(FileToBytes(decoded), (ByteArray{0x00, 0x01, 0x02, 0xFF}));

    const auto blocked =
        (folder.Path() / "ansi.txt" / "x.txt").string();  // a file stands where the folder goes
    // A file stands where a folder is needed, so the write throws runtime_error.
    EXPECT_THROW(SaveTextToFile("x", blocked), std::runtime_error);
}

}  // namespace
}  // namespace morvant::foundation
