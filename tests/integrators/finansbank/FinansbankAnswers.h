#pragma once

#include <string>

#include "integrators/finansbank/FB_connectorServices.h"
#include "tests/support/TestIntegratorServer.h"

// FINANSBANK's service descriptions and answers as the test integrator gives them: its prefixes are S for the
// envelope and ns2 for the answer element.
namespace morvant::integrators::finansbank::testing {

using tests::Reply;

inline const std::string kSoapEnv = "http://schemas.xmlsoap.org/soap/envelope/";

inline std::string Wsdl(const std::string& service, const std::string& port, const std::string& address) {
    return "<wsdl:definitions xmlns:wsdl=\"http://schemas.xmlsoap.org/wsdl/\" "
           "xmlns:soap=\"http://schemas.xmlsoap.org/wsdl/soap/\"><wsdl:service name=\"" +
           service + "\"><wsdl:port name=\"" + port + "\"><soap:address location=\"" + address +
           "\"/></wsdl:port></wsdl:service></wsdl:definitions>";
}

// The two service descriptions of the accounts in fb-accounts.sql, naming the server's own addresses.
inline void ServeDescriptions(tests::TestIntegratorServer& server) {
    server.On("/fb/connector?wsdl",
              Reply::Http(200, Wsdl("connectorService", "ConnectorServicePort", server.Url("/fb/connector")),
                          "text/xml"));
    server.On("/fb/earsiv?wsdl",
              Reply::Http(200, Wsdl("EarsivWebService", "EarsivWebServicePort", server.Url("/fb/earsiv")),
                          "text/xml"));
}

inline Reply FbEnvelope(const std::string& body) {
    return Reply::Http(200,
                       "<?xml version='1.0' encoding='UTF-8'?><S:Envelope xmlns:S=\"" + kSoapEnv +
                           "\"><S:Body>" + body + "</S:Body></S:Envelope>",
                       "text/xml; charset=utf-8");
}
inline Reply InvoiceAnswer(const std::string& inner) {
    return FbEnvelope("<ns2:belgeGonderExtResponse xmlns:ns2=\"" + kFbConnectorNs + "\">" + inner +
                      "</ns2:belgeGonderExtResponse>");
}
inline Reply ArchiveAnswer(const std::string& inner) {
    return FbEnvelope("<ns2:faturaOlusturResponse xmlns:ns2=\"" + kFbEarsivNs + "\">" + inner +
                      "</ns2:faturaOlusturResponse>");
}
// A return element of faturaOlustur; an empty uuid or number leaves its entry out.
inline std::string Return(const std::string& code, const std::string& text, const std::string& uuid,
                          const std::string& number) {
    return "<return><resultCode>" + code +
           "</resultCode><resultExtra><entry><key>other</key><value>x</value></entry>" +
           (uuid.empty() ? "" : "<entry><key>uuid</key><value>" + uuid + "</value></entry>") +
           (number.empty() ? "" : "<entry><key>faturaNo</key><value>" + number + "</value></entry>") +
           "</resultExtra><resultText>" + text + "</resultText></return>";
}

}  // namespace morvant::integrators::finansbank::testing
