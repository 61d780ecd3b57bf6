#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "platform/host/CodePage.h"
#include "platform/soap/Client.h"
#include "platform/soap/Masking.h"
#include "tests/support/HostileXml.h"

// A SOAP answer as an integrator may send it: the envelope, a fault with its detail, results of a few
// declared types (a record, a list, an enumeration), read as UTF-8 and with a Turkish charset from the HTTP
// header; and the same bytes masked for the answer file, where no known secret may survive.
namespace {

using namespace morvant::platform::soap;

const std::string kNs = "urn:morvant:fuzz";

MORVANT_SOAP_ENUMERATION(Result, kNs, "Result", Accepted, Rejected, (Waiting, "WAITING"));

MORVANT_SOAP_STRUCT(Line, kNs, "Line",
                    (Opt<std::int32_t>, No),
                    (Opt<Decimal>, Amount),
                    (Opt<std::string>, Text));

MORVANT_SOAP_STRUCT(StatusAnswer, kNs, "StatusAnswer",
                    (Opt<std::int64_t>, Id),
                    (Opt<Enum<Result>>, Status),
                    (Opt<DateTime>, Stamp),
                    (Opt<bool>, Done),
                    (std::vector<Line>, Lines, "Lines", 0, "Line"),
                    (std::vector<std::string>, Note, "Note", Unbounded),
                    (std::vector<std::uint8_t>, Data),
                    (Opt<std::string>, kind, "kind", Attribute | Unqualified));

MORVANT_SOAP_FAULT(ServiceFault, kNs, "ServiceFault",
                   (Opt<std::string>, code),
                   (Opt<std::int32_t>, errorCode));

template <class T>
void Read(const Port& port, const Operation& op, std::string_view bytes, std::string_view charset) {
    try {
        const Answer answer = ReadAnswer(port, op, bytes, charset);
        (void)ReadResult<T>(answer);
    } catch (const RemoteException&) {
    } catch (const MessageError&) {
        // A refusal is an answer; only a crash, a leak or undefined behaviour is a finding.
    }
}

void ReadAll(std::string_view bytes, std::string_view charset) {
    static const Port port(kNs, SoapVersion::Soap11, "%operationName%", {FaultOf<ServiceFault>()});
    static const Operation bare("GetStatus");
    static const Operation wrapped("GetStatuses", BodyStyle::Wrapped, {}, "return");
    static const Operation rpc("GetResult", BodyStyle::Rpc);
    Read<StatusAnswer>(port, bare, bytes, charset);
    Read<std::vector<StatusAnswer>>(port, wrapped, bytes, charset);
    Read<std::vector<std::string>>(port, bare, bytes, charset);
    Read<Enum<Result>>(port, rpc, bytes, charset);
    Read<std::vector<Enum<Result>>>(port, wrapped, bytes, charset);
}

bool Holds(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    ReadAll(bytes, {});
    ReadAll(bytes, "windows-1254");

    static const std::vector<std::string> secrets = {"gizli-Parola", "şifreĞ"};
    // Each as given, in the code page and in other letter cases (an answer in UTF-32 or EBCDIC is saved in
    // UTF-8, where these are looked for as well), and in UTF-32, which the masking never saves as it came
    // (its zeros in pairs are no text of one byte a character, nor of UTF-16).
    static const std::vector<std::string> spellings = {
        morvant::tests::EncodedText(secrets[0], "UTF-32LE", "UTF-8"),
        morvant::tests::EncodedText(secrets[0], "UTF-32BE", "UTF-8"),
        morvant::tests::EncodedText(secrets[1], "UTF-32LE", "UTF-8"),
        morvant::tests::EncodedText(secrets[1], "UTF-32BE", "UTF-8"),
        secrets[0],
        secrets[1],
        morvant::platform::host::Utf8ToAnsi(secrets[1]),
        "GIZLI-PAROLA",
        "GİZLİ-PAROLA",
        "ŞİFREĞ",
        "şifreğ",
        morvant::platform::host::Utf8ToAnsi("ŞİFREğ"),
        "gi\u0307zli\u0307-parola"};
    for (std::string_view charset : {std::string_view(), std::string_view("iso-8859-9")}) {
        const std::string masked = MaskSecrets(bytes, secrets, charset);
        for (const std::string& spelling : spellings) {
            if (Holds(masked, spelling)) {
                std::abort();  // a known secret reached the file
            }
        }
    }
    return 0;
}
