/*
 * Drives the EDM adapter against a recording test integrator server. Each test registers canned
 * replies keyed by request element, builds a module for an account code, sends a document, and
 * then inspects the recorded requests, the saved XML files and the database row. The parameterized
 * case pins the log-in and send bodies for each document kind and draft flag against golden files.
 * The remaining tests cover session reuse per account, stored UUIDs, refused log-ins, expired
 * sessions, masking in saved requests, and refusals that send nothing.
 */
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "tests/integrators/edm/EdmFixture.h"

// Log-in, sessions and the requests the adapter sends to EDM.
namespace morvant::integrators::edm::testing {
namespace {

// An accepted-reply body: return code 0 followed by one entry carrying NO-1, UUID-1 and ENV-1, the
// values Row later reads back as NO-1|UUID-1|ENV-1|.
std::string Accepted(const std::string& tag) {
    return ReturnXml(0) + EntryXml(tag, "NO-1", "UUID-1", "ENV-1");
}

// Gives all four send and load actions an accepted reply, so any case can send any kind. A test
// that needs another answer registers it afterwards with server.On.
void AnswerEverySend(tests::TestIntegratorServer& server) {
    server.On("SendInvoiceRequest", EdmAnswerReply("SendInvoiceResponse", Accepted("INVOICE")));
    server.On("LoadInvoiceRequest", EdmAnswerReply("LoadInvoiceResponse", Accepted("INVOICE")));
    server.On("SendDespatchRequest", EdmAnswerReply("SendDespatchResponse", Accepted("DESPATCH")));
    server.On("LoadDespatchRequest", EdmAnswerReply("LoadDespatchResponse", Accepted("DESPATCH")));
}

// Golden files hold the log-in request and the send request, one per line. MORVANT_WRITE_GOLDEN=1 rewrites
// them from what the adapter sends.
void ExpectGolden(const std::string& name, const std::string& actual) {
    // Built from MORVANT_SOURCE_DIR so that a rewrite lands in the source tree, the same files
    // ReadSourceFile compares against.
    const std::filesystem::path file =
        std::filesystem::path(MORVANT_SOURCE_DIR) / "tests/integrators/edm/golden" / (name + ".txt");
    // Only the exact value "1" rewrites; unset or any other value just compares.
    if (const char* write = std::getenv("MORVANT_WRITE_GOLDEN");
        write != nullptr && std::string(write) == "1") {
        std::filesystem::create_directories(file.parent_path());
        // Binary mode keeps the joined bodies byte for byte. The comparison below still runs, so a
        // rewriting run checks against the file it has just written.
        std::ofstream(file, std::ios::binary) << actual;
    }
    EXPECT_EQ(actual, ReadSourceFile("tests/integrators/edm/golden/" + name + ".txt")) << name;
}

// One row of the pinned-request suite. Name names both the test and its golden file; Code, Draft
// and TestAccount go to Module; Kind is the document sent; Action is the request element that must
// appear.
struct RequestCase {
    const char* Name;
    const char* Code;
    TDocumentType Kind;
    bool Draft;
    bool TestAccount;
    const char* Action;
};

// Lets googletest print a case by its Name in failure messages instead of its raw bytes.
void PrintTo(const RequestCase& c, std::ostream* os) {
    *os << c.Name;
}

// Draft rows expect the Load action and the others the Send action. Archive invoices use the
// invoice actions under their own code, and only SendDespatch uses the test account.
const RequestCase kRequests[] = {
    {"SendInvoice", "EDM", TDocumentType::dteInvoice, false, false, "SendInvoiceRequest"},
    {"LoadInvoice", "EDM", TDocumentType::dteInvoice, true, false, "LoadInvoiceRequest"},
    {"SendArchive", "EDM_eArsiv", TDocumentType::dteArchiveInvoice, false, false, "SendInvoiceRequest"},
    {"LoadArchive", "EDM_eArsiv", TDocumentType::dteArchiveInvoice, true, false, "LoadInvoiceRequest"},
    {"SendDespatch", "EDM_eIrsaliye", TDocumentType::dteDespatch, false, true, "SendDespatchRequest"},
    {"LoadDespatch", "EDM_eIrsaliye", TDocumentType::dteDespatch, true, false, "LoadDespatchRequest"},
};

class EdmRequest : public EdmFixture, public ::testing::WithParamInterface<RequestCase> {};

// Send answers "ok" on success and the error text otherwise, which the later tests compare.
TEST_P(EdmRequest, LogsInThenSendsThePinnedRequest) {
    const RequestCase& c = GetParam();
    AnswerEverySend(server);
    auto module = Module(c.Code, c.Draft, c.TestAccount);
    ASSERT_EQ(Send(*module, c.Kind), "ok");

    const auto logins = Requests("LoginRequest");
    const auto sends = Requests(c.Action);
    // Exactly one log-in and one send, and with the total of two below, no other request at all.
    ASSERT_EQ(logins.size(), 1u);
    ASSERT_EQ(sends.size(), 1u);
    EXPECT_EQ(server.Requests().size(), 2u);
    // Despatches go to the EIrsaliye path, while invoices and archive invoices share the EFatura
    // path. The log-in must reach the same path as the send.
    const std::string port = c.Kind == TDocumentType::dteDespatch ? "/edm/EIrsaliyeEDM" : "/edm/EFaturaEDM";
    EXPECT_EQ(logins[0].Path, port);
    EXPECT_EQ(sends[0].Path, port);
    // Both bodies pass through Normalized with the module's UID. They are joined with a newline to
    // match the golden layout of one request per line.
    ExpectGolden(c.Name,
                 Normalized(logins[0].Body, module->UID) + "\n" + Normalized(sends[0].Body, module->UID));
}

// Uses Name as the test name, so each test and its golden file share one name.
INSTANTIATE_TEST_SUITE_P(KindAndDraft, EdmRequest, ::testing::ValuesIn(kRequests),
                         [](const ::testing::TestParamInfo<RequestCase>& param) { return param.param.Name; });

// Three sends over two accounts should cost two log-ins. The second invoice send reuses the first
// account's session instead of logging in again.
TEST_F(EdmFixture, EachAccountAndKindLogsInOnceAndReusesItsSession) {
    AnswerEverySend(server);
    auto invoices = Module("EDM");
    auto archive = Module("EDM_eArsiv");
    EXPECT_EQ(Send(*invoices, TDocumentType::dteInvoice), "ok");
    EXPECT_EQ(Send(*invoices, TDocumentType::dteInvoice), "ok");
    EXPECT_EQ(Send(*archive, TDocumentType::dteArchiveInvoice), "ok");

    EXPECT_EQ(Requests("LoginRequest").size(), 2u);
    const auto sends = Requests("SendInvoiceRequest");
    ASSERT_EQ(sends.size(), 3u);
    for (const auto& send : sends) {
        // Every send carries the session S-1 handed out by the log-in reply.
        EXPECT_NE(send.Body.find("<SESSION_ID>S-1</SESSION_ID>"), std::string::npos);
    }
}

TEST_F(EdmFixture, AnOfflineDocumentIsSentWithItsStoredUuid) {
    AnswerEverySend(server);
    // Marks receipt 1101 of company 2 as offline with a stored GUID before the module reads it.
    Exec(
        "UPDATE INVOICE SET EINVGUID = 'C0FFEE00-1111-4222-8333-944455556666', EINVSTATUS = 'OFFL' WHERE "
        "COMPANYID = 2 AND RECEIPTID = 1101");
    auto module = Module("EDM");
    ASSERT_EQ(Send(*module, TDocumentType::dteInvoice), "ok");
    // The module takes the stored GUID as its UID instead of making a new one, and the request
    // carries it as the UUID attribute.
    EXPECT_EQ(module->UID, "C0FFEE00-1111-4222-8333-944455556666");
    const auto sends = Requests("SendInvoiceRequest");
    ASSERT_EQ(sends.size(), 1u);
    EXPECT_NE(sends[0].Body.find("UUID=\"C0FFEE00-1111-4222-8333-944455556666\""), std::string::npos);
    // After acceptance the row holds the reply's values, NO-1|UUID-1|ENV-1|, not the stored GUID.
    EXPECT_EQ(Row(TDocumentType::dteInvoice), "NO-1|UUID-1|ENV-1|");
}

// A refused log-in is each document's failure; it is tried once per account and tick (a wrong password may
// lock the account), and the next tick's module logs in again.
TEST_F(EdmFixture, ARefusedLoginIsTheDocumentsFailureAndTheNextTickLogsInAgain) {
    AnswerEverySend(server);
    // The expected text carries a message that appears nowhere in this fault, followed by the
    // fault string in parentheses, so the adapter supplies the message for fault code 2001.
    server.On("LoginRequest",
              Reply::Fault("Kullanıcı adı veya şifre hatalı",
                           "<ns:RequestFault xmlns:ns=\"http://tempuri.org/\"><ERROR_CODE>2001</ERROR_CODE>"
                           "</ns:RequestFault>"));
    auto module = Module("EDM");
    const std::string refused =
        "EDM oturumu açılamadı. Kullanıcı Bulunamadı! (Kullanıcı adı veya şifre hatalı)";
    EXPECT_EQ(Send(*module, TDocumentType::dteInvoice), refused);
    // The second send on the same module fails with the same text without a second log-in, and no
    // send request goes out at all.
    EXPECT_EQ(Send(*module, TDocumentType::dteInvoice), refused);
    EXPECT_EQ(Requests("LoginRequest").size(), 1u);
    EXPECT_TRUE(Requests("SendInvoiceRequest").empty());

    // Re-registering LoginRequest replaces the fault with a normal answer carrying code 5 and a
    // warning. The warning's &amp; reaches the error text as a plain &, and the code is appended
    // as "(Hata Kodu : 5)".
    server.On("LoginRequest",
              EdmAnswerReply("LoginResponse", ReturnXml(5, "<WARNINGS>Geçersiz &amp; kullanıcı</WARNINGS>")));
    // A new module stands for the next tick and logs in again even though the last log-in failed.
    module = Module("EDM");
    EXPECT_EQ(Send(*module, TDocumentType::dteInvoice),
              "EDM oturumu açılamadı. Geçersiz & kullanıcı (Hata Kodu : 5)");

    server.On("LoginRequest", LoginReply("S-1"));
    module = Module("EDM");
    EXPECT_EQ(Send(*module, TDocumentType::dteInvoice), "ok");
    // One log-in per module, three in all; only the last module gets to send.
    EXPECT_EQ(Requests("LoginRequest").size(), 3u);
    EXPECT_EQ(Requests("SendInvoiceRequest").size(), 1u);
}

TEST_F(EdmFixture, AnExpiredSessionIsDroppedAndTheNextSendLogsInAgain) {
    int logins = 0;
    // The first log-in hands out S-1 and every later one S-2, so a session change is visible in
    // the send bodies.
    server.On("LoginRequest",
              [&](const tests::RecordedRequest&) { return LoginReply(++logins == 1 ? "S-1" : "S-2"); });
    // Any send still carrying S-1 gets the fault with code 2005, and any other send is accepted.
    server.On("SendDespatchRequest", [](const tests::RecordedRequest& request) {
        if (request.Body.find("<SESSION_ID>S-1</SESSION_ID>") != std::string::npos) {
            return Reply::Fault(
                "Oturum süresi doldu",
                "<ns:RequestFault xmlns:ns=\"http://tempuri.org/\"><ERROR_CODE>2005</ERROR_CODE>"
                "</ns:RequestFault>");
        }
        return EdmAnswerReply("SendDespatchResponse", Accepted("DESPATCH"));
    });
    auto module = Module("EDM_eIrsaliye");
    // The fault string itself is the document's error.
    EXPECT_EQ(Send(*module, TDocumentType::dteDespatch), "Oturum süresi doldu");
    // A failed send leaves the row untouched, with every column NULL.
    EXPECT_EQ(Row(TDocumentType::dteDespatch), "<NULL>|<NULL>|<NULL>|<NULL>");
    // The same module succeeds on its next send, and the log-in count of two shows that it dropped
    // S-1 and logged in again.
    EXPECT_EQ(Send(*module, TDocumentType::dteDespatch), "ok");
    EXPECT_EQ(logins, 2);
    EXPECT_EQ(Row(TDocumentType::dteDespatch), "NO-1|UUID-1|ENV-1|");
}

// Requests saved under XmlOutDir are named by action, kind and receipt 1101.
TEST_F(EdmFixture, SavedRequestsMaskThePasswordAndTheSession) {
    AnswerEverySend(server);
    auto module = Module("EDM");
    ASSERT_EQ(Send(*module, TDocumentType::dteInvoice), "ok");
    auto saved = [&](const std::string& name) {
        std::ifstream in(root_ / (core::XmlOutDir + "/" + name), std::ios::binary);
        EXPECT_TRUE(in) << name;
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    const std::string login = saved("Login_eFatura__Before_1101.xml");
    const std::string send = saved("SendInvoice_eFatura__Before_1101.xml");
    // The saved log-in must not contain the text gizli, yet it keeps the user name as sent.
    EXPECT_EQ(login.find("gizli"), std::string::npos);
    EXPECT_NE(login.find("<USER_NAME>egetekstil</USER_NAME>"), std::string::npos);
    // The saved send must not contain the session id S-1.
    EXPECT_EQ(send.find("S-1"), std::string::npos);
}

TEST_F(EdmFixture, SendsThatCannotHappenAnswerWhy) {
    AnswerEverySend(server);
    auto module = Module("EDM");
    // A receiver alias of the test kind is refused with TestAliasNotSentText before anything is
    // sent.
    EXPECT_EQ(Send(*module, TDocumentType::dteInvoice, "urn:mail:test@etiket"), TestAliasNotSentText);
    foundation::CurrentCompanyID = 1;  // the demo's producer receipt belongs to company 1
    foundation::CurrentPeriodID = 102;
    // Points the document folders at the growers kind before sending receipt 4001 of that kind.
    core::SetDocumentFolders(TDocumentType::dteGrowers);
    EXPECT_EQ(module->SendeDocumentData(4001, "", "", "EARSIVBELGE", TDocumentType::dteGrowers, false),
              GrowersNotSupportedText);
    // Restores company 2 and period 201, which the later Row and Send calls of this test depend
    // on.
    foundation::CurrentCompanyID = 2;
    foundation::CurrentPeriodID = 201;
    EXPECT_TRUE(Requests("SendInvoiceRequest").empty());

    // A provider given only its code and company, with no integrator definitions, makes the send
    // fail with "Özel Entegratör Tanımlarınız Eksik".
    core::tEProvider noAddress("EDM_eArsiv");
    noAddress.CompanyID = 2;
    // Built directly instead of through Module, so this module carries only the bare provider
    // above.
    auto archive = std::make_unique<TdmEDM>(db_.get());
    archive->SetProviderAyarlar(&noAddress, "");
    EXPECT_EQ(Send(*archive, TDocumentType::dteArchiveInvoice), "Özel Entegratör Tanımlarınız Eksik");
    // The refusal writes nothing to the archive invoice's row.
    EXPECT_EQ(Row(TDocumentType::dteArchiveInvoice), "<NULL>|<NULL>|<NULL>|<NULL>");
}

}  // namespace
}  // namespace morvant::integrators::edm::testing
