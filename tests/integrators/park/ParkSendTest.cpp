/*
 * Tests how the Park adapter turns each kind of server answer into the result text the send loop
 * stores, and what it writes back to the document row. A scripted fake server (server_) answers
 * the Login and send operations. Each case sends one document and compares the returned text, the
 * row read back through Row, the module's unclear-answer marker, and the log, which must never
 * contain the password. Other tests cover sessions cached across modules and dropped on expiry,
 * refused and oversized log-ins, accounts with no address or marked offline, operations Park does
 * not offer, and FoldTurkish.
 */
#include <gtest/gtest.h>

#include "ParkFixture.h"
#include "tests/service/ServiceRoot.h"

// What Park answered, and what the adapter makes of it: the result text the send loop stores, and the
// document row it writes back (or leaves alone).
namespace morvant::integrators::park::testing {
namespace {

// Expected result when an answer carries neither a RETURN_CODE nor an error. The invoice and
// despatch cases with an empty answer both expect exactly this text and an unchanged row.
constexpr const char* kUnreadable =
    "Park'ın cevabında işlem sonucu yok; belgenin alınıp alınmadığı belli değil.";

// Fixture that adds a log root and an executable inside it to ParkFixture. Both are optionals so
// their construction and destruction order can be set by hand.
class ParkSend : public ParkFixture {
  protected:
    // executable_ is built from *logs_, so logs_ must exist first, and both exist before the base
    // fixture's SetUp runs.
    void SetUp() override {
        logs_.emplace();
        executable_.emplace(*logs_);
        ParkFixture::SetUp();
    }
    // Reverse order of SetUp: the base fixture goes first, then executable_ before the logs_ it
    // was built from.
    void TearDown() override {
        ParkFixture::TearDown();
        executable_.reset();
        logs_.reset();
    }

    // The written-back columns of a document: number, GUID, envelope GUID, status and transaction id.
    std::string Row(TDocumentType kind, int receipt) const {
        // DocumentFields, indexed by kind, supplies the table and the GUID, envelope GUID and
        // status column names. Invoices, archive invoices and despatches therefore share one query
        // shape.
        const auto& f = foundation::DocumentFields[kind];
        platform::db::Query q;
        q.SetConnection(connection_.get());
        q.SetSQL("SELECT DOCUMENTNO, " + std::string(f.GuidField) + ", " + std::string(f.EnvelopeGuidField) +
                 ", " + std::string(f.StatusField) + ", PARK_INTTXNID FROM " + std::string(f.TableName) +
                 " WHERE COMPANYID = 1 AND RECEIPTID = " + std::to_string(receipt));
        q.Open();
        std::string row;
        // Joins the five selected columns with '|'. A NULL prints as "<NULL>" and an empty string
        // as nothing, so "…|<uuid>||98" (blank status) and "…|<uuid>|<NULL>|99" (NULL status) stay
        // distinct.
        for (int i = 0; i < 5; ++i) {
            const auto& field = q.Fields(i);
            row += (i == 0 ? "" : "|") + (field.IsNull() ? std::string("<NULL>") : field.AsString());
        }
        return row;
    }

    std::string LogText() const { return logs_->LogText(); }

    // The same reply is registered under both namespaces because despatch documents talk to the
    // placeholder namespace and the other kinds to the Park namespace.
    void ScriptLogins(const Reply& login) {
        server_.On(efatura::kParkServiceNs + "Login", login);
        server_.On(efatura::kPlaceholderServiceNs + "Login", login);
    }

    std::optional<service::testing::ServiceRoot> logs_;
    std::optional<service::testing::ExecutableInRoot> executable_;
};

// One scripted answer and its expected outcome. A result ending in a space is matched only as a
// prefix.
struct AnswerCase {
    const char* name;
    TDocumentType kind;
    bool draft;
    int receipt;
    const char* operation;  // the SOAPAction's operation that gets the answer
    Reply answer;
    std::string result;  // "<uuid>" stands for the UUID the document was built with
    std::string row;     // empty: the row stays as it was
};

Reply FaultReply(const std::string& text) {
    return Reply::Fault(text);
}

// The duplicate fault written in Turkish capitals. The adapter must still pass it through
// unchanged as the result, like kDuplicate.
const std::string kTurkishDuplicate =
    "FATURA UUID/ID DAHA ÖNCE GÖNDERİLMİŞ BİR FATURAYLA EŞLEŞMEKTEDİR (ETTN)";
// 2^32 + 5 = 4294967301. It checks that a transaction id above 32 bits reaches the result text and
// the PARK_INTTXNID column intact.
const std::string kBig = std::to_string((std::int64_t{1} << 32) + 5);
// The hostile text as it can travel in XML at all.
const std::string kClean = "Ağ & <ışık> \"tırnak\" 'tek' \t";
// Expected rejection messages for RETURN_CODE 1 end with a single space followed by kClean.
const std::string kWarning = " " + kClean;
// The expected text is this prefix, the transaction id and ")". For example, id 7 gives
// "...(INTL_TXN_ID : 7)". The test also uses this prefix to decide which results must be recorded
// as unclear answers.
const std::string kNoNumber =
    "Park e-arşiv faturayı kabul etti, ancak cevapta fatura numarası (INVOICE_ID) yok (INTL_TXN_ID : ";

// Each case names the SOAP operation that receives the scripted answer. Cases with an empty row
// expect the document row to be left exactly as it was before the send.
std::vector<AnswerCase> AnswerCases() {
    using K = TDocumentType;
    // Expected row of a sent document: its number, the UUID as both GUID and envelope GUID, and an
    // empty status. Each case appends its transaction id.
    const std::string sent = "ANA2026000000101|<uuid>|<uuid>||";
    // Results such as "e-Fatura Gönderim(SendeDocumentData) hatası : " end in a space because the
    // transport's own message follows and is not fixed. Transaction ids too large for 64 bits,
    // non-numeric return codes, non-XML bodies and HTTP errors all land there. A blank or
    // space-padded INVOICE_ID counts as missing or is trimmed, respectively.
    return {
        {"InvoiceAccepted", K::dteInvoice, false, 1001, "SendInvoice",
         InvoiceAnswer("SendInvoice", RequestReturn(0, 98)), "ok", sent + "98"},
        {"InvoiceTransactionAbove32Bits", K::dteInvoice, false, 1001, "SendInvoice",
         InvoiceAnswer("SendInvoice", RequestReturn(0, (std::int64_t{1} << 32) + 5)), "ok", sent + kBig},
        {"InvoiceTransactionBeyond64Bits", K::dteInvoice, false, 1001, "SendInvoice",
         InvoiceAnswer(
             "SendInvoice",
             "<REQUEST_RETURN><INTL_TXN_ID>99999999999999999999</INTL_TXN_ID><RETURN_CODE>0</RETURN_CODE>"
             "</REQUEST_RETURN>"),
         "e-Fatura Gönderim(SendeDocumentData) hatası : ", ""},
        {"InvoiceReturnCode1", K::dteInvoice, false, 1001, "SendInvoice",
         InvoiceAnswer("SendInvoice", RequestReturn(1, 98)),
         "Park belgeyi kabul etmedi (RETURN_CODE : 1)" + kWarning, ""},
        {"InvoiceWithoutResult", K::dteInvoice, false, 1001, "SendInvoice", InvoiceAnswer("SendInvoice", ""),
         kUnreadable, ""},
        {"InvoiceDuplicate", K::dteInvoice, false, 1001, "SendInvoice", FaultReply(kDuplicate), kDuplicate,
         ""},
        {"InvoiceDuplicateInTurkishCapitals", K::dteInvoice, false, 1001, "SendInvoice",
         FaultReply(kTurkishDuplicate), kTurkishDuplicate, ""},
        {"InvoiceSchematron", K::dteInvoice, false, 1001, "SendInvoice",
         FaultReply("Şema: INVALID Xml at line 3"), "Şematron Hatası : Şema: INVALID Xml at line 3", ""},
        {"InvoiceOtherFault", K::dteInvoice, false, 1001, "SendInvoice", FaultReply(kClean),
         "e-Fatura Gönderim(SendeDocumentData) hatası : " + kClean, ""},
        {"InvoiceUnreadableNumber", K::dteInvoice, false, 1001, "SendInvoice",
         Reply::Envelope(
             "<SendInvoiceResponse xmlns=\"" + efatura::kParkServiceNs +
             "\"><SendInvoiceResult><REQUEST_RETURN><INTL_TXN_ID>98</INTL_TXN_ID><RETURN_CODE>sıfır"
             "</RETURN_CODE></REQUEST_RETURN></SendInvoiceResult></SendInvoiceResponse>"),
         "e-Fatura Gönderim(SendeDocumentData) hatası : ", ""},
        {"InvoiceNotXml", K::dteInvoice, false, 1001, "SendInvoice", Reply{200, "text/xml", "<<<&&& Ağ", {}},
         "e-Fatura Gönderim(SendeDocumentData) hatası : ", ""},
        {"InvoiceHttpError", K::dteInvoice, false, 1001, "SendInvoice", Reply::Http(503, "Bakımda"),
         "e-Fatura Gönderim(SendeDocumentData) hatası : ", ""},
        {"DraftAccepted", K::dteInvoice, true, 1001, "LoadInvoice",
         InvoiceAnswer("LoadInvoice", RequestReturn(0, 99)), "ok",
         "ANA2026000000101|<uuid>|<uuid>|<NULL>|99"},
        {"DraftOfflineDocument", K::dteInvoice, true, 1004, "LoadInvoice",
         InvoiceAnswer("LoadInvoice", RequestReturn(0, 100)), "ok", "ANA2026000000104|<uuid>|<uuid>||100"},
        {"DraftReturnCode1", K::dteInvoice, true, 1001, "LoadInvoice",
         InvoiceAnswer("LoadInvoice", RequestReturn(1, 99)),
         "Park belgeyi kabul etmedi (RETURN_CODE : 1)" + kWarning, ""},
        {"ArchiveAccepted", K::dteArchiveInvoice, false, 1011, "WriteToArchiveExtended",
         ArchiveAnswer(RequestReturn(0, 7) + "<INVOICE_ID>GIB2026000000001</INVOICE_ID>"), "ok",
         "GIB2026000000001|<uuid>|<uuid>|<NULL>|7"},
        // Accepted without Park's number: nothing is written; the send loop records the doubt.
        {"ArchiveAcceptedWithoutNumber", K::dteArchiveInvoice, false, 1011, "WriteToArchiveExtended",
         ArchiveAnswer(RequestReturn(0, (std::int64_t{1} << 32) + 5)), kNoNumber + kBig + ")", ""},
        {"ArchiveAcceptedWithBlankNumber", K::dteArchiveInvoice, false, 1011, "WriteToArchiveExtended",
         ArchiveAnswer(RequestReturn(0, 7) + "<INVOICE_ID> \t </INVOICE_ID>"), kNoNumber + "7)", ""},
        {"ArchiveAcceptedNumberInBlanks", K::dteArchiveInvoice, false, 1011, "WriteToArchiveExtended",
         ArchiveAnswer(RequestReturn(0, 7) + "<INVOICE_ID> GIB2026000000001 </INVOICE_ID>"), "ok",
         "GIB2026000000001|<uuid>|<uuid>|<NULL>|7"},
        {"ArchiveReturnCode1", K::dteArchiveInvoice, false, 1011, "WriteToArchiveExtended",
         ArchiveAnswer(RequestReturn(1, 7) + ErrorType(kHostile)), "* Hata : [ \r" + kClean + "]", ""},
        {"ArchiveErrorOnly", K::dteArchiveInvoice, false, 1011, "WriteToArchiveExtended",
         ArchiveAnswer(ErrorType("Belge numarası hatalı")), "* Hata : [ \rBelge numarası hatalı]", ""},
        {"ArchiveEmptyAnswer", K::dteArchiveInvoice, false, 1011, "WriteToArchiveExtended", ArchiveAnswer(""),
         "* Hata : [ \r]", ""},
        {"ArchiveFault", K::dteArchiveInvoice, false, 1011, "WriteToArchiveExtended",
         FaultReply("Sunucu hatası"), "e-Arşiv Fatura Gönderim(SendEArchiveData) hatası : Sunucu hatası", ""},
        {"DespatchAccepted", K::dteDespatch, false, 2001, "SendDespatchAdvice",
         DespatchAnswer("SendDespatchAdvice", "<DESPATCH_ID>X</DESPATCH_ID>" + RequestReturn(0, 11)), "ok",
         "IRS2026000000031|<uuid>|<uuid>||11"},
        {"DespatchError", K::dteDespatch, false, 2001, "SendDespatchAdvice",
         DespatchAnswer("SendDespatchAdvice", ErrorType("Alıcı & <etiket> bulunamadı")),
         "Alıcı & <etiket> bulunamadı", ""},
        {"DespatchHugeError", K::dteDespatch, false, 2001, "SendDespatchAdvice",
         DespatchAnswer("SendDespatchAdvice", ErrorType(std::string(200000, 'x') + "Ş")),
         std::string(200000, 'x') + "Ş", ""},
        {"DespatchErrorAndReturn", K::dteDespatch, false, 2001, "SendDespatchAdvice",
         DespatchAnswer("SendDespatchAdvice", RequestReturn(0, 11) + ErrorType("Reddedildi")), "Reddedildi",
         ""},
        {"DespatchErrorWithoutText", K::dteDespatch, false, 2001, "SendDespatchAdvice",
         DespatchAnswer("SendDespatchAdvice", ErrorType("")), "Park belgeyi reddetti (ERROR_CODE : 2005)",
         ""},
        {"DespatchNeither", K::dteDespatch, false, 2001, "SendDespatchAdvice",
         DespatchAnswer("SendDespatchAdvice", ""), kUnreadable, ""},
        {"DespatchDraftReturnCode1", K::dteDespatch, true, 2001, "LoadDespatchAdvice",
         DespatchAnswer("LoadDespatchAdvice", RequestReturn(1, 11)),
         "Park belgeyi kabul etmedi (RETURN_CODE : 1)" + kWarning, ""},
        {"DespatchFault", K::dteDespatch, false, 2001, "SendDespatchAdvice", FaultReply("Invalid XML"),
         "Şematron Hatası : Invalid XML", ""},
    };
}

// gtest prints the parameter through this overload. Only the name is printed, which keeps failure
// output short even for the case holding a 200000-character error text.
void PrintTo(const AnswerCase& c, std::ostream* os) {
    *os << c.name;
}

// Parameterised over AnswerCases; every case runs on a fresh fixture.
class ParkAnswer : public ParkSend, public ::testing::WithParamInterface<AnswerCase> {};

TEST_P(ParkAnswer, ResultTextAndRowWritten) {
    const AnswerCase& c = GetParam();
    // The scenario follows the document kind: despatch, archive invoice, otherwise a plain
    // invoice.
    const char* scenario = c.kind == TDocumentType::dteDespatch         ? "TEMELIRSALIYE"
                           : c.kind == TDocumentType::dteArchiveInvoice ? "EARSIVFATURA"
                                                                        : "TEMELFATURA";
    // Draft cases build the module in draft mode, which sends through LoadInvoice or
    // LoadDespatchAdvice instead of the Send operations.
    module_ = NewModule(c.draft);
    ScriptLogins(LoginAnswer("SID-" + userName_));
    const std::string ns =
        c.kind == TDocumentType::dteDespatch ? efatura::kPlaceholderServiceNs : efatura::kParkServiceNs;
    server_.On(ns + c.operation, c.answer);
    // The row and stored GUID are captured before sending. The first is the reference for cases
    // that must leave the row alone; the second is for the offline document 1004.
    const std::string before = Row(c.kind, c.receipt);
    const std::string storedGuid =
        Value("SELECT " + std::string(foundation::DocumentFields[c.kind].GuidField) + " FROM " +
              std::string(foundation::DocumentFields[c.kind].TableName) +
              " WHERE COMPANYID = 1 AND RECEIPTID = " + std::to_string(c.receipt));

    const std::string result = Send(c.kind, c.receipt, scenario, "urn:mail:alici");
    // Exactly one request of the scripted operation: a refused or unreadable answer is not retried
    // within the same send.
    ASSERT_EQ(Requests(c.operation).size(), 1u) << result;
    // A trailing space marks a prefix match; rfind(prefix, 0) == 0 means the result starts with
    // it.
    if (c.result.back() == ' ') {
        EXPECT_EQ(result.rfind(c.result, 0), 0u) << result;  // the transport's own message follows
    } else {
        EXPECT_EQ(result, c.result);
    }
    // An acceptance is no doubt; one without the e-archive number is.
    if (result == "ok") {
        EXPECT_EQ(module_->AnswerUnclear(), "");
    } else if (result.rfind(kNoNumber, 0) == 0) {
        EXPECT_EQ(module_->AnswerUnclear(), result);
    }
    if (c.row.empty()) {
        EXPECT_EQ(Row(c.kind, c.receipt), before);
    } else {
        // Each "<uuid>" placeholder is replaced with the UUID the module built the document with.
        // The search restarts from the front after each six-character replacement.
        std::string expected = c.row;
        for (std::size_t at = expected.find("<uuid>"); at != std::string::npos;
             at = expected.find("<uuid>")) {
            expected.replace(at, 6, module_->UID);
        }
        EXPECT_EQ(Row(c.kind, c.receipt), expected);
    }
    // A document prepared offline is sent under the UUID it already has.
    if (c.receipt == 1004) {
        EXPECT_EQ(module_->UID, storedGuid);
    }
    // Whatever the answer, the account's password never reaches the log.
    EXPECT_EQ(LogText().find(password_), std::string::npos);
}

// Test names come from the case names, so a failure is reported as, for example,
// Answers/ParkAnswer.ResultTextAndRowWritten/ArchiveFault.
INSTANTIATE_TEST_SUITE_P(Answers, ParkAnswer, ::testing::ValuesIn(AnswerCases()),
                         [](const auto& param) { return std::string(param.param.name); });

// A session that Park no longer accepts is dropped: the next send logs in once more, and the one after
// that uses the new session.
TEST_F(ParkSend, ExpiredSessionLeadsToOneNewLogin) {
    // Counters shared between the server handlers and the assertions below, held as atomics.
    std::atomic<int> logins{0};
    std::atomic<int> sends{0};
    server_.On(efatura::kParkServiceNs + "Login",
               [&](const tests::RecordedRequest&) { return LoginAnswer("SID-" + std::to_string(++logins)); });
    // The second send finds the first session expired.
    server_.On(efatura::kParkServiceNs + "SendInvoice", [&](const tests::RecordedRequest&) {
        // Trace of the four sends. The first logs in (SID-1) and succeeds. The second, from a new
        // module, reuses cached SID-1 and gets the expiry fault, with logins still 1. The third
        // logs in again (SID-2) and succeeds. The fourth reuses SID-2, leaving two logins in
        // total.
        if (++sends == 2) {
            return Reply::Fault("Oturum süresi dolmuş, tekrar giriş yapınız (Session expired)");
        }
        return InvoiceAnswer("SendInvoice", RequestReturn(0, 98));
    });
    EXPECT_EQ(Send(TDocumentType::dteInvoice, 1001, "TEMELFATURA", "urn:mail:alici"), "ok");
    // The next tick's module finds the session in the cache.
    module_ = NewModule();
    // The expired session makes this send fail without a new log-in in the same send; the retry
    // happens on the next module.
    EXPECT_NE(Send(TDocumentType::dteInvoice, 1002, "TICARIFATURA", "urn:mail:alici"), "ok");
    EXPECT_EQ(logins, 1);
    module_ = NewModule();
    EXPECT_EQ(Send(TDocumentType::dteInvoice, 1002, "TICARIFATURA", "urn:mail:alici"), "ok");
    module_ = NewModule();
    EXPECT_EQ(Send(TDocumentType::dteInvoice, 1004, "TEMELFATURA", "urn:mail:alici"), "ok");
    EXPECT_EQ(logins, 2);
    const auto requests = Requests("SendInvoice");
    ASSERT_EQ(requests.size(), 4u);
    // Requests 1 and 3 (zero-based) are the sends after cache reuse, so they show the old and the
    // new session respectively.
    EXPECT_EQ(ElementText(requests[1].Body, "SESSION_ID"), "SID-1");
    EXPECT_EQ(ElementText(requests[3].Body, "SESSION_ID"), "SID-2");
}

struct LoginCase {
    const char* name;
    Reply answer;
    bool transportFailure;  // the "(PARK) * Hata : " entry comes before the user-name entry
};

void PrintTo(const LoginCase& c, std::ostream* os) {
    *os << c.name;
}

// Parameterised over LoginCase: each scripted log-in answer must leave the adapter without a
// session.
class ParkLogin : public ParkSend, public ::testing::WithParamInterface<LoginCase> {};

// Without a session nothing is sent and the document gets a reason; the next document logs in again.
TEST_P(ParkLogin, RefusedLoginSendsNothingAndIsRetried) {
    const LoginCase& c = GetParam();
    ScriptLogins(c.answer);
    server_.On(efatura::kParkServiceNs + "SendInvoice", InvoiceAnswer("SendInvoice", RequestReturn(0, 98)));
    server_.On(efatura::kParkServiceNs + "WriteToArchiveExtended", ArchiveAnswer(RequestReturn(0, 7)));
    server_.On(efatura::kPlaceholderServiceNs + "SendDespatchAdvice",
               DespatchAnswer("SendDespatchAdvice", RequestReturn(0, 11)));

    // A failed log-in is not cached, so each of the four documents triggers its own Login request.
    // No send operation is ever called and the invoice row stays untouched.
    const std::string before = Row(TDocumentType::dteInvoice, 1001);
    EXPECT_EQ(Send(TDocumentType::dteInvoice, 1001, "TEMELFATURA", "urn:mail:alici"),
              "Park oturumu açılamadı, belge gönderilmedi.");
    EXPECT_EQ(Send(TDocumentType::dteArchiveInvoice, 1011, "EARSIVFATURA", ""),
              "Park oturumu açılamadı, belge gönderilmedi.");
    EXPECT_EQ(Send(TDocumentType::dteDespatch, 2001, "TEMELIRSALIYE", "urn:mail:alici"),
              "Park oturumu açılamadı, belge gönderilmedi.");
    EXPECT_EQ(Send(TDocumentType::dteInvoice, 1002, "TICARIFATURA", "urn:mail:alici"),
              "Park oturumu açılamadı, belge gönderilmedi.");
    EXPECT_EQ(Row(TDocumentType::dteInvoice, 1001), before);
    EXPECT_EQ(Requests("Login").size(), 4u);
    EXPECT_TRUE(Requests("SendInvoice").empty());
    EXPECT_TRUE(Requests("WriteToArchiveExtended").empty());
    EXPECT_TRUE(Requests("SendDespatchAdvice").empty());

    const std::string log = LogText();
    // The log file indents the entry's second line.
    const std::size_t user = log.find("(PARK) WSUserName : " + userName_ + "\r\n");
    EXPECT_NE(user, std::string::npos) << log;
    EXPECT_NE(log.find("WSPassword : ***** Bilgileri İle Oturum açılamadı, oturum kimliği boş döndü.", user),
              std::string::npos)
        << log;
    // Only faults and non-XML bodies, which are transport failures, log a "(PARK) * Hata : "
    // entry, and it must precede the user-name entry. If it is absent, npos is not less than user
    // and the check fails.
    const std::size_t error = log.find("(PARK) * Hata : ");
    if (c.transportFailure) {
        EXPECT_LT(error, user) << log;
    } else {
        EXPECT_EQ(error, std::string::npos) << log;
    }
    EXPECT_EQ(log.find(password_), std::string::npos);
    // Each document's line names the integrator once, and no empty parentheses.
    EXPECT_EQ(log.find("(PARK) ()"), std::string::npos) << log;
    // Park's own refusal message must appear in the log as plain text, not XML-escaped.
    if (std::string(c.name) == "NotSuccessful") {
        EXPECT_NE(log.find("(PARK) Giriş yapılamadı: Kullanıcı & <şifre> hatalı"), std::string::npos) << log;
    }
}

// A session longer than any real one is refused with its size, named once in the document's log line.
TEST_F(ParkSend, AnOversizedSessionIsRefusedInOneClearLine) {
    // The session id is 16385 bytes, one above 16384, in a successful log-in answer. The result
    // must start with the refusal naming that size.
    ScriptLogins(LoginAnswer(std::string(16385, 'S'), true));
    const std::string result = Send(TDocumentType::dteInvoice, 1001, "TEMELFATURA", "urn:mail:alici");
    EXPECT_EQ(result.rfind("(PARK) Giriş yapılamadı: entegratörün verdiği oturum bilgisi 16385 bayt", 0), 0u)
        << result;
    EXPECT_TRUE(Requests("SendInvoice").empty());
    const std::string log = LogText();
    // The log line carries the integrator tag and the document UUID once each. The following
    // checks rule out an empty UUID, a doubled tag and a tag repeated before the message.
    EXPECT_NE(log.find("(PARK) (" + module_->UID + ") Giriş yapılamadı: entegratörün"), std::string::npos)
        << log;
    EXPECT_EQ(log.find("(PARK) ()"), std::string::npos) << log;
    EXPECT_EQ(log.find("(PARK) (PARK)"), std::string::npos) << log;
    EXPECT_EQ(log.find(") (PARK) Giriş"), std::string::npos) << log;
}

INSTANTIATE_TEST_SUITE_P(
    Logins, ParkLogin,
    ::testing::Values(LoginCase{"NotSuccessful", LoginAnswer("SID-X", false, "Kullanıcı & <şifre> hatalı"),
                                false},
                      LoginCase{"SuccessWithoutSession", LoginAnswer("", true), false},
                      LoginCase{"NoLoginResult", LoginWithoutResult(), false},
                      LoginCase{"Fault", Reply::Fault("Kullanıcı kilitli"), true},
                      LoginCase{"NotXml", Reply{200, "text/xml", "\x01\x02 çöp", {}}, true}),
    [](const auto& param) { return std::string(param.param.name); });

// Two modules in a row share the invoice session through the cache. The despatch kind logs in
// separately, which gives two Login requests in all.
TEST_F(ParkSend, CachedSessionIsUsedByTheNextModuleWithoutLogin) {
    ScriptLogins(LoginAnswer("SID-" + userName_));
    server_.On(efatura::kParkServiceNs + "SendInvoice", InvoiceAnswer("SendInvoice", RequestReturn(0, 98)));
    server_.On(efatura::kPlaceholderServiceNs + "SendDespatchAdvice",
               DespatchAnswer("SendDespatchAdvice", RequestReturn(0, 11)));
    EXPECT_EQ(Send(TDocumentType::dteInvoice, 1001, "TEMELFATURA", "urn:mail:alici"), "ok");
    module_ = NewModule();
    EXPECT_EQ(Send(TDocumentType::dteInvoice, 1002, "TICARIFATURA", "urn:mail:alici"), "ok");
    // The despatch kind has a session of its own.
    EXPECT_EQ(Send(TDocumentType::dteDespatch, 2001, "TEMELIRSALIYE", "urn:mail:alici"), "ok");
    EXPECT_EQ(Requests("Login").size(), 2u);
    for (const auto& send : Requests("SendInvoice")) {
        EXPECT_EQ(ElementText(send.Body, "SESSION_ID"), "SID-" + userName_);
    }
}

TEST_F(ParkSend, AccountWithoutAddressOrOfflineMakesNoCall) {
    const std::string before = Row(TDocumentType::dteInvoice, 1001);
    // A copy of the module's account, changed step by step. Each step uses its own user name.
    core::tEProvider account("PARK_eIrsaliye");
    account.Assign(module_->Provider());
    account.UserName = userName_ + "-irs";
    // With the despatch service address cleared, the send is refused before any request is made.
    account.IrsWsURL.clear();
    module_->SetProviderAyarlar(&account, "");
    EXPECT_EQ(Send(TDocumentType::dteDespatch, 2001, "TEMELIRSALIYE", "urn:mail:alici"),
              "Park servis adresi tanımlı değil, belge gönderilmedi.");

    account.UserName = userName_ + "-off";
    // An offline account is refused before any request. Neither refusal touches the server or the
    // invoice row.
    account.isOffLine = true;
    module_->SetProviderAyarlar(&account, "");
    EXPECT_EQ(Send(TDocumentType::dteInvoice, 1001, "TEMELFATURA", "urn:mail:alici"),
              "Entegratör hesabı çevrimdışı (OffLine) tanımlı, belge gönderilmedi.");
    EXPECT_TRUE(server_.Requests().empty());
    EXPECT_EQ(Row(TDocumentType::dteInvoice, 1001), before);

    // Online again (a later tick's module): the offline marker is not the account's session any more.
    ScriptLogins(LoginAnswer("SID-" + userName_));
    server_.On(efatura::kParkServiceNs + "SendInvoice", InvoiceAnswer("SendInvoice", RequestReturn(0, 98)));
    account.isOffLine = false;
    // A new module with the account back online logs in once and sends. The earlier offline step
    // left no cached session that would skip this log-in.
    module_ = NewModule();
    module_->SetProviderAyarlar(&account, "");
    EXPECT_EQ(Send(TDocumentType::dteInvoice, 1001, "TEMELFATURA", "urn:mail:alici"), "ok");
    EXPECT_EQ(Requests("Login").size(), 1u);
}

// Producer receipts are refused with the "not active" message. No request reaches the server, not
// even a log-in, even though one is scripted.
TEST_F(ParkSend, ProducerReceiptIsBuiltButNotSent) {
    ScriptLogins(LoginAnswer("SID-" + userName_));
    EXPECT_EQ(Send(TDocumentType::dteGrowers, 4001, "EARSIVBELGE", ""),
              "Bu seçenek bu entegratörde aktif değildir!");
    EXPECT_TRUE(server_.Requests().empty());
}

// Operations Park does not offer return these fixed values, empty strings or null pointers
// whatever their arguments. LoadEkleBelge throws core::EAbstractError instead.
TEST_F(ParkSend, OperationsParkDoesNotOfferAnswerFixedValues) {
    // A default DateTime is enough; the arguments do not affect the answers.
    const platform::db::DateTime day;
    EXPECT_EQ(module_->GetAvailableDocsByDate(day, day, nullptr), -767);
    EXPECT_EQ(module_->GetEArchiveInvoicesByDate(day, day), -667);
    EXPECT_EQ(module_->GetPDF("u", "f", "t", TDocumentType::dteInvoice, nullptr), -1);
    EXPECT_EQ(module_->GetKullaniciListesi("1234567890", "", true, {}, nullptr), nullptr);
    EXPECT_EQ(module_->GetCustomerByVN("1234567890", {}, nullptr), nullptr);
    EXPECT_EQ(module_->CheckeDocumentState(1001, TDocumentType::dteInvoice, true), "");
    EXPECT_EQ(module_->RejectDocument("u", "s", "a", "v", "n", TDocumentType::dteInvoice, nullptr), "");
    EXPECT_THROW(module_->LoadEkleBelge("x", nullptr), core::EAbstractError);
}

// FoldTurkish lowercases Turkish capitals and folds both dotted İ/I and dotless ı to plain "i", so
// "ŞIĞ" becomes "şiğ" and "uuıd" becomes "uuid". A control byte and a UTF-8 lead byte with no
// continuation pass through unchanged.
TEST(FoldTurkish, TurkishCapitalsAndBothIsMatchAlike) {
    EXPECT_EQ(FoldTurkish("FATURA UUID/ID DAHA ÖNCE GÖNDERİLMİŞ ŞIĞ ÇÜ"),
              "fatura uuid/id daha önce gönderilmiş şiğ çü");
    EXPECT_EQ(FoldTurkish("uuıd/İd \x01\xC4"), "uuid/id \x01\xC4");
}

}  // namespace
}  // namespace morvant::integrators::park::testing
