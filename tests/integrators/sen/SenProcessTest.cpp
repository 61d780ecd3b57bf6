#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <regex>
#include <string>

#include "SenFixture.h"
#include "foundation/SqlLib.h"
#include "tests/support/InProcessTicks.h"
#include "tests/support/OneTick.h"

// One tick of the installed program on the demo data, company 2 sending every kind through its SEN accounts
// on the test integrator: every document shows what SEN answered or why it was not sent.
namespace morvant::integrators::sen::testing {
namespace {

std::string Element(const std::string& body, const std::string& name) {
    std::smatch match;
    return std::regex_search(body, match, std::regex("<" + name + ">([^<]*)</" + name + ">")) ? match[1].str()
                                                                                              : std::string();
}

TEST(SenProcess, OneTickSendsEveryKindThroughSen) {
    tests::TestIntegratorServer sen;
    sen.OnOther(Reply{});  // the internet check and the address checks
    std::mutex lock;
    std::map<std::string, int> logins;  // user -> count
    sen.On("Login", [&](const RecordedRequest& r) {
        const std::string user = Element(r.Body, "EMail");
        std::lock_guard<std::mutex> guard(lock);
        ++logins[user];
        return LoginAnswer("SENTOKEN-" + user);
    });
    sen.On("SendInvoice", [](const RecordedRequest& r) {
        if (Element(r.Body, "ErpReferenceId") == "EGE2026000000201") {
            return Answer("SendInvoiceResponse", EInvoiceNs(),
                          El("InvoiceId", "SEN2026000000001") + El("InvoiceUUID", "F-UUID-1") +
                              El("EnvelopeUUID", "ENV-1") + El("Status", "Succeed") +
                              El("StatusEnumValue", "0"));
        }
        // SEN holds this one already: it is found in the list by its creation date.
        return Answer("SendInvoiceResponse", EInvoiceNs(),
                      El("Status", "DuplicateID") + El("StatusEnumValue", "-1") +
                          El("StatusDescription", "Aynı numara ile fatura var"));
    });
    sen.On("GetInvoiceList", [](const RecordedRequest& r) {
        if (r.Body.find("<FilterDateType>CreateDate</FilterDateType>") == std::string::npos) {
            return Answer("GetInvoiceListResponse", EInvoiceNs(), El("StatusEnumValue", "0"));
        }
        return Answer("GetInvoiceListResponse", EInvoiceNs(),
                      "<InvoiceList>" + El("Id", "77") + El("InvoiceUUID", "F-UUID-2") +
                          El("DocumentId", "EGE2026000000202") + El("Status", "Completed") +
                          El("EnvelopeUUID", "ENV-2") + El("GibStatus", "1300") + "</InvoiceList>" +
                          El("StatusEnumValue", "1"));
    });
    sen.On("SendEReceipt", Answer("SendInvoiceResponse", EArchiveNs(),
                                  El("InvoiceId", "SEN2026000000031") + El("InvoiceUUID", "A-UUID-1") +
                                      El("Status", "Accepted") + El("StatusEnumValue", "0")));
    sen.On("SendDocument", [](const RecordedRequest& r) {
        if (r.Path.find("EMustahsil") != std::string::npos) {
            return Answer("SendDocumentResponse", EProducersReceiptNs(),
                          El("DocumentId", "SEN2026000000041") + El("DocumentUuid", "M-UUID-1") +
                              El("StatusEnumValue", "0") + El("StatusDescription", "Kuyrukta"));
        }
        return Answer("SendInvoiceResponse", EArchiveNs(),
                      El("Status", "SendingError") + El("StatusEnumValue", "-1") +
                          El("StatusDescription", "Alıcı &amp; &lt;e-posta&gt; hatalı") +
                          El("StatusDetails", "ş") + El("TraceId", "T1"));
    });
    sen.On("SendDespatchAdvice", [](const RecordedRequest& r) {
        if (Element(r.Body, "ErpReferenceId") == "EIR2026000000011") {
            return Answer("SendDespatchAdviceResponse", EDespatchNs(),
                          El("DespatchAdviceId", "SEN2026000000011") + El("DespatchAdviceUUID", "D-UUID-1") +
                              El("EnvelopeUUID", "D-ENV-1") + El("StatusEnumValue", "0"));
        }
        // The number SEN gives is that of the advice sent a moment ago.
        return Answer("SendDespatchAdviceResponse", EDespatchNs(),
                      El("DespatchAdviceId", "SEN2026000000011") + El("DespatchAdviceUUID", "D-UUID-2") +
                          El("StatusEnumValue", "-1") +
                          El("StatusDescription", "İrsaliye daha önce işlenmiştir"));
    });

    const tests::OneTickRoot root(sen, "tests/integrators/sen/sen-accounts.sql");
    ASSERT_EQ(root.Install(), 0) << root.Log();
    const tests::TickResult run = root.Run(1, std::chrono::seconds(90));
    EXPECT_EQ(run.ExitStatus, 0);
    const std::string log = root.Log();
    SCOPED_TRACE(log);
    ASSERT_TRUE(run.Ticked);

    const std::string ok = "İşlem Başarı İle Tamamlandı. :";
    auto row = [&](const std::string& table, int id, const std::string& columns) {
        return root.Value("SELECT " + columns + " FROM " + table +
                          " WHERE COMPANYID = 2 AND RECEIPTID = " + std::to_string(id));
    };
    // E-invoices: SEN's number, UUID and envelope; the duplicate found by its creation date.
    EXPECT_EQ(row("INVOICE", 1101, "DOCUMENTNO || '|' || EINVGUID || '|' || EENVGUID || '|' || EINVSTATUS"),
              "SEN2026000000001|F-UUID-1|ENV-1|");
    EXPECT_EQ(row("INVOICE", 1101, "EINVSTATUSDESC"), ok);
    EXPECT_EQ(row("INVOICE", 1102, "DOCUMENTNO || '|' || EINVGUID || '|' || EENVGUID || '|' || EINVSTATUS"),
              "EGE2026000000202|F-UUID-2|ENV-2|Completed");
    EXPECT_EQ(row("INVOICE", 1102, "EINVSTATUSDESC"), ok);
    // E-archive invoices: the retail receipt through SendEReceipt; the internet sale refused with its reason.
    EXPECT_EQ(row("INVOICE", 1111,
                  "DOCUMENTNO || '|' || EARCHGUID || '|' || EENVGUID || '|' || IFNULL(EINVSTATUS, '<NULL>')"),
              "SEN2026000000031|A-UUID-1|A-UUID-1|<NULL>");
    EXPECT_EQ(row("INVOICE", 1111, "EINVSTATUSDESC"), ok);
    EXPECT_EQ(row("INVOICE", 1112, "EINVSTATUSDESC"),
              "* Hata : [ \rAlıcı & <e-posta> hatalı/ş TraceId (T1),\r\n(Alıcı & <e-posta> hatalı/ş) ]");
    EXPECT_EQ(row("INVOICE", 1112, "IFNULL(EARCHGUID, '')"), "");
    // Despatch advices: SEN's number, UUID and envelope; a refusal naming the advice that holds the number.
    EXPECT_EQ(row("DELIVERY", 2101,
                  "DOCUMENTNO || '|' || EDESGUID || '|' || EEDESGUID || '|' || EDESSTATUS || '|' || "
                  "EDESSTATUSDESC"),
              "SEN2026000000011|D-UUID-1|D-ENV-1||" + ok);
    EXPECT_EQ(row("DELIVERY", 2102, "EDESSTATUSDESC"),
              "İrsaliye daha önce işlenmiştir\r\n\r\n(İlgili Fiş Ref. : 2101,Satış İrsaliyesi)");
    EXPECT_EQ(row("DELIVERY", 2102, "IFNULL(EDESGUID, '')"), "");
    // The producer receipt's row in VE_MUSTAHSIL.
    EXPECT_EQ(row("VE_MUSTAHSIL", 4101, "DOCUMENTNO || '|' || EGROWGUID || '|' || EGROWSTATUS"),
              "SEN2026000000041|M-UUID-1|Kuyrukta");

    // One log-in per account and kind.
    EXPECT_EQ(logins, (std::map<std::string, int>{
                          {"fatura@ege", 1}, {"arsiv@ege", 1}, {"irsaliye@ege", 1}, {"mustahsil@ege", 1}}));

    // No saved request or answer and no log line holds the password or a token.
    const auto saved = root.SavedExchanges(true);
    for (const auto& [path, text] : saved) {
        EXPECT_EQ(text.find("Gizli"), std::string::npos) << path;
        EXPECT_EQ(text.find("SENTOKEN-"), std::string::npos) << path;
    }
    EXPECT_GE(saved.size(), 10u);
    EXPECT_EQ(log.find("Gizli"), std::string::npos);
}

// The installed program for two ticks: an invoice SEN reports as accepted without its number and UUID keeps
// the UUID it went out with, says why, and the second tick does not send it again; the other invoice is sent.
TEST(SenProcess, ADocumentWhoseAnswerIsInDoubtIsNotSentAgain) {
    tests::FollowedSends doubtful;
    tests::TestIntegratorServer sen;
    sen.OnOther(Reply{});  // the internet check and the address checks
    sen.On("Login", LoginAnswer("SENTOKEN-1"));
    sen.On("SendInvoice", [&doubtful](const RecordedRequest& r) {
        const tests::SentDocument d = tests::SentDocumentOf(r.Body, "InvoiceData");
        if (d.Number == "EGE2026000000201") {
            doubtful.Add(d, r.Body);
            return Answer("SendInvoiceResponse", EInvoiceNs(), El("Status", "Succeed"));
        }
        doubtful.AddOther();
        return Answer(
            "SendInvoiceResponse", EInvoiceNs(),
            El("InvoiceId", "SEN2026000000202") + El("InvoiceUUID", d.UUID) + El("EnvelopeUUID", "ENV-2"));
    });
    const tests::OneTickRoot root(sen, "tests/integrators/sen/sen-accounts.sql");
    // A status SEN leaves out is success.
    tests::ExpectProgramKeepsTheDoubt(root, "SEN", doubtful, 2, 1101, NoIdentifiersText, 1102,
                                      "SEN2026000000202");
}

}  // namespace
}  // namespace morvant::integrators::sen::testing
