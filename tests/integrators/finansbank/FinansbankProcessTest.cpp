#include <gtest/gtest.h>
#include <signal.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <sstream>

#include "integrators/finansbank/FB_connectorServices.h"
#include "platform/db/Connection.h"
#include "platform/db/Query.h"
#include "platform/xml/XmlDocument.h"
#include "tests/integrators/finansbank/FinansbankAnswers.h"
#include "tests/support/OneTick.h"
#include "tests/support/TestIntegratorServer.h"
#include "tools/demo-integrator/ReceivedDocuments.h"

// Two ticks of the installed program on the demo data, company 1 sending through a FINANSBANK account pair
// on the test integrator: every document shows what the integrator answered or why it was not sent, and only
// what it refused is sent again.
namespace morvant::integrators::finansbank::testing {
namespace {

// Whether the request's user-name token holds the account's credentials.
bool TokenIsRight(const std::string& request) {
    const auto doc = platform::xml::Document::Parse(request, platform::xml::ParseMode::Outside);
    const std::map<std::string, std::string> ns = {
        {"s", kSoapEnv},
        {"w", "http://docs.oasis-open.org/wss/2004/01/oasis-200401-wss-wssecurity-secext-1.0.xsd"}};
    return doc.Root()
                   .SelectSingleNode("/s:Envelope/s:Header/w:Security/w:UsernameToken/w:Username", ns)
                   .Text() == "anadolu&<fb>" &&
           doc.Root()
                   .SelectSingleNode("/s:Envelope/s:Header/w:Security/w:UsernameToken/w:Password", ns)
                   .Text() == "Fb&<Gizli>'Parola";
}

TEST(FinansbankProcess, TwoTicksSendEInvoicesAndEArchiveInvoices) {
    tests::TestIntegratorServer fb;
    fb.OnOther(Reply{});  // the internet check
    ServeDescriptions(fb);
    std::atomic<int> invoices{0};
    std::mutex lock;
    std::map<std::string, std::vector<std::string>> sent;  // document number -> the UUIDs it went out with
    const auto record = [&](const tests::RecordedRequest& r) {
        std::lock_guard<std::mutex> guard(lock);
        const auto documents = tools::demo::DocumentsIn(r.Body);
        if (!documents.empty()) {
            sent[documents.front().Number].push_back(documents.front().Uuid);
            return documents.front().Number;
        }
        return std::string();
    };
    fb.On("belgeGonderExt", [&](const tests::RecordedRequest& r) {
        if (!TokenIsRight(r.Body)) {
            return Reply::Fault("Yetkisiz");
        }
        // Taken without the integrator's id: whether it arrived is unclear.
        const bool withoutId = record(r) == "ANA2026000000102";
        return FbEnvelope(
            "<ns2:belgeGonderExtResponse xmlns:ns2=\"" + kFbConnectorNs + "\">" +
            (withoutId ? std::string() : "<belgeOid>OID-" + std::to_string(++invoices) + "</belgeOid>") +
            "</ns2:belgeGonderExtResponse>");
    });
    std::atomic<int> archives{0};
    fb.On("faturaOlustur", [&](const tests::RecordedRequest& r) {
        if (!TokenIsRight(r.Body)) {
            return Reply::Fault("Yetkisiz");
        }
        record(r);
        const int n = ++archives;
        // The first is accepted; every later one is refused, also in a later tick.
        const std::string inner =
            n == 1
                ? "<resultCode>AE00000</resultCode><resultExtra><entry><key>uuid</key><value>ARCH-1</value>"
                  "</entry><entry><key>faturaNo</key><value>EFB2026000000001</value></entry></resultExtra>"
                : "<resultCode>AE1</resultCode><resultExtra/><resultText>Alıcı &amp; &lt;vkn&gt; hatalı"
                  "</resultText>";
        return FbEnvelope("<ns2:faturaOlusturResponse xmlns:ns2=\"" + kFbEarsivNs + "\"><return>" + inner +
                          "</return></ns2:faturaOlusturResponse>");
    });

    const tests::OneTickRoot root(fb, "tests/integrators/finansbank/fb-accounts.sql");
    const std::string offlineGuid = root.Value("SELECT EINVGUID FROM INVOICE WHERE RECEIPTID = 1004");
    ASSERT_EQ(root.Install(), 0) << root.Log();
    // A second tick: what the integrator took or may have taken is not sent again, what it refused is.
    const tests::TickResult run = root.Run(2);
    EXPECT_EQ(run.ExitStatus, 0);
    const std::string log = root.Log();
    SCOPED_TRACE(log);
    ASSERT_TRUE(run.Ticked);
    EXPECT_GE(root.Ticks(), 2);

    const std::string okStatus = "İşlem Başarı İle Tamamlandı. :";
    ASSERT_GE(invoices.load(), 1);
    for (const int receipt : {1001, 1003, 1004}) {
        const std::string where = " FROM INVOICE WHERE RECEIPTID = " + std::to_string(receipt);
        EXPECT_EQ(root.Value("SELECT EINVSTATUSDESC" + where), okStatus) << receipt;
        EXPECT_EQ(root.Value("SELECT SUBSTR(EENVGUID, 1, 4)" + where), "OID-") << receipt;
        EXPECT_EQ(root.Value("SELECT LENGTH(EINVGUID)" + where), "36") << receipt;
        EXPECT_EQ(root.Value("SELECT AUTOSENDED" + where), "True") << receipt;
        EXPECT_EQ(sent[root.Value("SELECT RECEIPTNO" + where)].size(), 1u) << receipt;
    }
    // The offline one went out under its own UUID and left its "OFFL" behind.
    EXPECT_EQ(root.Value("SELECT EINVGUID FROM INVOICE WHERE RECEIPTID = 1004"), offlineGuid);
    EXPECT_EQ(root.Value("SELECT EINVSTATUS FROM INVOICE WHERE RECEIPTID = 1004"), "");
    // The one taken without an id keeps the UUID it went out with and is not sent again.
    ASSERT_EQ(sent["ANA2026000000102"].size(), 1u);
    EXPECT_EQ(root.Value("SELECT EINVGUID FROM INVOICE WHERE RECEIPTID = 1002"), sent["ANA2026000000102"][0]);
    EXPECT_EQ(root.Value("SELECT SUBSTR(EINVSTATUSDESC, 1, 26) FROM INVOICE WHERE RECEIPTID = 1002"),
              "Gönderimin sonucu belirsiz");
    EXPECT_EQ(root.Value("SELECT AUTOSENDED FROM INVOICE WHERE RECEIPTID = 1002"), "False");
    int accepted = 0;
    int refused = 0;
    std::string statuses;
    for (int receipt = 1011; receipt <= 1013; ++receipt) {
        const std::string where = " FROM INVOICE WHERE RECEIPTID = " + std::to_string(receipt);
        const std::string status = root.Value("SELECT EINVSTATUSDESC" + where);
        statuses += std::to_string(receipt) + ": " + status + "\n";
        if (status == okStatus) {
            ++accepted;
            EXPECT_EQ(root.Value("SELECT EARCHGUID" + where), "ARCH-1");
            EXPECT_EQ(root.Value("SELECT DOCUMENTNO" + where), "EFB2026000000001");
        } else if (status.find("Hata Kodu : AE1\rHata Mesajı : Alıcı & <vkn> hatalı") != std::string::npos) {
            ++refused;
        }
    }
    EXPECT_EQ(accepted, 1) << statuses;
    EXPECT_EQ(refused, 2) << statuses;
    // The refused ones went out again in every later tick, the accepted one did not.
    EXPECT_GE(archives.load(), 5);
    for (int receipt = 1011; receipt <= 1013; ++receipt) {
        const std::string where = " FROM INVOICE WHERE RECEIPTID = " + std::to_string(receipt);
        const std::size_t sends = sent[root.Value("SELECT RECEIPTNO" + where)].size();
        if (root.Value("SELECT EINVSTATUSDESC" + where) == okStatus) {
            EXPECT_EQ(sends, 1u) << receipt;
        } else {
            EXPECT_GE(sends, 2u) << receipt;
        }
    }
    EXPECT_EQ(log.find("Gizli"), std::string::npos);
    // No saved request holds the password.
    const auto saved = root.SavedExchanges(false);
    for (const auto& [path, text] : saved) {
        EXPECT_EQ(text.find("Gizli"), std::string::npos) << path;
    }
    EXPECT_FALSE(saved.empty());
}

}  // namespace
}  // namespace morvant::integrators::finansbank::testing
