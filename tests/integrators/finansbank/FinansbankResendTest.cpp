/*
 * Cases builds one parameter per document kind and answer shape, pairing the kind's operation,
 * receipts and numbering rule with the outcome and status text the service must record. TwoTicks
 * starts a test integrator whose handler answers that kind's operation in the chosen shape,
 * switches sending off for every other account, and hands the expectations to CheckTwoTicks. The
 * handler reads the posted document, so an accepted answer echoes the UUID and number that were
 * actually sent. Only the NoDescription shape uses the shared secondTick flag: its WSDL handlers
 * fail until CheckTwoTicks' callback sets it between the ticks.
 */
#include <gtest/gtest.h>

#include <atomic>

#include "tests/integrators/finansbank/FinansbankAnswers.h"
#include "tests/support/ServiceTicks.h"

// Two ticks of the service's send loop through the FINANSBANK adapter, for e-invoices and e-archive invoices
// and each way the answer can go: an accepted document is written back and never taken again, one whose
// outcome is unclear keeps the UUID it went out with and is never sent again, a clear refusal is sent again,
// and test mode sends nothing.
namespace morvant::integrators::finansbank::testing {
namespace {

using foundation::TDocumentType;
using tests::NumberRule;
using tests::Outcome;
using tests::OutcomeCase;

// One account kind under test: its integrator code, which the test uses to switch every other
// account off, the document type, the operation the fake server answers, the numbering rule
// applied to an accepted document, and the receipts CheckTwoTicks expects that kind to send.
struct FbKind {
    std::string Code;
    TDocumentType Kind;
    std::string Operation;
    NumberRule AcceptedNumber;  // the e-archive service numbers the invoice; an e-invoice keeps its number
    std::set<int> Receipts;
};

// E-invoices go through belgeGonderExt for receipts 1001 and 1004; e-archive invoices go through
// faturaOlustur for receipts 1011 and 1012.
const FbKind kInvoice{"EFB", TDocumentType::dteInvoice, "belgeGonderExt", NumberRule::Kept, {1001, 1004}};
const FbKind kArchive{
    "EFB_eArsiv", TDocumentType::dteArchiveInvoice, "faturaOlustur", NumberRule::Issued, {1011, 1012}};

using Shape = tests::AnswerShape;
using FbCase = tests::ShapedCase<FbKind>;

// Holds XML-special characters and both quote kinds; the Fault case expects it verbatim in the
// status text, so any escaping on the way must be undone.
const std::string kFault = "Yetkisiz & <kullanıcı> 'x'";

// Both kinds get the shared shapes; NoResult and Refusal are added only for the archive kind,
// whose answer alone carries a result code.
std::vector<FbCase> Cases() {
    std::vector<FbCase> cases;
    for (const FbKind& k : {kInvoice, kArchive}) {
        const bool archive = k.Kind == TDocumentType::dteArchiveInvoice;
        const std::string name = archive ? "Archive" : "Invoice";
        // Each case is named kind plus shape, e.g. "Archive" + "Refused" gives "ArchiveRefused";
        // the instantiation uses that name as the test name, so it must stay unique and consist of
        // identifier characters only.
        const auto add = [&](const char* shape, Shape answer, Outcome outcome, std::string text = {}) {
            cases.push_back({{name + shape, k.Kind, outcome, std::move(text), k.AcceptedNumber}, k, answer});
        };
        add("Accepted", Shape::Accepted, Outcome::Accepted);
        add("UnusedElementsMissing", Shape::UnusedMissing, Outcome::Accepted);
        // The answer says yes but lacks the identifier, so the outcome stays unclear; the expected
        // text names the missing element, uuid for the archive and belgeOid for the invoice.
        add("AcceptedWithoutIdentifiers", Shape::NoVerdict, Outcome::Unclear,
            archive ? "(uuid)" : "(belgeOid)");
        if (archive) {
            add("WithoutResultCode", Shape::NoResult, Outcome::Unclear, "(resultCode)");
            add("Refused", Shape::Refusal, Outcome::Refused,
                "* Hata: FB (eArşiv) : Fatura gönderilemedi.\r\rHata Kodu : AE00001\rHata Mesajı : Alıcı & "
                "<vkn> hatalı");
        }
        add("Empty200", Shape::Empty200, Outcome::Unclear, "empty answer");
        add("Unreadable", Shape::Unreadable, Outcome::Unclear, archive ? "(resultCode)" : "(belgeOid)");
        add("Fault", Shape::Fault, Outcome::Refused, "* Hata: ({uuid})\r\n" + kFault);
        add("Http500", Shape::Http500, Outcome::Unclear, "HTTP 500");
        add("Redirected", Shape::Redirected, Outcome::Unclear, tests::RedirectedText(303));
        add("ConnectionLost", Shape::ConnectionLost, Outcome::Unclear);
        // The WSDLs answer 503 in the first tick, so the document is not sent at all rather than
        // left in doubt.
        add("ServiceDescriptionUnavailable", Shape::NoDescription, Outcome::NotSent,
            "* Hata: ({uuid})\r\nHTTP 503...");
        // The flag reaches ServiceTicks at construction, so in this case the service runs in test
        // mode and the document is expected to be held back.
        add("TestMode", Shape::TestMode, Outcome::HeldBack);
    }
    return cases;
}

class FinansbankResend : public ::testing::TestWithParam<FbCase> {};

TEST_P(FinansbankResend, TwoTicks) {
    const FbCase& c = GetParam();
    const FbKind& k = c.Of;
    tests::TestIntegratorServer fb;
    fb.OnOther(Reply{});  // the internet checks
    ServeDescriptions(fb);
    // Written by the callback CheckTwoTicks runs between the ticks and read inside the server's
    // handlers, hence atomic.
    std::atomic<bool> secondTick{false};
    if (c.Answer == Shape::NoDescription) {
        // The service descriptions cannot be had in the first tick.
        for (const char* path : {"/fb/connector?wsdl", "/fb/earsiv?wsdl"}) {
            // Index 4 tells the two paths apart: 'c' in "/fb/connector?wsdl", 'e' in
            // "/fb/earsiv?wsdl".
            fb.On(path, [&, path](const tests::RecordedRequest&) {
                return secondTick
                           ? Reply::Http(200,
                                         path[4] == 'c' ? Wsdl("connectorService", "ConnectorServicePort",
                                                               fb.Url("/fb/connector"))
                                                        : Wsdl("EarsivWebService", "EarsivWebServicePort",
                                                               fb.Url("/fb/earsiv")),
                                         "text/xml")
                           : Reply::Http(503, "Bakımda");
            });
        }
    }
    const bool archive = k.Kind == TDocumentType::dteArchiveInvoice;
    fb.On(k.Operation, [&](const tests::RecordedRequest& r) -> Reply {
        const auto document = tests::DocumentOf(r);
        const std::string uuid = document ? document->Uuid : std::string();
        // With no readable document both the UUID and the source number are empty, so accepted
        // answers then echo empty values.
        const std::string number = tests::IssuedNumber(document ? document->Number : std::string());
        // Builds a success answer for the kind: the archive one echoes the UUID and issued number,
        // the invoice one gives "OID-" plus the UUID's first eight characters, e.g.
        // "OID-1a2b3c4d"; a shorter UUID is taken whole.
        const auto accepted = [&](const std::string& extra) {
            return archive ? ArchiveAnswer(Return("AE00000", "Başarılı", uuid, number) + extra)
                           : InvoiceAnswer("<belgeOid>OID-" + uuid.substr(0, 8) + "</belgeOid>" + extra);
        };
        // Transport-level shapes get their canned reply from TransportReply; only the shapes it
        // declines reach the switch below.
        if (auto reply = tests::TransportReply(c.Answer)) {
            return *reply;
        }
        switch (c.Answer) {
            case Shape::UnusedMissing:
                // No result text, and elements nothing reads.
                return archive ? ArchiveAnswer(
                                     "<return><resultCode>AE00000</resultCode><resultExtra><entry>"
                                     "<key>uuid</key><value>" +
                                     uuid + "</value></entry><entry><key>faturaNo</key><value>" + number +
                                     "</value></entry></resultExtra></return><output><belgeNo>"
                                     "<x/></belgeNo></output>")
                               : accepted("<islemZamani>dün</islemZamani>");
            case Shape::NoVerdict:
                // A success code with an empty uuid for the archive, and an empty response element
                // for the invoice.
                return archive ? ArchiveAnswer(Return("AE00000", "Başarılı", "", number)) : InvoiceAnswer("");
            case Shape::NoResult:
                return ArchiveAnswer("");
            case Shape::Fault:
                return Reply::Fault(kFault);
            case Shape::Refusal:
                return ArchiveAnswer(Return("AE00001", "Alıcı &amp; &lt;vkn&gt; hatalı", "", ""));
            // Accepted, TestMode and the second tick of NoDescription all get the plain success
            // answer.
            default:
                return accepted("");
        }
    });

    tests::ServiceTicks ticks(fb, "tests/integrators/finansbank/fb-accounts.sql", {},
                              c.Answer == Shape::TestMode);
    // Leaves only this kind's account sending automatically, so requests to the other operation
    // cannot mix into the counts.
    ticks.Exec("UPDATE EINVENTEGRATOR SET AUTOSEND = 0, AUTOSENDERECEIPT = 0 WHERE ENTEGRATORCODE <> '" +
               k.Code + "'");
    tests::CheckTwoTicks(ticks, fb, c.Case, k.Receipts, [&] { secondTick = true; });
    EXPECT_EQ(ticks.Log().find("Gizli"), std::string::npos);
    // An accepted e-invoice carries the integrator's id as its envelope.
    if (c.Case.Expected == Outcome::Accepted && !archive) {
        EXPECT_EQ(ticks.Value("SELECT SUBSTR(EENVGUID, 1, 4) FROM INVOICE WHERE RECEIPTID = 1001"), "OID-");
    }
}

// Names each instance after its case, e.g. AnswerShapes/FinansbankResend.TwoTicks/InvoiceFault.
INSTANTIATE_TEST_SUITE_P(AnswerShapes, FinansbankResend, ::testing::ValuesIn(Cases()),
                         [](const auto& param) { return param.param.Case.Name; });

}  // namespace
}  // namespace morvant::integrators::finansbank::testing
