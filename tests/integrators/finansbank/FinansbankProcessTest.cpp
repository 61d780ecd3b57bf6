#include <gtest/gtest.h>
#include <signal.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "integrators/finansbank/FB_connectorServices.h"
#include "platform/db/Connection.h"
#include "platform/db/Query.h"
#include "platform/xml/XmlDocument.h"
#include "tests/service/ServiceProcess.h"
#include "tests/support/TestIntegratorServer.h"

// One tick of the installed program on the demo data, company 1 sending through a FINANSBANK account pair on
// the test integrator: every document shows what the integrator answered or why it was not sent.
namespace morvant::integrators::finansbank::testing {
namespace {

using service::testing::ServiceProcess;
using service::testing::ServiceRoot;
using tests::Reply;

const std::string kSoapEnv = "http://schemas.xmlsoap.org/soap/envelope/";

std::string ReadSource(const std::string& relative) {
    std::ifstream in(std::filesystem::path(MORVANT_SOURCE_DIR) / relative, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string Value(const ServiceRoot& root, const std::string& sql) {
    platform::db::Connection db(platform::db::Provider::Sqlite, root.Database().string());
    db.Open();
    platform::db::Query q;
    q.SetConnection(&db);
    q.SetSQL(sql);
    q.Open();
    return q.IsEmpty() ? "<none>" : q.Fields(0).IsNull() ? "<NULL>" : q.Fields(0).AsString();
}

std::string Wsdl(const std::string& service, const std::string& port, const std::string& address) {
    return "<wsdl:definitions xmlns:wsdl=\"http://schemas.xmlsoap.org/wsdl/\" "
           "xmlns:soap=\"http://schemas.xmlsoap.org/wsdl/soap/\"><wsdl:service name=\"" +
           service + "\"><wsdl:port name=\"" + port + "\"><soap:address location=\"" + address +
           "\"/></wsdl:port></wsdl:service></wsdl:definitions>";
}

Reply FbEnvelope(const std::string& body) {
    return Reply::Http(200,
                       "<?xml version='1.0' encoding='UTF-8'?><S:Envelope xmlns:S=\"" + kSoapEnv +
                           "\"><S:Body>" + body + "</S:Body></S:Envelope>",
                       "text/xml; charset=utf-8");
}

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

TEST(FinansbankProcess, OneTickSendsEInvoicesAndEArchiveInvoices) {
    tests::TestIntegratorServer fb;
    fb.OnOther(Reply{});  // the internet check
    fb.On("/fb/connector?wsdl",
          Reply::Http(200, Wsdl("connectorService", "ConnectorServicePort", fb.Url("/fb/connector")),
                      "text/xml"));
    fb.On(
        "/fb/earsiv?wsdl",
        Reply::Http(200, Wsdl("EarsivWebService", "EarsivWebServicePort", fb.Url("/fb/earsiv")), "text/xml"));
    std::atomic<int> invoices{0};
    fb.On("belgeGonderExt", [&](const tests::RecordedRequest& r) {
        if (!TokenIsRight(r.Body)) {
            return Reply::Fault("Yetkisiz");
        }
        return FbEnvelope("<ns2:belgeGonderExtResponse xmlns:ns2=\"" + kFbConnectorNs + "\"><belgeOid>OID-" +
                          std::to_string(++invoices) + "</belgeOid></ns2:belgeGonderExtResponse>");
    });
    std::atomic<int> archives{0};
    fb.On("faturaOlustur", [&](const tests::RecordedRequest& r) {
        if (!TokenIsRight(r.Body)) {
            return Reply::Fault("Yetkisiz");
        }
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

    ServiceRoot root;
    root.WriteIni("[Service]\r\nInternetCheckURL=" + fb.Url("/") + "\r\n");
    std::string accounts = ReadSource("tests/integrators/finansbank/fb-accounts.sql");
    for (std::size_t at = accounts.find("{URL}"); at != std::string::npos; at = accounts.find("{URL}")) {
        accounts.replace(at, 5, fb.Url(""));
    }
    {
        platform::db::Connection db(platform::db::Provider::Sqlite, root.Database().string());
        db.Open();
        db.ExecScript(ReadSource("db/schema-sqlite.sql"));
        db.ExecScript(ReadSource("db/demo.sql"));
        db.ExecScript(accounts);
    }
    std::filesystem::copy(
        std::filesystem::path(MORVANT_BINARY_DIR) / "templates", root.Path(),
        std::filesystem::copy_options::recursive | std::filesystem::copy_options::skip_existing);

    const ServiceProcess service(root);
    ASSERT_EQ(service.Run({"/install"}), 0) << service.LogText();
    const pid_t pid = service.Start({"-FC"});
    const bool ticked =
        service.WaitForLog("eBelge gönderim işlemleri tamamlandı.", std::chrono::seconds(120));
    kill(pid, SIGTERM);
    EXPECT_EQ(ServiceProcess::Wait(pid), 0);
    const std::string log = service.LogText();
    SCOPED_TRACE(log);
    ASSERT_TRUE(ticked);

    const std::string okStatus = "İşlem Başarı İle Tamamlandı. :";
    ASSERT_GE(invoices.load(), 1);
    for (int receipt = 1001; receipt <= 1003; ++receipt) {
        const std::string where = " FROM INVOICE WHERE RECEIPTID = " + std::to_string(receipt);
        EXPECT_EQ(Value(root, "SELECT EINVSTATUSDESC" + where), okStatus) << receipt;
        EXPECT_EQ(Value(root, "SELECT SUBSTR(EENVGUID, 1, 4)" + where), "OID-") << receipt;
        EXPECT_EQ(Value(root, "SELECT LENGTH(EINVGUID)" + where), "36") << receipt;
    }
    int accepted = 0;
    int refused = 0;
    std::string statuses;
    for (int receipt = 1011; receipt <= 1013; ++receipt) {
        const std::string where = " FROM INVOICE WHERE RECEIPTID = " + std::to_string(receipt);
        const std::string status = Value(root, "SELECT EINVSTATUSDESC" + where);
        statuses += std::to_string(receipt) + ": " + status + "\n";
        if (status == okStatus) {
            ++accepted;
            EXPECT_EQ(Value(root, "SELECT EARCHGUID" + where), "ARCH-1");
            EXPECT_EQ(Value(root, "SELECT DOCUMENTNO" + where), "EFB2026000000001");
        } else if (status.find("Hata Kodu : AE1\rHata Mesajı : Alıcı & <vkn> hatalı") != std::string::npos) {
            ++refused;
        }
    }
    EXPECT_EQ(accepted, 1) << statuses;
    EXPECT_EQ(refused, 2) << statuses;
    EXPECT_EQ(log.find("Gizli"), std::string::npos);
    // No saved request holds the password.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root.Path())) {
        if (entry.is_regular_file() &&
            entry.path().filename().string().find("_Before") != std::string::npos) {
            std::ifstream in(entry.path(), std::ios::binary);
            const std::string text((std::istreambuf_iterator<char>(in)), {});
            EXPECT_EQ(text.find("Gizli"), std::string::npos) << entry.path();
        }
    }
}

}  // namespace
}  // namespace morvant::integrators::finansbank::testing
