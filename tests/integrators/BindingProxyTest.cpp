// A binding made without a proxy is refused at once, not by a crash at its first call.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "integrators/edm/efatura/EFaturaEDMPort.h"
#include "integrators/edm/eirsaliye/EIrsaliyeEDMPort.h"
#include "integrators/finansbank/FB_connectorServices.h"
#include "integrators/finansbank/FB_userServices.h"
#include "integrators/ing/FIT_ClientEInvoiceServices.h"
#include "integrators/ing/FIT_EArchiveInvoiceService.h"
#include "integrators/park/earsiv/ParkEArchiveService.h"
#include "integrators/park/efatura/ParkEFaturaService.h"
#include "integrators/park/eirsaliye/ParkeDespatchService.h"

namespace morvant::integrators::testing {
namespace {

// Pairs a readable name with a function that builds one binding type from a given proxy and
// discards it at once.
struct BindingCase {
    std::string Name;
    std::function<void(std::shared_ptr<platform::soap::THTTPRIO>)> Make;
};

// Lets gtest print a failing parameter by its name instead of its raw bytes.
void PrintTo(const BindingCase& c, std::ostream* os) {
    *os << c.Name;
}

// The lambda only constructs the Binding, so the test exercises nothing but its constructor, which
// gets the proxy pointer as passed.
template <class Binding>
BindingCase Case(std::string name) {
    return {std::move(name),
            [](std::shared_ptr<platform::soap::THTTPRIO> rio) { const Binding binding(rio); }};
}

class BindingProxy : public ::testing::TestWithParam<BindingCase> {};

// A null proxy must make the constructor throw std::invalid_argument, while a default-built
// THTTPRIO must be accepted.
TEST_P(BindingProxy, IsRequired) {
    EXPECT_THROW(GetParam().Make(nullptr), std::invalid_argument);
    EXPECT_NO_THROW(GetParam().Make(std::make_shared<platform::soap::THTTPRIO>()));
}

// The generator uses each Name as the test-name suffix, so every Name must be unique and a valid
// identifier.
INSTANTIATE_TEST_SUITE_P(Bindings, BindingProxy,
                         ::testing::Values(Case<edm::efatura::EFaturaEDMPort>("EdmInvoice"),
                                           Case<edm::eirsaliye::EIrsaliyeEDMPort>("EdmDespatch"),
                                           Case<park::efatura::IntegrationServiceSoap>("ParkInvoice"),
                                           Case<park::earsiv::EArchiveServiceSoap>("ParkArchive"),
                                           Case<park::eirsaliye::EIrsaliyeServiceSoap>("ParkDespatch"),
                                           Case<ing::ClientEInvoiceServicesPort>("FitInvoice"),
                                           Case<ing::eArsivInvoicePortType>("FitArchive"),
                                           Case<finansbank::ConnectorService>("FinansbankConnector"),
                                           Case<finansbank::EarsivWebService>("FinansbankArchive"),
                                           Case<finansbank::UserService>("FinansbankUser")),
                         [](const ::testing::TestParamInfo<BindingCase>& param) { return param.param.Name; });

}  // namespace
}  // namespace morvant::integrators::testing
