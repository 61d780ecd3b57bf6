#pragma once

#include <Poco/Base64Encoder.h>

#include <sstream>
#include <string>

#include "core/UBLNamespaces.h"

// A UBL document with hostile text, and the ways an integrator's send request carries it.
namespace morvant::tools::demo::testing {

// Base64 in lines of 76 characters, each ended by CR LF, as Poco writes it.
inline std::string Base64(const std::string& bytes) {
    std::ostringstream out;
    Poco::Base64Encoder encoder(out);
    encoder.rdbuf()->setLineLength(76);
    encoder << bytes;
    encoder.close();
    return out.str();
}

inline std::string Ubl(const std::string& root, const std::string& idElement) {
    using core::UblNamespace;
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?><" + root + " xmlns=\"" + UblNamespace(root) +
           "\" xmlns:cbc=\"" + UblNamespace("CommonBasicComponents") + "\" xmlns:cac=\"" +
           UblNamespace("CommonAggregateComponents") + "\">" + idElement +
           "<cbc:UUID>0E6F3A9C-2B1D-4C8E-A7F5-6D4B3C2A1908</cbc:UUID><cbc:IssueDate>2026-12-11</"
           "cbc:IssueDate>"
           "<cbc:Note>Çiğdem &amp; Şükrü'nün &lt;acil&gt; \"özel\"</cbc:Note></" +
           root + ">";
}

inline std::string Request(const std::string& content) {
    return "<soap:Envelope "
           "xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"><soap:Body><Send><User>a</User>"
           "<Content>" +
           content + "</Content></Send></soap:Body></soap:Envelope>";
}

}  // namespace morvant::tools::demo::testing
