#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "SenFixture.h"
#include "foundation/WriteBackJournal.h"
#include "foundation/uUtility_eBelge.h"
#include "integrators/sen/SenTexts.h"
#include "platform/host/Environment.h"
#include "tests/support/InProcessTicks.h"

// Two ticks of the service's send loop with the SEN adapter against the test integrator, for each kind and
// each way SEN may answer the send of one document: what the document's row shows after each tick, which
// requests reached SEN, and under which UUIDs the document went. A document whose answer leaves its fate open
// keeps the UUID it went out with and is not sent again; one SEN refused goes again, under a new UUID.
namespace morvant::integrators::sen::testing {
namespace {

using tests::Outcome;
using tests::SentDocument;

// A kind as company 2 sends it through its SEN account: the document the answers are tried on, and a second
// one of the kind that SEN always accepts (so that the send loop writes the refusals into the status texts).
struct Kind {
    TDocumentType Type;
    const char* Account;
    const char* Path;       // the service's path
    const char* Operation;  // the send of the document the answers are tried on
    const char* Element;    // the request element that carries the document
    int Subject;
    const char* Number;
};

const Kind kInvoice{
    TDocumentType::dteInvoice, "SEN", "/sen/EInvoiceService", "SendInvoice", "InvoiceData", 1101,
    "EGE2026000000201"};
// 1111 is a retail receipt: SendEReceipt; its companion 1112 goes through SendDocument.
const Kind kArchive{TDocumentType::dteArchiveInvoice,
                    "SEN_eArsiv",
                    "/sen/EArchiveInvoiceService",
                    "SendEReceipt",
                    "InvoiceData",
                    1111,
                    "EAR2026000000031"};
const Kind kDespatch{TDocumentType::dteDespatch, "SEN_eIrsaliye",      "/sen/EDespatchService",
                     "SendDespatchAdvice",       "DespatchAdviceData", 2101,
                     "EIR2026000000011"};
const Kind kGrowers{TDocumentType::dteGrowers,
                    "SEN_eMustahsil",
                    "/sen/EMustahsilService",
                    "SendDocument",
                    "DocumentData",
                    4101,
                    "MST2026000000011"};

std::string SenNumber(const std::string& number) {
    return "SEN" + number.substr(3);
}

const std::string kHeldUuid = "7A8B9C0D-1E2F-4A3B-8C4D-5E6F7A8B9C0D";
const std::string kPreparedUuid = "2C3D4E5F-6071-4829-A0B1-C2D3E4F5A6B7";

using tests::Shape;

// SEN's answer element for the kind around the given children.
Reply Answered(const Kind& kind, const std::string& children) {
    switch (kind.Type) {
        case TDocumentType::dteInvoice:
            return Answer("SendInvoiceResponse", EInvoiceNs(), children);
        case TDocumentType::dteArchiveInvoice:
            return Answer("SendInvoiceResponse", EArchiveNs(), children);
        case TDocumentType::dteDespatch:
            return Answer("SendDespatchAdviceResponse", EDespatchNs(), children);
        default:
            return Answer("SendDocumentResponse", EProducersReceiptNs(), children);
    }
}

// The number, UUID and envelope of an accepted document, by kind.
std::string Identifiers(const Kind& kind, const std::string& number, const std::string& uuid) {
    switch (kind.Type) {
        case TDocumentType::dteInvoice:
            return El("InvoiceId", number) + El("InvoiceUUID", uuid) + El("EnvelopeUUID", "ENV-" + number);
        case TDocumentType::dteArchiveInvoice:
            return El("InvoiceId", number) + El("InvoiceUUID", uuid);
        case TDocumentType::dteDespatch:
            return El("DespatchAdviceId", number) + El("DespatchAdviceUUID", uuid) +
                   El("EnvelopeUUID", "ENV-" + number);
        default:
            return El("DocumentId", number) + El("DocumentUuid", uuid);
    }
}

// Success: the e-archive service says so by its status, the others by a status value of 0.
std::string Success(const Kind& kind, bool withValue = true) {
    const std::string value = withValue ? El("StatusEnumValue", "0") : std::string();
    if (kind.Type == TDocumentType::dteArchiveInvoice) {
        return El("Status", "Accepted") + value;
    }
    return value +
           (kind.Type == TDocumentType::dteGrowers ? El("StatusDescription", "Kuyrukta") : std::string());
}

Reply ReplyFor(const Kind& kind, Shape shape, const SentDocument& document) {
    const std::string number = SenNumber(document.Number);
    switch (shape) {
        case Shape::AcceptedWithoutIdentifiers:
            return Answered(kind, Success(kind));
        case Shape::InvalidUuid:
            return Answered(kind, Identifiers(kind, number, "AA-11-2222-33-BB") + Success(kind));
        case Shape::UnusedElementUnreadable:
            // No status value (read as 0, success), and a document copy that cannot be decoded.
            return Answered(kind, Identifiers(kind, number, document.UUID) + Success(kind, false) +
                                      (kind.Type == TDocumentType::dteArchiveInvoice ? El("UblData", "%%%")
                                                                                     : std::string()));
        case Shape::EmptyAnswer:
            return Reply::Http(200, "", "text/xml; charset=utf-8");
        case Shape::UnreadableAnswer:
            return Reply{200, "text/xml; charset=utf-8", "<html><body>Bakım &amp; onarım</body></html>"};
        case Shape::Fault:
            return SenFault("Şema hatası: 'ID' eksik \"İĞÜ\"", EInvoiceNs());
        case Shape::ServerError:
            return Reply::Http(500, "<html>Sunucu hatası</html>");
        case Shape::Redirected:
            return Reply::Redirect(303, tests::kMovedServiceUrl);
        case Shape::ConnectionDropped:
            return Reply::Hangup();
        case Shape::AlreadyHeld:
        case Shape::AlreadyHeldNotFound:
            if (kind.Type == TDocumentType::dteDespatch) {
                return Answered(kind, Identifiers(kind, SenNumber(kind.Number), kHeldUuid) +
                                          El("StatusEnumValue", "-1") +
                                          El("StatusDescription", "İrsaliye daha önce işlenmiştir"));
            }
            return Answered(kind, El("Status", "DuplicateID") + El("StatusEnumValue", "-1") +
                                      El("StatusDescription", "Aynı numara ile belge var"));
        default:
            return Answered(kind, Identifiers(kind, number, document.UUID) + Success(kind));
    }
}

// The lists SEN answers to find a document it already holds: the document under SEN's UUID, or nothing.
void AnswerLists(tests::TestIntegratorServer& sen, const Kind& kind, bool holds) {
    sen.On("GetInvoiceList",
           Answer("GetInvoiceListResponse", EInvoiceNs(),
                  (holds ? "<InvoiceList>" + El("Id", "7") + El("InvoiceUUID", kHeldUuid) +
                               El("DocumentId", kind.Number) + El("Status", "") +
                               El("EnvelopeUUID", "ENV-HELD") + El("GibStatus", "1300") + "</InvoiceList>"
                         : std::string()) +
                      El("StatusEnumValue", "0")));
    sen.On("GetDocumentList",
           Answer("GetDocumentListResponse", EArchiveNs(),
                  El("StatusEnumValue", "0") +
                      (holds ? "<EarchiveInvoices>" + El("Id", "3") + El("InvoiceUUID", kHeldUuid) +
                                   El("DocumentId", kind.Number) + "</EarchiveInvoices>"
                             : std::string())));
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

std::vector<ResendCase> Cases() {
    std::vector<ResendCase> cases;
    for (const Kind* kind : {&kInvoice, &kArchive, &kDespatch, &kGrowers}) {
        const std::string number = SenNumber(kind->Number);
        const auto add = [&](const char* name, Shape shape, Outcome row, const std::string& text,
                             const std::string& rowNumber, bool again = false) {
            cases.push_back(
                {std::string(kind->Account) + "_" + name, kind, shape, row, text, rowNumber, again});
        };
        const std::string noAnswer = "(SEN) " + std::string(kind->Operation) +
                                     " isteği gönderildi, ancak cevabı alınamadı ya da okunamadı: ";
        add("Accepted", Shape::Accepted, Outcome::Sent, "", number);
        add("AcceptedWithoutIdentifiers", Shape::AcceptedWithoutIdentifiers, Outcome::Unclear,
            NoIdentifiersText, "");
        if (kind == &kArchive || kind == &kDespatch) {
            add("InvalidUuid", Shape::InvalidUuid, Outcome::Unclear, "Hatalı UID :AA-11-2222-33-BB", number);
        }
        add("UnusedElementMissingOrUnreadable", Shape::UnusedElementUnreadable, Outcome::Sent, "", number);
        add("EmptyAnswer", Shape::EmptyAnswer, Outcome::Unclear, noAnswer, "");
        add("UnreadableAnswer", Shape::UnreadableAnswer, Outcome::Unclear, noAnswer, "");
        // SEN's refusal names the send and SEN's reason, never a build that went well.
        const std::string failed = std::string(foundation::DocumentTypeCaptions[kind->Type]) +
                                   (kind == &kArchive ? ArchiveSendFailedText : SendFailedText);
        add("Fault", Shape::Fault, Outcome::Refused, failed + "Şema hatası: 'ID' eksik \"İĞÜ\"", "", true);
        add("ServerError", Shape::ServerError, Outcome::Unclear, noAnswer, "");
        add("Redirected", Shape::Redirected, Outcome::Unclear, noAnswer + tests::RedirectedText(303), "");
        add("ConnectionDropped", Shape::ConnectionDropped, Outcome::Unclear, noAnswer, "");
        if (kind != &kGrowers) {
            add("AlreadyHeld", Shape::AlreadyHeld, Outcome::Sent, "",
                kind == &kDespatch ? number : std::string(kind->Number));
        }
        if (kind == &kInvoice || kind == &kArchive) {
            add("AlreadyHeldNotFound", Shape::AlreadyHeldNotFound, Outcome::Unclear, DuplicateNotFoundText,
                "");
        }
        add("LogInRefused", Shape::LogInRefused, Outcome::Refused,
            "Token alma başarısız!! (Kullanıcı bulunamadı", "");
        add("ConnectionRefused", Shape::ConnectionRefused, Outcome::Refused, "Token alma başarısız!! (", "");
        add("TestMode", Shape::TestMode, Outcome::HeldBack, "", "");
        // Nothing leaves, and the row says why.
        add("BuildFailed", Shape::BuildFailed, Outcome::Refused,
            std::string(UblFailedText) + "Döviz kuru (CURREXC) sıfır", "");
        // A journal that cannot keep the send's record holds the tick before any log-in: the row stays as
        // it was.
        add("JournalRefused", Shape::JournalRefused, Outcome::Refused, "", "");
    }
    return cases;
}

class SenResend : public ::testing::TestWithParam<ResendCase> {};

TEST_P(SenResend, TwoTicks) {
    const ResendCase& c = GetParam();
    const Kind& kind = *c.Of;
    const bool growers = kind.Type == TDocumentType::dteGrowers;

    tests::TestIntegratorServer sen;
    sen.OnOther(Reply{});  // the internet check and the address checks
    sen.On("Login", c.Answer == Shape::LogInRefused ? SenFault("Kullanıcı bulunamadı", AuthNs())
                                                    : LoginAnswer("SENTOKEN-1"));
    AnswerLists(sen, kind, c.Answer == Shape::AlreadyHeld);
    const auto sends = std::make_shared<tests::FollowedSends>();
    const auto answer = [&kind, shape = c.Answer, sends](const RecordedRequest& request) {
        const SentDocument document = tests::SentDocumentOf(request.Body, kind.Element);
        if (document.Number != kind.Number) {
            sends->AddOther();
            return ReplyFor(kind, Shape::Accepted, document);
        }
        sends->Add(document, request.Body);
        return ReplyFor(kind, shape, document);
    };
    sen.On(kind.Operation, answer);
    if (kind.Type == TDocumentType::dteArchiveInvoice) {
        sen.On("SendDocument", answer);
    }

    tests::InProcessService service(sen, "tests/integrators/sen/sen-accounts.sql");
    service.Exec("UPDATE EINVENTEGRATOR SET AUTOSEND = 0, AUTOSENDERECEIPT = 0 WHERE ENTEGRATORCODE <> '" +
                 std::string(kind.Account) + "';");
    if (c.Answer == Shape::ConnectionRefused) {
        const std::string gone = tests::UnreachableUrl("/sen");
        service.Exec("UPDATE EINVENTEGRATOR SET WSURL = '" + gone + "', DESPATCH_WSURL = '" + gone +
                     "', GROWER_WSURL = '" + gone + "', TOKENURL = '" + gone + "' WHERE ENTEGRATORCODE = '" +
                     kind.Account + "';");
    }
    if (c.Answer == Shape::AlreadyHeld && kind.Type == TDocumentType::dteDespatch) {
        // The advice was prepared offline and already carries SEN's number: SEN's answer gives it the UUID
        // SEN holds it under.
        service.Exec("UPDATE DELIVERY SET DOCUMENTNO = '" + SenNumber(kind.Number) + "', EDESGUID = '" +
                     kPreparedUuid + "', EDESSTATUS = 'OFFL' WHERE COMPANYID = 2 AND RECEIPTID = " +
                     std::to_string(kind.Subject) + ";");
    }
    if (c.Answer == Shape::BuildFailed) {
        service.Exec("UPDATE " + std::string(foundation::DocumentFields[kind.Type].TableName) +
                     " SET CURREXC = 0 WHERE COMPANYID = 2 AND RECEIPTID = " + std::to_string(kind.Subject) +
                     ";");
    }
    if (c.Answer == Shape::JournalRefused) {
        // A journal that is no regular file is refused, and with it every send.
        const std::filesystem::path journal = service.Path() / "writeback.journal";
        std::filesystem::create_symlink("/dev/zero", journal);
        foundation::PendingWriteBacks().SetFile(journal);
    }
    const tests::TestModeScope testMode(c.Answer == Shape::TestMode);

    tests::TwoTicks expected =
        tests::ExpectedTicks(c, kind.Type, 2, kind.Subject, c.Answer == Shape::AlreadyHeld ? kHeldUuid : "");
    // One log-in per account and kind, whose token serves the second tick too; test mode logs in for nothing.
    // A token SEN refused is asked for again by every document.
    expected.LogIns = [&] { return tests::RequestsOf(sen, "Login"); };
    const std::size_t documents = growers ? 1 : 2;
    const bool noLogIn = c.Answer == Shape::TestMode || c.Answer == Shape::ConnectionRefused ||
                         c.Answer == Shape::JournalRefused;
    expected.LogInsFirst = noLogIn ? 0 : c.Answer == Shape::LogInRefused ? documents : 1;
    expected.LogInsSecond = noLogIn ? 0 : c.Answer == Shape::LogInRefused ? 2 * documents : 1;
    tests::RunTwoTicks(service, *sends, expected);
    if (c.Answer == Shape::TestMode) {
        tests::ExpectNothingPosted(sen);
    }
}

INSTANTIATE_TEST_SUITE_P(KindAndAnswer, SenResend, ::testing::ValuesIn(Cases()),
                         [](const auto& param) { return param.param.Name; });

}  // namespace
}  // namespace morvant::integrators::sen::testing
