#include <gtest/gtest.h>

#include <Poco/Base64Decoder.h>

#include <sstream>

#include "DtpFixture.h"
#include "integrators/dtp/DtpTexts.h"

// The DTP adapter against the scripted DTP services: what each answer makes of the document's row and of the
// send's result, log-ins and tickets, failures, and the request and answer files.
namespace morvant::integrators::dtp::testing {
namespace {

using tests::Reply;

const std::string kInvoiceRow =
    "SELECT IFNULL(DOCUMENTNO,'-') || '|' || IFNULL(EINVGUID,'-') || '|' || IFNULL(EENVGUID,'-') || '|' || "
    "IFNULL(EINVSTATUS,'-') FROM INVOICE WHERE COMPANYID = 1 AND RECEIPTID = ";
const std::string kArchiveRow =
    "SELECT IFNULL(DOCUMENTNO,'-') || '|' || IFNULL(EARCHGUID,'-') || '|' || IFNULL(EENVGUID,'-') || '|' || "
    "IFNULL(EINVSTATUS,'<NULL>') FROM INVOICE WHERE COMPANYID = 1 AND RECEIPTID = ";
const std::string kDespatchRow =
    "SELECT IFNULL(DOCUMENTNO,'-') || '|' || IFNULL(EDESGUID,'-') || '|' || IFNULL(EEDESGUID,'-') || '|' || "
    "IFNULL(EDESSTATUS,'-') FROM DELIVERY WHERE COMPANYID = 1 AND RECEIPTID = ";
const std::string kGrowersRow =
    "SELECT IFNULL(DOCUMENTNO,'-') || '|' || IFNULL(EGROWGUID,'-') || '|' || IFNULL(EGROWSTATUS,'-') FROM "
    "MUSTAHSIL WHERE COMPANYID = 1 AND RECEIPTID = ";

struct AnswerCase {
    std::string name;
    TDocumentType kind;
    int receipt;
    std::string answer;  // content of the operation's result element
    std::string result;  // the send's result text
    std::string row;     // the row afterwards (see the row queries above)
    std::string setup;   // SQL run before the send

    friend void PrintTo(const AnswerCase& c, std::ostream* os) { *os << c.name; }
};

const char* ScenarioOf(TDocumentType kind) {
    switch (kind) {
        case TDocumentType::dteDespatch:
            return "TEMELIRSALIYE";
        case TDocumentType::dteGrowers:
            return "EARSIVBELGE";
        default:
            return "TEMELFATURA";
    }
}

class DtpAnswer : public DtpModuleTest, public ::testing::WithParamInterface<AnswerCase> {};

TEST_P(DtpAnswer, ResultAndRow) {
    const AnswerCase& c = GetParam();
    if (!c.setup.empty()) {
        Exec(c.setup);
    }
    std::string operation = "SendUBLInvoice";
    std::string path = kInvoicePath;
    std::string rowSql = kInvoiceRow;
    switch (c.kind) {
        case TDocumentType::dteArchiveInvoice:
            operation = "SendEArchiveData";
            rowSql = kArchiveRow;
            break;
        case TDocumentType::dteDespatch:
            operation = "SendDespatchData";
            path = kDespatchPath;
            rowSql = kDespatchRow;
            break;
        case TDocumentType::dteGrowers:
            operation = "SendReceiptData";
            path = kGrowersPath;
            rowSql = kGrowersRow;
            break;
        default:
            break;
    }
    dtp.Answer(path, operation, OperationAnswer(operation, c.answer, c.kind == TDocumentType::dteGrowers));
    EXPECT_EQ(Send(c.kind, c.receipt, ScenarioOf(c.kind)), c.result) << LogText();
    EXPECT_EQ(Value(rowSql + std::to_string(c.receipt)), c.row);
    EXPECT_EQ(dtp.Requests(operation).size(), 1u);
}

const std::string kHostile = "Alıcı etiketi hatalı &amp; &lt;geçersiz&gt; &quot;&apos;\tİŞĞÜ";

INSTANTIATE_TEST_SUITE_P(
    Dtp, DtpAnswer,
    ::testing::Values(
        AnswerCase{
            "InvoiceAccepted", TDocumentType::dteInvoice, 1001,
            EnvelopeState("Successful", "", InvoiceState("Successful", "uuid-1001", "ANA2026000000999")),
            "ok", "ANA2026000000999|uuid-1001|ENV-0001|"},
        AnswerCase{"InvoiceNumberWithQuotes", TDocumentType::dteInvoice, 1001,
                   EnvelopeState("Successful", "",
                                 InvoiceState("Successful", "u'2", "ANA'; DELETE FROM INVOICE;--")),
                   "ok", "ANA'; DELETE FROM INVOICE;--|u'2|ENV-0001|"},
        AnswerCase{"InvoiceInvalidUUID", TDocumentType::dteInvoice, 1001,
                   EnvelopeState("Successful", "",
                                 InvoiceState("Successful", "AA-11-2222-33-BB", "ANA2026000000999")),
                   "Hatalı UID :AA-11-2222-33-BB", "-|-|-|-"},
        AnswerCase{"InvoiceAcceptedWithoutElements", TDocumentType::dteInvoice, 1001,
                   EnvelopeState("Successful", "", ""), "ok", "-|-|-|-"},
        AnswerCase{"InvoiceRefusedHostileText", TDocumentType::dteInvoice, 1001,
                   EnvelopeState("Error", "Hata", InvoiceState("Error", "", "", kHostile)),
                   "Alıcı etiketi hatalı & <geçersiz> \"'\tİŞĞÜ", "-|-|-|-"},
        AnswerCase{"InvoiceRefusedWithoutAnyText", TDocumentType::dteInvoice, 1001,
                   EnvelopeState("Error", "", "-"), "Bilinmeyen Hata !", "-|-|-|-"},
        AnswerCase{"InvoiceDuplicateHeldByAnother", TDocumentType::dteInvoice, 1001,
                   EnvelopeState("Error", "Bu FATURA DAHA ÖNCE İŞLENMİŞTİR.",
                                 InvoiceState("Error", "uuid-x", "ANA2026000000100", "Mükerrer fatura")),
                   "Mükerrer fatura\r\n(İlgili Fiş Ref. : 1000,Satış Faturası)", "-|-|-|-"},
        AnswerCase{
            "InvoiceDuplicateRecovered", TDocumentType::dteInvoice, 1001,
            EnvelopeState("Error", "Fatura daha önce işlenmiştir",
                          InvoiceState("Error", "uuid-r", "ANA2026000000101", "Mükerrer fatura")),
            "Mükerrer fatura", "ANA2026000000101|uuid-r|ENV-0001|",
            "UPDATE INVOICE SET DOCUMENTNO = 'ANA2026000000101', EENVGUID = 'ENV-OLD' WHERE RECEIPTID = "
            "1001;"},
        AnswerCase{
            "InvoiceDuplicateOfAnotherCompany", TDocumentType::dteInvoice, 1001,
            EnvelopeState("Error", "fatura daha önce işlenmiştir",
                          InvoiceState("Error", "uuid-x", "EGE2026000000201", "Mükerrer fatura")),
            "Mükerrer fatura\r\n(İlgili Fiş Ref. : ,)", "-|-|-|-",
            "UPDATE INVOICE SET DOCUMENTNO = 'EGE2026000000201', EENVGUID = 'E' WHERE RECEIPTID = 1101;"},
        AnswerCase{
            "EArchiveAccepted", TDocumentType::dteArchiveInvoice, 1011,
            EnvelopeState("Successful", "", InvoiceState("Successful", "uuid-1011", " ", "", "", "REF-1011")),
            "ok", "REF-1011|uuid-1011|ENV-0001|<NULL>"},
        AnswerCase{"EArchiveFirstRefusedSecondAccepted", TDocumentType::dteArchiveInvoice, 1011,
                   EnvelopeState("Successful", "",
                                 InvoiceState("Error", "u1", "A1", "", "Tutar hatalı", "R1") +
                                     InvoiceState("Successful", "u2", "A2")),
                   "* Hata : [ \rTutar hatalıReferans No (R1) ]", "-|-|-|<NULL>"},
        AnswerCase{"EArchiveRefusedWithNote", TDocumentType::dteArchiveInvoice, 1011,
                   EnvelopeState("Successful", "Kısmen",
                                 InvoiceState("Error", "u1", "A1", "", "Tutar hatalı", "R1")),
                   "* Hata : [ \rTutar hatalıReferans No (R1),\r\n(Kısmen) ]", "-|-|-|<NULL>"},
        AnswerCase{"EArchiveInvalidUUID", TDocumentType::dteArchiveInvoice, 1011,
                   EnvelopeState("Successful", "", InvoiceState("Successful", "11-2222-33", "A1")),
                   "* Hata : [ \r\nHatalı UID :11-2222-33 ]", "-|-|-|<NULL>"},
        AnswerCase{"EArchiveWithoutElements", TDocumentType::dteArchiveInvoice, 1011,
                   EnvelopeState("Successful", "", ""), "ok", "-|-|-|<NULL>"},
        AnswerCase{"EArchiveRefusedWithoutElements", TDocumentType::dteArchiveInvoice, 1011,
                   EnvelopeState("Error", "Yetkisiz işlem", "-"), "Yetkisiz işlem", "-|-|-|<NULL>"},
        AnswerCase{"DespatchAccepted", TDocumentType::dteDespatch, 2001,
                   EnvelopeState("Successful", "",
                                 DespatchState("Successful", "uuid-2001", "IRS2026000000777"), "Despatches"),
                   "ok", "IRS2026000000777|uuid-2001|ENV-0001|"},
        AnswerCase{
            "DespatchDuplicateHeldByAnother", TDocumentType::dteDespatch, 2001,
            EnvelopeState("Error", "İRSALİYE DAHA ÖNCE İŞLENMİŞTİR", DespatchState("Error", "u", "IRS-ESKI"),
                          "Despatches"),
            "İRSALİYE DAHA ÖNCE İŞLENMİŞTİR\r\n(İlgili Fiş Ref. : 2002,Satış İrsaliyesi)", "-|-|-|-",
            "UPDATE DELIVERY SET DOCUMENTNO = 'IRS-ESKI', EDESGUID = 'G-2002' WHERE RECEIPTID = 2002;"},
        AnswerCase{"GrowersAccepted", TDocumentType::dteGrowers, 4001,
                   ReceiptPack("Successful", "", ReceiptInfo("uuid-4001", "MST2026000000901", "Kuyrukta")),
                   "ok", "MST2026000000901|uuid-4001|Kuyrukta"},
        AnswerCase{"GrowersRefusedWithoutDescription", TDocumentType::dteGrowers, 4001,
                   ReceiptPack("Error", "", "-"), "Bilinmeyen Hata !", "-|-|-"},
        AnswerCase{"GrowersAcceptedWithoutReceipts", TDocumentType::dteGrowers, 4001,
                   ReceiptPack("Successful", "", "-"), "ok", "-|-|-"}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace morvant::integrators::dtp::testing
