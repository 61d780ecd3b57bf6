/*
 * Runs every way an ING or FIT answer can go through two ticks of the service's send loop, against
 * a local test integrator server. Cases() crosses the two account codes with the invoice and
 * archive kinds. ING gets the full list of shapes, and FIT gets only the first three. Each test
 * registers a handler for the kind's operation that echoes the posted document's UUID and number
 * into its answer. It then points the account's WSURL at a first address, and CheckTwoTicks moves
 * the account to the live address between the ticks.
 */
#include <gtest/gtest.h>

#include "tests/integrators/ing/IngFixture.h"
#include "tests/support/ServiceTicks.h"

// Two ticks of the service's send loop through the ING and FIT adapter, for e-invoices and e-archive
// invoices and each way FIT's answer can go: an accepted document is written back and never taken again, one
// whose outcome is unclear keeps the UUID it went out with and is never sent again, a clear refusal is sent
// again, and test mode sends nothing.
namespace morvant::integrators::ing::testing {
namespace {

using tests::NumberRule;
using tests::Outcome;
using tests::OutcomeCase;

// Per document kind: the suffix that finds the account's EINVENTEGRATOR row, the kind of the
// document, the SOAP operation the handler answers, and the receipt numbers passed to
// CheckTwoTicks.
struct FitKind {
    std::string Suffix;  // of the account code
    TDocumentType Kind;
    std::string Operation;
    std::set<int> Receipts;
};

// The invoice row uses the bare code and the archive row appends the suffix, so the ING archive
// account is matched as "ING_eArsiv" in the SQL updates.
const FitKind kInvoice{"", TDocumentType::dteInvoice, "sendUBL", {1001, 1004}};
const FitKind kArchive{"_eArsiv", TDocumentType::dteArchiveInvoice, "sendInvoice", {1011, 1012}};

using Shape = tests::AnswerShape;

// An account of the kind: ING or FIT.
struct FitAccount {
    std::string Code;
    FitKind Kind;
};
using FitCase = tests::ShapedCase<FitAccount>;

// Holds &, <, > and quotes, and the expected result text must contain them literally, so the
// refusal has to come back unescaped.
const std::string kRefusal = "Alıcı & <etiket> 'bulunamadı'";

std::vector<FitCase> Cases() {
    std::vector<FitCase> cases;
    for (const std::string code : {"ING", "FIT"}) {
        for (const FitKind& k : {kInvoice, kArchive}) {
            const bool archive = k.Kind == TDocumentType::dteArchiveInvoice;
            const std::string name = code + (archive ? "Archive" : "Invoice");
            // The case name is the account and kind plus the shape, e.g. "INGArchive" + "Fault"
            // gives "INGArchiveFault", which is also the gtest name; every case expects
            // NumberRule::Issued.
            const auto add = [&](const char* shape, Shape answer, Outcome outcome, std::string text = {}) {
                cases.push_back({{name + shape, k.Kind, outcome, std::move(text), NumberRule::Issued},
                                 {code, k},
                                 answer});
            };
            add("Accepted", Shape::Accepted, Outcome::Accepted);
            add("AcceptedWithoutIdentifiers", Shape::NoVerdict, Outcome::Unclear, "belge bilgisi yok");
            add("TestMode", Shape::TestMode, Outcome::HeldBack);
            // Past this point only ING cases are added, so each FIT kind has just the Accepted,
            // AcceptedWithoutIdentifiers and TestMode cases.
            if (code == "FIT") {
                continue;  // the same adapter under its own name
            }
            add("UnusedElementsMissing", Shape::UnusedMissing, Outcome::Accepted);
            add("Empty200", Shape::Empty200, Outcome::Unclear, "empty answer");
            add("Unreadable", Shape::Unreadable, Outcome::Unclear);
            add("Fault", Shape::Fault, Outcome::Refused, "* Hata: ({uuid})\r\n" + kRefusal);
            // Only the archive answer carries a FAIL status, so only archives get a Refused case
            // built from it.
            if (archive) {
                add("Refused", Shape::Refusal, Outcome::Refused, "* Hata: ({uuid})\r\n" + kRefusal);
            }
            add("Http500", Shape::Http500, Outcome::Unclear, "HTTP 500");
            add("Redirected", Shape::Redirected, Outcome::Unclear, tests::RedirectedText(303));
            add("ConnectionLost", Shape::ConnectionLost, Outcome::Unclear);
            // Built from the full account code and kind, e.g. "* Hata: ING_eArsiv hesabında
            // e-Arşiv servis adresi ..." for an archive account without WSURL.
            add("WithoutAddress", Shape::NoAddress, Outcome::NotSent,
                "* Hata: " + code + k.Suffix + " hesabında " + (archive ? "e-Arşiv" : "e-Fatura") +
                    " servis adresi (WSURL) tanımlı değil, belge gönderilmedi.");
            add("AddressUnreachable", Shape::Unreachable, Outcome::NotSent, "* Hata: ({uuid})\r\n...");
        }
    }
    // Yields 31 cases: ING has 12 invoice and 13 archive shapes, and FIT has 3 of each.
    return cases;
}

class IngResend : public ::testing::TestWithParam<FitCase> {};

TEST_P(IngResend, TwoTicks) {
    const FitCase& c = GetParam();
    const FitKind& k = c.Of.Kind;
    const bool archive = k.Kind == TDocumentType::dteArchiveInvoice;
    tests::TestIntegratorServer fit;
    // With this, requests other than the kind's operation still get a reply, so only the handler
    // below decides the outcome.
    fit.OnOther(Reply{});  // the internet checks
    // The handler reads the posted document back so the success answers carry its own UUID and
    // issued number; if no document can be read, both are empty strings.
    fit.On(k.Operation, [&](const tests::RecordedRequest& r) -> Reply {
        const auto document = tests::DocumentOf(r);
        const std::string uuid = document ? document->Uuid : std::string();
        const std::string number = tests::IssuedNumber(document ? document->Number : std::string());
        // Shapes that TransportReply turns into a reply return here before any body is built; the
        // rest fall through to the switch.
        if (auto reply = tests::TransportReply(c.Answer)) {
            return *reply;
        }
        switch (c.Answer) {
            case Shape::UnusedMissing:
                // The codes nothing reads are unreadable or missing, and an element nothing knows comes
                // along.
                return archive
                           ? ArchiveAnswer("SUCCESS", "",
                                           "<preCheckSuccessResults><preCheckSuccess><UUID>" + uuid +
                                               "</UUID><InvoiceNumber>" + number +
                                               "</InvoiceNumber><SuccessCode>sıfır</SuccessCode>"
                                               "<Yeni>1</Yeni></preCheckSuccess></preCheckSuccessResults>")
                           : UblAnswer("<Response><EnvUUID>ENV-1</EnvUUID><UUID>" + uuid + "</UUID><ID>" +
                                       number + "</ID><Yeni>1</Yeni></Response>");
            case Shape::NoVerdict:
                // A SUCCESS or UBL answer with no items leaves the document's fate unknown, which
                // the case expects as Unclear with "belge bilgisi yok".
                return archive ? ArchiveAnswer("SUCCESS", "", "") : UblAnswer("");
            case Shape::Fault:
                return Reply::Fault(kRefusal);
            case Shape::Refusal:
                return ArchiveAnswer("FAIL", kRefusal, "");
            // Every other shape that reaches the switch gets a proper success answer carrying the
            // posted UUID and number.
            default:
                return archive ? ArchiveAnswer("SUCCESS", "", SuccessItems(uuid, number))
                               : UblAnswer(UblItem("ENV-1", uuid, number));
        }
    });

    // Test mode is switched on only for the TestMode case, which expects HeldBack.
    tests::ServiceTicks ticks(fit, "tests/integrators/ing/fit-accounts.sql", {{"{CODE}", c.Of.Code}},
                              c.Answer == Shape::TestMode);
    const std::string code = c.Of.Code + k.Suffix;
    // Turns automatic sending off on every other integrator row, so the ticks pick up only this
    // account's documents.
    ticks.Exec("UPDATE EINVENTEGRATOR SET AUTOSEND = 0, AUTOSENDERECEIPT = 0 WHERE ENTEGRATORCODE <> '" +
               code + "'");
    const std::string address = fit.Url(archive ? "/fit/earchive" : "/fit/eInvoice");
    std::string firstAddress = address;
    // WithoutAddress starts with an empty WSURL and Unreachable with the address of a server that
    // is already gone, so the first tick cannot reach this server; all other shapes start at the
    // live address.
    if (c.Answer == Shape::NoAddress) {
        firstAddress.clear();
    } else if (c.Answer == Shape::Unreachable) {
        // A port nobody listens on any more.
        firstAddress = tests::TestIntegratorServer().Url("/fit");
    }
    const auto point = [&](const std::string& url) {
        ticks.Exec("UPDATE EINVENTEGRATOR SET WSURL = '" + url + "' WHERE ENTEGRATORCODE = '" + code + "'");
    };
    point(firstAddress);
    // The callback repoints WSURL to the live address between the ticks, so the second tick shows
    // whether the document is taken again.
    tests::CheckTwoTicks(ticks, fit, c.Case, k.Receipts, [&] { point(address); });
    EXPECT_EQ(ticks.Log().find("Gizli"), std::string::npos);
}

// Each case's Name becomes the test name, so names must be unique and valid gtest identifiers.
INSTANTIATE_TEST_SUITE_P(AnswerShapes, IngResend, ::testing::ValuesIn(Cases()),
                         [](const auto& param) { return param.param.Case.Name; });

}  // namespace
}  // namespace morvant::integrators::ing::testing
