/*
 * Declares the SOAP description of the e-invoice service and a typed client over it.
 * kOperationNames lists the 67 operation names with its size written out, so adding a name without
 * raising the count fails to compile. IntegrationServiceOperation builds one Operation for each
 * entry, in that order. The port's action pattern is the service namespace plus a placeholder,
 * while each operation carries its own full action. IntegrationServiceSoap derives from Binding
 * with the shared port and exposes three of those operations as Method members, each looked up by
 * name when the object is built. The other listed operations can still be resolved through
 * IntegrationServiceOperation but have no member here.
 */
#pragma once

#include <array>
#include <memory>
#include <string_view>

#include "integrators/park/efatura/ParkEFaturaTypes.h"
#include "platform/soap/Client.h"
#include "platform/soap/Method.h"
#include "platform/soap/THTTPRIO.h"

// Park's e-invoice service: document/literal over SOAP 1.1, each operation's request and answer a literal
// wrapper that is the body element itself, each operation with its own SOAPAction.
namespace morvant::integrators::park::efatura {

// The port's operations in slot order.
inline constexpr std::array<std::string_view, 67> kOperationNames = {"Login",
                                                                     "LoginWithTaxOrIdNo",
                                                                     "Logout",
                                                                     "GetInvQueries",
                                                                     "InvQueriesIns",
                                                                     "GetInvQueryParams",
                                                                     "InvQueryInsParams",
                                                                     "SendPARKInvoiceObject",
                                                                     "SendParkInvoiceObjectNew",
                                                                     "SendPARKInvoiceObjectConnector",
                                                                     "IncomingInvoiceReadModel",
                                                                     "OutGoingInvoiceReadModel",
                                                                     "CancelDraftInvoice",
                                                                     "PARKInvoiceObjectToUblText",
                                                                     "GibUserListTxt",
                                                                     "ERPRefSendInvoiceAll",
                                                                     "SendInvoiceRefAdd",
                                                                     "SendInvoiceRefDelete",
                                                                     "SendInvoiceUpdateGibNo",
                                                                     "InvoiceReadParkObj",
                                                                     "InvoiceParkStatus",
                                                                     "CreateManuelCurrent",
                                                                     "GetManuelCurrentAll",
                                                                     "GetContainsCurrentCustomerName",
                                                                     "GetContainsCurrentTaxId",
                                                                     "CreateManuelStock",
                                                                     "GetManuelStockAll",
                                                                     "CreateInsideStock",
                                                                     "GetInsideStockInvoice",
                                                                     "GetSerialList",
                                                                     "CreateSerial",
                                                                     "GetSerial",
                                                                     "GetNextSerialString",
                                                                     "UpdateSerial",
                                                                     "UpdateSerialWithNewInId",
                                                                     "GetUsersByCustomer",
                                                                     "GetLoginCustomer",
                                                                     "UploadXSLTFiles",
                                                                     "DownloadXslt",
                                                                     "GetXsltByName",
                                                                     "UpdateXSLTFiles",
                                                                     "DeleteXSLTFiles",
                                                                     "ListXSLTFiles",
                                                                     "GetXSLTFiles",
                                                                     "SetDefaultXslt",
                                                                     "GetCities",
                                                                     "GetDistricts",
                                                                     "GetDistrictsWithPlateNumber",
                                                                     "MarkEnvelope",
                                                                     "SendInvoice",
                                                                     "SendInvoiceResponse",
                                                                     "LoadInvoice",
                                                                     "GetInvoice",
                                                                     "GetInvoiceWaitApplication",
                                                                     "GetInvoiceStatus",
                                                                     "GetInvoiceStatusAll",
                                                                     "GetInvoiceWithType",
                                                                     "MarkInvoice",
                                                                     "PrepareInvoiceResponse",
                                                                     "SendInvoiceResponseWithServerSign",
                                                                     "GetUserList",
                                                                     "CheckUser",
                                                                     "GetApplicationResponse",
                                                                     "GetEnvelope",
                                                                     "GetEnvelopeStatus",
                                                                     "GetUserListBinary",
                                                                     "GetUblHtml"};

// The port: SOAP 1.1, every action the service namespace followed by the operation's name.
const platform::soap::Port& IntegrationServicePort();
// The operation of that name (one of kOperationNames), with its own SOAPAction; the answer of
// "SendInvoiceResponse" is posted under the action and body element "SendInvoiceResponseMethod".
const platform::soap::Operation& IntegrationServiceOperation(std::string_view Name);

// The port interface of the e-invoice service on one proxy. Requests and answers belong to the caller.
class IntegrationServiceSoap : public platform::soap::Binding {
  public:
    // The Binding base is constructed first, from the proxy and the port, so the binding is
    // already set up when the Method members below are initialized from *this. The port is a
    // static returned by reference and shared by every instance. Construction can throw
    // std::invalid_argument if any member's operation name is missing from kOperationNames.
    explicit IntegrationServiceSoap(std::shared_ptr<const platform::soap::THTTPRIO> Rio)
        : Binding(std::move(Rio), IntegrationServicePort()) {}

    // Members are initialized in declaration order, so each construction runs three linear lookups
    // over the 67-entry table. The Operation references returned point into a static vector that
    // is never changed after it is built, so they stay valid for the program's lifetime.
    platform::soap::Method<ns::LoginResponse(ns::Login)> Login{*this, IntegrationServiceOperation("Login")};
    // The answer type here is the response wrapper of SendInvoice, which shares the name
    // SendInvoiceResponse with a separate operation in kOperationNames. That other operation is
    // the one whose action is remapped to SendInvoiceResponseMethod, so this member's action stays
    // the service namespace followed by "SendInvoice".
    platform::soap::Method<ns::SendInvoiceResponse(ns::SendInvoice)> SendInvoice{
        *this, IntegrationServiceOperation("SendInvoice")};
    // The name passed here must match an entry in kOperationNames exactly, letter case included,
    // or construction throws. A new member follows the same pattern: a request type, its response
    // type and the operation name.
    platform::soap::Method<ns::LoadInvoiceResponse(ns::LoadInvoice)> LoadInvoice{
        *this, IntegrationServiceOperation("LoadInvoice")};
};

}  // namespace morvant::integrators::park::efatura
