#include "foundation/uIniUtils.h"

#include <Poco/TextConverter.h>
#include <Poco/UTF16Encoding.h>
#include <Poco/UTF8Encoding.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <stdexcept>

#include "foundation/FileUtils.h"
#include "foundation/LogFile.h"
#include "foundation/Qovi_CryptoUtils.h"
#include "foundation/SettingsFiles.h"
#include "platform/host/CaseFold.h"
#include "platform/host/CodePage.h"
#include "platform/host/HostIdentity.h"
#include "platform/host/PrivateFile.h"
#include "platform/host/Utf8.h"

namespace morvant::foundation {

const std::string IniFileName = "SYSTEM.INI";
std::string IniPassword(DefaultCryptPassword);

namespace {

constexpr std::string_view kDataBaseSection = "[DataBase]";
constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";

// A settings text holds no NUL byte in any of its forms. Without a byte order mark, bytes that do are UTF-16
// (every other byte NUL in a text of Latin letters) or no text at all; read as Windows-1254 they would only
// be taken for a broken cipher text.
void RefuseUnmarkedWideText(std::string_view bytes, const std::string& fileName) {
    if (bytes.starts_with(kUtf8Mark) || bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF") ||
        bytes.find('\0') == std::string_view::npos) {
        return;
    }
    std::size_t nuls[2] = {0, 0};
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        nuls[i % 2] += bytes[i] == '\0' ? 1 : 0;
    }
    const std::size_t wide = std::max(nuls[0], nuls[1]);
    if (wide * 4 >= bytes.size() && std::min(nuls[0], nuls[1]) * 10 <= wide) {
        throw std::runtime_error(
            "'" + fileName +
            "' ayar dosyası okunamıyor: bayt sırası işareti (BOM) olmadan UTF-16 "
            "yazılmış. Dosyayı Windows-1254, UTF-8 ya da BOM ile UTF-16 olarak kaydedin.");
    }
    throw std::runtime_error("'" + fileName +
                             "' ayar dosyası okunamıyor: metin dosyası değil (NUL bayt içeriyor).");
}

std::string Utf16ToUtf8(std::string_view bytes, Poco::UTF16Encoding::ByteOrderType order) {
    Poco::UTF16Encoding utf16(order);
    Poco::UTF8Encoding utf8;
    Poco::TextConverter converter(utf16, utf8, '?');
    std::string out;
    converter.convert(bytes.data(), static_cast<int>(bytes.size() & ~std::size_t{1}), out);
    return out;
}

// A byte order mark names the encoding. Without one the text is UTF-8 when it is well-formed UTF-8 (what
// every Linux editor writes), otherwise Windows-1254: Turkish letters in that code page are no well-formed
// UTF-8, so the two are told apart, and a text of ASCII alone is the same in both.
std::string DecodeText(std::string_view bytes) {
    if (bytes.starts_with(kUtf8Mark)) {
        return std::string(bytes.substr(kUtf8Mark.size()));
    }
    if (bytes.starts_with("\xFF\xFE")) {
        return Utf16ToUtf8(bytes.substr(2), Poco::UTF16Encoding::LITTLE_ENDIAN_BYTE_ORDER);
    }
    if (bytes.starts_with("\xFE\xFF")) {
        return Utf16ToUtf8(bytes.substr(2), Poco::UTF16Encoding::BIG_ENDIAN_BYTE_ORDER);
    }
    if (platform::host::IsWellFormedUtf8(bytes)) {
        return std::string(bytes);
    }
    return platform::host::AnsiToUtf8(bytes);
}

// The keys whose values are secrets, whose bytes are never shown (the scrambled forms hold a password's bytes
// shifted by 0x80, so a byte would give a character of it away).
bool IsSecretSettingKey(std::string_view key) {
    for (const std::string_view secret : {"SQLPassword", "SQLUserPsw", "Parola"}) {
        if (platform::host::EqualsIgnoringAsciiCase(key, secret)) {
            return true;
        }
    }
    return false;
}

// A text without a mark that holds UTF-8 sequences of more than one byte and yet is read as Windows-1254,
// since a byte of it starts no UTF-8 sequence: most often a UTF-8 file into which a value in Windows-1254 was
// carried (an old SQLUserPsw, say), whose UTF-8 values are then read changed. The line that says so and
// where UTF-8 breaks; empty for any other text.
std::string MixedEncodingNote(std::string_view bytes, const std::string& fileName) {
    // A mark decides, whatever follows it.
    if (bytes.starts_with(kUtf8Mark) || bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF")) {
        return {};
    }
    std::size_t broken = std::string_view::npos;
    bool multiByte = false;
    for (std::size_t i = 0; i < bytes.size();) {
        const std::size_t length = platform::host::Utf8SequenceLength(bytes, i);
        multiByte = multiByte || length > 1;
        if (length == 0 && broken == std::string_view::npos) {
            broken = i;
        }
        i += length == 0 ? 1 : length;
    }
    if (broken == std::string_view::npos || !multiByte) {
        return {};
    }
    // Lines end as MemIniFile ends them: CR LF, LF or a lone CR.
    std::size_t line = 1;
    std::size_t lineStart = 0;
    for (std::size_t i = 0; i < broken; ++i) {
        if (bytes[i] == '\n' || (bytes[i] == '\r' && (i + 1 >= bytes.size() || bytes[i + 1] != '\n'))) {
            ++line;
            lineStart = i + 1;
        }
    }
    const std::string_view text = bytes.substr(lineStart, bytes.find_first_of("\r\n", lineStart) - lineStart);
    std::string key;
    if (const std::size_t equals = text.find('='); equals != std::string_view::npos) {
        std::string_view name = text.substr(0, equals);
        while (!name.empty() && static_cast<unsigned char>(name.front()) <= ' ') {
            name.remove_prefix(1);
        }
        while (!name.empty() && static_cast<unsigned char>(name.back()) <= ' ') {
            name.remove_suffix(1);
        }
        key = platform::host::IsWellFormedUtf8(name) ? std::string(name) : platform::host::AnsiToUtf8(name);
    }
    char byte[8] = {};
    std::snprintf(byte, sizeof byte, "0x%02X", static_cast<unsigned char>(bytes[broken]));
    return "'" + fileName + "' ayar dosyası Windows-1254 olarak okundu: UTF-8 karakterler içeriyor, ama " +
           std::to_string(line) + ". satırın" + (key.empty() ? std::string() : " (" + key + ")") + " " +
           std::to_string(broken - lineStart + 1) + ". baytı" +
           (IsSecretSettingKey(key) ? std::string() : " (" + std::string(byte) + ")") +
           " UTF-8 değil. Dosyada UTF-8 yazılmış değerler bu yüzden değişmiş okunur; dosyayı baştan sona tek "
           "bir kodlamayla (UTF-8 ya da Windows-1254) kaydedin.";
}

bool IsAsciiText(std::string_view bytes) {
    return std::all_of(bytes.begin(), bytes.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// Whether the file there now was written in UTF-8 (a missing or unreadable one was not).
bool ReplacesUtf8File(const std::string& fileName) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(fileName, error)) {
        return false;
    }
    try {
        const std::string bytes = ReadSettingsFile(fileName, "dosyası");
        return bytes.starts_with(kUtf8Mark) ||
               (!IsAsciiText(bytes) && platform::host::IsWellFormedUtf8(bytes));
    } catch (const std::exception&) {
        return false;
    }
}

// The plain form in the encoding of the file it replaces: an operator's UTF-8 file stays UTF-8, any other in
// Windows-1254 as ever. A text the code page would not give back as it is on reading (a character it lacks,
// or bytes that read as UTF-8) is written in UTF-8 as well, so no value changes on the way.
std::string PlainBytes(const std::string& text, const std::string& fileName) {
    if (ReplacesUtf8File(fileName)) {
        return text;
    }
    std::string ansi = platform::host::Utf8ToAnsi(text);
    return DecodeText(ansi) == text ? ansi : text;
}

bool IsBase64Character(char ch) {
    return (ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z') || (ch >= '0' && ch <= '9') || ch == '+' ||
           ch == '/';
}

// The text without its line breaks, decoded; false when it is no well-formed Base64.
bool TryDecodeBase64(std::string_view text, std::string& decoded) {
    std::string compact;
    for (char ch : text) {
        if (ch != '\r' && ch != '\n') {
            compact.push_back(ch);
        }
    }
    if (compact.empty() || compact.size() % 4 != 0) {
        return false;
    }
    const std::size_t padding = compact.ends_with("==") ? 2 : compact.ends_with('=') ? 1 : 0;
    for (std::size_t i = 0; i < compact.size() - padding; ++i) {
        if (!IsBase64Character(compact[i])) {
            return false;
        }
    }
    try {
        decoded = Base64ToAnsiString(compact);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

// Deciphering with a wrong key gives noise, not an error. A settings text holds no control characters but
// line ends and tabs, and starts with a section header; noise passes both tests only by a rare chance.
bool LooksLikeIniText(std::string_view text) {
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if ((byte < ' ' && c != '\t' && c != '\r' && c != '\n') || byte == 0x7F) {
            return false;
        }
    }
    while (!text.empty()) {
        const std::size_t end = text.find_first_of("\r\n");
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        while (!line.empty() && static_cast<unsigned char>(line.front()) <= ' ') {
            line.remove_prefix(1);
        }
        while (!line.empty() && static_cast<unsigned char>(line.back()) <= ' ') {
            line.remove_suffix(1);
        }
        if (line.empty() || line.front() == ';') {
            continue;
        }
        return line.front() == '[' && line.back() == ']';
    }
    return true;
}

std::string SettingsText(const std::string& fileName, std::string* readingNote) {
    const std::string bytes = ReadSettingsFile(fileName, "dosyası");
    RefuseUnmarkedWideText(bytes, fileName);
    const std::string text = DecodeText(bytes);
    if (readingNote != nullptr) {
        *readingNote = MixedEncodingNote(bytes, fileName);
    }
    std::string decoded;
    if (TryDecodeBase64(text, decoded) && decoded.find(kDataBaseSection) != std::string::npos) {
        return decoded.starts_with(kUtf8Mark) ? decoded.substr(kUtf8Mark.size()) : decoded;
    }
    if (IniPassword.empty() || text.find(kDataBaseSection) != std::string::npos) {
        return text;
    }
    std::string clear;
    try {
        clear = DecryptText(text, IniPassword);
    } catch (const std::exception& error) {
        throw std::runtime_error("'" + fileName + "' ayar dosyası çözülemedi: " + error.what());
    }
    if (!LooksLikeIniText(clear)) {
        throw std::runtime_error("'" + fileName +
                                 "' ayar dosyası çözülemedi: anahtar yanlış ya da dosya bozuk.");
    }
    return clear;
}

std::string ResolveFileName(const std::string& fileName) {
    return fileName.empty() ? GetDefaultIniFile() : fileName;
}

}  // namespace

void InitIniUtils() {
    const std::filesystem::path keyFile =
        std::filesystem::path(platform::host::ExeDir()) / CryptPasswordFileName;
    // The key file, when there is one, is named as it is read.
    if (!LoadCryptPassword(keyFile)) {
        Log("Yerleşik ayar anahtarı kullanılıyor: '" + keyFile.string() + "' dosyası yok.", 4);
    }
    IniPassword = CryptPassword;
}

std::string GetExeFileName() {
    return (std::filesystem::path(platform::host::ExeDir()) / platform::host::ExeName()).string();
}

std::string GetDefaultIniFile() {
    return (std::filesystem::path(platform::host::ExeDir()) / IniFileName).string();
}

MemIniFile LoadIni(const std::string& FileName) {
    std::string note;
    return LoadIni(FileName, note);
}

MemIniFile LoadIni(const std::string& FileName, std::string& ReadingNote) {
    ReadingNote.clear();
    std::error_code error;
    if (std::filesystem::status(FileName, error).type() == std::filesystem::file_type::not_found) {
        return MemIniFile();
    }
    return MemIniFile(SettingsText(FileName, &ReadingNote));
}

void SaveIni(const MemIniFile& Ini, const std::string& FileName) {
    const std::string text = Ini.GetText();
    if (IniPassword.empty()) {
        platform::host::ReplaceFilePrivately(FileName, PlainBytes(text, FileName));
        return;
    }
    // The cipher carries Windows-1254 alone: a character beyond it would come back as "?".
    if (const auto uncarried = platform::host::FirstCharacterOutsideAnsi(text)) {
        throw std::runtime_error("'" + FileName + "' ayar dosyasına yazılmadı: '" +
                                 platform::host::Utf8Excerpt(uncarried->Text, 1) +
                                 "' karakteri şifreli biçimde (Windows-1254) taşınamaz ve değer değişirdi. "
                                 "Dosya olduğu gibi kaldı.");
    }
    platform::host::ReplaceFilePrivately(FileName, EncryptText(text, IniPassword) + "\r\n");
}

std::string IniReadString(std::string_view Section, std::string_view Ident, std::string_view Default,
                          const std::string& FileName) {
    return LoadIni(ResolveFileName(FileName)).ReadString(Section, Ident, Default);
}

int IniReadInteger(std::string_view Section, std::string_view Ident, int Default,
                   const std::string& FileName) {
    return LoadIni(ResolveFileName(FileName)).ReadInteger(Section, Ident, Default);
}

bool IniReadBool(std::string_view Section, std::string_view Ident, bool Default,
                 const std::string& FileName) {
    return LoadIni(ResolveFileName(FileName)).ReadBool(Section, Ident, Default);
}

void IniWriteString(std::string_view Section, std::string_view Ident, std::string_view Value,
                    const std::string& FileName) {
    const std::string file = ResolveFileName(FileName);
    MemIniFile ini = LoadIni(file);
    ini.WriteString(Section, Ident, Value);
    SaveIni(ini, file);
}

void IniWriteBool(std::string_view Section, std::string_view Ident, bool Value, const std::string& FileName) {
    const std::string file = ResolveFileName(FileName);
    MemIniFile ini = LoadIni(file);
    ini.WriteBool(Section, Ident, Value);
    SaveIni(ini, file);
}

int VarToIntSafe(const platform::db::Variant& V) {
    return V.IsNullOrEmpty() ? 0 : V.AsInteger();
}

bool VarToBoolSafe(const platform::db::Variant& V) {
    return V.IsNullOrEmpty() ? false : V.AsBoolean();
}

}  // namespace morvant::foundation
