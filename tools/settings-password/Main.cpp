// morvant-password [KEYFILE]
//
// Reads the SQL Server password (on a terminal without showing it, otherwise one line from standard input)
// and prints the line "SQLPassword=<cipher text>" for the DataBase section of SYSTEM.INI. The cipher text is
// made with the key of KEYFILE (the service's SYSTEM.KEY) or, without one, with the built-in key the service
// uses when it has no key file. The password is never taken from the command line, where other users of the
// machine could read it.
#include <iostream>
#include <string>

#include "foundation/Qovi_CryptoUtils.h"
#include "platform/crypto/SettingsCipher.h"
#include "platform/service/Console.h"

int main(int argc, char** argv) {
    using namespace morvant;
    if (argc > 2) {
        std::cerr << "Kullanım: morvant-password [SYSTEM.KEY dosyası]\n";
        return 2;
    }
    std::string key(foundation::DefaultCryptPassword);
    try {
        if (argc == 2) {
            key = foundation::ReadCryptPasswordFile(argv[1]);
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
    std::string password;
    if (!platform::service::ReadSecretLine("SQL Server parolası: ", password) || password.empty()) {
        std::cerr << "Parola okunamadı: boş parola şifrelenmez.\n";
        return 2;
    }
    std::cout << "SQLPassword=" << platform::crypto::EncryptString(password, key) << std::endl;
    return 0;
}
