/*
 * Drives the DTP adapter against a scripted server held by the DtpModuleTest fixture. Each test
 * scripts a reply with dtp.Answer for a service path and operation, then calls Send with a kind,
 * receipt and scenario. It then checks the returned text, the database row read through Value, the
 * requests recorded per operation, and LogText. A scripted reply stays in place for later sends
 * until it is replaced, and MakeModule builds a fresh module while the script, database and log
 * stay. The row queries join the row's columns with '|' and turn nulls into '-', so a whole row
 * compares as one string.
 */
#include <gtest/gtest.h>

#include <Poco/Base64Decoder.h>

#include <sstream>

#include "DtpFixture.h"
#include "integrators/dtp/DtpTexts.h"
#include "integrators/dtp/efDTP_Answers.h"

// The DTP adapter against the scripted DTP services: what each answer makes of the document's row and of the
// send's result, log-ins and tickets, failures, and the request and answer files.
namespace morvant::integrators::dtp::testing {
namespace {

using tests::Reply;

// Reads an e-invoice row as number, invoice GUID, envelope GUID and status; the test appends the
// receipt id. "-|-|-|-" means none of the four is set, while an empty last field means a status
// that is set but empty.
const std::string kInvoiceRow =
    "SELECT IFNULL(DOCUMENTNO,'-') || '|' || IFNULL(EINVGUID,'-') || '|' || IFNULL(EENVGUID,'-') || '|' || "
    "IFNULL(EINVSTATUS,'-') FROM INVOICE WHERE COMPANYID = 1 AND RECEIPTID = ";
// The e-archive query reads EARCHGUID and shows a null status as "<NULL>". That is why e-archive
// expectations end in "<NULL>" where e-invoice ones end in "-" or nothing.
const std::string kArchiveRow =
    "SELECT IFNULL(DOCUMENTNO,'-') || '|' || IFNULL(EARCHGUID,'-') || '|' || IFNULL(EENVGUID,'-') || '|' || "
    "IFNULL(EINVSTATUS,'<NULL>') FROM INVOICE WHERE COMPANYID = 1 AND RECEIPTID = ";
// Despatch rows come from DELIVERY, with their own GUID, envelope GUID and status columns.
const std::string kDespatchRow =
    "SELECT IFNULL(DOCUMENTNO,'-') || '|' || IFNULL(EDESGUID,'-') || '|' || IFNULL(EEDESGUID,'-') || '|' || "
    "IFNULL(EDESSTATUS,'-') FROM DELIVERY WHERE COMPANYID = 1 AND RECEIPTID = ";
// A growers row has no envelope column, so it has three fields and two separators, for example
// "MST2026000000901|uuid-4001|Kuyrukta".
const std::string kGrowersRow =
    "SELECT IFNULL(DOCUMENTNO,'-') || '|' || IFNULL(EGROWGUID,'-') || '|' || IFNULL(EGROWSTATUS,'-') FROM "
    "MUSTAHSIL WHERE COMPANYID = 1 AND RECEIPTID = ";

struct AnswerCase {
    std::string name;
    TDocumentType kind;
    int receipt;
    std::string answer;   // content of the operation's result element
    std::string result;   // the send's result text
    std::string row;      // the row afterwards (see the row queries above)
    std::string setup{};  // SQL run before the send

    // This lets gtest print a failing case by its name instead of dumping its bytes.
    friend void PrintTo(const AnswerCase& c, std::ostream* os) { *os << c.name; }
};

// All invoice kinds, e-archive included, go with TEMELFATURA. Despatches use TEMELIRSALIYE and
// growers receipts use EARSIVBELGE.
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
    // Defaults are the e-invoice operation, path and row query. E-archive changes only the
    // operation and the row query, because it is sent through the invoice service path.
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
    // The flag that only growers answers set matches the growers service's SOAP 1.2 envelopes,
    // which the binding tests show.
    dtp.Answer(path, operation, OperationAnswer(operation, c.answer, c.kind == TDocumentType::dteGrowers));
    // The log is printed on a mismatch, because most failure paths explain themselves only there.
    EXPECT_EQ(Send(c.kind, c.receipt, ScenarioOf(c.kind)), c.result) << LogText();
    EXPECT_EQ(Value(rowSql + std::to_string(c.receipt)), c.row);
    // Exactly one send request goes out even for the duplicate cases, so a recovered duplicate is
    // resolved from the row and the answer, not by sending again.
    EXPECT_EQ(dtp.Requests(operation).size(), 1u);
}

// The text holds entity-escaped markup and quotes, a tab and Turkish capitals.
// InvoiceRefusedHostileText expects the entities decoded exactly once and the tab and letters
// kept.
const std::string kHostile = "Alıcı etiketi hatalı &amp; &lt;geçersiz&gt; &quot;&apos;\tİŞĞÜ";

// InvoiceInvalidUUID stores the number but leaves the GUID at '-' and answers "Hatalı UID :"
// followed by the UUID. The three invoice duplicate texts differ only in case, and all three are
// taken as duplicates. InvoiceDuplicateRecovered answers ok because its setup gives receipt 1001
// the answered number; the row then takes ENV-0001 over ENV-OLD.
// EArchiveFirstRefusedSecondAccepted fails the whole send on its first refused element and leaves
// the row as it was. A refusal without any text answers "Bilinmeyen Hata !".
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
                   "Hatalı UID :AA-11-2222-33-BB", "ANA2026000000999|-|ENV-0001|"},
        AnswerCase{"InvoiceAcceptedWithoutElements", TDocumentType::dteInvoice, 1001,
                   EnvelopeState("Successful", "", ""), NoIdentifiersText, "-|-|-|-"},
        AnswerCase{"InvoiceRefusedHostileText", TDocumentType::dteInvoice, 1001,
                   EnvelopeState("Error", "Hata", InvoiceState("Error", "", "", kHostile)),
                   "Alıcı etiketi hatalı & <geçersiz> \"'\tİŞĞÜ", "-|-|-|-"},
        AnswerCase{"InvoiceRefusedWithoutAnyText", TDocumentType::dteInvoice, 1001,
                   EnvelopeState("Error", "", "-"), "Bilinmeyen Hata !", "-|-|-|-"},
        AnswerCase{"InvoiceUnknownResult", TDocumentType::dteInvoice, 1001,
                   EnvelopeState("Warning", "Beklemede", InvoiceState("Successful", "u", "ANA2026000000999")),
                   "(DTP) Cevaptaki sonuç tanınmıyor (\"Warning\"): Beklemede", "-|-|-|-"},
        AnswerCase{"InvoiceDuplicateHeldByAnother", TDocumentType::dteInvoice, 1001,
                   EnvelopeState("Error", "Bu FATURA DAHA ÖNCE İŞLENMİŞTİR.",
                                 InvoiceState("Error", "uuid-x", "ANA2026000000100", "Mükerrer fatura")),
                   "Mükerrer fatura\r\n(İlgili Fiş Ref. : 1000,Satış Faturası)", "-|-|-|-"},
        AnswerCase{
            "InvoiceDuplicateRecovered", TDocumentType::dteInvoice, 1001,
            EnvelopeState("Error", "Fatura daha önce işlenmiştir",
                          InvoiceState("Error", "uuid-r", "ANA2026000000101", "Mükerrer fatura")),
            "ok", "ANA2026000000101|uuid-r|ENV-0001|",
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
        AnswerCase{
            "EArchiveUnknownElementResult", TDocumentType::dteArchiveInvoice, 1011,
            EnvelopeState("Successful", "", InvoiceState("Pending", "u1", "A1", "", "İşleniyor", "R9")),
            "* Hata : [ \rİşleniyorReferans No (R9) ]", "-|-|-|<NULL>"},
        AnswerCase{"EArchiveInvalidUUID", TDocumentType::dteArchiveInvoice, 1011,
                   EnvelopeState("Successful", "", InvoiceState("Successful", "11-2222-33", "A1")),
                   "* Hata : [ \r\nHatalı UID :11-2222-33 ]", "A1|-|ENV-0001|<NULL>"},
        AnswerCase{"EArchiveWithoutElements", TDocumentType::dteArchiveInvoice, 1011,
                   EnvelopeState("Successful", "", ""), NoIdentifiersText, "-|-|-|<NULL>"},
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
                   ReceiptPack("Successful", "", "-"), NoIdentifiersText, "-|-|-"}),
    [](const auto& param) { return param.param.name; });

}  // namespace
}  // namespace morvant::integrators::dtp::testing

namespace morvant::integrators::dtp::testing {
namespace {

using tests::Reply;

// This is a successful envelope with one successful invoice, for tests that only need a send to go
// through.
const std::string kAccepted =
    EnvelopeState("Successful", "", InvoiceState("Successful", "uuid-1", "ANA2026000000999"));

class DtpAdapter : public DtpModuleTest {};

// One log-in per account and kind; a ticket DTP refuses is dropped and the next send logs in again.
TEST_F(DtpAdapter, TicketIsReusedAndARefusedOneDropped) {
    // This one scripted reply serves all three sends that follow, across two modules.
    dtp.Answer(kInvoicePath, "SendUBLInvoice", OperationAnswer("SendUBLInvoice", kAccepted));
    EXPECT_EQ(Send(TDocumentType::dteInvoice, 1001, "TEMELFATURA"), "ok");
    EXPECT_EQ(Send(TDocumentType::dteInvoice, 1002, "TICARIFATURA"), "ok");
    // The module is replaced here, yet the next check still counts one log-in. The ticket
    // therefore outlives the module that fetched it.
    MakeModule();  // the next tick's module
    EXPECT_EQ(Send(TDocumentType::dteInvoice, 1001, "TEMELFATURA"), "ok");
    EXPECT_EQ(dtp.Requests("GetFormsAuthenticationTicket").size(), 1u);
    for (const auto& request : dtp.Requests("SendUBLInvoice")) {
        // Every send carries the ticket value that the scripted log-in answered.
        EXPECT_NE(request.Body.find("<NS1:Ticket>TICKET-EFaturaService</NS1:Ticket>"), std::string::npos);
    }

    // The refused send itself is not retried: it answers the refusal text and drops the ticket.
    // The next send logs in again and meets the fault, which drops that ticket too. The third send
    // logs in once more and succeeds, so the log-in count goes from 1 to 3.
    dtp.Answer(kInvoicePath, "SendUBLInvoice",
               OperationAnswer("SendUBLInvoice", EnvelopeState("Error", "GEÇERSİZ TICKET", "-")));
    EXPECT_EQ(Send(TDocumentType::dteInvoice, 1001, "TEMELFATURA"), "GEÇERSİZ TICKET");
    dtp.Answer(kInvoicePath, "SendUBLInvoice", Reply::Fault("Oturum süresi doldu"));
    EXPECT_EQ(Send(TDocumentType::dteInvoice, 1001, "TEMELFATURA"), "Oturum süresi doldu");
    dtp.Answer(kInvoicePath, "SendUBLInvoice", OperationAnswer("SendUBLInvoice", kAccepted));
    EXPECT_EQ(Send(TDocumentType::dteInvoice, 1001, "TEMELFATURA"), "ok");
    EXPECT_EQ(dtp.Requests("GetFormsAuthenticationTicket").size(), 3u);

    // Every kind logs in to its own service, e-archive invoices to the e-invoice service.
    dtp.Answer(kInvoicePath, "SendEArchiveData",
               OperationAnswer("SendEArchiveData",
                               EnvelopeState("Successful", "", InvoiceState("Successful", "u-a", "A1"))));
    // The despatch and growers services are scripted on their own paths. E-archive uses the
    // invoice path but still counts as a kind of its own.
    dtp.Answer(kDespatchPath, "SendDespatchData",
               OperationAnswer(
                   "SendDespatchData",
                   EnvelopeState("Successful", "", DespatchState("Successful", "u-d", "D1"), "Despatches")));
    dtp.Answer(kGrowersPath, "SendReceiptData",
               OperationAnswer("SendReceiptData",
                               ReceiptPack("Successful", "", ReceiptInfo("u-g", "G1", "Kuyrukta")), true));
    // Two rounds of the three kinds. Only the first round logs in: e-archive and despatch add one
    // ticket each, taking the count from 3 to 5, and growers asks once for a token instead of a
    // ticket.
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(Send(TDocumentType::dteArchiveInvoice, 1011, "TEMELFATURA"), "ok");
        EXPECT_EQ(Send(TDocumentType::dteDespatch, 2001, "TEMELIRSALIYE"), "ok");
        EXPECT_EQ(Send(TDocumentType::dteGrowers, 4001, "EARSIVBELGE"), "ok");
    }
    EXPECT_EQ(dtp.Requests("GetFormsAuthenticationTicket").size(), 5u);
    EXPECT_EQ(dtp.Requests("GetFormsAuthenticationToken").size(), 1u);
    // rfind at position 0 tests that the content type starts with application/soap+xml, so the
    // growers send goes out as SOAP 1.2.
    EXPECT_EQ(dtp.Requests("SendReceiptData").back().Header("content-type").rfind("application/soap+xml", 0),
              0u);
    // The adapter sets these timeouts on its proxies instead of leaving the proxy defaults.
    EXPECT_EQ(module->Servis->HTTPRIO().HTTPWebNode.ReceiveTimeout, 200000);
    EXPECT_EQ(module->ServiceeGrowers->HTTPRIO().HTTPWebNode.ConnectTimeout, 200000);
}

// A refused log-in is tried once per tick and account; the documents answer why they were not sent, and the
// password appears nowhere.
TEST_F(DtpAdapter, FailedLogInIsNotRepeatedForEveryDocument) {
    // The fault text carries the real password, so the log check below shows that the adapter
    // masks it even when the server echoes it.
    dtp.Answer(kInvoicePath, "GetFormsAuthenticationTicket",
               Reply::Fault(std::string("Kullanıcı adı veya şifre hatalı: ") + kPassword));
    // Both e-archive receipts answer the log-in failure, but only the first of them asks for a
    // ticket.
    for (int receipt : {1011, 1012}) {
        const std::string result = Send(TDocumentType::dteArchiveInvoice, receipt, "TEMELFATURA");
        EXPECT_NE(result.find("Bilgileri İle Ticket Alınamadı"), std::string::npos) << result;
    }
    // The e-invoice send answers the GetNewTicket error itself, a different wording from the
    // e-archive answers above.
    EXPECT_EQ(Send(TDocumentType::dteInvoice, 1001, "TEMELFATURA").find("(DTP) * Hata (GetNewTicket) : "),
              0u);
    // One log-in for the e-archive kind, shared by 1011 and 1012, and one for the e-invoice kind.
    // No send request goes out at all.
    EXPECT_EQ(dtp.Requests("GetFormsAuthenticationTicket").size(), 2u);  // once for each kind
    EXPECT_TRUE(dtp.Requests("SendEArchiveData").empty());
    EXPECT_TRUE(dtp.Requests("SendUBLInvoice").empty());
    const std::string log = LogText();
    EXPECT_NE(log.find("(DTP) * Hata (GetNewTicket) : Kullanıcı adı veya şifre hatalı"), std::string::npos)
        << log;
    // The log names the corporate code and user but shows the password only as asterisks.
    for (const char* line : {"(DTP) WSCorporateCode : ANADOLU01", "WSUserName : anadolu.dtp",
                             "WSPassword : ***** Bilgileri İle Ticket Alınamadı"}) {
        EXPECT_NE(log.find(line), std::string::npos) << line;
    }
    EXPECT_EQ(log.find(kPassword), std::string::npos);
    // A failed log-in leaves the document's row untouched.
    EXPECT_EQ(Value(kArchiveRow + "1011"), "-|-|-|<NULL>");
}

// result is a prefix that the answer must start with, and log is a substring the log must contain.
// An empty value matches anything, so such cases check only that the send failed and wrote
// nothing.
struct FailureCase {
    std::string name;
    TDocumentType kind;
    Reply reply;
    std::string result;
    std::string log;

    friend void PrintTo(const FailureCase& c, std::ostream* os) { *os << c.name; }
};

class DtpSendFailure : public DtpModuleTest, public ::testing::WithParamInterface<FailureCase> {};

// A send that did not happen answers its failure text and writes nothing; the failure is logged.
TEST_P(DtpSendFailure, AnswersTheFailureAndWritesNothing) {
    const FailureCase& c = GetParam();
    // Only e-invoice, e-archive and growers cases exist. The kind picks the operation, the service
    // path, a receipt known to the fixture, and the scenario.
    const bool archive = c.kind == TDocumentType::dteArchiveInvoice;
    const bool growers = c.kind == TDocumentType::dteGrowers;
    const std::string operation = archive   ? "SendEArchiveData"
                                  : growers ? "SendReceiptData"
                                            : "SendUBLInvoice";
    dtp.Answer(growers ? kGrowersPath : kInvoicePath, operation, c.reply);
    const int receipt = archive ? 1011 : growers ? 4001 : 1001;
    const std::string result = Send(c.kind, receipt, growers ? "EARSIVBELGE" : "TEMELFATURA");
    EXPECT_NE(result, "ok");
    // rfind with start 0 finds c.result only at the very beginning, so this is a prefix check.
    EXPECT_EQ(result.rfind(c.result, 0), 0u) << result;
    EXPECT_NE(LogText().find(c.log), std::string::npos) << LogText();
    // The row must read exactly as before the send, with each kind's own null marker.
    EXPECT_EQ(Value((archive   ? kArchiveRow
                     : growers ? kGrowersRow
                               : kInvoiceRow) +
                    std::to_string(receipt)),
              archive   ? "-|-|-|<NULL>"
              : growers ? "-|-|-"
                        : "-|-|-|-");
}

// InvoiceHttp500 and InvoiceUnreadable expect no particular answer, only the logged send error.
// InvoiceNoResult answers a fixed empty-answer text and checks no log. GrowersFault12 scripts its
// fault in the SOAP 1.2 form.
INSTANTIATE_TEST_SUITE_P(
    Dtp, DtpSendFailure,
    ::testing::Values(
        FailureCase{"InvoiceFault", TDocumentType::dteInvoice, Reply::Fault("Şema hatası: <cbc:ID> & 'x'"),
                    "Şema hatası: <cbc:ID> & 'x'",
                    "(DTP) e-Fatura Gönderim(SendeDocumentData) hatası : Şema hatası: <cbc:ID> & 'x'"},
        FailureCase{"InvoiceHttp500", TDocumentType::dteInvoice, Reply::Http(500, "Sunucu hatası"), "",
                    "(DTP) e-Fatura Gönderim(SendeDocumentData) hatası : "},
        FailureCase{"InvoiceNoResult", TDocumentType::dteInvoice,
                    Reply::Envelope("<SendUBLInvoiceResponse xmlns=\"http://tempuri.org/\"/>"),
                    "(DTP) SendUBLInvoice cevabı boş döndü.", ""},
        FailureCase{"InvoiceUnreadable", TDocumentType::dteInvoice,
                    Reply{200, "text/xml", "<html>bakım</html>"}, "",
                    "(DTP) e-Fatura Gönderim(SendeDocumentData) hatası : "},
        FailureCase{"EArchiveFault", TDocumentType::dteArchiveInvoice, Reply::Fault("Yetkisiz"), "Yetkisiz",
                    "(DTP) e-Arşiv Fatura Gönderim(SendEArchiveData) hatası : Yetkisiz"},
        FailureCase{"GrowersFault12", TDocumentType::dteGrowers, Reply::Fault("Geçersiz müstahsil", {}, true),
                    "Geçersiz müstahsil",
                    "(DTP) e-Müstahsil Gönderim(SendeDocumentData) hatası : Geçersiz müstahsil"}),
    [](const auto& param) { return param.param.name; });

TEST_F(DtpAdapter, AccountWithoutAddressSendsNothing) {
    // The module is rebuilt from the changed account. The send stops with the missing-definitions
    // text before any request, not even a log-in, reaches the server.
    account.wsURL.clear();
    MakeModule();
    EXPECT_EQ(Send(TDocumentType::dteInvoice, 1001, "TEMELFATURA"), "Özel Entegratör Tanımlarınız Eksik");
    EXPECT_NE(LogText().find(
                  "(DTP) e-Fatura Gönderim(SendeDocumentData) hatası : Özel Entegratör Tanımlarınız Eksik"),
              std::string::npos);
    EXPECT_TRUE(dtp.server.Requests().empty());
}

// The test alias builds the document but sends nothing, and says so; an empty scenario reads nothing at all.
TEST_F(DtpAdapter, TestAliasAndEmptyScenario) {
    // The test alias is the fifth argument. The document is still built, as the set UID shows, but
    // no send request goes out. Each empty-scenario send answers an empty text and sends nothing.
    EXPECT_EQ(Send(TDocumentType::dteInvoice, 1001, "TEMELFATURA", "test@etiket"), TestAliasNotSentText);
    EXPECT_TRUE(dtp.Requests("SendUBLInvoice").empty());
    EXPECT_FALSE(module->UID.empty());
    EXPECT_EQ(Send(TDocumentType::dteInvoice, 1002, ""), "");
    EXPECT_EQ(Send(TDocumentType::dteArchiveInvoice, 1011, ""), "");
    EXPECT_TRUE(dtp.Requests("SendEArchiveData").empty());
}

// A document prepared offline goes with the UUID it was prepared with.
TEST_F(DtpAdapter, OfflineDocumentKeepsItsUUID) {
    dtp.Answer(kInvoicePath, "SendUBLInvoice", OperationAnswer("SendUBLInvoice", kAccepted));
    // Receipt 1004 is a document prepared offline.
    EXPECT_EQ(Send(TDocumentType::dteInvoice, 1004, "TEMELFATURA"), "ok");
    const std::string body = dtp.Requests("SendUBLInvoice").at(0).Body;
    // The 20 skipped characters are the length of "<NS1:InvoiceRawData>". The substring is the
    // base64 text between the opening and closing tags, and decoding it gives the sent XML, which
    // must hold the UUID it was prepared with.
    const auto from = body.find("<NS1:InvoiceRawData>") + 20;
    std::istringstream base64(body.substr(from, body.find("</NS1:InvoiceRawData>") - from));
    Poco::Base64Decoder decoder(base64);
    const std::string xml((std::istreambuf_iterator<char>(decoder)), {});
    EXPECT_NE(xml.find("0E6F3A9C-2B1D-4C8E-A7F5-6D4B3C2A1908"), std::string::npos);
}

// The log-in and the send leave a request and an answer file each, named after operation, prefix and
// receipt, with password and ticket masked.
TEST_F(DtpAdapter, RequestAndAnswerFilesMaskSecrets) {
    dtp.Answer(kInvoicePath, "SendUBLInvoice", OperationAnswer("SendUBLInvoice", kAccepted));
    EXPECT_EQ(Send(TDocumentType::dteInvoice, 1001, "TEMELFATURA"), "ok");
    // Request and answer files are written under the fixture's root, in eFatura/XmlOut.
    const std::filesystem::path folder = root.Path() / "eFatura" / "XmlOut";
    for (const char* name :
         {"GetFormsAuthenticationTicket_eFatura__Before_1001.xml",
          "GetFormsAuthenticationTicket_eFatura__After_1001.xml", "SendUBLInvoice_eFatura__Before_1001.xml",
          "SendUBLInvoice_eFatura__After_1001.xml"}) {
        std::ifstream in(folder / name, std::ios::binary);
        // ASSERT stops at the first missing file, since reading a missing file would only give
        // misleading empty text.
        ASSERT_TRUE(in) << name;
        const std::string text((std::istreambuf_iterator<char>(in)), {});
        // Neither the password nor the scripted ticket value may appear in any of the four files,
        // the log-in's own request included.
        EXPECT_EQ(text.find(kPassword), std::string::npos) << name;
        EXPECT_EQ(text.find("TICKET-EFaturaService"), std::string::npos) << name;
    }
}

TEST(DtpTexts, TurkishCaseWhateverTheLocale) {
    EXPECT_EQ(TurkishLower("FATURA DAHA ÖNCE İŞLENMİŞTİR"), "fatura daha önce işlenmiştir");
    EXPECT_EQ(TurkishLower("IĞDIR"), "ığdır");
    // Both the ticket text and the session-expired fault count as a ticket refusal, while a schema
    // error does not.
    EXPECT_TRUE(IsTicketRefusal("GEÇERSİZ TICKET"));
    EXPECT_TRUE(IsTicketRefusal("Oturum süresi doldu"));
    EXPECT_FALSE(IsTicketRefusal("Şema hatası"));
}

}  // namespace
}  // namespace morvant::integrators::dtp::testing
