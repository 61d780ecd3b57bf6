/*
 * Checks the SEN SOAP bindings against a scripted server. The golden tests check that each
 * operation sends the exact SOAPAction and envelope body. Each GoldenCase's Call builds a request
 * and sends it through a THTTPRIO aimed at the server's "/sen" path; the test then compares the
 * server's last recorded request with kHead + Body + kTail. The remaining tests register one
 * answer per SOAPAction with server.On and check how the bindings read back nil, unknown, missing
 * and escaped elements, SOAP fault details and base64 output documents.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "integrators/sen/bindings/SENGUL.h"
#include "integrators/sen/bindings/SENeArchInvSvc.h"
#include "integrators/sen/bindings/SENeDesSvc.h"
#include "integrators/sen/bindings/SENeGrwSvc.h"
#include "integrators/sen/bindings/SENeInvSvc.h"
#include "tests/support/TestIntegratorServer.h"

namespace morvant::integrators::sen {
namespace {

using platform::soap::Bytes;
using platform::soap::DateTime;
using tests::Reply;
using tests::TestIntegratorServer;

// Every golden body is wrapped in this prefix. The check is a plain string comparison, so the XML
// declaration, the namespace order and the spacing must match the binding's output byte for byte.
const std::string kHead =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<SOAP-ENV:Envelope "
    "xmlns:SOAP-ENV=\"http://schemas.xmlsoap.org/soap/envelope/\" "
    "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\" "
    "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\"><SOAP-ENV:Body>";
const std::string kTail = "</SOAP-ENV:Body></SOAP-ENV:Envelope>";

// Each call gets a fresh THTTPRIO aimed at the server's "/sen" path, and the port type bindings
// are built over it at the call site.
std::shared_ptr<platform::soap::THTTPRIO> Rio(const TestIntegratorServer& server) {
    auto rio = std::make_shared<platform::soap::THTTPRIO>();
    rio->URL = server.Url("/sen");
    return rio;
}

// The AuthToken header expected ahead of every body except Login's. kToken "t<&k" must appear as
// "t&lt;&amp;k", so every token-bearing case also checks that header text is XML-escaped.
std::string Token(const std::string& ns) {
    return "<NS1:AuthToken xmlns:NS1=\"" + ns + "\">t&lt;&amp;k</NS1:AuthToken>";
}

// One called operation: how it is invoked, the SOAPAction and the body that must go out.
struct GoldenCase {
    std::string Name;
    std::string Action;
    std::function<void(std::shared_ptr<platform::soap::THTTPRIO>)> Call;
    std::string Body;
};

// gtest finds this overload by argument-dependent lookup and prints a failing case by its Name
// instead of dumping the struct's bytes.
void PrintTo(const GoldenCase& c, std::ostream* os) {
    *os << c.Name;
}

// Name becomes the test name suffix, so each Name must be unique and made only of letters, digits
// and underscores.
std::string PrintCase(const ::testing::TestParamInfo<GoldenCase>& param) {
    return param.param.Name;
}

// Kept unescaped here; the escaped form is what Token builds into the expected header.
const std::string kToken = "t<&k";

std::vector<GoldenCase> GoldenCases() {
    return {
        {"Login", "Login",
         [](auto rio) {
             einvoice::auth::loginRequest request;
             request.CustomerIdentity = "3250098761";
             request.EMail = "kullanıcı@örnek";
             request.Password = "p<ş>";
             // Login sends no token header, so its expected body is the loginRequest alone. "p<ş>"
             // becomes "p&lt;ş&gt;": only the markup characters are escaped, while non-ASCII text
             // such as ş and ı goes out unchanged.
             einvoice::auth::IAuthServicePortType(rio).Login(request);
         },
         "<NS1:loginRequest xmlns:NS1=\"" + AuthNs() +
             "\"><CustomerIdentity>3250098761</CustomerIdentity><EMail>kullanıcı@örnek</"
             "EMail><Password>p&lt;ş&gt;"
             "</Password></NS1:loginRequest>"},
        {"SendInvoice", "SendInvoice",
         [](auto rio) {
             einvoice::SendInvoiceRequest request;
             // The four bytes go out base64-encoded as PHgvPg==. Although InvoiceData is assigned
             // first, the body places ErpReferenceId before it.
             request.InvoiceData = Bytes{'<', 'x', '/', '>'};
             request.ErpReferenceId = "FTR2024000000001";
             einvoice::IEInvoiceServicePortType(rio).SendInvoice(kToken, request);
         },
         Token(EInvoiceNs()) + "<NS2:SendInvoiceRequest xmlns:NS2=\"" + EInvoiceNs() +
             "\"><ErpReferenceId>FTR2024000000001</ErpReferenceId><InvoiceData>PHgvPg==</InvoiceData>"
             "</NS2:SendInvoiceRequest>"},
        {"GetInvoiceList", "GetInvoiceList",
         [](auto rio) {
             einvoice::GetInvoiceListRequest request;
             request.FilterDateType = einvoice::FilterDocumentDateType::DocumentDate;
             // A full DateTime is written as 2024-03-05T10:20:30, with no fraction and no time
             // zone suffix.
             request.StartDate = DateTime{2024, 3, 5, 10, 20, 30};
             request.EndDate = DateTime{2024, 3, 6, 10, 20, 30};
             request.DocumentDirection = einvoice::DocumentDirection::Outgoing;
             einvoice::IEInvoiceServicePortType(rio).GetInvoiceList(kToken, request);
         },
         Token(EInvoiceNs()) + "<NS2:GetInvoiceListRequest xmlns:NS2=\"" + EInvoiceNs() +
             "\"><FilterDateType>DocumentDate</FilterDateType><StartDate>2024-03-05T10:20:30</StartDate>"
             "<EndDate>2024-03-06T10:20:30</EndDate><DocumentDirection>Outgoing</DocumentDirection>"
             "</NS2:GetInvoiceListRequest>"},
        {"SendDocumentEArchive", "SendDocument",
         [](auto rio) {
             earchive::SendEArchiveInvoiceRequest request;
             request.InvoiceData = Bytes{'a'};  // assigned before the others: the order is the declaration's
             request.IsOnlineSale = false;
             request.SendingType = earchive::SendingType::KAGIT;
             earchive::IEArchiveInvoice(rio).SendDocument(kToken, request);
         },
         Token(EArchiveNs()) + "<NS2:SendEArchiveInvoiceRequest xmlns:NS2=\"" + EArchiveNs() +
             "\"><SendingType>KAGIT</SendingType><InvoiceData>YQ==</InvoiceData><IsOnlineSale>false"
             "</IsOnlineSale></NS2:SendEArchiveInvoiceRequest>"},
        {"SendEReceipt", "SendEReceipt",
         [](auto rio) {
             // These are the same fields as in the SendDocumentEArchive case, assigned in the
             // opposite order, and the expected body is identical. The written order therefore
             // does not follow the order of assignment.
             earchive::SendEArchiveInvoiceRequest request;
             request.SendingType = earchive::SendingType::KAGIT;
             request.IsOnlineSale = false;
             request.InvoiceData = Bytes{'a'};
             earchive::IEArchiveInvoice(rio).SendEReceipt(kToken, request);
         },
         Token(EArchiveNs()) + "<NS2:SendEArchiveInvoiceRequest xmlns:NS2=\"" + EArchiveNs() +
             "\"><SendingType>KAGIT</SendingType><InvoiceData>YQ==</InvoiceData><IsOnlineSale>false"
             "</IsOnlineSale></NS2:SendEArchiveInvoiceRequest>"},
        {"GetDocumentList", "GetDocumentList",
         [](auto rio) {
             earchive::GetDocumentListRequest request;
             request.FilterDateType = earchive::FilterDocumentDateType::CreateDate;
             // A date-only DateTime writes its missing time parts as zeros, 2024-03-05T00:00:00.
             request.StartDate = DateTime{2024, 3, 5};
             request.EndDate = DateTime{2024, 3, 6};
             earchive::IEArchiveInvoice(rio).GetDocumentList(kToken, request);
         },
         Token(EArchiveNs()) + "<NS2:GetDocumentListRequest xmlns:NS2=\"" + EArchiveNs() +
             "\"><FilterDateType>CreateDate</FilterDateType><StartDate>2024-03-05T00:00:00</StartDate>"
             "<EndDate>2024-03-06T00:00:00</EndDate></NS2:GetDocumentListRequest>"},
        {"SendDespatchAdvice", "SendDespatchAdvice",
         [](auto rio) {
             despatch::SendDespatchAdviceRequest request;
             request.DespatchAdviceData = Bytes{'d'};
             request.ErpReferenceId = "IRS2024000000001";
             despatch::IEDespatchServicePortType(rio).SendDespatchAdvice(kToken, request);
         },
         Token(EDespatchNs()) + "<NS2:SendDespatchAdviceRequest xmlns:NS2=\"" + EDespatchNs() +
             "\"><ErpReferenceId>IRS2024000000001</ErpReferenceId><DespatchAdviceData>ZA==</"
             "DespatchAdviceData>"
             "</NS2:SendDespatchAdviceRequest>"},
        {"SendDocumentProducerReceipt", "SendDocument",
         [](auto rio) {
             // This shares the SOAPAction "SendDocument" with the e-archive case, so only the
             // body's element and namespace tell the two apart.
             growers::SendDocumentRequest request;
             request.DocumentData = Bytes{'m'};
             request.ErpReferenceId = "MST2024000000001";
             growers::IEProducersReceipt(rio).SendDocument(kToken, request);
         },
         Token(EProducersReceiptNs()) + "<NS2:SendDocumentRequest xmlns:NS2=\"" + EProducersReceiptNs() +
             "\"><ErpReferenceId>MST2024000000001</ErpReferenceId><DocumentData>bQ==</DocumentData>"
             "</NS2:SendDocumentRequest>"},
        {"DespatchSystemResponseAction", "GetInvoiceSystemResponse",
         [](auto rio) {
             // With no fields set, the request goes out as a self-closing element carrying only
             // its namespace.
             despatch::GetDespatchAdviceSystemResponseRequest request;
             despatch::IEDespatchServicePortType(rio).GetDespatchAdviceSystemResponse(kToken, request);
         },
         Token(EDespatchNs()) + "<NS2:GetDespatchAdviceSystemResponseRequest xmlns:NS2=\"" + EDespatchNs() +
             "\"/>"},
    };
}

class SenGoldenRequest : public ::testing::TestWithParam<GoldenCase> {};

// OnOther gives every action the same dummy answer. Only the outgoing request is checked, so the
// answer's content does not matter.
TEST_P(SenGoldenRequest, WritesEveryElementInOrder) {
    TestIntegratorServer server;
    server.OnOther(Reply::Envelope("<Answer/>"));
    GetParam().Call(Rio(server));
    const tests::RecordedRequest request = server.LastRequest();
    EXPECT_EQ(request.SoapAction, GetParam().Action);
    EXPECT_EQ(request.Body, kHead + GetParam().Body + kTail);
}

INSTANTIATE_TEST_SUITE_P(Operations, SenGoldenRequest, ::testing::ValuesIn(GoldenCases()), PrintCase);

// The answer carries a nil StatusEnumValue and an element the binding does not know. Reading must
// not fail on Unknown and must not store the nil value.
TEST(SenBindings, SendInvoiceAnswerWithNilStatusLeavesItUnset) {
    TestIntegratorServer server;
    server.On(
        "SendInvoice",
        Reply::Envelope("<s:SendInvoiceResponse xmlns:s=\"" + EInvoiceNs() +
                        "\" xmlns:i=\"http://www.w3.org/2001/XMLSchema-instance\"><InvoiceId>ABC2024"
                        "</InvoiceId><StatusEnumValue i:nil=\"true\"/><StatusDescription>&lt;Ş&amp;ğ&gt;"
                        "</StatusDescription><Unknown>x</Unknown></s:SendInvoiceResponse>"));
    const einvoice::SendInvoiceResponse answer =
        einvoice::IEInvoiceServicePortType(Rio(server)).SendInvoice("t", {});
    EXPECT_EQ(answer.InvoiceId.Get(), "ABC2024");
    EXPECT_FALSE(answer.StatusEnumValue.Stored());
    // A field left unstored still answers Get, here with 0.
    EXPECT_EQ(answer.StatusEnumValue.Get(), 0);
    // Entities are decoded and the non-ASCII letters come through unchanged: "&lt;Ş&amp;ğ&gt;"
    // reads as "<Ş&ğ>".
    EXPECT_EQ(answer.StatusDescription.Get(), "<Ş&ğ>");
}

TEST(SenBindings, FaultsCarryTheirDetail) {
    TestIntegratorServer server;
    // The two faults are keyed by different actions, so each binding below meets its own detail
    // type.
    server.On("SendInvoice",
              Reply::Fault("Token geçersiz", "<f:ServiceFaultType xmlns:f=\"" + EInvoiceNs() +
                                                 "\"><code>401</code><errorCode>7</errorCode>"
                                                 "<msg>süresi doldu</msg><traceId>tr-1</traceId>"
                                                 "</f:ServiceFaultType>"));
    server.On("SendDocument",
              Reply::Fault("Hata", "<f:ServiceFaultType xmlns:f=\"" + EProducersReceiptNs() +
                                       "\"><msg>m</msg><TraceId>tr-2</TraceId></f:ServiceFaultType>"));
    try {
        einvoice::IEInvoiceServicePortType(Rio(server)).SendInvoice("t", {});
        FAIL() << "no fault";
    } catch (const einvoice::ServiceFaultType& fault) {
        EXPECT_EQ(fault.FaultString, "Token geçersiz");
        // code is read as text ("401") and errorCode as a number (7). msg is present in the detail
        // but is not checked here.
        EXPECT_EQ(fault.code.Get(), "401");
        EXPECT_EQ(fault.errorCode.Get(), 7);
        EXPECT_EQ(fault.traceId.Get(), "tr-1");
    }
    try {
        // The producers' receipt detail spells TraceId with a capital T, and its fault type reads
        // that spelling.
        growers::IEProducersReceipt(Rio(server)).SendDocument("t", {});
        FAIL() << "no fault";
    } catch (const growers::ServiceFaultType& fault) {
        EXPECT_EQ(fault.TraceId.Get(), "tr-2");
    }
}

TEST(SenBindings, EArchiveListReadsCurrencyAndMissingStatus) {
    TestIntegratorServer server;
    server.On(
        "GetDocumentList",
        Reply::Envelope("<a:GetDocumentListResponse xmlns:a=\"" + EArchiveNs() +
                        "\"><EarchiveInvoices><Id>5</Id><InvoiceUUID>U1</InvoiceUUID><DocumentId>D1"
                        "</DocumentId><DocumentCurrencyCode>TRY</DocumentCurrencyCode></EarchiveInvoices>"
                        "<EarchiveInvoices><Id>6</Id><DocumentCurrencyCode>USD</DocumentCurrencyCode>"
                        "</EarchiveInvoices></a:GetDocumentListResponse>"));
    const earchive::GetDocumentListResponse answer =
        earchive::IEArchiveInvoice(Rio(server)).GetDocumentList("t", {});
    // The answer has no status element at all, yet Status reads as Success while StatusEnumValue
    // stays unstored.
    EXPECT_EQ(answer.Status, earchive::EArchiveReturnStatus::Success);
    EXPECT_FALSE(answer.StatusEnumValue.Stored());
    ASSERT_EQ(answer.EarchiveInvoices.Get().size(), 2u);
    // The currency text "TRY" maps to the enumerator TRY_, while "USD" maps to USD unchanged.
    EXPECT_EQ(answer.EarchiveInvoices.Get()[0].DocumentCurrencyCode, earchive::CurrencyCode::TRY_);
    EXPECT_EQ(answer.EarchiveInvoices.Get()[0].DocumentId.Get(), "D1");
    // The second entry lacks InvoiceUUID and DocumentId and is still read as a list item.
    EXPECT_EQ(answer.EarchiveInvoices.Get()[1].DocumentCurrencyCode, earchive::CurrencyCode::USD);
}

TEST(SenBindings, OutputDocumentsArriveDecodedWithoutSignature) {
    TestIntegratorServer server;
    // <Invoice><EXT:UBLExtensions>imza</EXT:UBLExtensions><ID>1</ID></Invoice> and <a>ğ</a>
    server.On(
        "GetInvoice",
        Reply::Envelope("<e:GetInvoiceResponse xmlns:e=\"" + EInvoiceNs() +
                        "\"><OutputDatas>PEludm9pY2U+"
                        "PEVYVDpVQkxFeHRlbnNpb25zPmltemE8L0VYVDpVQkxFeHRlbnNpb25zPjxJRD4xPC9JRD48L0ludm9pY2U+"
                        "</OutputDatas><OutputDatas>PGE+xJ88L2E+</OutputDatas></e:GetInvoiceResponse>"));
    // This OutputDatas text is not accepted by the binding as base64, so GetDespatchAdvice must
    // throw MessageError.
    server.On("GetDespatchAdvice", Reply::Envelope("<e:GetDespatchAdviceResponse xmlns:e=\"" + EDespatchNs() +
                                                   "\"><OutputDatas>bm8gYmFzZTY0IQ@@</OutputDatas>"
                                                   "</e:GetDespatchAdviceResponse>"));
    const einvoice::GetInvoiceResponse answer =
        einvoice::IEInvoiceServicePortType(Rio(server)).GetInvoice("t", {});
    ASSERT_EQ(answer.OutputDatas.Get().size(), 2u);
    // The EXT:UBLExtensions element is removed from the decoded XML, and the second item's UTF-8
    // text comes through intact.
    EXPECT_EQ(answer.OutputDatas.Get()[0].Xml, "<Invoice><ID>1</ID></Invoice>");
    EXPECT_EQ(answer.OutputDatas.Get()[1].Xml, "<a>ğ</a>");
    EXPECT_THROW(despatch::IEDespatchServicePortType(Rio(server)).GetDespatchAdvice("t", {}),
                 platform::soap::MessageError);
}

}  // namespace
}  // namespace morvant::integrators::sen
