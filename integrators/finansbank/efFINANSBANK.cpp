/*
 * Sends a prepared invoice to FINANSBANK, either through the connector service or, for archive
 * invoices, through the e-archive service, and writes the outcome back. SendeDocumentData and
 * SendEArchiveData first run the base class and, only when it returns a non-empty string, call
 * Send. Send writes the whole SOAP envelope as text lines in reqLines: a WS-Security header, then
 * the body. It sets the exchange file names, then calls an operation on a proxy from HTTPRIO1 with
 * an empty argument. The proxy's before-execute hook swaps in reqLines and marks requestWritten_,
 * and the after-execute hook keeps the raw answer in ResStream. ReadInvoiceAnswer or
 * ReadArchiveAnswer then parse ResStream and end in one of three ways: accepted and written back,
 * refused with the fault's text, or recorded as unclear.
 */
#include "integrators/finansbank/efFINANSBANK.h"

#include <chrono>
#include <cstdio>
#include <exception>
#include <map>
#include <thread>

#include "core/DocumentFolders.h"
#include "core/ueDocumentProvider.h"
#include "foundation/CompanyContext.h"
#include "foundation/DocumentDue.h"
#include "foundation/LogFile.h"
#include "foundation/ServerProgramPath.h"
#include "foundation/TextUtils.h"
#include "foundation/uUtility_eBelge.h"
#include "platform/host/BoundedText.h"
#include "platform/soap/Masking.h"
#include "platform/soap/Values.h"
#include "platform/xml/XmlDocument.h"
#include "platform/xml/XmlEscape.h"

namespace morvant::integrators::finansbank {

using foundation::Log;

namespace {

// The call runs during static initialization, which is why its result is kept in an otherwise
// unread constant; the lambda makes a new TdmFINANSBANK for each connection it is given.
[[maybe_unused]] const bool registered = core::RegisterModuleClass(
    "TdmFINANSBANK",
    [](platform::db::Connection* Connection) { return std::make_unique<TdmFINANSBANK>(Connection); });

// Returned by CheckEArchiveInvoiceState, which this module does not provide.
constexpr const char* NotValidHere = "Bu provider'da geçerli değildir!";
// Text of the exception GetEarsivWebServicePort throws when the account has no e-archive address.
constexpr const char* NoArchiveAddress = "FB (eArşiv) : Web Servis URL bulunamadı.";
// The only resultCode ReadArchiveAnswer takes as acceptance, compared after trimming, so "AE00000
// " also matches.
constexpr const char* AcceptedCode = "AE00000";
// Answers that do not say whether the integrator took the document.
constexpr const char* NoDocumentIdText =
    "FinansBank cevabında belge numarası (belgeOid) yok; belgenin alınıp alınmadığı belli değil.";
// Used when the code is the accepted one but no uuid entry has a non-blank value.
constexpr const char* NoUuidText =
    "FB (eArşiv) : fatura kabul edildi, ancak cevapta fatura ETTN'si (uuid) yok.";
// Used when no resultCode was read and the answer carries no SOAP fault either.
constexpr const char* NoResultCodeText =
    "FB (eArşiv) : cevapta sonuç kodu (resultCode) yok; faturanın alınıp alınmadığı belli değil.";
// SOAP 1.1 envelope namespace: the soapenv prefix of the written request and the S prefix in the
// answer queries.
const std::string kSoapEnvNs = "http://schemas.xmlsoap.org/soap/envelope/";

// Whitespace-only text counts as blank, so a belgeOid of "  " is treated like a missing one.
bool IsBlank(const std::string& Text) {
    return foundation::TrimStr(Text).empty();
}

// What a SOAP fault that the answer is says: its text and its detail's message. The proxy raises a fault it
// can read; one it cannot (a detail not as the description has it) reaches the answer's reading as bytes.
// Empty when the answer is no fault.
std::string FaultSaid(const platform::xml::Document& Doc) {
    // Matching on local-name() alone finds the fault whatever prefixes or namespaces the answer
    // uses, so both SOAP 1.1 and 1.2 envelopes work.
    const auto fault = Doc.Root().SelectSingleNode(
        "/*[local-name()='Envelope']/*[local-name()='Body']/*[local-name()='Fault']");
    if (!fault) {
        return {};
    }
    std::string said;
    // Three sources are tried in turn: the SOAP 1.1 faultstring, the SOAP 1.2 Reason/Text, and any
    // message element under the detail.
    for (const char* path :
         {"*[local-name()='faultstring']", "*[local-name()='Reason']/*[local-name()='Text']",
          "*[local-name()='detail' or local-name()='Detail']//*[local-name()='message']"}) {
        const std::string part = foundation::TrimStr(fault.SelectSingleNode(path).Text());
        // A part already found inside the text gathered so far is skipped; if faultstring and the
        // detail message both say "X", the result is "X" once.
        if (!part.empty() && said.find(part) == std::string::npos) {
            said += (said.empty() ? "" : " ") + part;
        }
    }
    // A fault with none of these texts still gives a non-empty string, so callers take the refusal
    // path and not the unclear one.
    return said.empty() ? std::string("SOAP Fault") : said;
}

// The text of a node, the value of each element that names a secret (a token, a password) masked as the saved
// answer has it: what the integrator said goes on into the status text and the log, where only the secrets
// the module knows are looked for.
std::string SaidWithoutNamedSecrets(const platform::xml::Node& Node) {
    // Recurses through elements and concatenates text and CDATA with no separator. For example,
    // <r><k>v</k>w</r> gives "vw" when k names no secret. Other node kinds, such as comments, add
    // nothing.
    std::string said;
    for (const platform::xml::Node& child : Node.ChildNodes()) {
        if (child.IsElement()) {
            // A secret-naming element is replaced by the mask as a whole; nothing below it is
            // read.
            said += platform::soap::NamesSecret(child.LocalName()) ? std::string(platform::soap::MaskedSecret)
                                                                   : SaidWithoutNamedSecrets(child);
        } else if (child.Raw()->type == XML_TEXT_NODE || child.Raw()->type == XML_CDATA_SECTION_NODE) {
            said += child.Text();
        }
    }
    return said;
}

// An answer that leaves the outcome open, with what the integrator said in it, if anything.
std::string WithWhatItSaid(const std::string& Reason, const platform::xml::Document& Doc) {
    // Only the Body's content is used, so header elements never reach the status text; an empty or
    // missing Body leaves the reason alone.
    const std::string said = foundation::TrimStr(SaidWithoutNamedSecrets(
        Doc.Root().SelectSingleNode("/*[local-name()='Envelope']/*[local-name()='Body']")));
    return said.empty() ? Reason : Reason + " Entegratörün cevabı: " + said;
}

}  // namespace

// Every value placed in the hand-written envelope goes through this, with the Drop option for
// control characters.
std::string XmlEscaped(const std::string& Text) {
    return platform::xml::EscapeText(Text, platform::xml::ControlCharacters::Drop);
}

std::string JsonEscaped(const std::string& Text) {
    std::string out;
    out.reserve(Text.size());
    for (const char c : Text) {
        const auto u = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (u < 0x20) {
            char buffer[8];
            std::snprintf(buffer, sizeof buffer, "\\u%04x", u);
            out += buffer;
        } else {
            out += c;
        }
    }
    return out;
}

TdmFINANSBANK::TdmFINANSBANK(platform::db::Connection* Connection) : TdataModuleDocument(Connection) {}

void TdmFINANSBANK::WriteSecurityHeader(const std::string& UserName, const std::string& Password,
                                        std::vector<std::string>& Lines) const {
    // The service namespace follows the document type: archive invoices use the e-archive base,
    // everything else the connector base. The closing slash is added when the prefix is declared.
    const std::string ns =
        fDocumentType == TDocumentType::dteArchiveInvoice ? kFbEarsivNsBase : kFbConnectorNsBase;
    Lines.push_back("<?xml version=\"1.0\" encoding=\"utf-8\" ?>");
    Lines.push_back("<soapenv:Envelope");
    Lines.push_back("  xmlns:soapenv=\"" + kSoapEnvNs + "\" ");
    Lines.push_back(
        "  "
        "xmlns:wsse=\"http://docs.oasis-open.org/wss/2004/01/oasis-200401-wss-wssecurity-secext-1.0.xsd\" ");
    Lines.push_back(
        "  "
        "xmlns:wsu=\"http://docs.oasis-open.org/wss/2004/01/oasis-200401-wss-wssecurity-utility-1.0.xsd\" ");
    Lines.push_back("  xmlns:ser=\"" + ns + "/\"> ");
    Lines.push_back("<soapenv:Header> ");
    Lines.push_back("  <wsse:Security> ");
    // A fresh GUID for each envelope gives every token its own wsu:Id.
    Lines.push_back("    <wsse:UsernameToken wsu:Id=\"SecurityToken-" + foundation::NewGUIDString() + "\"> ");
    Lines.push_back("      <wsse:Username>" + XmlEscaped(UserName) + "</wsse:Username> ");
    // The password is sent as PasswordText, escaped like every other value.
    Lines.push_back(
        "      <wsse:Password "
        "Type=\"http://docs.oasis-open.org/wss/2004/01/"
        "oasis-200401-wss-username-token-profile-1.0#PasswordText\">" +
        XmlEscaped(Password) + "</wsse:Password> ");
    Lines.push_back("    </wsse:UsernameToken> ");
    Lines.push_back("  </wsse:Security> ");
    // The header leaves the Envelope open; WriteRequestBody must be called after it to add the
    // Body and close the Envelope.
    Lines.push_back("</soapenv:Header> ");
}

void TdmFINANSBANK::WriteRequestBody(const std::string& Hash, const std::string& DocumentNo,
                                     const std::string& TaxNo, const std::string& CompanyCode,
                                     const std::string& Base64, std::vector<std::string>& Lines) const {
    Lines.push_back("<soapenv:Body>");
    if (fDocumentType == TDocumentType::dteArchiveInvoice) {
        // The input is escaped twice: JSON escaping for each value, then XML escaping of the whole
        // string when it goes into <input>. sube, kasa and both flags are fixed values.
        const std::string input =
            "{\"islemId\":\"" + JsonEscaped(UID) + "\", \"vkn\" : \"" + JsonEscaped(TaxNo) +
            "\", \"sube\" : \"000000\", \"kasa\" : \"0000\", \"erpKodu\":\"" + JsonEscaped(CompanyCode) +
            "\", \"goruntuOlusturulsunMu\" : \"0\",\"numaraVerilsinMi\":\"0\"}";
        Lines.push_back("<ser:faturaOlustur>");
        Lines.push_back("     <input>" + XmlEscaped(input) + "</input>");
        Lines.push_back("     <fatura>");
        // The Base64 document goes out as the fatura record's content, labelled with the UBL
        // format.
        Lines.push_back("<belgeFormati>UBL</belgeFormati>");
        Lines.push_back("<belgeIcerigi>" + XmlEscaped(Base64) + "</belgeIcerigi>");
        Lines.push_back("     </fatura>");
        Lines.push_back("</ser:faturaOlustur>");
    } else {
        // The connector body fixes the document type and version and carries the hash and number
        // next to the Base64 data.
        Lines.push_back("<ser:belgeGonderExt>");
        Lines.push_back("<parametreler>");
        Lines.push_back("<belgeHash>" + XmlEscaped(Hash) + "</belgeHash>");
        Lines.push_back("<belgeNo>" + XmlEscaped(DocumentNo) + "</belgeNo>");
        Lines.push_back("<belgeTuru>FATURA_UBL</belgeTuru>");
        Lines.push_back("<belgeVersiyon>1.2</belgeVersiyon>");
        Lines.push_back("<mimeType>application/xml</mimeType>");
        Lines.push_back("<vergiTcKimlikNo>" + XmlEscaped(TaxNo) + "</vergiTcKimlikNo>");
        Lines.push_back("<erpKodu>" + XmlEscaped(CompanyCode) + "</erpKodu>");
        Lines.push_back("<veri>" + XmlEscaped(Base64) + "</veri>");
        Lines.push_back("</parametreler>");
        Lines.push_back("</ser:belgeGonderExt>");
    }
    Lines.push_back("</soapenv:Body>");
    Lines.push_back("</soapenv:Envelope>");
}

std::shared_ptr<platform::soap::THTTPRIO> TdmFINANSBANK::HTTPRIO1() {
    // The proxy is created once and shared by both port getters. Its hooks capture this, so it
    // must not be used after this module is destroyed.
    if (!rio_) {
        rio_ = std::make_shared<platform::soap::THTTPRIO>();
        // Proxy of the settings; the port getters give the service description.
        GeteDocLink(foundation::TISoap::isFIT, fDocumentType, rio_);
        rio_->OnBeforeExecute = [this](const std::string& operation, std::string& request) {
            HTTPRIO1BeforeExecute(operation, request);
        };
        rio_->OnAfterExecute = [this](const std::string& operation, std::string& answer) {
            HTTPRIO1AfterExecute(operation, answer);
        };
        // The hand-written request as posted and the answer as it came, secrets masked.
        rio_->Files.PathOf = [this](const std::string&, platform::soap::ExchangeStage stage) {
            // The names are read at each exchange, which is why Send assigns _BeforeExecFileName
            // and _AfterExecFileName before calling the service.
            return stage == platform::soap::ExchangeStage::Request ? _BeforeExecFileName : _AfterExecFileName;
        };
    }
    return rio_;
}

ConnectorService TdmFINANSBANK::GetConnectorServicePort(const std::string& Address) {
    auto rio = HTTPRIO1();
    // One proxy serves both services, so each getter clears URL and sets the description location,
    // service and port again. Here an empty address falls back to kFbDefaultConnectorWsdl.
    rio->URL.clear();
    rio->WSDLLocation = Address.empty() ? kFbDefaultConnectorWsdl : Address;
    rio->Service = "connectorService";
    rio->Port = "ConnectorServicePort";
    return ConnectorService(rio);
}

EarsivWebService TdmFINANSBANK::GetEarsivWebServicePort(const std::string& Address) {
    if (Address.empty()) {
        // Thrown before HTTPRIO1 is touched, so the shared proxy keeps whatever settings it had.
        Exception error;
        error.FaultString = NoArchiveAddress;
        throw error;
    }
    auto rio = HTTPRIO1();
    rio->URL.clear();
    rio->WSDLLocation = Address;
    rio->Service = "EarsivWebService";
    rio->Port = "EarsivWebServicePort";
    return EarsivWebService(rio);
}

void TdmFINANSBANK::HTTPRIO1BeforeExecute(const std::string& /*MethodName*/, std::string& SOAPRequest) {
    // Past the service description: what fails from here on may have reached the integrator.
    requestWritten_ = true;
    // With reqLines empty, the proxy's own request goes out unchanged. Otherwise it is replaced by
    // the lines joined with CRLF, including one after the last line.
    if (!reqLines.empty()) {
        SOAPRequest.clear();
        for (const std::string& line : reqLines) {
            SOAPRequest += line + "\r\n";
        }
    }
}

void TdmFINANSBANK::HTTPRIO1AfterExecute(const std::string& /*MethodName*/, std::string& SOAPResponse) {
    // The raw bytes are kept before the proxy reads them; this is what lets Send continue past an
    // UnreadableAnswer.
    ResStream = SOAPResponse;
}

std::string TdmFINANSBANK::SendeDocumentData(int ReceiptID, const std::string& MusteriTCKVVN,
                                             const std::string& MusteriAlias,
                                             const std::string& FaturaSenaryo, TDocumentType DocumentType,
                                             bool iseDocOffLine) {
    const std::string result = TdataModuleDocument::SendeDocumentData(
        ReceiptID, MusteriTCKVVN, MusteriAlias, FaturaSenaryo, DocumentType, iseDocOffLine);
    // An empty result from the base class is returned as it is, and nothing is sent.
    if (result.empty()) {
        return result;
    }
    // The connector path never reuses an existing UUID.
    return Send(ReceiptID, FaturaSenaryo, false, {});
}

std::string TdmFINANSBANK::SendEArchiveData(int ReceiptID, const std::string& FaturaTipi, bool iseDocOffLine,
                                            const std::string& UseExistsETTN, TDocumentType DocumentType) {
    const std::string result = TdataModuleDocument::SendEArchiveData(ReceiptID, FaturaTipi, iseDocOffLine,
                                                                     UseExistsETTN, DocumentType);
    if (result.empty()) {
        return result;
    }
    // An invoice prepared offline goes out under the UUID it was made with.
    return Send(ReceiptID, FaturaTipi, true, UseExistsETTN);
}

std::string TdmFINANSBANK::Send(int ReceiptID, const std::string& Scenario, bool Archive,
                                const std::string& UseExistsETTN) {
    // With no provider, every account value becomes an empty string. The connector then uses its
    // default description, while the archive path throws NoArchiveAddress.
    const core::tEProvider* account = Provider();
    const std::string address = account != nullptr ? account->wsURL : std::string();
    // A non-empty UseExistsETTN builds the document under that UUID; otherwise it is generated
    // afresh.
    const std::string base64 = UseExistsETTN.empty() ? GenerateEfaturaBase64_Data(ReceiptID, Scenario, {})
                                                     : EfaturaBase64Under(ReceiptID, Scenario, UseExistsETTN);
    // Clearing first keeps lines from an earlier send out of this request; the header must come
    // before the body.
    reqLines.clear();
    WriteSecurityHeader(account != nullptr ? account->UserName : std::string(),
                        account != nullptr ? account->Password : std::string(), reqLines);
    WriteRequestBody(HashMD5, HeaderText("RECEIPTNO"),
                     account != nullptr ? account->GetTCKVKN() : std::string(),
                     account != nullptr ? account->Corporate : std::string(), base64, reqLines);
    const std::string folder = foundation::ServerProgramPath + core::XmlOutDir + "/";
    _BeforeExecFileName = folder + UID + "_Before.xml";
    _AfterExecFileName = folder + UID + "_After.xml";
    // The archive prefix ends with a space and the connector prefix with a colon; the answer
    // readers pass the same strings.
    const char* logPrefix =
        Archive ? "(FinansBank) (SendEArchiveData) " : "(FinansBank) (SendeDocumentData) :";
    // Test mode returns "ok" after the request is built but before any network call, reading no
    // answer and writing nothing back.
    if (TestMode()) {
        return "ok";
    }
    std::string result;
    // Reset here so that only a failure after the request hook has run counts as possibly having
    // reached the integrator.
    requestWritten_ = false;
    try {
        ResStream.clear();
        try {
            // The argument structs are empty because the real body comes from reqLines through the
            // request hook.
            if (Archive) {
                // A missing address is this document's failure; the other documents still go.
                GetEarsivWebServicePort(address).faturaOlustur(faturaOlustur{});
            } else {
                GetConnectorServicePort(address).belgeGonderExt(belgeGonderExt{});
            }
        } catch (const platform::soap::UnreadableAnswer&) {
            // What the proxy makes of the answer is not used: the answer's own bytes are read below.
            if (ResStream.empty()) {
                // Rethrown only when no answer bytes were captured; otherwise the raw answer is
                // read as usual.
                throw;
            }
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        result = Archive ? ReadArchiveAnswer(ReceiptID) : ReadInvoiceAnswer(ReceiptID);
    } catch (const std::exception& e) {
        // A failure of the service description is clear: the document had not left yet.
        if (requestWritten_) {
            // Only failures after the request was written are passed to NoteSendFailure; earlier
            // ones only become the returned error text.
            NoteSendFailure(e);
        }
        // Same "* Hata: (UID)" shape as Unclear and Refused produce, then the exception's message.
        result = "* Hata: (" + UID + ")\r\n" + e.what();
        Log(logPrefix + result, 1);
    }
    return result;
}

platform::xml::Document TdmFINANSBANK::ParsedAnswer() const {
    // An answer that cannot be parsed selects nothing, like an empty one.
    try {
        // In the encoding its declaration names, as the proxy reads it.
        return platform::xml::Document::ParseBytes(ResStream, platform::xml::ParseMode::Outside, {});
    } catch (const std::exception&) {
        // The fallback document has only an <empty/> root, so every query selects nothing. The
        // readers then report the unclear reason with no integrator text.
        return platform::xml::Document::Parse("<empty/>", platform::xml::ParseMode::Outside);
    }
}

std::string TdmFINANSBANK::Unclear(const std::string& Reason, const char* LogPrefix) {
    // Unlike Refused, this records the outcome as unclear through SetAnswerUnclear.
    SetAnswerUnclear(Reason);
    const std::string result = "* Hata: (" + UID + ")\r\n" + Reason;
    Log(LogPrefix + result, 1);
    return result;
}

std::string TdmFINANSBANK::Refused(const std::string& Said, const char* LogPrefix) {
    // As a fault the proxy raises is: bounded, masked before it is cut; the answer file keeps it whole.
    const std::string text = Said.size() <= platform::host::MaxPeerTextBytes
                                 ? Said
                                 : platform::host::BoundedText(WithoutSecrets(Said), _AfterExecFileName,
                                                               platform::host::MaxPeerTextBytes);
    const std::string result = "* Hata: (" + UID + ")\r\n" + text;
    Log(LogPrefix + result, 1);
    return result;
}

// Columns is taken by value, so appending EINVSTATUS leaves the caller's list untouched.
void TdmFINANSBANK::WriteAccepted(int ReceiptID, std::vector<TAnswerColumn> Columns) {
    // A document prepared offline is settled now: its "OFFL" goes, or the selection would send it again.
    if (foundation::MayBeOfflineStatus(HeaderText("EINVSTATUS"))) {
        Columns.push_back({"EINVSTATUS", ""});
    }
    WriteBackInvoiceAnswer(ReceiptID, Columns);
}

std::string TdmFINANSBANK::ReadInvoiceAnswer(int ReceiptID) {
    const auto doc = ParsedAnswer();
    // The prefixes bind the envelope and connector namespaces; belgeOid itself must be
    // unqualified, which the NamespaceUri check enforces.
    const std::map<std::string, std::string> ns = {{"S", kSoapEnvNs}, {"ns2", kFbConnectorNs}};
    std::string documentId;
    bool found = false;
    for (const auto& node : doc.Root().SelectNodes("/S:Envelope/S:Body/ns2:belgeGonderExtResponse", ns)) {
        // The first unqualified belgeOid under any response element wins; both loops stop once it
        // is found.
        for (auto child = node.FirstChild(); child && !found; child = child.NextSibling()) {
            if (child.IsElement() && child.LocalName() == "belgeOid" && child.NamespaceUri().empty()) {
                documentId = child.Text();
                found = true;
            }
        }
        if (found) {
            break;
        }
    }
    if (IsBlank(documentId)) {
        // A fault is checked first: blank id plus fault means refused, blank id without a fault
        // means unclear.
        if (const std::string said = FaultSaid(doc); !said.empty()) {
            return Refused(said, "(FinansBank) (SendeDocumentData) :");
        }
        return Unclear(WithWhatItSaid(NoDocumentIdText, doc), "(FinansBank) (SendeDocumentData) :");
    }
    // EINVGUID stores this module's UID and EENVGUID the integrator's belgeOid.
    WriteAccepted(ReceiptID, {{"EINVGUID", UID}, {"EENVGUID", documentId}});
    return "ok";
}

std::string TdmFINANSBANK::ReadArchiveAnswer(int ReceiptID) {
    const auto doc = ParsedAnswer();
    const std::map<std::string, std::string> ns = {{"S", kSoapEnvNs}, {"ns2", kFbEarsivNs}};
    std::string code;
    std::string text;
    std::string uuid;
    std::string number;
    // For any other document type nothing is read, so code stays empty and the answer ends as a
    // fault or unclear.
    if (fDocumentType == TDocumentType::dteArchiveInvoice) {
        for (const auto& ret :
             doc.Root().SelectNodes("/S:Envelope/S:Body/ns2:faturaOlusturResponse/return", ns)) {
            // resultCode and resultText are overwritten by each return element visited, until one
            // with a uuid or faturaNo entry stops the loop.
            if (const auto c = ret.FindChild("resultCode")) {
                code = c.Text();
            }
            if (const auto t = ret.FindChild("resultText")) {
                text = t.Text();
            }
            bool read = false;
            if (const auto extra = ret.FindChild("resultExtra")) {
                // Non-element nodes and elements other than entry are skipped; an entry without a
                // value element gives an empty string.
                for (auto e = extra.FirstChild(); e; e = e.NextSibling()) {
                    if (!e.IsElement() || e.LocalName() != "entry") {
                        continue;
                    }
                    const auto key = e.FindChild("key");
                    const auto value = e.FindChild("value");
                    const std::string keyText = key ? key.Text() : std::string();
                    if (keyText == "uuid") {
                        uuid = value ? value.Text() : std::string();
                        read = true;
                    } else if (keyText == "faturaNo") {
                        number = value ? value.Text() : std::string();
                        read = true;
                    }
                    // Stops once both are non-empty; before that, a repeated key overwrites, so
                    // entries uuid=A, uuid=B, faturaNo=N leave uuid B.
                    if (!uuid.empty() && !number.empty()) {
                        break;
                    }
                }
            }
            if (read) {
                break;
            }
        }
    }
    if (IsBlank(code)) {
        if (const std::string said = FaultSaid(doc); !said.empty()) {
            return Refused(said, "(FinansBank) (SendEArchiveData) ");
        }
        return Unclear(WithWhatItSaid(NoResultCodeText, doc), "(FinansBank) (SendEArchiveData) ");
    }
    // A refusal code is returned with its text, separated by bare \r, without Refused or Unclear
    // and without logging here.
    if (foundation::TrimStr(code) != AcceptedCode) {
        return "* Hata: FB (eArşiv) : Fatura gönderilemedi.\r\rHata Kodu : " + code +
               "\rHata Mesajı : " + text;
    }
    // An accepted code without a uuid is still unclear, because nothing could be written back.
    if (IsBlank(uuid)) {
        // The stored GUIDs stay; the UUID the invoice went out with is kept as the unclear outcome's.
        return Unclear(NoUuidText, "(FinansBank) (SendEArchiveData) ");
    }
    const std::string trimmed = foundation::TrimStr(uuid);
    // The trimmed uuid goes into both GUID columns, while the invoice number is written untrimmed.
    WriteAccepted(ReceiptID, {{"EARCHGUID", trimmed}, {"EENVGUID", trimmed}, {"DOCUMENTNO", number, true}});
    return "ok";
}

// Lists nothing: always 0, whatever the range.
int TdmFINANSBANK::GetAvailableDocsByDate(platform::db::DateTime, platform::db::DateTime, core::TComponent*) {
    return 0;
}

// Always returns the not-valid-here text, whatever the arguments.
std::string TdmFINANSBANK::CheckEArchiveInvoiceState(int, bool) {
    return NotValidHere;
}

// Always -1; no PDF is fetched.
int TdmFINANSBANK::GetGidenPDF(const std::string&, const std::string&) {
    return -1;
}

// Always an empty string.
std::string TdmFINANSBANK::GetGidenInvoice(const std::string&, const std::string&) {
    return {};
}

std::string TdmFINANSBANK::SendInvoiceAsEmail(const std::string&, const std::string&, const std::string&,
                                              const std::string&) {
    // Hands the method's name to Abstract.
    Abstract("SendInvoiceAsEmail");
}

std::string TdmFINANSBANK::RejectDocument(const std::string&, const std::string&, const std::string&,
                                          const std::string&, const std::string&, TDocumentType,
                                          core::TdataModuleDocument*) {
    // Hands the method's name to Abstract.
    Abstract("RejectDocument");
}

}  // namespace morvant::integrators::finansbank
