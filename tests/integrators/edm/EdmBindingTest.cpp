/*
 * Checks how the two EDM SOAP ports, invoice and despatch, write requests and read answers, using
 * a local TestIntegratorServer reached through a THTTPRIO proxy. A table-driven test calls every
 * port operation with an empty request and checks the SOAPAction header plus the local name and
 * namespace of the body's first element. Fixed tests compare exact request bodies, with the
 * envelope removed by BodyOf. They cover element order, fields written even when unset, escaping
 * and base64 content. Other tests parse crafted answers: escaped, repeated, unknown, very long and
 * nil values, a raw control character that must raise MessageError, and a fault detail that must
 * arrive as common::RequestFault.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "integrators/edm/efatura/EFaturaEDMPort.h"
#include "integrators/edm/eirsaliye/EIrsaliyeEDMPort.h"
#include "platform/soap/XmlReader.h"
#include "tests/support/TestIntegratorServer.h"

namespace morvant::integrators::edm {
namespace {

using tests::Reply;
using tests::TestIntegratorServer;

const std::string kEnvelope =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<SOAP-ENV:Envelope xmlns:SOAP-ENV=\"http://schemas.xmlsoap.org/soap/envelope/\" "
    "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\" xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\">"
    "<SOAP-ENV:Body>";
// Closing envelope text; BodyOf finds it with rfind, so the last occurrence ends the body.
const std::string kEnvelopeEnd = "</SOAP-ENV:Body></SOAP-ENV:Envelope>";

// Each port gets its own proxy, aimed at the server's "/edm" path.
std::shared_ptr<platform::soap::THTTPRIO> Proxy(const TestIntegratorServer& server) {
    auto rio = std::make_shared<platform::soap::THTTPRIO>();
    rio->URL = server.Url("/edm");
    return rio;
}

// The request as the body's content, without the envelope.
std::string BodyOf(const std::string& request) {
    // Example: "...<SOAP-ENV:Body><X/></SOAP-ENV:Body></SOAP-ENV:Envelope>" yields "<X/>"; 15 is
    // the length of "<SOAP-ENV:Body>". If either marker is missing, the whole request is returned,
    // so a body comparison fails and shows the full text.
    const auto start = request.find("<SOAP-ENV:Body>");
    const auto end = request.rfind(kEnvelopeEnd);
    if (start == std::string::npos || end == std::string::npos) {
        return request;
    }
    return request.substr(start + 15, end - start - 15);
}

// Holds both ports so one callable type in OperationCase can reach either service.
struct Ports {
    std::unique_ptr<efatura::EFaturaEDMPort> invoice;
    std::unique_ptr<eirsaliye::EIrsaliyeEDMPort> despatch;
};

// One row of the operation table: how to invoke the operation and what must appear on the wire.
struct OperationCase {
    const char* Name;
    // Invokes one operation with a default-constructed request; its answer is discarded.
    std::function<void(const Ports&)> Call;
    // Expected SOAPAction header value.
    const char* SoapAction;
    // Expected local name of the body's first element. It differs from SoapAction for
    // getApplicationResponse (getAppRespRequest) and SendDespatchUblResponse
    // (SendDespatchResponseRequest).
    const char* BodyElement;
    // Expected namespace of that element; getApplicationResponse is the only row using
    // GibAppResponseNamespace.
    const char* Namespace;
};

// Every operation of both services, with the action and body element it must travel with.
const OperationCase kOperations[] = {
    {"EFaturaEDMPort_Login", [](const Ports& p) { p.invoice->Login({}); }, "LoginRequest", "LoginRequest",
     common::DefaultServiceNamespace},
    {"EFaturaEDMPort_Logout", [](const Ports& p) { p.invoice->Logout({}); }, "LogoutRequest", "LogoutRequest",
     common::DefaultServiceNamespace},
    {"EFaturaEDMPort_LoadInvoice", [](const Ports& p) { p.invoice->LoadInvoice({}); }, "LoadInvoiceRequest",
     "LoadInvoiceRequest", common::DefaultServiceNamespace},
    {"EFaturaEDMPort_SendInvoice", [](const Ports& p) { p.invoice->SendInvoice({}); }, "SendInvoiceRequest",
     "SendInvoiceRequest", common::DefaultServiceNamespace},
    {"EFaturaEDMPort_GetInvoice", [](const Ports& p) { p.invoice->GetInvoice({}); }, "GetInvoiceRequest",
     "GetInvoiceRequest", common::DefaultServiceNamespace},
    {"EFaturaEDMPort_MarkInvoice", [](const Ports& p) { p.invoice->MarkInvoice({}); }, "MarkInvoiceRequest",
     "MarkInvoiceRequest", common::DefaultServiceNamespace},
    {"EFaturaEDMPort_GetUserList", [](const Ports& p) { p.invoice->GetUserList({}); }, "GetUserListRequest",
     "GetUserListRequest", common::DefaultServiceNamespace},
    {"EFaturaEDMPort_GetUserListBinary", [](const Ports& p) { p.invoice->GetUserListBinary({}); },
     "GetUserListBinaryRequest", "GetUserListBinaryRequest", common::DefaultServiceNamespace},
    {"EFaturaEDMPort_CheckUser", [](const Ports& p) { p.invoice->CheckUser({}); }, "CheckUserRequest",
     "CheckUserRequest", common::DefaultServiceNamespace},
    {"EFaturaEDMPort_GetInvoiceStatus", [](const Ports& p) { p.invoice->GetInvoiceStatus({}); },
     "GetInvoiceStatusRequest", "GetInvoiceStatusRequest", common::DefaultServiceNamespace},
    {"EFaturaEDMPort_PrepareInvoiceResponse", [](const Ports& p) { p.invoice->PrepareInvoiceResponse({}); },
     "PrepareInvoiceResponseRequest", "PrepareInvoiceResponseRequest", common::DefaultServiceNamespace},
    {"EFaturaEDMPort_SendInvoiceResponse", [](const Ports& p) { p.invoice->SendInvoiceResponse({}); },
     "SendInvoiceResponseRequest", "SendInvoiceResponseRequest", common::DefaultServiceNamespace},
    {"EFaturaEDMPort_SendInvoiceResponseWithServerSign",
     [](const Ports& p) { p.invoice->SendInvoiceResponseWithServerSign({}); },
     "SendInvoiceResponseWithServerSignRequest", "SendInvoiceResponseWithServerSignRequest",
     common::DefaultServiceNamespace},
    {"EFaturaEDMPort_GetEnvelope", [](const Ports& p) { p.invoice->GetEnvelope({}); }, "GetEnvelopeRequest",
     "GetEnvelopeRequest", common::DefaultServiceNamespace},
    {"EFaturaEDMPort_MarkEnvelope", [](const Ports& p) { p.invoice->MarkEnvelope({}); },
     "MarkEnvelopeRequest", "MarkEnvelopeRequest", common::DefaultServiceNamespace},
    {"EFaturaEDMPort_GetEnvelopeStatus", [](const Ports& p) { p.invoice->GetEnvelopeStatus({}); },
     "GetEnvelopeStatusRequest", "GetEnvelopeStatusRequest", common::DefaultServiceNamespace},
    {"EFaturaEDMPort_getApplicationResponse", [](const Ports& p) { p.invoice->getApplicationResponse({}); },
     "getApplicationResponseRequest", "getAppRespRequest", common::GibAppResponseNamespace},
    {"EFaturaEDMPort_CancelInvoice", [](const Ports& p) { p.invoice->CancelInvoice({}); },
     "CancelInvoiceRequest", "CancelInvoiceRequest", common::DefaultServiceNamespace},
    {"EFaturaEDMPort_GetSessionInfo", [](const Ports& p) { p.invoice->GetSessionInfo({}); },
     "GetSessionInfoRequest", "GetSessionInfoRequest", common::DefaultServiceNamespace},
    {"EFaturaEDMPort_EmailInvoice", [](const Ports& p) { p.invoice->EmailInvoice({}); },
     "EmailInvoiceRequest", "EmailInvoiceRequest", common::DefaultServiceNamespace},
    {"EIrsaliyeEDMPort_Login", [](const Ports& p) { p.despatch->Login({}); }, "LoginRequest", "LoginRequest",
     common::DefaultServiceNamespace},
    {"EIrsaliyeEDMPort_Logout", [](const Ports& p) { p.despatch->Logout({}); }, "LogoutRequest",
     "LogoutRequest", common::DefaultServiceNamespace},
    {"EIrsaliyeEDMPort_LoadDespatch", [](const Ports& p) { p.despatch->LoadDespatch({}); },
     "LoadDespatchRequest", "LoadDespatchRequest", common::DefaultServiceNamespace},
    {"EIrsaliyeEDMPort_SendDespatch", [](const Ports& p) { p.despatch->SendDespatch({}); },
     "SendDespatchRequest", "SendDespatchRequest", common::DefaultServiceNamespace},
    {"EIrsaliyeEDMPort_GetDespatch", [](const Ports& p) { p.despatch->GetDespatch({}); },
     "GetDespatchRequest", "GetDespatchRequest", common::DefaultServiceNamespace},
    {"EIrsaliyeEDMPort_MarkDespatch", [](const Ports& p) { p.despatch->MarkDespatch({}); },
     "MarkDespatchRequest", "MarkDespatchRequest", common::DefaultServiceNamespace},
    {"EIrsaliyeEDMPort_GetUserList", [](const Ports& p) { p.despatch->GetUserList({}); },
     "GetUserListRequest", "GetUserListRequest", common::DefaultServiceNamespace},
    {"EIrsaliyeEDMPort_GetUserListBinary", [](const Ports& p) { p.despatch->GetUserListBinary({}); },
     "GetUserListBinaryRequest", "GetUserListBinaryRequest", common::DefaultServiceNamespace},
    {"EIrsaliyeEDMPort_CheckUser", [](const Ports& p) { p.despatch->CheckUser({}); }, "CheckUserRequest",
     "CheckUserRequest", common::DefaultServiceNamespace},
    {"EIrsaliyeEDMPort_GetDespatchStatus", [](const Ports& p) { p.despatch->GetDespatchStatus({}); },
     "GetDespatchStatusRequest", "GetDespatchStatusRequest", common::DefaultServiceNamespace},
    {"EIrsaliyeEDMPort_PrepareDespatchResponse",
     [](const Ports& p) { p.despatch->PrepareDespatchResponse({}); }, "PrepareDespatchResponseRequest",
     "PrepareDespatchResponseRequest", common::DefaultServiceNamespace},
    {"EIrsaliyeEDMPort_SendDespatchUblResponse",
     [](const Ports& p) { p.despatch->SendDespatchUblResponse({}); }, "SendDespatchUblResponseRequest",
     "SendDespatchResponseRequest", common::DefaultServiceNamespace},
    {"EIrsaliyeEDMPort_SendDespatchResponseWithServerSign",
     [](const Ports& p) { p.despatch->SendDespatchResponseWithServerSign({}); },
     "SendDespatchResponseWithServerSignRequest", "SendDespatchResponseWithServerSignRequest",
     common::DefaultServiceNamespace},
    {"EIrsaliyeEDMPort_CancelDespatch", [](const Ports& p) { p.despatch->CancelDespatch({}); },
     "CancelDespatchRequest", "CancelDespatchRequest", common::DefaultServiceNamespace},
    {"EIrsaliyeEDMPort_GetSessionInfo", [](const Ports& p) { p.despatch->GetSessionInfo({}); },
     "GetSessionInfoRequest", "GetSessionInfoRequest", common::DefaultServiceNamespace},
    {"EIrsaliyeEDMPort_EmailDespatch", [](const Ports& p) { p.despatch->EmailDespatch({}); },
     "EmailDespatchRequest", "EmailDespatchRequest", common::DefaultServiceNamespace},
    {"EIrsaliyeEDMPort_ArchiveDespatch", [](const Ports& p) { p.despatch->ArchiveDespatch({}); },
     "ArchiveDespatchRequest", "ArchiveDespatchRequest", common::DefaultServiceNamespace},
    {"EIrsaliyeEDMPort_CheckCounter", [](const Ports& p) { p.despatch->CheckCounter({}); },
     "CheckCounterRequest", "CheckCounterRequest", common::DefaultServiceNamespace},
    {"EIrsaliyeEDMPort_GetDespatchResponse", [](const Ports& p) { p.despatch->GetDespatchResponse({}); },
     "GetDespatchResponseRequest", "GetDespatchResponseRequest", common::DefaultServiceNamespace},
    {"EIrsaliyeEDMPort_MarkDespatchResponse", [](const Ports& p) { p.despatch->MarkDespatchResponse({}); },
     "MarkDespatchResponseRequest", "MarkDespatchResponseRequest", common::DefaultServiceNamespace},
    {"EIrsaliyeEDMPort_GetDespatchSerial", [](const Ports& p) { p.despatch->GetDespatchSerial({}); },
     "GetDespatchSerialRequest", "GetDespatchSerialRequest", common::DefaultServiceNamespace},
};

// Makes gtest print only the operation name when a case fails.
void PrintTo(const OperationCase& c, std::ostream* os) {
    *os << c.Name;
}

class EdmOperation : public ::testing::TestWithParam<OperationCase> {};

// Both ports share one server, and a catch-all reply lets every operation finish, so only the
// request that went out is checked.
TEST_P(EdmOperation, TravelsWithItsActionAndBodyElement) {
    TestIntegratorServer server;
    // OnOther answers any action not registered with On, so one reply serves every operation in
    // the table.
    server.OnOther(Reply::Envelope("<Answer xmlns=\"http://tempuri.org/\"/>"));
    const Ports ports{std::make_unique<efatura::EFaturaEDMPort>(Proxy(server)),
                      std::make_unique<eirsaliye::EIrsaliyeEDMPort>(Proxy(server))};
    // Each call uses a default request, so the check concerns only the action and the body
    // element, not field content.
    GetParam().Call(ports);

    const auto seen = server.LastRequest();
    EXPECT_EQ(seen.SoapAction, GetParam().SoapAction);
    // The envelope root's first child element is taken as the Body, and the Body's first child
    // element as the operation element.
    const auto doc = platform::soap::ParseXml(seen.Body);
    const xmlNode* body = platform::soap::FirstElement(doc.Root().Raw());
    const xmlNode* element = platform::soap::FirstElement(body);
    // ASSERT stops the test before LocalName and NamespaceOf would receive a null node.
    ASSERT_NE(element, nullptr);
    EXPECT_EQ(platform::soap::LocalName(element), GetParam().BodyElement);
    EXPECT_EQ(platform::soap::NamespaceOf(element), GetParam().Namespace);
}

INSTANTIATE_TEST_SUITE_P(AllOperations, EdmOperation, ::testing::ValuesIn(kOperations),
                         [](const ::testing::TestParamInfo<OperationCase>& param) {
                             return param.param.Name;
                         });

// The expected body shows the rules: REQUEST_HEADER, SENDER and RECEIVER precede the INVOICE list.
// An unset alias is left out of RECEIVER, and the empty FROM is written as <FROM/>. INTERNETSALES
// and EARCHIVE are written as false even though never assigned. TRXID="0" appears on INVOICE, and
// non-ASCII text travels unescaped.
TEST(EdmBinding, SendInvoiceRequestPutsPartiesBeforeTheInlineInvoiceAndWritesAlwaysFields) {
    TestIntegratorServer server;
    server.OnOther(Reply::Envelope("<SendInvoiceResponse xmlns=\"http://tempuri.org/\"/>"));
    efatura::SendInvoiceRequest request;
    // The '&' in the session id must come out as &amp; in the body.
    request.REQUEST_HEADER.Edit().SESSION_ID = "S&1";
    request.SENDER.Edit().vkn = "1234567890";
    request.SENDER.Edit().alias = "urn:mail:gb@örnek.com";
    request.RECEIVER.Edit().vkn = "9876543210";
    efatura::INVOICE invoice;
    invoice.ID = "ABC2024000000001";
    invoice.HEADER.Edit().SENDER = "1234567890";
    invoice.HEADER.Edit().RECEIVER = "9876543210";
    invoice.HEADER.Edit().FROM = "";
    // The field is named TO_, but the expected element is <TO>.
    invoice.HEADER.Edit().TO_ = "urn:mail:pk@alıcı.com";
    // CONTENT carries raw bytes; "<a/>" must be written as base64 "PGEvPg==", not as markup.
    invoice.CONTENT.Edit().Text = {'<', 'a', '/', '>'};
    request.INVOICE.push_back(invoice);
    efatura::EFaturaEDMPort(Proxy(server)).SendInvoice(request);

    // Expected output also fixes the NS1 prefix on the request element and the xmlns:NS2
    // declaration on CONTENT.
    EXPECT_EQ(BodyOf(server.LastRequest().Body),
              "<NS1:SendInvoiceRequest xmlns:NS1=\"http://tempuri.org/\">"
              "<REQUEST_HEADER><SESSION_ID>S&amp;1</SESSION_ID></REQUEST_HEADER>"
              "<SENDER vkn=\"1234567890\" alias=\"urn:mail:gb@örnek.com\"/>"
              "<RECEIVER vkn=\"9876543210\"/>"
              "<INVOICE TRXID=\"0\" ID=\"ABC2024000000001\"><HEADER><SENDER>1234567890</SENDER>"
              "<RECEIVER>9876543210</RECEIVER><FROM/><TO>urn:mail:pk@alıcı.com</TO>"
              "<INTERNETSALES>false</INTERNETSALES><EARCHIVE>false</EARCHIVE></HEADER>"
              "<CONTENT xmlns:NS2=\"http://www.w3.org/2005/05/xmlmime\">PGEvPg==</CONTENT></INVOICE>"
              "</NS1:SendInvoiceRequest>");
}

// Here the DESPATCH list is written before SENDER and RECEIVER. GENERATEDESPATCHIDONLOAD is
// written as false without being assigned, and the despatch entry gets TRXID="0".
TEST(EdmBinding, LoadDespatchRequestPutsTheListFirstAndAlwaysWritesTheIdFlag) {
    TestIntegratorServer server;
    server.OnOther(Reply::Envelope("<LoadDespatchResponse xmlns=\"http://tempuri.org/\"/>"));
    eirsaliye::LoadDespatchRequest request;
    request.SENDER.Edit().vkn = "1";
    request.RECEIVER.Edit().alias = "a";
    // emplace_back returns a reference to the new element, so its UUID is set in place.
    request.DESPATCH.emplace_back().UUID = "U-1";
    eirsaliye::EIrsaliyeEDMPort(Proxy(server)).LoadDespatch(request);

    EXPECT_EQ(BodyOf(server.LastRequest().Body),
              "<NS1:LoadDespatchRequest xmlns:NS1=\"http://tempuri.org/\">"
              "<DESPATCH TRXID=\"0\" UUID=\"U-1\"/><SENDER vkn=\"1\"/><RECEIVER alias=\"a\"/>"
              "<GENERATEDESPATCHIDONLOAD>false</GENERATEDESPATCHIDONLOAD></NS1:LoadDespatchRequest>");
}

// Each request leaves some always-written fields unassigned, and the expected bodies show the
// values they travel with. Reusing the ports checks that each call writes only its own body.
TEST(EdmBinding, UnassignedAlwaysFieldsTravelWithTheirZeroValues) {
    TestIntegratorServer server;
    server.OnOther(Reply::Envelope("<Answer xmlns=\"http://tempuri.org/\"/>"));
    efatura::EFaturaEDMPort invoicePort(Proxy(server));
    eirsaliye::EIrsaliyeEDMPort despatchPort(Proxy(server));

    efatura::GetInvoiceRequest search;
    // Only LIMIT is set; INVOICE_CONTENT_TYPE still travels, as XML.
    search.INVOICE_SEARCH_KEY.Edit().LIMIT = 1;
    invoicePort.GetInvoice(search);
    EXPECT_EQ(
        BodyOf(server.LastRequest().Body),
        "<NS1:GetInvoiceRequest xmlns:NS1=\"http://tempuri.org/\"><INVOICE_SEARCH_KEY><LIMIT>1</LIMIT>"
        "</INVOICE_SEARCH_KEY><INVOICE_CONTENT_TYPE>XML</INVOICE_CONTENT_TYPE></NS1:GetInvoiceRequest>");

    // An empty request still produces the self-closed getAppRespRequest element in the GIB
    // namespace.
    invoicePort.getApplicationResponse({});
    EXPECT_EQ(BodyOf(server.LastRequest().Body),
              "<NS1:getAppRespRequest xmlns:NS1=\"http://gib.gov.tr/vedop3/eFatura\"/>");

    eirsaliye::SendDespatchResponseWithServerSignRequest lines;
    // One response line with nothing assigned; all five quantity fields must travel as 0.
    lines.DESPATCHLINERESPONSE.emplace_back().RESPONSELINES.emplace_back();
    despatchPort.SendDespatchResponseWithServerSign(lines);
    EXPECT_EQ(BodyOf(server.LastRequest().Body),
              "<NS1:SendDespatchResponseWithServerSignRequest xmlns:NS1=\"http://tempuri.org/\">"
              "<DESPATCHLINERESPONSE><RESPONSELINES><QUANTITY>0</QUANTITY><ACCEPTEDQUANTITY>0"
              "</ACCEPTEDQUANTITY><REJECTEDQUANTITY>0</REJECTEDQUANTITY><OVERSUPPLYQUANTITY>0"
              "</OVERSUPPLYQUANTITY><SHORTQUANTITY>0</SHORTQUANTITY></RESPONSELINES></DESPATCHLINERESPONSE>"
              "</NS1:SendDespatchResponseWithServerSignRequest>");
}

// One answer mixes the hard parts: a prefixed response element, INTL_TXN_ID at the largest signed
// 64-bit value (9223372036854775807), a negative RETURN_CODE, two WARNINGS and an unknown element.
// It also has an INVOICE ID of 100000 characters and a second INVOICE with only an ID. Each part
// must be read on its own.
TEST(EdmBinding, ReadsHostileSendAnswersEntryByEntry) {
    TestIntegratorServer server;
    const std::string hugeId(100000, '9');
    server.OnOther(Reply::Envelope(
        "<ns:SendInvoiceResponse xmlns:ns=\"http://tempuri.org/\">"
        "<REQUEST_RETURN><INTL_TXN_ID>9223372036854775807</INTL_TXN_ID><RETURN_CODE>-5</RETURN_CODE>"
        "<WARNINGS>Ş&amp;ğ &lt;uyarı&gt; \"'</WARNINGS><WARNINGS>ikinci&#9;</WARNINGS>"
        "<UNKNOWN>x</UNKNOWN></REQUEST_RETURN>"
        "<INVOICE ID=\"" +
        hugeId +
        "\" UUID=\"u&amp;1\"><HEADER><ENVELOPE_IDENTIFIER>E-İ</ENVELOPE_IDENTIFIER></HEADER></INVOICE>"
        "<INVOICE ID=\"2\"/></ns:SendInvoiceResponse>"));
    const auto answer = efatura::EFaturaEDMPort(Proxy(server)).SendInvoice({});

    // Stored() tells an element that arrived apart from one left at its default.
    ASSERT_TRUE(answer.REQUEST_RETURN.Stored());
    EXPECT_EQ(answer.REQUEST_RETURN.Get().RETURN_CODE, -5);
    EXPECT_EQ(answer.REQUEST_RETURN.Get().INTL_TXN_ID, 9223372036854775807LL);
    // Repeated WARNINGS elements are collected in order; the unknown element does not stop the
    // read.
    ASSERT_EQ(answer.REQUEST_RETURN.Get().WARNINGS.size(), 2u);
    // Entities are decoded: "&amp;" becomes "&" and "&lt;uyarı&gt;" becomes "<uyarı>".
    EXPECT_EQ(answer.REQUEST_RETURN.Get().WARNINGS[0], "Ş&ğ <uyarı> \"'");
    ASSERT_EQ(answer.INVOICE.size(), 2u);
    EXPECT_EQ(answer.INVOICE[0].ID.Get(), hugeId);
    EXPECT_EQ(answer.INVOICE[0].UUID.Get(), "u&1");
    EXPECT_EQ(answer.INVOICE[0].HEADER.Get().ENVELOPE_IDENTIFIER.Get(), "E-İ");
    // The second INVOICE carries only an ID, so its HEADER and UUID must stay unstored rather than
    // copied from the first entry.
    EXPECT_FALSE(answer.INVOICE[1].HEADER.Stored());
    EXPECT_FALSE(answer.INVOICE[1].UUID.Stored());

    // A raw control character makes the answer unreadable, never half-read.
    server.OnOther(
        Reply::Envelope("<SendInvoiceResponse xmlns=\"http://tempuri.org/\"><INVOICE ID=\"\x01\"/>"
                        "</SendInvoiceResponse>"));
    // The raw 0x01 in the attribute is not a legal XML 1.0 character, so the call throws
    // MessageError instead of returning an answer.
    EXPECT_THROW(efatura::EFaturaEDMPort(Proxy(server)).SendInvoice({}), platform::soap::MessageError);
}

// The user list arrives as an outer Items wrapper, with the default namespace reset by xmlns="",
// around repeated inner Items. In the serial list COMPANYID is marked xsi:nil.
TEST(EdmBinding, ReadsTheWrappedUserListAndTheNilFields) {
    TestIntegratorServer server;
    // Replies are registered per action, so each call below receives only its own answer.
    server.On(
        "GetUserListRequest",
        Reply::Envelope("<GetUserListResponse xmlns=\"http://tempuri.org/\"><Items xmlns=\"\">"
                        "<Items><IDENTIFIER>1</IDENTIFIER><ALIAS_REMOVAL_TIME>r</ALIAS_REMOVAL_TIME>"
                        "</Items><Items><IDENTIFIER>2</IDENTIFIER></Items></Items></GetUserListResponse>"));
    server.On(
        "GetDespatchSerialRequest",
        Reply::Envelope("<GetDespatchSerialResponse xmlns=\"http://tempuri.org/\" "
                        "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\"><Items xmlns=\"\"><Items>"
                        "<YEAR>2024</YEAR><COMPANYID xsi:nil=\"true\"/><LASTSERIALUSED>41</LASTSERIALUSED>"
                        "</Items></Items></GetDespatchSerialResponse>"));
    eirsaliye::EIrsaliyeEDMPort port(Proxy(server));
    const auto users = port.GetUserList({});
    ASSERT_TRUE(users.Items.Stored());
    ASSERT_EQ(users.Items.Get().size(), 2u);
    // Only the first user sends ALIAS_REMOVAL_TIME; the second is checked by IDENTIFIER alone.
    EXPECT_EQ(users.Items.Get()[0].ALIAS_REMOVAL_TIME.Get(), "r");
    EXPECT_EQ(users.Items.Get()[1].IDENTIFIER.Get(), "2");

    const auto serials = port.GetDespatchSerial({});
    ASSERT_EQ(serials.Items.Get().size(), 1u);
    EXPECT_EQ(serials.Items.Get()[0].YEAR, 2024);
    // An xsi:nil element reads as an empty std::optional, while the integers beside it still
    // parse.
    EXPECT_FALSE(serials.Items.Get()[0].COMPANYID.has_value());
    EXPECT_EQ(serials.Items.Get()[0].LASTSERIALUSED, 41);
}

// The fault string must come back as what(), and the detail's RequestFault children must fill
// ERROR_CODE and ERROR_SHORT_DES.
TEST(EdmBinding, AFaultWithItsDetailArrivesAsRequestFault) {
    TestIntegratorServer server;
    server.OnOther(
        Reply::Fault("Oturum geçersiz <&>",
                     "<ns:RequestFault xmlns:ns=\"http://tempuri.org/\"><ERROR_CODE>2005</ERROR_CODE>"
                     "<ERROR_SHORT_DES>Süre doldu</ERROR_SHORT_DES></ns:RequestFault>"));
    try {
        eirsaliye::EIrsaliyeEDMPort(Proxy(server)).SendDespatch({});
        // Reached only when SendDespatch returns normally. Only common::RequestFault is caught, so
        // any other exception escapes and gtest reports it as a failure.
        FAIL() << "no fault raised";
    } catch (const common::RequestFault& fault) {
        EXPECT_STREQ(fault.what(), "Oturum geçersiz <&>");
        EXPECT_EQ(fault.ERROR_CODE, 2005);
        EXPECT_EQ(fault.ERROR_SHORT_DES.Get(), "Süre doldu");
    }
}

}  // namespace
}  // namespace morvant::integrators::edm
