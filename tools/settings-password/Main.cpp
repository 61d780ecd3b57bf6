// morvant-password [KEYFILE]
// morvant-password --check [KEYFILE]
//
// Reads the SQL Server password (on a terminal without showing it, otherwise one line from standard input)
// and prints the line "SQLPassword=<cipher text>" for the DataBase section of SYSTEM.INI. The cipher text is
// made with the key of KEYFILE (the service's SYSTEM.KEY) or, without one, with the built-in key the service
// uses when it has no key file. The password is never taken from the command line, where other users of the
// machine could read it.
//
// With --check it first reads an SQLPassword value (the value alone or the whole "SQLPassword=..." line),
// then the password, and says whether the value deciphers with the key to that password, as the service
// deciphers it; neither is printed. The cipher text carries no check of its own (any value deciphers to
// something), so only the password it should hold can tell. Exit status 0: it does; 1: it does not; 2: no
// usable input or key.
//
// The cipher carries the Windows Turkish code page (1254) only: a password with any other character would be
// stored changed ('?' in its place) and never reach the server as typed. Such a password is refused, naming
// the first character it cannot carry; nothing is printed. So is one whose bytes are no UTF-8 (a terminal
// that sends another encoding, named as the likely cause), one with a control character, and one longer than
// the 128 characters FreeTDS sends. So is one with "};", which the service refuses since FreeTDS cannot carry
// it in the connection string: whatever the tool prints, the service takes.
#include <algorithm>
#include <cstdio>
#include <iostream>
#include <string>
#include <string_view>

#include "foundation/Qovi_CryptoUtils.h"
#include "foundation/SqlPassword.h"
#include "platform/crypto/SettingsCipher.h"
#include "platform/host/CodePage.h"
#include "platform/service/Console.h"

namespace {

std::string CodeOf(const morvant::foundation::SqlPasswordFlaw& flaw) {
    char code[16] = {};
    if (flaw.CodePoint < 0) {
        std::snprintf(code, sizeof code, "0x%02X baytı", static_cast<unsigned char>(flaw.Text[0]));
    } else {
        std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(flaw.CodePoint));
    }
    return code;
}

// Whether the password reaches the server as typed; says why not when it does not.
bool CarriedAsTyped(const std::string& password) {
    using Kind = morvant::foundation::SqlPasswordFlaw::Kind;
    const auto flaw = morvant::foundation::FindSqlPasswordFlaw(password);
    if (!flaw) {
        return true;
    }
    const std::string place = std::to_string(flaw->Position) + ". karakteri ";
    switch (flaw->What) {
        case Kind::NotUtf8: {
            // Most often a terminal that sends Windows-1254 or ISO-8859-9: each Turkish letter is one byte.
            const std::string inCodePage = morvant::platform::host::AnsiToUtf8(flaw->Text);
            std::cerr << "Girilen parola UTF-8 değil: " << place << "(" << CodeOf(*flaw)
                      << ") geçerli bir UTF-8 dizisi başlatmıyor. Terminalin (ya da girdinin) karakter "
                         "kodlaması büyük olasılıkla UTF-8 değil"
                      << (inCodePage == "?" ? std::string()
                                            : "; bu bayt Windows Türkçe kod sayfasında (1254) '" +
                                                  inCodePage + "' karakteridir")
                      << ". Terminali UTF-8'e ayarlayıp (örneğin LANG=tr_TR.UTF-8 ve terminal programının "
                         "kodlama ayarı) parolayı yeniden girin.\n";
            break;
        }
        case Kind::OutsideCodePage:
            std::cerr
                << "Bu parola SQLPassword değerine yazılamaz: " << place << "'" << flaw->Text << "' ("
                << CodeOf(*flaw)
                << ") Windows Türkçe kod sayfasında (1254) yok; şifreli değer bu karakteri taşıyamaz ve "
                   "parola sunucuya değişmiş ulaşırdı. Parolayı yalnızca bu kod sayfasındaki karakterlerle "
                   "(Türkçe ve Batı Avrupa harfleri, rakamlar, işaretler) yeniden belirleyin.\n";
            break;
        case Kind::ControlCharacter:
            std::cerr << "Bu parola SQLPassword değerine yazılamaz: " << place << "bir denetim karakteri ("
                      << CodeOf(*flaw) << "). Parolayı yazılabilir karakterlerle yeniden belirleyin.\n";
            break;
        case Kind::TooLong:
            std::cerr
                << "Bu parola " << flaw->Characters << " karakter: FreeTDS sürücüsü SQL Server'a parolanın "
                << "en çok " << morvant::foundation::MaxSqlPasswordCharacters
                << " karakterini gönderir, gerisini söylemeden keser. Baytlar değil karakterler sayılır "
                   "(ş, ğ, İ gibi harfler de birer karakterdir). En çok "
                << morvant::foundation::MaxSqlPasswordCharacters << " karakterlik bir parola belirleyin.\n";
            break;
        case Kind::EndsFreeTdsValue:
            // The service's own refusal, in its words: printed, the value would keep it from connecting.
            std::cerr << "Bu parola SQLPassword değerine yazılamaz, hizmet onu reddeder: " << flaw->Position
                      << ". karakterinden başlayarak " << morvant::foundation::FreeTdsCannotCarryText
                      << ". Parolayı (SQL Server'da da) \"};\" içermeyecek şekilde değiştirin.\n";
            break;
        case Kind::Empty:
        case Kind::UndefinedByte:
            std::cerr << "Parola okunamadı.\n";
            break;
    }
    return false;
}

// The value of a pasted "SQLPassword=..." line, or the text itself, without surrounding blanks.
std::string SqlPasswordValue(std::string text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && blank(text.back())) {
        text.pop_back();
    }
    std::size_t start = 0;
    while (start < text.size() && blank(text[start])) {
        ++start;
    }
    text.erase(0, start);
    constexpr std::string_view key = "sqlpassword";
    if (text.size() > key.size()) {
        bool named = true;
        for (std::size_t i = 0; i < key.size() && named; ++i) {
            named = static_cast<char>(text[i] | 0x20) == key[i];
        }
        std::size_t at = key.size();
        while (named && at < text.size() && (text[at] == ' ' || text[at] == '\t')) {
            ++at;
        }
        if (named && at < text.size() && text[at] == '=') {
            return SqlPasswordValue(text.substr(at + 1));
        }
    }
    return text;
}

int CheckSqlPassword(const std::string& key) {
    using morvant::platform::service::ReadSecretLine;
    std::string line;
    if (!ReadSecretLine("SYSTEM.INI'deki SQLPassword değeri: ", line) || SqlPasswordValue(line).empty()) {
        std::cerr << "SQLPassword değeri okunamadı.\n";
        return 2;
    }
    const std::string cipher = SqlPasswordValue(line);
    std::string password;
    if (!ReadSecretLine("Olması gereken SQL Server parolası: ", password) || password.empty()) {
        std::cerr << "Parola okunamadı.\n";
        return 2;
    }
    if (!CarriedAsTyped(password)) {
        return 2;
    }
    std::string clear;
    try {
        clear = morvant::foundation::DecryptWithLibrary(cipher, key);
    } catch (const std::exception& error) {
        std::cerr << "SQLPassword değeri çözülemedi: " << error.what() << '\n';
        return 2;
    }
    const bool same = clear == password;
    std::fill(clear.begin(), clear.end(), '\0');
    std::fill(password.begin(), password.end(), '\0');
    if (same) {
        std::cout << "SQLPassword bu anahtarla girilen parolaya çözülüyor." << std::endl;
        return 0;
    }
    std::cout << "SQLPassword bu anahtarla girilen parolaya çözülmüyor: değer başka bir anahtarla ya da "
                 "başka bir parolayla üretilmiş."
              << std::endl;
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    using namespace morvant;
    const bool check = argc > 1 && std::string_view(argv[1]) == "--check";
    const int keyArgument = check ? 2 : 1;
    if (argc > keyArgument + 1 ||
        (argc == keyArgument + 1 && std::string_view(argv[keyArgument]).starts_with("-"))) {
        std::cerr << "Kullanım: morvant-password [SYSTEM.KEY dosyası]\n"
                     "          morvant-password --check [SYSTEM.KEY dosyası]\n";
        return 2;
    }
    std::string key(foundation::DefaultCryptPassword);
    try {
        if (argc == keyArgument + 1) {
            key = foundation::ReadCryptPasswordFile(argv[keyArgument]);
        } else {
            std::cerr
                << "Anahtar dosyası verilmedi: hizmetin yerleşik anahtarı kullanılıyor (yanında SYSTEM.KEY "
                   "olmayan bir hizmet için).\n";
        }
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 2;
    }
    if (key.empty()) {
        std::cerr << "Anahtar dosyası boş.\n";
        return 2;
    }
    if (check) {
        return CheckSqlPassword(key);
    }
    std::string password;
    if (!platform::service::ReadSecretLine("SQL Server parolası: ", password) || password.empty()) {
        std::cerr << "Parola okunamadı: boş parola şifrelenmez.\n";
        return 2;
    }
    if (!CarriedAsTyped(password)) {
        std::fill(password.begin(), password.end(), '\0');
        return 2;
    }
    std::cout << "SQLPassword=" << platform::crypto::EncryptString(password, key) << std::endl;
    return 0;
}
