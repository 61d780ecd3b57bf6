/*
 * Tests the settings file layer. LoadIni recognises plain Windows-1254, UTF-8 with or without a
 * byte order mark, UTF-16 with a mark, Base64 on one or more lines, and the enciphered form under
 * IniPassword. Through a note it reports where a file read as Windows-1254 turns out partly UTF-8.
 * Writes through IniWrite* and SaveIni store the enciphered form when a key is set, and otherwise
 * plain text in the prior file's encoding, replacing the file with a private one. MemIniFile
 * parsing, the refusal of injected lines and the Variant conversions are checked on their own.
 */
#include "foundation/uIniUtils.h"

#include <Poco/TextIterator.h>
#include <Poco/UTF8Encoding.h>
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>
#include <iterator>
#include <stdexcept>

#include "foundation/FileUtils.h"
#include "foundation/Qovi_CryptoUtils.h"
#include "platform/host/CodePage.h"
#include "tests/foundation/TempFolder.h"

namespace morvant::foundation {
namespace {

// INI text as the service's settings file holds it, with Turkish letters in values and a key.
const std::string kIniText =
    "[DataBase]\r\nServerName=Sunucu-İĞŞ\r\nDatabaseName=Şirket "
    "Verileri.db\r\nSQLUserName=kullanıcı_ĞÜ\r\n\r\n"
    "[Proxy]\r\nKullanıcı=çiğdem\r\n";

std::string ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    // Reads the file's bytes as stored, with no newline translation.
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

void WriteFileBytes(const std::filesystem::path& path, std::string_view bytes) {
    // Writes with an explicit length so NUL and high bytes go out as given.
    std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string Base64(std::string_view bytes, bool lineBreaks) {
    // The wrapped form has "\r\n" breaks; without lineBreaks they are stripped to give the
    // one-line form.
    std::string text = EncodeBase64Lines(bytes);
    if (!lineBreaks) {
        std::erase(text, '\r');
        std::erase(text, '\n');
    }
    return text;
}

class IniUtilsTest : public testing::Test {
  protected:
    // The key is set before and reset after each test, since some tests clear it.
    void SetUp() override { IniPassword = std::string(DefaultCryptPassword); }
    void TearDown() override { IniPassword = std::string(DefaultCryptPassword); }

    std::string File() const { return (folder.Path() / "SYSTEM.INI").string(); }

    TempFolder folder;
};

// Each default differs from the expected value, so a key that is not found fails the check.
void ExpectSettingsOfIniText(const MemIniFile& ini) {
    EXPECT_EQ(ini.ReadString("DataBase", "ServerName", "-"), "Sunucu-İĞŞ");
    EXPECT_EQ(ini.ReadString("DataBase", "DatabaseName", "-"), "Şirket Verileri.db");
    EXPECT_EQ(ini.ReadString("DataBase", "SQLUserName", "sa"), "kullanıcı_ĞÜ");
    EXPECT_EQ(ini.ReadString("Proxy", "Kullanıcı", ""), "çiğdem");
}

std::string Utf16(const std::string& utf8, bool bigEndian) {
    // Every character of the texts used here is in the Basic Multilingual Plane.
    std::string bytes;
    Poco::UTF8Encoding encoding;
    // The iterator yields one code point per character, and each is written as two bytes in the
    // chosen order, with no byte order mark.
    Poco::TextIterator it(utf8, encoding), end(utf8);
    for (; it != end; ++it) {
        const auto high = static_cast<char>(*it >> 8);
        const auto low = static_cast<char>(*it & 0xFF);
        bytes.push_back(bigEndian ? high : low);
        bytes.push_back(bigEndian ? low : high);
    }
    return bytes;
}

struct StoredForm {
    const char* name;
    std::string bytes;
};

// One entry per form LoadIni must read, all holding the settings of kIniText.
std::vector<StoredForm> EveryReadableForm() {
    // Long enough that the wrapped Base64 really has line breaks.
    const std::string longText = kIniText + "[Uzun]\r\nAnahtar=" + std::string(120, 'x') + "\r\n";
    return {
        {"plain Windows-1254", platform::host::Utf8ToAnsi(kIniText)},
        {"plain UTF-8 with byte order mark", "\xEF\xBB\xBF" + kIniText},
        // What nano, vim and every Linux editor write.
        {"plain UTF-8 without byte order mark", kIniText},
        {"plain UTF-16 with byte order mark", "\xFF\xFE" + Utf16(kIniText, false)},
        {"Base64 on one line", Base64(longText, false)},
        {"Base64 with line breaks", Base64(longText, true) + "\r\n"},
        {"enciphered", EncryptText(kIniText, DefaultCryptPassword) + "\r\n"},
    };
}

TEST_F(IniUtilsTest, EveryStoredFormIsRecognised) {
    for (const StoredForm& form : EveryReadableForm()) {
        SCOPED_TRACE(form.name);
        // For the Base64 forms, the wrapped one must really have "\r\n" and the one-line one none,
        // so both layouts are tested.
        if (std::string(form.name).starts_with("Base64")) {
            EXPECT_NE(form.bytes.find("\r\n") == std::string::npos,
                      std::string(form.name).ends_with("breaks"));
        }
        WriteFileBytes(File(), form.bytes);
        // The note starts non-empty, so the check below shows LoadIni clears it.
        std::string note = "unset";
        ExpectSettingsOfIniText(LoadIni(File(), note));
        EXPECT_EQ(note, "");
    }
}

// A file read as Windows-1254 although part of it is UTF-8 says so, naming the line and the byte where UTF-8
// breaks: its UTF-8 values are read changed. A file in one encoding, or one whose mark decides, reads without
// a word; the byte of a password's line is not shown.
TEST_F(IniUtilsTest, AFileReadAsWindows1254ThoughPartlyUtf8SaysWhereUtf8Breaks) {
    const std::string ansi = platform::host::Utf8ToAnsi("Şişli");
    const struct {
        const char* name;
        std::string bytes;
        std::string where;  // empty: no note
    } cases[] = {
        {"UTF-8 throughout", kIniText, ""},
        {"Windows-1254 throughout", platform::host::Utf8ToAnsi(kIniText), ""},
        {"UTF-8 with its mark", "\xEF\xBB\xBF" + kIniText + "[Ek]\r\nŞube=" + ansi + "\r\n", ""},
        {"a Windows-1254 value after UTF-8", kIniText + "[Ek]\r\nŞube=" + ansi + "\r\n",
         "9. satırın (Şube) 7. baytı (0xDE) UTF-8 değil"},
        {"a scrambled password after UTF-8", kIniText + "[Ek]\r\nSQLUserPsw = \xE7\xE9\xFA\xEC\xE9\r\n",
         "9. satırın (SQLUserPsw) 14. baytı UTF-8 değil"},
        {"UTF-8 after Windows-1254", "[DataBase]\r\nA=" + ansi + "\r\nB=ş\r\n",
         "2. satırın (A) 3. baytı (0xDE) UTF-8 değil"},
        {"line feeds alone", "[DataBase]\nServerName=İ\n\nX=" + ansi, "4. satırın (X) 3. baytı (0xDE)"},
        {"carriage returns alone", "[DataBase]\rServerName=İ\r\rX=" + ansi, "4. satırın (X) 3. baytı (0xDE)"},
        {"a section name", "[DataBase]\r\nServerName=İ\r\n[" + ansi + "]\r\n",
         "3. satırın 2. baytı (0xDE) UTF-8 değil"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WriteFileBytes(File(), c.bytes);
        std::string note;
        LoadIni(File(), note);
        if (c.where.empty()) {
            EXPECT_EQ(note, "");
            continue;
        }
        EXPECT_TRUE(note.starts_with("'" + File() +
                                     "' ayar dosyası Windows-1254 olarak okundu: UTF-8 "
                                     "karakterler içeriyor, ama "))
            << note;
        EXPECT_NE(note.find(c.where), std::string::npos) << note;
        EXPECT_NE(note.find("dosyayı baştan sona tek bir kodlamayla (UTF-8 ya da Windows-1254) kaydedin."),
                  std::string::npos)
            << note;
        // The password line's byte must not appear in the note, not even as hex.
        EXPECT_EQ(note.find("0xE7"), std::string::npos) << note;
    }
}

TEST_F(IniUtilsTest, PlainTextWithoutDataBaseSectionIsTakenForEnciphered) {
    // With a key set, text lacking a [DataBase] section is taken for cipher text, fails to
    // decipher and throws.
    WriteFileBytes(File(), "[Proxy]\r\nVekilKullan=1\r\n");
    EXPECT_THROW(LoadIni(File()), std::runtime_error);
    // Without a password the enciphered form does not exist, so the same file is plain.
    IniPassword.clear();
    EXPECT_TRUE(LoadIni(File()).ReadBool("Proxy", "VekilKullan", false));
}

TEST_F(IniUtilsTest, WrongKeyIsAnErrorNotEmptySettings) {
    WriteFileBytes(File(), EncryptText(kIniText, "başka bir anahtar") + "\r\n");
    EXPECT_THROW(LoadIni(File()), std::runtime_error);
}

TEST_F(IniUtilsTest, EveryFormIsStoredEncipheredAfterOneWrite) {
    for (const StoredForm& form : EveryReadableForm()) {
        SCOPED_TRACE(form.name);
        WriteFileBytes(File(), form.bytes);
        // The expected text is the file as read plus the same one change, made in memory.
        MemIniFile expected = LoadIni(File());
        expected.WriteBool("Proxy", "VekilKullan", true);
        IniWriteBool("Proxy", "VekilKullan", true, File());

        const std::string stored = ReadBytes(File());
        ASSERT_TRUE(stored.ends_with("\r\n"));
        // The only line break is the final "\r\n", so the whole file is one enciphered line.
        EXPECT_EQ(stored.find_first_of("\r\n"), stored.size() - 2) << "one line";
        // Section names of the plain text must not show in the stored file.
        EXPECT_EQ(stored.find("DataBase"), std::string::npos);
        EXPECT_EQ(
            MemIniFile(DecryptText(stored, DefaultCryptPassword)).ReadString("DataBase", "ServerName", ""),
            "Sunucu-İĞŞ");

        const MemIniFile reread = LoadIni(File());
        ExpectSettingsOfIniText(reread);
        // The reread text equals the edited one, so the write changed nothing else.
        EXPECT_EQ(reread.GetText(), expected.GetText());
    }
}

TEST_F(IniUtilsTest, SaveReplacesTheFileWithAPrivateOne) {
    WriteFileBytes(File(), platform::host::Utf8ToAnsi(kIniText));
    ::chmod(File().c_str(), 0644);
    IniWriteString("DataBase", "ServerName", "yeni", File());

    struct stat info {};
    ASSERT_EQ(::stat(File().c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    // Only the settings file remains in the folder, so no temporary file is left beside it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1)
        << "no temporary left";
    EXPECT_EQ(IniReadString("DataBase", "ServerName", "-", File()), "yeni");
}

TEST_F(IniUtilsTest, FailedSaveLeavesNoTemporaryFile) {
    // A folder in place of the file makes the final rename fail. The folder itself is the only
    // entry left, so the temporary was removed.
    std::filesystem::create_directory(File());  // a folder where the file should be: the rename fails
    EXPECT_THROW(SaveIni(MemIniFile(kIniText), File()), std::system_error);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1);
}

// Without its byte order mark a UTF-16 file is no form the service reads; the error says so instead of
// blaming a cipher text.
TEST_F(IniUtilsTest, Utf16WithoutByteOrderMarkIsNamedAsSuch) {
    for (const bool bigEndian : {false, true}) {
        SCOPED_TRACE(bigEndian ? "big endian" : "little endian");
        // No mark is written, so the file is UTF-16 without one.
        WriteFileBytes(File(), Utf16(kIniText, bigEndian));
        try {
            LoadIni(File());
            // Reached only when LoadIni did not throw.
            ADD_FAILURE() << "no error";
        } catch (const std::runtime_error& e) {
            // The error must name UTF-16 and must not mention Base64.
            EXPECT_NE(std::string(e.what()).find("UTF-16"), std::string::npos) << e.what();
            EXPECT_EQ(std::string(e.what()).find("Base64"), std::string::npos) << e.what();
        }
    }
}

TEST_F(IniUtilsTest, FolderInPlaceOfTheFileIsAnError) {
    std::filesystem::create_directory(File());
    // Reading a folder in place of the file is an error, not an empty settings file.
    EXPECT_THROW(LoadIni(File()), std::runtime_error);
}

// Without a key the file is written plain, in the encoding of the file it replaces, and whatever is written
// reads back as it was: Windows-1254 only where that code page gives the same text back.
TEST_F(IniUtilsTest, APlainWriteKeepsTheEncodingAndEveryValue) {
    // Ω is not in Windows-1254, so this text can only be written as UTF-8.
    const std::string outside = "[DataBase]\r\nServerName=Ωmega-Şube\r\n\r\n";
    // "Ã¼" in Windows-1254 is the UTF-8 of "ü": written so, it would read back as another value.
    const std::string readAsUtf8 = "[DataBase]\r\nServerName=Ã¼\r\n\r\n";
    const struct {
        const char* name;
        const char* before;  // the file replaced: nullptr for none
        std::string text;
        bool utf8;  // written as UTF-8, not Windows-1254
    } cases[] = {
        {"no file before", nullptr, kIniText, false},
        {"Windows-1254 before", "1254", kIniText, false},
        {"UTF-8 before", "utf8", kIniText, true},
        {"UTF-8 with its mark before", "bom", kIniText, true},
        {"ASCII before", "ascii", kIniText, false},
        {"a character Windows-1254 lacks", "1254", outside, true},
        {"Windows-1254 that reads as UTF-8", nullptr, readAsUtf8, true},
    };
    // With no key, every write in these cases is plain.
    IniPassword.clear();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts with no file, and remove does nothing when none exists.
        std::filesystem::remove(File());
        if (c.before != nullptr) {
            const std::string before(c.before);
            // Writes the prior file in the case's encoding. The "ascii" file holds only ASCII, and
            // the case expects the new text written as Windows-1254.
            WriteFileBytes(File(), before == "1254"   ? platform::host::Utf8ToAnsi(kIniText)
                                   : before == "utf8" ? kIniText
                                   : before == "bom"  ? "\xEF\xBB\xBF" + kIniText
                                                      : std::string("[DataBase]\r\nServerName=x\r\n"));
        }
        const MemIniFile written(c.text);
        SaveIni(written, File());
        const std::string text = written.GetText();
        // The stored bytes are the text as UTF-8 or converted to Windows-1254, as the case
        // expects.
        EXPECT_EQ(ReadBytes(File()), c.utf8 ? text : platform::host::Utf8ToAnsi(text));
        // Whatever encoding was chosen, the file reads back as the same text.
        EXPECT_EQ(LoadIni(File()).GetText(), text);
    }
}

// The enciphered form carries Windows-1254 alone: a value beyond it is refused, not stored as "?".
TEST_F(IniUtilsTest, AnEncipheredWriteRefusesACharacterTheCipherCannotCarry) {
    // A plain UTF-8 file while the key is set, so the write would store the enciphered form.
    WriteFileBytes(File(), kIniText);
    try {
        IniWriteString("DataBase", "ServerName", "Ωmega", File());
        ADD_FAILURE() << "no error";
    } catch (const std::runtime_error& e) {
        // The message names the character that cannot be carried.
        EXPECT_NE(std::string(e.what()).find("'Ω' karakteri şifreli biçimde"), std::string::npos) << e.what();
    }
    // The refused write leaves the file exactly as it was.
    EXPECT_EQ(ReadBytes(File()), kIniText);
}

TEST_F(IniUtilsTest, MissingFileOrKeyReadsAsDefault) {
    EXPECT_EQ(IniReadString("DataBase", "ServerName", "-", File()), "-");
    EXPECT_EQ(IniReadInteger("Proxy", "Port", 8080, File()), 8080);
    EXPECT_TRUE(IniReadBool("Proxy", "VekilKullan", true, File()));
    // Reading never creates the file.
    EXPECT_FALSE(std::filesystem::exists(File()));

    WriteFileBytes(File(), platform::host::Utf8ToAnsi(kIniText));
    EXPECT_EQ(IniReadString("DataBase", "OdbcDriver", "FreeTDS", File()), "FreeTDS");
    // A missing section reads as the default, like a missing key.
    EXPECT_EQ(IniReadString("Yok", "ServerName", "-", File()), "-");
}

TEST_F(IniUtilsTest, BooleansAndIntegersAsTheyParse) {
    // The values are zero, a positive number, text, a hex number with '$', a negative number and
    // an empty value.
    WriteFileBytes(File(), "[DataBase]\r\nSifir=0\r\nBes=5\r\nYazi=abc\r\nHex=$1F\r\nEksi=-12\r\nBos=\r\n");
    const struct {
        const char* key;
        bool whenDefaultFalse;
        bool whenDefaultTrue;
    } booleans[] = {
        {"Sifir", false, false}, {"Bes", true, true}, {"Yazi", false, true}, {"Bos", false, true}};
    // A number is true unless it is zero, while text or an empty value gives the default.
    for (const auto& c : booleans) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(IniReadBool("DataBase", c.key, false, File()), c.whenDefaultFalse);
        EXPECT_EQ(IniReadBool("DataBase", c.key, true, File()), c.whenDefaultTrue);
    }
    // "$1F" reads as hexadecimal 31, and text that is no number gives the default.
    EXPECT_EQ(IniReadInteger("DataBase", "Hex", 0, File()), 31);
    EXPECT_EQ(IniReadInteger("DataBase", "Eksi", 0, File()), -12);
    EXPECT_EQ(IniReadInteger("DataBase", "Yazi", 7, File()), 7);
}

TEST(IniText, NamesIgnoreCaseAndTheTextIsParsedLeniently) {
    const MemIniFile ini(
        "Once=yok\r\n; yorum\n[ DataBase ]\n  ServerName = sunucu  "
        "\nServerName=ikinci\r[proxy]\r\nKULLANICI=ali\r\n");
    // Names match without regard to case, spaces around names and values are trimmed, and the
    // first of two ServerName lines wins. A lone "\r" ends a line, as the [proxy] section shows.
    EXPECT_EQ(ini.ReadString("DATABASE", "servername", ""), "sunucu");
    // The stored key is "KULLANICI", so the comparison also matches "ı" with "I".
    EXPECT_EQ(ini.ReadString("Proxy", "Kullanıcı", ""), "ali");
    // Sections keep their written case without the surrounding blanks, and the line before the
    // first section belongs to none.
    EXPECT_EQ(ini.ReadSections(), (std::vector<std::string>{"DataBase", "proxy"}));
    EXPECT_FALSE(ini.ValueExists("DataBase", "Once"));
}

TEST(IniText, WritesCannotInjectLines) {
    MemIniFile ini;
    // A value with line breaks, a key holding "=" and a section holding "]" are each refused with
    // invalid_argument.
    EXPECT_THROW(ini.WriteString("Proxy", "Parola", "x\r\n[DataBase]\r\nServerName=kötü"),
                 std::invalid_argument);
    EXPECT_THROW(ini.WriteString("Proxy", "a=b", "x"), std::invalid_argument);
    EXPECT_THROW(ini.WriteString("Pro]xy", "a", "x"), std::invalid_argument);
    // A refused write leaves nothing behind.
    EXPECT_TRUE(ini.GetText().empty());
    ini.WriteString("Proxy", "Port", "8080");
    // The second write, spelled in another case, updates the same key: the first spelling stays
    // and the value is replaced.
    ini.WriteString("PROXY", "port", "3128");
    // The text ends with a blank line after the section.
    EXPECT_EQ(ini.GetText(), "[Proxy]\r\nPort=3128\r\n\r\n");
}

TEST(VarConversion, NullAndValues) {
    using platform::db::Variant;
    // An empty Variant and Null both give 0 and false.
    for (const Variant& nothing : {Variant(), Variant::Null()}) {
        EXPECT_EQ(VarToIntSafe(nothing), 0);
        EXPECT_FALSE(VarToBoolSafe(nothing));
    }
    // Floats round to nearest (3.6 gives 4), blanks around text are trimmed, and any non-zero
    // number is true.
    const struct {
        Variant value;
        int asInt;
        bool asBool;
    } cases[] = {
        {Variant(42), 42, true},     {Variant(0), 0, false},   {Variant(3.6), 4, true},
        {Variant(" 17 "), 17, true}, {Variant("0"), 0, false}, {Variant(-5LL), -5, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(platform::db::VarToStr(c.value));
        EXPECT_EQ(VarToIntSafe(c.value), c.asInt);
        EXPECT_EQ(VarToBoolSafe(c.value), c.asBool);
    }
    // Text that is no number throws VariantError rather than giving 0.
    EXPECT_THROW(VarToIntSafe(Variant("abc")), platform::db::VariantError);
    EXPECT_THROW(VarToBoolSafe(Variant("abc")), platform::db::VariantError);
}

}  // namespace
}  // namespace morvant::foundation
