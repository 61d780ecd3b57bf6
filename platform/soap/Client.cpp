/*
 * Builds SOAP 1.1 or 1.2 request envelopes, posts them over HTTP and turns the reply into an
 * Answer or an exception. Exchange is the path every call takes: hooks, saving the request,
 * version-specific action headers, sending, reading the charset, recording the reply exactly once
 * through AnswerRecord, parsing, masking, then sorting the outcome into fault, HTTP status error,
 * unreadable answer or result. ReadEnvelope finds the body's result element and hands a fault to
 * RaiseFault. MayHaveBeenCarriedOut later sorts the exceptions Exchange and ReadResult throw into
 * possibly-done and surely-not-done.
 */
#include "platform/soap/Client.h"

#include <optional>

#include "platform/host/BoundedText.h"
#include "platform/host/CaseFold.h"
#include "platform/soap/KnownSecrets.h"
#include "platform/soap/Masking.h"

namespace morvant::platform::soap {
namespace {

constexpr const char* kSoap11Namespace = "http://schemas.xmlsoap.org/soap/envelope/";
constexpr const char* kSoap12Namespace = "http://www.w3.org/2003/05/soap-envelope";
constexpr const char* kXsdNamespace = "http://www.w3.org/2001/XMLSchema";

// Either version is accepted whatever the port says; ReadEnvelope then looks up Body and Fault in
// the envelope's own namespace.
bool IsEnvelopeNamespace(std::string_view ns) {
    return ns == kSoap11Namespace || ns == kSoap12Namespace;
}

// The action is not escaped, so an action holding a double quote would break the header value.
std::string Quoted(const std::string& action) {
    return "\"" + action + "\"";
}

// Fault code, string, actor and detail element of a SOAP 1.1 or 1.2 fault.
[[noreturn]] void RaiseFault(const Port& port, const xmlNode* fault) {
    // The fault's namespace picks the layout: 1.2 nests the code in Code/Value and the text in
    // Reason/Text, and anything else is read as 1.1; only the first Text child is taken.
    const std::string_view envNs = NamespaceOf(fault);
    RemoteException error;
    const xmlNode* detail = nullptr;
    if (envNs == kSoap12Namespace) {
        if (const xmlNode* code = ChildElement(fault, "Code", envNs)) {
            if (const xmlNode* value = ChildElement(code, "Value", envNs)) {
                error.FaultCode = TextOf(value);
            }
        }
        if (const xmlNode* reason = ChildElement(fault, "Reason", envNs)) {
            if (const xmlNode* text = ChildElement(reason, "Text", envNs)) {
                error.FaultString = TextOf(text);
            }
        }
        if (const xmlNode* role = ChildElement(fault, "Role", envNs)) {
            error.FaultActor = TextOf(role);
        }
        detail = ChildElement(fault, "Detail", envNs);
    } else {
        // SOAP 1.1 fault children are unqualified, though some services qualify them.
        if (const xmlNode* code = ChildElement(fault, "faultcode")) {
            error.FaultCode = TextOf(code);
        }
        if (const xmlNode* text = ChildElement(fault, "faultstring")) {
            error.FaultString = TextOf(text);
        }
        if (const xmlNode* actor = ChildElement(fault, "faultactor")) {
            error.FaultActor = TextOf(actor);
        }
        detail = ChildElement(fault, "detail");
    }
    // Every detail element is appended to FaultDetail as XML, but only the first one is matched
    // against the port's fault bindings; with no match the plain RemoteException filled here is
    // thrown.
    const xmlNode* first = detail != nullptr ? FirstElement(detail) : nullptr;
    if (first != nullptr) {
        for (const xmlNode* n = first; n != nullptr; n = NextElement(n)) {
            error.FaultDetail += OuterXml(const_cast<xmlNode*>(n));
        }
        for (const FaultBinding& binding : port.Faults) {
            if (binding.Type->XmlName == LocalName(first) && binding.Type->Namespace == NamespaceOf(first)) {
                binding.Raise(error, first);
            }
        }
    }
    throw error;
}

}  // namespace

namespace detail {

// ReadResult uses this to tell which following siblings are namesakes of the result element.
bool SameElementName(const xmlNode* a, const xmlNode* b) {
    return soap::LocalName(a) == soap::LocalName(b) && soap::NamespaceOf(a) == soap::NamespaceOf(b);
}

}  // namespace detail

std::string SoapActionOf(const Port& port, const Operation& op) {
    // An operation's own action wins. Example: the port pattern "urn:svc#%operationName%" with
    // operation "Login" gives "urn:svc#Login".
    std::string action = op.SoapAction.empty() ? port.SoapAction : op.SoapAction;
    static const std::string placeholder = "%operationName%";
    for (auto at = action.find(placeholder); at != std::string::npos; at = action.find(placeholder, at)) {
        action.replace(at, placeholder.size(), op.Name);
        // The search resumes after the inserted name, so a name that itself contains the
        // placeholder is not expanded again.
        at += op.Name.size();
    }
    return action;
}

std::string BuildRequest(const Port& port, const Operation& op, std::initializer_list<Part> parts) {
    XmlWriter w;
    const char* envNs = port.Version == SoapVersion::Soap12 ? kSoap12Namespace : kSoap11Namespace;
    w.StartDocument();
    w.BindPrefix("SOAP-ENV", envNs);
    w.BindPrefix("xsd", kXsdNamespace);
    w.BindPrefix("xsi", kXsiNamespace);
    w.StartElement(envNs, "Envelope");
    w.StartElement(envNs, "Body");
    // Bare parts each write their own element straight into Body; wrapped and rpc parts go inside
    // one element named after the operation in the port's namespace.
    if (op.Style == BodyStyle::Bare) {
        for (const Part& p : parts) {
            p.Write(p, p.Namespace, w);
        }
    } else {
        w.StartElement(port.Namespace, op.Name);
        static const std::string none;
        for (const Part& p : parts) {
            // A part's own namespace wins; otherwise rpc parameters are unqualified and wrapped
            // ones take the port's namespace. The static empty string keeps the reference valid.
            const std::string& ns = !p.Namespace.empty()         ? p.Namespace
                                    : op.Style == BodyStyle::Rpc ? none
                                                                 : port.Namespace;
            p.Write(p, ns, w);
        }
        w.EndElement();
    }
    w.EndElement();
    w.EndElement();
    return w.Finish();
}

// Example: "text/xml; Charset=\"UTF-8\"; a=b" skips the media type, matches "charset="
// case-insensitively, cuts at the next ';', trims trailing blanks and strips the quotes, giving
// UTF-8. The first charset parameter wins and its value keeps its case.
std::string CharsetOf(std::string_view contentType) {
    std::size_t at = 0;
    while ((at = contentType.find(';', at)) != std::string_view::npos) {
        ++at;
        std::size_t start = contentType.find_first_not_of(" \t", at);
        if (start == std::string_view::npos) {
            break;
        }
        static constexpr std::string_view kName = "charset=";
        std::string name;
        // At most eight characters are folded, so a shorter remainder simply fails the comparison.
        for (std::size_t i = start; i < contentType.size() && name.size() < kName.size(); ++i) {
            name += host::AsciiLower(contentType[i]);
        }
        if (name != kName) {
            continue;
        }
        std::string_view value = contentType.substr(start + kName.size());
        value = value.substr(0, value.find(';'));
        while (!value.empty() && (value.back() == ' ' || value.back() == '\t')) {
            value.remove_suffix(1);
        }
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"') {
            value = value.substr(1, value.size() - 2);
        }
        return std::string(value);
    }
    return {};
}

namespace {

// The document moves into the Answer, so Result points into memory the Answer owns and stays valid
// only as long as that Answer.
Answer ReadEnvelope(const Port& port, const Operation& op, xml::Document document) {
    Answer answer;
    answer.Document = std::move(document);
    const xmlNode* envelope = answer.Document.Root().Raw();
    if (envelope == nullptr || LocalName(envelope) != "Envelope" ||
        !IsEnvelopeNamespace(NamespaceOf(envelope))) {
        throw MessageError("the answer is no SOAP envelope");
    }
    const std::string_view envNs = NamespaceOf(envelope);
    const xmlNode* body = ChildElement(envelope, "Body", envNs);
    if (body == nullptr) {
        throw MessageError("the answer envelope has no body");
    }
    const xmlNode* first = FirstElement(body);
    // A fault counts only as the first body element and in the envelope's namespace.
    if (first != nullptr && LocalName(first) == "Fault" && NamespaceOf(first) == envNs) {
        RaiseFault(port, first);
    }
    // Bare takes the first body element; wrapped and rpc look inside the wrapper. Result stays
    // null when the body or wrapper is empty.
    if (first == nullptr || op.Style == BodyStyle::Bare) {
        answer.Result = first;
    } else if (op.ReturnName.empty()) {
        answer.Result = FirstElement(first);
    } else {
        answer.Result = ChildElement(first, op.ReturnName);
    }
    return answer;
}

// An answer saved once: as it arrived, or as a note where the client could not read it; as it arrived when
// the call ends before either.
class AnswerRecord {
  public:
    // Holds references and views only: files, operation name and bytes must outlive the record,
    // which is why Exchange declares its copy of the bytes first.
    AnswerRecord(const ExchangeFiles& files, const std::string& operation, std::string_view bytes,
                 std::string_view charset)
        : files_(files), operation_(operation), bytes_(bytes), charset_(charset) {}
    // A call that ends by an exception before any Save still leaves the answer on disk; errors are
    // swallowed since this may run during unwinding.
    ~AnswerRecord() {
        try {
            Save();
        } catch (...) {
        }
    }
    AnswerRecord(const AnswerRecord&) = delete;
    AnswerRecord& operator=(const AnswerRecord&) = delete;

    // unread: why the client could not read it. The file written; empty when none is.
    const std::string& Save(std::string_view unread = {}) {
        // saved_ is set before trying, so the first call decides the file. A failed write is
        // reported once, never retried, and leaves file_ empty.
        if (!saved_) {
            saved_ = true;
            try {
                file_ = unread.empty() ? files_.SaveAnswer(operation_, bytes_, charset_)
                                       : files_.SaveUnreadAnswer(operation_, bytes_, unread);
            } catch (const std::exception& e) {
                files_.ReportFileError(e.what());
            }
        }
        return file_;
    }

  private:
    const ExchangeFiles& files_;
    const std::string& operation_;
    std::string_view bytes_;
    std::string_view charset_;
    bool saved_ = false;
    std::string file_;
};

}  // namespace

Answer ReadAnswer(const Port& port, const Operation& op, std::string_view bytes, std::string_view charset) {
    return ReadEnvelope(port, op, ParseXml(bytes, charset));
}

Answer Client::Exchange(const Operation& op, std::string request) {
    // The request is saved after this hook, so the file shows the bytes that actually go out.
    if (OnBeforeExecute) {
        OnBeforeExecute(op.Name, request);
    }
    Files.SaveRequest(op.Name, request);
    http::HttpRequest post;
    post.Url = Url;
    post.Body = std::move(request);
    const std::string action = SoapActionOf(port_, op);
    // SOAP 1.2 carries the action as a Content-Type parameter, 1.1 as the SOAPAction header; the
    // client's own headers follow, then OnBeforePost may add more.
    if (port_.Version == SoapVersion::Soap12) {
        post.Headers.emplace_back("Content-Type",
                                  "application/soap+xml; charset=utf-8; action=" + Quoted(action));
    } else {
        post.Headers.emplace_back("Content-Type", "text/xml; charset=utf-8");
        post.Headers.emplace_back("SOAPAction", Quoted(action));
    }
    post.Headers.insert(post.Headers.end(), Headers.begin(), Headers.end());
    if (OnBeforePost) {
        OnBeforePost(op.Name, post.Headers);
    }
    http::HttpResponse response = http::Send(post, Http);
    const std::string charset = CharsetOf(response.HeaderValue("Content-Type"));
    // The answer is the record of what the peer did, saved as it arrived once the client knows whether it can
    // read it: one it cannot is saved as a note of its size and why, for no mask knows the new secrets (a
    // log-in's ticket) it may hold. A file that cannot be written must not cost the answer.
    const std::string arrived = OnAfterExecute ? response.Body : std::string();
    AnswerRecord record(Files, op.Name, OnAfterExecute ? std::string_view(arrived) : response.Body, charset);
    // A fault's text goes on into status columns and log lines: bounded, the saved answer keeps it whole.
    // It is masked before it is cut, or a secret the cut splits would leave its first part unmasked.
    const auto boundFault = [&](RemoteException& fault) {
        const std::string& answerFile = record.Save();
        for (std::string* text : {&fault.FaultString, &fault.FaultDetail}) {
            if (text->size() > host::MaxPeerTextBytes) {
                *text = host::BoundedText(Files.Masked(*text), answerFile, host::MaxPeerTextBytes);
            }
        }
    };
    if (OnAfterExecute) {
        OnAfterExecute(op.Name, response.Body);
    }
    const bool success = response.Status >= 200 && response.Status < 300;
    std::optional<xml::Document> document;
    // A parse failure is recorded with its reason in every case, but only a 2xx status turns it
    // into UnreadableAnswer; otherwise the HTTP status error follows.
    if (!response.Body.empty()) {
        try {
            document.emplace(ParseXml(response.Body, charset));
        } catch (const MessageError& e) {
            record.Save(e.what());
            if (success) {
                throw UnreadableAnswer(e);
            }
        }
    }
    // Masking runs only on a parsed answer and only when a secret table exists.
    if (const std::shared_ptr<const KnownSecrets> secrets = document ? Files.SecretTable() : nullptr) {
        // What is read of it goes on as well: no secret in the spelling another encoding gives it there.
        MaskMisreadSecrets(*document, response.Body, charset, *secrets);
    }
    if (!success) {
        // A fault usually comes with status 500; anything else unreadable is a failure of the transport. A
        // redirect is the answer of whatever stands at the address, never the service's verdict.
        if (document && !http::IsRedirect(response.Status)) {
            try {
                ReadEnvelope(port_, op, std::move(*document));
            } catch (RemoteException& fault) {
                boundFault(fault);
                throw;
            } catch (const MessageError&) {
            }
        }
        // Saved before the body is moved into the exception, while the record's view still points
        // at it.
        record.Save();
        throw http::HttpStatusError(response.Status, std::move(response.Body),
                                    response.HeaderValue("Location"));
    }
    // A 2xx with an empty body has nothing to read.
    if (!document) {
        record.Save();
        throw UnreadableAnswer(MessageError("empty answer to " + op.Name));
    }
    try {
        Answer answer = ReadEnvelope(port_, op, std::move(*document));
        record.Save();
        return answer;
    } catch (RemoteException& fault) {
        boundFault(fault);
        throw;
    } catch (const UnreadableAnswer&) {
        throw;
    } catch (const MessageError& e) {
        throw UnreadableAnswer(e);
    }
}

// Anything not listed, a RemoteException included, counts as a clear not-done; a transport error
// counts as done only if its request left.
bool MayHaveBeenCarriedOut(const std::exception& error) {
    if (dynamic_cast<const UnreadableAnswer*>(&error) != nullptr) {
        return true;
    }
    if (const auto* status = dynamic_cast<const http::HttpStatusError*>(&error)) {
        return !http::IsClearRefusal(status->Status());
    }
    if (const auto* transport = dynamic_cast<const http::TransportError*>(&error)) {
        return transport->RequestSent();
    }
    return false;
}

}  // namespace morvant::platform::soap
