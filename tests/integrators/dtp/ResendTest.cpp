#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "DtpScript.h"
#include "integrators/dtp/efDTP_Answers.h"
#include "platform/host/Environment.h"
#include "tests/support/HostileXml.h"
#include "tests/support/InProcessTicks.h"

// Two ticks of the service's send loop with the DTP adapter against the test integrator, for each kind and
// each way DTP may answer the send of one document: what the document's row shows after each tick, which
// requests reached DTP, and under which UUIDs the document went. A document whose answer leaves its fate open
// keeps the UUID it went out with and is not sent again; one DTP refused goes again, under a new UUID.
namespace morvant::integrators::dtp::testing {
namespace {

using foundation::TDocumentType;
using tests::ExpectedRow;
using tests::Outcome;
using tests::Reply;

// A kind as company 1 sends it through its DTP account: the document the answers are tried on, and a second
// one of the kind that DTP always accepts (so that the send loop writes the refusals into the status texts).
struct Kind {
    TDocumentType Type;
    const char* Account;
    const char* Path;
    const char* Operation;
    const char* Element;  // the request element that carries the document
    int Subject;          // its RECEIPTID
    const char* Number;   // its RECEIPTNO
    const char* Waiting;  // SQL that leaves the kind's other documents unsent for these ticks
};

const Kind kInvoice{TDocumentType::dteInvoice,
                    "DTP",
                    kInvoicePath,
                    "SendUBLInvoice",
                    "InvoiceRawData",
                    1001,
                    "ANA2026000000101",
                    "UPDATE INVOICE SET STATUS = '1' WHERE COMPANYID = 1 AND RECEIPTID IN (1003, 1004);"};
const Kind kArchive{TDocumentType::dteArchiveInvoice,
                    "DTP_eArsiv",
                    kInvoicePath,
                    "SendEArchiveData",
                    "InvoiceRawData",
                    1011,
                    "ARS2026000000051",
                    "UPDATE INVOICE SET STATUS = '1' WHERE COMPANYID = 1 AND RECEIPTID = 1013;"};
const Kind kDespatch{TDocumentType::dteDespatch,
                     "DTP_eIrsaliye",
                     kDespatchPath,
                     "SendDespatchData",
                     "despatchRawData",
                     2001,
                     "IRS2026000000031",
                     ""};
const Kind kGrowers{TDocumentType::dteGrowers,
                    "DTP_eMustahsil",
                    kGrowersPath,
                    "SendReceiptData",
                    "ReceiptRawData",
                    4001,
                    "MST2026000000007",
                    ""};

// The number DTP gives a document it accepts.
std::string DtpNumber(const std::string& number) {
    return "GIB" + number;
}

// The UUID under which DTP holds a document it reports as processed before, and the one an offline
// preparation gave it.
const std::string kHeldUuid = "9D3C1A2B-5E6F-4A70-8B91-C2D3E4F5A6B7";
const std::string kPreparedUuid = "0A1B2C3D-4E5F-4061-8273-94A5B6C7D8E9";

using tests::Shape;

// DTP's answer for a document of the kind: accepted under its own UUID (marked invalid when asked), with
// DTP's number; Unused spoils a value the adapter never reads.
std::string AcceptedResult(const Kind& kind, const tests::SentDocument& document, bool invalidUuid,
                           bool unused) {
    const std::string uuid = invalidUuid ? "AA-11-2222-33-BB" : document.UUID;
    const std::string number = DtpNumber(document.Number);
    std::string result;
    switch (kind.Type) {
        case TDocumentType::dteDespatch:
            result = EnvelopeState("Successful", "", DespatchState("Successful", uuid, number), "Despatches");
            break;
        case TDocumentType::dteGrowers:
            result = ReceiptPack("Successful", "", ReceiptInfo(uuid, number, "Kuyrukta"));
            if (unused) {
                tests::ReplaceAll(result, "<RecordId>5</RecordId>", "<RecordId>kayıt-5</RecordId>");
            }
            return result;
        default:
            result = EnvelopeState("Successful", "", InvoiceState("Successful", uuid, number));
            break;
    }
    if (unused) {
        tests::ReplaceAll(result, "<StatusCode>0</StatusCode>", "<StatusCode>yok</StatusCode>");
        tests::ReplaceAll(result, "<ErrorCode>0</ErrorCode>", "<ErrorCode>99999999999</ErrorCode>");
    }
    return result;
}

std::string WithoutIdentifiers(const Kind& kind) {
    switch (kind.Type) {
        case TDocumentType::dteDespatch:
            return EnvelopeState("Successful", "", "", "Despatches");
        case TDocumentType::dteGrowers:
            return ReceiptPack("Successful", "", "-");
        default:
            return EnvelopeState("Successful", "", "");
    }
}

std::string ProcessedBefore(const Kind& kind) {
    const std::string number = DtpNumber(kind.Number);
    if (kind.Type == TDocumentType::dteDespatch) {
        return EnvelopeState("Error", "İrsaliye daha önce işlenmiştir",
                             DespatchState("Error", kHeldUuid, number), "Despatches");
    }
    return EnvelopeState("Error", "Fatura daha önce işlenmiştir",
                         InvoiceState("Error", kHeldUuid, number, "Mükerrer fatura"));
}

Reply Answer(const Kind& kind, const std::string& result) {
    return OperationAnswer(kind.Operation, result, kind.Type == TDocumentType::dteGrowers);
}

Reply ReplyFor(const Kind& kind, Shape shape, const tests::SentDocument& document) {
    switch (shape) {
        case Shape::AcceptedWithoutIdentifiers:
            return Answer(kind, WithoutIdentifiers(kind));
        case Shape::InvalidUuid:
            return Answer(kind, AcceptedResult(kind, document, true, false));
        case Shape::UnusedElementUnreadable:
            return Answer(kind, AcceptedResult(kind, document, false, true));
        case Shape::EmptyAnswer:
            return Reply::Http(200, "", "text/xml; charset=utf-8");
        case Shape::UnreadableAnswer:
            return Reply{200, "text/xml; charset=utf-8", "<html><body>Bakım çalışması &amp; </body></html>"};
        case Shape::ForeignEncoding:
            return Reply{
                200, "text/xml; charset=IBM037",
                tests::EncodedText("<?xml version=\"1.0\"?>" + tests::ForeignPayload(733), "IBM037")};
        case Shape::Fault:
            return Reply::Fault("Şema hatası: <cbc:ID> & 'x' İĞÜ", {},
                                kind.Type == TDocumentType::dteGrowers);
        case Shape::ServerError:
            return Reply::Http(500, "<html>Sunucu hatası</html>");
        case Shape::Redirected:
            return Reply::Redirect(303, tests::kMovedServiceUrl);
        case Shape::ConnectionDropped:
            return Reply::Hangup();
        case Shape::AlreadyHeld:
            return Answer(kind, ProcessedBefore(kind));
        default:
            return Answer(kind, AcceptedResult(kind, document, false, false));
    }
}

struct ResendCase {
    std::string Name;
    const Kind* Of;
    Shape Answer;
    Outcome Row;              // after each tick
    std::string Text;         // the refusal, or the start of the doubt's reason
    std::string Number;       // the number the row shows ("" for none)
    bool SentAgain = false;   // the second tick sends it again, under a new UUID
    bool LongTicket = false;  // the log-in hands out a ticket longer than any real one
    // Prepared offline (its UUID stored, its status "OFFL"); DTP gives an accepted producer receipt no
    // status.
    bool PreparedOffline = false;

    friend void PrintTo(const ResendCase& c, std::ostream* os) { *os << c.Name; }
};

const std::string kFault = "Şema hatası: <cbc:ID> & 'x' İĞÜ";
const std::string kLogInFailure = "(DTP) * Hata (GetNewTicket) : ";

std::vector<ResendCase> Cases() {
    std::vector<ResendCase> cases;
    for (const Kind* kind : {&kInvoice, &kArchive, &kDespatch, &kGrowers}) {
        const std::string prefix = kind->Account;
        const std::string number = DtpNumber(kind->Number);
        const auto add = [&](const char* name, Shape shape, Outcome row, const std::string& text,
                             const std::string& rowNumber, bool again = false) {
            cases.push_back({prefix + "_" + name, kind, shape, row, text, rowNumber, again});
        };
        add("Accepted", Shape::Accepted, Outcome::Sent, "", number);
        add("AcceptedWithoutIdentifiers", Shape::AcceptedWithoutIdentifiers, Outcome::Unclear,
            NoIdentifiersText, "");
        add("InvalidUuid", Shape::InvalidUuid, Outcome::Unclear, "Hatalı UID :AA-11-2222-33-BB", number);
        add("UnusedElementUnreadable", Shape::UnusedElementUnreadable, Outcome::Sent, "", number);
        // No answer that can be read: the request went out, DTP may hold the document.
        const std::string noAnswer = "(DTP) " + std::string(kind->Operation) +
                                     " isteği gönderildi, ancak cevabı alınamadı ya da okunamadı: ";
        add("EmptyAnswer", Shape::EmptyAnswer, Outcome::Unclear, noAnswer, "");
        add("UnreadableAnswer", Shape::UnreadableAnswer, Outcome::Unclear, noAnswer, "");
        add("ForeignEncoding", Shape::ForeignEncoding, Outcome::Unclear,
            noAnswer + "unreadable answer: XML'in kodlaması okunmuyor: \"IBM037\"", "");
        add("Fault", Shape::Fault, Outcome::Refused, kFault, "", true);
        add("ServerError", Shape::ServerError, Outcome::Unclear, noAnswer, "");
        add("Redirected", Shape::Redirected, Outcome::Unclear, noAnswer + tests::RedirectedText(303), "");
        add("ConnectionDropped", Shape::ConnectionDropped, Outcome::Unclear, noAnswer, "");
        if (kind == &kInvoice || kind == &kDespatch) {
            add("ProcessedBefore", Shape::AlreadyHeld, Outcome::Sent, "", number);
        }
        add("LogInRefused", Shape::LogInRefused, Outcome::Refused, kLogInFailure, "");
        // A failed log-in like any other, with its reason: nothing is sent, the row waits for the next tick.
        cases.push_back(
            {prefix + "_LogInTooLong", kind, Shape::LogInRefused, Outcome::Refused,
             "(DTP) Giriş yapılamadı: entegratörün verdiği oturum bilgisi 16385 bayt, en çok 16384 "
             "bayt olabilir.",
             "", false, true});
        add("ConnectionRefused", Shape::ConnectionRefused, Outcome::Refused, kLogInFailure, "");
        add("TestMode", Shape::TestMode, Outcome::HeldBack, "", "");
        // It goes out under the UUID it was made with, and the answer takes its "OFFL" away, or the
        // selection would send it again on every tick.
        cases.push_back({prefix + "_AcceptedPreparedOffline", kind, Shape::Accepted, Outcome::Sent, "",
                         number, false, false, true});
    }
    return cases;
}

// What the adapter hands DTP: the account's corporate code, user and password at the log-in; the ticket, the
// corporate code, the receiver's alias, the file type and the map code with the document.
void ExpectArguments(const Kind& kind, const std::string& logIn, const std::string& send) {
    EXPECT_EQ(tests::ElementText(logIn, "CorporateCode"), "ANADOLU01");
    EXPECT_EQ(tests::ElementText(logIn, "LoginName"), "anadolu.dtp");
    EXPECT_EQ(tests::ElementText(logIn, "Password"), "Dtp&<Gizli>'Parola\"");
    EXPECT_EQ(tests::ElementText(send, "Ticket"), "TICKET-" + std::string(kind.Path).substr(5));
    EXPECT_EQ(tests::ElementText(send, "CorporateCode"), "ANADOLU01");
    switch (kind.Type) {
        case TDocumentType::dteInvoice:
            EXPECT_EQ(tests::ElementText(send, "MapCode"), "");
            EXPECT_EQ(tests::ElementText(send, "ReceiverPostBoxName"),
                      "urn:mail:defaultpk@marmaramarket.com.tr");
            break;
        case TDocumentType::dteArchiveInvoice:
            EXPECT_EQ(tests::ElementText(send, "FileType"), "UBL");
            EXPECT_EQ(tests::ElementText(send, "MapCode"), "");
            break;
        case TDocumentType::dteDespatch:
            EXPECT_EQ(tests::ElementText(send, "FileType"), "UBL");
            EXPECT_EQ(tests::ElementText(send, "MapCode"), "");
            EXPECT_EQ(tests::ElementText(send, "ReceiverPostboxName"),
                      "urn:mail:defaultpk@cukurovagida.com.tr");
            break;
        case TDocumentType::dteGrowers:
            EXPECT_EQ(tests::ElementText(send, "FileType"), "UBL");
            EXPECT_EQ(tests::ElementText(send, "MapCode"), "-1");
            break;
    }
}

class DtpResend : public ::testing::TestWithParam<ResendCase> {};

TEST_P(DtpResend, TwoTicks) {
    const ResendCase& c = GetParam();
    const Kind& kind = *c.Of;
    const bool growers = kind.Type == TDocumentType::dteGrowers;
    const std::string logInOperation =
        growers ? "GetFormsAuthenticationToken" : "GetFormsAuthenticationTicket";

    DtpScript dtp;
    dtp.server.OnOther(Reply{});  // the internet check and the address checks
    const auto sends = std::make_shared<tests::FollowedSends>();
    dtp.server.On(std::string(kNs) + kind.Operation, [&kind, shape = c.Answer, offline = c.PreparedOffline,
                                                      sends](const auto& request) {
        const tests::SentDocument document = tests::SentDocumentOf(request.Body, kind.Element);
        if (document.Number != kind.Number) {
            sends->AddOther();
            return ReplyFor(kind, Shape::Accepted, document);
        }
        sends->Add(document, request.Body);
        if (offline && kind.Type == TDocumentType::dteGrowers) {
            return Answer(kind, ReceiptPack("Successful", "",
                                            ReceiptInfo(document.UUID, DtpNumber(document.Number), "")));
        }
        return ReplyFor(kind, shape, document);
    });
    if (c.LongTicket) {
        dtp.Answer(kind.Path, logInOperation,
                   OperationAnswer(logInOperation, std::string(16385, 'T'), growers));
    } else if (c.Answer == Shape::LogInRefused) {
        dtp.Answer(kind.Path, logInOperation, Reply::Fault("Kullanıcı adı veya şifre hatalı", {}, growers));
    }

    tests::InProcessService service(dtp.server, "tests/integrators/dtp/dtp-accounts.sql");
    service.Exec("UPDATE EINVENTEGRATOR SET AUTOSEND = 0, AUTOSENDERECEIPT = 0 WHERE ENTEGRATORCODE <> '" +
                 std::string(kind.Account) + "';" + kind.Waiting);
    if (c.Answer == Shape::ConnectionRefused) {
        const std::string gone = tests::UnreachableUrl("/dtp");
        service.Exec("UPDATE EINVENTEGRATOR SET WSURL = '" + gone + "', DESPATCH_WSURL = '" + gone +
                     "', GROWER_WSURL = '" + gone + "' WHERE ENTEGRATORCODE = '" + kind.Account + "';");
    }
    if (c.Answer == Shape::AlreadyHeld) {
        // The row already carries DTP's number, and its envelope (an invoice) or the UUID of its offline
        // preparation (an advice), but not the UUID DTP holds it under: DTP's record gives it back.
        service.Exec(
            tests::NumberedBeforeSql(kind.Type, 1, kind.Subject, DtpNumber(kind.Number), kPreparedUuid));
    }
    const foundation::TDocumentFieldNames& fields = foundation::DocumentFields[kind.Type];
    const std::string statusOfRow = "SELECT IFNULL(" + std::string(fields.StatusField) + ", '') FROM " +
                                    std::string(fields.TableName) +
                                    " WHERE COMPANYID = 1 AND RECEIPTID = " + std::to_string(kind.Subject);
    if (c.PreparedOffline) {
        service.Exec("UPDATE " + std::string(fields.TableName) + " SET " + std::string(fields.GuidField) +
                     " = '" + kPreparedUuid + "', " + std::string(fields.StatusField) +
                     " = 'OFFL' WHERE COMPANYID = 1 AND RECEIPTID = " + std::to_string(kind.Subject) + ";");
    }
    const tests::TestModeScope testMode(c.Answer == Shape::TestMode);

    tests::TwoTicks expected = tests::ExpectedTicks(c, kind.Type, 1, kind.Subject,
                                                    c.Answer == Shape::AlreadyHeld ? kHeldUuid
                                                    : c.PreparedOffline            ? kPreparedUuid
                                                                                   : "");
    // One log-in per account and kind, whose ticket serves the second tick too; a refused one is tried once
    // per tick; test mode logs in for nothing.
    expected.LogIns = [&] { return dtp.Requests(logInOperation).size(); };
    const bool noLogIn = c.Answer == Shape::TestMode || c.Answer == Shape::ConnectionRefused;
    expected.LogInsFirst = noLogIn ? 0 : 1;
    expected.LogInsSecond = noLogIn ? 0 : c.Answer == Shape::LogInRefused ? 2 : 1;
    tests::RunTwoTicks(service, *sends, expected, [&](const tests::FollowedSends& followed) {
        if (c.Answer == Shape::Accepted) {
            ExpectArguments(kind, dtp.Requests(logInOperation).at(0).Body, followed.Bodies().at(0));
        }
    });
    if (c.Answer == Shape::TestMode) {
        tests::ExpectNothingPosted(dtp.server);
    }
    if (c.PreparedOffline) {
        ASSERT_EQ(sends->Documents().size(), 1u);
        EXPECT_EQ(sends->Documents()[0].UUID, kPreparedUuid);
        EXPECT_EQ(service.Value(statusOfRow), "");
    }
}

INSTANTIATE_TEST_SUITE_P(KindAndAnswer, DtpResend, ::testing::ValuesIn(Cases()),
                         [](const auto& param) { return param.param.Name; });

}  // namespace
}  // namespace morvant::integrators::dtp::testing
