#include "platform/soap/Client.h"

#include "platform/host/BoundedText.h"
#include "platform/host/CaseFold.h"

namespace morvant::platform::soap {
namespace {

constexpr const char* kSoap11Namespace = "http://schemas.xmlsoap.org/soap/envelope/";
constexpr const char* kSoap12Namespace = "http://www.w3.org/2003/05/soap-envelope";
constexpr const char* kXsdNamespace = "http://www.w3.org/2001/XMLSchema";

bool IsEnvelopeNamespace(std::string_view ns) {
    return ns == kSoap11Namespace || ns == kSoap12Namespace;
}

std::string Quoted(const std::string& action) {
    return "\"" + action + "\"";
}

// Fault code, string, actor and detail element of a SOAP 1.1 or 1.2 fault.
[[noreturn]] void RaiseFault(const Port& port, const xmlNode* fault) {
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

bool SameElementName(const xmlNode* a, const xmlNode* b) {
    return soap::LocalName(a) == soap::LocalName(b) && soap::NamespaceOf(a) == soap::NamespaceOf(b);
}

}  // namespace detail

std::string SoapActionOf(const Port& port, const Operation& op) {
    std::string action = op.SoapAction.empty() ? port.SoapAction : op.SoapAction;
    static const std::string placeholder = "%operationName%";
    for (auto at = action.find(placeholder); at != std::string::npos; at = action.find(placeholder, at)) {
        action.replace(at, placeholder.size(), op.Name);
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
    if (op.Style == BodyStyle::Bare) {
        for (const Part& p : parts) {
            p.Write(p, p.Namespace, w);
        }
    } else {
        w.StartElement(port.Namespace, op.Name);
        static const std::string none;
        for (const Part& p : parts) {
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

Answer ReadAnswer(const Port& port, const Operation& op, std::string_view bytes, std::string_view charset) {
    Answer answer;
    answer.Document = ParseXml(bytes, charset);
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
    if (first != nullptr && LocalName(first) == "Fault" && NamespaceOf(first) == envNs) {
        RaiseFault(port, first);
    }
    if (first == nullptr || op.Style == BodyStyle::Bare) {
        answer.Result = first;
    } else if (op.ReturnName.empty()) {
        answer.Result = FirstElement(first);
    } else {
        answer.Result = ChildElement(first, op.ReturnName);
    }
    return answer;
}

Answer Client::Exchange(const Operation& op, std::string request) {
    if (OnBeforeExecute) {
        OnBeforeExecute(op.Name, request);
    }
    Files.SaveRequest(op.Name, request);
    http::HttpRequest post;
    post.Url = Url;
    post.Body = std::move(request);
    const std::string action = SoapActionOf(port_, op);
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
    // The answer is the record of what the peer did; a file that cannot be written must not cost it.
    std::string answerFile;
    try {
        answerFile = Files.SaveAnswer(op.Name, response.Body, charset);
    } catch (const std::exception& e) {
        Files.ReportFileError(e.what());
    }
    // A fault's text goes on into status columns and log lines: bounded, the saved answer keeps it whole.
    // It is masked before it is cut, or a secret the cut splits would leave its first part unmasked.
    const auto boundFault = [&](RemoteException& fault) {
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
    if (!success) {
        // A fault usually comes with status 500; anything else unreadable is a failure of the transport. A
        // redirect is the answer of whatever stands at the address, never the service's verdict.
        if (!http::IsRedirect(response.Status)) {
            try {
                ReadAnswer(port_, op, response.Body, charset);
            } catch (RemoteException& fault) {
                boundFault(fault);
                throw;
            } catch (const MessageError&) {
            }
        }
        throw http::HttpStatusError(response.Status, std::move(response.Body),
                                    response.HeaderValue("Location"));
    }
    if (response.Body.empty()) {
        throw UnreadableAnswer(MessageError("empty answer to " + op.Name));
    }
    try {
        return ReadAnswer(port_, op, response.Body, charset);
    } catch (RemoteException& fault) {
        boundFault(fault);
        throw;
    } catch (const UnreadableAnswer&) {
        throw;
    } catch (const MessageError& e) {
        throw UnreadableAnswer(e);
    }
}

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
