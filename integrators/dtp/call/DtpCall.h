#pragma once

#include "platform/soap/Client.h"
#include "platform/soap/Descriptor.h"
#include "platform/soap/Method.h"
#include "platform/soap/THTTPRIO.h"

// What the three DTP services share on the wire: the namespace of their elements, types and actions. Their
// operations are wrapped document operations whose result element is the operation's name followed by
// "Result"; an answer without it (or with a nil one) has no result.
namespace morvant::integrators::dtp {

// The placeholder namespace that .NET gives a web service by default; DTP's services kept it.
inline constexpr const char* DtpNamespace = "http://tempuri.org/";

using platform::soap::Method;

// An operation whose result element carries another name: its result is the answer element's first child.
inline platform::soap::Operation FirstChildResult(const char* name) {
    return platform::soap::Operation(name, platform::soap::BodyStyle::Wrapped);
}

}  // namespace morvant::integrators::dtp
