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
#include "tests/support/InProcessTicks.h"
#include "tests/support/OneTick.h"

// One tick (and a second one) of the installed program on the demo data, company 1 sending through its DTP
// accounts that point at the test integrator: every document shows what DTP answered or why it was not sent.
namespace morvant::integrators::dtp::testing {
namespace {

using foundation::TDocumentType;
using tests::Outcome;
using tests::Reply;

const std::string kAccountPassword = "Dtp&<Gizli>'Parola\"";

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

    const tests::OneTickRoot root(dtp.server, "tests/integrators/dtp/dtp-accounts.sql");
    const std::string offlineGuid = root.Value("SELECT EINVGUID FROM INVOICE WHERE RECEIPTID = 1004");
    ASSERT_EQ(root.Install(), 0) << root.Log();
    std::size_t sendsAfterFirstTick = 0;
    // A second tick: the tickets of the first one are used again.
    const tests::TickResult run =
        root.Run(2, std::chrono::seconds(120), [&] { sendsAfterFirstTick = dtp.server.Requests().size(); });
    EXPECT_EQ(run.ExitStatus, 0);
    const std::string log = root.Log();
    SCOPED_TRACE(log);
    ASSERT_TRUE(run.Ticked);
    EXPECT_GE(root.Ticks(), 2);
    EXPECT_GT(sendsAfterFirstTick, 0u);

    const std::string okStatus = "İşlem Başarı İle Tamamlandı. :";
    // E-invoices: accepted with DTP's number and UUID, refused with its reason, the offline one under its
    // UUID.
    EXPECT_EQ(root.Value("SELECT EINVSTATUSDESC FROM INVOICE WHERE RECEIPTID = 1001"), okStatus);
    EXPECT_EQ(root.Value("SELECT DOCUMENTNO FROM INVOICE WHERE RECEIPTID = 1001"), "ANA2026000000101");
    EXPECT_EQ(
        root.Value("SELECT LENGTH(EINVGUID) || EENVGUID || EINVSTATUS FROM INVOICE WHERE RECEIPTID = 1001"),
        "36ENV-0001");
    EXPECT_EQ(root.Value("SELECT AUTOSENDED FROM INVOICE WHERE RECEIPTID = 1001"), "True");
    EXPECT_EQ(root.Value("SELECT EINVSTATUSDESC FROM INVOICE WHERE RECEIPTID = 1002"),
              "Alıcı posta kutusu & <etiket> yok");
    EXPECT_EQ(root.Value("SELECT IFNULL(EINVGUID, '') FROM INVOICE WHERE RECEIPTID = 1002"), "");
    EXPECT_EQ(root.Value("SELECT AUTOSENDED FROM INVOICE WHERE RECEIPTID = 1002"), "False");
    EXPECT_EQ(root.Value("SELECT EINVGUID FROM INVOICE WHERE RECEIPTID = 1004"), offlineGuid);
    EXPECT_EQ(root.Value("SELECT EINVSTATUS FROM INVOICE WHERE RECEIPTID = 1004"), "");
    // E-archive invoices: DTP's number, a refused one with the collected reason.
    EXPECT_EQ(root.Value("SELECT DOCUMENTNO FROM INVOICE WHERE RECEIPTID = 1011"), "GIBARS2026000000051");
    EXPECT_EQ(root.Value("SELECT LENGTH(EARCHGUID) FROM INVOICE WHERE RECEIPTID = 1011"), "36");
    EXPECT_EQ(root.Value("SELECT EINVSTATUSDESC FROM INVOICE WHERE RECEIPTID = 1011"), okStatus);
    EXPECT_EQ(root.Value("SELECT EINVSTATUSDESC FROM INVOICE WHERE RECEIPTID = 1012"),
              "* Hata : [ \rE-posta hatalıReferans No (R52) ]");
    EXPECT_EQ(root.Value("SELECT IFNULL(EARCHGUID, '') FROM INVOICE WHERE RECEIPTID = 1012"), "");
    EXPECT_EQ(root.Value("SELECT DOCUMENTNO FROM INVOICE WHERE RECEIPTID = 1013"), "GIBARS2026000000053");
    // Despatch advices: the second one is taken for the first, and says which document holds the number.
    EXPECT_EQ(root.Value("SELECT EDESSTATUSDESC FROM DELIVERY WHERE RECEIPTID = 2001"), okStatus);
    EXPECT_EQ(
        root.Value("SELECT DOCUMENTNO || '|' || LENGTH(EDESGUID) || '|' || EEDESGUID FROM DELIVERY WHERE "
                   "RECEIPTID = 2001"),
        "IRS2026000000031|36|ENV-0001");
    EXPECT_EQ(root.Value("SELECT EDESSTATUSDESC FROM DELIVERY WHERE RECEIPTID = 2002"),
              "İrsaliye daha önce işlenmiştir\r\n(İlgili Fiş Ref. : 2001,Satış İrsaliyesi)");
    EXPECT_EQ(root.Value("SELECT IFNULL(EDESGUID, '') FROM DELIVERY WHERE RECEIPTID = 2002"), "");
    // Producer receipt.
    EXPECT_EQ(
        root.Value("SELECT DOCUMENTNO || '|' || LENGTH(EGROWGUID) || '|' || EGROWSTATUS FROM MUSTAHSIL WHERE "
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
    const auto saved = root.SavedExchanges(true);
    for (const auto& [path, text] : saved) {
        EXPECT_EQ(text.find("Gizli"), std::string::npos) << path;
        EXPECT_EQ(text.find("TICKET-"), std::string::npos) << path;
    }
    EXPECT_GE(saved.size(), 8u);
}

// The installed program for two ticks: an invoice whose answer never comes (the connection drops once DTP has
// the request, on a new connection or on the one kept alive since the log-in) went out once, keeps the UUID
// it went out with, says why, and the second tick does not send it again; the other invoice is sent.
TEST(DtpProcess, ADocumentWhoseAnswerIsLostIsNotSentAgain) {
    for (const bool keepAlive : {false, true}) {
        SCOPED_TRACE(keepAlive ? "kept-alive connections" : "a connection for each request");
        tests::FollowedSends lost;
        DtpScript dtp(keepAlive);
        dtp.server.OnOther(Reply{});  // the internet check and the address checks
        dtp.server.On("http://tempuri.org/SendUBLInvoice", [&lost](const tests::RecordedRequest& r) {
            const tests::SentDocument d = tests::SentDocumentOf(r.Body, "InvoiceRawData");
            if (d.Number == "ANA2026000000101") {
                lost.Add(d, r.Body);
                return Reply::Hangup();
            }
            lost.AddOther();
            return OperationAnswer(
                "SendUBLInvoice",
                EnvelopeState("Successful", "", InvoiceState("Successful", d.UUID, "GIB" + d.Number)));
        });
        const tests::OneTickRoot root(dtp.server, "tests/integrators/dtp/dtp-accounts.sql");
        root.Exec("UPDATE INVOICE SET STATUS = '1' WHERE COMPANYID = 1 AND RECEIPTID IN (1003, 1004)");
        tests::ExpectProgramKeepsTheDoubt(
            root, "DTP", lost, 1, 1001,
            "(DTP) SendUBLInvoice isteği gönderildi, ancak cevabı alınamadı ya da okunamadı: ", 1002,
            "GIBANA2026000000102");
    }
}

// The installed program for two ticks, for each answer that is none of DTP's service. A gateway that took the
// invoice's request and points it elsewhere (303, or a 307 it did not forward), a gateway's error (502) or a
// page that is no SOAP answer (200) leave it open whether DTP has the invoice: it went out once, keeps the
// UUID it went with and says why (a redirect names where it pointed), and the second tick does not send it
// again. A client error (4xx) turned the request away: the invoice is refused, and the second tick sends it
// again under a new UUID. A redirected log-in sends nothing: a failed log-in whose text names the address.
TEST(DtpProcess, AnAnswerThatIsNoneOfTheServiceLeavesTheDocumentInDoubt) {
    const std::string noAnswer =
        "(DTP) SendUBLInvoice isteği gönderildi, ancak cevabı alınamadı ya da okunamadı: ";
    const struct {
        const char* name;
        Reply answer;      // to the followed invoice, or to the log-in
        bool logIn;        // the log-in gets the answer; the invoices would be accepted
        Outcome row;       // after each tick
        std::string text;  // the start of the doubt's reason or of the refusal; a redirect's text follows
    } cases[] = {
        {"SeeOther", Reply::Redirect(303, ""), false, Outcome::Unclear, noAnswer},
        {"TemporaryNotForwarded", Reply::Redirect(307, ""), false, Outcome::Unclear, noAnswer},
        {"BadGateway", Reply::Http(502, "<html><body>502 Bad Gateway</body></html>"), false, Outcome::Unclear,
         noAnswer + "HTTP 502"},
        {"GatewayPage", Reply::Http(200, "<html><body>Oturum açın</body></html>"), false, Outcome::Unclear,
         noAnswer},
        {"NotFound", Reply::Http(404, "<html><body>Not Found</body></html>"), false, Outcome::Refused,
         "HTTP 404"},
        {"LogInMoved", Reply::Redirect(302, ""), true, Outcome::Refused, "(DTP) * Hata (GetNewTicket) : "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        tests::FollowedSends followed;
        DtpScript dtp;
        dtp.server.OnOther(Reply{});  // the internet check and the address checks
        // The address a redirect names is the integrator's own: a request that followed it would arrive.
        const std::string moved = dtp.Url("/dtp/yeni-adres");
        Reply answer = c.answer;
        std::string text = c.text;
        if (answer.Status >= 300 && answer.Status < 400) {
            answer.Headers = {{"Location", moved}};
            text += tests::RedirectedText(answer.Status, moved);
        }
        if (c.logIn) {
            dtp.Answer(kInvoicePath, "GetFormsAuthenticationTicket", answer);
        }
        dtp.server.On(
            "http://tempuri.org/SendUBLInvoice", [&followed, &c, answer](const tests::RecordedRequest& r) {
                const tests::SentDocument d = tests::SentDocumentOf(r.Body, "InvoiceRawData");
                if (d.Number != "ANA2026000000101") {
                    followed.AddOther();
                } else if (!c.logIn) {
                    followed.Add(d, r.Body);
                    return answer;
                }
                return OperationAnswer(
                    "SendUBLInvoice",
                    EnvelopeState("Successful", "", InvoiceState("Successful", d.UUID, "GIB" + d.Number)));
            });
        const tests::OneTickRoot root(dtp.server, "tests/integrators/dtp/dtp-accounts.sql");
        root.Exec("UPDATE INVOICE SET STATUS = '1' WHERE COMPANYID = 1 AND RECEIPTID IN (1003, 1004)");
        if (c.row == Outcome::Unclear) {
            tests::ExpectProgramKeepsTheDoubt(root, "DTP", followed, 1, 1001, text, 1002,
                                              "GIBANA2026000000102");
        } else {
            root.Exec(
                "UPDATE EINVENTEGRATOR SET AUTOSEND = 0, AUTOSENDERECEIPT = 0 WHERE ENTEGRATORCODE <> "
                "'DTP'");
            ASSERT_EQ(root.Install(), 0) << root.Log();
            const tests::TickResult run = root.Run(2);
            EXPECT_EQ(run.ExitStatus, 0);
            SCOPED_TRACE(root.Log());
            ASSERT_TRUE(run.Ticked);
            EXPECT_GE(root.Ticks(), 2);
            const auto documents = followed.Documents();
            if (c.logIn) {
                EXPECT_TRUE(documents.empty());
                EXPECT_EQ(followed.Others(), 0u);
            } else {
                // Refused, it goes again: under a UUID of its own, never the refused one.
                ASSERT_EQ(documents.size(), 2u);
                EXPECT_NE(documents[1].UUID, documents[0].UUID);
            }
            tests::ExpectDocumentRow(tests::ReadDocumentRow(root, TDocumentType::dteInvoice, 1, 1001),
                                     TDocumentType::dteInvoice, {Outcome::Refused, "", "", text});
        }
        for (const auto& request : dtp.server.Requests()) {
            EXPECT_EQ(request.Path.find("yeni-adres"), std::string::npos) << "a redirect was followed";
        }
    }
}

}  // namespace
}  // namespace morvant::integrators::dtp::testing
