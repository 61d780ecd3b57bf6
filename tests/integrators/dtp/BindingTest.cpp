/*
 * Tests the DTP SOAP bindings directly, without the adapter. Each test starts a DtpScript server
 * and points a THTTPRIO proxy at one of its paths through Proxy. It then either compares the
 * recorded request with a byte-exact golden envelope, or checks what the binding read from a
 * scripted answer. The invoice and despatch services speak SOAP 1.1 with a SOAPAction header,
 * while the growers service speaks SOAP 1.2 with the action in the content type. Failures reach
 * the caller as platform::http::TransportError or platform::soap::RemoteException.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <climits>
#include <cstdint>
#include <memory>

#include "DtpScript.h"
#include "integrators/dtp/edespatch/DTPeDesPatchService.h"
#include "integrators/dtp/egrowers/DTPeGrowersService.h"
#include "integrators/dtp/einvoice/EFaturaDTPWebService.h"
#include "platform/http/HttpClient.h"
#include "tests/support/OneTick.h"

// The DTP bindings on the wire: the requests of the called operations, and how answers and failures read.
namespace morvant::integrators::dtp::testing {
namespace {

using platform::soap::Bytes;
using tests::Reply;

// Only the URL is set, so every other setting is the proxy default; a test that needs a short
// timeout changes it on the returned proxy.
std::shared_ptr<platform::soap::THTTPRIO> Proxy(const DtpScript& dtp, const std::string& path) {
    auto rio = std::make_shared<platform::soap::THTTPRIO>();
    rio->URL = dtp.Url(path);
    return rio;
}

// Every golden body expects the base64 of exactly these bytes, so changing the document changes
// all of them.
const Bytes kDocument = {'<', 'I', 'n', 'v', 'o', 'i', 'c', 'e', '/', '>'};  // "PEludm9pY2UvPg=="

// The request envelope around the body's content, as the runtime writes it.
std::string Envelope(bool soap12, const std::string& content) {
    // Builds the expected request byte for byte: the declaration and a newline, the SOAP-ENV
    // prefix with the version's namespace, the xsd and xsi declarations, and no whitespace between
    // elements. Any change in the runtime's formatting breaks every golden case.
    return std::string("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<SOAP-ENV:Envelope xmlns:SOAP-ENV=\"") +
           (soap12 ? "http://www.w3.org/2003/05/soap-envelope"
                   : "http://schemas.xmlsoap.org/soap/envelope/") +
           "\" xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\" "
           "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\"><SOAP-ENV:Body>" +
           content + "</SOAP-ENV:Body></SOAP-ENV:Envelope>";
}

// The name selects which binding call runs in the test, so it must match one of the test's
// branches.
struct GoldenCase {
    std::string name;
    std::string action;  // SOAP 1.1 SOAPAction header, or the action of the SOAP 1.2 content type
    bool soap12;
    std::string body;

    friend void PrintTo(const GoldenCase& c, std::ostream* os) { *os << c.name; }
};

class DtpGoldenRequest : public ::testing::TestWithParam<GoldenCase> {};

TEST_P(DtpGoldenRequest, EnvelopeActionOrderAndBase64) {
    const GoldenCase& c = GetParam();
    DtpScript dtp;
    // All four replies are scripted in every case so that whichever operation the case calls finds
    // its answer. The successful answers let the binding return a value the EXPECT_TRUE checks can
    // test.
    dtp.Answer(kInvoicePath, "SendUBLInvoice",
               OperationAnswer("SendUBLInvoice", EnvelopeState("Successful", "", "")));
    dtp.Answer(kInvoicePath, "SendEArchiveData",
               OperationAnswer("SendEArchiveData", EnvelopeState("Successful", "", "")));
    dtp.Answer(kDespatchPath, "SendDespatchData",
               OperationAnswer("SendDespatchData", EnvelopeState("Successful", "", "", "Despatches")));
    dtp.Answer(kGrowersPath, "SendReceiptData",
               OperationAnswer("SendReceiptData", ReceiptPack("Successful", "", "-"), true));
    const einvoice::IntegrationServiceSoap invoice(Proxy(dtp, kInvoicePath));
    const edespatch::IntegrationServiceSoap despatch(Proxy(dtp, kDespatchPath));
    const egrowers::IntegrationServiceSoap growers(Proxy(dtp, kGrowersPath));
    if (c.name == "GetFormsAuthenticationTicket") {
        // The password "p&<>" must go out as "p&amp;&lt;&gt;", while the Turkish login name is
        // sent as UTF-8 without escaping.
        EXPECT_EQ(invoice.GetFormsAuthenticationTicket("KURUM", "kullanıcı", "p&<>"),
                  "TICKET-EFaturaService");
    } else if (c.name == "SendUBLInvoice") {
        // The empty map code goes out as an empty element, and the receiver box as text.
        EXPECT_TRUE(invoice.SendUBLInvoice("TCK", kDocument, "KURUM", "", "urn:mail:defaultpk@alici.com.tr"));
    } else if (c.name == "SendEArchiveData") {
        EXPECT_TRUE(invoice.SendEArchiveData("TCK", einvoice::File_::UBL, kDocument, "KURUM", ""));
    } else if (c.name == "DespatchGetFormsAuthenticationTicket") {
        EXPECT_EQ(despatch.GetFormsAuthenticationTicket("KURUM", "kullanıcı", "p"),
                  "TICKET-EIrsaliyeService");
    } else if (c.name == "SendDespatchData") {
        EXPECT_TRUE(despatch.SendDespatchData("TCK", edespatch::FileType::UBL, kDocument, "KURUM", "",
                                              "urn:mail:irsaliyepk@alici.com.tr"));
    } else if (c.name == "GetFormsAuthenticationToken") {
        EXPECT_EQ(growers.GetFormsAuthenticationToken("KURUM", "kullanıcı", "p"), "TICKET-EMustahsilService");
    } else if (c.name == "SendReceiptData") {
        // Unlike the other sends, growers gets "-1" as its map code, which goes out as text.
        EXPECT_TRUE(growers.SendReceiptData("TCK", egrowers::File_::UBL, kDocument, "KURUM", "-1"));
    }
    const tests::RecordedRequest request = dtp.server.LastRequest();
    // SOAP 1.2 carries the quoted action inside the content type and sends no SOAPAction header.
    // SOAP 1.1 uses text/xml and a quoted SOAPAction.
    if (c.soap12) {
        EXPECT_EQ(request.Header("content-type"),
                  "application/soap+xml; charset=utf-8; action=\"" + c.action + "\"");
        EXPECT_EQ(request.Header("soapaction"), "");
    } else {
        EXPECT_EQ(request.Header("content-type"), "text/xml; charset=utf-8");
        EXPECT_EQ(request.Header("soapaction"), "\"" + c.action + "\"");
    }
    EXPECT_EQ(request.Body, Envelope(c.soap12, c.body));
}

// The element spellings here are exact: despatchRawData starts in lower case, and despatches use
// ReceiverPostboxName where invoices use ReceiverPostBoxName. Both log-in operations send the same
// body shape on different services.
INSTANTIATE_TEST_SUITE_P(
    Dtp, DtpGoldenRequest,
    ::testing::Values(
        GoldenCase{"GetFormsAuthenticationTicket", "http://tempuri.org/GetFormsAuthenticationTicket", false,
                   "<NS1:GetFormsAuthenticationTicket "
                   "xmlns:NS1=\"http://tempuri.org/\"><NS1:CorporateCode>KURUM</NS1:CorporateCode>"
                   "<NS1:LoginName>kullanıcı</NS1:LoginName><NS1:Password>p&amp;&lt;&gt;</NS1:Password>"
                   "</NS1:GetFormsAuthenticationTicket>"},
        GoldenCase{
            "SendUBLInvoice", "http://tempuri.org/SendUBLInvoice", false,
            "<NS1:SendUBLInvoice xmlns:NS1=\"http://tempuri.org/\"><NS1:Ticket>TCK</NS1:Ticket>"
            "<NS1:InvoiceRawData>PEludm9pY2UvPg==</NS1:InvoiceRawData><NS1:CorporateCode>KURUM</"
            "NS1:CorporateCode>"
            "<NS1:MapCode/><NS1:ReceiverPostBoxName>urn:mail:defaultpk@alici.com.tr</NS1:ReceiverPostBoxName>"
            "</NS1:SendUBLInvoice>"},
        GoldenCase{"SendEArchiveData", "http://tempuri.org/SendEArchiveData", false,
                   "<NS1:SendEArchiveData xmlns:NS1=\"http://tempuri.org/\"><NS1:Ticket>TCK</NS1:Ticket>"
                   "<NS1:FileType>UBL</NS1:FileType><NS1:InvoiceRawData>PEludm9pY2UvPg==</NS1:InvoiceRawData>"
                   "<NS1:CorporateCode>KURUM</NS1:CorporateCode><NS1:MapCode/></NS1:SendEArchiveData>"},
        GoldenCase{"DespatchGetFormsAuthenticationTicket", "http://tempuri.org/GetFormsAuthenticationTicket",
                   false,
                   "<NS1:GetFormsAuthenticationTicket "
                   "xmlns:NS1=\"http://tempuri.org/\"><NS1:CorporateCode>KURUM</NS1:CorporateCode>"
                   "<NS1:LoginName>kullanıcı</NS1:LoginName><NS1:Password>p</NS1:Password>"
                   "</NS1:GetFormsAuthenticationTicket>"},
        GoldenCase{
            "SendDespatchData", "http://tempuri.org/SendDespatchData", false,
            "<NS1:SendDespatchData xmlns:NS1=\"http://tempuri.org/\"><NS1:Ticket>TCK</NS1:Ticket>"
            "<NS1:FileType>UBL</NS1:FileType><NS1:despatchRawData>PEludm9pY2UvPg==</NS1:despatchRawData>"
            "<NS1:CorporateCode>KURUM</NS1:CorporateCode><NS1:MapCode/>"
            "<NS1:ReceiverPostboxName>urn:mail:irsaliyepk@alici.com.tr</NS1:ReceiverPostboxName></"
            "NS1:SendDespatchData>"},
        GoldenCase{"GetFormsAuthenticationToken", "http://tempuri.org/GetFormsAuthenticationToken", true,
                   "<NS1:GetFormsAuthenticationToken "
                   "xmlns:NS1=\"http://tempuri.org/\"><NS1:CorporateCode>KURUM</NS1:CorporateCode>"
                   "<NS1:LoginName>kullanıcı</NS1:LoginName><NS1:Password>p</NS1:Password>"
                   "</NS1:GetFormsAuthenticationToken>"},
        GoldenCase{"SendReceiptData", "http://tempuri.org/SendReceiptData", true,
                   "<NS1:SendReceiptData xmlns:NS1=\"http://tempuri.org/\"><NS1:Ticket>TCK</NS1:Ticket>"
                   "<NS1:FileType>UBL</NS1:FileType><NS1:ReceiptRawData>PEludm9pY2UvPg==</NS1:ReceiptRawData>"
                   "<NS1:CorporateCode>KURUM</NS1:CorporateCode><NS1:MapCode>-1</NS1:MapCode></"
                   "NS1:SendReceiptData>"}),
    [](const auto& param) { return param.param.name; });

// Answers as DTP may send them, hostile ones included, and what the binding reads from them.
TEST(DtpBinding, ReadsAnswersAsTheyCome) {
    DtpScript dtp;
    const einvoice::IntegrationServiceSoap invoice(Proxy(dtp, kInvoicePath));
    // A 100000-character value checks that long element text is read whole.
    const std::string huge(100000, 'x');

    // No Invoices element: an empty list, not an error; no description: an empty text.
    dtp.Answer(kInvoicePath, "SendUBLInvoice",
               OperationAnswer("SendUBLInvoice", EnvelopeState("Successful", "", "-")));
    auto answer = invoice.SendUBLInvoice("T", kDocument, "K", "", "A");
    ASSERT_TRUE(answer);
    EXPECT_FALSE(answer->Invoices.Stored());
    EXPECT_TRUE(answer->Invoices.Get().empty());
    EXPECT_EQ(answer->ServiceResultDescription.Get(), "");

    // Markup characters, Turkish letters, a tab and a huge value arrive as they were meant.
    dtp.Answer(kInvoicePath, "SendUBLInvoice",
               OperationAnswer("SendUBLInvoice",
                               EnvelopeState("Error", "&amp; &lt; &gt; &quot; &apos;\tĞÜŞİÖÇ ığüşöç",
                                             InvoiceState("Error", "u", huge, "Durum"))));
    answer = invoice.SendUBLInvoice("T", kDocument, "K", "", "A");
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->ServiceResult, einvoice::Result::Error);
    EXPECT_EQ(answer->ServiceResultDescription.Get(), "& < > \" '\tĞÜŞİÖÇ ığüşöç");
    ASSERT_EQ(answer->Invoices.Get().size(), 1u);
    EXPECT_EQ(answer->Invoices.Get()[0].InvoiceId.Get(), huge);
    EXPECT_EQ(answer->Invoices.Get()[0].ErrorCode.Get(), 17);

    // No result element, or a nil one: no answer object.
    dtp.Answer(kInvoicePath, "SendUBLInvoice",
               Reply::Envelope("<SendUBLInvoiceResponse xmlns=\"http://tempuri.org/\"/>"));
    EXPECT_FALSE(invoice.SendUBLInvoice("T", kDocument, "K", "", "A"));
    dtp.Answer(kInvoicePath, "SendUBLInvoice",
               Reply::Envelope("<SendUBLInvoiceResponse xmlns=\"http://tempuri.org/\"><SendUBLInvoiceResult "
                               "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" xsi:nil=\"true\"/>"
                               "</SendUBLInvoiceResponse>"));
    EXPECT_FALSE(invoice.SendUBLInvoice("T", kDocument, "K", "", "A"));
    dtp.Answer(kInvoicePath, "GetFormsAuthenticationTicket",
               Reply::Envelope("<GetFormsAuthenticationTicketResponse xmlns=\"http://tempuri.org/\"/>"));
    EXPECT_EQ(invoice.GetFormsAuthenticationTicket("K", "U", "P"), "");

    // An external entity is not resolved.
    dtp.Answer(kInvoicePath, "SendUBLInvoice",
               Reply{200, "text/xml; charset=utf-8",
                     "<?xml version=\"1.0\"?><!DOCTYPE x [<!ENTITY e SYSTEM \"file:///etc/passwd\">]>"
                     "<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body>"
                     "<SendUBLInvoiceResponse xmlns=\"http://tempuri.org/\"><SendUBLInvoiceResult>"
                     "<ServiceResult>Error</ServiceResultDescription>&e;</ServiceResultDescription>"
                     "</SendUBLInvoiceResult></SendUBLInvoiceResponse></s:Body></s:Envelope>"});
    // Either outcome passes, a read answer or an exception, as long as neither carries text from
    // the file the entity names; "root:" is the start of that file's first line on common systems.
    try {
        answer = invoice.SendUBLInvoice("T", kDocument, "K", "", "A");
        ASSERT_TRUE(answer);
        EXPECT_EQ(answer->ServiceResultDescription.Get().find("root:"), std::string::npos);
    } catch (const std::exception& e) {
        EXPECT_EQ(std::string(e.what()).find("root:"), std::string::npos);
    }
}

TEST(DtpBinding, ProducerReceiptAnswerWithEveryKindOfValue) {
    DtpScript dtp;
    const egrowers::IntegrationServiceSoap growers(Proxy(dtp, kGrowersPath));
    // ReceiptPack wraps this hand-written receipt element, which holds options, a base64 return
    // value, a date-time and a decimal.
    dtp.Answer(
        kGrowersPath, "SendReceiptData",
        OperationAnswer("SendReceiptData",
                        ReceiptPack("Successful", "",
                                    "<ReceiptInfoResult><Options><InvoiceOption><index>3</index><Key>k</Key>"
                                    "</InvoiceOption></Options><ServiceResult>Successful</ServiceResult>"
                                    "<UUID>u-1</UUID><ReceiptId>MM2026000000001</ReceiptId>"
                                    "<ReturnValue>PEludm9pY2UvPg==</ReturnValue><StatusCode>1</StatusCode>"
                                    "<ErrorCode>0</ErrorCode><Issuedate>2026-03-01T10:20:30</Issuedate>"
                                    "<TaxTotalAmount>1234.5678</TaxTotalAmount></ReceiptInfoResult>"),
                        true));
    const auto answer = growers.SendReceiptData("T", egrowers::File_::UBL, kDocument, "K", "-1");
    ASSERT_TRUE(answer);
    ASSERT_EQ(answer->Receipts.Get().size(), 1u);
    const egrowers::ReceiptInfoResult& receipt = answer->Receipts.Get()[0];
    // 5 is the record id that ReceiptPack writes, the same text the next test replaces.
    EXPECT_EQ(answer->RecordId.Get(), 5);
    ASSERT_EQ(receipt.Options.Get().size(), 1u);
    EXPECT_EQ(receipt.Options.Get()[0].index_, 3);
    EXPECT_EQ(receipt.ReceiptId.Get(), "MM2026000000001");
    // The base64 return value is decoded back to the document's bytes, and the date's seconds are
    // parsed into a field. An element that is absent, like Createdate, reads as not stored.
    EXPECT_EQ(receipt.ReturnValue.Get(), kDocument);
    EXPECT_EQ(receipt.Issuedate.Get().Second, 30);
    EXPECT_FALSE(receipt.Createdate.Stored());
    // The decimal keeps its text, so "1234.5678" is not rounded through a floating-point value.
    EXPECT_EQ(receipt.TaxTotalAmount.Get().Text, "1234.5678");
}

// Any whole number is a record id; one that cannot be read is left out, and the receipt still reads.
TEST(DtpBinding, ProducerReceiptRecordIdOfAnySize) {
    DtpScript dtp;
    const egrowers::IntegrationServiceSoap growers(Proxy(dtp, kGrowersPath));
    // 4294967296000 is 2^32 times 1000 and needs more than 32 bits. The next value is the lowest
    // 64-bit integer. The last two cannot be read as a 64-bit integer, since the 20-digit number
    // is above 9223372036854775807; both expect "not stored" and a value of 0.
    const struct {
        const char* text;
        bool stored;
        std::int64_t value;
    } cases[] = {{"4294967296000", true, 4294967296000LL},
                 {"-9223372036854775808", true, INT64_MIN},
                 {"kayıt-5", false, 0},
                 {"99999999999999999999", false, 0}};
    for (const auto& c : cases) {
        std::string pack = ReceiptPack("Successful", "", ReceiptInfo("u-1", "MM2026000000001", "Kuyrukta"));
        // The helper's record id is swapped for the case's text and the rest of the pack is left
        // as it is.
        tests::ReplaceAll(pack, "<RecordId>5</RecordId>", std::string("<RecordId>") + c.text + "</RecordId>");
        dtp.Answer(kGrowersPath, "SendReceiptData", OperationAnswer("SendReceiptData", pack, true));
        const auto answer = growers.SendReceiptData("T", egrowers::File_::UBL, kDocument, "K", "-1");
        ASSERT_TRUE(answer) << c.text;
        EXPECT_EQ(answer->RecordId.Stored(), c.stored) << c.text;
        EXPECT_EQ(answer->RecordId.Get(), c.value) << c.text;
        ASSERT_EQ(answer->Receipts.Get().size(), 1u) << c.text;
        // The receipt list still reads even when the record id could not.
        EXPECT_EQ(answer->Receipts.Get()[0].UUID.Get(), "u-1") << c.text;
    }
}

// Parameters that travel under another name than their member's, and the answers of the operations
// without a named result element.
TEST(DtpBinding, RenamedParametersAndUnnamedResults) {
    DtpScript dtp;
    // Every operation not scripted otherwise gets this single SOAP 1.2 reply. ReceiptId 7 is read
    // from it even though its wrapper is named X and not after the operation.
    dtp.server.OnOther(
        Reply::Envelope("<R xmlns=\"http://tempuri.org/\"><X><ReceiptId>7</ReceiptId></X></R>", true));
    const einvoice::IntegrationServiceSoap invoice(Proxy(dtp, "/fatura"));
    const egrowers::IntegrationServiceSoap growers(Proxy(dtp, "/mustahsil"));
    const platform::soap::Decimal amount{"10.50"};
    const platform::soap::DateTime when{2026, 1, 2, 3, 4, 5};

    // The decimal goes out as its text "10.50". Type and TotalAmount go out in this order, under
    // these names.
    invoice.CancelEArchiveInvoice("T", "V", "TUR", amount, when);
    EXPECT_NE(dtp.server.LastRequest().Body.find(
                  "<NS1:Type>TUR</NS1:Type><NS1:TotalAmount>10.50</NS1:TotalAmount>"),
              std::string::npos);
    // The message parameter goes out as lower-case "message".
    invoice.LogServerStatus(when, "C", "mesaj", "D");
    EXPECT_NE(dtp.server.LastRequest().Body.find("<NS1:message>mesaj</NS1:message>"), std::string::npos);
    growers.CancelReceipt("T", "V", "TUR", amount, when);
    EXPECT_NE(dtp.server.LastRequest().Body.find("<NS1:Type>TUR</NS1:Type>"), std::string::npos);
    // Here the type goes out as "Type_", where CancelReceipt sends "Type", and the date is passed
    // as a plain string.
    const auto receipt = growers.CancelReceiptWithOutComplexType("T", "V", "TUR", amount, "2026-01-02");
    EXPECT_NE(dtp.server.LastRequest().Body.find("<NS1:Type_>TUR</NS1:Type_>"), std::string::npos);
    ASSERT_TRUE(receipt);
    EXPECT_EQ(receipt->ReceiptId.Get(), "7");
}

TEST(DtpBinding, ListResultItemsAreEnvelopeStates) {
    DtpScript dtp;
    // The list answer holds two EnvelopeStateResult items, each read like a single envelope state.
    dtp.server.OnOther(OperationAnswer("SendCumulativeInvoiceData",
                                       "<EnvelopeStateResult>" + EnvelopeState("Successful", "bir", "") +
                                           "</EnvelopeStateResult><EnvelopeStateResult>" +
                                           EnvelopeState("Error", "iki", "-") + "</EnvelopeStateResult>"));
    const einvoice::IntegrationServiceSoap invoice(Proxy(dtp, "/fatura"));
    const auto states = invoice.SendCumulativeInvoiceData("T", einvoice::File_::Xml, kDocument, "K", "", "A");
    ASSERT_EQ(states.size(), 2u);
    EXPECT_EQ(states[1].ServiceResult, einvoice::Result::Error);
    EXPECT_EQ(states[1].ServiceResultDescription.Get(), "iki");
}

struct BindingFailureCase {
    std::string name;
    Reply reply;
    // For a fault this is the exact fault string; for a transport error it is a substring of
    // what().
    std::string text;  // what the exception says

    friend void PrintTo(const BindingFailureCase& c, std::ostream* os) { *os << c.name; }
};

class DtpFailure : public ::testing::TestWithParam<BindingFailureCase> {};

// Faults of both SOAP versions, an HTTP error and a stalled service reach the caller as exceptions.
TEST_P(DtpFailure, RaisesWithItsText) {
    const BindingFailureCase& c = GetParam();
    DtpScript dtp;
    // The case name picks the SOAP version. Names containing "12" call the growers binding, and
    // the others call SendUBLInvoice, both on the same "/servis" path.
    const bool soap12 = c.name.find("12") != std::string::npos;
    dtp.Answer("/servis", soap12 ? "SendReceiptData" : "SendUBLInvoice", c.reply);
    auto rio = Proxy(dtp, "/servis");
    // A 300 receive timeout against the TimeOut case's 3000 ms delay makes the stalled reply end
    // as a TransportError. The case's empty text then matches any message.
    rio->HTTPWebNode.ReceiveTimeout = 300;
    try {
        if (soap12) {
            egrowers::IntegrationServiceSoap(rio).SendReceiptData("T", egrowers::File_::UBL, kDocument, "K",
                                                                  "-1");
        } else {
            einvoice::IntegrationServiceSoap(rio).SendUBLInvoice("T", kDocument, "K", "", "A");
        }
        // This line is reached only when the call returned instead of raising.
        ADD_FAILURE() << "no exception";
    } catch (const platform::http::TransportError& e) {
        // Only the HTTP error and the stall may surface as TransportError. Faults of either SOAP
        // version surface as RemoteException, whose FaultString has the markup decoded.
        EXPECT_TRUE(c.name == "Http500" || c.name == "TimeOut") << e.what();
        EXPECT_NE(std::string(e.what()).find(c.text), std::string::npos) << e.what();
    } catch (const platform::soap::RemoteException& e) {
        EXPECT_EQ(e.FaultString, c.text);
    }
}

// Fault12 uses the SOAP 1.2 receiver code. Http500 expects the status number somewhere in the
// message.
INSTANTIATE_TEST_SUITE_P(
    Dtp, DtpFailure,
    ::testing::Values(
        BindingFailureCase{"Fault11", Reply::Fault("Geçersiz belge & <imza>"), "Geçersiz belge & <imza>"},
        BindingFailureCase{"Fault12", Reply::Fault("Şema hatası", {}, true, "soap:Receiver"), "Şema hatası"},
        BindingFailureCase{"Http500", Reply::Http(500, "<html>Sunucu hatası</html>"), "500"},
        BindingFailureCase{"TimeOut", Reply{200, "text/xml", "", std::chrono::milliseconds(3000)}, ""}),
    [](const auto& param) { return param.param.name; });

}  // namespace
}  // namespace morvant::integrators::dtp::testing
