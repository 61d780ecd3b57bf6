#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/soap/Client.h"
#include "platform/soap/THTTPRIO.h"

// FINANSBANK's connector service (e-invoices) and e-archive service. The adapter writes the two requests it
// sends itself; of these declarations it relies on the ports, the two request elements and the fault class.
namespace morvant::integrators::finansbank {

using platform::soap::Bytes;
using platform::soap::Opt;

// The namespaces without their final "/", as the hand-written envelope joins them.
inline const std::string kFbConnectorNsBase = "http://service.connector.uut.cs.com.tr";
inline const std::string kFbEarsivNsBase = "http://service.earsiv.uut.cs.com.tr";
inline const std::string kFbConnectorNs = kFbConnectorNsBase + "/";
inline const std::string kFbEarsivNs = kFbEarsivNsBase + "/";

MORVANT_SOAP_UNQUALIFIED_STRUCT(gidenBelgeParametreleri, kFbConnectorNs, "gidenBelgeParametreleri",
                                (Opt<std::string>, alanEtiket),
                                (Opt<std::string>, belgeHash),
                                (Opt<std::string>, belgeNo),
                                (Opt<std::string>, belgeTuru),
                                (Opt<std::string>, belgeVersiyon),
                                (Opt<std::string>, donusTipiVersiyon),
                                (Opt<std::string>, erpKodu),
                                (Opt<std::string>, gonderenEtiket),
                                (Opt<std::string>, mimeType),
                                (Opt<std::string>, subeKodu),
                                (Opt<std::string>, vergiTcKimlikNo),
                                (Opt<Bytes>, veri),
                                (Opt<std::string>, xsltAdi),
                                (Opt<Bytes>, xsltVeri));

MORVANT_SOAP_UNQUALIFIED_STRUCT(belgeGonderExt2, kFbConnectorNs, "belgeGonderExt",
                                (Opt<gidenBelgeParametreleri>, parametreler));
MORVANT_SOAP_UNQUALIFIED_DERIVED_STRUCT(belgeGonderExt, belgeGonderExt2, kFbConnectorNs, "belgeGonderExt");

MORVANT_SOAP_UNQUALIFIED_STRUCT(belgeGonderExtResponse2, kFbConnectorNs, "belgeGonderExtResponse",
                                (Opt<std::string>, belgeOid));
MORVANT_SOAP_UNQUALIFIED_DERIVED_STRUCT(belgeGonderExtResponse, belgeGonderExtResponse2, kFbConnectorNs,
                                        "belgeGonderExtResponse");

MORVANT_SOAP_UNQUALIFIED_STRUCT(entry, kFbConnectorNs, "entry",
                                (Opt<std::string>, key),
                                (Opt<std::string>, value));

// The connector's document record; its base, serviceReturnType, has no elements.
MORVANT_SOAP_UNQUALIFIED_STRUCT(belge, kFbConnectorNs, "belge",
                                (Opt<std::string>, belgeNo),
                                (Opt<std::string>, belgeSiraNo),
                                (Opt<std::string>, belgeTarihi),
                                (Opt<std::string>, belgeTuru),
                                (Opt<std::string>, belgeVerisi),
                                (Opt<std::string>, ettn),
                                (Opt<std::string>, gonderenEtiket),
                                (Opt<std::string>, gonderenVknTckn));

MORVANT_SOAP_UNQUALIFIED_STRUCT(faturaOlustur2, kFbEarsivNs, "faturaOlustur",
                                (Opt<std::string>, input),
                                (Opt<belge>, fatura));
MORVANT_SOAP_UNQUALIFIED_DERIVED_STRUCT(faturaOlustur, faturaOlustur2, kFbEarsivNs, "faturaOlustur");

MORVANT_SOAP_UNQUALIFIED_STRUCT(earsivServiceResult, kFbEarsivNs, "earsivServiceResult",
                                (Opt<std::string>, resultCode),
                                (std::vector<entry>, resultExtra, "resultExtra", 0, "entry"),
                                (Opt<std::string>, resultText));

MORVANT_SOAP_UNQUALIFIED_STRUCT(belgeOutputWrapper, kFbEarsivNs, "belgeOutputWrapper",
                                (Opt<belge>, output),
                                (Opt<earsivServiceResult>, return_, "return"));
MORVANT_SOAP_UNQUALIFIED_DERIVED_STRUCT(faturaOlusturResponse, belgeOutputWrapper, kFbEarsivNs,
                                        "faturaOlusturResponse");

// The fault of both services; the adapter also raises it itself for a missing e-archive address.
MORVANT_SOAP_UNQUALIFIED_FAULT(Exception, kFbConnectorNs, "Exception",
                               (Opt<std::string>, message_, "message"));

// The 47 operations of the connector port and the 7 of the e-archive port, in slot order.
const std::vector<std::string>& ConnectorServiceOperations();
const std::vector<std::string>& EarsivWebServiceOperations();
const platform::soap::Port& ConnectorServicePort();
const platform::soap::Port& EarsivWebServicePort();

// A port on the module's proxy: the two operations the adapter calls, each posting what the proxy's
// before-execute hook puts in place of the request.
class ConnectorService {
  public:
    explicit ConnectorService(std::shared_ptr<platform::soap::THTTPRIO> Rio) : rio_(std::move(Rio)) {}
    void belgeGonderExt(const finansbank::belgeGonderExt& parameters) const;

  private:
    std::shared_ptr<platform::soap::THTTPRIO> rio_;
};

class EarsivWebService {
  public:
    explicit EarsivWebService(std::shared_ptr<platform::soap::THTTPRIO> Rio) : rio_(std::move(Rio)) {}
    void faturaOlustur(const finansbank::faturaOlustur& parameters) const;

  private:
    std::shared_ptr<platform::soap::THTTPRIO> rio_;
};

}  // namespace morvant::integrators::finansbank
