#include <gtest/gtest.h>

#include <atomic>

#include "ParkFixture.h"
#include "tests/support/ServiceTicks.h"

// Two ticks of the service's send loop through the Park adapter, for each kind Park sends and each way its
// answer can go: a document Park accepted is written back and never taken again, one whose outcome is unclear
// keeps the UUID it went out with and is never sent again, a clear refusal is sent again, and test mode sends
// nothing.
namespace morvant::integrators::park::testing {
namespace {

using tests::NumberRule;
using tests::Outcome;
using tests::OutcomeCase;

// A Park account of the fixture and the operation that carries its documents.
struct ParkKind {
    std::string Code;  // the account that sends; the others are switched off
    TDocumentType Kind;
    bool Draft;
    std::string Operation;
    std::string Caption;        // the kind's name in a failure text
    NumberRule AcceptedNumber;  // Park numbers e-archive invoices; the others keep their own number
    std::set<int> Receipts;     // the documents of the kind that wait
};

const ParkKind kInvoice{"PARK",
                        TDocumentType::dteInvoice,
                        false,
                        "SendInvoice",
                        "e-Fatura Gönderim(SendeDocumentData)",
                        NumberRule::Own,
                        {1001, 1004}};
const ParkKind kDraft{"PARK",
                      TDocumentType::dteInvoice,
                      true,
                      "LoadInvoice",
                      "e-Fatura Gönderim(SendeDocumentData)",
                      NumberRule::Own,
                      {1001, 1004}};
const ParkKind kArchive{"PARK_eArsiv",
                        TDocumentType::dteArchiveInvoice,
                        false,
                        "WriteToArchiveExtended",
                        "e-Arşiv Fatura Gönderim(SendEArchiveData)",
                        NumberRule::Issued,
                        {1011, 1012}};
const ParkKind kDespatch{"PARK_eIrsaliye",
                         TDocumentType::dteDespatch,
                         false,
                         "SendDespatchAdvice",
                         "e-İrsaliye Gönderim(SendeDocumentData)",
                         NumberRule::Own,
                         {2001, 2002}};

// Park's answer around the result's inner elements, for the kind's operation.
Reply Answer(const ParkKind& k, const std::string& inner) {
    if (k.Kind == TDocumentType::dteArchiveInvoice) {
        return ArchiveAnswer(inner);
    }
    if (k.Kind == TDocumentType::dteDespatch) {
        return DespatchAnswer(k.Operation, inner);
    }
    return InvoiceAnswer(k.Operation, inner);
}

// What an e-archive acceptance says as the invoice's number.
enum class IssuedId { Number, None, Blanks };

// Acceptance as Park words it for the document the request carries: an e-archive invoice gets Park's number.
std::string Accepted(const ParkKind& k, const tests::RecordedRequest& r, const std::string& extra = {},
                     IssuedId id = IssuedId::Number) {
    std::string inner = "<REQUEST_RETURN><INTL_TXN_ID>98</INTL_TXN_ID><RETURN_CODE>0</RETURN_CODE>" + extra +
                        "</REQUEST_RETURN>";
    if (k.Kind == TDocumentType::dteArchiveInvoice && id != IssuedId::None) {
        const auto document = tests::DocumentOf(r);
        inner += "<INVOICE_ID>" +
                 (id == IssuedId::Blanks ? std::string("  ")
                                         : tests::IssuedNumber(document ? document->Number : "")) +
                 "</INVOICE_ID>";
    }
    return inner;
}

const std::string kFault = "Alıcı & <etiket> 'bulunamadı'";

using Shape = tests::AnswerShape;

// A row of the table; an accepting answer names the e-archive invoice's number as Id says.
struct ParkCase : tests::ShapedCase<ParkKind> {
    IssuedId Id = IssuedId::Number;
};

void PrintTo(const ParkCase& c, std::ostream* os) {
    *os << c.Case.Name;
}

// Park's refusal of the kind in its own words, and the text the adapter stores for it.
std::pair<std::string, std::string> Refusal(const ParkKind& k) {
    if (k.Kind == TDocumentType::dteArchiveInvoice) {
        return {RequestReturn(1, 8) + ErrorType("Alıcı e-posta adresi hatalı"),
                "* Hata : [ \rAlıcı e-posta adresi hatalı]"};
    }
    if (k.Kind == TDocumentType::dteDespatch) {
        return {ErrorType("Taşıyıcı & <plaka> eksik"), "Taşıyıcı & <plaka> eksik"};
    }
    return {RequestReturn(1, 8), "Park belgeyi kabul etmedi (RETURN_CODE : 1)..."};
}

std::vector<ParkCase> ResendCases() {
    std::vector<ParkCase> cases;
    for (const ParkKind& k : {kInvoice, kDraft, kArchive, kDespatch}) {
        const std::string name = k.Draft ? "Draft" : k.Code == "PARK" ? "Invoice" : k.Code.substr(5);
        const auto add = [&](const char* shape, Shape answer, Outcome outcome, std::string text = {},
                             IssuedId id = IssuedId::Number) {
            cases.push_back(
                {{{name + shape, k.Kind, outcome, std::move(text), k.AcceptedNumber}, k, answer}, id});
        };
        add("Accepted", Shape::Accepted, Outcome::Accepted);
        add("UnusedElementsMissing", Shape::UnusedMissing, Outcome::Accepted);
        // Park numbers an e-archive invoice: taken without a number, it is not issued. The other kinds keep
        // their own number and are accepted above without one.
        if (k.Kind == TDocumentType::dteArchiveInvoice) {
            add("AcceptedWithoutNumber", Shape::Accepted, Outcome::Unclear,
                "(INVOICE_ID) yok (INTL_TXN_ID : 98)", IssuedId::None);
            add("AcceptedWithBlankNumber", Shape::Accepted, Outcome::Unclear, "(INVOICE_ID) yok",
                IssuedId::Blanks);
        }
        add("AcceptedWithoutVerdict", Shape::NoVerdict, Outcome::Unclear, "işlem sonucu yok");
        add("Empty200", Shape::Empty200, Outcome::Unclear, "empty answer");
        add("Unreadable", Shape::Unreadable, Outcome::Unclear);
        add("ReturnCodeUnreadable", Shape::NoResult, Outcome::Unclear, "RETURN_CODE");
        add("Fault", Shape::Fault, Outcome::Refused, k.Caption + " hatası : " + kFault);
        add("Http500", Shape::Http500, Outcome::Unclear, "HTTP 500");
        add("Redirected", Shape::Redirected, Outcome::Unclear, tests::RedirectedText(303));
        add("ConnectionLost", Shape::ConnectionLost, Outcome::Unclear, "");
        add("Duplicate", Shape::Duplicate, Outcome::Unclear, kDuplicate);
        add("Refused", Shape::Refusal, Outcome::Refused, Refusal(k).second);
        add("LoginRefused", Shape::LoginRefused, Outcome::NotSent,
            "Park oturumu açılamadı, belge gönderilmedi.");
        add("TestMode", Shape::TestMode, Outcome::HeldBack);
    }
    return cases;
}

class ParkResend : public ::testing::TestWithParam<ParkCase> {};

TEST_P(ParkResend, TwoTicks) {
    const ParkCase& c = GetParam();
    const ParkKind& k = c.Of;
    tests::TestIntegratorServer park;
    park.OnOther(Reply{});  // the internet checks
    // The log-ins of the first tick are refused when the row says so; those of the second succeed.
    std::atomic<bool> secondTick{false};
    const auto login = [&](const tests::RecordedRequest&) {
        const bool refused = c.Answer == Shape::LoginRefused && !secondTick;
        return refused ? LoginAnswer("", false, "Kullanıcı & <şifre> hatalı") : LoginAnswer("SID-1");
    };
    park.On(efatura::kParkServiceNs + "Login", login);
    park.On(efatura::kPlaceholderServiceNs + "Login", login);
    const std::string ns =
        k.Kind == TDocumentType::dteDespatch ? efatura::kPlaceholderServiceNs : efatura::kParkServiceNs;
    park.On(ns + k.Operation, [&](const tests::RecordedRequest& r) -> Reply {
        if (auto reply = tests::TransportReply(c.Answer)) {
            return *reply;
        }
        switch (c.Answer) {
            case Shape::UnusedMissing:
                // No warnings and no client transaction id, and an element nothing reads.
                return Answer(k, Accepted(k, r) + "<YENI_ALAN><A>1</A></YENI_ALAN>");
            case Shape::NoVerdict:
                return Answer(k, "");
            case Shape::NoResult:
                // A return code nothing can read.
                return Answer(k,
                              "<REQUEST_RETURN><INTL_TXN_ID>98</INTL_TXN_ID><RETURN_CODE>sıfır</RETURN_CODE>"
                              "</REQUEST_RETURN>");
            case Shape::Fault:
                return Reply::Fault(kFault);
            case Shape::Duplicate:
                return Reply::Fault(kDuplicate);
            case Shape::Refusal:
                return Answer(k, Refusal(k).first);
            default:  // accepted
                return Answer(k, Accepted(k, r, "<WARNINGS>" + XmlEscaped(kHostile) + "</WARNINGS>", c.Id));
        }
    });

    tests::ServiceTicks ticks(park, "tests/integrators/park/park-accounts.sql", {},
                              c.Answer == Shape::TestMode);
    ticks.Exec("UPDATE EINVENTEGRATOR SET AUTOSEND = 0, AUTOSENDERECEIPT = 0 WHERE ENTEGRATORCODE <> '" +
               k.Code + "'");
    ticks.Exec("UPDATE EINVENTEGRATOR SET DOCSENDTODRAFT = " + std::string(k.Draft ? "1" : "0") +
               " WHERE ENTEGRATORCODE = 'PARK'");
    tests::CheckTwoTicks(ticks, park, c.Case, k.Receipts, [&] { secondTick = true; });
    EXPECT_EQ(ticks.Log().find("Gizli"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(AnswerShapes, ParkResend, ::testing::ValuesIn(ResendCases()),
                         [](const auto& param) { return param.param.Case.Name; });

}  // namespace
}  // namespace morvant::integrators::park::testing
