#pragma once

#include <Poco/Base64Decoder.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/DocumentFolders.h"
#include "foundation/CompanyContext.h"
#include "foundation/ServerProgramPath.h"
#include "foundation/uUtility_eBelge.h"
#include "platform/db/Query.h"
#include "platform/host/Environment.h"
#include "service/ServiceHelpers.h"
#include "service/eDocService.h"
#include "tests/service/ServiceRoot.h"
#include "tests/support/OneTick.h"
#include "tests/support/SourceFiles.h"
#include "tests/support/TestIntegratorServer.h"

// The program's service object in process, on the demo data and an integrator's accounts: each Tick runs the
// send cycle of one timer tick, the real send loop with the accounts' real adapters, and the log-in tickets
// stay with the service from tick to tick as in the running program. Beside it, what a test reads of a sent
// document: the UBL document a request carried, and the row of the document after a tick.
namespace morvant::tests {

using foundation::TDocumentType;

class InProcessService {
  public:
    // `accountsSql` lies below the source tree; its "{URL}" marks become the integrator's address.
    InProcessService(const TestIntegratorServer& server, const std::string& accountsSql) {
        PrepareRoot(root_, server, accountsSql, {});
        service_ = std::make_unique<service::TeDocumentSendingService>();
        service_->TryConnectToServer();
        if (!service_->DBCon.Connected()) {
            throw std::runtime_error("no database: " + Log());
        }
    }
    ~InProcessService() {
        service_.reset();
        service::InternetCheckURL = service::DefaultCheckURL;
        core::SetDocumentFolders(TDocumentType::dteInvoice);
        foundation::ServerProgramPath.clear();
        foundation::CurrentCompanyID = 0;
        foundation::CurrentPeriodID = 0;
    }
    InProcessService(const InProcessService&) = delete;
    InProcessService& operator=(const InProcessService&) = delete;

    void Tick() { service_->RunSendCycle(); }

    void Exec(const std::string& sql) { service_->DBCon.ExecScript(sql); }

    // The first column of the first row: "<NULL>" for NULL, "<none>" without a row.
    std::string Value(const std::string& sql) const {
        platform::db::Query q;
        q.SetConnection(&service_->DBCon);
        q.SetSQL(sql);
        q.Open();
        return q.IsEmpty() ? "<none>" : q.Fields(0).IsNull() ? "<NULL>" : q.Fields(0).AsString();
    }

    std::string Log() const { return root_.LogText(); }
    const std::filesystem::path& Path() const { return root_.Path(); }

  private:
    service::testing::ServiceRoot root_;
    service::testing::ExecutableInRoot executable_{root_};
    std::unique_ptr<service::TeDocumentSendingService> service_;
};

// The text of the first element of that local name (any prefix, any attributes), entities resolved; empty
// when there is none.
inline std::string ElementText(const std::string& body, const std::string& name) {
    for (std::size_t at = body.find('<'); at != std::string::npos; at = body.find('<', at + 1)) {
        const std::size_t nameEnd = body.find_first_of(" \t\r\n/>", at + 1);
        if (nameEnd == std::string::npos) {
            break;
        }
        const std::string qualified = body.substr(at + 1, nameEnd - at - 1);
        const std::size_t colon = qualified.find(':');
        if ((colon == std::string::npos ? qualified : qualified.substr(colon + 1)) != name) {
            continue;
        }
        const std::size_t open = body.find('>', nameEnd);
        if (open == std::string::npos || body[open - 1] == '/') {
            return {};
        }
        const std::size_t close = body.find("</" + qualified + ">", open);
        std::string text = body.substr(open + 1, close == std::string::npos ? 0 : close - open - 1);
        for (const auto& [entity, character] : {std::pair<const char*, const char*>{"&lt;", "<"},
                                                {"&gt;", ">"},
                                                {"&quot;", "\""},
                                                {"&apos;", "'"},
                                                {"&amp;", "&"}}) {
            ReplaceAll(text, entity, character);
        }
        return text;
    }
    return {};
}

// The UBL document a send request carries base64-encoded in the element of that local name.
struct SentDocument {
    std::string Xml;
    std::string Number;  // its cbc:ID
    std::string UUID;    // its cbc:UUID
};

inline SentDocument SentDocumentOf(const std::string& body, const std::string& element) {
    std::istringstream base64(ElementText(body, element));
    Poco::Base64Decoder decoder(base64);
    SentDocument document;
    document.Xml.assign(std::istreambuf_iterator<char>(decoder), {});
    const auto text = [&](const std::string& tag) {
        const std::size_t at = document.Xml.find("<" + tag + ">");
        if (at == std::string::npos) {
            return std::string();
        }
        const std::size_t from = at + tag.size() + 2;
        return document.Xml.substr(from, document.Xml.find('<', from) - from);
    };
    document.Number = text("cbc:ID");
    document.UUID = text("cbc:UUID");
    return document;
}

// What became of a document after a tick, as its row shows it.
enum class Outcome {
    Sent,      // the integrator's number and UUID, status cleared, the success text, AUTOSENDED
    Unclear,   // the UUID it went out with, the doubt in its status text, not AUTOSENDED
    Refused,   // the UUID it was prepared with, the reason in its status text, not AUTOSENDED
    HeldBack,  // test mode: no UUID, the held-back text, not AUTOSENDED
};

struct DocumentRow {
    std::string Guid;
    std::string Number;
    std::string Status;      // the kind's status column, "" for NULL
    std::string StatusText;  // the kind's status text column (none for producer receipts)
    std::string AutoSended;
};

// Service: anything whose Value reads the first column of a query (the service in process, or the root of
// the installed program).
template <class Service>
DocumentRow ReadDocumentRow(const Service& service, TDocumentType kind, int company, int receipt) {
    const foundation::TDocumentFieldNames& fields = foundation::DocumentFields[kind];
    const std::string where = " FROM " + std::string(fields.TableName) +
                              " WHERE COMPANYID = " + std::to_string(company) +
                              " AND RECEIPTID = " + std::to_string(receipt);
    const auto text = [&](const std::string& column) {
        return service.Value("SELECT IFNULL(" + column + ", '')" + where);
    };
    DocumentRow row;
    row.Guid = text(std::string(fields.GuidField));
    row.Number = text("DOCUMENTNO");
    row.Status = text(std::string(fields.StatusField));
    if (!fields.StatusDescField.empty()) {
        row.StatusText = text(std::string(fields.StatusDescField));
    }
    row.AutoSended = service.Value("SELECT AUTOSENDED" + where);
    return row;
}

// What the row must show: for Sent the integrator's number and UUID, for Unclear the UUID the document went
// out with and the doubt's reason (the start of it), for Refused the reason, for HeldBack nothing more. A
// producer receipt has no status text: its doubt stands in its status column.
struct ExpectedRow {
    Outcome What = Outcome::Sent;
    std::string Number;
    std::string Guid;
    std::string Text;
};

inline void ExpectDocumentRow(const DocumentRow& row, TDocumentType kind, const ExpectedRow& expected) {
    const bool growers = kind == TDocumentType::dteGrowers;
    switch (expected.What) {
        case Outcome::Sent:
            EXPECT_EQ(row.Number, expected.Number);
            EXPECT_EQ(row.Guid, expected.Guid);
            if (!growers) {
                EXPECT_EQ(row.Status, "");
                EXPECT_EQ(row.StatusText, "İşlem Başarı İle Tamamlandı. :");
            }
            EXPECT_EQ(row.AutoSended, "True");
            break;
        case Outcome::Unclear: {
            EXPECT_EQ(row.Guid, expected.Guid);
            EXPECT_EQ(row.Guid.size(), 36u) << row.Guid;
            EXPECT_NE(row.Status, "OFFL");
            const std::string doubt = growers ? row.Status : row.StatusText;
            const std::string start = std::string("Gönderimin sonucu belirsiz") + (growers ? "" : ": ");
            EXPECT_EQ(doubt.rfind(start + (growers ? "" : expected.Text), 0), 0u) << doubt;
            if (!growers) {
                EXPECT_NE(doubt.find(expected.Guid), std::string::npos) << doubt;
            }
            EXPECT_EQ(row.AutoSended, "False");
            break;
        }
        case Outcome::Refused:
            EXPECT_EQ(row.Guid, expected.Guid);
            if (!growers) {
                EXPECT_EQ(row.StatusText.rfind(expected.Text, 0), 0u) << row.StatusText;
            }
            EXPECT_EQ(row.AutoSended, "False");
            break;
        case Outcome::HeldBack:
            EXPECT_EQ(row.Guid, "");
            if (!growers) {
                EXPECT_EQ(row.StatusText, "Test kipi (/NOSEND): belge gönderilmedi.");
            }
            EXPECT_EQ(row.AutoSended, "False");
            break;
    }
}

// The sends of the document a test follows, as the integrator's handler sees them (on its own threads).
class FollowedSends {
  public:
    void Add(SentDocument Document, std::string Body) {
        std::lock_guard guard(lock_);
        documents_.push_back(std::move(Document));
        bodies_.push_back(std::move(Body));
    }
    void AddOther() {
        std::lock_guard guard(lock_);
        ++others_;
    }
    std::vector<SentDocument> Documents() const {
        std::lock_guard guard(lock_);
        return documents_;
    }
    std::vector<std::string> Bodies() const {
        std::lock_guard guard(lock_);
        return bodies_;
    }
    // The sends of the kind's other documents.
    std::size_t Others() const {
        std::lock_guard guard(lock_);
        return others_;
    }

  private:
    mutable std::mutex lock_;
    std::vector<SentDocument> documents_;
    std::vector<std::string> bodies_;
    std::size_t others_ = 0;
};

// Two ticks of the service, and what they must leave of the followed document.
struct TwoTicks {
    TDocumentType Kind = TDocumentType::dteInvoice;
    int Company = 0;
    int Receipt = 0;
    Outcome Row = Outcome::Sent;  // after each tick
    std::string Text;             // the refusal, or the start of the doubt's reason
    std::string Number;           // the number the row shows ("" for none)
    std::string HeldGuid;    // the UUID the integrator's record gives the row; empty: the one it went with
    bool Reaches = true;     // the first tick sends it
    bool SentAgain = false;  // the second tick sends it again, under a new UUID
    bool Companion = true;   // the kind has another document, sent alongside
    std::function<std::size_t()> LogIns;  // the log-ins the integrator has received
    std::size_t LogInsFirst = 1;          // after the first tick
    std::size_t LogInsSecond = 1;         // after the second
};

// Runs the two ticks; AfterFirst sees the followed sends of the first.
inline void RunTwoTicks(InProcessService& service, const FollowedSends& sends, const TwoTicks& expected,
                        const std::function<void(const FollowedSends&)>& AfterFirst = {}) {
    const auto expectRow = [&](const std::string& sentUuid) {
        const std::string guid = !expected.HeldGuid.empty() ? expected.HeldGuid
                                 : expected.Row == Outcome::Sent || expected.Row == Outcome::Unclear
                                     ? sentUuid
                                     : "";
        const DocumentRow row = ReadDocumentRow(service, expected.Kind, expected.Company, expected.Receipt);
        ExpectDocumentRow(row, expected.Kind, {expected.Row, expected.Number, guid, expected.Text});
        if (!expected.Number.empty()) {
            EXPECT_EQ(row.Number, expected.Number);
        }
    };

    service.Tick();
    std::string firstUuid;
    {
        SCOPED_TRACE("first tick\n" + service.Log());
        const std::vector<SentDocument> documents = sends.Documents();
        ASSERT_EQ(documents.size(), expected.Reaches ? 1u : 0u);
        if (expected.Reaches) {
            firstUuid = documents[0].UUID;
            EXPECT_EQ(firstUuid.size(), 36u);
            EXPECT_EQ(sends.Others(), expected.Companion ? 1u : 0u);  // the kind's other document still went
        }
        EXPECT_EQ(expected.LogIns(), expected.LogInsFirst);
        expectRow(firstUuid);
        if (AfterFirst) {
            AfterFirst(sends);
        }
    }

    service.Tick();
    SCOPED_TRACE("second tick\n" + service.Log());
    const std::vector<SentDocument> documents = sends.Documents();
    if (expected.SentAgain) {
        // Refused, it goes again: under a UUID of its own, never the refused one.
        ASSERT_EQ(documents.size(), 2u);
        EXPECT_EQ(documents[1].UUID.size(), 36u);
        EXPECT_NE(documents[1].UUID, firstUuid);
    } else {
        EXPECT_EQ(documents.size(), expected.Reaches ? 1u : 0u);
    }
    EXPECT_EQ(expected.LogIns(), expected.LogInsSecond);
    expectRow(firstUuid);
}

// The ways an integrator may answer the send of one document, over the adapters' outcome tables; each
// adapter's table uses those its integrator can give.
enum class Shape {
    Accepted,
    AcceptedWithoutIdentifiers,
    WithoutReturn,            // accepted, the answer's return element missing
    InvalidUuid,              // accepted under the UUID the integrator marks as invalid
    UnusedElementUnreadable,  // accepted, an element nothing uses missing or unreadable
    EmptyAnswer,
    UnreadableAnswer,
    ForeignEncoding,  // in an encoding not read (EBCDIC), entities nested to expand to gigabytes
    Fault,
    ServerError,
    Redirected,  // 303 See Other to another address, from a gateway that took the request
    ConnectionDropped,
    AlreadyHeld,          // a duplicate the integrator holds under its own UUID
    AlreadyHeldNotFound,  // a duplicate whose record the integrator cannot find
    LogInRefused,
    ConnectionRefused,
    TestMode,
    BuildFailed,     // the document cannot be built (an exchange rate of 0)
    JournalRefused,  // the write-back journal cannot keep the record of the send
};

// What two ticks must show for an answer case (its Answer, Row, Text, Number and SentAgain) of the kind's
// document of that company. `heldGuid`: the UUID the integrator's record gives the row (empty: the one it
// went with). A refused log-in, an unreachable address and test mode keep the first tick's request from the
// integrator, and so do a build that fails and a journal that cannot keep the send's record. Log-ins are the
// caller's.
template <class Case>
TwoTicks ExpectedTicks(const Case& c, TDocumentType kind, int company, int receipt,
                       const std::string& heldGuid) {
    TwoTicks expected;
    expected.Kind = kind;
    expected.Company = company;
    expected.Receipt = receipt;
    expected.Row = c.Row;
    expected.Text = c.Text;
    expected.Number = c.Number;
    expected.HeldGuid = heldGuid;
    expected.Reaches = c.Answer != Shape::LogInRefused && c.Answer != Shape::ConnectionRefused &&
                       c.Answer != Shape::TestMode && c.Answer != Shape::BuildFailed &&
                       c.Answer != Shape::JournalRefused;
    expected.SentAgain = c.SentAgain;
    expected.Companion = kind != TDocumentType::dteGrowers;
    return expected;
}

// An address where nothing listens any more.
inline std::string UnreachableUrl(const std::string& path) {
    TestIntegratorServer closed;
    return closed.Url(path);
}

// The statement that gives a waiting document the integrator's number, and its envelope (an invoice) or the
// UUID of its offline preparation (an advice), but not the UUID the integrator holds it under.
inline std::string NumberedBeforeSql(TDocumentType kind, int company, int receipt, const std::string& number,
                                     const std::string& preparedUuid) {
    const std::string where =
        " WHERE COMPANYID = " + std::to_string(company) + " AND RECEIPTID = " + std::to_string(receipt) + ";";
    return kind == TDocumentType::dteDespatch
               ? "UPDATE DELIVERY SET DOCUMENTNO = '" + number + "', EDESGUID = '" + preparedUuid +
                     "', EDESSTATUS = 'OFFL'" + where
               : "UPDATE INVOICE SET DOCUMENTNO = '" + number + "', EENVGUID = 'ENV-ESKI'" + where;
}

// How many requests of that SOAP action the integrator received.
inline std::size_t RequestsOf(const TestIntegratorServer& server, const std::string& action) {
    std::size_t count = 0;
    for (const auto& request : server.Requests()) {
        count += request.SoapAction == action ? 1 : 0;
    }
    return count;
}

// The program's command line says test mode while this lives, when `on`.
class TestModeScope {
  public:
    explicit TestModeScope(bool on) {
        if (on) {
            environment_.emplace([](platform::host::Environment& e) {
                e.CommandLineParams = {"-FC", "/NOSEND"};
            });
        }
    }

  private:
    std::optional<platform::host::ScopedEnvironment> environment_;
};

// Test mode: nothing was posted to the integrator (the address checks only look).
inline void ExpectNothingPosted(const TestIntegratorServer& server) {
    for (const auto& request : server.Requests()) {
        EXPECT_NE(request.Method, "POST") << request.Path << " " << request.SoapAction;
    }
}

// The installed program runs two ticks on the accounts of `code` alone: the followed document went out once,
// keeps the UUID it went with and a doubt starting with `doubt`; the other document of its kind was sent.
inline void ExpectProgramKeepsTheDoubt(const OneTickRoot& root, const std::string& code,
                                       const FollowedSends& followed, int company, int receipt,
                                       const std::string& doubt, int otherReceipt,
                                       const std::string& otherNumber) {
    root.Exec("UPDATE EINVENTEGRATOR SET AUTOSEND = 0, AUTOSENDERECEIPT = 0 WHERE ENTEGRATORCODE <> '" +
              code + "'");
    ASSERT_EQ(root.Install(), 0) << root.Log();
    const TickResult run = root.Run(2);
    EXPECT_EQ(run.ExitStatus, 0);
    SCOPED_TRACE(root.Log());
    ASSERT_TRUE(run.Ticked);
    EXPECT_GE(root.Ticks(), 2);

    const auto documents = followed.Documents();
    ASSERT_EQ(documents.size(), 1u);
    EXPECT_EQ(followed.Others(), 1u);
    ExpectDocumentRow(ReadDocumentRow(root, TDocumentType::dteInvoice, company, receipt),
                      TDocumentType::dteInvoice, {Outcome::Unclear, "", documents[0].UUID, doubt});
    const DocumentRow other = ReadDocumentRow(root, TDocumentType::dteInvoice, company, otherReceipt);
    EXPECT_EQ(other.Number, otherNumber);
    EXPECT_EQ(other.AutoSended, "True");
}

}  // namespace morvant::tests
