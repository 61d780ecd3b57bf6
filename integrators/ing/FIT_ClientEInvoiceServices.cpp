#include "integrators/ing/FIT_ClientEInvoiceServices.h"

#include <stdexcept>

namespace morvant::integrators::ing {

using platform::soap::BodyStyle;
using platform::soap::Operation;
using platform::soap::Part;

namespace {

constexpr int kTimeoutMs = 300000;

EInvoiceOperation Literal(const char* name, const char* itemName = "") {
    return {Operation(name, BodyStyle::Bare), itemName};
}

const EInvoiceOperation& Find(std::string_view name) {
    for (const EInvoiceOperation& op : ClientEInvoiceServicesOperations()) {
        if (op.Op.Name == name) {
            return op;
        }
    }
    throw std::invalid_argument("ClientEInvoiceServicesPort has no operation " + std::string(name));
}

}  // namespace

const std::vector<EInvoiceOperation>& ClientEInvoiceServicesOperations() {
    static const std::vector<EInvoiceOperation> operations = {
        Literal("sendUBL", "Response"),
        Literal("getUBLList", "UBLList"),
        Literal("getUBL", "DocData"),
        Literal("getEnvelopeStatus", "Response"),
        Literal("getInvoiceView"),
        Literal("getUserList", "User"),
        Literal("sendInvoiceList", "InvoiceListResponse"),
        Literal("getInvoiceList"),
        Literal("sendAR"),
        // Registered twice for the same parameter; the later name holds.
        Literal("getInvoiceStatus", "InvoiceStatusResponse"),
        Literal("storeUBL"),
    };
    return operations;
}

const platform::soap::Port& ClientEInvoiceServicesPort_() {
    static const platform::soap::Port port(kFitEInvoiceNs, platform::soap::SoapVersion::Soap11,
                                           "%operationName%", {platform::soap::FaultOf<ProcessingFault>()});
    return port;
}

sendUBLResponse ClientEInvoiceServicesPort::sendUBL(const sendUBLRequest& parameter) const {
    return rio_->Call<sendUBLResponse>(ClientEInvoiceServicesPort_(), Find("sendUBL").Op,
                                       {Part::Body(parameter)});
}

getUBLListResponse ClientEInvoiceServicesPort::getUBLList(const getUBLListRequest& parameter) const {
    return rio_->Call<getUBLListResponse>(ClientEInvoiceServicesPort_(), Find("getUBLList").Op,
                                          {Part::Body(parameter)});
}

getUBLResponse ClientEInvoiceServicesPort::getUBL(const getUBLRequest& parameter) const {
    return rio_->Call<getUBLResponse>(ClientEInvoiceServicesPort_(), Find("getUBL").Op,
                                      {Part::Body(parameter)});
}

getEnvelopeStatusResponse ClientEInvoiceServicesPort::getEnvelopeStatus(
    const getEnvelopeStatusRequest& parameter) const {
    return rio_->Call<getEnvelopeStatusResponse>(ClientEInvoiceServicesPort_(), Find("getEnvelopeStatus").Op,
                                                 {Part::Body(parameter)});
}

getInvoiceViewResponse ClientEInvoiceServicesPort::getInvoiceView(
    const getInvoiceViewRequest& parameter) const {
    return rio_->Call<getInvoiceViewResponse>(ClientEInvoiceServicesPort_(), Find("getInvoiceView").Op,
                                              {Part::Body(parameter)});
}

getUserListResponse ClientEInvoiceServicesPort::getUserList(const getUserListRequest& parameter) const {
    return rio_->Call<getUserListResponse>(ClientEInvoiceServicesPort_(), Find("getUserList").Op,
                                           {Part::Body(parameter)});
}

sendInvoiceListResponse ClientEInvoiceServicesPort::sendInvoiceList(
    const sendInvoiceListRequest& parameter) const {
    return rio_->Call<sendInvoiceListResponse>(ClientEInvoiceServicesPort_(), Find("sendInvoiceList").Op,
                                               {Part::Body(parameter)});
}

getInvoiceListResponse ClientEInvoiceServicesPort::getInvoiceList(
    const getInvoiceListRequest& parameter) const {
    return rio_->Call<getInvoiceListResponse>(ClientEInvoiceServicesPort_(), Find("getInvoiceList").Op,
                                              {Part::Body(parameter)});
}

sendARResponse ClientEInvoiceServicesPort::sendAR(const sendARRequest& parameter) const {
    return rio_->Call<sendARResponse>(ClientEInvoiceServicesPort_(), Find("sendAR").Op,
                                      {Part::Body(parameter)});
}

getInvoiceStatusResponse ClientEInvoiceServicesPort::getInvoiceStatus(
    const getInvoiceStatusRequest& parameter) const {
    return rio_->Call<getInvoiceStatusResponse>(ClientEInvoiceServicesPort_(), Find("getInvoiceStatus").Op,
                                                {Part::Body(parameter)});
}

storeUBLResponse ClientEInvoiceServicesPort::storeUBL(const storeUBLRequest& parameter) const {
    return rio_->Call<storeUBLResponse>(ClientEInvoiceServicesPort_(), Find("storeUBL").Op,
                                        {Part::Body(parameter)});
}

ClientEInvoiceServicesPort GetClientEInvoiceServicesPort(bool UseWSDL, std::string Addr,
                                                         std::shared_ptr<platform::soap::THTTPRIO> HTTPRIO) {
    if (!HTTPRIO) {
        HTTPRIO = std::make_shared<platform::soap::THTTPRIO>();
    }
    if (UseWSDL) {
        HTTPRIO->URL.clear();
        HTTPRIO->WSDLLocation = Addr;
        HTTPRIO->Service = "ClientEInvoiceServices";
        HTTPRIO->Port = "ClientEInvoiceServicesPort";
    } else {
        HTTPRIO->URL = Addr.empty() ? kFitEInvoiceDefaultAddr : Addr;
    }
    HTTPRIO->HTTPWebNode.ConnectTimeout = kTimeoutMs;
    HTTPRIO->HTTPWebNode.SendTimeout = kTimeoutMs;
    HTTPRIO->HTTPWebNode.ReceiveTimeout = kTimeoutMs;
    return ClientEInvoiceServicesPort(std::move(HTTPRIO));
}

}  // namespace morvant::integrators::ing
