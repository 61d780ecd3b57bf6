#include <gtest/gtest.h>
#include <signal.h>

#include <Poco/Base64Decoder.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <thread>

#include "DtpFixture.h"
#include "tests/service/ServiceProcess.h"

// One tick (and a second one) of the installed program on the demo data, company 1 sending through its DTP
// accounts that point at the test integrator: every document shows what DTP answered or why it was not sent.
namespace morvant::integrators::dtp::testing {
namespace {

using service::testing::ServiceProcess;
using service::testing::ServiceRoot;
using tests::Reply;

const std::string kAccountPassword = "Dtp&<Gizli>'Parola\"";

std::string Value(const ServiceRoot& root, const std::string& sql) {
    platform::db::Connection db(platform::db::Provider::Sqlite, root.Database().string());
    db.Open();
    platform::db::Query q;
    q.SetConnection(&db);
    q.SetSQL(sql);
    q.Open();
    return q.IsEmpty() ? "<none>" : q.Fields(0).IsNull() ? "<NULL>" : q.Fields(0).AsString();
}

// The number and UUID of the UBL document a send request carries.
struct SentDocument {
    std::string Number;
    std::string UUID;
};

SentDocument DocumentOf(const std::string& body, const std::string& element) {
    const std::string open = "<NS1:" + element + ">";
    const auto from = body.find(open) + open.size();
    std::istringstream base64(body.substr(from, body.find("</NS1:" + element + ">") - from));
    Poco::Base64Decoder decoder(base64);
    const std::string xml((std::istreambuf_iterator<char>(decoder)), {});
    SentDocument document;
    std::smatch match;
    if (std::regex_search(xml, match, std::regex("<cbc:ID>([^<]+)</cbc:ID>"))) {
        document.Number = match[1];
    }
    if (std::regex_search(xml, match, std::regex("<cbc:UUID>([^<]+)</cbc:UUID>"))) {
        document.UUID = match[1];
    }
    return document;
}

int Count(const std::string& text, const std::string& part) {
    int count = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
        ++count;
    }
    return count;
}

TEST(DtpProcess, OneTickSendsEveryKindThroughDtp) {
    DtpScript dtp;
    dtp.server.OnOther(Reply{});  // the internet check and the address checks
    dtp.server.On("http://tempuri.org/SendUBLInvoice", [](const tests::RecordedRequest& r) {
        const SentDocument d = DocumentOf(r.Body, "InvoiceRawData");
        if (d.Number == "ANA2026000000102") {
            return OperationAnswer(
                "SendUBLInvoice",
                EnvelopeState("Error", "Alıcı hatası",
                              InvoiceState("Error", "", "", "Alıcı posta kutusu &amp; &lt;etiket&gt; yok")));
        }
        return OperationAnswer("SendUBLInvoice",
                               EnvelopeState("Successful", "", InvoiceState("Successful", d.UUID, d.Number)));
    });
    dtp.server.On("http://tempuri.org/SendEArchiveData", [](const tests::RecordedRequest& r) {
        const SentDocument d = DocumentOf(r.Body, "InvoiceRawData");
        if (d.Number == "ARS2026000000052") {
            return OperationAnswer(
                "SendEArchiveData",
                EnvelopeState("Successful", "",
                              InvoiceState("Error", d.UUID, d.Number, "", "E-posta hatalı", "R52")));
        }
        return OperationAnswer(
            "SendEArchiveData",
            EnvelopeState("Successful", "", InvoiceState("Successful", d.UUID, "GIB" + d.Number)));
    });
    dtp.server.On("http://tempuri.org/SendDespatchData", [](const tests::RecordedRequest& r) {
        const SentDocument d = DocumentOf(r.Body, "despatchRawData");
        if (d.Number == "IRS2026000000032") {
            // DTP takes it for the despatch advice sent a moment ago.
            return OperationAnswer(
                "SendDespatchData",
                EnvelopeState("Error", "İrsaliye daha önce işlenmiştir",
                              DespatchState("Error", d.UUID, "IRS2026000000031"), "Despatches"));
        }
        return OperationAnswer(
            "SendDespatchData",
            EnvelopeState("Successful", "", DespatchState("Successful", d.UUID, d.Number), "Despatches"));
    });
    dtp.server.On("http://tempuri.org/SendReceiptData", [](const tests::RecordedRequest& r) {
        const SentDocument d = DocumentOf(r.Body, "ReceiptRawData");
        return OperationAnswer("SendReceiptData",
                               ReceiptPack("Successful", "", ReceiptInfo(d.UUID, d.Number, "Kuyrukta")),
                               true);
    });

    ServiceRoot root;
    root.WriteIni("[Service]\r\nInternetCheckURL=" + dtp.Url("/") + "\r\n");
    std::string accounts = ReadSourceFile("tests/integrators/dtp/dtp-accounts.sql");
    for (auto at = accounts.find("{URL}"); at != std::string::npos; at = accounts.find("{URL}")) {
        accounts.replace(at, 5, dtp.Url(""));
    }
    {
        platform::db::Connection db(platform::db::Provider::Sqlite, root.Database().string());
        db.Open();
        db.ExecScript(ReadSourceFile("db/schema-sqlite.sql"));
        db.ExecScript(ReadSourceFile("db/demo.sql"));
        db.ExecScript(accounts);
    }
    std::filesystem::copy(
        std::filesystem::path(MORVANT_BINARY_DIR) / "templates", root.Path(),
        std::filesystem::copy_options::recursive | std::filesystem::copy_options::skip_existing);
    const std::string offlineGuid = Value(root, "SELECT EINVGUID FROM INVOICE WHERE RECEIPTID = 1004");

    const ServiceProcess service(root);
    ASSERT_EQ(service.Run({"/install"}), 0) << service.LogText();
    const pid_t pid = service.Start({"-FC"});
    const std::string done = "eBelge gönderim işlemleri tamamlandı.";
    const bool ticked = service.WaitForLog(done, std::chrono::seconds(120));
    const std::size_t sendsAfterFirstTick = dtp.server.Requests().size();
    // A second tick: the tickets of the first one are used again.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (Count(service.LogText(), done) < 2 && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    kill(pid, SIGTERM);
    EXPECT_EQ(ServiceProcess::Wait(pid), 0);
    const std::string log = service.LogText();
    SCOPED_TRACE(log);
    ASSERT_TRUE(ticked);
    EXPECT_GE(Count(log, done), 2);
    EXPECT_GT(sendsAfterFirstTick, 0u);

    const std::string okStatus = "İşlem Başarı İle Tamamlandı. :";
    // E-invoices: accepted with DTP's number and UUID, refused with its reason, the offline one under its
    // UUID.
    EXPECT_EQ(Value(root, "SELECT EINVSTATUSDESC FROM INVOICE WHERE RECEIPTID = 1001"), okStatus);
    EXPECT_EQ(Value(root, "SELECT DOCUMENTNO FROM INVOICE WHERE RECEIPTID = 1001"), "ANA2026000000101");
    EXPECT_EQ(
        Value(root, "SELECT LENGTH(EINVGUID) || EENVGUID || EINVSTATUS FROM INVOICE WHERE RECEIPTID = 1001"),
        "36ENV-0001");
    EXPECT_EQ(Value(root, "SELECT AUTOSENDED FROM INVOICE WHERE RECEIPTID = 1001"), "True");
    EXPECT_EQ(Value(root, "SELECT EINVSTATUSDESC FROM INVOICE WHERE RECEIPTID = 1002"),
              "Alıcı posta kutusu & <etiket> yok");
    EXPECT_EQ(Value(root, "SELECT IFNULL(EINVGUID, '') FROM INVOICE WHERE RECEIPTID = 1002"), "");
    EXPECT_EQ(Value(root, "SELECT AUTOSENDED FROM INVOICE WHERE RECEIPTID = 1002"), "False");
    EXPECT_EQ(Value(root, "SELECT EINVGUID FROM INVOICE WHERE RECEIPTID = 1004"), offlineGuid);
    EXPECT_EQ(Value(root, "SELECT EINVSTATUS FROM INVOICE WHERE RECEIPTID = 1004"), "");
    // E-archive invoices: DTP's number, a refused one with the collected reason.
    EXPECT_EQ(Value(root, "SELECT DOCUMENTNO FROM INVOICE WHERE RECEIPTID = 1011"), "GIBARS2026000000051");
    EXPECT_EQ(Value(root, "SELECT LENGTH(EARCHGUID) FROM INVOICE WHERE RECEIPTID = 1011"), "36");
    EXPECT_EQ(Value(root, "SELECT EINVSTATUSDESC FROM INVOICE WHERE RECEIPTID = 1011"), okStatus);
    EXPECT_EQ(Value(root, "SELECT EINVSTATUSDESC FROM INVOICE WHERE RECEIPTID = 1012"),
              "* Hata : [ \rE-posta hatalıReferans No (R52) ]");
    EXPECT_EQ(Value(root, "SELECT IFNULL(EARCHGUID, '') FROM INVOICE WHERE RECEIPTID = 1012"), "");
    EXPECT_EQ(Value(root, "SELECT DOCUMENTNO FROM INVOICE WHERE RECEIPTID = 1013"), "GIBARS2026000000053");
    // Despatch advices: the second one is taken for the first, and says which document holds the number.
    EXPECT_EQ(Value(root, "SELECT EDESSTATUSDESC FROM DELIVERY WHERE RECEIPTID = 2001"), okStatus);
    EXPECT_EQ(Value(root,
                    "SELECT DOCUMENTNO || '|' || LENGTH(EDESGUID) || '|' || EEDESGUID FROM DELIVERY WHERE "
                    "RECEIPTID = 2001"),
              "IRS2026000000031|36|ENV-0001");
    EXPECT_EQ(Value(root, "SELECT EDESSTATUSDESC FROM DELIVERY WHERE RECEIPTID = 2002"),
              "İrsaliye daha önce işlenmiştir\r\n(İlgili Fiş Ref. : 2001,Satış İrsaliyesi)");
    EXPECT_EQ(Value(root, "SELECT IFNULL(EDESGUID, '') FROM DELIVERY WHERE RECEIPTID = 2002"), "");
    // Producer receipt.
    EXPECT_EQ(
        Value(root,
              "SELECT DOCUMENTNO || '|' || LENGTH(EGROWGUID) || '|' || EGROWSTATUS FROM MUSTAHSIL WHERE "
              "RECEIPTID = 4001"),
        "MST2026000000007|36|Kuyrukta");

    // One log-in per account and kind over both ticks: DTP and DTP_eArsiv on the e-invoice service.
    EXPECT_EQ(dtp.Requests("GetFormsAuthenticationTicket").size(), 3u);
    std::size_t despatchLogins = 0;
    for (const auto& request : dtp.Requests("GetFormsAuthenticationTicket")) {
        despatchLogins += request.Path == kDespatchPath ? 1 : 0;
    }
    EXPECT_EQ(despatchLogins, 1u);
    EXPECT_EQ(dtp.Requests("GetFormsAuthenticationToken").size(), 1u);
    EXPECT_EQ(dtp.Requests("GetFormsAuthenticationToken")
                  .at(0)
                  .Header("content-type")
                  .rfind("application/soap+xml", 0),
              0u);

    // No saved request or answer and no log line holds the password or a ticket.
    EXPECT_EQ(log.find("Dtp&<Gizli>"), std::string::npos);
    EXPECT_EQ(log.find("Dtp&amp;&lt;Gizli"), std::string::npos);
    int files = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root.Path())) {
        if (entry.path().extension() != ".xml" ||
            (entry.path().filename().string().find("_Before_") == std::string::npos &&
             entry.path().filename().string().find("_After_") == std::string::npos)) {
            continue;
        }
        ++files;
        std::ifstream in(entry.path(), std::ios::binary);
        const std::string text((std::istreambuf_iterator<char>(in)), {});
        EXPECT_EQ(text.find("Gizli"), std::string::npos) << entry.path();
        EXPECT_EQ(text.find("TICKET-"), std::string::npos) << entry.path();
    }
    EXPECT_GE(files, 8);
}

}  // namespace
}  // namespace morvant::integrators::dtp::testing
