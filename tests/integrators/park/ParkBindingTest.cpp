/*
 * Exercises the Park SOAP bindings directly, without the adapter. Requests are built with
 * BuildRequest and printed as outlines by the fixture's Shape, and answers are parsed with
 * ReadAnswer and ReadResult. The e-Fatura and e-Arşiv tests check actions, element names,
 * attributes, fields that are always written, required values and enum names. The e-despatch port
 * is covered by a table of cases, one per operation, each run against a test server that answers
 * with a result element named after the operation. A last test keeps that table in step with the
 * port's operation list.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ParkFixture.h"
#include "integrators/park/earsiv/ParkEArchiveMessages.h"
#include "integrators/park/efatura/ParkEFaturaMessages.h"
#include "integrators/park/eirsaliye/ParkeDespatchService.h"

// The bindings on their own: how their declarations travel, without the adapter.
namespace morvant::integrators::park::testing {
namespace {

using platform::soap::BuildRequest;
using platform::soap::Part;
using platform::soap::ReadAnswer;
using platform::soap::ReadResult;

// Wraps any message as the body of the Login operation only to have a request to print; the
// outline shows how the message itself is written.
template <class T>
std::string BareShape(const T& message) {
    return Shape(BuildRequest(efatura::IntegrationServicePort(),
                              efatura::IntegrationServiceOperation("Login"), {Part::Body(message)}));
}

TEST(ParkEFaturaBinding, EveryActionIsTheOperationNameExceptTheInvoiceAnswer) {
    // The action is the service namespace plus the operation name, except for SendInvoiceResponse,
    // whose action ends in "SendInvoiceResponseMethod".
    for (std::string_view name : efatura::kOperationNames) {
        const auto& op = efatura::IntegrationServiceOperation(name);
        const std::string last =
            name == "SendInvoiceResponse" ? "SendInvoiceResponseMethod" : std::string(name);
        EXPECT_EQ(platform::soap::SoapActionOf(efatura::IntegrationServicePort(), op),
                  efatura::kParkServiceNs + last);
    }
    efatura::SendInvoiceResponseMethod answer;
    // Two default base64 items print as two empty APPRESPONSE leaves, so each list item travels
    // even when it is empty.
    answer.SendInvoiceResponseRequest.Edit().APPRESPONSE = std::vector<efatura::base64Binary>(2);
    EXPECT_EQ(Shape(BuildRequest(efatura::IntegrationServicePort(),
                                 efatura::IntegrationServiceOperation("SendInvoiceResponse"),
                                 {Part::Body(answer)})),
              "park:SendInvoiceResponseMethod\n"
              "  park:SendInvoiceResponseRequest\n"
              "    APPRESPONSE=\n"
              "    APPRESPONSE=\n");
}

TEST(ParkEFaturaBinding, InvoiceListsHeadersAndAlwaysWrittenNumbers) {
    efatura::LoadInvoice load;
    auto& invoices = load.LoadInvoiceRequest.Edit().INVOICE.Edit();
    // The first invoice has content only; the second adds a header and an ID, and the outline
    // shows ID as an attribute of INVOICE and TO_ as the element TO.
    invoices.emplace_back().CONTENT = efatura::base64Binary{{'A', 'g'}, {}};
    efatura::INVOICE& full = invoices.emplace_back();
    full.CONTENT = efatura::base64Binary{{'x'}, {}};
    full.HEADER.Edit().TO_ = std::string("urn:mail:a");
    full.ID = std::string("ABC");
    EXPECT_EQ(BareShape(load),
              "park:LoadInvoice\n"
              "  park:LoadInvoiceRequest\n"
              "    INVOICE\n"
              "      CONTENT=QWc=\n"
              "    INVOICE @ID=ABC\n"
              "      HEADER\n"
              "        TO=urn:mail:a\n"
              "      CONTENT=eA==\n");

    // In Park's own classes numbers and enumerations always travel, also at zero.
    efatura::GetSerial serial;
    // Only prefix is set, yet Year and serialTypes still appear with their zero values, 0 and All.
    serial.prefix = std::string();
    EXPECT_EQ(BareShape(serial),
              "park:GetSerial\n"
              "  park:prefix=\n"
              "  park:Year=0\n"
              "  park:serialTypes=All\n");

    // A status carries the invoice's attributes and elements first.
    efatura::INVOICE_STATUS st;
    // UUID goes out as an attribute, and this top-level element takes the wsdl prefix.
    st.UUID = std::string("U");
    st.CONTENT = efatura::base64Binary{};
    st.STATUS_CODE = std::string("1300");
    EXPECT_EQ(BareShape(st),
              "wsdl:INVOICE_STATUS @UUID=U\n"
              "  CONTENT=\n"
              "  STATUS_CODE=1300\n");
}

TEST(ParkEFaturaBinding, AnswersReadWhatArrives) {
    const auto answer = ReadAnswer(
        efatura::IntegrationServicePort(), efatura::IntegrationServiceOperation("GetInvoice"),
        Reply::Envelope(
            "<GetInvoiceResponse xmlns=\"" + efatura::kParkServiceNs +
            "\"><GetInvoiceResult><INVOICE xmlns=\"\" ID=\"A&amp;1\"><HEADER><SENDER>1</SENDER>"
            "<GIB_STATUS_CODE>1300</GIB_STATUS_CODE></HEADER></INVOICE><INVOICE xmlns=\"\" UUID=\"u\"/>"
            "</GetInvoiceResult></GetInvoiceResponse>")
            .Body);
    // The escaped "A&amp;1" is read as "A&1", the text 1300 is read as the number 1300, and the
    // second invoice has no ID attribute, so its ID stays unstored.
    const auto read = ReadResult<efatura::GetInvoiceResponse>(answer);
    ASSERT_TRUE(read.GetInvoiceResult.Stored());
    ASSERT_EQ(read.GetInvoiceResult.Get().size(), 2u);
    EXPECT_EQ(read.GetInvoiceResult.Get()[0].ID.Get(), "A&1");
    EXPECT_EQ(read.GetInvoiceResult.Get()[0].HEADER.Get().GIB_STATUS_CODE.Get(), 1300);
    EXPECT_FALSE(read.GetInvoiceResult.Get()[1].ID.Stored());

    const auto login = ReadResult<efatura::LoginResponse>(ReadAnswer(
        efatura::IntegrationServicePort(), efatura::IntegrationServiceOperation("Login"),
        Reply::Envelope(
            "<LoginResponse xmlns=\"" + efatura::kParkServiceNs +
            "\"><LoginResult><Message>Şifre &lt;hatalı&gt;</Message></LoginResult></LoginResponse>")
            .Body));
    // No IsSuccessLogin element arrived and the flag reads false, while the escaped message is
    // read as plain text.
    EXPECT_FALSE(login.LoginResult.Get().IsSuccessLogin);
    EXPECT_EQ(login.LoginResult.Get().Message_.Get(), "Şifre <hatalı>");
}

TEST(ParkEArchiveBinding, RequiredFlagsAndRenamedValues) {
    // Only an empty EARSIV_PROPERTIES is created, yet the outline shows EARSIV_FLAG=Y and
    // EARSIV_TYPE=INTERNET, so these required fields carry values nobody set.
    earsiv::ArchiveInvoiceExtendedRequest request;
    request.ArchiveInvoiceExtendedContent.Edit().emplace_back().EARSIV_PROPERTIES.Edit();
    const auto& op = earsiv::EArchiveOperation("WriteToArchiveExtended");
    EXPECT_EQ(Shape(BuildRequest(earsiv::EArchiveServicePort(), op.Op,
                                 {Part::Param(op.RequestParam, request, op.ParamNamespace)})),
              "park:WriteToArchiveExtended\n"
              "  archive:ArchiveInvoiceExtendedRequest\n"
              "    ArchiveInvoiceExtendedContent\n"
              "      INVOICE_PROPERTIES\n"
              "        EARSIV_FLAG=Y\n"
              "        EARSIV_PROPERTIES\n"
              "          EARSIV_TYPE=INTERNET\n");
    // An enum value's written name can differ from its identifier: YEVMIYE_BERATI goes out with a
    // space.
    EXPECT_EQ(platform::soap::EnumName(earsiv::SoapEnumOf(earsiv::DOC_TYPE{}),
                                       static_cast<std::size_t>(earsiv::DOC_TYPE::YEVMIYE_BERATI)),
              "YEVMIYE BERATI");
    EXPECT_EQ(earsiv::EArchiveOperations().size(), 22u);
    EXPECT_EQ(earsiv::EArchiveOperation("CopyToArchive").RequestParam, "ArchiveInvoiceCopyRequest");
    EXPECT_TRUE(earsiv::EArchiveOperation("Logout").ResultRequired);
}

TEST(ParkDespatchBinding, AnswerWithErrorAndReturnFillsBoth) {
    const auto& op = eirsaliye::EIrsaliyeOperation("SendDespatchAdvice");
    // INTL_TXN_ID is 5000000000, more than 32 bits hold, so the reader must keep it in a wider
    // integer; the same answer also fills ERROR_TYPE.
    const auto answer = ReadResult<eirsaliye::SendDespatchAdviceResponse>(ReadAnswer(
        eirsaliye::EIrsaliyeServicePort(), op.Op,
        DespatchAnswer("SendDespatchAdvice", RequestReturn(0, 5000000000) + ErrorType("Hata & <x>")).Body));
    EXPECT_EQ(answer.REQUEST_RETURN.Get().INTL_TXN_ID, 5000000000);
    EXPECT_EQ(answer.ERROR_TYPE.Get().ERROR_SHORT_DES.Get(), "Hata & <x>");
    EXPECT_EQ(eirsaliye::EIrsaliyeOperations().size(), 21u);
    EXPECT_EQ(eirsaliye::EIrsaliyeOperation("SendDespatchAdviceGetResponse").ResultNamespace, "");
    EXPECT_EQ(eirsaliye::EIrsaliyeOperation("SendDespatchAdviceGetResponse").Op.ReturnName,
              "SendDespatchAdviceGetResponseResult");
    EXPECT_EQ(eirsaliye::EIrsaliyeOperation("DespatchUserList").ResultItemName, "GIBUSER");
    EXPECT_EQ(eirsaliye::EIrsaliyeOperation("GetDespatchAdviceStatus").Params.front(),
              "getAdviceStatusRequest");
}

// ---- every operation of the e-despatch port

// One operation: how it is called and what must hold of what it read, the content of the result element the
// service answers, and the request's body as the service receives it.
struct DespatchCase {
    std::string Name;
    // Runs the operation on a client bound to the test server and checks what it read with gtest
    // expectations.
    std::function<void(const eirsaliye::EIrsaliyeServiceSoap&)> Call;
    // Inner XML placed inside <NameResult>; an empty string gives an empty result element.
    std::string Result;
    // The expected Shape outline of the request body as the server received it.
    std::string Request;
};

// Lets gtest print a case by its name instead of its bytes.
void PrintTo(const DespatchCase& c, std::ostream* os) {
    *os << c.Name;
}

// Puts one or two items in each list together with escapable text, so the ParkDespatchModelUblText
// case shows how every list wraps its items.
eirsaliye::PARKDespatchType FullDespatch() {
    eirsaliye::PARKDespatchType despatch;
    despatch.UUID = std::string("u-1");
    despatch.GonderenFirma.Edit().Unvan = std::string("Ağ & <Şti>");
    despatch.DorsePlaka.Edit().emplace_back().PlakaNo = std::string("34 ABC 1");
    despatch.DorsePlaka.Edit().emplace_back().PlakaNo = std::string("34 ABC 2");
    despatch.SoforBilgileri.Edit().emplace_back().Adi = std::string("Ayşe");
    // One of the two notes is empty, so an empty string item must still be written as an empty
    // element.
    despatch.Notes = std::vector<std::string>{"not \"1\"", ""};
    despatch.IrsaliyeSatirlari.Edit().emplace_back().Miktar = platform::soap::Decimal{"2.5"};
    despatch.AdditionalDocumentReferences.Edit().emplace_back().ID = std::string("SİP-1");
    return despatch;
}

std::vector<DespatchCase> DespatchCases() {
    using S = eirsaliye::EIrsaliyeServiceSoap;

    // Requests are built before the table and captured by value, so each Call holds its own copy.
    eirsaliye::GetDespatchAdviceRequest despatches;
    despatches.REQUEST_HEADER.Edit().SESSION_ID = std::string("s-1");
    despatches.SEARCH_KEY.Edit().LIMIT = 10;
    despatches.SEARCH_KEY.Edit().TO_ = std::string("urn:mail:irsaliyepk@a");

    eirsaliye::GetReceiptAdviceRequest receipts;
    // TO_ set to an empty string still travels as an empty TO element.
    receipts.SEARCH_KEY.Edit().TO_ = std::string();
    receipts.SEARCH_KEY.Edit().DESPATCH_UUID = std::string("u-1");

    eirsaliye::SendReceiptAdviceRequest receipt;
    receipt.SENDER.Edit().vkn = std::string("0680012345");
    receipt.RECEIVER.Edit().vkn = std::string("1234567890");
    receipt.RECEIVER.Edit().alias = std::string("urn:mail:<pk>&");

    eirsaliye::MarkDespatchAdviceRequest despatchMark;
    despatchMark.MARK.Edit().value = std::string("READ");
    despatchMark.MARK.Edit().DESPATCHADVICEINFO.Edit().emplace_back().UUID = std::string("u-1");
    despatchMark.MARK.Edit().DESPATCHADVICEINFO.Edit().emplace_back().ID = std::string("IRS1");

    // A single default info still prints as an empty RECEIPTADVICEINFO leaf.
    eirsaliye::MarkReceiptAdviceRequest receiptMark;
    receiptMark.MARK.Edit().RECEIPTADVICEINFO.Edit().emplace_back();

    return {
        {"Login", [](const S& s) { EXPECT_EQ(s.Login("kullanıcı", "Ağ & <ışık>").SessionId.Get(), "s-1"); },
         "<IsSuccessLogin>true</IsSuccessLogin><SessionId>s-1</SessionId>",
         "tempuri:Login\n"
         "  tempuri:userName=kullanıcı\n"
         "  tempuri:password=Ağ & <ışık>\n"},
        {"Logout", [](const S& s) { EXPECT_EQ(s.Logout("s-1"), 5000000000); }, "5000000000",
         "tempuri:Logout\n"
         "  tempuri:sessionId=s-1\n"},
        // The despatch query's key is the second class of the name, its TO_ written "TO".
        {"GetDespatchAdvice", [despatches](const S& s) { s.GetDespatchAdvice(despatches); }, "",
         "tempuri:GetDespatchAdvice\n"
         "  wsdl:getDespatchRequest\n"
         "    REQUEST_HEADER\n"
         "      SESSION_ID=s-1\n"
         "    SEARCH_KEY\n"
         "      LIMIT=10\n"
         "      TO=urn:mail:irsaliyepk@a\n"},
        {"GetReceiptAdvice", [receipts](const S& s) { s.GetReceiptAdvice(receipts); }, "",
         "tempuri:GetReceiptAdvice\n"
         "  wsdl:getReceiptRequest\n"
         "    SEARCH_KEY\n"
         "      TO=\n"
         "      DESPATCH_UUID=u-1\n"},
        {"GetReceiptAdviceStatus", [](const S& s) { s.GetReceiptAdviceStatus({}); }, "",
         "tempuri:GetReceiptAdviceStatus\n"
         "  wsdl:getReceiptAdviceStatusRequest=\n"},
        {"GetDespatchAdviceStatus", [](const S& s) { s.GetDespatchAdviceStatus({}); }, "",
         "tempuri:GetDespatchAdviceStatus\n"
         "  wsdl:getAdviceStatusRequest=\n"},
        {"SendDespatchAdvice",
         [](const S& s) { EXPECT_EQ(s.SendDespatchAdvice({}).REQUEST_RETURN.Get().INTL_TXN_ID, 5000000000); },
         RequestReturn(0, 5000000000),
         "tempuri:SendDespatchAdvice\n"
         "  wsdl:SendDespatchAdviceRequest\n"
         "    ID_ASSIGN_FLAG=false\n"},
        {"SendDespatchAdviceGetResponse", [](const S& s) { s.SendDespatchAdviceGetResponse({}); }, "",
         "tempuri:SendDespatchAdviceGetResponse\n"
         "  wsdl:SendDespatchAdviceRequest\n"
         "    ID_ASSIGN_FLAG=false\n"},
        {"LoadDespatchAdvice",
         [](const S& s) {
             // The result holds only ERROR_TYPE, and its escaped description is read back as plain
             // text.
             EXPECT_EQ(s.LoadDespatchAdvice({}).ERROR_TYPE.Get().ERROR_SHORT_DES.Get(), "Hata & <x>");
         },
         ErrorType("Hata & <x>"),
         "tempuri:LoadDespatchAdvice\n"
         "  wsdl:LoadDespatchAdviceRequest=\n"},
        // A receipt's parties are attributes only, as a despatch's are.
        {"SendReceiptAdvice", [receipt](const S& s) { s.SendReceiptAdvice(receipt); }, "",
         "tempuri:SendReceiptAdvice\n"
         "  wsdl:SendReceiptAdviceRequest\n"
         "    SENDER @vkn=0680012345=\n"
         "    RECEIVER @vkn=1234567890 @alias=urn:mail:<pk>&=\n"},
        {"SendReceiptAdviceGetResponse", [](const S& s) { s.SendReceiptAdviceGetResponse({}); }, "",
         "tempuri:SendReceiptAdviceGetResponse\n"
         "  wsdl:SendReceiptAdviceRequest=\n"},
        {"LoadReceiptAdvice", [](const S& s) { s.LoadReceiptAdvice({}); }, "",
         "tempuri:LoadReceiptAdvice\n"
         "  wsdl:LoadReceiptAdviceRequest=\n"},
        // A mark holds its despatch or receipt infos inline, each under its class's name.
        {"MarkDespatchAdvice", [despatchMark](const S& s) { s.MarkDespatchAdvice(despatchMark); }, "",
         "tempuri:MarkDespatchAdvice\n"
         "  wsdl:markDespatchAdviceRequest\n"
         "    MARK @value=READ\n"
         "      DESPATCHADVICEINFO @UUID=u-1=\n"
         "      DESPATCHADVICEINFO @ID=IRS1=\n"},
        {"MarkReceiptAdvice", [receiptMark](const S& s) { s.MarkReceiptAdvice(receiptMark); }, "",
         "tempuri:MarkReceiptAdvice\n"
         "  wsdl:markReceiptAdviceRequest\n"
         "    MARK\n"
         "      RECEIPTADVICEINFO=\n"},
        // GİB's users come as items of the result, their TYPE_ and UNIT_ written "TYPE" and "UNIT".
        {"DespatchCheckUser",
         [](const S& s) {
             // The second GIBUSER carries only IDENTIFIER, so its TYPE_ stays unstored rather than
             // empty.
             const auto users = s.DespatchCheckUser("1234567890", "s-1");
             ASSERT_EQ(users.size(), 2u);
             EXPECT_EQ(users[0].TITLE.Get(), "Ağ & <Şti>");
             EXPECT_EQ(users[0].TYPE_.Get(), "OZEL");
             EXPECT_EQ(users[0].UNIT_.Get(), "Merkez");
             EXPECT_EQ(users[1].IDENTIFIER.Get(), "2");
             EXPECT_FALSE(users[1].TYPE_.Stored());
         },
         "<GIBUSER><IDENTIFIER>1234567890</IDENTIFIER><TITLE>Ağ &amp; &lt;Şti&gt;</TITLE><TYPE>OZEL</TYPE>"
         "<UNIT>Merkez</UNIT></GIBUSER><GIBUSER><IDENTIFIER>2</IDENTIFIER></GIBUSER>",
         "tempuri:DespatchCheckUser\n"
         "  tempuri:vknTckn=1234567890\n"
         "  tempuri:sessionId=s-1\n"},
        {"DespatchUserList", [](const S& s) { EXPECT_TRUE(s.DespatchUserList("s-1").empty()); }, "",
         "tempuri:DespatchUserList\n"
         "  tempuri:sessionId=s-1\n"},
        // Park's despatch object with every list: each list encloses its items under their own names.
        {"ParkDespatchModelUblText",
         [](const S& s) {
             // The result text is base64, and the call returns the decoded bytes; "PD94" must give
             // the three bytes compared.
             EXPECT_EQ(s.ParkDespatchModelUblText(FullDespatch(), "s-1"),
                       (platform::soap::Bytes{'<', '?', 'x'}));
         },
         "PD94",
         "tempuri:ParkDespatchModelUblText\n"
         "  tempuri:despatch\n"
         "    tempuri:UUID=u-1\n"
         "    tempuri:GonderenFirma\n"
         "      tempuri:Unvan=Ağ & <Şti>\n"
         "    tempuri:DorsePlaka\n"
         "      tempuri:DorsePlakaObj\n"
         "        tempuri:PlakaNo=34 ABC 1\n"
         "      tempuri:DorsePlakaObj\n"
         "        tempuri:PlakaNo=34 ABC 2\n"
         "    tempuri:SoforBilgileri\n"
         "      tempuri:SoforBilgileriObj\n"
         "        tempuri:Adi=Ayşe\n"
         "    tempuri:Notes\n"
         "      tempuri:string=not \"1\"\n"
         "      tempuri:string=\n"
         "    tempuri:IrsaliyeSatirlari\n"
         "      tempuri:IrsaliyeSatirlari\n"
         "        tempuri:Miktar=2.5\n"
         "    tempuri:AdditionalDocumentReferences\n"
         "      tempuri:AdditionalDocumentReferenceDespatchObj\n"
         "        tempuri:ID=SİP-1\n"
         "  tempuri:sessionId=s-1\n"},
        {"IrsaliyeQRCodeCreate",
         [](const S& s) { EXPECT_EQ(s.IrsaliyeQRCodeCreate("u-1", "s-1"), "QR & <kod>"); },
         "QR &amp; &lt;kod&gt;",
         "tempuri:IrsaliyeQRCodeCreate\n"
         "  tempuri:uuid=u-1\n"
         "  tempuri:sessionId=s-1\n"},
        {"ParkObjectSendIrsaliye",
         [](const S& s) {
             // Only ID is set on the object, so irsaliyeObj prints just ID, and the prefix and ERP
             // reference follow as plain parameters.
             eirsaliye::PARKDespatchType despatch;
             despatch.ID = std::string("IRS2024000000001");
             s.ParkObjectSendIrsaliye(despatch, "IRS", "ERP & 1", "s-1");
         },
         "",
         "tempuri:ParkObjectSendIrsaliye\n"
         "  tempuri:irsaliyeObj\n"
         "    tempuri:ID=IRS2024000000001\n"
         "  tempuri:IrsaliyeOnEk=IRS\n"
         "  tempuri:ErpRef=ERP & 1\n"
         "  tempuri:sessionId=s-1\n"},
        {"GetDespatchPdf",
         [](const S& s) {
             // As with "PD94", the base64 result "JVBERg==" is returned as the bytes compared
             // here.
             EXPECT_EQ(s.GetDespatchPdf("u-1", "OUT", "s-1"), (platform::soap::Bytes{'%', 'P', 'D', 'F'}));
         },
         "JVBERg==",
         "tempuri:GetDespatchPdf\n"
         "  tempuri:uuid=u-1\n"
         "  tempuri:inOut=OUT\n"
         "  tempuri:sessionId=s-1\n"},
        {"GetPreviewDespatchPdf",
         [](const S& s) { EXPECT_TRUE(s.GetPreviewDespatchPdf("<DespatchAdvice/>", "s-1").empty()); }, "",
         "tempuri:GetPreviewDespatchPdf\n"
         "  tempuri:xmlContent=<DespatchAdvice/>\n"
         "  tempuri:sessionId=s-1\n"},
    };
}

class ParkDespatchOperation : public ::testing::TestWithParam<DespatchCase> {};

// Each operation reaches the service once, with its action and under its own element, its request read
// back as the service received it; its result is read from the result element named after it.
TEST_P(ParkDespatchOperation, GoesOutUnderItsNameAndReadsItsResult) {
    const DespatchCase& c = GetParam();
    tests::TestIntegratorServer server;
    // Every request gets the same envelope, with Response and Result elements named after the case
    // in the placeholder namespace, so the case's Result text is what the operation reads.
    server.OnOther(Reply::Envelope("<" + c.Name + "Response xmlns=\"" + efatura::kPlaceholderServiceNs +
                                   "\"><" + c.Name + "Result>" + c.Result + "</" + c.Name + "Result></" +
                                   c.Name + "Response>"));
    // A fresh transport for each case, pointed at this case's server.
    auto rio = std::make_shared<platform::soap::THTTPRIO>();
    rio->URL = server.Url("/park");

    c.Call(eirsaliye::EIrsaliyeServiceSoap(rio));

    const auto requests = server.Requests();
    // Exactly one request is allowed, so an operation that also logged in or retried would fail
    // here.
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].SoapAction, efatura::kPlaceholderServiceNs + c.Name);
    EXPECT_EQ(requests[0].BodyElement, c.Name);
    EXPECT_EQ(Shape(requests[0].Body), c.Request);
}

std::string DespatchCaseName(const ::testing::TestParamInfo<DespatchCase>& info) {
    return info.param.Name;
}

INSTANTIATE_TEST_SUITE_P(Despatch, ParkDespatchOperation, ::testing::ValuesIn(DespatchCases()),
                         DespatchCaseName);

// The table above holds every operation of the port, in slot order.
TEST(ParkDespatchBinding, TheTableCoversEveryOperationInSlotOrder) {
    // Compares the names in order, so a missing, extra or reordered case fails; a new operation on
    // the port needs a table entry at the same position.
    std::vector<std::string> cases;
    for (const DespatchCase& c : DespatchCases()) {
        cases.push_back(c.Name);
    }
    std::vector<std::string> operations;
    for (const eirsaliye::DespatchOperation& op : eirsaliye::EIrsaliyeOperations()) {
        operations.push_back(op.Op.Name);
    }
    EXPECT_EQ(cases, operations);
}

}  // namespace
}  // namespace morvant::integrators::park::testing
