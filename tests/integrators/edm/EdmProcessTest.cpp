#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <string>

#include "foundation/FileUtils.h"
#include "tests/integrators/edm/EdmFixture.h"
#include "tests/support/InProcessTicks.h"
#include "tests/support/OneTick.h"

// One tick of the installed program on the demo data, company 2 sending through its EDM accounts on the test
// integrator: every document shows what EDM answered or why it was not sent.
namespace morvant::integrators::edm::testing {
namespace {

const std::string kOfflineUuid = "B3F0C1D2-0000-4000-8000-00000000ABCD";

// The receipt number a request carries in its document's ID attribute.
std::string ReceiptNoOf(const std::string& body) {
    const auto at = body.find(" ID=\"");
    return at == std::string::npos ? std::string() : body.substr(at + 5, body.find('"', at + 5) - at - 5);
}

TEST(EdmProcess, OneTickSendsEveryKindThroughEdm) {
    tests::TestIntegratorServer edm;
    edm.OnOther(Reply{});  // the internet check and the address checks
    std::mutex lock;
    std::map<std::string, int> logins;  // path -> count
    edm.On("LoginRequest", [&](const tests::RecordedRequest& r) {
        std::lock_guard<std::mutex> guard(lock);
        return LoginReply("S" + r.Path + "-" + std::to_string(++logins[r.Path]));
    });
    edm.On("SendInvoiceRequest", [](const tests::RecordedRequest& r) {
        const std::string no = ReceiptNoOf(r.Body);
        if (no == "EGE2026000000201") {
            return EdmAnswerReply(
                "SendInvoiceResponse",
                ReturnXml(0) + EntryXml("INVOICE", "GIB2026000000201", "F-UUID-1", "ENV-F1"));
        }
        if (no == "EAR2026000000031") {
            return EdmAnswerReply(
                "SendInvoiceResponse",
                ReturnXml(0) + EntryXml("INVOICE", "GIB2026000000031", kOfflineUuid, "ENV-A1"));
        }
        return EdmAnswerReply("SendInvoiceResponse",
                              ReturnXml(1, "<WARNINGS>Alıcı &amp; &lt;etiket&gt; bulunamadı</WARNINGS>"));
    });
    edm.On("LoadDespatchRequest", [](const tests::RecordedRequest& r) {
        if (ReceiptNoOf(r.Body) == "EIR2026000000011") {
            return EdmAnswerReply(
                "LoadDespatchResponse",
                ReturnXml(0) + EntryXml("DESPATCH", "IRS2026000000011", "D-UUID-1", "ENV-D1"));
        }
        // A number EDM already holds for another advice: refused, and that advice is named.
        return EdmAnswerReply("LoadDespatchResponse",
                              ReturnXml(1, "<WARNINGS>Belge numarası kullanılmış</WARNINGS>") +
                                  EntryXml("DESPATCH", "IRS2026000000011", "D-UUID-2", "ENV-D2"));
    });

    const tests::OneTickRoot root(edm, "tests/integrators/edm/edm-accounts.sql");
    // 1111 was prepared offline: it keeps its UUID, and its offline copy goes once EDM accepts it.
    root.Exec("UPDATE INVOICE SET EARCHGUID = '" + kOfflineUuid +
              "', EINVSTATUS = 'OFFL' WHERE COMPANYID = 2 AND RECEIPTID = 1111");
    const std::filesystem::path offlineCopy =
        root.Path() / "eFatura/XmlOut/e-Arşiv FaturaOffLine" / (kOfflineUuid + ".xml");
    std::filesystem::create_directories(offlineCopy.parent_path());
    std::ofstream(offlineCopy) << "<Invoice/>";

    ASSERT_EQ(root.Install(), 0) << root.Log();
    const tests::TickResult run = root.Run(1, std::chrono::seconds(90));
    EXPECT_EQ(run.ExitStatus, 0);
    const std::string log = root.Log();
    SCOPED_TRACE(log);
    ASSERT_TRUE(run.Ticked);

    const std::string ok = "İşlem Başarı İle Tamamlandı. :";
    const std::string refused =
        "* Hata : [ \r(Alıcı & <etiket> bulunamadı\r\n)Referans No (1),\r\n"
        "(Alıcı & <etiket> bulunamadı\r\n) ]";
    auto invoice = [&](int id, const std::string& columns) {
        return root.Value("SELECT " + columns +
                          " FROM INVOICE WHERE COMPANYID = 2 AND RECEIPTID = " + std::to_string(id));
    };
    // E-invoices: EDM's number, UUID and envelope; a refusal with its reason, still unsent.
    EXPECT_EQ(invoice(1101, "DOCUMENTNO || '|' || EINVGUID || '|' || EENVGUID || '|' || EINVSTATUS"),
              "GIB2026000000201|F-UUID-1|ENV-F1|");
    EXPECT_EQ(invoice(1101, "EINVSTATUSDESC"), ok);
    EXPECT_EQ(invoice(1102, "EINVSTATUSDESC"), refused);
    EXPECT_EQ(invoice(1102, "IFNULL(EINVGUID, '')"), "");
    // E-archive invoices: the offline one under its own UUID, its offline copy gone; a refusal.
    EXPECT_EQ(invoice(1111,
                      "DOCUMENTNO || '|' || EARCHGUID || '|' || EENVGUID || '|' || IFNULL(EINVSTATUS, "
                      "'<NULL>')"),
              "GIB2026000000031|" + kOfflineUuid + "|ENV-A1|<NULL>");
    EXPECT_FALSE(std::filesystem::exists(offlineCopy));
    EXPECT_EQ(invoice(1112, "EINVSTATUSDESC"), refused);
    EXPECT_EQ(invoice(1112, "IFNULL(EARCHGUID, '')"), "");
    // Despatch advices, as drafts: EDM's number, UUID and envelope; a refusal naming the advice that holds
    // the number.
    EXPECT_EQ(
        root.Value("SELECT DOCUMENTNO || '|' || EDESGUID || '|' || EEDESGUID || '|' || EDESSTATUS || '|' "
                   "|| EDESSTATUSDESC FROM DELIVERY WHERE COMPANYID = 2 AND RECEIPTID = 2101"),
        "IRS2026000000011|D-UUID-1|ENV-D1||" + ok);
    EXPECT_EQ(
        root.Value("SELECT EDESSTATUSDESC FROM DELIVERY WHERE COMPANYID = 2 AND RECEIPTID = 2102"),
        "* Hata : [ \r(Belge numarası kullanılmış\r\n)Referans No (1),\r\n(Belge numarası kullanılmış\r\n) "
        "]\r\n(İlgili Fiş Ref. : 2101,Satış İrsaliyesi)");
    EXPECT_EQ(
        root.Value("SELECT IFNULL(EDESGUID, '') FROM DELIVERY WHERE COMPANYID = 2 AND RECEIPTID = 2102"), "");

    // One log-in per account: EDM and EDM_eArsiv on the e-invoice service, EDM_eIrsaliye on the despatch one.
    EXPECT_EQ(logins["/edm/EFaturaEDM"], 2);
    EXPECT_EQ(logins["/edm/EIrsaliyeEDM"], 1);

    // No saved request and no log line holds the password or a session.
    const auto saved = root.SavedExchanges(false);
    for (const auto& [path, text] : saved) {
        EXPECT_EQ(text.find("Gizli"), std::string::npos) << path;
        EXPECT_EQ(text.find("S/edm"), std::string::npos) << path;
    }
    EXPECT_GE(saved.size(), 9u);
    EXPECT_EQ(log.find("Gizli"), std::string::npos);
}

// The installed program for two ticks: an invoice whose answer is an HTTP error of a gateway before EDM's
// server, or a redirect it did not follow, keeps the UUID it went out with, says why (a redirect names where
// it pointed), and the second tick does not send it again; the other invoice is sent.
TEST(EdmProcess, ADocumentWhoseAnswerIsLostIsNotSentAgain) {
    const std::string noAnswer =
        "(EDM) SendInvoice isteği gönderildi, ancak cevabı alınamadı ya da okunamadı: ";
    const struct {
        Reply answer;
        std::string doubt;
    } cases[] = {{Reply::Http(502, "<html>Bad gateway</html>"), noAnswer + "HTTP 502"},
                 {Reply::Redirect(303, tests::kMovedServiceUrl), noAnswer + tests::RedirectedText(303)}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.doubt);
        tests::FollowedSends lost;
        tests::TestIntegratorServer edm;
        edm.OnOther(Reply{});  // the internet check and the address checks
        edm.On("LoginRequest", LoginReply("S-1"));
        edm.On("SendInvoiceRequest", [&](const tests::RecordedRequest& r) {
            const tests::SentDocument d = tests::SentDocumentOf(r.Body, "CONTENT");
            if (d.Number == "EGE2026000000201") {
                lost.Add(d, r.Body);
                return c.answer;
            }
            lost.AddOther();
            return EdmAnswerReply("SendInvoiceResponse",
                                  ReturnXml(0) + EntryXml("INVOICE", "GIB2026000000202", d.UUID, "ENV-2"));
        });
        const tests::OneTickRoot root(edm, "tests/integrators/edm/edm-accounts.sql");
        tests::ExpectProgramKeepsTheDoubt(root, "EDM", lost, 2, 1101, c.doubt, 1102, "GIB2026000000202");
    }
}

}  // namespace
}  // namespace morvant::integrators::edm::testing
