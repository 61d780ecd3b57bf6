#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <mutex>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "integrators/park/efatura/ParkNamespaces.h"
#include "integrators/sen/bindings/SenSoap.h"
#include "platform/host/CaseFold.h"
#include "platform/host/CodePage.h"
#include "platform/soap/KnownSecrets.h"
#include "platform/xml/XmlEscape.h"
#include "tests/support/OneTick.h"
#include "tests/support/TestIntegratorServer.h"

// Two ticks of the installed program against an integrator that repeats every credential it sees or hands
// out: its first log-in fails with a fault that names the password, the later ones hand out tickets (and
// repeat each in a comment after the answer's root element), and every send is refused with a fault that
// names the password, the tickets and the Authorization header, in its text, in a detail element and in a
// comment, each also upper-cased, lower-cased and in Turkish capitals. Whatever adapter talks to it, no
// spelling of any of them reaches the log, a status column or a saved request or answer, and the refused
// documents stay refused.
namespace morvant::integrators::testing {
namespace {

using tests::RecordedRequest;
using tests::Reply;

// Markup and Turkish letters, so the XML-escaped and the code-page spellings are covered as well.
const std::string kPassword = "Gizli&Şifre<1>\"'";

// Capitals by the Turkish rules ("i" becomes "İ", "ı" becomes "I"), of the letters the tests use.
std::string TurkishUpper(const std::string& text) {
    static const std::pair<std::string_view, std::string_view> kLetters[] = {
        {"i", "İ"}, {"ı", "I"}, {"ş", "Ş"}, {"ğ", "Ğ"}, {"ü", "Ü"}, {"ö", "Ö"}, {"ç", "Ç"}};
    std::string out;
    for (std::size_t i = 0; i < text.size();) {
        bool replaced = false;
        for (const auto& [lower, upper] : kLetters) {
            if (std::string_view(text).substr(i).starts_with(lower)) {
                out += upper;
                i += lower.size();
                replaced = true;
                break;
            }
        }
        if (!replaced) {
            out += platform::host::AsciiUpper(text[i++]);
        }
    }
    return out;
}

// Lower case as Java, .NET and Python write it: "İ" becomes "i" and a combining dot above.
std::string DottedLower(const std::string& text) {
    std::string out;
    for (const char c : platform::host::TurkishLower(text)) {
        out += c;
        if (c == 'i') {
            out += "\u0307";
        }
    }
    return out;
}

// The text in other letter cases, as an integrator or a log line may write it.
std::vector<std::string> OtherCases(const std::string& text) {
    return {platform::host::AsciiUpper(text), platform::host::AsciiLower(text), TurkishUpper(text),
            platform::host::TurkishLower(text), DottedLower(text)};
}

// The text followed by its other letter cases.
std::string InEveryCase(const std::string& text) {
    std::string out = text;
    for (const std::string& other : OtherCases(text)) {
        out += " " + other;
    }
    return out;
}

bool IsSoap12(const RecordedRequest& r) {
    return r.Header("content-type").rfind("application/soap+xml", 0) == 0;
}

// The integrator's words about a credential: its text, and the same in an element and in a comment.
Reply Refusal(const RecordedRequest& r, const std::string& text) {
    const std::string detail = "<bilgi>" + platform::xml::EscapeText(text) + "</bilgi><!-- " + text + " -->";
    return Reply::Fault(text, detail, IsSoap12(r));
}

struct AdapterCase {
    std::string Name;
    std::string AccountsSql;
    std::map<std::string, std::string> Marks;
    std::vector<std::string> Logins;  // the SOAP actions or body elements of the log-ins; none: no log-in
    std::function<Reply(const RecordedRequest&, const std::string& ticket)> LoggedIn;
    std::vector<std::string> Sends;
    std::function<void(tests::TestIntegratorServer&)> Describe;  // service descriptions the adapter reads
};

std::string El(const std::string& name, const std::string& value) {
    return "<" + name + ">" + value + "</" + name + ">";
}

Reply DtpLoggedIn(const RecordedRequest& r, const std::string& ticket) {
    const std::string operation = r.SoapAction.substr(r.SoapAction.rfind('/') + 1);
    return Reply::Envelope("<" + operation + "Response xmlns=\"http://tempuri.org/\">" +
                               El(operation + "Result", ticket) + "</" + operation + "Response>",
                           IsSoap12(r));
}

Reply EdmLoggedIn(const RecordedRequest&, const std::string& ticket) {
    return Reply::Envelope(
        "<ns:LoginResponse xmlns:ns=\"http://tempuri.org/\"><REQUEST_RETURN><INTL_TXN_ID>1</INTL_TXN_ID>"
        "<RETURN_CODE>0</RETURN_CODE></REQUEST_RETURN>" +
        El("SESSION_ID", ticket) + "</ns:LoginResponse>");
}

Reply SenLoggedIn(const RecordedRequest&, const std::string& ticket) {
    return Reply::Envelope("<s:loginResponse xmlns:s=\"" + sen::AuthNs() + "\">" + El("accessToken", ticket) +
                           "</s:loginResponse>");
}

Reply ParkLoggedIn(const RecordedRequest& r, const std::string& ticket) {
    const std::string ns = r.SoapAction.substr(0, r.SoapAction.rfind('/') + 1);
    return Reply::Envelope("<LoginResponse xmlns=\"" + ns + "\"><LoginResult>" +
                           El("IsSuccessLogin", "true") + El("SessionId", ticket) +
                           "</LoginResult></LoginResponse>");
}

void DescribeFinansbank(tests::TestIntegratorServer& server) {
    const auto wsdl = [&](const std::string& service, const std::string& port, const std::string& path) {
        return Reply::Http(200,
                           "<wsdl:definitions xmlns:wsdl=\"http://schemas.xmlsoap.org/wsdl/\" "
                           "xmlns:soap=\"http://schemas.xmlsoap.org/wsdl/soap/\"><wsdl:service name=\"" +
                               service + "\"><wsdl:port name=\"" + port + "\"><soap:address location=\"" +
                               server.Url(path) + "\"/></wsdl:port></wsdl:service></wsdl:definitions>",
                           "text/xml");
    };
    server.On("/fb/connector?wsdl", wsdl("connectorService", "ConnectorServicePort", "/fb/connector"));
    server.On("/fb/earsiv?wsdl", wsdl("EarsivWebService", "EarsivWebServicePort", "/fb/earsiv"));
}

AdapterCase FitSpeaking(const std::string& code) {
    return {code,
            "tests/integrators/ing/fit-accounts.sql",
            {{"{CODE}", code}},
            {},
            {},
            {"sendUBL", "sendInvoice"},
            {}};
}

const std::vector<AdapterCase> kAdapters = {
    {"DTP",
     "tests/integrators/dtp/dtp-accounts.sql",
     {},
     {"http://tempuri.org/GetFormsAuthenticationTicket", "http://tempuri.org/GetFormsAuthenticationToken"},
     DtpLoggedIn,
     {"http://tempuri.org/SendUBLInvoice", "http://tempuri.org/SendEArchiveData",
      "http://tempuri.org/SendDespatchData", "http://tempuri.org/SendReceiptData"},
     {}},
    {"EDM",
     "tests/integrators/edm/edm-accounts.sql",
     {},
     {"LoginRequest"},
     EdmLoggedIn,
     {"SendInvoiceRequest", "LoadInvoiceRequest", "SendDespatchRequest", "LoadDespatchRequest"},
     {}},
    {"SEN",
     "tests/integrators/sen/sen-accounts.sql",
     {},
     {"Login"},
     SenLoggedIn,
     {"SendInvoice", "SendDocument", "SendEReceipt", "SendDespatchAdvice"},
     {}},
    {"Park",
     "tests/integrators/park/park-accounts.sql",
     {},
     {park::efatura::kParkServiceNs + "Login", park::efatura::kPlaceholderServiceNs + "Login"},
     ParkLoggedIn,
     {park::efatura::kParkServiceNs + "LoadInvoice", park::efatura::kParkServiceNs + "SendInvoice",
      park::efatura::kParkServiceNs + "WriteToArchiveExtended",
      park::efatura::kPlaceholderServiceNs + "SendDespatchAdvice"},
     {}},
    {"FINANSBANK",
     "tests/integrators/finansbank/fb-accounts.sql",
     {},
     {},
     {},
     {"belgeGonderExt", "faturaOlustur"},
     DescribeFinansbank},
    FitSpeaking("ING"),
    FitSpeaking("FIT"),
};

// The integrator of the table: it remembers what it handed out and what it was shown. Its refusals name the
// tickets the request carries, or (everyEarlier) every ticket it has handed out so far, to any account, and
// then say the session is no good, so that the adapters that drop a refused ticket log in again.
class RepeatingIntegrator {
  public:
    explicit RepeatingIntegrator(const AdapterCase& adapter, bool everyEarlier = false) {
        server.OnOther(Reply{});  // the internet check and the address checks
        if (adapter.Describe) {
            adapter.Describe(server);
        }
        for (const std::string& key : adapter.Logins) {
            server.On(key, [this, loggedIn = adapter.LoggedIn](const RecordedRequest& r) {
                std::lock_guard guard(lock_);
                if (++logins_ == 1) {
                    return Refusal(r, "Giriş reddedildi: parola " + InEveryCase(kPassword) + " geçersiz.");
                }
                tickets_.push_back("BLT" + std::to_string(logins_) + "x7Qe9Z");
                // The new ticket again after the root element, where no name says what it is.
                Reply reply = loggedIn(r, tickets_.back());
                reply.Body += "<!-- " + InEveryCase(tickets_.back()) + " -->";
                return reply;
            });
        }
        for (const std::string& key : adapter.Sends) {
            server.On(key, [this, everyEarlier](const RecordedRequest& r) {
                std::lock_guard guard(lock_);
                // The ticket the request carries: each account is shown its own.
                std::string named = everyEarlier ? "oturum geçersiz; " : "";
                for (const std::string& ticket : tickets_) {
                    bool carried = everyEarlier || r.Body.find(ticket) != std::string::npos;
                    for (const auto& [name, value] : r.Headers) {
                        carried = carried || value.find(ticket) != std::string::npos;
                    }
                    named += carried ? InEveryCase(ticket) + " " : std::string();
                }
                const std::string authorization = r.Header("authorization");
                if (!authorization.empty()) {
                    shown_.push_back(authorization.substr(authorization.find(' ') + 1));
                }
                return Refusal(r, "Belge reddedildi. Parola: " + InEveryCase(kPassword) +
                                      "; kimlikler: " + named + "; başlık: " + InEveryCase(authorization));
            });
        }
    }

    // The password, the tickets handed out and the encoded credentials shown.
    std::vector<std::string> Secrets() const {
        std::lock_guard guard(lock_);
        std::vector<std::string> secrets = {kPassword};
        secrets.insert(secrets.end(), tickets_.begin(), tickets_.end());
        secrets.insert(secrets.end(), shown_.begin(), shown_.end());
        return secrets;
    }

    tests::TestIntegratorServer server;

  private:
    mutable std::mutex lock_;
    int logins_ = 0;
    std::vector<std::string> tickets_;
    std::vector<std::string> shown_;
};

// No spelling of any secret in the text: as it stands, in the Turkish code page, XML-escaped, each in any
// letter case, or any other spelling the masking knows of.
void ExpectNoSecret(const std::string& where, const std::string& text,
                    const std::vector<std::string>& secrets) {
    std::vector<std::string> cased;
    for (const std::string& secret : secrets) {
        cased.push_back(secret);
        for (const std::string& other : OtherCases(secret)) {
            cased.push_back(other);
        }
    }
    for (const std::string& secret : cased) {
        for (const std::string& spelling :
             {secret, platform::host::Utf8ToAnsi(secret), platform::xml::EscapeText(secret)}) {
            const auto at = text.find(spelling);
            EXPECT_EQ(at, std::string::npos) << where << " shows " << spelling << ": ..."
                                             << text.substr(at < 200 ? 0 : at - 200, 400) << "...";
        }
    }
    const platform::soap::KnownSecrets known(secrets);
    for (const platform::soap::KnownSecrets::Span& span : known.Spelled(text)) {
        ADD_FAILURE() << where << " shows a secret as " << text.substr(span.Begin, span.End - span.Begin);
    }
}

void PrintTo(const AdapterCase& adapter, std::ostream* out) {
    *out << adapter.Name;
}

// Runs the program for `ticks` ticks against the integrator and finds none of its secrets anywhere the
// program writes: the log, the status columns, every file under the program's folder.
void ExpectNoSecretWritten(const AdapterCase& adapter, RepeatingIntegrator& integrator,
                           const tests::OneTickRoot& root, int ticks) {
    std::string quoted = kPassword;
    tests::ReplaceAll(quoted, "'", "''");
    root.Exec("UPDATE EINVENTEGRATOR SET PASSWORD = '" + quoted + "'");
    ASSERT_EQ(root.Install(), 0) << root.Log();
    const tests::TickResult run = root.Run(ticks, std::chrono::seconds(60 * ticks));
    EXPECT_EQ(run.ExitStatus, 0);
    ASSERT_TRUE(run.Ticked);
    const std::vector<std::string> secrets = integrator.Secrets();
    ASSERT_GE(secrets.size(), adapter.Logins.empty() ? 1u : 2u);

    const std::string log = root.Log();
    ExpectNoSecret("the log", log, secrets);

    const std::string statuses =
        root.Value("SELECT IFNULL(GROUP_CONCAT(EINVSTATUSDESC, '|'), '') FROM INVOICE") + "|" +
        root.Value("SELECT IFNULL(GROUP_CONCAT(EDESSTATUSDESC, '|'), '') FROM DELIVERY") + "|" +
        root.Value("SELECT IFNULL(GROUP_CONCAT(EGROWSTATUS, '|'), '') FROM MUSTAHSIL");
    ExpectNoSecret("a status column", statuses, secrets);
    // The integrator's words reached the log or the rows, masked; the refusals stay refusals.
    EXPECT_NE((log + statuses).find("********"), std::string::npos) << statuses;
    EXPECT_EQ(root.Value("SELECT COUNT(*) FROM INVOICE WHERE EINVSTATUSDESC LIKE '%********%' AND "
                         "EINVSTATUSDESC LIKE 'İşlem Başarı%'"),
              "0");

    // Every file the program wrote: the saved requests and answers, the write-back journal, the documents.
    // The database holds the accounts' passwords; the program and the body templates were copied in.
    std::size_t written = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root.Path())) {
        const std::string name = entry.path().filename().string();
        if (!entry.is_regular_file() || name.rfind("erp.db", 0) == 0 || name == "morvant" ||
            name.find(".xsl") != std::string::npos) {
            continue;
        }
        written += name.find("_Before") != std::string::npos || name.find("_After") != std::string::npos ||
                   name.find(".xml") != std::string::npos;
        std::ifstream in(entry.path(), std::ios::binary);
        ExpectNoSecret(entry.path().string(), std::string(std::istreambuf_iterator<char>(in), {}), secrets);
    }
    EXPECT_GT(written, 0u);
}

class SecretsOfEveryAdapter : public ::testing::TestWithParam<AdapterCase> {};

TEST_P(SecretsOfEveryAdapter, NeverReachTheLogTheRowsOrTheSavedFiles) {
    const AdapterCase& adapter = GetParam();
    RepeatingIntegrator integrator(adapter);
    const tests::OneTickRoot root(integrator.server, adapter.AccountsSql, adapter.Marks);
    // The second tick takes the tickets the first one left in the cache.
    ExpectNoSecretWritten(adapter, integrator, root, 2);
}

// The modules of each tick are new, and an account's log-in results are not another's to use; yet a ticket,
// session or token the process took ticks ago, for this account or for another of the same user, stays a
// secret of both: the integrator's refusals name every one it has handed out.
TEST_P(SecretsOfEveryAdapter, EarlierLogInResultsOfTheUserNeverReachAnything) {
    const AdapterCase& adapter = GetParam();
    RepeatingIntegrator integrator(adapter, true);
    const tests::OneTickRoot root(integrator.server, adapter.AccountsSql, adapter.Marks);
    root.Exec("UPDATE EINVENTEGRATOR SET USERNAME = 'ortak.kullanici'");
    ExpectNoSecretWritten(adapter, integrator, root, 3);
    if (!adapter.Logins.empty()) {
        // More than one log-in result was handed out, so that later ticks heard earlier ones.
        EXPECT_GE(integrator.Secrets().size(), 3u);
    }
}

// An integrator that refuses every document with a megabyte of fault text: the status column and the log hold
// a few kilobytes of it and the name of the saved answer, which keeps it whole; the log keeps its history (no
// rotation in a tick), and the text's password is masked everywhere.
TEST(HugeFault, IsBoundedInTheRowAndTheLogAndWholeInTheSavedAnswer) {
    const AdapterCase& dtp = kAdapters.front();
    const std::string tail = "SON-" + std::string(1u << 20, 'y') + "-SON";
    tests::TestIntegratorServer server;
    server.OnOther(Reply{});
    for (const std::string& key : dtp.Logins) {
        server.On(key, [&](const RecordedRequest& r) { return DtpLoggedIn(r, "BLT1x7Qe9Z"); });
    }
    for (const std::string& key : dtp.Sends) {
        server.On(key, [&](const RecordedRequest& r) {
            return Refusal(r, "Belge reddedildi: " + TurkishUpper(kPassword) + " " + tail);
        });
    }
    const tests::OneTickRoot root(server, dtp.AccountsSql, dtp.Marks);
    std::string quoted = kPassword;
    tests::ReplaceAll(quoted, "'", "''");
    root.Exec("UPDATE EINVENTEGRATOR SET PASSWORD = '" + quoted + "'");
    ASSERT_EQ(root.Install(), 0) << root.Log();
    const tests::TickResult run = root.Run(1, std::chrono::seconds(120));
    ASSERT_TRUE(run.Ticked);

    const std::string status = root.Value(
        "SELECT EINVSTATUSDESC FROM INVOICE WHERE EINVSTATUSDESC LIKE '%Belge reddedildi%' ORDER BY "
        "LENGTH(EINVSTATUSDESC) DESC LIMIT 1");
    ASSERT_NE(status, "<none>");
    EXPECT_LT(status.size(), 8192u) << status.substr(0, 300);
    EXPECT_NE(status.find(" bayt; cevabın tamamı "), std::string::npos) << status.substr(4000);
    EXPECT_EQ(root.Value("SELECT COUNT(*) FROM INVOICE WHERE LENGTH(EINVSTATUSDESC) > 8192"), "0");

    const std::string log = root.Log();
    EXPECT_LT(log.size(), std::size_t{1} << 20);
    EXPECT_EQ(log.find(std::string(20000, 'y')), std::string::npos);
    EXPECT_NE(log.find(" bayt; cevabın tamamı "), std::string::npos);
    std::size_t backups = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root.Path())) {
        backups += entry.path().filename().string().find(".backup.log") != std::string::npos;
    }
    EXPECT_EQ(backups, 0u);

    // The saved answers keep the whole text; the password in capitals is masked there and everywhere.
    std::size_t whole = 0;
    for (const auto& [path, content] : root.SavedExchanges(true)) {
        whole += content.find(tail) != std::string::npos;
        ExpectNoSecret(path.string(), content, {kPassword, "BLT1x7Qe9Z"});
    }
    EXPECT_GT(whole, 0u);
    ExpectNoSecret("the log", log, {kPassword, "BLT1x7Qe9Z"});
    ExpectNoSecret("a status column", status, {kPassword, "BLT1x7Qe9Z"});
}

INSTANTIATE_TEST_SUITE_P(Adapters, SecretsOfEveryAdapter, ::testing::ValuesIn(kAdapters),
                         [](const ::testing::TestParamInfo<AdapterCase>& param) { return param.param.Name; });

}  // namespace
}  // namespace morvant::integrators::testing
