#include "foundation/uIniUtils.h"

#include <Poco/TextConverter.h>
#include <Poco/UTF16Encoding.h>
#include <Poco/UTF8Encoding.h>

#include <algorithm>
#include <filesystem>
#include <stdexcept>

#include "foundation/FileUtils.h"
#include "foundation/Qovi_CryptoUtils.h"
#include "foundation/SettingsFiles.h"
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

std::string SettingsText(const std::string& fileName) {
    const std::string bytes = ReadSettingsFile(fileName, "dosyası");
    RefuseUnmarkedWideText(bytes, fileName);
    const std::string text = DecodeText(bytes);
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
    LoadCryptPassword(std::filesystem::path(platform::host::ExeDir()) / CryptPasswordFileName);
    IniPassword = CryptPassword;
}

std::string GetExeFileName() {
    return (std::filesystem::path(platform::host::ExeDir()) / platform::host::ExeName()).string();
}

std::string GetDefaultIniFile() {
    return (std::filesystem::path(platform::host::ExeDir()) / IniFileName).string();
}

MemIniFile LoadIni(const std::string& FileName) {
    std::error_code error;
    if (std::filesystem::status(FileName, error).type() == std::filesystem::file_type::not_found) {
        return MemIniFile();
    }
    return MemIniFile(SettingsText(FileName));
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
