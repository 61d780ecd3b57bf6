/*
 * Loads section Proxy of the settings file into the process-wide ProxySettings and backs the proxy
 * dialog that edits and stores it. The password is stored scrambled: Scrambled and Unscrambled
 * turn the UTF-8 text into Windows-1254 bytes, shift them with ScramblePassword, and turn the
 * result back into UTF-8 for the INI text. The dialog's constructor runs FormCreate, which reloads
 * the settings into the control fields. BitBtnKabulEtClick validates, rewrites the section through
 * LoadIni and SaveIni, and only then copies the values into ProxySettings.
 */
#include "foundation/uProxySettings.h"

#include <algorithm>
#include <exception>
#include <mutex>

#include "foundation/LogFile.h"
#include "foundation/uIniUtils.h"
#include "foundation/uUtility_eBelge.h"
#include "platform/host/CodePage.h"
#include "platform/host/Utf8.h"

namespace morvant::foundation {

TProxySettings ProxySettings;

namespace {

constexpr std::string_view kSection = "Proxy";

std::string IniFileOrDefault(const std::string& fileName) {
    return fileName.empty() ? GetDefaultIniFile() : fileName;
}

// Any mode but "E" shifts each byte back down by ScrambleOffset; a stored 0xE1 becomes 0x61, "a".
std::string Unscrambled(const std::string& stored) {
    std::string bytes = platform::host::Utf8ToAnsi(stored);
    ScramblePassword(bytes, "C");
    return platform::host::AnsiToUtf8(bytes);
}

std::string Scrambled(const std::string& clear) {
    std::string bytes = platform::host::Utf8ToAnsi(clear);
    ScramblePassword(bytes, "E");
    return platform::host::AnsiToUtf8(bytes);
}

}  // namespace

std::string CutProxyText(std::string_view text) {
    return std::string(platform::host::Utf8Prefix(text, ProxyTextLimit));
}

// The sum is cut to one byte by the char cast, so "a" (0x61) plus 0x80 gives 0xE1.
void ScramblePassword(std::string& S, std::string_view Mode) {
    if (S.empty()) {
        return;
    }
    const bool scramble = Mode == "E";
    std::string result;
    for (std::size_t i = 0; i < S.size() && i < ScrambleLimit; ++i) {
        const auto byte = static_cast<unsigned char>(S[i]);
        result.push_back(static_cast<char>(scramble ? byte + ScrambleOffset : byte - ScrambleOffset));
    }
    // Trimming runs after the shift. A scrambled blank (0xA0) survives, but unscrambling trims the
    // clear text, so blanks at either end of a password do not come back.
    S = std::string(TrimBlanks(result));
}

bool LoadProxySettings(const std::string& FileName) {
    // A failed read leaves the reset record, with UseProxy false, not the values of an earlier
    // load.
    ProxySettings = TProxySettings();
    try {
        const MemIniFile ini = LoadIni(IniFileOrDefault(FileName));
        // Filled in a local record and moved in only after every key was read, so a throw midway
        // cannot leave ProxySettings half loaded.
        TProxySettings loaded;
        loaded.UseProxy = ini.ReadBool(kSection, "VekilKullan", false);
        loaded.BasicAuth = ini.ReadBool(kSection, "TemelYetkilendirme", false);
        loaded.Server = CutProxyText(ini.ReadString(kSection, "VekilSunucu", DefaultProxyServer));
        loaded.Port = ini.ReadInteger(kSection, "Port", DefaultProxyPort);
        loaded.UserName = CutProxyText(ini.ReadString(kSection, "Kullanıcı", ""));
        loaded.Password = CutProxyText(Unscrambled(ini.ReadString(kSection, "Parola", "")));
        ProxySettings = std::move(loaded);
        return true;
    } catch (const std::exception& error) {
        // The file's own fault comes first: the same file holds the database settings, and the reason is
        // not the proxy's. Read twice at start, it is said once.
        static std::mutex reportedMutex;
        // Holds the last text logged. A repeat of it is not logged again, and a different text
        // replaces it.
        static std::string reported;
        const std::string text = std::string(error.what()) + " Vekil sunucu ayarları da okunamadı.";
        std::lock_guard lock(reportedMutex);
        if (text != reported) {
            reported = text;
            Log(text, 1);
        }
        return false;
    }
}

TfrmProxySetting::TfrmProxySetting(std::string FileName) : fileName_(std::move(FileName)) {
    FormCreate();
}

void TfrmProxySetting::FormCreate() {
    // The result is ignored. After a failed read the fields take the reset record: empty texts and
    // port 0, which Validate rejects.
    LoadProxySettings(fileName_);
    useProxy = ProxySettings.UseProxy;
    useBasic = ProxySettings.BasicAuth;
    edtIP = ProxySettings.Server;
    edtPort = ProxySettings.Port;
    edtUser = ProxySettings.UserName;
    edtPassword = ProxySettings.Password;
    useProxyClick();
}

void TfrmProxySetting::useProxyClick() {
    SetControlsEnabled(1, useProxy);
}

void TfrmProxySetting::SetControlsEnabled(int Tag, bool Enabled) {
    // The useProxy control has tag 0, so it stays enabled whatever its own value.
    for (TControl& control : panelMain_) {
        if (control.Tag == Tag) {
            control.Enabled = Enabled;
        }
    }
}

bool TfrmProxySetting::IsEnabled(std::string_view Name) const {
    for (const TControl& control : panelMain_) {
        if (control.Name == Name) {
            return control.Enabled;
        }
    }
    // An unknown name answers false.
    return false;
}

std::string TfrmProxySetting::Validate() const {
    // The port is checked even when useProxy is off.
    if (edtPort < 1 || edtPort > 65535) {
        return "Port 1 ile 65535 arasında olmalı.";
    }
    const std::string_view server = TrimBlanks(edtIP);
    if (useProxy && server.empty()) {
        return "Vekil sunucu adresi girilmeli.";
    }
    // Counts UTF-8 characters of the trimmed server against ProxyTextLimit.
    if (platform::host::Utf8Length(server) > ProxyTextLimit) {
        return "Sunucu adresi en çok 32 karakter olabilir.";
    }
    if (platform::host::Utf8Length(edtUser) > ProxyTextLimit) {
        return "Kullanıcı adı en çok 32 karakter olabilir.";
    }
    const std::string password = platform::host::Utf8ToAnsi(edtPassword);
    // Counts Windows-1254 bytes, so ScramblePassword never has to drop any of them.
    if (password.size() > ScrambleLimit) {
        return "Parola en çok 20 karakter olabilir.";
    }
    // The scrambled password must stay one line of the settings file and come back as it was typed.
    const std::string scrambled = Scrambled(edtPassword);
    const bool oneLine = scrambled.find_first_of("\r\n", 0) == std::string::npos &&
                         std::none_of(scrambled.begin(), scrambled.end(),
                                      [](char ch) { return static_cast<unsigned char>(ch) < ' '; });
    // The first test catches characters that Windows-1254 cannot hold. The line test catches a
    // shifted byte that would become a control character. The round trip, against the trimmed
    // input, catches anything else the scramble would lose.
    if (platform::host::AnsiToUtf8(password) != edtPassword || !oneLine ||
        Unscrambled(scrambled) != TrimBlanks(edtPassword)) {
        return "Parola desteklenmeyen bir karakter içeriyor.";
    }
    return {};
}

TfrmProxySetting::TModalResult TfrmProxySetting::BitBtnKabulEtClick() {
    LastError = Validate();
    if (!LastError.empty()) {
        ModalResult = TModalResult::None;
        return ModalResult;
    }
    const std::string file = IniFileOrDefault(fileName_);
    const std::string server(TrimBlanks(edtIP));
    // The whole file is loaded again, so the other sections of the same file are written back
    // unchanged.
    MemIniFile ini = LoadIni(file);
    ini.WriteBool(kSection, "VekilKullan", useProxy);
    ini.WriteBool(kSection, "TemelYetkilendirme", useBasic);
    ini.WriteString(kSection, "VekilSunucu", server);
    // Written as text; LoadProxySettings reads it back with ReadInteger.
    ini.WriteString(kSection, "Port", std::to_string(edtPort));
    ini.WriteString(kSection, "Kullanıcı", edtUser);
    ini.WriteString(kSection, "Parola", Scrambled(edtPassword));
    SaveIni(ini, file);

    // Reached only when SaveIni returned, so a failing write leaves ProxySettings as it was.
    ProxySettings.UseProxy = useProxy;
    ProxySettings.Server = CutProxyText(server);
    ProxySettings.Port = edtPort;
    ProxySettings.UserName = CutProxyText(edtUser);
    ProxySettings.Password = CutProxyText(edtPassword);
    useProxyClick();
    ModalResult = TModalResult::Yes;
    return ModalResult;
}

TfrmProxySetting::TModalResult TfrmProxySetting::btnKapatClick() {
    ModalResult = TModalResult::Cancel;
    return ModalResult;
}

}  // namespace morvant::foundation
