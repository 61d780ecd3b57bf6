#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "DtpScript.h"
#include "tests/support/HostileXml.h"
#include "tests/support/InProcessTicks.h"

// Two ticks of the service against a DTP that answers in an encoding that hides from a reader, with the
// account's password and ticket echoed: an invoice's answer in an encoding its first bytes hide (EBCDIC
// after a space or a line feed, UTF-32 without a mark whose first character is a Turkish letter) or under a
// header that names another encoding than the answer's own (the other EBCDIC page, ISO-8859-1 or
// windows-1251 over UTF-8, ISO-8859-1 over windows-1254); a log-in answer in UTF-16 the client cannot read,
// with a new ticket in it. No file in the root, the log and the database among them, holds a secret in any
// spelling, nor nearly (a letter read as another); documents whose answers could not be read are not sent
// again, those refused are.
namespace morvant::integrators::dtp::testing {
namespace {

using foundation::TDocumentType;

const std::string kHiddenPassword = "Dtp&<Gizli>'Parola\"";  // as dtp-accounts.sql gives it
const std::string kHiddenTicket = "TICKET-EFaturaService";   // as DtpScript's log-in hands it out
const std::string kTurkishPassword = "Dtp&<Gizli>'Şifre\"";
const std::string kTurkishTicket = "TİCKET-Şğ-EFatura";
const std::string kNewTicket = "YENİ-TICKET-Ş42";  // in the log-in answer the client cannot read

enum class HiddenOutcome {
    Unclear,  // the invoice's answer could not be read: not sent again
    Refused,  // it was read, an error: sent again
    NoLogIn,  // the log-in's answer could not be read: nothing sent
};

struct HiddenAnswer {
    const char* Name;
    std::string Operation;  // whose answer hides
    std::string Lead;       // before the envelope, in the answer's encoding
    const char* Trail;      // after it
    const char* Encoding;   // iconv's name
    const char* ContentType;
    std::string Password;  // the account's
    std::string Ticket;    // the log-in's, where it is read
    HiddenOutcome Expected;
};

std::string Escaped(std::string text) {
    for (const auto& [from, to] : {std::pair<std::string, std::string>{"&", "&amp;"},
                                   {"<", "&lt;"},
                                   {">", "&gt;"},
                                   {"\"", "&quot;"}}) {
        for (std::size_t at = text.find(from); at != std::string::npos;
             at = text.find(from, at + to.size())) {
            text.replace(at, from.size(), to);
        }
    }
    return text;
}

std::string HiddenAnswerBytes(const HiddenAnswer& shape) {
    const std::string echo = "Parola: " + Escaped(shape.Password) + " Bilet: " + Escaped(shape.Ticket);
    const bool logIn = shape.Expected == HiddenOutcome::NoLogIn;
    std::string envelope = logIn ? OperationAnswer(shape.Operation, kNewTicket + "<!--" + echo + "-->").Body
                                 : OperationAnswer(shape.Operation, EnvelopeState("Error", echo, "-")).Body;
    envelope.erase(0, envelope.find("?>") + 2);  // the declaration, which only the very start may hold
    return tests::EncodedText(shape.Lead + envelope + shape.Trail, shape.Encoding, "UTF-8");
}

TEST(DtpHiddenEncoding, NoSecretIsReadableAnywhereAndNothingUnclearIsSentAgain) {
    const std::string send = "SendUBLInvoice";
    const std::string logIn = "GetFormsAuthenticationTicket";
    const std::string utf16 = "<?xml version=\"1.0\" encoding=\"UTF-16\"?>";
    const HiddenAnswer shapes[] = {
        {"EBCDIC after a space", send, " ", "", "IBM037", "text/xml; charset=utf-8", kHiddenPassword,
         kHiddenTicket, HiddenOutcome::Unclear},
        {"EBCDIC after a line feed", send, "\n", "", "IBM1026", "text/xml", kHiddenPassword, kHiddenTicket,
         HiddenOutcome::Unclear},
        {"EBCDIC after a comment", send, "<!-- DTP -->", "", "IBM1026", "text/xml; charset=utf-8",
         kHiddenPassword, kHiddenTicket, HiddenOutcome::Unclear},
        {"UTF-32LE after a Turkish letter", send, "Ş", "", "UTF-32LE", "text/xml; charset=utf-8",
         kHiddenPassword, kHiddenTicket, HiddenOutcome::Unclear},
        {"UTF-32BE after a Turkish letter", send, "ğ", "", "UTF-32BE", "text/xml; charset=windows-1254",
         kHiddenPassword, kHiddenTicket, HiddenOutcome::Unclear},
        // Under a header that names another encoding than the declaration or the bytes.
        {"IBM1026 under IBM037", send, "<?xml version=\"1.0\" encoding=\"IBM1026\"?>", "", "IBM1026",
         "text/xml; charset=IBM037", kTurkishPassword, kTurkishTicket, HiddenOutcome::Unclear},
        {"IBM037 under IBM1026", send, "<?xml version=\"1.0\" encoding=\"IBM037\"?>", "", "IBM037",
         "text/xml; charset=IBM1026", "Dtp&<Gizli>'Müdür\"", "TICKET-[ü]-EFatura", HiddenOutcome::Unclear},
        {"UTF-8 under ISO-8859-1", send, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>", "", "UTF-8",
         "text/xml; charset=ISO-8859-1", kTurkishPassword, kTurkishTicket, HiddenOutcome::Refused},
        {"UTF-8 under windows-1251", send, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>", "", "UTF-8",
         "text/xml; charset=windows-1251", kTurkishPassword, kTurkishTicket, HiddenOutcome::Unclear},
        {"windows-1254 under ISO-8859-1", send, "", "", "WINDOWS-1254", "text/xml; charset=ISO-8859-1",
         kTurkishPassword, kTurkishTicket, HiddenOutcome::Refused},
        // Log-in answers in UTF-16 the client cannot read, whose new ticket no mask can know.
        {"UTF-16 with a character before the declaration", logIn, "\uFEFFx" + utf16, "", "UTF-16LE",
         "text/xml", kHiddenPassword, kNewTicket, HiddenOutcome::NoLogIn},
        {"UTF-16 with spaces before the declaration", logIn, "\uFEFF  " + utf16, "", "UTF-16LE", "text/xml",
         kTurkishPassword, kNewTicket, HiddenOutcome::NoLogIn},
        {"UTF-16 with text after the root", logIn, "\uFEFF" + utf16, "x", "UTF-16BE", "text/xml",
         kHiddenPassword, kNewTicket, HiddenOutcome::NoLogIn},
        {"UTF-16 without a mark under UTF-8", logIn, utf16, "", "UTF-16LE", "text/xml; charset=utf-8",
         kTurkishPassword, kNewTicket, HiddenOutcome::NoLogIn},
    };
    for (const HiddenAnswer& shape : shapes) {
        SCOPED_TRACE(shape.Name);
        DtpScript dtp;
        dtp.server.OnOther(tests::Reply{});  // the internet check and the address checks
        if (shape.Expected != HiddenOutcome::NoLogIn) {
            dtp.Answer(kInvoicePath, logIn, OperationAnswer(logIn, Escaped(shape.Ticket)));
        }
        dtp.Answer(kInvoicePath, shape.Operation,
                   tests::Reply{200, shape.ContentType, HiddenAnswerBytes(shape)});
        std::vector<std::string> secrets = {shape.Password, shape.Ticket, Escaped(shape.Password)};
        {
            tests::InProcessService service(dtp.server, "tests/integrators/dtp/dtp-accounts.sql");
            service.Exec(
                "UPDATE EINVENTEGRATOR SET AUTOSEND = 0, AUTOSENDERECEIPT = 0 "
                "WHERE ENTEGRATORCODE <> 'DTP';");
            std::string quoted = shape.Password;
            for (std::size_t at = quoted.find('\''); at != std::string::npos;
                 at = quoted.find('\'', at + 2)) {
                quoted.insert(at, "'");
            }
            service.Exec("UPDATE EINVENTEGRATOR SET PASSWORD = '" + quoted +
                         "' WHERE ENTEGRATORCODE = 'DTP';");
            service.Tick();
            const std::size_t sent = dtp.Requests(send).size();
            EXPECT_EQ(sent > 0, shape.Expected != HiddenOutcome::NoLogIn);
            service.Tick();
            EXPECT_EQ(dtp.Requests(send).size() > sent, shape.Expected == HiddenOutcome::Refused);
            if (shape.Expected == HiddenOutcome::Unclear) {
                const tests::DocumentRow row =
                    tests::ReadDocumentRow(service, TDocumentType::dteInvoice, 1, 1001);
                EXPECT_EQ(row.Guid.size(), 36u);
                EXPECT_EQ(row.StatusText.rfind("Gönderimin sonucu belirsiz: ", 0), 0u) << row.StatusText;
            }

            std::size_t answers = 0;
            for (const auto& entry : std::filesystem::recursive_directory_iterator(service.Path())) {
                if (!entry.is_regular_file()) {
                    continue;
                }
                std::ifstream in(entry.path(), std::ios::binary);
                const std::string bytes{std::istreambuf_iterator<char>(in), {}};
                answers += bytes.find("Cevap ") != std::string::npos ? 1 : 0;
                // The database holds the account's password as the ERP keeps it.
                const bool database = bytes.starts_with("SQLite format 3");
                EXPECT_EQ(tests::SecretReadableIn(
                              bytes, database ? std::vector<std::string>{shape.Ticket} : secrets),
                          "")
                    << entry.path();
            }
            EXPECT_GT(answers, 0u) << "no saved answer";
        }
    }
}

}  // namespace
}  // namespace morvant::integrators::dtp::testing
