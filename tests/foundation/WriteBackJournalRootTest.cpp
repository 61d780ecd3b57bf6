#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>

#include "foundation/LogFile.h"
#include "foundation/WriteBackJournal.h"
#include "platform/db/Query.h"
#include "tests/foundation/TempFolder.h"

// The journal is the one the service read: a root folder that changes under the running service (a share
// mounted over its empty mount point, a folder or a file swapped) is read again before anything is sent, and
// a file the service did not write is never removed. And an accepted document's row carries its answer once
// the write-back commits: a database that skips the update without an error has refused it.
namespace morvant::foundation {
namespace {

namespace fs = std::filesystem;
using platform::db::Variant;

std::string BytesOfFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

std::string FirstValue(platform::db::Connection& Db, const std::string& Sql) {
    platform::db::Query q;
    q.SetConnection(&Db);
    q.SetSQL(Sql);
    q.Open();
    return q.IsEmpty() ? "yok" : q.Fields(0).IsNull() ? "NULL" : q.Fields(0).AsString();
}

// An ERP's document table with one document, 1001 of company 1, not sent yet.
struct ErpDocument {
    TempFolder folder;
    fs::path file = folder.Path() / "erp.db";
    platform::db::Connection db{platform::db::Provider::Sqlite, file.string()};

    ErpDocument() {
        db.Open();
        db.ExecScript(
            "CREATE TABLE DOC (COMPANYID INTEGER, RECEIPTID INTEGER, GUID TEXT, NO TEXT, SENT INTEGER);"
            "INSERT INTO DOC VALUES (1, 1001, '', '', 0);");
    }
    std::string Identity() const { return DatabaseIdentity(true, file.string(), {}); }
    std::string Row() {
        return FirstValue(
            db,
            "SELECT IFNULL(GUID, '') || '|' || IFNULL(NO, '') || '|' || IFNULL(SENT, '') FROM DOC "
            "WHERE RECEIPTID = 1001");
    }
};

constexpr const char* kRootUuid = "3c9d7e1f-2a4b-4c6d-8e0f-1a2b3c4d5e6f";

PendingWriteBack AcceptedAnswer() {
    return {"1/DTP",
            1001,
            "UPDATE DOC SET GUID = :G, NO = :N WHERE COMPANYID = 1 AND RECEIPTID = :RID",
            {{"G", Variant(kRootUuid)}, {"N", Variant("GIB2026000000001")}, {"RID", Variant(1001)}},
            {}};
}

PendingWriteBack SentMark() {
    return {"1/DTP",
            1001,
            "UPDATE DOC SET SENT = :V0 WHERE COMPANYID = :CID AND RECEIPTID = :RID",
            {{"V0", Variant(true)}, {"CID", Variant(1)}, {"RID", Variant(1001)}},
            {}};
}

PendingWriteBack SendOnItsWay() {
    return {"1/DTP",
            1001,
            "UPDATE DOC SET GUID = :G, NO = 'belirsiz' WHERE COMPANYID = 1 AND RECEIPTID = :RID AND "
            "IFNULL(GUID, '') = ''",
            {{"G", Variant(kRootUuid)}, {"RID", Variant(1001)}},
            {}};
}

// How the journal's root or file changes under the running service, between a tick's start and its end.
struct RootChange {
    const char* Name;
    // Puts `Kept` (a folder holding a journal with one kept answer) where `Root` is.
    void (*Apply)(const fs::path& Root, const fs::path& Kept);
};

const RootChange kRootChanges[] = {
    {"ShareMountedOverTheEmptyMountPoint",
     [](const fs::path& root, const fs::path& kept) {
         fs::rename(root, root.string() + ".bos");
         fs::rename(kept, root);
     }},
    {"JournalFilePutInPlace",
     [](const fs::path& root, const fs::path& kept) {
         fs::rename(kept / "writeback.journal", root / "writeback.journal");
     }},
};

class JournalUnderAChangedRoot : public ::testing::TestWithParam<RootChange> {};

TEST_P(JournalUnderAChangedRoot, IsReadAgainBeforeTheNextSendAndNeverRemoved) {
    ErpDocument erp;
    const fs::path root = erp.folder.Path() / "kok";
    const fs::path kept = erp.folder.Path() / "pay";
    fs::create_directory(root);
    fs::create_directory(kept);
    {
        // The share's journal, written by the service before the share went away: an accepted answer.
        WriteBackJournal before;
        before.SetFile(kept / "writeback.journal");
        before.SetDatabase(erp.Identity());
        platform::db::Connection closed(platform::db::Provider::Sqlite, erp.file.string());
        EXPECT_EQ(before.Write(closed, AcceptedAnswer()), std::nullopt);
    }
    const std::string keptBytes = BytesOfFile(kept / "writeback.journal");
    ASSERT_FALSE(keptBytes.empty());

    // Started on the empty root: nothing is kept there. A send of another account makes the file and
    // settles; then the root changes before the tick ends.
    WriteBackJournal journal;
    journal.SetFile(root / "writeback.journal");
    journal.SetDatabase(erp.Identity());
    EXPECT_EQ(journal.Count(), 0u);
    journal.BeginSending({"1/EDM", 2002, "UPDATE DOC SET NO = 'x' WHERE RECEIPTID = 2002", {}, {}});
    journal.EndSending("1/EDM", 2002);
    GetParam().Apply(root, kept);
    journal.Sync();
    EXPECT_EQ(BytesOfFile(root / "writeback.journal"), keptBytes)
        << "a file the service did not write changed";

    // The next tick reads it before anything is sent: the kept answer holds the account and goes in.
    journal.LookAgain();
    EXPECT_TRUE(journal.HasPending("1/DTP", 1001));
    EXPECT_TRUE(journal.FlushAll(erp.db));
    EXPECT_EQ(erp.Row(), std::string(kRootUuid) + "|GIB2026000000001|0");
    journal.Sync();
    EXPECT_FALSE(fs::exists(root / "writeback.journal")) << "read and written, the journal is done";
}

INSTANTIATE_TEST_SUITE_P(Changes, JournalUnderAChangedRoot, ::testing::ValuesIn(kRootChanges),
                         [](const ::testing::TestParamInfo<RootChange>& p) {
                             return std::string(p.param.Name);
                         });

// What the ERP does to the row while its answer is written back.
struct RowFate {
    const char* Name;
    const char* Sql;       // run before the answer comes back
    const char* Mend;      // what puts it right, or nothing
    bool Refused;          // the write-back is kept whole and holds the sending
    const char* RowAfter;  // the row after the write-back
    const char* RowHolds;  // what the hold says the row held once the write-back was in, before it was undone
};

const RowFate kRowFates[] = {
    {"Taken", "", nullptr, false, "3c9d7e1f-2a4b-4c6d-8e0f-1a2b3c4d5e6f|GIB2026000000001|1", ""},
    {"TriggerIgnoresTheUuid",
     "CREATE TRIGGER SKIP BEFORE UPDATE OF GUID ON DOC WHEN IFNULL(NEW.GUID, '') <> '' BEGIN SELECT "
     "RAISE(IGNORE); END",
     "DROP TRIGGER SKIP", true, "||0", "satırda GUID = '', SENT = 1 var"},
    {"TriggerIgnoresTheSentMark",
     "CREATE TRIGGER SKIP BEFORE UPDATE OF SENT ON DOC WHEN NEW.SENT = 1 BEGIN SELECT RAISE(IGNORE); END",
     "DROP TRIGGER SKIP", true, "||0", "satırda GUID = '3c9d7e1f-2a4b-4c6d-8e0f-1a2b3c4d5e6f', SENT = 0 var"},
    // No error and one row changed, but the row no longer carries the UUID once the update is done.
    {"TriggerClearsTheUuid",
     "CREATE TRIGGER SKIP AFTER UPDATE OF GUID ON DOC WHEN IFNULL(NEW.GUID, '') <> '' BEGIN UPDATE DOC SET "
     "GUID = NULL WHERE RECEIPTID = NEW.RECEIPTID; END",
     "DROP TRIGGER SKIP", true, "||0", "satırda GUID = '', SENT = 1 var"},
    {"RowDeleted", "DELETE FROM DOC", nullptr, false, "yok", ""},
};

class AcceptedRow : public ::testing::TestWithParam<RowFate> {};

// The accepted document's write-back, read back for the UUID the adapter wrote as the send loop gives it (the
// statements' text is not read); true when it committed. Then `After` looks at the journal.
bool WriteAcceptedDocument(ErpDocument& Erp, const fs::path& File,
                           const std::function<void(WriteBackJournal&)>& After = {}) {
    const RowReadBack readBack{"DOC", "GUID", "SENT", 1, 1001, kRootUuid, "ANA2026000000001"};
    WriteBackJournal journal;
    journal.SetFile(File);
    journal.SetDatabase(Erp.Identity());
    journal.BeginDocument(Erp.db);
    journal.BeginSending(SendOnItsWay());
    journal.Write(Erp.db, AcceptedAnswer());
    journal.Write(Erp.db, SentMark());
    const bool committed = journal.EndDocument(&readBack);
    journal.EndSending("1/DTP", 1001);
    if (After) {
        After(journal);
    }
    journal.Sync();
    return committed;
}

TEST_P(AcceptedRow, CarriesItsUuidOrTheWriteBackIsRefusedWhole) {
    const RowFate& fate = GetParam();
    ErpDocument erp;
    const fs::path file = erp.folder.Path() / "writeback.journal";
    erp.db.ExecScript(fate.Sql);
    const std::size_t logged = BytesOfFile(GetLogFileName()).size();
    const auto whileKept = [&](WriteBackJournal& journal) {
        EXPECT_EQ(erp.Row(), fate.RowAfter);
        EXPECT_EQ(journal.HasPending("1/DTP"), fate.Refused);
        const std::string held = journal.SendingHeld();
        EXPECT_EQ(held.find("hiçbir satırı değiştirmedi") != std::string::npos, fate.Refused) << held;
        EXPECT_EQ(held.find(kRootUuid) != std::string::npos, fate.Refused) << held;
        // What the row holds instead.
        EXPECT_EQ(fate.Refused && held.find(fate.RowHolds) != std::string::npos, fate.Refused) << held;
    };
    EXPECT_EQ(WriteAcceptedDocument(erp, file, whileKept), !fate.Refused);
    const std::string log = BytesOfFile(GetLogFileName()).substr(logged);
    const bool deleted = std::string(fate.RowAfter) == "yok";
    EXPECT_EQ(log.find("satırı veritabanında yok") != std::string::npos, deleted) << log;
    if (deleted) {
        EXPECT_NE(log.find("ANA2026000000001"), std::string::npos) << log;
        EXPECT_NE(log.find(kRootUuid), std::string::npos) << log;
    }
    if (!fate.Refused) {
        EXPECT_FALSE(fs::exists(file));
        return;
    }

    // After a restart the kept write-back is still refused, whole, while the rule stands: the replay reads
    // the row back as the first write did.
    {
        WriteBackJournal restarted;
        restarted.SetFile(file);
        restarted.SetDatabase(erp.Identity());
        EXPECT_FALSE(restarted.FlushAll(erp.db));
        EXPECT_FALSE(restarted.FlushAll(erp.db));
        EXPECT_EQ(erp.Row(), fate.RowAfter);
        EXPECT_NE(restarted.SendingHeld().find(fate.RowHolds), std::string::npos);
        EXPECT_EQ(BytesOfFile(GetLogFileName()).substr(logged).find("reddettiği cevap yazıldı"),
                  std::string::npos);
    }
    // Mended while the service is stopped: the next start writes it, and says that the refused one went in.
    erp.db.ExecScript(fate.Mend);
    const std::size_t beforeMended = BytesOfFile(GetLogFileName()).size();
    WriteBackJournal mended;
    mended.SetFile(file);
    mended.SetDatabase(erp.Identity());
    EXPECT_TRUE(mended.FlushAll(erp.db));
    EXPECT_EQ(mended.SendingHeld(), "");
    EXPECT_EQ(erp.Row(), std::string(kRootUuid) + "|GIB2026000000001|1");
    EXPECT_NE(
        BytesOfFile(GetLogFileName()).substr(beforeMended).find("Veritabanının reddettiği cevap yazıldı"),
        std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Fates, AcceptedRow, ::testing::ValuesIn(kRowFates),
                         [](const ::testing::TestParamInfo<RowFate>& p) {
                             return std::string(p.param.Name);
                         });

// A kept write-back whose row the ERP deleted before it went in: the replay says so with the document's
// number and UUID, as the live write-back does, and drops it; it never says the answer was written.
TEST(AcceptedRow, ARowGoneBeforeTheReplayIsToldAndNotKept) {
    ErpDocument erp;
    const fs::path file = erp.folder.Path() / "writeback.journal";
    erp.db.ExecScript(kRowFates[3].Sql);
    EXPECT_FALSE(WriteAcceptedDocument(erp, file));
    erp.db.ExecScript("DELETE FROM DOC");
    const std::size_t logged = BytesOfFile(GetLogFileName()).size();
    WriteBackJournal restarted;
    restarted.SetFile(file);
    restarted.SetDatabase(erp.Identity());
    EXPECT_TRUE(restarted.FlushAll(erp.db));
    EXPECT_EQ(restarted.SendingHeld(), "");
    EXPECT_FALSE(fs::exists(file));
    const std::string log = BytesOfFile(GetLogFileName()).substr(logged);
    const std::size_t gone = log.find("satırı veritabanında yok");
    ASSERT_NE(gone, std::string::npos) << log;
    EXPECT_NE(log.find("ANA2026000000001", gone), std::string::npos) << log;
    EXPECT_NE(log.find(kRootUuid, gone), std::string::npos) << log;
    EXPECT_EQ(log.find("reddettiği cevap yazıldı"), std::string::npos) << log;
}

// A document left on an error between the integrator's statements and the send loop's own commits nothing of
// them: all of it is kept, and goes in whole before the account sends again.
TEST(AcceptedRow, ADocumentLeftOnAnErrorKeepsAllOfItsWriteBack) {
    ErpDocument erp;
    WriteBackJournal journal;
    journal.SetFile(erp.folder.Path() / "writeback.journal");
    journal.SetDatabase(erp.Identity());
    journal.BeginDocument(erp.db);
    journal.BeginSending(SendOnItsWay());
    EXPECT_EQ(journal.Write(erp.db, AcceptedAnswer()), std::optional<std::int64_t>(1));
    journal.AbandonDocument("hata");
    journal.EndSending("1/DTP", 1001);
    EXPECT_EQ(erp.Row(), "||0");
    EXPECT_TRUE(journal.HasPending("1/DTP", 1001));
    EXPECT_EQ(journal.SendingHeld(), "") << "an error that may pass holds nothing";
    EXPECT_TRUE(journal.FlushAll(erp.db));
    EXPECT_EQ(erp.Row(), std::string(kRootUuid) + "|GIB2026000000001|0");
}

// With neither the database nor the journal file to take it, what waits only in memory is told for what it
// is: an integrator's answer, lost if the service stops first; or the state of a document that never went out
// (no record of its send), which loses nothing.
TEST(AcceptedRow, WhatOnlyTheMemoryHoldsIsToldForWhatItIs) {
    ErpDocument erp;
    for (const bool sent : {true, false}) {
        WriteBackJournal journal;  // no journal file: it could not be made
        platform::db::Connection gone(platform::db::Provider::Sqlite,
                                      (erp.folder.Path() / "yok.db").string());
        journal.BeginDocument(gone);
        if (sent) {
            journal.BeginSending(SendOnItsWay());
        }
        const std::size_t logged = BytesOfFile(GetLogFileName()).size();
        EXPECT_EQ(journal.Write(gone, AcceptedAnswer()), std::nullopt);
        journal.EndDocument();
        const std::string log = BytesOfFile(GetLogFileName()).substr(logged);
        EXPECT_NE(log.find("yalnızca bellekte tutuluyor"), std::string::npos) << log;
        EXPECT_EQ(log.find("kaybolur") != std::string::npos, sent) << log;
        EXPECT_EQ(log.find("Gönderilmeyen belgenin durumu") != std::string::npos, !sent) << log;
        EXPECT_TRUE(journal.HasPending("1/DTP", 1001));
    }
}

}  // namespace
}  // namespace morvant::foundation
