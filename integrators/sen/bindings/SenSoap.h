#pragma once

#include <string>
#include <string_view>

#include "platform/soap/Client.h"
#include "platform/soap/Declare.h"
#include "platform/soap/Descriptor.h"
#include "platform/soap/Fault.h"
#include "platform/soap/Method.h"
#include "platform/soap/THTTPRIO.h"

// What the SEN bindings share: the namespaces of SEN's services and the value kinds of their messages.
namespace morvant::integrators::sen {

using platform::soap::Bytes;
using platform::soap::DateTime;
using platform::soap::Decimal;
using platform::soap::Enum;
using platform::soap::Opt;

// SEN's services tell their namespaces apart by path under one base.
inline constexpr std::string_view SenNamespaceBase = "http://services.sen.com.tr";

const std::string& AuthNs();
const std::string& EInvoiceNs();
const std::string& EArchiveNs();
const std::string& EDespatchNs();
const std::string& EProducersReceiptNs();
const std::string& GibUserListNs();
const std::string& GibUserAliasesNs();
const std::string& XmlSchemaNs();

// One output document of a GetInvoice or GetDespatchAdvice answer. It arrives as base64; reading it decodes
// the bytes as UTF-8 and cuts out the first ext:UBLExtensions element (the signature block), so Xml holds
// the document's XML text. Text that is no base64 makes the answer unreadable.
struct UblOutputData {
    std::string Xml;
};
std::string ToText(const UblOutputData& value);
void FromText(std::string_view text, UblOutputData& value);

// The e-invoice service's fault detail as a plain type, as the user-list, e-invoice, e-despatch and
// e-archive contracts name it.
MORVANT_SOAP_UNQUALIFIED_STRUCT(ServiceFaultType2, EInvoiceNs(), "ServiceFaultType",
    (Opt<std::string>, code),
    (Opt<std::int32_t>, errorCode),
    (Opt<std::string>, msg),
    (Opt<std::string>, traceId));

// SEN's operations carry the access token as the AuthToken part in the service's namespace, beside the
// request as the body.
using platform::soap::BodyStyle;
using platform::soap::Method;
using platform::soap::Operation;
using platform::soap::PartSpec;
inline PartSpec TokenIn(const std::string& ns) {
    return PartSpec("AuthToken", ns);
}

}  // namespace morvant::integrators::sen
