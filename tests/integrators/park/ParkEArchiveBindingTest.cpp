#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ParkFixture.h"
#include "integrators/park/earsiv/ParkEArchiveService.h"

// Every operation of the e-archive port over HTTP: the action and element it goes out under, its request as
// the service reads it back, and its result read from the element named after it.
namespace morvant::integrators::park::testing {
namespace {

using earsiv::EArchiveServiceSoap;
using platform::soap::BodyStyle;
using platform::soap::BuildRequest;
using platform::soap::Method;
using platform::soap::Operation;
using platform::soap::Part;
using platform::soap::ReadAnswer;
using platform::soap::ReadResult;
using platform::soap::THTTPRIO;

// Outside text as it can travel in XML.
const std::string kText = "Ağ & <ışık> \"tırnak\" 'tek'";
const std::int64_t kBigTxn = 5000000000;  // beyond 32 bits

// One operation: the call and what must hold of what it read, the content of the result element the service
// answers, and the request's body as the service received it.
struct ArchiveCase {
    std::string Name;
    // Calls the operation; answers its request as the service read it back, written again, beside the
    // request as it arrived (both empty for an operation of plain parameters, which the shape shows whole).
    std::function<std::pair<std::string, std::string>(const EArchiveServiceSoap&,
                                                      const tests::TestIntegratorServer&)>
        Call;
    std::string Result;
    std::string ResultNamespace;  // of the result element
    std::string Request;          // the body's shape
};

void PrintTo(const ArchiveCase& c, std::ostream* os) {
    *os << c.Name;
}

// The answer records that every result but the count's carries, and the error record all carry.
const std::string kRecords = RequestReturn(0, kBigTxn) + ErrorType("Hata & <x>");

template <class R>
void ExpectRecords(const R& got) {
    if constexpr (requires { got.REQUEST_RETURN; }) {
        ASSERT_TRUE(got.REQUEST_RETURN.Stored());
        EXPECT_EQ(got.REQUEST_RETURN.Get().INTL_TXN_ID, kBigTxn);
        EXPECT_EQ(got.REQUEST_RETURN.Get().RETURN_CODE, 0);
    }
    ASSERT_TRUE(got.ERROR_TYPE.Stored());
    EXPECT_EQ(got.ERROR_TYPE.Get().ERROR_CODE, 2005);
    EXPECT_EQ(got.ERROR_TYPE.Get().ERROR_SHORT_DES.Get(), "Hata & <x>");
}

// A request of one of the operations 3 to 21 with its header's session id set.
template <class A>
A WithSession() {
    A request;
    request.REQUEST_HEADER.Edit().SESSION_ID = kText;
    return request;
}

// An operation that takes one request message named param in the archive schema namespace. Without a
// check, the answer holds the records and the result must show them; without a shape, the request shows
// its header.
template <class R, class A>
ArchiveCase Op(const Method<R(A)> EArchiveServiceSoap::*method, std::string param,
               A request = WithSession<A>(), std::string result = kRecords,
               std::function<void(const R&)> check = {}, std::string shape = {}) {
    const EArchiveServiceSoap named(std::make_shared<THTTPRIO>());
    const std::string name = (named.*method).Op().Name;
    if (shape.empty()) {
        shape = "park:" + name + "\n  archive:" + param + "\n    REQUEST_HEADER\n      SESSION_ID=" + kText +
                "\n";
    }
    ArchiveCase c{name, {}, std::move(result), efatura::kArchiveNs, std::move(shape)};
    c.Call = [method, param, request, check](const EArchiveServiceSoap& service,
                                             const tests::TestIntegratorServer& server) {
        const R got = (service.*method)(request);
        if (check) {
            check(got);
        } else {
            ExpectRecords(got);
        }
        // The service's reading: the operation's element holds the request under its parameter's name.
        const std::string received = server.LastRequest().Body;
        const Operation op = (service.*method).Op();
        const A read = ReadResult<A>(
            ReadAnswer(service.GetPort(), Operation(op.Name, BodyStyle::Wrapped, {}, param), received));
        return std::make_pair(
            BuildRequest(service.GetPort(), op, {Part::Param(param, read, efatura::kArchiveNs)}), received);
    };
    return c;
}

// An operation of plain parameters in the service namespace.
ArchiveCase Plain(std::string name, std::function<void(const EArchiveServiceSoap&)> call, std::string result,
                  std::string shape) {
    return {std::move(name),
            [call](const EArchiveServiceSoap& service, const tests::TestIntegratorServer&) {
                call(service);
                return std::pair<std::string, std::string>();
            },
            std::move(result), efatura::kParkServiceNs, std::move(shape)};
}

const std::string kLoginResult =
    "<IsSuccessLogin>true</IsSuccessLogin><SessionId>s-1</SessionId><Message>Hoş &amp; geldiniz</Message>"
    "<CustomerList><CustomerExtended><CustomerId>7</CustomerId><Deleted>false</Deleted>"
    "<CreateDate>2024-01-02T10:11:12</CreateDate><IsIndividualCompany>true</IsIndividualCompany>"
    "<FullName>Anadolu &amp; Şti</FullName></CustomerExtended></CustomerList>";

void ExpectLogin(const earsiv::LoginRes& login) {
    EXPECT_TRUE(login.IsSuccessLogin);
    EXPECT_EQ(login.SessionId.Get(), "s-1");
    EXPECT_EQ(login.Message_.Get(), "Hoş & geldiniz");
    ASSERT_EQ(login.CustomerList.Get().size(), 1u);
    EXPECT_EQ(login.CustomerList.Get()[0].CustomerId, 7);
    EXPECT_TRUE(login.CustomerList.Get()[0].IsIndividualCompany);
    EXPECT_EQ(login.CustomerList.Get()[0].FullName.Get(), "Anadolu & Şti");
}

std::vector<ArchiveCase> Cases() {
    using S = EArchiveServiceSoap;

    // Filled as the adapter fills it, with a customer's address.
    auto extended = WithSession<earsiv::ArchiveInvoiceExtendedRequest>();
    extended.REQUEST_HEADER.Edit().COMPRESSED = std::string("N");
    earsiv::INVOICE_PROPERTIES& properties = extended.ArchiveInvoiceExtendedContent.Edit().emplace_back();
    properties.EARSIV_FLAG = earsiv::FLAG_VALUE::Y;
    properties.INVOICE_CONTENT = efatura::base64Binary{{'<', 'I', '/', '>'}, {}};
    earsiv::EARSIV_PROPERTIES& archive = properties.EARSIV_PROPERTIES.Edit();
    archive.EARSIV_TYPE = earsiv::EARSIV_TYPE_VALUE::NORMAL;
    archive.EARSIV_EMAIL_FLAG = earsiv::FLAG_VALUE::Y;
    archive.EARSIV_EMAIL = std::vector<std::string>{"a&b@örnek.com"};
    archive.SUB_STATUS = earsiv::SUB_STATUS_VALUE::NEW;

    // The write request's items travel as "Elements".
    auto write = WithSession<earsiv::ArchiveInvoiceWriteRequest>();
    write.ArchiveInvoiceWriteContent = std::vector<earsiv::Elements>(2);

    // A header with more than the session: the signing state and the attributes, inline.
    auto count = WithSession<earsiv::EArchiveInvoiceCountRequest>();
    count.REQUEST_HEADER.Edit().SIGN_STATUS = earsiv::SIGN_STATUS::NOSIGN;
    count.REQUEST_HEADER.Edit().INTL_TXN_ID = kBigTxn;
    count.REQUEST_HEADER.Edit().ATTRIBUTES.Edit().emplace_back().NAME_ = kText;
    count.REQUEST_HEADER.Edit().ATTRIBUTES.Edit().emplace_back();

    return {
        Plain(
            "Login", [](const S& s) { ExpectLogin(s.Login("kullanıcı", kText)); }, kLoginResult,
            "park:Login\n"
            "  park:userName=kullanıcı\n"
            "  park:password=" +
                kText + "\n"),
        Plain(
            "LoginWithTaxOrIdNo",
            [](const S& s) { ExpectLogin(s.LoginWithTaxOrIdNo("kullanıcı", kText, "1234567890", "")); },
            kLoginResult,
            "park:LoginWithTaxOrIdNo\n"
            "  park:userName=kullanıcı\n"
            "  park:password=" +
                kText +
                "\n"
                "  park:taxOrIdNo=1234567890\n"
                "  park:batchId=\n"),
        Plain(
            "Logout", [](const S& s) { EXPECT_EQ(s.Logout("s-1"), kBigTxn); }, std::to_string(kBigTxn),
            "park:Logout\n"
            "  park:sessionId=s-1\n"),
        Op(&S::ArchiveGenericDocument, "ArchiveGenericDocumentRequest"),
        Op(&S::ArchiveGetInvoiceInfo, "ArchiveGetInvoiceInfoRequest"),
        Op(&S::CancelEArchiveInvoice, "CancelEArchiveInvoiceRequest"),
        Op(&S::CancelEDefter, "CancelEDefterRequest"),
        Op(&S::CopyToArchive, "ArchiveInvoiceCopyRequest"),
        Op(&S::EArchiveInvoiceCount, "EArchiveInvoiceCountRequest", count, ErrorType("Hata & <x>"), {},
           "park:EArchiveInvoiceCount\n"
           "  archive:EArchiveInvoiceCountRequest\n"
           "    REQUEST_HEADER\n"
           "      SESSION_ID=" +
               kText +
               "\n"
               "      INTL_TXN_ID=5000000000\n"
               "      SIGN_STATUS=NOSIGN\n"
               "      ATTRIBUTES @NAME=" +
               kText +
               "=\n"
               "      ATTRIBUTES=\n"),
        Op(&S::GenericRead, "GenericReadRequest"),
        Op(&S::GetEArchiveInvoice, "GetEArchiveInvoiceRequest"),
        Op(&S::GetEArchiveInvoiceList, "GetEArchiveInvoiceListRequest"),
        Op(&S::GetEArchiveInvoiceStatus, "GetEArchiveInvoiceStatusRequest"),
        Op(&S::GetEArchiveReport, "GetEArchiveReportRequest"),
        Op(&S::GetEmailEarchiveInvoice, "GetEmailEarchiveInvoiceRequest"),
        Op(&S::GetGenericArchiveByPeriod, "GetGenericArchiveByPeriodRequest"),
        Op(&S::GetGenericArchiveStatus, "GetGenericArchiveStatusRequest"),
        Op(&S::MarkEArchiveInvoice, "MarkEArchiveInvoiceRequest"),
        Op(&S::ReadEArchiveReport, "ReadEArchiveReportRequest"),
        Op(&S::ReadFromArchive, "ArchiveInvoiceReadRequest"),
        Op(&S::WriteToArchive, "ArchiveInvoiceWriteRequest", write, kRecords, {},
           "park:WriteToArchive\n"
           "  archive:ArchiveInvoiceWriteRequest\n"
           "    REQUEST_HEADER\n"
           "      SESSION_ID=" +
               kText +
               "\n"
               "    ArchiveInvoiceWriteContent\n"
               "      Elements=\n"
               "      Elements=\n"),
        Op(&S::WriteToArchiveExtended, "ArchiveInvoiceExtendedRequest", extended,
           kRecords + "<INVOICE_ID>GIB2026000000001</INVOICE_ID>",
           std::function<void(const earsiv::ArchiveInvoiceExtendedResponse&)>(
               [](const earsiv::ArchiveInvoiceExtendedResponse& a) {
                   ExpectRecords(a);
                   EXPECT_EQ(a.INVOICE_ID.Get(), "GIB2026000000001");
               }),
           "park:WriteToArchiveExtended\n"
           "  archive:ArchiveInvoiceExtendedRequest\n"
           "    REQUEST_HEADER\n"
           "      SESSION_ID=" +
               kText +
               "\n"
               "      COMPRESSED=N\n"
               "    ArchiveInvoiceExtendedContent\n"
               "      INVOICE_PROPERTIES\n"
               "        EARSIV_FLAG=Y\n"
               "        EARSIV_PROPERTIES\n"
               "          EARSIV_TYPE=NORMAL\n"
               "          EARSIV_EMAIL_FLAG=Y\n"
               "          EARSIV_EMAIL=a&b@örnek.com\n"
               "          SUB_STATUS=NEW\n"
               "        INVOICE_CONTENT=PEkvPg==\n"),
    };
}

class ParkArchiveOperation : public ::testing::TestWithParam<ArchiveCase> {};

// Each operation reaches the service once, with its action and under its own element in the service
// namespace; the service reads back the request as it went, and the result is read from the element named
// after the operation.
TEST_P(ParkArchiveOperation, GoesOutUnderItsNameAndReadsItsResult) {
    const ArchiveCase& c = GetParam();
    tests::TestIntegratorServer server;
    server.OnOther(Reply::Envelope("<" + c.Name + "Response xmlns=\"" + efatura::kParkServiceNs + "\"><" +
                                   c.Name + "Result xmlns=\"" + c.ResultNamespace + "\">" + c.Result + "</" +
                                   c.Name + "Result></" + c.Name + "Response>"));
    auto rio = std::make_shared<THTTPRIO>();
    rio->URL = server.Url("/park/EArsivService");

    const auto [readBack, sent] = c.Call(EArchiveServiceSoap(rio), server);

    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].SoapAction, efatura::kParkServiceNs + c.Name);
    EXPECT_EQ(requests[0].BodyElement, c.Name);
    EXPECT_EQ(readBack, sent);
    EXPECT_EQ(Shape(requests[0].Body), c.Request);
}

INSTANTIATE_TEST_SUITE_P(Archive, ParkArchiveOperation, ::testing::ValuesIn(Cases()),
                         [](const auto& param) { return param.param.Name; });

// The table above holds every operation of the port, in slot order.
TEST(ParkEArchiveBinding, TheTableCoversEveryOperationInSlotOrder) {
    std::vector<std::string> cases;
    for (const ArchiveCase& c : Cases()) {
        cases.push_back(c.Name);
    }
    std::vector<std::string> operations;
    for (const earsiv::ArchiveOperation& op : earsiv::EArchiveOperations()) {
        operations.push_back(op.Op.Name);
    }
    EXPECT_EQ(cases, operations);
    EXPECT_EQ(cases.size(), 22u);
}

}  // namespace
}  // namespace morvant::integrators::park::testing
