/*
 * Registers the TdmING and TdmFIT module classes and implements TdmING, which sends e-invoices
 * through the client service's sendUBL and e-archive invoices through the e-archive service's
 * sendInvoice. Each send first runs the base module's step, then checks the account's address,
 * builds the port on the shared proxy from HTTPRIO1 and fills the request with the generated ZIP.
 * It returns "ok" in test mode; otherwise Sent makes the call, turns exceptions into failure text
 * and logs failures. Accepted answers are written back through WriteAccepted. The proxy's hooks
 * rewrite the request text, name the request file and add the Basic authorization header.
 */
#include "integrators/ing/efING.h"

#include <chrono>
#include <exception>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "core/DocumentFolders.h"
#include "core/ueDocumentProvider.h"
#include "foundation/CompanyContext.h"
#include "foundation/DocumentDue.h"
#include "foundation/LogFile.h"
#include "foundation/ServerProgramPath.h"
#include "foundation/TextUtils.h"
#include "foundation/uProxySettings.h"
#include "foundation/uUtility_eBelge.h"
#include "platform/host/Base64.h"
#include "platform/host/CaseFold.h"
#include "platform/host/CodePage.h"

namespace morvant::integrators::ing {

using foundation::Log;

namespace {

// Runs during static initialisation; the flags are never read. Each lambda builds the module on
// the connection it is given, keyed by its class name.
[[maybe_unused]] const bool registeredING = core::RegisterModuleClass(
    "TdmING", [](platform::db::Connection* Connection) { return std::make_unique<TdmING>(Connection); });
[[maybe_unused]] const bool registeredFIT = core::RegisterModuleClass(
    "TdmFIT", [](platform::db::Connection* Connection) { return std::make_unique<TdmFIT>(Connection); });

// Returned by CheckEArchiveInvoiceState, which this module does not serve.
constexpr const char* NotValidHere = "Bu provider'da geçerli değildir!";
// Answers that do not say whether the integrator took the document.
constexpr const char* NoItemsText =
    "Entegratörün cevabında belge bilgisi yok; belgenin alınıp alınmadığı belli değil.";
constexpr const char* NoUuidText =
    "Entegratörün cevabında belge ETTN'si yok; belgenin alınıp alınmadığı belli değil.";

// Why nothing was sent for an account without its service's address.
std::string NoAddressText(const core::tEProvider* Account, const char* Service) {
    // Without an account the text falls back to the literal code "ING". For example, Provider "X"
    // and Service "e-Arşiv" yield "* Hata: X hesabında e-Arşiv servis adresi (WSURL) tanımlı
    // değil, belge gönderilmedi."
    const std::string code = Account != nullptr ? Account->Provider : std::string("ING");
    return "* Hata: " + code + " hesabında " + Service +
           " servis adresi (WSURL) tanımlı değil, belge gönderilmedi.";
}

// Whitespace-only text also counts as blank, because it is trimmed first.
bool IsBlank(const std::string& Text) {
    return foundation::TrimStr(Text).empty();
}

void ReplaceAll(std::string& Text, const std::string& From, const std::string& To) {
    // The search resumes after the inserted text, so a To that contains From is not replaced
    // again. For example, "aXbX" with From "X" and To "YY" replaces at 1, giving "aYYbX", then
    // searches from 3 and replaces at 4, giving "aYYbYY".
    for (std::size_t at = Text.find(From); at != std::string::npos; at = Text.find(From, at + To.size())) {
        Text.replace(at, From.size(), To);
    }
}

// Drops the UTF-8 declaration however its encoding name is spelled (the runtime writes "UTF-8").
void RemoveXmlDeclaration(std::string& Text) {
    static const std::string declaration = "<?xml version=\"1.0\" encoding=\"utf-8\"?>";
    // After an erase, at is left unchanged, so a copy that now begins at the same place is removed
    // too. Every occurrence goes, not only a leading one.
    for (std::size_t at = 0; at + declaration.size() <= Text.size();) {
        if (platform::host::EqualsIgnoringAsciiCase(std::string_view(Text).substr(at, declaration.size()),
                                                    declaration)) {
            Text.erase(at, declaration.size());
        } else {
            ++at;
        }
    }
}

// Every line ended by CR LF, also the last one.
std::string WithCrLf(const std::string& Text) {
    std::string out;
    // Allows one extra byte per 40 characters plus two for the added CRs; 400 characters reserve
    // 412.
    out.reserve(Text.size() + Text.size() / 40 + 2);
    std::size_t start = 0;
    while (start < Text.size()) {
        std::size_t end = Text.find('\n', start);
        const bool last = end == std::string::npos;
        std::string line = Text.substr(start, last ? std::string::npos : end - start);
        // A CR already present before the LF is dropped so it is not doubled into CR CR LF. A text
        // ending in LF stops with start at its size, so no empty line is added: "a\nb" and
        // "a\nb\n" both give "a\r\nb\r\n". Empty text gives an empty result.
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        out += line + "\r\n";
        if (last) {
            break;
        }
        start = end + 1;
    }
    return out;
}

}  // namespace

// Returns the whole header line, name included; the before-post hook splits it at its first colon.
std::string BasicAuthorizationHeader(const std::string& UserName, const std::string& Password) {
    // Characters Windows-1254 lacks are replaced as the code page replaces them.
    const std::string credentials =
        platform::host::AnsiToUtf8(platform::host::Utf8ToAnsi(UserName + ":" + Password));
    return "Authorization: Basic " + platform::host::EncodeBase64(credentials);
}

TdmING::TdmING(platform::db::Connection* Connection) : TdataModuleDocument(Connection) {}

// Created on the first call and reused afterwards, so both services' ports share one proxy and its
// hooks. WSDLLocation is cleared after GeteDocLink so the proxy works from an address, not a
// description. PathOf gives a file name only for the request stage and an empty string for every
// other stage.
std::shared_ptr<platform::soap::THTTPRIO> TdmING::HTTPRIO1() {
    if (!rio_) {
        rio_ = std::make_shared<platform::soap::THTTPRIO>();
        // Proxy of the settings and the base module's set-up; the port getters give address and time-outs.
        GeteDocLink(foundation::TISoap::isING, fDocumentType, rio_);
        rio_->WSDLLocation.clear();
        rio_->HTTPWebNode.UseUTF8InHeader = true;
        rio_->OnBeforeExecute = [this](const std::string& operation, std::string& request) {
            HTTPRIO1BeforeExecute(operation, request);
        };
        rio_->Files.PathOf = [this](const std::string& operation, platform::soap::ExchangeStage stage) {
            return stage == platform::soap::ExchangeStage::Request ? RequestFileName(operation)
                                                                   : std::string();
        };
        rio_->HTTPWebNode.OnBeforePost = [this](const std::string& operation,
                                                platform::http::HeaderList& headers) {
            HTTPRIO1HTTPWebNode1BeforePost(operation, headers);
        };
    }
    return rio_;
}

// For example, UID "A1" and Message "m" give "* Hata: (A1)\r\nm".
std::string TdmING::Failure(const std::string& Message) const {
    return "* Hata: (" + UID + ")\r\n" + Message;
}

// Marks the answer unclear and still returns failure text, so the caller never sees "ok" for it.
std::string TdmING::Unclear(const std::string& Reason) {
    SetAnswerUnclear(Reason);
    return Failure(Reason);
}

// Send's result counts as success only when it is exactly "ok"; an exception's text becomes a
// failure. ClassName().substr(3) drops the first three characters, so "TdmFIT" is logged as "FIT".
std::string TdmING::Sent(const char* Operation, const std::function<std::string()>& Send) {
    std::string result;
    try {
        result = Send();
    } catch (const std::exception& e) {
        result = Failure(e.what());
    }
    if (result != "ok") {
        // FIT's accounts run on this module too: the line names the integrator whose account failed.
        Log("(" + ClassName().substr(3) + ") (" + Operation + ") :" + result, 1);
    }
    return result;
}

// Columns is taken by value, so the added EINVSTATUS entry does not touch the caller's list.
void TdmING::WriteAccepted(int ReceiptID, std::vector<TAnswerColumn> Columns) {
    // A document prepared offline is settled now: its "OFFL" goes, or the selection would send it again.
    if (foundation::MayBeOfflineStatus(HeaderText("EINVSTATUS"))) {
        Columns.push_back({"EINVSTATUS", ""});
    }
    WriteBackInvoiceAnswer(ReceiptID, Columns);
}

std::string TdmING::SendeDocumentData(int ReceiptID, const std::string& MusteriTCKVVN,
                                      const std::string& MusteriAlias, const std::string& FaturaSenaryo,
                                      TDocumentType DocumentType, bool iseDocOffLine) {
    // An empty result from the base step ends the send here and is returned as it is; only a
    // non-empty result goes on to the integrator.
    std::string result = TdataModuleDocument::SendeDocumentData(ReceiptID, MusteriTCKVVN, MusteriAlias,
                                                                FaturaSenaryo, DocumentType, iseDocOffLine);
    if (result.empty()) {
        return result;
    }
    const core::tEProvider* account = Provider();
    if (account == nullptr || IsBlank(account->wsURL)) {
        // A missing account or a blank address is reported and logged through Sent without any
        // call being made.
        return Sent("SendeDocumentData", [&] { return NoAddressText(account, "e-Fatura"); });
    }
    WSUrl = account->wsURL;
    const ClientEInvoiceServicesPort port = GetClientEInvoiceServicesPort(false, account->wsURL, HTTPRIO1());
    sendUBLRequest request;
    request.DocType = "INVOICE";
    request.VKN_TCKN = account->GetTCKVKN();
    request.SenderIdentifier = account->Etiket;
    request.ReceiverIdentifier = MusteriAlias;
    // Always packaged as an online e-invoice; the document core chooses the UUID.
    request.DocData =
        GenerateEfaturaZIP_Data(ReceiptID, FaturaSenaryo, {}, false, {}, TDocumentType::dteInvoice);
    // In test mode the ZIP has already been generated, but nothing is sent and nothing is written
    // back.
    if (TestMode()) {
        return "ok";
    }
    return Sent("SendeDocumentData",
                [&] { return WriteBackUBLAnswer(ReceiptID, Carry([&] { return port.sendUBL(request); })); });
}

std::string TdmING::WriteBackUBLAnswer(int ReceiptID, const sendUBLResponse& Answer) {
    // An empty item list leaves open whether the document was taken, so the receipt is marked
    // unclear instead of failed.
    if (Answer.Response.empty()) {
        return Unclear(NoItemsText);
    }
    bool written = false;
    // One statement per item, so the last item's values stay; an item without a UUID erases nothing.
    for (const SendUBLResponseType& item : Answer.Response) {
        if (IsBlank(item.UUID)) {
            continue;
        }
        WriteAccepted(
            ReceiptID,
            {{"EINVGUID", item.UUID}, {"DOCUMENTNO", item.ID, true}, {"EENVGUID", item.EnvUUID, true}});
        written = true;
    }
    return written ? "ok" : Unclear(NoUuidText);
}

// Follows the same order as SendeDocumentData, but needs both the e-archive account, for the
// address, and the main account, for the sender's tax number.
std::string TdmING::SendEArchiveData(int ReceiptID, const std::string& FaturaTipi, bool iseDocOffLine,
                                     const std::string& UseExistsETTN, TDocumentType DocumentType) {
    std::string result = TdataModuleDocument::SendEArchiveData(ReceiptID, FaturaTipi, iseDocOffLine,
                                                               UseExistsETTN, DocumentType);
    if (result.empty()) {
        return result;
    }
    const core::tEProvider* archive = ProviderEArsiv();
    const core::tEProvider* account = Provider();
    if (archive == nullptr || account == nullptr || IsBlank(archive->wsURL)) {
        return Sent("SendEArchiveData", [&] { return NoAddressText(account, "e-Arşiv"); });
    }
    WSUrl = archive->wsURL;
    const eArsivInvoicePortType port = GeteArsivInvoicePortType(false, archive->wsURL, HTTPRIO1());
    sendInvoiceRequestType request;
    request.docType = "XML";
    request.senderID = account->GetTCKVKN();
    request.receiverID = AliciVKN;
    request.binaryData =
        GenerateEfaturaZIP_Data(ReceiptID, FaturaTipi, {}, iseDocOffLine, UseExistsETTN, DocumentType);
    // HashMD5 is read only after GenerateEfaturaZIP_Data has run.
    request.hash = HashMD5;
    if (TestMode()) {
        return "ok";
    }
    return Sent("SendEArchiveData", [&] {
        const sendInvoiceResponseType answer = Carry([&] { return port.sendInvoice(request); });
        // A result other than SUCCESS returns Detail as the failure and writes nothing back.
        return answer.Result.Result == ResultType::SUCCESS ? WriteBackArchiveAnswer(ReceiptID, answer)
                                                           : Failure(answer.Detail);
    });
}

std::string TdmING::WriteBackArchiveAnswer(int ReceiptID, const sendInvoiceResponseType& Answer) {
    // An absent or empty success list is unclear; only the first item is used, and a missing
    // InvoiceNumber is written as an empty string.
    if (!Answer.preCheckSuccessResults.Stored() || Answer.preCheckSuccessResults.Get().empty()) {
        return Unclear(NoItemsText);
    }
    const PreCheckSuccess& first = Answer.preCheckSuccessResults.Get().front();
    const std::string uuid = first.UUID.Stored() ? first.UUID.Get() : std::string();
    const std::string number = first.InvoiceNumber.Stored() ? first.InvoiceNumber.Get() : std::string();
    if (IsBlank(uuid)) {
        return Unclear(NoUuidText);
    }
    WriteAccepted(ReceiptID, {{"EARCHGUID", uuid}, {"DOCUMENTNO", number, true}});
    return "ok";
}

std::string TdmING::RequestFileName(const std::string& MethodName) {
    std::string folder;
    {
        // If the folder cannot be created or is not a directory, folder stays empty and the file
        // name has no directory part.
        const std::filesystem::path path(foundation::ServerProgramPath + core::SorgulaDir);
        std::error_code ec;
        std::filesystem::create_directories(path, ec);
        if (!ec && std::filesystem::is_directory(path)) {
            folder = path.string() + "/";
        }
    }
    // The name is built from MethodName only when the cache is empty or HasSubStr fails for
    // ServerProgramPath and the cached name; otherwise the earlier name is returned for any
    // operation.
    if (_BeforeExecFileName.empty() ||
        !foundation::HasSubStr(foundation::ServerProgramPath, _BeforeExecFileName)) {
        _BeforeExecFileName = folder + MethodName + ".xml";
    }
    return _BeforeExecFileName;
}

void TdmING::HTTPRIO1BeforeExecute(const std::string& MethodName, std::string& SOAPRequest) {
    std::string text = SOAPRequest;
    // Only sendInvoiceList is rewritten. The Body replacement has to come before the SOAP-ENV
    // prefix becomes "s", or it would no longer match; the "InvoiceType>" rename covers both
    // opening and closing tags.
    if (MethodName == "sendInvoiceList") {
        ReplaceAll(text, "InvoiceType>", "Invoice>");
        ReplaceAll(text, "<SOAP-ENV:Body>",
                   "<SOAP-ENV:Body xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
                   "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\">");
        ReplaceAll(text, "SOAP-ENV", "s");
        RemoveXmlDeclaration(text);
    }
    // Every request, rewritten or not, leaves with CR LF line ends.
    SOAPRequest = WithCrLf(text);
}

void TdmING::HTTPRIO1HTTPWebNode1BeforePost(const std::string& /*MethodName*/,
                                            platform::http::HeaderList& Headers) {
    const core::tEProvider* account = Provider();
    const std::string line = BasicAuthorizationHeader(account != nullptr ? account->UserName : std::string(),
                                                      account != nullptr ? account->Password : std::string());
    // Every post is delayed by half a second before the header is added.
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    const std::size_t colon = line.find(':');
    // The encoded user name and password are the password as much as its clear text.
    const std::string value = line.substr(colon + 2);
    if (account != nullptr && !account->Password.empty()) {
        KnowSecret(value.substr(value.find(' ') + 1));
    }
    Headers.emplace_back(line.substr(0, colon), value);
}

// Not served by this module: it returns -1.
int TdmING::LoadEkleBelge(const std::string&, core::TComponent*) {
    return -1;
}

// Not served by this module: it reports 0 documents.
int TdmING::GetAvailableDocsByDate(platform::db::DateTime, platform::db::DateTime, core::TComponent*) {
    return 0;
}

std::string TdmING::CheckEArchiveInvoiceState(int, bool) {
    return NotValidHere;
}

// Not served by this module: it returns "-1".
std::string TdmING::GeteDocument(const std::string&, const std::string&, platform::db::DateTime,
                                 platform::db::DateTime, core::TComponent*) {
    return "-1";
}

std::string TdmING::SendInvoiceAsEmail(const std::string&, const std::string&, const std::string&,
                                       const std::string&) {
    // Handed to Abstract with the method's name.
    Abstract("SendInvoiceAsEmail");
}

}  // namespace morvant::integrators::ing
