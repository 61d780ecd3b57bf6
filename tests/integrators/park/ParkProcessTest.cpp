#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <regex>

#include "ParkFixture.h"
#include "foundation/FileUtils.h"
#include "tests/support/OneTick.h"
#include "tools/demo-integrator/ReceivedDocuments.h"

// Two ticks of the installed program on the demo data, company 1 sending through Park accounts that point at
// the test integrator: every document shows what Park answered or why it was not sent, and only what Park
// refused is sent again.
namespace morvant::integrators::park::testing {
namespace {

const std::string kPassword = "Park&<Gizli>'Parola";

// The document number a request carries: the ID attribute of a draft or despatch, or the cbc:ID of the
// archived invoice's content.
std::string DocumentNumber(const std::string& body) {
    std::smatch match;
    if (std::regex_search(body, match, std::regex(" ID=\"([A-Z0-9]+)\""))) {
        return match[1];
    }
    const std::string content = foundation::Base64ToAnsiString(ElementText(body, "INVOICE_CONTENT"));
    if (std::regex_search(content, match, std::regex("<cbc:ID>([A-Z0-9]+)</cbc:ID>"))) {
        return match[1];
    }
    return {};
}

TEST(ParkProcess, TwoTicksSendEveryKindThroughPark) {
    tests::TestIntegratorServer park;
    park.OnOther(Reply{});  // the internet check and the address checks
    std::mutex lock;
    std::map<std::string, int> logins;  // path -> count
    park.On(efatura::kParkServiceNs + "Login", [&](const tests::RecordedRequest& r) {
        std::lock_guard<std::mutex> guard(lock);
        return LoginAnswer("SID-" + r.Path + "-" + std::to_string(++logins[r.Path]));
    });
    park.On(efatura::kPlaceholderServiceNs + "Login", [&](const tests::RecordedRequest& r) {
        std::lock_guard<std::mutex> guard(lock);
        return LoginAnswer("SID-" + r.Path + "-" + std::to_string(++logins[r.Path]));
    });
    std::mutex sentLock;
    std::map<std::string, std::vector<std::string>> drafts;  // number -> the UUIDs it went out with
    park.On(efatura::kParkServiceNs + "LoadInvoice", [&](const tests::RecordedRequest& r) {
        const std::string number = DocumentNumber(r.Body);
        {
            std::lock_guard<std::mutex> guard(sentLock);
            const auto documents = tools::demo::DocumentsIn(r.Body);
            drafts[number].push_back(documents.empty() ? std::string() : documents.front().Uuid);
        }
        if (number == "ANA2026000000102") {
            return Reply::Fault("Fatura UUID/ID daha önce gönderilmiş bir faturayla eşleşmektedir.");
        }
        if (number == "ANA2026000000101" || number == "ANA2026000000104") {
            return InvoiceAnswer("LoadInvoice",
                                 RequestReturn(0, number == "ANA2026000000101" ? 98 : 4294967396));
        }
        return InvoiceAnswer("LoadInvoice", RequestReturn(1, 0));
    });
    park.On(efatura::kParkServiceNs + "WriteToArchiveExtended", [](const tests::RecordedRequest& r) {
        const std::string number = DocumentNumber(r.Body);
        if (number == "ARS2026000000051") {
            return ArchiveAnswer(RequestReturn(0, 7) + "<INVOICE_ID>GIB2026000000051</INVOICE_ID>");
        }
        if (number == "ARS2026000000052") {
            return ArchiveAnswer(RequestReturn(1, 8) + ErrorType("Alıcı & <e-posta> hatalı"));
        }
        return ArchiveAnswer(RequestReturn(0, 9));
    });
    park.On(efatura::kPlaceholderServiceNs + "SendDespatchAdvice", [](const tests::RecordedRequest& r) {
        if (DocumentNumber(r.Body) == "IRS2026000000031") {
            return DespatchAnswer("SendDespatchAdvice", RequestReturn(0, 31));
        }
        return DespatchAnswer("SendDespatchAdvice", ErrorType("Taşıyıcı bilgisi eksik"));
    });

    const tests::OneTickRoot root(park, "tests/integrators/park/park-accounts.sql");
    const std::string offlineGuid = root.Value("SELECT EINVGUID FROM INVOICE WHERE RECEIPTID = 1004");
    ASSERT_EQ(root.Install(), 0) << root.Log();
    // A second tick: what Park took or may have taken is not sent again, what it refused is.
    const tests::TickResult run = root.Run(2, std::chrono::seconds(90));
    EXPECT_EQ(run.ExitStatus, 0);
    const std::string log = root.Log();
    SCOPED_TRACE(log);
    ASSERT_TRUE(run.Ticked);
    EXPECT_GE(root.Ticks(), 2);

    const std::string okStatus = "İşlem Başarı İle Tamamlandı. :";
    // Drafts: accepted; refused as a duplicate, which leaves it to the operator under the UUID it went out
    // with; refused with a return code and sent again; the offline one accepted under its stored UUID and
    // cleared.
    EXPECT_EQ(root.Value("SELECT EINVSTATUSDESC FROM INVOICE WHERE RECEIPTID = 1001"), okStatus);
    EXPECT_EQ(root.Value("SELECT PARK_INTTXNID FROM INVOICE WHERE RECEIPTID = 1001"), "98");
    EXPECT_EQ(root.Value("SELECT DOCUMENTNO FROM INVOICE WHERE RECEIPTID = 1001"), "ANA2026000000101");
    EXPECT_EQ(root.Value("SELECT LENGTH(EINVGUID) FROM INVOICE WHERE RECEIPTID = 1001"), "36");
    const std::string duplicate = root.Value("SELECT EINVSTATUSDESC FROM INVOICE WHERE RECEIPTID = 1002");
    EXPECT_EQ(duplicate.rfind("Gönderimin sonucu belirsiz: Fatura UUID/ID daha önce gönderilmiş", 0), 0u)
        << duplicate;
    ASSERT_EQ(drafts["ANA2026000000102"].size(), 1u);
    EXPECT_EQ(root.Value("SELECT EINVGUID FROM INVOICE WHERE RECEIPTID = 1002"),
              drafts["ANA2026000000102"].front());
    EXPECT_EQ(root.Value("SELECT AUTOSENDED FROM INVOICE WHERE RECEIPTID = 1002"), "False");
    EXPECT_EQ(root.Value("SELECT EINVSTATUSDESC FROM INVOICE WHERE RECEIPTID = 1003")
                  .rfind("Park belgeyi kabul etmedi (RETURN_CODE : 1) Ağ & <ışık>", 0),
              0u);
    EXPECT_GE(drafts["ANA2026000000103"].size(), 2u);  // once in every tick
    EXPECT_EQ(drafts["ANA2026000000101"].size(), 1u);
    EXPECT_EQ(drafts["ANA2026000000104"].size(), 1u);
    EXPECT_EQ(root.Value("SELECT EINVGUID FROM INVOICE WHERE RECEIPTID = 1004"), offlineGuid);
    EXPECT_EQ(root.Value("SELECT EINVSTATUS FROM INVOICE WHERE RECEIPTID = 1004"), "");
    EXPECT_EQ(root.Value("SELECT PARK_INTTXNID FROM INVOICE WHERE RECEIPTID = 1004"), "4294967396");
    // E-archive invoices: Park's number, a refusal with its reason, an acceptance without a number.
    EXPECT_EQ(root.Value("SELECT DOCUMENTNO FROM INVOICE WHERE RECEIPTID = 1011"), "GIB2026000000051");
    EXPECT_EQ(root.Value("SELECT EINVSTATUSDESC FROM INVOICE WHERE RECEIPTID = 1011"), okStatus);
    EXPECT_EQ(root.Value("SELECT EINVSTATUSDESC FROM INVOICE WHERE RECEIPTID = 1012"),
              "* Hata : [ \rAlıcı & <e-posta> hatalı]");
    EXPECT_EQ(root.Value("SELECT IFNULL(EARCHGUID, '') FROM INVOICE WHERE RECEIPTID = 1012"), "");
    // Taken without a number, the invoice is not issued: it keeps the UUID it went out with and no number,
    // and its status names the doubt.
    EXPECT_EQ(root.Value("SELECT LENGTH(EARCHGUID) FROM INVOICE WHERE RECEIPTID = 1013"), "36");
    EXPECT_EQ(root.Value("SELECT IFNULL(DOCUMENTNO, '') FROM INVOICE WHERE RECEIPTID = 1013"), "");
    EXPECT_EQ(root.Value("SELECT EINVSTATUSDESC FROM INVOICE WHERE RECEIPTID = 1013")
                  .rfind("Gönderimin sonucu belirsiz: Park e-arşiv faturayı kabul etti, ancak cevapta fatura "
                         "numarası (INVOICE_ID) yok (INTL_TXN_ID : 9)",
                         0),
              0u);
    EXPECT_EQ(root.Value("SELECT AUTOSENDED FROM INVOICE WHERE RECEIPTID = 1013"), "False");
    // Despatch advices.
    EXPECT_EQ(root.Value("SELECT EDESSTATUSDESC FROM DELIVERY WHERE RECEIPTID = 2001"), okStatus);
    EXPECT_EQ(root.Value("SELECT PARK_INTTXNID FROM DELIVERY WHERE RECEIPTID = 2001"), "31");
    EXPECT_EQ(root.Value("SELECT EDESSTATUSDESC FROM DELIVERY WHERE RECEIPTID = 2002"),
              "Taşıyıcı bilgisi eksik");

    // One log-in per account and kind, for the life of the process.
    EXPECT_EQ(logins["/park/EFaturaService"], 2);  // PARK and PARK_eArsiv
    EXPECT_EQ(logins["/park/EIrsaliyeService"], 1);

    // No saved request and no log line holds the password.
    const auto saved = root.SavedExchanges(false);
    for (const auto& [path, text] : saved) {
        EXPECT_EQ(text.find("Gizli"), std::string::npos) << path;
        EXPECT_EQ(text.find("SID-"), std::string::npos) << path;
    }
    EXPECT_GE(saved.size(), 3u);
    EXPECT_EQ(log.find("Gizli"), std::string::npos);
}

}  // namespace
}  // namespace morvant::integrators::park::testing
