/*
 * Lists the operations of the e-despatch SOAP service with their request and result shapes, and
 * gives the port they are called through. Two helpers build the table entries: Plain for
 * operations whose parameters carry no namespace, and WithRequest for those sending one request
 * object in the wsdl schema namespace. The table is built once. Callers find an entry by name and
 * take its first parameter as the request part.
 */
#include "integrators/park/eirsaliye/ParkeDespatchService.h"

#include <stdexcept>

namespace morvant::integrators::park::eirsaliye {

using platform::soap::BodyStyle;
using platform::soap::Operation;

namespace {

// Each entry's result element is the operation name plus Result, e.g. Login gives LoginResult; the
// parameter and result namespaces stay empty, and only Logout sets resultRequired.
DespatchOperation Plain(const char* name, std::vector<std::string> params, const char* itemName = "",
                        bool resultRequired = false) {
    return {Operation(name, BodyStyle::Wrapped, {}, std::string(name) + "Result"),
            std::move(params),
            {},
            {},
            itemName,
            resultRequired};
}

// The despatch and receipt operations: request parameter in the wsdl schema namespace, and the result too
// unless it is Park's own answer class.
DespatchOperation WithRequest(const char* name, const char* param, bool wsdlResult = true) {
    // Passing wsdlResult as false leaves the result namespace empty, as the two GetResponse sends
    // do.
    return {Operation(name, BodyStyle::Wrapped, {}, std::string(name) + "Result"),
            {param},
            kWsdlNs,
            wsdlResult ? kWsdlNs : std::string(),
            {},
            false};
}

}  // namespace

const std::vector<DespatchOperation>& EIrsaliyeOperations() {
    // A function-local static, built on the first call and kept for the program's life, so the
    // returned reference stays valid.
    static const std::vector<DespatchOperation> operations = {
        Plain("Login", {"userName", "password"}),
        Plain("Logout", {"sessionId"}, "", true),
        WithRequest("GetDespatchAdvice", "getDespatchRequest"),
        WithRequest("GetReceiptAdvice", "getReceiptRequest"),
        WithRequest("GetReceiptAdviceStatus", "getReceiptAdviceStatusRequest"),
        WithRequest("GetDespatchAdviceStatus", "getAdviceStatusRequest"),
        WithRequest("SendDespatchAdvice", "SendDespatchAdviceRequest"),
        WithRequest("SendDespatchAdviceGetResponse", "SendDespatchAdviceRequest", false),
        WithRequest("LoadDespatchAdvice", "LoadDespatchAdviceRequest"),
        WithRequest("SendReceiptAdvice", "SendReceiptAdviceRequest"),
        WithRequest("SendReceiptAdviceGetResponse", "SendReceiptAdviceRequest", false),
        WithRequest("LoadReceiptAdvice", "LoadReceiptAdviceRequest"),
        WithRequest("MarkDespatchAdvice", "markDespatchAdviceRequest"),
        WithRequest("MarkReceiptAdvice", "markReceiptAdviceRequest"),
        Plain("DespatchCheckUser", {"vknTckn", "sessionId"}, "GIBUSER"),
        Plain("DespatchUserList", {"sessionId"}, "GIBUSER"),
        Plain("ParkDespatchModelUblText", {"despatch", "sessionId"}),
        Plain("IrsaliyeQRCodeCreate", {"uuid", "sessionId"}),
        Plain("ParkObjectSendIrsaliye", {"irsaliyeObj", "IrsaliyeOnEk", "ErpRef", "sessionId"}),
        Plain("GetDespatchPdf", {"uuid", "inOut", "sessionId"}),
        Plain("GetPreviewDespatchPdf", {"xmlContent", "sessionId"}),
    };
    return operations;
}

const DespatchOperation& EIrsaliyeOperation(std::string_view Name) {
    // Linear search by exact name; no name repeats in the table, so the first match is the only
    // one.
    for (const DespatchOperation& op : EIrsaliyeOperations()) {
        if (op.Op.Name == Name) {
            return op;
        }
    }
    // An unknown name throws rather than returning an empty operation.
    throw std::invalid_argument("EIrsaliyeServiceSoap has no operation " + std::string(Name));
}

const platform::soap::Port& EIrsaliyeServicePort() {
    // Placeholder namespace and SOAP 1.1; the action is that namespace followed by the
    // %operationName% token.
    static const platform::soap::Port port(kPlaceholderServiceNs, platform::soap::SoapVersion::Soap11,
                                           kPlaceholderServiceNs + "%operationName%");
    return port;
}

platform::soap::PartSpec RequestPart(const DespatchOperation& Operation) {
    // Uses only the first parameter, so Params must not be empty; every table entry has one.
    // GetDespatchAdvice gives part getDespatchRequest in the wsdl namespace, and Login gives
    // userName with no namespace.
    return platform::soap::PartSpec(Operation.Params.front(), Operation.ParamNamespace);
}

}  // namespace morvant::integrators::park::eirsaliye
