#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace morvant::platform::soap {
struct THTTPWebNode;
}

// The HTTP proxy of the SOAP clients: section Proxy of the settings file, loaded once at start-up into the
// process-wide ProxySettings, which the SOAP client set-up reads.
namespace morvant::foundation {

// Texts of the record hold at most this many characters; longer ones are cut when copied in.
inline constexpr std::size_t ProxyTextLimit = 32;
// ScramblePassword keeps at most this many bytes.
inline constexpr std::size_t ScrambleLimit = 20;
// Added to every byte when scrambling. Printable ASCII lands on 0xA0..0xFE, all printable in Windows-1254 and
// above the blank, so trimming never eats a scrambled character. The SQL password scramble uses it too.
inline constexpr unsigned char ScrambleOffset = 0x80;
inline constexpr std::string_view DefaultProxyServer = "127.0.0.1";
inline constexpr int DefaultProxyPort = 8080;

struct TProxySettings {
    bool UseProxy = false;
    bool BasicAuth = false;  // stored and shown; the SOAP clients do not use it
    std::string Server;
    std::string UserName;
    std::string Password;   // clear text: never log it
    std::int32_t Port = 0;  // stored and shown; the SOAP clients do not use it
};

extern TProxySettings ProxySettings;

// Fills ProxySettings from section Proxy (empty FileName: the default settings file). A file that cannot be
// read is logged as an error and leaves ProxySettings empty (no proxy); returns whether it was read.
bool LoadProxySettings(const std::string& FileName = {});

// The proxy of the settings onto a SOAP client's HTTP node, when it is switched on. A server named without a
// port gets the port of the settings.
void ApplyProxySettings(platform::soap::THTTPWebNode& node, const TProxySettings& settings = ProxySettings);

// Scrambles (Mode "E") or unscrambles (any other Mode) the Windows-1254 bytes of S in place: each of the
// first 20 bytes shifted by ScrambleOffset, the rest dropped, then blanks and control characters trimmed
// from both ends. An empty S stays empty.
void ScramblePassword(std::string& S, std::string_view Mode);

// The first ProxyTextLimit characters of a UTF-8 text.
std::string CutProxyText(std::string_view text);

// The proxy settings dialog without widgets: the values of its controls, which controls are enabled, and its
// actions. Nothing on a service host shows it.
class TfrmProxySetting {
  public:
    enum class TModalResult { None, Yes, Cancel };
    struct TControl {
        std::string_view Name;
        int Tag;
        bool Enabled;
    };

    // Runs FormCreate. An empty FileName means the default settings file.
    explicit TfrmProxySetting(std::string FileName = {});

    // Control values.
    bool useProxy = false;
    bool useBasic = false;
    std::string edtIP;
    int edtPort = DefaultProxyPort;
    std::string edtUser;
    std::string edtPassword;

    // LoadProxySettings, the controls take its values, then the use-proxy rule.
    void FormCreate();
    // The use-proxy rule: the controls of tag 1 are enabled exactly when useProxy is checked.
    void useProxyClick();
    void SetControlsEnabled(int Tag, bool Enabled);
    bool IsEnabled(std::string_view Name) const;

    // Empty when the values can be stored, else the reason in Turkish.
    std::string Validate() const;
    // Validates, writes section Proxy (password scrambled), copies the values into ProxySettings and answers
    // Yes. Invalid values store nothing, answer None and leave the reason in LastError. A failing write
    // raises.
    TModalResult BitBtnKabulEtClick();
    // Stores nothing.
    TModalResult btnKapatClick();

    TModalResult ModalResult = TModalResult::None;
    std::string LastError;

  private:
    std::string fileName_;
    std::array<TControl, 10> panelMain_{{{"useProxy", 0, true},
                                         {"useBasic", 1, true},
                                         {"Label1", 1, true},
                                         {"edtIP", 1, true},
                                         {"Label3", 1, true},
                                         {"edtPort", 1, true},
                                         {"Label2", 1, true},
                                         {"edtUser", 1, true},
                                         {"Label5", 1, true},
                                         {"edtPassword", 1, true}}};
};

}  // namespace morvant::foundation
