#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "platform/http/HttpClient.h"
#include "platform/soap/Declare.h"
#include "platform/soap/ExchangeFiles.h"

// The SOAP client: one endpoint, one port description, one call at a time.
namespace morvant::platform::soap {

enum class SoapVersion { Soap11, Soap12 };

// How an operation's request and answer sit in the body.
enum class BodyStyle {
    Bare,     // document/literal: each part is a body element under its own XML name (literal wrapper)
    Wrapped,  // document: one element named after the operation holds one element per parameter
    Rpc,      // rpc: as wrapped, with unqualified parameters
};

struct Port {
    Port() = default;
    Port(std::string ns, SoapVersion version, std::string soapAction, std::vector<FaultBinding> faults = {})
        : Namespace(std::move(ns)),
          Version(version),
          SoapAction(std::move(soapAction)),
          Faults(std::move(faults)) {}

    std::string Namespace;
    SoapVersion Version = SoapVersion::Soap11;
    // The action of an operation without one of its own; "%operationName%" stands for the operation name.
    std::string SoapAction;
    std::vector<FaultBinding> Faults;
};

struct Operation {
    Operation(std::string name, BodyStyle style = BodyStyle::Bare, std::string soapAction = {},
              std::string returnName = {})
        : Name(std::move(name)),
          Style(style),
          SoapAction(std::move(soapAction)),
          ReturnName(std::move(returnName)) {}
    Operation(const char* name) : Operation(std::string(name)) {}

    std::string Name;
    BodyStyle Style = BodyStyle::Bare;
    std::string SoapAction;  // a fixed action for this operation; empty: the port's pattern
    std::string ReturnName;  // wrapped and rpc: the result element in the answer; empty: its first child
};

// One part of a request body: a literal message (bare) or a named parameter (wrapped, rpc).
class Part {
  public:
    // The message itself, under its type's XML name and namespace.
    template <class T>
    static Part Body(const T& message) {
        const TypeInfo& type = TypeOf<T>();
        return Part(type.XmlName, type.Namespace, &message, &WriteMessage<T>);
    }
    // A parameter named name; an empty namespace means the port's (wrapped) or none (rpc).
    template <class T>
    static Part Param(std::string name, const T& value, std::string ns = {}) {
        return Part(std::move(name), std::move(ns), &value, &WriteParam<T>);
    }

    std::string Name;
    std::string Namespace;
    const void* Value;
    void (*Write)(const Part&, const std::string& ns, XmlWriter&);

  private:
    Part(std::string name, std::string ns, const void* value,
         void (*write)(const Part&, const std::string&, XmlWriter&))
        : Name(std::move(name)), Namespace(std::move(ns)), Value(value), Write(write) {}

    template <class T>
    static void WriteMessage(const Part& p, const std::string& ns, XmlWriter& w) {
        detail::WriteSingle(p.Name, ns, *static_cast<const T*>(p.Value), w);
    }
    template <class T>
    static void WriteParam(const Part& p, const std::string& ns, XmlWriter& w) {
        const T& value = *static_cast<const T*>(p.Value);
        if constexpr (detail::IsArray<T>::value) {
            for (const auto& item : value) {
                detail::WriteSingle(p.Name, ns, item, w);
            }
        } else {
            detail::WriteSingle(p.Name, ns, value, w);
        }
    }
};

// A parsed answer that is no fault; Result is the element the operation's result is read from (null when the
// body holds nothing).
struct Answer {
    xml::Document Document;
    const xmlNode* Result = nullptr;
};

// Writes the request envelope of a call.
std::string BuildRequest(const Port& port, const Operation& op, std::initializer_list<Part> parts);
// Reads an answer envelope; a fault is raised as the port's fault class or as RemoteException. charset is
// the one the HTTP header names; without it the body's own declaration holds, else UTF-8.
Answer ReadAnswer(const Port& port, const Operation& op, std::string_view bytes,
                  std::string_view charset = {});
// The charset parameter of a Content-Type header value; empty when it names none.
std::string CharsetOf(std::string_view contentType);
// The action of an operation, "%operationName%" replaced.
std::string SoapActionOf(const Port& port, const Operation& op);

namespace detail {

bool SameElementName(const xmlNode* a, const xmlNode* b);

// Whether a list result comes as repeated elements that are each an item (a wrapped list without an enclosing
// element) rather than as one element holding the items: the element repeats, or it holds what an item
// holds (an element the item type declares, or the text of a simple item).
template <class Item>
bool IsRepeatedItem(const xmlNode* node) {
    for (const xmlNode* n = NextElement(node); n != nullptr; n = NextElement(n)) {
        if (SameElementName(n, node)) {
            return true;
        }
    }
    const xmlNode* child = FirstElement(node);
    if constexpr (Message<Item>) {
        if (child == nullptr) {
            return false;
        }
        for (const TypeInfo* type = &TypeOf<Item>(); type != nullptr; type = type->Base) {
            for (const FieldInfo& f : type->Fields) {
                if (f.IsElement() && f.XmlName == soap::LocalName(child)) {
                    return true;
                }
            }
        }
        return false;
    } else {
        return child == nullptr && !TextOf(node).empty();
    }
}

}  // namespace detail

// The operation's result. A std::vector result is read from the items the result element holds, or from
// the result element and its namesakes that follow it when they are the items themselves.
template <class T>
T ReadResult(const Answer& answer) {
    static_assert(detail::Carried<T>(), "SOAP result type not supported");
    T result{};
    if (answer.Result == nullptr) {
        return result;
    }
    // Whatever cannot be read here arrived as an answer: the request went out.
    try {
        if constexpr (detail::IsArray<T>::value) {
            if (detail::IsRepeatedItem<typename T::value_type>(answer.Result)) {
                for (const xmlNode* n = answer.Result; n != nullptr; n = NextElement(n)) {
                    if (detail::SameElementName(n, answer.Result) &&
                        !detail::ReadSingle(n, result.emplace_back())) {
                        result.pop_back();
                    }
                }
            } else if (!IsNil(answer.Result)) {
                detail::ReadItems(answer.Result, result);
            }
        } else {
            detail::ReadSingle(answer.Result, result);
        }
    } catch (MessageError& e) {
        e.AddElement(LocalName(answer.Result));
        throw UnreadableAnswer(e);
    }
    return result;
}

// Whether a failed call may still have been carried out by the peer: its request went out and no clear answer
// came back (a time-out or a lost connection after sending, an answer too large to take, an HTTP server error
// without a fault, a redirect, an empty or unreadable answer). A fault, an HTTP client error (4xx) and a
// failure before the request left are a clear "not done".
bool MayHaveBeenCarriedOut(const std::exception& error);

class Client {
  public:
    explicit Client(Port port, std::string url = {}) : Url(std::move(url)), port_(std::move(port)) {}

    std::string Url;
    http::HttpOptions Http;
    http::HeaderList Headers;  // sent with every request

    // Before the request is posted: may replace the bytes; a throw aborts the call.
    std::function<void(const std::string& operation, std::string& request)> OnBeforeExecute;
    // Just before posting: headers added here go out with the request.
    std::function<void(const std::string& operation, http::HeaderList& headers)> OnBeforePost;
    // When the answer has arrived, before it is read: sees (and may replace) the raw bytes.
    std::function<void(const std::string& operation, std::string& answer)> OnAfterExecute;
    // The request (as OnBeforeExecute left it) and the answer (as it arrived) saved with secrets masked; an
    // answer the client cannot read as a note of its size and why, saved once that is known.
    ExchangeFiles Files;

    // Calls the operation and reads its result. A fault raises its registered class or RemoteException;
    // no answer, or an HTTP failure without a fault, raises http::TransportError; an unreadable answer
    // UnreadableAnswer (a MessageError). An answer file that cannot be written is reported through
    // Files.OnFileError and costs nothing else: the answer is read all the same.
    template <class Result>
    Result Call(const Operation& op, std::initializer_list<Part> parts) {
        const Answer answer = Exchange(op, BuildRequest(port_, op, parts));
        if constexpr (!std::is_void_v<Result>) {
            return ReadResult<Result>(answer);
        }
    }

    // Posts a finished request and reads the answer envelope.
    Answer Exchange(const Operation& op, std::string request);

    const Port& GetPort() const { return port_; }

  private:
    Port port_;
};

}  // namespace morvant::platform::soap
