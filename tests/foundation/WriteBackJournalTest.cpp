#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "foundation/LogFile.h"
#include "foundation/WriteBackJournal.h"
#include "platform/db/Query.h"
#include "tests/foundation/TempFolder.h"

namespace morvant::foundation {
namespace {

using platform::db::DateTime;
using platform::db::Variant;

// Every kind of value, with text that breaks naive line and field formats, reads back as it was written.
TEST(WriteBackJournal, TextFormReadsBackEveryValue) {
    PendingWriteBack entry;
    entry.Account = "12/DTP_eArsiv";
    entry.ReceiptID = 1002;
    entry.Sql = "UPDATE INVOICE SET DOCUMENTNO = 'GİB\t2024\r\n''x' WHERE RECEIPTID = :RID";
    entry.Params = {{"TEXT", Variant(std::string("a\tb\nç & <ş> \"'\x01"))},
                    {"EMPTY", Variant(std::string())},
                    {"NULL", Variant::Null()},
                    {"FLAG", Variant(true)},
                    {"INT", Variant(static_cast<long long>(-9007199254740993LL))},
                    {"REAL", Variant(0.1 + 0.2)},
                    {"WHEN", Variant(DateTime(45000.123456789))}};
    PendingWriteBack second;
    second.Account = "1/EDM";
    second.Sql = "UPDATE DELIVERY SET EDESSTATUS = ''";

    const auto parsed = WriteBackJournal::Parse(WriteBackJournal::Serialize({entry, second}));
    ASSERT_EQ(parsed.size(), 2u);
    EXPECT_EQ(parsed[0].Account, entry.Account);
    EXPECT_EQ(parsed[0].ReceiptID, 1002);
    EXPECT_EQ(parsed[0].Sql, entry.Sql);
    ASSERT_EQ(parsed[0].Params.size(), entry.Params.size());
    for (std::size_t i = 0; i < entry.Params.size(); ++i) {
        EXPECT_EQ(parsed[0].Params[i].first, entry.Params[i].first);
        EXPECT_TRUE(parsed[0].Params[i].second == entry.Params[i].second) << entry.Params[i].first;
    }
    EXPECT_EQ(parsed[1].Sql, second.Sql);
    EXPECT_TRUE(parsed[1].Params.empty());
    EXPECT_THROW(WriteBackJournal::Parse("eA==\tx\n"), std::exception);
}

// Kept statements survive the process: a journal set to the same file takes them over and writes them in
// order once the database is back; the file goes when nothing is left.
TEST(WriteBackJournal, KeepsWhatTheDatabaseCannotTakeUntilItCan) {
    TempFolder folder;
    const std::filesystem::path database = folder.Path() / "erp.db";
    const std::filesystem::path file = folder.Path() / "writeback.journal";
    platform::db::Connection db(platform::db::Provider::Sqlite, database.string());
    db.Open();
    db.ExecScript("CREATE TABLE T (ID INTEGER PRIMARY KEY, V TEXT); INSERT INTO T VALUES (1, 'eski');");

    WriteBackJournal journal;
    journal.SetFile(file);
    PendingWriteBack first{"1/DTP", 1, "UPDATE T SET V = :V WHERE ID = 1", {{"V", Variant("bir")}}};
    PendingWriteBack second{"1/DTP", 1, "UPDATE T SET V = V || :V WHERE ID = 1", {{"V", Variant("+iki")}}};
    EXPECT_EQ(journal.Write(db, first), std::optional<std::int64_t>(1));

    std::filesystem::remove(database);  // lost
    EXPECT_EQ(journal.Write(db, first), std::nullopt);
    EXPECT_EQ(journal.Write(db, second), std::nullopt);
    EXPECT_TRUE(journal.HasPending("1/DTP", 1));
    EXPECT_FALSE(journal.HasPending("2/DTP"));
    EXPECT_FALSE(journal.Flush(db, "1/DTP"));

    WriteBackJournal restarted;
    restarted.SetFile(file);
    ASSERT_EQ(restarted.Count(), 2u);
    platform::db::Connection fresh(platform::db::Provider::Sqlite, database.string());
    fresh.Open();
    fresh.ExecScript("CREATE TABLE T (ID INTEGER PRIMARY KEY, V TEXT); INSERT INTO T VALUES (1, 'eski');");
    EXPECT_TRUE(restarted.Flush(fresh, "1/DTP"));
    EXPECT_EQ(restarted.Count(), 0u);
    EXPECT_FALSE(std::filesystem::exists(file));
    platform::db::Query q;
    q.SetConnection(&fresh);
    q.SetSQL("SELECT V FROM T WHERE ID = 1");
    q.Open();
    EXPECT_EQ(q.Fields(0).AsString(), "bir+iki");

    // A wrong statement is no reason to keep anything.
    EXPECT_THROW(restarted.Write(fresh, {"1/DTP", 1, "UPDATE NOTABLE SET V = 1", {}}), std::exception);
    EXPECT_EQ(restarted.Count(), 0u);
}

std::string ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// A built document's file reaches the disk before its answer does: saved with a deferred flush it waits,
// and any write-back, kept or written, flushes it first; the journal's own file is flushed at once. A file
// that cannot be flushed is logged as an error with its name and the answer is written all the same.
TEST(WriteBackJournal, AnswersAreWrittenBackAfterTheBuiltFilesReachTheDisk) {
    TempFolder folder;
    const std::filesystem::path database = folder.Path() / "erp.db";
    const std::string schema =
        "CREATE TABLE T (ID INTEGER PRIMARY KEY, V TEXT); INSERT INTO T VALUES (1, '');";
    platform::db::Connection db(platform::db::Provider::Sqlite, database.string());
    db.Open();
    db.ExecScript(schema);
    FlushDeferredFiles();

    const std::filesystem::path built = folder.Path() / "eFatura" / "XmlOut" / "ANA2026000000001.xml";
    platform::host::ReplaceFileAtomically(built, "<Invoice/>", DeferredFileOptions());
    EXPECT_EQ(ReadAll(built), "<Invoice/>");
    EXPECT_EQ(platform::host::DeferredFileCount(), 1u);
    WriteBackJournal journal;
    journal.SetFile(folder.Path() / "writeback.journal");
    const PendingWriteBack answer{
        "1/DTP", 1, "UPDATE T SET V = :V WHERE ID = 1", {{"V", Variant("gönderildi")}}};
    EXPECT_EQ(journal.Write(db, answer), std::optional<std::int64_t>(1));
    EXPECT_EQ(platform::host::DeferredFileCount(), 0u);

    platform::host::ReplaceFileAtomically(built, "<Invoice>2</Invoice>", DeferredFileOptions());
    std::filesystem::remove(database);
    EXPECT_EQ(journal.Write(db, answer), std::nullopt);
    EXPECT_EQ(platform::host::DeferredFileCount(), 0u);
    EXPECT_TRUE(std::filesystem::exists(journal.File()));

    const std::filesystem::path loop = folder.Path() / "eFatura" / "XmlOut" / "loop.xml";
    platform::host::ReplaceFileAtomically(loop, "<Invoice/>", DeferredFileOptions());
    std::filesystem::remove(loop);
    std::filesystem::create_symlink(loop.filename(), loop);
    const std::size_t logged = ReadAll(GetLogFileName()).size();
    platform::db::Connection fresh(platform::db::Provider::Sqlite, database.string());
    fresh.Open();
    fresh.ExecScript(schema);
    EXPECT_TRUE(journal.Flush(fresh, "1/DTP"));
    EXPECT_NE(ReadAll(GetLogFileName()).substr(logged).find(loop.string()), std::string::npos);
    platform::db::Query q;
    q.SetConnection(&fresh);
    q.SetSQL("SELECT V FROM T WHERE ID = 1");
    q.Open();
    EXPECT_EQ(q.Fields(0).AsString(), "gönderildi");
}

}  // namespace
}  // namespace morvant::foundation
