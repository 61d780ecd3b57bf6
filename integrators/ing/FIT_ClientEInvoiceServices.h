#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/soap/Client.h"
#include "platform/soap/THTTPRIO.h"

// FIT's e-invoice service (document/literal, SOAP 1.1): ING and FIT accounts send their e-invoices through
// sendUBL as a zipped UBL-TR file. The service's namespace is written with one slash after "http:", as the
// service itself writes it.
namespace morvant::integrators::ing {

using platform::soap::Bytes;
using platform::soap::Opt;

inline const std::string kFitHost = "fitbulut.com";
inline const std::string kFitEInvoiceNs = "http:/" + kFitHost + "/eInvoice/";
inline const std::string kXmlSchemaNs = "http://www.w3.org/2001/XMLSchema";

MORVANT_SOAP_STRUCT(sendUBLRequest, kFitEInvoiceNs, "sendUBLRequest",
                    (std::string, VKN_TCKN),
                    (Opt<std::string>, SenderIdentifier),
                    (Opt<std::string>, ReceiverIdentifier),
                    (std::string, DocType),
                    (Opt<std::vector<std::string>>, Parameters, "Parameters", Unbounded),
                    (Bytes, DocData));

MORVANT_SOAP_STRUCT(SendUBLResponseType, kFitEInvoiceNs, "SendUBLResponseType",
                    (std::string, EnvUUID),
                    (std::string, UUID),
                    (std::string, ID),
                    (Opt<std::string>, CustInvID));

// The answer of sendUBL: one "Response" element per document of the package.
MORVANT_SOAP_STRUCT(sendUBLResponse, kFitEInvoiceNs, "sendUBLResponse",
                    (std::vector<SendUBLResponseType>, Response, "Response", Unbounded));

MORVANT_SOAP_FAULT(ProcessingFault, kFitEInvoiceNs, "ProcessingFault",
                   (std::int32_t, Code),
                   (std::string, Message_, "Message"));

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
