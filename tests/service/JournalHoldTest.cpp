#include <Poco/DigestEngine.h>
#include <Poco/SHA2Engine.h>
#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "DocumentCopies.h"
#include "SendRecording.h"
#include "core/SendRecord.h"
#include "foundation/FileUtils.h"
#include "foundation/WriteBackJournal.h"
#include "platform/host/AtomicFile.h"
#include "platform/host/ReadFile.h"
#include "service/ServiceTexts.h"
#include "tests/support/OneTick.h"

// The real program is killed while the test integrator holds an e-invoice it sent; the journal it leaves is
// then changed as a damaged disk, a hand edit or the previous program would have left it. A line that fails
// its checksum cannot say which document it was about: while it is kept aside the program sends nothing and
// no account logs in, and no document of that line is half written back. Once the operator has checked the
// integrator and removed the file, the sending goes on, and no document goes out twice or under two UUIDs.
namespace morvant::service {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using namespace testing;

using Lines = std::vector<std::string>;

Lines SplitLines(const std::string& text) {
    Lines lines;
    for (std::size_t at = 0; at < text.size();) {
        std::size_t end = text.find('\n', at);
        end = end == std::string::npos ? text.size() : end;
        lines.push_back(text.substr(at, end - at));
        at = end + 1;
    }
    return lines;
}

std::vector<std::string> Fields(const std::string& line) {
    std::vector<std::string> fields;
    for (std::size_t at = 0;;) {
        const std::size_t tab = line.find('\t', at);
        fields.push_back(line.substr(at, tab == std::string::npos ? tab : tab - at));
        if (tab == std::string::npos) {
            return fields;
        }
        at = tab + 1;
    }
}

std::string Joined(const std::vector<std::string>& fields) {
    std::string line;
    for (const std::string& field : fields) {
        line += (line.empty() ? "" : "\t") + field;
    }
    return line;
}

// The line without its checksum, as the previous program wrote them.
std::string Unsealed(const std::string& line) {
    return line.substr(0, line.rfind('\t'));
}

// A line's body with the checksum the program writes: the first 8 bytes of its SHA-256, in hex.
std::string Sealed(const std::string& body) {
    Poco::SHA2Engine engine(Poco::SHA2Engine::SHA_256);
    engine.update(body);
    Poco::DigestEngine::Digest digest = engine.digest();
    digest.resize(8);
    return body + "\t" + Poco::DigestEngine::digestToHex(digest);
}

// The line with another receipt number: it still reads as a statement, its checksum no longer holds.
std::string OtherReceipt(const std::string& line) {
    std::vector<std::string> fields = Fields(line);
    char& digit = fields[4].back();
    digit = digit == '9' ? '8' : static_cast<char>(digit + 1);
    return Joined(fields);
}

// What the killed program left, and what the test knows of it.
struct Left {
    Lines Journal;
    std::size_t Send = 0;  // the index of the line of the send on its way
    int Receipt = 0;       // its receipt
    Taken Held;            // and the document the integrator took
};

// A field as the journal writes a text: its Base64 on one line, "-" when empty.
std::string EncodedField(const std::string& text) {
    std::string out = foundation::EncodeBase64Lines(text);
    std::erase_if(out, [](char c) { return c == '\r' || c == '\n'; });
    return out.empty() ? "-" : out;
}

// The write-back of the held document as the program keeps it when the database cannot take it (the
// adapter's statement with the integrator's UUID and number, the send loop's with the status and the sent
// mark), as lines of the given kind ('K': one line with what its row must show, as the program writes it;
// the earlier program's 'U': one line without it, 'W': single statements), and the record that settles the
// send on its way.
Lines KeptWriteBack(const Left& left, char kind) {
    const std::vector<std::string> send = Fields(left.Journal[left.Send]);
    const std::string where = " WHERE COMPANYID = :CID AND RECEIPTID = :RID";
    const std::vector<std::pair<std::string, platform::db::Variant>> row{
        {"CID", platform::db::Variant(1)}, {"RID", platform::db::Variant(left.Receipt)}};
    foundation::PendingWriteBack answer{"",
                                        left.Receipt,
                                        "UPDATE INVOICE SET EINVGUID = :V0, DOCUMENTNO = :V1" + where,
                                        {{"V0", platform::db::Variant(left.Held.UUID)},
                                         {"V1", platform::db::Variant("GIB" + left.Held.Number)}},
                                        {}};
    foundation::PendingWriteBack status{"",
                                        left.Receipt,
                                        "UPDATE INVOICE SET EINVSTATUSDESC = :V0, AUTOSENDED = :V1" + where,
                                        {{"V0", platform::db::Variant("İşlem Başarı İle Tamamlandı. :")},
                                         {"V1", platform::db::Variant(true)}},
                                        {}};
    answer.Params.insert(answer.Params.end(), row.begin(), row.end());
    status.Params.insert(status.Params.end(), row.begin(), row.end());
    // Serialize's lines carry what only the program knows (the account and the database) from the send's.
    Lines made;
    std::uint64_t id = 900001;
    for (const std::string& line : SplitLines(foundation::WriteBackJournal::Serialize({answer, status}))) {
        std::vector<std::string> fields = Fields(Unsealed(line));
        fields[0] = "W";
        fields[1] = std::to_string(id++);
        fields[2] = send[2];
        fields[3] = send[3];
        made.push_back(Joined(fields));
    }
    Lines kept;
    if (kind == 'W') {
        kept = {Sealed(made[0]), Sealed(made[1])};
    } else {
        std::vector<std::string> unit = Fields(made[0]);
        unit[0] = std::string(1, kind);
        const std::vector<std::string> second = Fields(made[1]);
        unit.push_back("+");
        unit.insert(unit.end(), second.begin() + 5, second.end());
        if (kind == 'K') {
            unit.insert(unit.end(),
                        {"=", EncodedField("INVOICE"), EncodedField("EINVGUID"), EncodedField("AUTOSENDED"),
                         "1", EncodedField(left.Held.UUID), "0", EncodedField(left.Held.Number)});
        }
        kept = {Sealed(Joined(unit))};
    }
    kept.push_back(Sealed("D\t" + send[1]));
    return kept;
}

// Every line of the journal.
constexpr std::size_t kAll = static_cast<std::size_t>(-1);

// One journal state left by the kill, and what it must lead to.
struct JournalCase {
    const char* Name;
    std::function<void(Left&)> Change;
    bool Holds;             // the sending waits for the operator
    std::size_t SetAside;   // lines kept aside
    const char* HeldRowIs;  // "unsent", "unclear" or "sent": the held document's row after the restart
};

void PrintTo(const JournalCase& c, std::ostream* os) {
    *os << c.Name;
}

class JournalHold : public ::testing::TestWithParam<JournalCase> {};

// A row that says sent carries the UUID it went out with.
void ExpectNoSentRowWithoutUuid(const fs::path& database, const std::array<std::set<int>, kKinds>& waiting) {
    platform::db::Connection db(platform::db::Provider::Sqlite, database.string());
    db.Open();
    for (std::size_t kind = 0; kind < kKinds; ++kind) {
        for (const Row& row : ReadRows(db, kind, &waiting[kind])) {
            if (row.AutoSended || row.Status.rfind("İşlem Başarı", 0) == 0) {
                EXPECT_FALSE(row.Guid.empty()) << row.Number << " says sent without its UUID: " << row.Status;
            }
        }
    }
}

TEST_P(JournalHold, ADoubtfulLineHoldsTheSendingUntilTheOperatorHasLooked) {
    const JournalCase& c = GetParam();
    RecordingIntegrator integrator;
    const tests::OneTickRoot root(integrator.dtp.server, "tests/integrators/dtp/dtp-accounts.sql", {},
                                  RootParent());
    const fs::path database = root.Path() / "erp.db";
    AddCopies(database, {"INVOICE", "INVOICEITEM", 1001, 5001, 4, "ANA20269"});
    std::array<std::set<int>, kKinds> waiting;
    {
        platform::db::Connection db(platform::db::Provider::Sqlite, database.string());
        db.Open();
        for (std::size_t kind = 0; kind < kKinds; ++kind) {
            for (const Row& row : ReadRows(db, kind, nullptr)) {
                waiting[kind].insert(row.ReceiptID);
            }
        }
    }
    ASSERT_EQ(root.Install(), 0) << root.Log();
    const auto deadline = std::chrono::steady_clock::now() + 200s;

    // Killed while the integrator holds the third e-invoice: two went out and were written back before it.
    Left left;
    {
        integrator.HoldAfter(0, 2);
        Started started(root.Process());
        const std::optional<Taken> held = integrator.WaitForHeld(deadline);
        ASSERT_TRUE(held) << Tail(root.Log());
        EXPECT_EQ(started.End(SIGKILL), -1);
        integrator.Release();
        left.Held = *held;
    }
    const fs::path journal = root.Path() / "writeback.journal";
    const fs::path aside = journal.string() + ".unreadable";
    left.Receipt =
        std::stoi(root.Value("SELECT RECEIPTID FROM INVOICE WHERE RECEIPTNO = '" + left.Held.Number + "'"));
    left.Journal = SplitLines(platform::host::ReadFile(journal));
    for (std::size_t i = 0; i < left.Journal.size(); ++i) {
        const std::vector<std::string> fields = Fields(left.Journal[i]);
        if (fields[0] == "S" && fields[4] == std::to_string(left.Receipt)) {
            left.Send = i;
        }
    }
    ASSERT_EQ(Fields(left.Journal[left.Send])[0], "S") << platform::host::ReadFile(journal);
    ASSERT_EQ(root.Value("SELECT IFNULL(EINVGUID, '') FROM INVOICE WHERE RECEIPTID = " +
                         std::to_string(left.Receipt)),
              "");
    c.Change(left);
    std::string text;
    for (const std::string& line : left.Journal) {
        text += line + "\n";
    }
    platform::host::ReplaceFileAtomically(journal, text, 0600);
    const std::size_t takenAtKill = integrator.TakenSoFar().size();
    const std::size_t connectionsAtKill = integrator.dtp.server.Connections();

    // Started anew for two ticks.
    const std::size_t logged = root.Log().size();
    EXPECT_EQ(root.Run(root.Ticks() + 2).ExitStatus, 0);
    std::string log = root.Log().substr(logged);
    SCOPED_TRACE(Tail(log));
    // Its UUID, number, status text and sent mark.
    const std::string heldRow =
        "SELECT IFNULL(EINVGUID, '') || char(9) || IFNULL(DOCUMENTNO, '') || char(9) || "
        "IFNULL(EINVSTATUSDESC, '') || char(9) || IFNULL(AUTOSENDED, 0) FROM INVOICE WHERE "
        "RECEIPTID = " +
        std::to_string(left.Receipt);
    const std::vector<std::string> row = Fields(root.Value(heldRow));
    ASSERT_EQ(row.size(), 4u);
    ExpectSentOnce(integrator.TakenSoFar());
    ExpectNoSentRowWithoutUuid(database, waiting);
    if (c.Holds) {
        // Nothing went out, and nothing came to the integrator at all, log-ins included.
        EXPECT_EQ(integrator.TakenSoFar().size(), takenAtKill);
        EXPECT_EQ(integrator.dtp.server.Connections(), connectionsAtKill);
        ASSERT_TRUE(fs::exists(aside));
        const std::size_t setAside = c.SetAside == kAll ? left.Journal.size() : c.SetAside;
        EXPECT_EQ(SplitLines(platform::host::ReadFile(aside)).size(), setAside);
        EXPECT_NE(log.find(std::string(SendingHeldText) + "'" + aside.string() + "' dosyasında " +
                           std::to_string(setAside) + " satır var"),
                  std::string::npos);
    } else {
        EXPECT_FALSE(fs::exists(aside));
        EXPECT_GT(integrator.TakenSoFar().size(), takenAtKill);
    }
    const std::string wanted = c.HeldRowIs;
    if (wanted == "unsent") {
        // As the kill left it: a doubtful record wrote nothing, and nothing of it was half written.
        EXPECT_EQ(row[0], "");
        EXPECT_EQ(row[3], "0");
    } else if (wanted == "unclear") {
        EXPECT_EQ(row[0], left.Held.UUID);
        EXPECT_EQ(row[2].rfind(core::UnclearOutcomeMark, 0), 0u) << row[2];
        EXPECT_EQ(row[3], "0");
    } else {
        EXPECT_EQ(row, (std::vector<std::string>{left.Held.UUID, "GIB" + left.Held.Number,
                                                 "İşlem Başarı İle Tamamlandı. :", "1"}));
    }
    if (!c.Holds) {
        return;
    }

    // The installation's check says so too, and still reaches nobody.
    const std::size_t beforeInstall = root.Log().size();
    EXPECT_EQ(root.Install(), 0);
    EXPECT_NE(
        root.Log().substr(beforeInstall).find(std::string(SendingHeldText) + "'" + aside.string() + "'"),
        std::string::npos);
    EXPECT_EQ(integrator.dtp.server.Connections(), connectionsAtKill);

    // The operator checks the documents at the integrator: each one it has carries its UUID and number on
    // its row. Then the file goes, and the sending goes on.
    for (const Taken& t : integrator.TakenSoFar()) {
        root.Exec("UPDATE INVOICE SET EINVGUID = '" + t.UUID + "', DOCUMENTNO = 'GIB" + t.Number +
                  "' WHERE RECEIPTNO = '" + t.Number + "' AND IFNULL(EINVGUID, '') = ''");
    }
    fs::remove(aside);
    const std::size_t before = root.Log().size();
    EXPECT_EQ(root.Run(root.Ticks() + 2).ExitStatus, 0);
    log = root.Log().substr(before);
    EXPECT_EQ(log.find(SendingHeldText), std::string::npos);
    EXPECT_GT(integrator.TakenSoFar().size(), takenAtKill);
    platform::db::Connection db(platform::db::Provider::Sqlite, database.string());
    db.Open();
    EXPECT_TRUE(NothingWaits(db));
    ExpectSentOnce(integrator.TakenSoFar());
    ExpectNoSentRowWithoutUuid(database, waiting);
    EXPECT_EQ(Fields(root.Value(heldRow))[0], left.Held.UUID);
}

INSTANTIATE_TEST_SUITE_P(
    KilledMidSend, JournalHold,
    ::testing::Values(JournalCase{"IntactSendOnItsWay", [](Left&) {}, false, 0, "unclear"},
                      JournalCase{"SendOnItsWayWithAChangedByte",
                                  [](Left& l) { l.Journal[l.Send] = OtherReceipt(l.Journal[l.Send]); }, true,
                                  1, "unsent"},
                      JournalCase{"SendOnItsWayWithoutChecksum",
                                  [](Left& l) { l.Journal[l.Send] = Unsealed(l.Journal[l.Send]); }, true, 1,
                                  "unsent"},
                      JournalCase{"EditedSingleStatementOfAWriteBack",
                                  [](Left& l) {
                                      Lines kept = KeptWriteBack(l, 'W');
                                      kept[0] = OtherReceipt(kept[0]);
                                      l.Journal.insert(l.Journal.end(), kept.begin(), kept.end());
                                  },
                                  true, 2, "unsent"},
                      JournalCase{"KeptWriteBackInOneLine",
                                  [](Left& l) {
                                      const Lines kept = KeptWriteBack(l, 'K');
                                      l.Journal.insert(l.Journal.end(), kept.begin(), kept.end());
                                  },
                                  false, 0, "sent"},
                      // The previous program's line does not say what its row must show once it is in, so
                      // its replay could not tell a row that took it from one that lost its UUID again.
                      JournalCase{"PreviousProgramsKeptWriteBack",
                                  [](Left& l) {
                                      const Lines kept = KeptWriteBack(l, 'U');
                                      l.Journal.insert(l.Journal.end(), kept.begin(), kept.end());
                                  },
                                  true, 1, "unsent"},
                      JournalCase{"EditedWriteBackInOneLine",
                                  [](Left& l) {
                                      Lines kept = KeptWriteBack(l, 'K');
                                      kept[0] = OtherReceipt(kept[0]);
                                      l.Journal.insert(l.Journal.end(), kept.begin(), kept.end());
                                  },
                                  true, 1, "unsent"},
                      JournalCase{"PreviousProgramsJournal",
                                  [](Left& l) {
                                      for (std::string& line : l.Journal) {
                                          line = Unsealed(line);
                                      }
                                  },
                                  true, kAll, "unsent"}),
    [](const ::testing::TestParamInfo<JournalCase>& p) { return std::string(p.param.Name); });

}  // namespace
}  // namespace morvant::service
