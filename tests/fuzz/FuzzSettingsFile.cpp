#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "foundation/Qovi_CryptoUtils.h"
#include "foundation/uIniUtils.h"

// SYSTEM.INI as the service reads it: plain (UTF-8 or Windows-1254, with the line that tells where UTF-8
// breaks in a file of both), Base64 or enciphered, then every key of its sections.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::string file =
        (std::filesystem::temp_directory_path() / ("morvant-fuzz-ini-" + std::to_string(getpid()) + ".INI"))
            .string();
    static const bool ready = [] {
        morvant::foundation::IniPassword = morvant::foundation::CryptPassword;
        return true;
    }();
    (void)ready;
    {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    try {
        std::string note;
        const morvant::foundation::MemIniFile ini = morvant::foundation::LoadIni(file, note);
        for (const std::string& section : ini.ReadSections()) {
            (void)ini.ReadString(section, "ServerName", "-");
            (void)ini.ReadInteger(section, "Port", 0);
            (void)ini.ReadBool(section, "SqlConnectWindows", false);
        }
        (void)ini.ReadString("DataBase", "SQLPassword", "");
    } catch (const std::exception&) {
        // A refusal is an answer; only a crash, a leak or undefined behaviour is a finding.
    }
    return 0;
}
