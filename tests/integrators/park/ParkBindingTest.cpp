#include <gtest/gtest.h>

#include "ParkFixture.h"
#include "integrators/park/earsiv/ParkEArchiveMessages.h"
#include "integrators/park/efatura/ParkEFaturaMessages.h"
#include "integrators/park/eirsaliye/ParkeDespatchMessages.h"

// The bindings on their own: how their declarations travel, without the adapter.
namespace morvant::integrators::park::testing {
namespace {

using platform::soap::BuildRequest;
using platform::soap::Part;
using platform::soap::ReadAnswer;
using platform::soap::ReadResult;

template <class T>
std::string BareShape(const T& message) {
    return Shape(BuildRequest(efatura::IntegrationServicePort(),
                              efatura::IntegrationServiceOperation("Login"), {Part::Body(message)}));
}

TEST(ParkEFaturaBinding, EveryActionIsTheOperationNameExceptTheInvoiceAnswer) {
    for (std::string_view name : efatura::kOperationNames) {
        const auto& op = efatura::IntegrationServiceOperation(name);
        const std::string last =
            name == "SendInvoiceResponse" ? "SendInvoiceResponseMethod" : std::string(name);
        EXPECT_EQ(platform::soap::SoapActionOf(efatura::IntegrationServicePort(), op),
                  efatura::kParkServiceNs + last);
    }
    efatura::SendInvoiceResponseMethod answer;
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
    serial.prefix = std::string();
    EXPECT_EQ(BareShape(serial),
              "park:GetSerial\n"
              "  park:prefix=\n"
              "  park:Year=0\n"
              "  park:serialTypes=All\n");

    // A status carries the invoice's attributes and elements first.
    efatura::INVOICE_STATUS st;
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
    EXPECT_FALSE(login.LoginResult.Get().IsSuccessLogin);
    EXPECT_EQ(login.LoginResult.Get().Message_.Get(), "Şifre <hatalı>");
}

TEST(ParkEArchiveBinding, RequiredFlagsAndRenamedValues) {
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
    EXPECT_EQ(platform::soap::EnumName(earsiv::SoapEnumOf(earsiv::DOC_TYPE{}),
                                       static_cast<std::size_t>(earsiv::DOC_TYPE::YEVMIYE_BERATI)),
              "YEVMIYE BERATI");
    EXPECT_EQ(earsiv::EArchiveOperations().size(), 22u);
    EXPECT_EQ(earsiv::EArchiveOperation("CopyToArchive").RequestParam, "ArchiveInvoiceCopyRequest");
    EXPECT_TRUE(earsiv::EArchiveOperation("Logout").ResultRequired);
}

TEST(ParkDespatchBinding, AnswerWithErrorAndReturnFillsBoth) {
    const auto& op = eirsaliye::EIrsaliyeOperation("SendDespatchAdvice");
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

}  // namespace
}  // namespace morvant::integrators::park::testing
