#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "DtpScript.h"
#include "tests/support/HostileXml.h"
#include "tests/support/InProcessTicks.h"

// Two ticks of the service against a DTP that answers each invoice with the account's password and ticket
// echoed, in an encoding its first bytes hide (EBCDIC after a space or a line feed, UTF-32 without a mark
// whose first character is a Turkish letter) and under a header that names UTF-8, windows-1254 or nothing:
// no file in the root, the log and the database among them, holds either in any spelling, and the
// documents, whose answers could not be read, are not sent again.
namespace morvant::integrators::dtp::testing {
namespace {

using foundation::TDocumentType;

const std::string kHiddenPassword = "Dtp&<Gizli>'Parola\"";  // as dtp-accounts.sql gives it
const std::string kHiddenTicket = "TICKET-EFaturaService";   // as DtpScript's log-in hands it out

struct HiddenAnswer {
    const char* Name;
    const char* Lead;      // before the envelope, in the answer's encoding
    const char* Encoding;  // iconv's name
    const char* ContentType;
};

std::string HiddenAnswerBytes(const HiddenAnswer& shape) {
    std::string envelope =
        OperationAnswer(
            "SendUBLInvoice",
            EnvelopeState("Error", "Parola: Dtp&amp;&lt;Gizli&gt;'Parola&quot; Bilet: " + kHiddenTicket, "-"))
            .Body;
    envelope.erase(0, envelope.find("?>") + 2);  // the declaration, which only the very start may hold
    return tests::EncodedText(shape.Lead + envelope, shape.Encoding, "UTF-8");
}

// Each secret as given and as the answer escapes it, in every encoding a file could keep it in; the ASCII
// ones but for the database, which holds the account's password as the ERP keeps it.
std::vector<std::pair<std::string, std::string>> HiddenSpellings(bool ascii) {
    std::vector<std::pair<std::string, std::string>> spellings;
    for (const std::string& secret :
         {kHiddenPassword, std::string("Dtp&amp;&lt;Gizli&gt;'Parola&quot;"), kHiddenTicket}) {
        for (const char* encoding :
             {"UTF-8", "UTF-16LE", "UTF-16BE", "UTF-32LE", "UTF-32BE", "IBM037", "IBM1026"}) {
            if (ascii || encoding != std::string("UTF-8") || secret == kHiddenTicket) {
                spellings.emplace_back(secret + " in " + encoding,
                                       tests::EncodedText(secret, encoding, "UTF-8"));
            }
        }
    }
    return spellings;
}

TEST(DtpHiddenEncoding, NoSecretIsReadableAnywhereAndNothingIsSentAgain) {
    const HiddenAnswer shapes[] = {
        {"EBCDIC after a space", " ", "IBM037", "text/xml; charset=utf-8"},
        {"EBCDIC after a line feed", "\n", "IBM1026", "text/xml"},
        {"EBCDIC after a comment", "<!-- DTP -->", "IBM1026", "text/xml; charset=utf-8"},
        {"UTF-32LE after a Turkish letter", "Ş", "UTF-32LE", "text/xml; charset=utf-8"},
        {"UTF-32BE after a Turkish letter", "ğ", "UTF-32BE", "text/xml; charset=windows-1254"},
    };
    for (const HiddenAnswer& shape : shapes) {
        SCOPED_TRACE(shape.Name);
        DtpScript dtp;
        dtp.server.OnOther(tests::Reply{});  // the internet check and the address checks
        dtp.Answer(kInvoicePath, "SendUBLInvoice",
                   tests::Reply{200, shape.ContentType, HiddenAnswerBytes(shape)});
        {
            tests::InProcessService service(dtp.server, "tests/integrators/dtp/dtp-accounts.sql");
            service.Exec(
                "UPDATE EINVENTEGRATOR SET AUTOSEND = 0, AUTOSENDERECEIPT = 0 "
                "WHERE ENTEGRATORCODE <> 'DTP';");
            service.Tick();
            const std::size_t sent = dtp.Requests("SendUBLInvoice").size();
            EXPECT_GT(sent, 0u);
            service.Tick();
            EXPECT_EQ(dtp.Requests("SendUBLInvoice").size(), sent);
            const tests::DocumentRow row =
                tests::ReadDocumentRow(service, TDocumentType::dteInvoice, 1, 1001);
            EXPECT_EQ(row.Guid.size(), 36u);
            EXPECT_EQ(row.StatusText.rfind("Gönderimin sonucu belirsiz: ", 0), 0u) << row.StatusText;

            std::size_t answers = 0;
            for (const auto& entry : std::filesystem::recursive_directory_iterator(service.Path())) {
                if (!entry.is_regular_file()) {
                    continue;
                }
                std::ifstream in(entry.path(), std::ios::binary);
                const std::string bytes{std::istreambuf_iterator<char>(in), {}};
                answers += bytes.find("Cevap ") != std::string::npos ? 1 : 0;
                for (const auto& [name, spelling] : HiddenSpellings(!bytes.starts_with("SQLite format 3"))) {
                    EXPECT_EQ(bytes.find(spelling), std::string::npos) << name << " in " << entry.path();
                }
            }
            EXPECT_GT(answers, 0u) << "no saved answer";
        }
    }
}

}  // namespace
}  // namespace morvant::integrators::dtp::testing
