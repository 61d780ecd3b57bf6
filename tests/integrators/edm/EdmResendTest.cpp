#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/host/Environment.h"
#include "tests/integrators/edm/EdmFixture.h"
#include "tests/support/InProcessTicks.h"

// Two ticks of the service's send loop with the EDM adapter against the test integrator, for each kind and
// each way EDM may answer the send of one document: what the document's row shows after each tick, which
// requests reached EDM, and under which UUIDs the document went. A document whose answer leaves its fate open
// keeps the UUID it went out with and is not sent again; one EDM refused goes again, under a new UUID.
namespace morvant::integrators::edm::testing {
namespace {

using tests::Outcome;
using tests::SentDocument;

// A kind as company 2 sends it through its EDM account: the document the answers are tried on, and a second
// one of the kind that EDM always accepts (so that the send loop writes the refusals into the status texts).
struct Kind {
    TDocumentType Type;
    const char* Account;
    const char* Path;
    const char* Request;  // the request element of the send (the despatch account sends drafts)
    const char* Answer;   // and of its answer
    const char* Entry;    // the element of an answered document
    int Subject;
    const char* Number;
    const char* Saved;  // the folder below the root where its built XML is saved
};

const Kind kInvoice{TDocumentType::dteInvoice,
                    "EDM",
                    "/edm/EFaturaEDM",
                    "SendInvoiceRequest",
                    "SendInvoiceResponse",
                    "INVOICE",
                    1101,
                    "EGE2026000000201",
                    "eFatura/XmlOut"};
const Kind kArchive{TDocumentType::dteArchiveInvoice,
                    "EDM_eArsiv",
                    "/edm/EFaturaEDM",
                    "SendInvoiceRequest",
                    "SendInvoiceResponse",
                    "INVOICE",
                    1111,
                    "EAR2026000000031",
                    "eFatura/XmlOut"};
const Kind kDespatch{TDocumentType::dteDespatch,
                     "EDM_eIrsaliye",
                     "/edm/EIrsaliyeEDM",
                     "LoadDespatchRequest",
                     "LoadDespatchResponse",
                     "DESPATCH",
                     2101,
                     "EIR2026000000011",
                     "eIrsaliye/XmlOut"};

std::string EdmNumber(const std::string& number) {
    return "GIB" + number.substr(3);
}

const std::string kHeldUuid = "5E6F7A8B-9C0D-4E1F-A2B3-C4D5E6F7A8B9";
const std::string kPreparedUuid = "1B2C3D4E-5F60-4718-9A0B-C1D2E3F4A5B6";

using tests::Shape;

// An answered document: EDM's number, the UUID and the envelope; Extra goes into its header.
std::string Entry(const Kind& kind, const std::string& number, const std::string& uuid,
                  const std::string& extra = {}) {
    return "<" + std::string(kind.Entry) + " ID=\"" + number + "\" UUID=\"" + uuid + "\"><HEADER>" + extra +
           "<ENVELOPE_IDENTIFIER>ENV-" + number + "</ENVELOPE_IDENTIFIER></HEADER></" + kind.Entry + ">";
}

Reply ReplyFor(const Kind& kind, Shape shape, const SentDocument& document) {
    const std::string number = EdmNumber(document.Number);
    switch (shape) {
        case Shape::AcceptedWithoutIdentifiers:
            return EdmAnswerReply(kind.Answer, ReturnXml(0));
        case Shape::WithoutReturn:
            return EdmAnswerReply(kind.Answer, Entry(kind, number, document.UUID));
        case Shape::UnusedElementUnreadable:
            return EdmAnswerReply(
                kind.Answer,
                ReturnXml(0) + Entry(kind, number, document.UUID,
                                     "<GIB_STATUS_CODE>yok</GIB_STATUS_CODE><CDATE>dün</CDATE>"));
        case Shape::EmptyAnswer:
            return Reply::Http(200, "", "text/xml; charset=utf-8");
        case Shape::UnreadableAnswer:
            return Reply{200, "text/xml; charset=utf-8", "<html><body>Bakım &amp; onarım</body></html>"};
        case Shape::Fault:
            return Reply::Fault("Geçersiz <belge> & \"içerik\" İĞÜ");
        case Shape::ServerError:
            return Reply::Http(500, "<html>Sunucu hatası</html>");
        case Shape::Redirected:
            return Reply::Redirect(303, tests::kMovedServiceUrl);
        case Shape::ConnectionDropped:
            return Reply::Hangup();
        case Shape::AlreadyHeld:
            return EdmAnswerReply(kind.Answer, ReturnXml(1, "<WARNINGS>Belge daha önce alınmış</WARNINGS>") +
                                                   Entry(kind, EdmNumber(kind.Number), kHeldUuid));
        default:
            return EdmAnswerReply(kind.Answer, ReturnXml(0) + Entry(kind, number, document.UUID));
    }
}

struct ResendCase {
    std::string Name;
    const Kind* Of;
    Shape Answer;
    Outcome Row;
    std::string Text;
    std::string Number;
    bool SentAgain = false;

    friend void PrintTo(const ResendCase& c, std::ostream* os) { *os << c.Name; }
};

const std::string kFault = "Geçersiz <belge> & \"içerik\" İĞÜ";

std::vector<ResendCase> Cases() {
    std::vector<ResendCase> cases;
    for (const Kind* kind : {&kInvoice, &kArchive, &kDespatch}) {
        const std::string number = EdmNumber(kind->Number);
        const auto add = [&](const char* name, Shape shape, Outcome row, const std::string& text,
                             const std::string& rowNumber, bool again = false) {
            cases.push_back(
                {std::string(kind->Account) + "_" + name, kind, shape, row, text, rowNumber, again});
        };
        const std::string operation(kind->Request);
        const std::string noAnswer = "(EDM) " + operation.substr(0, operation.size() - 7) +
                                     " isteği gönderildi, ancak cevabı alınamadı ya da okunamadı: ";
        add("Accepted", Shape::Accepted, Outcome::Sent, "", number);
        add("AcceptedWithoutIdentifiers", Shape::AcceptedWithoutIdentifiers, Outcome::Unclear,
            NoIdentifiersText, "");
        add("WithoutReturn", Shape::WithoutReturn, Outcome::Unclear, NoReturnText, "");
        add("UnusedElementUnreadable", Shape::UnusedElementUnreadable, Outcome::Sent, "", number);
        add("EmptyAnswer", Shape::EmptyAnswer, Outcome::Unclear, noAnswer, "");
        add("UnreadableAnswer", Shape::UnreadableAnswer, Outcome::Unclear, noAnswer, "");
        add("Fault", Shape::Fault, Outcome::Refused, kFault, "", true);
        add("ServerError", Shape::ServerError, Outcome::Unclear, noAnswer, "");
        add("Redirected", Shape::Redirected, Outcome::Unclear, noAnswer + tests::RedirectedText(303), "");
        add("ConnectionDropped", Shape::ConnectionDropped, Outcome::Unclear, noAnswer, "");
        if (kind != &kArchive) {
            add("AlreadyHeld", Shape::AlreadyHeld, Outcome::Sent, "", number);
        }
        add("LogInRefused", Shape::LogInRefused, Outcome::Refused,
            "EDM oturumu açılamadı. Kullanıcı Bulunamadı! (Kullanıcı adı veya şifre hatalı)", "");
        add("ConnectionRefused", Shape::ConnectionRefused, Outcome::Refused,
            "EDM oturumu açılamadı. Kullanıcı Bulunamadı! (", "");
        add("TestMode", Shape::TestMode, Outcome::HeldBack, "", "");
    }
    return cases;
}

// The lines of a text, whatever ends them.
std::string Lines(std::string text) {
    tests::ReplaceAll(text, "\r\n", "\n");
    return text;
}

// The document EDM received is the one built and saved (under its number and date) for the operator.
void ExpectBuiltDocument(const tests::InProcessService& service, const Kind& kind, const SentDocument& sent) {
    EXPECT_EQ(sent.Number, kind.Number);
    std::string saved;
    for (const auto& entry : std::filesystem::directory_iterator(service.Path() / kind.Saved)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind(kind.Number, 0) == 0 && entry.path().extension() == ".xml") {
            std::ifstream in(entry.path(), std::ios::binary);
            saved.assign(std::istreambuf_iterator<char>(in), {});
        }
    }
    ASSERT_FALSE(saved.empty()) << kind.Saved;
    EXPECT_EQ(Lines(sent.Xml), Lines(saved));
}

class EdmResend : public ::testing::TestWithParam<ResendCase> {};

TEST_P(EdmResend, TwoTicks) {
    const ResendCase& c = GetParam();
    const Kind& kind = *c.Of;

    tests::TestIntegratorServer edm;
    edm.OnOther(Reply{});  // the internet check and the address checks
    edm.On("LoginRequest", c.Answer == Shape::LogInRefused ? Reply::Fault("Kullanıcı adı veya şifre hatalı")
                                                           : LoginReply("S-1"));
    const auto sends = std::make_shared<tests::FollowedSends>();
    edm.On(kind.Request, [&kind, shape = c.Answer, sends](const tests::RecordedRequest& request) {
        const SentDocument document = tests::SentDocumentOf(request.Body, "CONTENT");
        if (document.Number != kind.Number) {
            sends->AddOther();
            return ReplyFor(kind, Shape::Accepted, document);
        }
        sends->Add(document, request.Body);
        return ReplyFor(kind, shape, document);
    });

    tests::InProcessService service(edm, "tests/integrators/edm/edm-accounts.sql");
    service.Exec("UPDATE EINVENTEGRATOR SET AUTOSEND = 0, AUTOSENDERECEIPT = 0 WHERE ENTEGRATORCODE <> '" +
                 std::string(kind.Account) + "';");
    if (c.Answer == Shape::ConnectionRefused) {
        const std::string gone = tests::UnreachableUrl("/edm");
        service.Exec("UPDATE EINVENTEGRATOR SET WSURL = '" + gone + "', DESPATCH_WSURL = '" + gone +
                     "' WHERE ENTEGRATORCODE = '" + kind.Account + "';");
    }
    if (c.Answer == Shape::AlreadyHeld) {
        // The row already carries EDM's number, and its envelope (an invoice) or the UUID of its offline
        // preparation (an advice), but not the UUID EDM holds it under: EDM's answer gives it back.
        service.Exec(
            tests::NumberedBeforeSql(kind.Type, 2, kind.Subject, EdmNumber(kind.Number), kPreparedUuid));
    }
    const tests::TestModeScope testMode(c.Answer == Shape::TestMode);

    tests::TwoTicks expected =
        tests::ExpectedTicks(c, kind.Type, 2, kind.Subject, c.Answer == Shape::AlreadyHeld ? kHeldUuid : "");
    // One log-in per account and kind, whose session serves the second tick too; a refused one is tried once
    // per tick (a wrong password may lock the account); test mode logs in for nothing.
    expected.LogIns = [&] { return tests::RequestsOf(edm, "LoginRequest"); };
    // A fault drops the session, as it may be the reason: the next send logs in again.
    const bool noLogIn = c.Answer == Shape::TestMode || c.Answer == Shape::ConnectionRefused;
    const bool again = c.Answer == Shape::LogInRefused || c.Answer == Shape::Fault;
    expected.LogInsFirst = noLogIn ? 0 : c.Answer == Shape::Fault ? 2 : 1;
    expected.LogInsSecond = noLogIn ? 0 : again ? 2 : 1;
    tests::RunTwoTicks(service, *sends, expected, [&](const tests::FollowedSends& followed) {
        if (c.Answer == Shape::Accepted) {
            ExpectBuiltDocument(service, kind, followed.Documents().at(0));
        }
    });
    if (c.Answer == Shape::TestMode) {
        tests::ExpectNothingPosted(edm);
    }
}

INSTANTIATE_TEST_SUITE_P(KindAndAnswer, EdmResend, ::testing::ValuesIn(Cases()),
                         [](const auto& param) { return param.param.Name; });

}  // namespace
}  // namespace morvant::integrators::edm::testing
