#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "integrators/ing/FIT_ClientEInvoiceMessages.h"
#include "platform/soap/Client.h"
#include "platform/soap/Method.h"
#include "platform/soap/THTTPRIO.h"

// FIT's e-invoice service (document/literal, SOAP 1.1): ING and FIT accounts send their e-invoices through
// sendUBL as a zipped UBL-TR file.
namespace morvant::integrators::ing {

// The operations of the port, in slot order, each with the item name of its parameter's array.
struct EInvoiceOperation {
    platform::soap::Operation Op;
    std::string ArrayItemName;
};
const std::vector<EInvoiceOperation>& ClientEInvoiceServicesOperations();
const platform::soap::Port& ClientEInvoiceServicesPort_();

// The port interface on one proxy.
class ClientEInvoiceServicesPort : public platform::soap::Binding {
  public:
    explicit ClientEInvoiceServicesPort(std::shared_ptr<const platform::soap::THTTPRIO> Rio)
        : Binding(std::move(Rio), ClientEInvoiceServicesPort_()) {}

    platform::soap::Method<sendUBLResponse(sendUBLRequest)> sendUBL{*this, "sendUBL"};
    platform::soap::Method<getUBLListResponse(getUBLListRequest)> getUBLList{*this, "getUBLList"};
    platform::soap::Method<getUBLResponse(getUBLRequest)> getUBL{*this, "getUBL"};
    platform::soap::Method<getEnvelopeStatusResponse(getEnvelopeStatusRequest)> getEnvelopeStatus{
        *this, "getEnvelopeStatus"};
    platform::soap::Method<getInvoiceViewResponse(getInvoiceViewRequest)> getInvoiceView{*this,
                                                                                         "getInvoiceView"};
    platform::soap::Method<getUserListResponse(getUserListRequest)> getUserList{*this, "getUserList"};
    platform::soap::Method<sendInvoiceListResponse(sendInvoiceListRequest)> sendInvoiceList{
        *this, "sendInvoiceList"};
    platform::soap::Method<getInvoiceListResponse(getInvoiceListRequest)> getInvoiceList{*this,
                                                                                         "getInvoiceList"};
    platform::soap::Method<sendARResponse(sendARRequest)> sendAR{*this, "sendAR"};
    platform::soap::Method<getInvoiceStatusResponse(getInvoiceStatusRequest)> getInvoiceStatus{
        *this, "getInvoiceStatus"};
    platform::soap::Method<storeUBLResponse(storeUBLRequest)> storeUBL{*this, "storeUBL"};
};

// The default address when the account names none.
inline const std::string kFitEInvoiceDefaultAddr = "http://" + kFitHost + "/eInvoice/";

// Points the proxy at the address (URL mode; UseWSDL reads the description instead) with the service's
// time-outs and answers the port on it.
ClientEInvoiceServicesPort GetClientEInvoiceServicesPort(bool UseWSDL, std::string Addr,
                                                         std::shared_ptr<platform::soap::THTTPRIO> HTTPRIO);

// What both FIT port factories do to the proxy (a new one when none is given): the description's service
// and port in WSDL mode, else the address or the default one; the services' time-outs.
std::shared_ptr<platform::soap::THTTPRIO> PrepareFitProxy(bool UseWSDL, const std::string& Addr,
                                                          std::shared_ptr<platform::soap::THTTPRIO> HTTPRIO,
                                                          const std::string& DefaultAddr, const char* Service,
                                                          const char* Port);

}  // namespace morvant::integrators::ing
