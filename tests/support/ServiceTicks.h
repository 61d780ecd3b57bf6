#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "foundation/CompanyContext.h"
#include "foundation/uUtility_eBelge.h"
#include "platform/db/Connection.h"
#include "platform/host/Environment.h"
#include "service/ServiceHelpers.h"
#include "service/eDocService.h"
#include "tests/service/ServiceRoot.h"
#include "tests/support/OneTick.h"
#include "tests/support/SourceFiles.h"
#include "tests/support/TestIntegratorServer.h"
#include "tools/demo-integrator/ReceivedDocuments.h"

// The service on the demo data and an integrator's accounts, its ticks run in this process: the real send
// cycle hands the documents to the real adapters, which send them to the test integrator. And what a row of
// an outcome table checks over two ticks: the documents the integrator received, the UUIDs they carried and
// the rows they left.
namespace morvant::tests {

// The service object in a root folder of its own. `accountsSql` lies below the source tree; its "{URL}" marks
// become the test integrator's address, `marks` replace further ones. With `testMode` the command line holds
// /NOSEND.
class ServiceTicks {
  public:
    ServiceTicks(const TestIntegratorServer& server, const std::string& accountsSql,
                 const std::map<std::string, std::string>& marks = {}, bool testMode = false)
        : commandLine_([testMode](platform::host::Environment& e) {
              e.CommandLineParams =
                  testMode ? std::vector<std::string>{"-FC", "/NOSEND"} : std::vector<std::string>{"-FC"};
          }) {
        PrepareRoot(root_, server, accountsSql, marks);
        service_ = std::make_unique<service::TeDocumentSendingService>();
    }
    ~ServiceTicks() {
        service_.reset();
        service::InternetCheckURL = service::DefaultCheckURL;
        foundation::CurrentCompanyID = 0;
        foundation::CurrentPeriodID = 0;
    }
    ServiceTicks(const ServiceTicks&) = delete;
    ServiceTicks& operator=(const ServiceTicks&) = delete;

    // Changes the data before a tick.
    void Exec(const std::string& sql) const {
        platform::db::Connection db(platform::db::Provider::Sqlite, root_.Database().string());
        db.Open();
        db.ExecSQL(sql);
    }
    // The first column of the first row: "<NULL>" for NULL, "<none>" without a row.
    std::string Value(const std::string& sql) const { return root_.Value(sql); }
    // One tick of the service's timer.
    void Tick() { service_->Timer1Timer(); }
    std::string Log() const { return root_.LogText(); }

  private:
    service::testing::ServiceRoot root_;
    service::testing::ExecutableInRoot executable_{root_};
    platform::host::ScopedEnvironment commandLine_;
    std::unique_ptr<service::TeDocumentSendingService> service_;
};

// What a document's row shows after a tick.
enum class Outcome {
    Accepted,  // the integrator's answer written back, marked sent; not selected again
    Unclear,   // the UUID it went out with kept, the doubt named; not selected again, not sent again
    Refused,   // the UUID it was prepared with back, the reason stored; sent again on the next tick
    NotSent,   // nothing left (a failed log-in, an address that cannot be reached): as Refused, unsent
    HeldBack,  // test mode: nothing sent, nothing written but the held-back text; selected again
};

// What an accepted document's number column holds.
enum class NumberRule {
    Kept,    // as it was
    Own,     // the document's own number (RECEIPTNO)
    Issued,  // the number the integrator gave: IssuedNumber of the own one
};

// The number a scripted integrator gives a document it accepts.
inline std::string IssuedNumber(const std::string& Own) {
    return "G" + Own.substr(Own.size() > 1 ? 1 : 0);
}

// The document a request carries first: its number and UUID; none when it carries no document.
inline std::optional<tools::demo::ReceivedDocument> DocumentOf(const RecordedRequest& Request) {
    auto documents = tools::demo::DocumentsIn(Request.Body);
    if (documents.empty()) {
        return std::nullopt;
    }
    return std::move(documents.front());
}

// Whether a stored text is the expected one: "{uuid}" in Expected stands for Uuid (any UUID when it is
// empty), and an Expected ending in "..." is a prefix.
inline bool TextMatches(const std::string& Text, std::string Expected, const std::string& Uuid) {
    const bool prefix = Expected.size() > 3 && Expected.compare(Expected.size() - 3, 3, "...") == 0;
    if (prefix) {
        Expected.resize(Expected.size() - 3);
    }
    std::string text = Text;
    if (const std::size_t at = Expected.find("{uuid}"); at != std::string::npos) {
        const std::string uuid = !Uuid.empty() ? Uuid : text.substr(at, 36);
        if (uuid.size() != 36 || text.compare(at, uuid.size(), uuid) != 0) {
            return false;
        }
        Expected.replace(at, 6, uuid);
    }
    return prefix ? text.rfind(Expected, 0) == 0 : text == Expected;
}

// The ways an integrator's answer can go, as the outcome tables name them.
enum class AnswerShape {
    Accepted,        // with the document's identifiers
    UnusedMissing,   // accepted; elements nothing reads are missing, unreadable or unknown
    NoVerdict,       // accepted, or so it seems, without identifiers
    NoResult,        // an answer element without its result
    Empty200,        // HTTP 200 without a body
    Unreadable,      // HTTP 200 with bytes that are no XML
    Fault,           // a SOAP fault about the document
    Refusal,         // the integrator's own word that it refused the document
    Http500,         // HTTP 500 without a fault
    Redirected,      // 303 See Other to another address, from a gateway that took the request
    ConnectionLost,  // the request arrived; the connection closes without an answer
    Duplicate,       // "already sent"
    LoginRefused,    // in the first tick
    NoAddress,       // the account has no address in the first tick
    Unreachable,     // the account's address answers nobody in the first tick
    NoDescription,   // the service description cannot be had in the first tick
    TestMode,        // /NOSEND on the command line
};

// The answers that are the same whatever the integrator; none for the other shapes. ConnectionLost throws,
// so that the server drops the connection.
inline std::optional<Reply> TransportReply(AnswerShape Shape) {
    switch (Shape) {
        case AnswerShape::Empty200:
            return Reply{200, "text/xml; charset=utf-8", "", {}};
        case AnswerShape::Unreadable:
            return Reply{200, "text/xml; charset=utf-8", "<<< bozuk & cevap", {}};
        case AnswerShape::Http500:
            return Reply::Http(500, "Sunucu hatası");
        case AnswerShape::Redirected:
            return Reply::Redirect(303, kMovedServiceUrl);
        case AnswerShape::ConnectionLost:
            throw std::runtime_error("bağlantı kesildi");
        default:
            return std::nullopt;
    }
}

// One row of an outcome table: an answer shape for one kind, and what it leaves.
struct OutcomeCase {
    std::string Name;
    foundation::TDocumentType Kind;
    Outcome Expected;
    // Refused: the stored text ("{uuid}" stands for the UUID the document went out with; a text ending in
    // "..." is a prefix). Unclear: a part of the doubt's text.
    std::string Text;
    NumberRule Number = NumberRule::Kept;
};

inline void PrintTo(const OutcomeCase& c, std::ostream* os) {
    *os << c.Name;
}

// A row of an adapter's table: the case, the adapter's kind it runs for and the shape of the answer.
template <class Kind>
struct ShapedCase {
    OutcomeCase Case;
    Kind Of;
    AnswerShape Answer;
};

template <class Kind>
void PrintTo(const ShapedCase<Kind>& c, std::ostream* os) {
    *os << c.Case.Name;
}

// Runs two ticks and checks every document of the row's kind that the first tick handled: the requests
// that carried it, the UUIDs, and its row's GUID, number, status, status text and AUTOSENDED after each tick.
inline void CheckTwoTicks(ServiceTicks& Ticks, const TestIntegratorServer& Server, const OutcomeCase& Case,
                          const std::set<int>& Receipts, const std::function<void()>& BetweenTicks = {}) {
    const foundation::TDocumentFieldNames& f = foundation::DocumentFields[Case.Kind];
    const std::string table(f.TableName);
    struct Row {
        std::string Guid, Number, Status, Text, AutoSended;
        bool operator==(const Row&) const = default;
    };
    const auto read = [&](int receipt) {
        const std::string where =
            " FROM " + table + " WHERE COMPANYID = 1 AND RECEIPTID = " + std::to_string(receipt);
        const auto value = [&](const std::string& column) {
            const std::string v = Ticks.Value("SELECT " + column + where);
            return v == "<NULL>" ? std::string() : v;
        };
        return Row{value(std::string(f.GuidField)), value("DOCUMENTNO"), value(std::string(f.StatusField)),
                   value(std::string(f.StatusDescField)), value("AUTOSENDED")};
    };
    const auto receiptNo = [&](int receipt) {
        return Ticks.Value("SELECT RECEIPTNO FROM " + table +
                           " WHERE COMPANYID = 1 AND RECEIPTID = " + std::to_string(receipt));
    };
    // The UUIDs that the requests of requests[from, to) carried for each document number.
    const auto carried = [&](std::size_t from, std::size_t to) {
        std::map<std::string, std::vector<std::string>> uuids;
        const auto requests = Server.Requests();
        for (std::size_t i = from; i < to && i < requests.size(); ++i) {
            for (const auto& document : tools::demo::DocumentsIn(requests[i].Body)) {
                uuids[document.Number].push_back(document.Uuid);
            }
        }
        return uuids;
    };

    // Only the row's documents wait: the kind's other unsent ones count as sent already.
    std::string others;
    for (const int receipt : Receipts) {
        others += (others.empty() ? "" : ", ") + std::to_string(receipt);
    }
    const std::string guid(f.GuidField);
    Ticks.Exec("UPDATE " + table + " SET " + guid +
               " = '00000000-0000-0000-0000-000000000000' WHERE COMPANYID = 1 " + "AND IFNULL(" + guid +
               ", '') = '' AND RECEIPTID NOT IN (" + others + ")");

    std::map<int, Row> before;
    for (const int receipt : Receipts) {
        before[receipt] = read(receipt);
    }
    Ticks.Tick();
    const std::size_t afterFirst = Server.Requests().size();
    const auto first = carried(0, afterFirst);
    std::set<std::string> numbers;
    for (const int receipt : Receipts) {
        numbers.insert(receiptNo(receipt));
    }
    for (const auto& [number, uuids] : first) {
        EXPECT_EQ(numbers.count(number), 1u) << number << " is none of the row's documents";
    }
    std::map<int, Row> afterTick;
    for (const int receipt : Receipts) {
        SCOPED_TRACE("RECEIPTID " + std::to_string(receipt) + ", first tick");
        const Row& was = before[receipt];
        const Row now = read(receipt);
        afterTick[receipt] = now;
        const std::string number = receiptNo(receipt);
        const auto sent = first.find(number);
        if (Case.Expected == Outcome::HeldBack || Case.Expected == Outcome::NotSent) {
            EXPECT_EQ(sent, first.end());
            EXPECT_EQ(now.Guid, was.Guid);
            EXPECT_EQ(now.Number, was.Number);
            EXPECT_EQ(now.Status, was.Status);
            EXPECT_TRUE(TextMatches(
                now.Text,
                Case.Expected == Outcome::HeldBack ? "Test kipi (/NOSEND): belge gönderilmedi." : Case.Text,
                {}))
                << now.Text;
            EXPECT_NE(now.AutoSended, "True");
            continue;
        }
        ASSERT_NE(sent, first.end()) << number << " was not sent";
        ASSERT_EQ(sent->second.size(), 1u) << number << " was sent more than once";
        const std::string uuid = sent->second.front();
        EXPECT_EQ(uuid.size(), 36u) << uuid;
        // A document prepared offline goes out under the UUID it was prepared with.
        if (was.Status == "OFFL") {
            EXPECT_EQ(uuid, was.Guid);
        }
        switch (Case.Expected) {
            case Outcome::Accepted:
                EXPECT_EQ(now.Guid, uuid);
                EXPECT_EQ(now.Number, Case.Number == NumberRule::Kept  ? was.Number
                                      : Case.Number == NumberRule::Own ? number
                                                                       : IssuedNumber(number));
                EXPECT_NE(now.Status, "OFFL");
                EXPECT_EQ(now.Text, "İşlem Başarı İle Tamamlandı. :");
                EXPECT_EQ(now.AutoSended, "True");
                break;
            case Outcome::Unclear:
                EXPECT_EQ(now.Guid, uuid);
                EXPECT_EQ(now.Number, was.Number);
                EXPECT_NE(now.Status, "OFFL");
                EXPECT_EQ(now.Text.rfind("Gönderimin sonucu belirsiz", 0), 0u) << now.Text;
                EXPECT_NE(now.Text.find(uuid), std::string::npos) << now.Text;
                EXPECT_NE(now.Text.find(Case.Text), std::string::npos) << now.Text;
                EXPECT_NE(now.AutoSended, "True");
                break;
            case Outcome::Refused:
                EXPECT_EQ(now.Guid, was.Guid);
                EXPECT_EQ(now.Number, was.Number);
                EXPECT_EQ(now.Status, was.Status);
                EXPECT_TRUE(TextMatches(now.Text, Case.Text, uuid)) << now.Text;
                EXPECT_NE(now.AutoSended, "True");
                break;
            case Outcome::NotSent:
            case Outcome::HeldBack:
                break;
        }
    }

    if (BetweenTicks) {
        BetweenTicks();
    }
    Ticks.Tick();
    const auto second = carried(afterFirst, Server.Requests().size());
    if (Case.Expected == Outcome::HeldBack) {
        // Test mode posts nothing at all: no document, and no log-in for one.
        for (const RecordedRequest& request : Server.Requests()) {
            EXPECT_NE(request.Method, "POST") << request.Path << " " << request.SoapAction;
        }
    }
    for (const int receipt : Receipts) {
        SCOPED_TRACE("RECEIPTID " + std::to_string(receipt) + ", second tick");
        const Row now = read(receipt);
        const auto sent = second.find(receiptNo(receipt));
        switch (Case.Expected) {
            case Outcome::Accepted:
            case Outcome::Unclear:
            case Outcome::HeldBack:
                // Not taken again: no second UUID ever leaves for it, and its row stays.
                EXPECT_EQ(sent, second.end());
                EXPECT_EQ(now, afterTick[receipt]);
                break;
            case Outcome::Refused:
            case Outcome::NotSent:
                // Sent again; an offline document under the UUID it was prepared with.
                ASSERT_NE(sent, second.end());
                EXPECT_EQ(sent->second.size(), 1u);
                if (before[receipt].Status == "OFFL") {
                    EXPECT_EQ(sent->second.front(), before[receipt].Guid);
                }
                break;
        }
    }
}

}  // namespace morvant::tests
