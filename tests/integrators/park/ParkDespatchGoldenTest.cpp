#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ParkFixture.h"
#include "integrators/park/eirsaliye/ParkeDespatchService.h"
#include "tests/support/SourceFiles.h"

// The e-despatch requests byte for byte as Park receives them: the despatch advice and its draft as the
// adapter sends them, and the receipt, mark and receipt-query requests of the port. The golden files pin the
// bytes so that a change of the message classes cannot change what goes out. MORVANT_WRITE_GOLDEN=1 rewrites
// them from what is sent.
namespace morvant::integrators::park::testing {
namespace {

void ExpectGolden(const std::string& name, const std::string& actual) {
    const std::string relative = "tests/integrators/park/golden/" + name + ".xml";
    if (const char* write = std::getenv("MORVANT_WRITE_GOLDEN");
        write != nullptr && std::string(write) == "1") {
        const std::filesystem::path file = std::filesystem::path(MORVANT_SOURCE_DIR) / relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << actual;
    }
    EXPECT_EQ(actual, tests::ReadSourceFile(relative)) << name;
}

// The request with the texts that change from run to run replaced by their placeholders.
std::string Masked(std::string body, const std::map<std::string, std::string>& replace) {
    for (const auto& [text, placeholder] : replace) {
        if (text.empty()) {
            continue;
        }
        for (std::size_t at = body.find(text); at != std::string::npos;
             at = body.find(text, at + placeholder.size())) {
            body.replace(at, text.size(), placeholder);
        }
    }
    return body;
}

class ParkDespatchGolden : public ParkFixture, public ::testing::WithParamInterface<bool> {};

// The document's UUID and UBL content change with every build of it; everything else is the binding's.
TEST_P(ParkDespatchGolden, TheAdapterSendsThePinnedDespatchRequest) {
    const bool draft = GetParam();
    const std::string operation = draft ? "LoadDespatchAdvice" : "SendDespatchAdvice";
    userName_ = "park-golden-" + operation;
    module_ = NewModule(draft);
    server_.On(efatura::kPlaceholderServiceNs + "Login", LoginAnswer("SID-" + userName_));
    server_.On(efatura::kPlaceholderServiceNs + operation, DespatchAnswer(operation, RequestReturn(0, 11)));
    ASSERT_EQ(Send(TDocumentType::dteDespatch, 2001, "TEMELIRSALIYE", "urn:mail:irsaliye&pk"), "ok");

    const auto sends = Requests(operation);
    ASSERT_EQ(sends.size(), 1u);
    const std::string content = ElementText(sends[0].Body, "CONTENT");
    ASSERT_FALSE(content.empty());
    ASSERT_FALSE(module_->UID.empty());
    ExpectGolden(operation, Masked(sends[0].Body, {{module_->UID, "{uuid}"}, {content, "{content}"}}));
}

INSTANTIATE_TEST_SUITE_P(SendAndDraft, ParkDespatchGolden, ::testing::Bool(),
                         [](const auto& param) { return param.param ? "Draft" : "Send"; });

// The requests of the port whose classes the adapter does not fill, each with its header and every element
// that their classes can carry today.
struct PortCase {
    std::string Name;
    std::function<void(const eirsaliye::EIrsaliyeServiceSoap&)> Call;
};

void PrintTo(const PortCase& c, std::ostream* os) {
    *os << c.Name;
}

template <class Request>
Request WithHeader() {
    Request request;
    request.REQUEST_HEADER.Edit().SESSION_ID = std::string("s-1");
    request.REQUEST_HEADER.Edit().COMPRESSED = std::string("N");
    return request;
}

std::vector<PortCase> PortCases() {
    using S = eirsaliye::EIrsaliyeServiceSoap;
    auto receipts = WithHeader<eirsaliye::GetReceiptAdviceRequest>();
    auto& key = receipts.SEARCH_KEY.Edit();
    key.LIMIT = 10;
    key.ID = std::string("IRS2026000000031");
    key.UUID = std::string("u-1");
    key.FROM = std::string("urn:mail:a&b");
    key.TO_ = std::string("urn:mail:<c>");
    key.START_DATE = platform::soap::Date{2026, 1, 2, std::nullopt};
    key.END_DATE = platform::soap::Date{2026, 12, 31, std::nullopt};
    key.READ_INCLUDED = true;
    key.DIRECTION = std::string("IN");
    key.SENDER = std::string("1234567890");
    key.RECEIVER = std::string("0680012345");
    key.DESPATCH_ID = std::string("IRS2026000000030");
    key.DESPATCH_UUID = std::string("u-0");
    return {
        {"SendReceiptAdvice",
         [](const S& s) { s.SendReceiptAdvice(WithHeader<eirsaliye::SendReceiptAdviceRequest>()); }},
        {"GetReceiptAdvice", [receipts](const S& s) { s.GetReceiptAdvice(receipts); }},
        {"MarkDespatchAdvice",
         [](const S& s) { s.MarkDespatchAdvice(WithHeader<eirsaliye::MarkDespatchAdviceRequest>()); }},
        {"MarkReceiptAdvice",
         [](const S& s) { s.MarkReceiptAdvice(WithHeader<eirsaliye::MarkReceiptAdviceRequest>()); }},
    };
}

class ParkDespatchPortGolden : public ::testing::TestWithParam<PortCase> {};

TEST_P(ParkDespatchPortGolden, GoesOutAsPinned) {
    const PortCase& c = GetParam();
    tests::TestIntegratorServer server;
    server.OnOther(DespatchAnswer(c.Name, ""));
    auto rio = std::make_shared<platform::soap::THTTPRIO>();
    rio->URL = server.Url("/park");

    c.Call(eirsaliye::EIrsaliyeServiceSoap(rio));

    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 1u);
    ExpectGolden(c.Name, requests[0].Body);
}

INSTANTIATE_TEST_SUITE_P(Port, ParkDespatchPortGolden, ::testing::ValuesIn(PortCases()),
                         [](const ::testing::TestParamInfo<PortCase>& param) { return param.param.Name; });

}  // namespace
}  // namespace morvant::integrators::park::testing
