/*
 * Builds one parameterized case per SOAP operation of the e-invoice and e-archive ports. Each case
 * pairs the body BuildRequest writes for a request message with the body it writes for a canned
 * answer. The test serves that answer from a TestIntegratorServer and calls the operation through
 * the generated port. It then compares the recorded SOAPAction and body with the case, and writes
 * the message it read back out again, which must equal the served answer byte for byte. Optional
 * checks assert what a byte comparison cannot show, such as unset optionals staying unset after
 * reading.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "integrators/ing/FIT_ClientEInvoiceServices.h"
#include "integrators/ing/FIT_EArchiveInvoiceService.h"
#include "tests/support/TestIntegratorServer.h"

// FIT's two bindings on their own: every operation goes out over HTTP with its action and its request as
// declared, and what the service answers is read back into the same message.
namespace morvant::integrators::ing {
namespace {

using platform::soap::BuildRequest;
using platform::soap::DateTime;
using platform::soap::Decimal;
using platform::soap::Part;
using platform::soap::THTTPRIO;
using tests::Reply;
using tests::TestIntegratorServer;

// Fills text fields with &, <, >, both quote kinds, Turkish letters, a tab and a newline; the
// expected sendInvoice body shows &, <, > and the double quote escaped while the apostrophe, tab
// and newline go out as they are.
const std::string kHostile = "A&B <c> \"d\" 'e' ĞÜŞİÖÇ ğüşıöç\ttab\nline";

template <class T>
std::string Written(const platform::soap::Port& port, const std::string& operation, const T& message) {
    // Used both for the expected request and, given a response type, for the expected answer, so
    // both sides of every case come from the same serializer.
    return BuildRequest(port, platform::soap::Operation(operation), {Part::Body(message)});
}

// One operation: what goes out, what the service answers, and what must hold of the answer as read.
struct OperationCase {
    // Serves as the SOAPAction the request must carry and as the gtest case name.
    std::string Name;
    // Expected outgoing body, written once when the case is built.
    std::string Request;
    // Body the server replies with, and also what re-serializing the read message must reproduce.
    std::string Answer;
    // Calls the operation through a proxy and writes back what it read.
    std::function<std::string(std::shared_ptr<THTTPRIO>)> Call;
    // Left empty by Case; an empty part is found at position 0, so the check then always passes.
    std::string Shows;  // a part the request must show as it stands
};

// Lets gtest print a failing parameter by its operation name instead of dumping the struct's
// bytes.
void PrintTo(const OperationCase& c, std::ostream* os) {
    *os << c.Name;
}

// PortType, Request and Result are deduced from the pointer to the port's Method member; request
// and answer default to value-initialized messages and the check to none.
template <class PortType, class Request, class Result>
OperationCase Case(const platform::soap::Port& port, std::string name,
                   const platform::soap::Method<Result(Request)> PortType::*method, Request request = {},
                   Result answer = {}, std::function<void(const Result&)> check = {}) {
    OperationCase c{name, Written(port, name, request), Written(port, name, answer), {}, {}};
    // port is captured by reference, so the Port object must outlive every run of the case.
    c.Call = [&port, name, method, request, check](std::shared_ptr<THTTPRIO> rio) {
        // A fresh port object is built on the given proxy for each call, and the operation is
        // invoked through the member pointer.
        const Result got = (PortType(std::move(rio)).*method)(request);
        // The check runs before re-serialization; an ASSERT failing inside it returns only from
        // the lambda, and the byte comparison still happens.
        if (check) {
            check(got);
        }
        return Written(port, name, got);
    };
    return c;
}

AmountType Amount(const char* text) {
    AmountType a;
    a.currencyID = "TRY";
    a.Text = Decimal{text};
    return a;
}

// Each Edit() call reaches the same stored part, so back() after emplace_back() edits the element
// just added.
InvoiceType FullInvoice() {
    InvoiceType invoice;
    invoice.ProfileID = "TICARIFATURA";
    invoice.UUID = "0f1e2d3c-4b5a-6978-8796-a5b4c3d2e1f0";
    // A leap day, so the date must survive writing and reading unchanged.
    invoice.IssueDate = {2024, 2, 29, {}};
    invoice.InvoiceTypeCode = "SATIS";
    // The second, empty note checks that an empty string element round-trips.
    invoice.Note = std::vector<std::string>{kHostile, ""};
    invoice.DocumentCurrencyCode = "TRY";
    PartyType& supplier = invoice.AccountingSupplierParty;
    supplier.PartyIdentification.Edit().emplace_back().ID.Text = "1234567890";
    supplier.PartyIdentification.Edit().back().ID.schemeID = "VKN";
    supplier.PartyIdentification.Edit().emplace_back().ID.Text = "TR&<x>";
    supplier.PostalAddress.Edit().CityName = "İstanbul";
    supplier.Contact.Edit().OtherCommunication.Edit().emplace_back().Channel = "e-posta";
    supplier.AgentParty.Edit().Person.Edit().FirstName = "Ayşe";
    invoice.TaxTotal.Edit().emplace_back().TaxAmount = Amount("18.00");
    TaxSubTotal& sub = invoice.TaxTotal.Edit().back().TaxSubtotal.Edit().emplace_back();
    sub.TaxAmount = Amount("18.00");
    sub.Percent = Decimal{"18"};
    sub.TaxCategory.TaxScheme.Name_ = "KDV";
    invoice.LegalMonetaryTotal.PayableAmount = Amount("118.000000000000000001");
    InvoiceLine& line = invoice.InvoiceLine.Edit().emplace_back();
    line.ID = "1";
    line.InvoicedQuantity.unitCode = "C62";
    line.InvoicedQuantity.Text = Decimal{"2.5"};
    line.Item.Name_ = kHostile;
    DocumentReferenceType& ref = invoice.AdditionalDocumentReference.Edit().emplace_back();
    ref.ID.Text = "XSLT";
    ref.Attachment.Edit().EmbeddedDocumentBinaryObject.Edit().mimeCode = "application/xml";
    // Non-text bytes, including a zero byte, in the embedded binary object.
    ref.Attachment.Edit().EmbeddedDocumentBinaryObject.Edit().Text = {'<', 0,
                                                                      static_cast<std::uint8_t>(0xff)};
    invoice.Status = Status{};
    return invoice;
}

// Takes the case by value and returns it with the part the request body must contain.
OperationCase Showing(OperationCase c, std::string part) {
    c.Shows = std::move(part);
    return c;
}

std::vector<OperationCase> EInvoiceCases() {
    const auto& port = ClientEInvoiceServicesPort_();
    using P = ClientEInvoiceServicesPort;

    sendUBLRequest ubl;
    ubl.VKN_TCKN = "1234567890";
    ubl.SenderIdentifier = std::string();  // set empty: written as an empty element
    ubl.DocType = "INVOICE";
    sendUBLResponse ublAnswer;
    ublAnswer.Response.push_back({"env-1", "uuid-1", "ABC2024000000001", {}});
    // A quoted UUID and the hostile text as ID; only this item gets a CustInvID.
    ublAnswer.Response.push_back({"env-1", "uuid-\"2\"", kHostile, {}});
    ublAnswer.Response.back().CustInvID = "C&1";

    getUBLResponse docs;
    // One empty and one non-empty binary item, so both forms round-trip.
    docs.DocData = {{}, {'P', 'K', 3, 4}};

    sendInvoiceListRequest list;
    // A fully filled invoice next to a default one.
    list.Invoice = {FullInvoice(), InvoiceType{}};
    getInvoiceListResponse invoices;
    invoices.InvoiceList = std::vector<InvoiceType>{FullInvoice()};

    getUserListResponse users;
    users.User.push_back({"1234567890", {}, {}, {}, {}, {}});
    users.User.back().FirstCreationTime = DateTime{2024, 1, 2, 3, 4, 5, 0, 180};
    // A 100000-character title checks that long text is neither cut nor lost.
    users.User.back().Title = std::string(100000, 'x');

    getInvoiceStatusRequest statusRequest;
    // The second field is left unset and, as the expected body shows, is not written.
    statusRequest.InvoiceStatusRequest.push_back({"1234567890", {}, "uuid-1", "OUTBOUND"});
    getInvoiceStatusResponse statuses;
    statuses.InvoiceStatusResponse.push_back({"uuid-1", {}, {}, {}, {}});

    return {
        // The namespace keeps its single slash; the unset receiver stays out, the empty sender and the
        // empty zip are written as empty elements.
        Showing(Case(port, "sendUBL", &P::sendUBL, ubl, ublAnswer,
                     std::function<void(const sendUBLResponse&)>([](const sendUBLResponse& a) {
                         // ASSERT ends the lambda before the indexing below if the count is wrong.
                         ASSERT_EQ(a.Response.size(), 2u);
                         EXPECT_FALSE(a.Response[0].CustInvID.Stored());
                         EXPECT_EQ(a.Response[1].UUID, "uuid-\"2\"");
                         EXPECT_EQ(a.Response[1].ID, kHostile);
                     })),
                "<NS1:sendUBLRequest xmlns:NS1=\"http:/fitbulut.com/eInvoice/\"><NS1:VKN_TCKN>1234567890</"
                "NS1:VKN_TCKN><NS1:SenderIdentifier/><NS1:DocType>INVOICE</NS1:DocType><NS1:DocData/>"
                "</NS1:sendUBLRequest>"),
        Case(port, "getUBLList", &P::getUBLList),
        Case(port, "getUBL", &P::getUBL, getUBLRequest{}, docs),
        Case(port, "getEnvelopeStatus", &P::getEnvelopeStatus),
        Case(port, "getInvoiceView", &P::getInvoiceView),
        Case(port, "getUserList", &P::getUserList, getUserListRequest{}, users,
             std::function<void(const getUserListResponse&)>([](const getUserListResponse& a) {
                 ASSERT_EQ(a.User.size(), 1u);
                 EXPECT_FALSE(a.User[0].AliasCreationTime.Stored());
                 EXPECT_EQ(a.User[0].FirstCreationTime.Get().OffsetMinutes, 180);
                 EXPECT_EQ(a.User[0].Title.Get().size(), 100000u);
             })),
        Case(port, "sendInvoiceList", &P::sendInvoiceList, list),
        Case(port, "getInvoiceList", &P::getInvoiceList, getInvoiceListRequest{}, invoices,
             std::function<void(const getInvoiceListResponse&)>([](const getInvoiceListResponse& a) {
                 ASSERT_EQ(a.InvoiceList.Get().size(), 1u);
                 const InvoiceType& read = a.InvoiceList.Get()[0];
                 EXPECT_EQ(read.Note.Get()[0], kHostile);
                 EXPECT_EQ(read.LegalMonetaryTotal.PayableAmount.Text.Text, "118.000000000000000001");
                 EXPECT_FALSE(read.LineCountNumeric.Stored());
                 EXPECT_FALSE(read.AccountingSupplierParty.PartyIdentification.Get()[1].ID.schemeID.Stored());
             })),
        Case(port, "sendAR", &P::sendAR),
        // The request's items go out under the name the port gives the parameter last.
        Showing(
            Case(port, "getInvoiceStatus", &P::getInvoiceStatus, statusRequest, statuses),
            "<NS1:getInvoiceStatusRequest "
            "xmlns:NS1=\"http:/fitbulut.com/eInvoice/\"><NS1:InvoiceStatusResponse>"
            "<NS1:VKN_TCKN>1234567890</NS1:VKN_TCKN><NS1:UUID>uuid-1</NS1:UUID><NS1:Type>OUTBOUND</NS1:Type>"
            "</NS1:InvoiceStatusResponse></NS1:getInvoiceStatusRequest>"),
        Case(port, "storeUBL", &P::storeUBL),
    };
}

// Same pattern as EInvoiceCases for the e-archive port; sendInvoice and sendEnvelope share the
// request message.
std::vector<OperationCase> EArchiveCases() {
    const auto& port = eArsivInvoicePort();
    using P = eArsivInvoicePortType;

    sendInvoiceRequestType invoice;
    invoice.senderID = "1234567890";
    invoice.receiverID = kHostile;
    invoice.docType = "XML";
    invoice.hash = "d41d8cd98f00b204e9800998ecf8427e";
    invoice.binaryData = {'P', 'K'};
    sendInvoiceResponseType accepted;
    accepted.Detail = kHostile;
    accepted.Result.Result = ResultType::SUCCESS;
    PreCheckSuccess& first = accepted.preCheckSuccessResults.Edit().emplace_back();
    first.UUID = std::string("u1");
    first.InvoiceNumber = std::string("ABC1");
    first.SuccessDesc = std::string("ok");
    accepted.preCheckSuccessResults.Edit().emplace_back().SuccessCode = std::int32_t{7};
    sendInvoiceResponseType unknownResult;
    unknownResult.Result.Result = platform::soap::Enum<ResultType>::Unknown("PARTIAL");

    getInvoiceDocumentResponseType document;
    // An unknown output type that only the byte comparison of the answer covers.
    document.outputType = Enum<ResponsiveOutputType>::Unknown("DOCX");

    reconciliationServiceResponseType reconciliation;
    reconciliationResponseType& inner = reconciliation.reconciliationResponse.Edit();
    inner.failedCurrencyInfoTypeList.emplace_back().currencyCode = "TRY";
    // A nested list inside a list element, with a decimal whose trailing zero must survive.
    inner.failedCurrencyInfoTypeList.back().invoiceInfoTypeList.emplace_back().totalAmount = Decimal{"1.10"};

    invIdGenerationResponse generated;
    generated.result = result2{};
    generated.issue_time = std::string("12:00:00");

    getUserListRequest_ userList;
    userList.vkn = "1234567890";

    return {
        Showing(
            Case(port, "sendInvoice", &P::sendInvoice, invoice, accepted,
                 std::function<void(const sendInvoiceResponseType&)>([](const sendInvoiceResponseType& a) {
                     // Compared with == inside EXPECT_TRUE rather than EXPECT_EQ.
                     EXPECT_TRUE(a.Result.Result == ResultType::SUCCESS);
                     EXPECT_FALSE(a.preCheckErrorResults.Stored());
                     ASSERT_EQ(a.preCheckSuccessResults.Get().size(), 2u);
                     EXPECT_EQ(a.preCheckSuccessResults.Get()[1].SuccessCode.Get(), 7);
                     EXPECT_EQ(a.Detail, kHostile);
                 })),
            "<NS1:sendInvoiceRequestType xmlns:NS1=\"http://fitbulut.com/earchive/invoice\"><senderID>"
            "1234567890</senderID><receiverID>A&amp;B &lt;c&gt; &quot;d&quot; 'e' ĞÜŞİÖÇ ğüşıöç\ttab\nline"
            "</receiverID><docType>XML</docType><fileName/><hash>d41d8cd98f00b204e9800998ecf8427e</hash>"
            "<binaryData>UEs=</binaryData></NS1:sendInvoiceRequestType>"),
        Case(port, "sendEnvelope", &P::sendEnvelope, invoice, unknownResult,
             std::function<void(const sendInvoiceResponseType&)>([](const sendInvoiceResponseType& a) {
                 EXPECT_FALSE(a.Result.Result.Known());
                 EXPECT_EQ(a.Result.Result.UnknownText(), "PARTIAL");
             })),
        Case(port, "getStatus", &P::getStatus),
        Case(port, "getSignedInvoice", &P::getSignedInvoice),
        Case(port, "getInvoiceDocument", &P::getInvoiceDocument, getInvoiceDocumentRequestType{}, document),
        Case(port, "cancelInvoice", &P::cancelInvoice),
        Case(port, "reconciliationCheck", &P::reconciliationCheck, reconciliationServiceRequestType{},
             reconciliation),
        Case(port, "sendReport", &P::sendReport),
        Case(port, "retriggerOperation", &P::retriggerOperation),
        Case(port, "detailedInvoiceQuery", &P::detailedInvoiceQuery),
        Case(port, "generateInvID", &P::generateInvID, invIdGenerationRequest{}, generated),
        Case(port, "getReportStatus", &P::getReportStatus),
        Case(port, "getReportList", &P::getReportList),
        Case(port, "getReportData", &P::getReportData),
        Case(port, "getReportDetail", &P::getReportDetail, getReportDetailRequest{},
             getReportDetailResponse{},
             std::function<void(const getReportDetailResponse&)>([](const getReportDetailResponse& a) {
                 // A default answer: neither optional may come back stored after reading.
                 EXPECT_FALSE(a.invoiceCount.Stored());
                 EXPECT_FALSE(a.totalAmount.Stored());
             })),
        Case(port, "approveReport", &P::approveReport),
        Showing(Case(port, "getUserList", &P::getUserList, userList),
                "<NS1:getUserListRequest xmlns:NS1=\"http:/fitbulut.com/earchive/getuserlist\"><NS1:vkn>"
                "1234567890</NS1:vkn></NS1:getUserListRequest>"),
    };
}

class FitOperation : public ::testing::TestWithParam<OperationCase> {};

TEST_P(FitOperation, GoesOutAsDeclaredAndReadsItsAnswerBack) {
    TestIntegratorServer server;
    // Any request gets the case's answer with a 200 status and an XML content type.
    server.OnOther(Reply{200, "text/xml; charset=utf-8", GetParam().Answer, {}});
    auto rio = std::make_shared<THTTPRIO>();
    rio->URL = server.Url("/fit");

    // Done before inspecting the server, so LastRequest holds the request this call made.
    const std::string reread = GetParam().Call(rio);

    const auto seen = server.LastRequest();
    EXPECT_EQ(seen.SoapAction, GetParam().Name);
    EXPECT_EQ(seen.Body, GetParam().Request);
    EXPECT_EQ(reread, GetParam().Answer);
    // The body is streamed on failure so the missing part can be located.
    EXPECT_NE(seen.Body.find(GetParam().Shows), std::string::npos) << seen.Body;
}

// Operation names are valid test names; getUserList occurs in both suites but under different
// instantiation prefixes.
std::string CaseName(const ::testing::TestParamInfo<OperationCase>& info) {
    return info.param.Name;
}

INSTANTIATE_TEST_SUITE_P(EInvoice, FitOperation, ::testing::ValuesIn(EInvoiceCases()), CaseName);
INSTANTIATE_TEST_SUITE_P(EArchive, FitOperation, ::testing::ValuesIn(EArchiveCases()), CaseName);

}  // namespace
}  // namespace morvant::integrators::ing
