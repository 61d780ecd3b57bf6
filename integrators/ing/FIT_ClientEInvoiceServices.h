#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "integrators/ing/FIT_ClientEInvoiceMessages.h"
#include "platform/soap/Client.h"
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
class ClientEInvoiceServicesPort {
  public:
    explicit ClientEInvoiceServicesPort(std::shared_ptr<platform::soap::THTTPRIO> Rio)
        : rio_(std::move(Rio)) {}

    sendUBLResponse sendUBL(const sendUBLRequest& parameter) const;
    getUBLListResponse getUBLList(const getUBLListRequest& parameter) const;
    getUBLResponse getUBL(const getUBLRequest& parameter) const;
    getEnvelopeStatusResponse getEnvelopeStatus(const getEnvelopeStatusRequest& parameter) const;
    getInvoiceViewResponse getInvoiceView(const getInvoiceViewRequest& parameter) const;
    getUserListResponse getUserList(const getUserListRequest& parameter) const;
    sendInvoiceListResponse sendInvoiceList(const sendInvoiceListRequest& parameter) const;
    getInvoiceListResponse getInvoiceList(const getInvoiceListRequest& parameter) const;
    sendARResponse sendAR(const sendARRequest& parameter) const;
    getInvoiceStatusResponse getInvoiceStatus(const getInvoiceStatusRequest& parameter) const;
    storeUBLResponse storeUBL(const storeUBLRequest& parameter) const;

    platform::soap::THTTPRIO& Rio() const { return *rio_; }

  private:
    std::shared_ptr<platform::soap::THTTPRIO> rio_;
};

// The default address when the account names none.
inline const std::string kFitEInvoiceDefaultAddr = "http://" + kFitHost + "/eInvoice/";

// Points the proxy at the address (URL mode; UseWSDL reads the description instead) with the service's
// time-outs and answers the port on it.
ClientEInvoiceServicesPort GetClientEInvoiceServicesPort(bool UseWSDL, std::string Addr,
                                                         std::shared_ptr<platform::soap::THTTPRIO> HTTPRIO);

}  // namespace morvant::integrators::ing
