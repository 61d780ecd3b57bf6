/*
 * Builds the namespace URIs of SEN's services by appending a path to SenNamespaceBase, each held
 * in a function-local static that is made on first call and returned by reference. It also
 * converts a UblOutputData to and from SOAP text through the SOAP layer's byte conversions.
 */
#include "integrators/sen/bindings/SenSoap.h"

#include "foundation/uUtility_eBelge.h"
#include "platform/soap/Values.h"

namespace morvant::integrators::sen {
namespace {

// No separator is added, so each path must begin with a slash: "/auth" gives SenNamespaceBase
// followed directly by "/auth".
std::string Under(std::string_view path) {
    return std::string(SenNamespaceBase) + std::string(path);
}

}  // namespace

const std::string& AuthNs() {
    // The static is built once on the first call, and that initialisation is thread-safe. The
    // returned reference stays valid for the rest of the program.
    static const std::string ns = Under("/auth");
    return ns;
}
const std::string& EInvoiceNs() {
    static const std::string ns = Under("/einvoice");
    return ns;
}
const std::string& EArchiveNs() {
    static const std::string ns = Under("/earchiveinvoice");
    return ns;
}
const std::string& EDespatchNs() {
    static const std::string ns = Under("/edespatch");
    return ns;
}
const std::string& EProducersReceiptNs() {
    static const std::string ns = Under("/eproducersreceipt");
    return ns;
}
const std::string& GibUserListNs() {
    static const std::string ns = Under("/gibuserlist");
    return ns;
}
const std::string& GibUserAliasesNs() {
    static const std::string ns = Under("/gibUserAliases");
    return ns;
}
const std::string& XmlSchemaNs() {
    static const std::string ns = "http://www.w3.org/2001/XMLSchema";
    return ns;
}

std::string ToText(const UblOutputData& value) {
    // Writing encodes Xml as it stands. Only reading removes ext:UBLExtensions, so ToText after
    // FromText does not bring that element back.
    return platform::soap::ToText(Bytes(value.Xml.begin(), value.Xml.end()));
}

void FromText(std::string_view text, UblOutputData& value) {
    Bytes bytes;
    platform::soap::FromText(text, bytes);
    const std::string decoded(bytes.begin(), bytes.end());
    value.Xml = foundation::RemoveXmlNode("ext:UBLExtensions", decoded, false);
}

}  // namespace morvant::integrators::sen
