#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "platform/soap/Client.h"
#include "platform/soap/Descriptor.h"
#include "platform/soap/THTTPRIO.h"

// What the three DTP services share on the wire: the namespace of their elements, types and actions, and the
// call of a wrapped document operation whose answer may lack its result element.
namespace morvant::integrators::dtp {

// The placeholder namespace that .NET gives a web service by default; DTP's services kept it.
inline constexpr const char* DtpNamespace = "http://tempuri.org/";

// Calls the operation through the proxy and reads its result element (named ReturnName, or the answer
// element's first child when empty). No value when the answer has no result element or a nil one.
template <class R>
std::optional<R> Invoke(const platform::soap::THTTPRIO& rio, const platform::soap::Port& port,
                        const std::string& name, const std::string& returnName,
                        std::initializer_list<platform::soap::Part> parts) {
    const platform::soap::Operation op(name, platform::soap::BodyStyle::Wrapped, {}, returnName);
    platform::soap::Client client = rio.MakeClient(port);
    const platform::soap::Answer answer = client.Exchange(op, platform::soap::BuildRequest(port, op, parts));
    if (answer.Result == nullptr || platform::soap::IsNil(answer.Result)) {
        return std::nullopt;
    }
    return platform::soap::ReadResult<R>(answer);
}

// The same for an operation whose result is a list: each child element of the result is one item.
template <class Item>
std::vector<Item> InvokeList(const platform::soap::THTTPRIO& rio, const platform::soap::Port& port,
                             const std::string& name, const std::string& returnName,
                             std::initializer_list<platform::soap::Part> parts) {
    const platform::soap::Operation op(name, platform::soap::BodyStyle::Wrapped, {}, returnName);
    platform::soap::Client client = rio.MakeClient(port);
    const platform::soap::Answer answer = client.Exchange(op, platform::soap::BuildRequest(port, op, parts));
    std::vector<Item> items;
    if (answer.Result == nullptr) {
        return items;
    }
    for (const xmlNode* node = platform::soap::FirstElement(answer.Result); node != nullptr;
         node = platform::soap::NextElement(node)) {
        if (!platform::soap::IsNil(node)) {
            platform::soap::detail::ReadSingle(node, items.emplace_back());
        }
    }
    return items;
}

}  // namespace morvant::integrators::dtp
