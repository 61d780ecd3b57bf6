/*
 * Acts as several e-document integrator web services for demos. Answer picks a handler from the
 * first path segment of a recorded request. Each handler then picks the operation from the
 * SOAPAction or body element, files the UBL documents found in the body with the DocumentStore
 * through Received, and builds a reply in that service's XML shape. Accept hands out per-prefix,
 * per-year document numbers and UUIDs, and NextTicket hands out session tickets; both count in
 * sequences_ under lock_, so numbering belongs to one DemoIntegrator and carries on across
 * requests. A document whose number is a key of Refusals gets that reason back, as a fault or as
 * error elements, instead of a success.
 */
#include "tools/demo-integrator/DemoIntegrator.h"

#include "platform/host/CaseFold.h"
#include "platform/xml/XmlEscape.h"

#include <Poco/UUIDGenerator.h>

#include <algorithm>
#include <cstdio>
#include <functional>

namespace morvant::tools::demo {
namespace {

// The namespaces the integrators' services answer in.
const std::string kTempuri = "http://tempuri.org/";
const std::string kParkNs = "http://www.parkentegrasyon.com.tr/";
const std::string kParkWsdlNs = "http://schema.parkentegrasyon.com.tr/ei/wsdl";
const std::string kParkArchiveNs = "http://schema.parkentegrasyon.com.tr/ei/wsdl/archive";
const std::string kSenAuthNs = "http://services.sen.com.tr/auth";
const std::string kSenInvoiceNs = "http://services.sen.com.tr/einvoice";
const std::string kSenArchiveNs = "http://services.sen.com.tr/earchiveinvoice";
const std::string kSenDespatchNs = "http://services.sen.com.tr/edespatch";
const std::string kSenGrowersNs = "http://services.sen.com.tr/eproducersreceipt";
const std::string kFbConnectorNs = "http://service.connector.uut.cs.com.tr/";
const std::string kFbEarsivNs = "http://service.earsiv.uut.cs.com.tr/";
const std::string kFitInvoiceNs = "http:/fitbulut.com/eInvoice/";
const std::string kFitArchiveNs = "http://fitbulut.com/earchive/invoice";

// Thin alias for the platform's XML text escaping, so a reason from Refusals, which holds
// characters such as <, & and quotes, lands in a reply as text rather than as markup.
std::string Escaped(const std::string& text) {
    return platform::xml::EscapeText(text);
}

// An empty text still gives an open and close pair: El("UUID", "") is <UUID></UUID>, which the DTP
// items write for refused documents.
std::string El(const std::string& name, const std::string& text) {
    return "<" + name + ">" + Escaped(text) + "</" + name + ">";
}

// The operation a request calls: the last step of its SOAPAction, or its body element.
bool Is(const RecordedRequest& request, const std::string& operation) {
    // The tail after the last '/' or '#': an action ending in "/SendUBLInvoice" gives
    // "SendUBLInvoice". An action with neither character is taken whole, and an empty action gives
    // an empty tail, so the match then rests on BodyElement alone.
    const std::string& action = request.SoapAction;
    const auto cut = action.find_last_of("/#");
    const std::string tail = cut == std::string::npos ? action : action.substr(cut + 1);
    // A body element with "Request" appended also counts, e.g. SendInvoiceRequest matches
    // "SendInvoice"; all comparisons are exact and case-sensitive.
    return tail == operation || request.BodyElement == operation ||
           request.BodyElement == operation + "Request";
}

// Leading slashes are skipped and the segment stops at the next '/' or '?': "/dtp/Service.asmx"
// gives "dtp", "//fb?wsdl" gives "fb", and "/" or "" gives an empty segment, which no handler in
// Answer matches.
std::string FirstSegment(const std::string& path) {
    const auto from = path.find_first_not_of('/');
    if (from == std::string::npos) {
        return {};
    }
    const auto to = path.find_first_of("/?", from);
    return path.substr(from, to == std::string::npos ? std::string::npos : to - from);
}

// The returned pointer refers into the function-local static map of Refusals, so it stays valid
// after the call; null means the number is not refused.
const std::string* RefusalOf(const ReceivedDocument& document) {
    const auto& refusals = Refusals();
    const auto found = refusals.find(document.Number);
    return found == refusals.end() ? nullptr : &found->second;
}

// The reply when a recognised operation carried no document that DocumentsIn could find; no
// counter is touched on this path.
Reply NoDocument() {
    return Reply::Fault("Demo entegratör: istekte UBL belgesi bulunamadı.");
}

// ---- DTP
Reply DtpOperationAnswer(const std::string& operation, const std::string& inner, bool soap12 = false) {
    // Inner is inserted as it is, not escaped, so callers pass markup already built with El.
    // soap12 goes on to Reply::Envelope; only the token login and receipt sends set it.
    return Reply::Envelope("<" + operation + "Response xmlns=\"" + kTempuri + "\"><" + operation + "Result>" +
                               inner + "</" + operation + "Result></" + operation + "Response>",
                           soap12);
}

std::string DtpEnvelopeState(bool success, const std::string& description, const std::string& items,
                             const std::string& envelope, const std::string& listName) {
    // Shared result body for invoice, archive and despatch sends: the per-document items under
    // listName, then the overall result, a description only when one is given, and the single
    // envelope id the caller passes.
    return "<" + listName + ">" + items + "</" + listName + ">" +
           El("ServiceResult", success ? "Successful" : "Error") +
           (description.empty() ? std::string() : El("ServiceResultDescription", description)) +
           El("InstanceIdentifier", envelope) + "<ErrorCode>0</ErrorCode>";
}

}  // namespace

// Built once on first call and never changed afterwards, which is what lets RefusalOf hand out
// pointers into it. Keys are document numbers; the reasons hold XML-special characters and
// non-ASCII letters.
const std::map<std::string, std::string>& Refusals() {
    static const std::map<std::string, std::string> refusals = {
        {"ANA2026000000102",
         "Alıcı posta kutusu (urn:mail:defaultpk@cukurovagida.com.tr) GİB listesinde yok"},
        {"ILA2026000000002", "Alıcının e-posta adresi <boş> & geçersiz"},
        {"SNF2026000000002", "Aynı ETTN ile gönderilmiş \"başka\" bir fatura var"},
        {"PRF2026000000002", "Fatura tarihi 'kapalı' döneme düşüyor"},
        {"FBF2026000000002", "Alıcı VKN/TCKN hatalı: ÇĞİÖŞÜ"},
        {"KPF2026000000002", "Ödeme koşulu eksik & vade <tarihi> yok"},
        {"DKF2026000000002", "Mükellef bu senaryoyu kullanamaz (İHRACAT)"},
    };
    return refusals;
}

// Store is kept by reference, so the DocumentStore must outlive this object; in this file port_ is
// read only to write the address into the fb WSDL.
DemoIntegrator::DemoIntegrator(DocumentStore& store, std::uint16_t port) : store_(store), port_(port) {}

Reply DemoIntegrator::Answer(const RecordedRequest& request) {
    // The segment match is case-sensitive, so "/DTP/..." reaches no handler and ends in the
    // unknown-operation fault.
    const std::string integrator = FirstSegment(request.Path);
    // Any std::exception thrown by a handler, DocumentsIn or the store becomes a fault carrying
    // its message, instead of leaving Answer.
    try {
        // Only fb answers requests other than POST itself, because it serves its WSDL documents to
        // them.
        if (request.Method != "POST") {
            if (integrator == "fb") {
                return Finansbank(request);
            }
            // The service's reachability checks.
            return Reply::Http(200, "Morvant demo entegratörü", "text/plain; charset=utf-8");
        }
        if (integrator == "dtp") {
            return Dtp(request);
        }
        if (integrator == "edm") {
            return Edm(request);
        }
        if (integrator == "sen") {
            return Sen(request);
        }
        if (integrator == "park") {
            return Park(request);
        }
        if (integrator == "fb") {
            return Finansbank(request);
        }
        // ing and fit share one handler, which takes the segment to tell the two apart in names
        // and number prefixes.
        if (integrator == "ing" || integrator == "fit") {
            return Fit(request, integrator);
        }
    } catch (const std::exception& e) {
        return Reply::Fault(std::string("Demo entegratör hatası: ") + e.what());
    }
    // Only a POST to an unknown first segment ends here, since each handler returns its own fault
    // for an unknown operation; path, action and body element are echoed back.
    return Reply::Fault("Demo entegratör bu işlemi tanımıyor: " + request.Path + " " + request.SoapAction +
                        " " + request.BodyElement);
}

// Every document found in the body is kept in the store under the integrator name before any
// refusal is looked at, so refused documents are stored too. DTP and EDM then answer for each
// document; the other handlers answer for the first one only.
std::vector<ReceivedDocument> DemoIntegrator::Received(const std::string& integrator,
                                                       const RecordedRequest& request) {
    std::vector<ReceivedDocument> documents = DocumentsIn(request.Body);
    for (const ReceivedDocument& document : documents) {
        store_.Keep(integrator, document);
    }
    return documents;
}

// Numbers run separately per prefix and document year: the third EDM call for a given Year gives
// "EDM" + Year + "000000003".
DemoIntegrator::Accepted DemoIntegrator::Accept(const std::string& prefix, const ReceivedDocument& document) {
    int sequence = 0;
    {
        // Only the counter bump needs the lock; the UUIDs are made after it is released.
        std::lock_guard guard(lock_);
        sequence = ++sequences_[prefix + document.Year];
    }
    // %09d pads to nine digits; a larger int needs at most ten digits plus the terminator, which
    // still fits the 16 bytes.
    char digits[16];
    std::snprintf(digits, sizeof digits, "%09d", sequence);
    Poco::UUIDGenerator& uuids = Poco::UUIDGenerator::defaultGenerator();
    // The document keeps its ETTN, as at a real integrator: the row, the received file and its view show one
    // id. Only a document that carries none gets one here.
    const std::string uuid =
        document.Uuid.empty() ? platform::host::AsciiUpper(uuids.createRandom().toString()) : document.Uuid;
    // The envelope id is new on every call, even for a document that brought its own ETTN, and is
    // upper-cased like a generated uuid.
    const std::string envelope = platform::host::AsciiUpper(uuids.createRandom().toString());
    return {prefix + document.Year + digits, uuid, envelope};
}

// Tickets count in the same sequences_ map under a "ticket " key, apart from the prefix-plus-year
// keys of documents: the second DTP login gives "DEMO-DTP-OTURUM-2".
std::string DemoIntegrator::NextTicket(const std::string& integrator) {
    std::lock_guard guard(lock_);
    return "DEMO-" + integrator + "-OTURUM-" + std::to_string(++sequences_["ticket " + integrator]);
}

Reply DemoIntegrator::Dtp(const RecordedRequest& request) {
    // Both login operations draw on one DTP ticket series; only the token form replies as SOAP
    // 1.2.
    if (Is(request, "GetFormsAuthenticationTicket")) {
        return DtpOperationAnswer("GetFormsAuthenticationTicket", NextTicket("DTP"));
    }
    if (Is(request, "GetFormsAuthenticationToken")) {
        return DtpOperationAnswer("GetFormsAuthenticationToken", NextTicket("DTP"), true);
    }
    const bool invoice = Is(request, "SendUBLInvoice");
    const bool archive = Is(request, "SendEArchiveData");
    const bool despatch = Is(request, "SendDespatchData");
    const bool receipt = Is(request, "SendReceiptData");
    if (!invoice && !archive && !despatch && !receipt) {
        return Reply::Fault("DTP: bilinmeyen işlem " + request.SoapAction);
    }
    // Documents are stored before any reply is shaped, and a body without documents gives
    // NoDocument with no number used.
    const auto documents = Received("DTP", request);
    if (documents.empty()) {
        return NoDocument();
    }
    const std::string operation = invoice    ? "SendUBLInvoice"
                                  : archive  ? "SendEArchiveData"
                                  : despatch ? "SendDespatchData"
                                             : "SendReceiptData";
    std::string items;
    std::string refusal;
    std::string envelope;
    // Each document is accepted, and so takes a number and an envelope id, even when refused. A
    // refused item shows Error with an empty UUID and number, and its reason in place of the
    // queued status.
    for (const ReceivedDocument& document : documents) {
        const std::string* reason = RefusalOf(document);
        const Accepted accepted = Accept("DTP", document);
        // Only the last document's envelope id survives the loop and goes into InstanceIdentifier.
        envelope = accepted.Envelope;
        if (receipt) {
            items += "<ReceiptInfoResult>" + El("ServiceResult", reason ? "Error" : "Successful") +
                     El("UUID", reason ? "" : accepted.Uuid) +
                     El("ReceiptId", reason ? "" : accepted.Number) +
                     El("StatusDescription", reason ? *reason : "Kuyrukta") +
                     "<StatusCode>0</StatusCode><ErrorCode>0</ErrorCode></ReceiptInfoResult>";
        } else if (despatch) {
            items += "<DespatchStateResult>" + El("ServiceResult", reason ? "Error" : "Successful") +
                     El("UUID", reason ? "" : accepted.Uuid) +
                     El("DespatchId", reason ? "" : accepted.Number) +
                     "<StatusCode>0</StatusCode><ErrorCode>0</ErrorCode></DespatchStateResult>";
        } else {
            items += "<InvoiceStateResult>" + El("ServiceResult", reason ? "Error" : "Successful") +
                     El("ServiceResultDescription", "") + El("UUID", reason ? "" : accepted.Uuid) +
                     El("InvoiceId", reason ? "" : accepted.Number) +
                     El("StatusDescription", reason ? *reason : "Kuyrukta") +
                     "<StatusCode>0</StatusCode><ErrorCode>0</ErrorCode>" + El("ReferenceNo", "") +
                     "</InvoiceStateResult>";
        }
        // The last refusal seen makes the overall result Error: with three documents and the
        // second refused, the answer is Error with that reason while the other two items stay
        // Successful.
        if (reason) {
            refusal = *reason;
        }
    }
    // Receipt sends get their own SOAP 1.2 body with a count of documents instead of the envelope
    // state.
    if (receipt) {
        return DtpOperationAnswer(
            operation,
            El("ServiceResult", refusal.empty() ? "Successful" : "Error") +
                (refusal.empty() ? "" : El("ServiceResultDescription", refusal)) +
                "<ErrorCode>0</ErrorCode><ReceiptsCount>" + std::to_string(documents.size()) +
                "</ReceiptsCount><RecordId>1</RecordId><Receipts>" + items + "</Receipts>",
            true);
    }
    // Despatch items go under Despatches; invoice and archive items go under Invoices.
    return DtpOperationAnswer(operation, DtpEnvelopeState(refusal.empty(), refusal, items, envelope,
                                                          despatch ? "Despatches" : "Invoices"));
}

Reply DemoIntegrator::Edm(const RecordedRequest& request) {
    // Every EDM reply sits in an ns-prefixed element in the kTempuri namespace.
    const auto answer = [](const std::string& element, const std::string& content) {
        return Reply::Envelope("<ns:" + element + " xmlns:ns=\"" + kTempuri + "\">" + content +
                               "</ns:" + element + ">");
    };
    // Callers pass code 0 with no warning for success, and code 1 with the refusal reason, which
    // becomes a WARNINGS element.
    const auto requestReturn = [](int code, const std::string& warning) {
        return "<REQUEST_RETURN><INTL_TXN_ID>1</INTL_TXN_ID><RETURN_CODE>" + std::to_string(code) +
               "</RETURN_CODE>" + (warning.empty() ? "" : El("WARNINGS", warning)) + "</REQUEST_RETURN>";
    };
    if (Is(request, "Login")) {
        return answer("LoginResponse", requestReturn(0, "") + El("SESSION_ID", NextTicket("EDM")));
    }
    std::string operation;
    std::string tag;
    // Every candidate is tried, so the last match wins. The tag follows whether the name contains
    // Invoice, e.g. LoadDespatch gives DESPATCH.
    for (const char* candidate : {"SendInvoice", "LoadInvoice", "SendDespatch", "LoadDespatch"}) {
        if (Is(request, candidate)) {
            operation = candidate;
            tag = operation.find("Invoice") != std::string::npos ? "INVOICE" : "DESPATCH";
        }
    }
    if (operation.empty()) {
        return Reply::Fault("EDM: bilinmeyen işlem " + request.BodyElement);
    }
    const auto documents = Received("EDM", request);
    if (documents.empty()) {
        return NoDocument();
    }
    std::string entries;
    for (const ReceivedDocument& document : documents) {
        // The first refused document ends the reply with that reason alone: documents before it
        // were already accepted and numbered, and those after it are stored but never numbered.
        if (const std::string* reason = RefusalOf(document)) {
            return answer(operation + "Response", requestReturn(1, *reason));
        }
        const Accepted accepted = Accept("EDM", document);
        // The number is escaped into the ID attribute; the UUID is written as it is, whether
        // generated or taken from the document.
        entries += "<" + tag + " ID=\"" + Escaped(accepted.Number) + "\" UUID=\"" + accepted.Uuid +
                   "\"><HEADER>" + El("ENVELOPE_IDENTIFIER", accepted.Envelope) + "</HEADER></" + tag + ">";
    }
    return answer(operation + "Response", requestReturn(0, "") + entries);
}

Reply DemoIntegrator::Sen(const RecordedRequest& request) {
    const auto answer = [](const std::string& element, const std::string& ns, const std::string& children) {
        return Reply::Envelope("<s:" + element + " xmlns:s=\"" + ns + "\">" + children + "</s:" + element +
                               ">");
    };
    if (Is(request, "Login")) {
        return answer("loginResponse", kSenAuthNs, El("accessToken", NextTicket("SEN")));
    }
    // Whether SendDocument means a growers' receipt or an archive invoice depends only on the path
    // containing "EMustahsil".
    const bool growers = request.Path.find("EMustahsil") != std::string::npos;
    const bool invoice = Is(request, "SendInvoice");
    const bool archive = Is(request, "SendEReceipt") || (Is(request, "SendDocument") && !growers);
    const bool despatch = Is(request, "SendDespatchAdvice");
    if (!invoice && !archive && !despatch && !(growers && Is(request, "SendDocument"))) {
        return Reply::Fault("SEN: bilinmeyen işlem " + request.BodyElement);
    }
    const auto documents = Received("SEN", request);
    if (documents.empty()) {
        return NoDocument();
    }
    // Only the first document is answered for, though every one was stored.
    const ReceivedDocument& document = documents.front();
    const std::string* reason = RefusalOf(document);
    // The invoice and archive replies share these error elements; the despatch and growers'
    // replies use a shorter form without Status.
    const std::string refused =
        reason ? El("Status", "SendingError") + El("StatusEnumValue", "-1") + El("StatusDescription", *reason)
               : std::string();
    // Accept runs before the refusal decides the reply, so a refused document still takes a
    // number.
    const Accepted accepted = Accept("SEN", document);
    if (invoice) {
        return answer("SendInvoiceResponse", kSenInvoiceNs,
                      reason ? refused
                             : El("InvoiceId", accepted.Number) + El("InvoiceUUID", accepted.Uuid) +
                                   El("EnvelopeUUID", accepted.Envelope) + El("Status", "Succeed") +
                                   El("StatusEnumValue", "0"));
    }
    if (archive) {
        // Archive answers reuse the SendInvoiceResponse name, but in the archive namespace,
        // without an envelope id and with Status Accepted.
        return answer("SendInvoiceResponse", kSenArchiveNs,
                      reason ? refused
                             : El("InvoiceId", accepted.Number) + El("InvoiceUUID", accepted.Uuid) +
                                   El("Status", "Accepted") + El("StatusEnumValue", "0"));
    }
    if (despatch) {
        return answer("SendDespatchAdviceResponse", kSenDespatchNs,
                      reason ? El("StatusEnumValue", "-1") + El("StatusDescription", *reason)
                             : El("DespatchAdviceId", accepted.Number) +
                                   El("DespatchAdviceUUID", accepted.Uuid) +
                                   El("EnvelopeUUID", accepted.Envelope) + El("StatusEnumValue", "0"));
    }
    return answer("SendDocumentResponse", kSenGrowersNs,
                  reason ? El("StatusEnumValue", "-1") + El("StatusDescription", *reason)
                         : El("DocumentId", accepted.Number) + El("DocumentUuid", accepted.Uuid) +
                               El("StatusEnumValue", "0") + El("StatusDescription", "Kuyrukta"));
}

Reply DemoIntegrator::Park(const RecordedRequest& request) {
    // Each REQUEST_RETURN takes a new transaction id from the "park txn" counter under lock_, so
    // no id repeats within one DemoIntegrator.
    const auto requestReturn = [this](int code) {
        int txn = 0;
        {
            std::lock_guard guard(lock_);
            txn = ++sequences_["park txn"];
        }
        return "<REQUEST_RETURN><INTL_TXN_ID>" + std::to_string(txn) + "</INTL_TXN_ID><RETURN_CODE>" +
               std::to_string(code) + "</RETURN_CODE></REQUEST_RETURN>";
    };
    // The refusal block always carries the same fixed error code, with the reason as its short
    // description.
    const auto errorType = [](const std::string& reason) {
        return "<ERROR_TYPE><INTL_TXN_ID>0</INTL_TXN_ID><ERROR_CODE>2005</ERROR_CODE>" +
               El("ERROR_SHORT_DES", reason) + "</ERROR_TYPE>";
    };
    if (Is(request, "Login")) {
        return Reply::Envelope("<LoginResponse xmlns=\"" + kParkNs + "\"><LoginResult>" +
                               El("IsSuccessLogin", "true") + El("SessionId", NextTicket("PARK")) +
                               "</LoginResult></LoginResponse>");
    }
    const bool send = Is(request, "SendInvoice");
    const bool draft = Is(request, "LoadInvoice");
    const bool archive = Is(request, "WriteToArchiveExtended");
    const bool despatch = Is(request, "SendDespatchAdvice");
    if (!send && !draft && !archive && !despatch) {
        return Reply::Fault("Park: bilinmeyen işlem " + request.SoapAction);
    }
    const auto documents = Received("PARK", request);
    if (documents.empty()) {
        return NoDocument();
    }
    const ReceivedDocument& document = documents.front();
    const std::string* reason = RefusalOf(document);
    // Send and load replies carry no document number, so Accept is never called for them; a
    // refusal comes back as a SOAP fault.
    if (send || draft) {
        if (reason) {
            return Reply::Fault(*reason);
        }
        const std::string operation = send ? "SendInvoice" : "LoadInvoice";
        return Reply::Envelope("<" + operation + "Response xmlns=\"" + kParkNs + "\"><" + operation +
                               "Result xmlns:w=\"" + kParkWsdlNs + "\">" + requestReturn(0) + "</" +
                               operation + "Result></" + operation + "Response>");
    }
    if (archive) {
        // Only an accepted archive document is numbered, under the PRK prefix; a refused one gets
        // return code 1 followed by the error block.
        const std::string inner = reason
                                      ? requestReturn(1) + errorType(*reason)
                                      : requestReturn(0) + El("INVOICE_ID", Accept("PRK", document).Number);
        return Reply::Envelope("<WriteToArchiveExtendedResponse xmlns=\"" + kParkNs +
                               "\"><WriteToArchiveExtendedResult xmlns=\"" + kParkArchiveNs + "\">" + inner +
                               "</WriteToArchiveExtendedResult></WriteToArchiveExtendedResponse>");
    }
    // What is left is SendDespatchAdvice, answered in the kTempuri namespace with no number; a
    // refusal replaces the REQUEST_RETURN with the error block.
    return Reply::Envelope("<SendDespatchAdviceResponse xmlns=\"" + kTempuri +
                           "\"><SendDespatchAdviceResult xmlns=\"" + kParkWsdlNs + "\">" +
                           (reason ? errorType(*reason) : requestReturn(0)) +
                           "</SendDespatchAdviceResult></SendDespatchAdviceResponse>");
}

Reply DemoIntegrator::Finansbank(const RecordedRequest& request) {
    // The WSDL names the service and port and points its address at the loopback host on this
    // object's port, so a client that reads it sends its SOAP calls back to this process.
    const auto wsdl = [this](const std::string& service, const std::string& port, const std::string& path) {
        return Reply::Http(200,
                           "<wsdl:definitions xmlns:wsdl=\"http://schemas.xmlsoap.org/wsdl/\" "
                           "xmlns:soap=\"http://schemas.xmlsoap.org/wsdl/soap/\"><wsdl:service name=\"" +
                               service + "\"><wsdl:port name=\"" + port +
                               "\"><soap:address location=\"http://127.0.0.1:" + std::to_string(port_) +
                               path + "\"/></wsdl:port></wsdl:service></wsdl:definitions>",
                           "text/xml; charset=utf-8");
    };
    // A ?wsdl query or any request other than POST gets a WSDL: paths starting with /fb/earsiv get
    // the archive service, and every other fb path gets the connector.
    if (request.Path.find("?wsdl") != std::string::npos || request.Method != "POST") {
        if (request.Path.rfind("/fb/earsiv", 0) == 0) {
            return wsdl("EarsivWebService", "EarsivWebServicePort", "/fb/earsiv");
        }
        return wsdl("connectorService", "ConnectorServicePort", "/fb/connector");
    }
    // These replies are written as raw HTTP with their own SOAP 1.1 envelope rather than through
    // Reply::Envelope.
    const auto envelope = [](const std::string& body) {
        return Reply::Http(200,
                           "<?xml version='1.0' encoding='UTF-8'?><S:Envelope "
                           "xmlns:S=\"http://schemas.xmlsoap.org/soap/envelope/\"><S:Body>" +
                               body + "</S:Body></S:Envelope>",
                           "text/xml; charset=utf-8");
    };
    const bool invoice = Is(request, "belgeGonderExt");
    const bool archive = Is(request, "faturaOlustur");
    if (!invoice && !archive) {
        return Reply::Fault("FINANSBANK: bilinmeyen işlem " + request.BodyElement);
    }
    const auto documents = Received("FINANSBANK", request);
    if (documents.empty()) {
        return NoDocument();
    }
    const ReceivedDocument& document = documents.front();
    const std::string* reason = RefusalOf(document);
    // Accept runs before the refusal check, so even a refused invoice takes a number.
    const Accepted accepted = Accept("EFB", document);
    if (invoice) {
        if (reason) {
            return Reply::Fault(*reason);
        }
        // A successful invoice send answers only with the envelope id, as belgeOid.
        return envelope("<ns2:belgeGonderExtResponse xmlns:ns2=\"" + kFbConnectorNs + "\">" +
                        El("belgeOid", accepted.Envelope) + "</ns2:belgeGonderExtResponse>");
    }
    // An archive refusal comes back as a result code with the reason text rather than a fault; a
    // success lists uuid and faturaNo as key/value entries.
    const std::string inner = reason ? El("resultCode", "AE1") + "<resultExtra/>" + El("resultText", *reason)
                                     : El("resultCode", "AE00000") + "<resultExtra><entry><key>uuid</key>" +
                                           El("value", accepted.Uuid) + "</entry><entry><key>faturaNo</key>" +
                                           El("value", accepted.Number) + "</entry></resultExtra>";
    return envelope("<ns2:faturaOlusturResponse xmlns:ns2=\"" + kFbEarsivNs + "\"><return>" + inner +
                    "</return></ns2:faturaOlusturResponse>");
}

Reply DemoIntegrator::Fit(const RecordedRequest& request, const std::string& integrator) {
    // Any segment other than "ing" is named FIT; Answer only routes "ing" and "fit" here.
    const std::string name = integrator == "ing" ? "ING" : "FIT";
    const bool invoice = Is(request, "sendUBL");
    const bool archive = Is(request, "sendInvoice");
    if (!invoice && !archive) {
        return Reply::Fault(name + ": bilinmeyen işlem " + request.BodyElement);
    }
    // The upper-case name keys the store, and at 565 it also becomes the number prefix.
    const auto documents = Received(name, request);
    if (documents.empty()) {
        return NoDocument();
    }
    const ReceivedDocument& document = documents.front();
    // The refusal is checked before Accept, so here, unlike in Dtp, Sen and Finansbank, a refused
    // document takes no number.
    if (const std::string* reason = RefusalOf(document)) {
        return Reply::Fault(*reason);
    }
    const Accepted accepted = Accept(name == "ING" ? "ING" : "FIT", document);
    if (invoice) {
        return Reply::Envelope("<sendUBLResponse xmlns=\"" + kFitInvoiceNs + "\"><Response>" +
                               El("EnvUUID", accepted.Envelope) + El("UUID", accepted.Uuid) +
                               El("ID", accepted.Number) + "</Response></sendUBLResponse>");
    }
    // Archive sends answer with a fixed SUCCESS result and the document's UUID and number in one
    // pre-check entry.
    return Reply::Envelope("<a:sendInvoiceResponseType xmlns:a=\"" + kFitArchiveNs +
                           "\"><Detail/><Result><Result>SUCCESS</Result></Result><preCheckSuccessResults>"
                           "<preCheckSuccess>" +
                           El("UUID", accepted.Uuid) + El("InvoiceNumber", accepted.Number) +
                           "<SuccessCode>0</SuccessCode><SuccessDesc>ok</SuccessDesc></preCheckSuccess>"
                           "</preCheckSuccessResults></a:sendInvoiceResponseType>");
}

}  // namespace morvant::tools::demo
