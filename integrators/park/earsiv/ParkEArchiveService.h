#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "integrators/park/earsiv/ParkEArchiveTypes.h"
#include "platform/soap/Client.h"
#include "platform/soap/Method.h"
#include "platform/soap/THTTPRIO.h"

// Park's e-archive service: document style without literal use over SOAP 1.1. A call is one element named
// after the operation holding its parameters; the answer's result element is the operation's name followed
// by "Result" (for the copy and the read/write operations their own names, see the table).
namespace morvant::integrators::park::earsiv {

// One operation with what its method and parameter information say: its request parameter's element name
// (empty for the plain-parameter operations) and the namespace of the request parameter and return element
// (empty: the service namespace).
struct ArchiveOperation {
    platform::soap::Operation Op;
    std::string RequestParam;
    std::string ParamNamespace;
    bool ResultRequired = false;
};

// The 22 operations in slot order.
const std::vector<ArchiveOperation>& EArchiveOperations();
const ArchiveOperation& EArchiveOperation(std::string_view Name);
const platform::soap::Port& EArchiveServicePort();

// The request part of an operation that takes one: its element name and namespace as the table has them.
platform::soap::PartSpec RequestPart(const ArchiveOperation& Operation);

// The port interface of the e-archive service on one proxy.
class EArchiveServiceSoap : public platform::soap::Binding {
  public:
    explicit EArchiveServiceSoap(std::shared_ptr<const platform::soap::THTTPRIO> Rio)
        : Binding(std::move(Rio), EArchiveServicePort()) {}

    // The login result; an answer without one reads as an unsuccessful login.
    platform::soap::Method<LoginRes(std::string, std::string)> Login{
        *this, EArchiveOperation("Login").Op, {"userName", "password"}};
    platform::soap::Method<ArchiveInvoiceExtendedResponse(ArchiveInvoiceExtendedRequest)>
        WriteToArchiveExtended{*this,
                               EArchiveOperation("WriteToArchiveExtended").Op,
                               {RequestPart(EArchiveOperation("WriteToArchiveExtended"))}};
};

}  // namespace morvant::integrators::park::earsiv
