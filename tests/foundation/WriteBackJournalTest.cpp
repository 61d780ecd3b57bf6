#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "foundation/LogFile.h"
#include "foundation/TextUtils.h"
#include "foundation/WriteBackJournal.h"
#include "platform/db/Query.h"
#include "platform/host/ReadFile.h"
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

    // The lines of the earlier forms carry no checksum: none of them is taken.
    for (const char* older :
         {"MS9EVFA=\t7\tVVBEQVRFIFQgU0VUIFYgPSAx\n", "W\t9\t-\tMS9EVFA=\t8\t-\n", "D\t9\n"}) {
        EXPECT_THROW(WriteBackJournal::Parse(older), std::exception) << older;
    }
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
    PendingWriteBack first{"1/DTP", 1, "UPDATE T SET V = :V WHERE ID = 1", {{"V", Variant("bir")}}, {}};
    PendingWriteBack second{
        "1/DTP", 1, "UPDATE T SET V = V || :V WHERE ID = 1", {{"V", Variant("+iki")}}, {}};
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
    EXPECT_THROW(restarted.Write(fresh, {"1/DTP", 1, "UPDATE NOTABLE SET V = 1", {}, {}}), std::exception);
    EXPECT_EQ(restarted.Count(), 0u);
}

std::string ReadFileBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The database file replaced by a copy of itself, as a restore from a backup does.
void ReplaceByACopy(const std::filesystem::path& file) {
    const std::filesystem::path copy = file.string() + ".copy";
    std::filesystem::copy_file(file, copy);
    std::filesystem::rename(copy, file);
}

std::string ValueOf(platform::db::Connection& db, const std::string& sql) {
    platform::db::Query q;
    q.SetConnection(&db);
    q.SetSQL(sql);
    q.Open();
    return q.Fields(0).IsNull() ? "NULL" : q.Fields(0).AsString();
}

// Two databases, A and B, each with a row 1001.
struct TwoDatabases {
    TempFolder folder;
    std::filesystem::path a = folder.Path() / "a.db";
    std::filesystem::path b = folder.Path() / "b.db";
    std::filesystem::path file = folder.Path() / "writeback.journal";

    TwoDatabases() {
        for (const auto& path : {a, b}) {
            platform::db::Connection db(platform::db::Provider::Sqlite, path.string());
            db.Open();
            db.ExecScript(
                "CREATE TABLE T (ID INTEGER PRIMARY KEY, V TEXT); INSERT INTO T VALUES (1001, '');");
        }
    }
    static std::string Identity(const std::filesystem::path& p) {
        return DatabaseIdentity(true, p.string(), {});
    }
};

// An answer kept for database A is never written into B when the settings change while it waits; it waits
// for A, and the log says so once. An entry of an older journal, which names no database, belongs to the
// first database the service opens.
TEST(WriteBackJournal, AnEntryIsOnlyEverWrittenIntoItsOwnDatabase) {
    TwoDatabases dbs;
    const PendingWriteBack answer{
        "1/DTP", 1001, "UPDATE T SET V = :V WHERE ID = 1001", {{"V", Variant("A'nın cevabı")}}, {}};
    {
        WriteBackJournal journal;
        journal.SetFile(dbs.file);
        journal.SetDatabase(TwoDatabases::Identity(dbs.a));
        platform::db::Connection gone(platform::db::Provider::Sqlite, (dbs.folder.Path() / "x.db").string());
        EXPECT_EQ(journal.Write(gone, answer), std::nullopt);  // never opened: kept
    }
    WriteBackJournal restarted;
    restarted.SetFile(dbs.file);
    const std::size_t logged = ReadFileBytes(GetLogFileName()).size();
    restarted.SetDatabase(TwoDatabases::Identity(dbs.b));
    restarted.SetDatabase(TwoDatabases::Identity(dbs.b));
    platform::db::Connection b(platform::db::Provider::Sqlite, dbs.b.string());
    b.Open();
    EXPECT_FALSE(restarted.HasPending("1/DTP"));
    EXPECT_TRUE(restarted.FlushAll(b));
    EXPECT_EQ(ValueOf(b, "SELECT V FROM T WHERE ID = 1001"), "");
    const std::string log = ReadFileBytes(GetLogFileName()).substr(logged);
    const std::string said = "başka bir veritabanına ait";
    ASSERT_NE(log.find(said), std::string::npos);
    EXPECT_EQ(log.find(said, log.find(said) + 1), std::string::npos) << "said once";
    EXPECT_EQ(restarted.Count(), 1u);

    // Back on A, it is written.
    restarted.SetDatabase(TwoDatabases::Identity(dbs.a));
    platform::db::Connection a(platform::db::Provider::Sqlite, dbs.a.string());
    a.Open();
    EXPECT_TRUE(restarted.HasPending("1/DTP", 1001));
    EXPECT_TRUE(restarted.Flush(a, "1/DTP"));
    EXPECT_EQ(ValueOf(a, "SELECT V FROM T WHERE ID = 1001"), "A'nın cevabı");

    // An answer kept before the service opened any database is taken by the database opened first.
    {
        WriteBackJournal journal;
        journal.SetFile(dbs.file);
        platform::db::Connection gone(platform::db::Provider::Sqlite, (dbs.folder.Path() / "x.db").string());
        EXPECT_EQ(journal.Write(gone, answer), std::nullopt);
    }
    WriteBackJournal upgraded;
    upgraded.SetFile(dbs.file);
    upgraded.SetDatabase(TwoDatabases::Identity(dbs.b));
    EXPECT_TRUE(upgraded.HasPending("1/DTP", 1001));
    WriteBackJournal again;
    again.SetFile(dbs.file);
    again.SetDatabase(TwoDatabases::Identity(dbs.a));
    EXPECT_FALSE(again.HasPending("1/DTP")) << "adopted by B for good";
}

// One unreadable line costs nothing else: it is kept aside in a file of its own, added to and never
// overwritten, and the other answers are written.
TEST(WriteBackJournal, AnUnreadableLineIsKeptAsideAndTheRestIsWritten) {
    TwoDatabases dbs;
    const PendingWriteBack first{"1/DTP", 1001, "UPDATE T SET V = V || 'a' WHERE ID = 1001", {}, {}};
    const std::string good = WriteBackJournal::Serialize({first, first});
    const std::string broken = "W\t77\t-\tbozuk\x01\n";
    platform::host::ReplaceFileAtomically(
        dbs.file,
        good.substr(0, good.find('\n') + 1) + broken + good.substr(good.find('\n') + 1) + "W\t78\tyarım",
        0600);
    const std::filesystem::path aside = dbs.file.string() + ".unreadable";
    platform::host::ReplaceFileAtomically(aside, "earlier\n", 0600);

    WriteBackJournal journal;
    journal.SetFile(dbs.file);
    EXPECT_EQ(journal.Count(), 2u);
    EXPECT_EQ(ReadFileBytes(aside), "earlier\n" + broken + "W\t78\tyarım\n");
    platform::db::Connection a(platform::db::Provider::Sqlite, dbs.a.string());
    a.Open();
    EXPECT_TRUE(journal.FlushAll(a));
    EXPECT_EQ(ValueOf(a, "SELECT V FROM T WHERE ID = 1001"), "aa");
    EXPECT_FALSE(std::filesystem::exists(dbs.file));
    EXPECT_TRUE(std::filesystem::exists(aside));
}

// A line changed after it was written, though it still reads as a statement, is never executed: its checksum
// no longer holds (or it has none, as a line of an earlier program), so it goes aside with the unreadable
// lines and the log says so; the other answers are written. A changed receipt number would otherwise write
// one row's answer into another.
TEST(WriteBackJournal, AChangedLineIsKeptAsideNotExecuted) {
    using Fields = std::vector<std::string>;
    struct Change {
        const char* name;
        std::function<void(Fields&)> apply;  // on the fields of the line of row 1011
    };
    // K, number, database, account, receipt, statement, "V", its text, "RID", its number, checksum
    const std::vector<Change> changes{
        {"ChangedInteger", [](Fields& f) { f[9] = "I1012"; }},
        {"ChangedBase64", [](Fields& f) { f[7] = "SY2V2YXAtOTk5OQ=="; }},  // "cevap-9999"
        {"SwappedFields", [](Fields& f) { std::swap(f[7], f[9]); }},
        {"SwappedNames", [](Fields& f) { std::swap(f[6], f[8]); }},
        {"TruncatedAtAField", [](Fields& f) { f.resize(8); }},
        {"CutInItsChecksum", [](Fields& f) { f.back().resize(9); }},
        {"DamagedChecksum", [](Fields& f) { f.back()[3] = f.back()[3] == '0' ? '1' : '0'; }},
        {"WithoutChecksum", [](Fields& f) { f.pop_back(); }},
        {"OldestForm", [](Fields& f) { f = Fields(f.begin() + 3, f.end() - 1); }},
    };
    const auto answer = [](int id) {
        return PendingWriteBack{"1/DTP",
                                id,
                                "UPDATE T SET V = V || :V WHERE ID = :RID",
                                {{"V", Variant("cevap-" + std::to_string(id))}, {"RID", Variant(id)}},
                                {}};
    };
    const std::string text = WriteBackJournal::Serialize({answer(1011), answer(1012), answer(1013)});
    const std::string first = text.substr(0, text.find('\n'));
    const std::string rest = text.substr(first.size() + 1);
    Fields fields;
    for (std::size_t at = 0;;) {
        const std::size_t tab = first.find('\t', at);
        fields.push_back(first.substr(at, tab == std::string::npos ? tab : tab - at));
        if (tab == std::string::npos) {
            break;
        }
        at = tab + 1;
    }
    ASSERT_EQ(fields.size(), 11u) << first;
    ASSERT_EQ(fields[9], "I1011");

    for (const Change& change : changes) {
        SCOPED_TRACE(change.name);
        TempFolder folder;
        const std::filesystem::path file = folder.Path() / "writeback.journal";
        const std::filesystem::path database = folder.Path() / "erp.db";
        platform::db::Connection db(platform::db::Provider::Sqlite, database.string());
        db.Open();
        db.ExecScript(
            "CREATE TABLE T (ID INTEGER PRIMARY KEY, V TEXT); INSERT INTO T VALUES (1011, ''); "
            "INSERT INTO T VALUES (1012, ''); INSERT INTO T VALUES (1013, '');");
        Fields changed = fields;
        change.apply(changed);
        std::string line;
        for (const std::string& field : changed) {
            line += (line.empty() ? "" : "\t") + field;
        }
        EXPECT_THROW(WriteBackJournal::Parse(line + "\n"), std::exception);
        platform::host::ReplaceFileAtomically(file, line + "\n" + rest, 0600);

        const std::size_t logged = ReadFileBytes(GetLogFileName()).size();
        WriteBackJournal journal;
        journal.SetFile(file);
        EXPECT_EQ(journal.Count(), 2u);
        EXPECT_TRUE(journal.FlushAll(db));
        EXPECT_EQ(ValueOf(db, "SELECT V FROM T WHERE ID = 1011"), "");
        EXPECT_EQ(ValueOf(db, "SELECT V FROM T WHERE ID = 1012"), "cevap-1012");
        EXPECT_EQ(ValueOf(db, "SELECT V FROM T WHERE ID = 1013"), "cevap-1013");
        EXPECT_EQ(ReadFileBytes(file.string() + ".unreadable"), line + "\n");
        const std::string log = ReadFileBytes(GetLogFileName()).substr(logged);
        EXPECT_NE(log.find("'" + file.string() +
                           "' dosyasının okunamayan ya da sağlama toplamı tutmayan 1 "
                           "satırı yürütülmedi"),
                  std::string::npos)
            << log;
    }
}

// A journal that is no regular file, or is far too large, is refused at once: nothing of it is read or
// executed, nothing is written over it, the log names it and why, and no send may begin while the answers
// cannot be kept. Put right, it is taken when it is set again.
TEST(WriteBackJournal, AJournalThatIsNoSaneFileIsRefusedAndNoSendBegins) {
    struct Odd {
        const char* kind;
        const char* reason;
    };
    // A link is refused whatever it points to, and not followed.
    for (const Odd& odd : {Odd{"device", "sembolik bir bağlantı ('/dev/zero' yolunu gösteriyor)."},
                           Odd{"pipe", "sıradan bir dosya değil"}, Odd{"folder", "sıradan bir dosya değil"},
                           Odd{"large", "64 MB'tan büyük."}}) {
        SCOPED_TRACE(odd.kind);
        TwoDatabases dbs;
        const PendingWriteBack answer{
            "1/DTP", 1001, "UPDATE T SET V = :V WHERE ID = 1001", {{"V", Variant("cevap")}}, {}};
        const std::string kind = odd.kind;
        if (kind == "device") {
            std::filesystem::create_symlink("/dev/zero", dbs.file);
        } else if (kind == "pipe") {
            ASSERT_EQ(::mkfifo(dbs.file.c_str(), 0600), 0);
        } else if (kind == "folder") {
            std::filesystem::create_directory(dbs.file);
        } else {
            // A sound journal's line, then far more than any journal holds.
            platform::host::ReplaceFileAtomically(dbs.file, WriteBackJournal::Serialize({answer}), 0600);
            std::filesystem::resize_file(dbs.file, MaxWriteBackJournalBytes + 1);
        }
        const auto type = std::filesystem::symlink_status(dbs.file).type();

        const std::size_t logged = ReadFileBytes(GetLogFileName()).size();
        const auto start = std::chrono::steady_clock::now();
        WriteBackJournal journal;
        journal.SetFile(dbs.file);
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(20));
        const std::string log = ReadFileBytes(GetLogFileName()).substr(logged);
        EXPECT_NE(log.find("'" + dbs.file.string() + "' saklanan cevaplar dosyası okunmadı: " + odd.reason),
                  std::string::npos)
            << log;
        EXPECT_NE(log.find("hiçbir belge gönderilmeyecek"), std::string::npos) << log;
        EXPECT_EQ(journal.Count(), 0u);

        journal.SetDatabase(TwoDatabases::Identity(dbs.a));
        platform::db::Connection a(platform::db::Provider::Sqlite, dbs.a.string());
        a.Open();
        EXPECT_TRUE(journal.FlushAll(a));
        EXPECT_EQ(ValueOf(a, "SELECT V FROM T WHERE ID = 1001"), "");
        const PendingWriteBack doubt{"1/DTP", 1001, "UPDATE T SET V = 'belirsiz' WHERE ID = 1001", {}, {}};
        EXPECT_THROW(journal.BeginSending(doubt), std::runtime_error);
        EXPECT_FALSE(journal.IsSending("1/DTP", 1001));
        // An answer the database cannot take now is kept in memory; the file stays as it was.
        platform::db::Connection gone(platform::db::Provider::Sqlite, (dbs.folder.Path() / "x.db").string());
        EXPECT_EQ(journal.Write(gone, answer), std::nullopt);
        journal.Sync();
        EXPECT_EQ(std::filesystem::symlink_status(dbs.file).type(), type);
        if (kind == "large") {
            EXPECT_EQ(std::filesystem::file_size(dbs.file), MaxWriteBackJournalBytes + 1);
        }

        std::filesystem::remove_all(dbs.file);
        journal.SetFile(dbs.file);
        EXPECT_NO_THROW(journal.BeginSending(doubt));
        EXPECT_TRUE(journal.IsSending("1/DTP", 1001));
        EXPECT_EQ(WriteBackJournal::Parse(platform::host::ReadFile(dbs.file)).size(), 2u);
    }
}

// A journal that becomes no regular file while the service runs is not opened for appending either: the
// send that needed it does not begin, and nothing waits on it.
TEST(WriteBackJournal, AJournalThatTurnsOddWhileRunningStopsTheSend) {
    for (const char* kind : {"device", "pipe", "folder"}) {
        SCOPED_TRACE(kind);
        TwoDatabases dbs;
        WriteBackJournal journal;
        journal.SetFile(dbs.file);
        if (std::string(kind) == "device") {
            std::filesystem::create_symlink("/dev/null", dbs.file);
        } else if (std::string(kind) == "pipe") {
            ASSERT_EQ(::mkfifo(dbs.file.c_str(), 0600), 0);
        } else {
            std::filesystem::create_directory(dbs.file);
        }
        EXPECT_THROW(journal.BeginSending({"1/DTP", 1001, "UPDATE T SET V = 'belirsiz'", {}, {}}),
                     std::exception);
        EXPECT_FALSE(journal.IsSending("1/DTP", 1001));
    }
}

// A send on its way is on disk before the request leaves. Settled, it goes; when the process ends before its
// outcome is written, the next start writes it, but only into a row that shows no outcome yet.
TEST(WriteBackJournal, ASendOnItsWayIsWrittenAfterARestartUnlessSettled) {
    TwoDatabases dbs;
    const auto doubt = [](int id) {
        return PendingWriteBack{"1/DTP",
                                id,
                                "UPDATE T SET V = :V WHERE ID = :RID AND ISNULL(V, '') = ''",
                                {{"V", Variant("belirsiz")}, {"RID", Variant(id)}},
                                {}};
    };
    platform::db::Connection a(platform::db::Provider::Sqlite, dbs.a.string());
    a.Open();
    a.ExecScript("INSERT INTO T VALUES (1002, ''); INSERT INTO T VALUES (1003, '');");
    {
        WriteBackJournal journal;
        journal.SetFile(dbs.file);
        journal.SetDatabase(TwoDatabases::Identity(dbs.a));
        journal.BeginSending(doubt(1001));
        journal.EndSending("1/DTP", 1001);  // its outcome was written
        journal.BeginSending(doubt(1002));  // the process ends while this one waits for its answer
        journal.BeginSending(doubt(1003));
        EXPECT_TRUE(journal.IsSending("1/DTP", 1003));
        EXPECT_FALSE(journal.HasPending("1/DTP"));
        a.ExecSQL("UPDATE T SET V = 'kabul' WHERE ID = 1003");  // its answer reached the database
    }
    WriteBackJournal restarted;
    restarted.SetFile(dbs.file);
    restarted.SetDatabase(TwoDatabases::Identity(dbs.a));
    EXPECT_TRUE(restarted.HasPending("1/DTP", 1002));
    EXPECT_FALSE(restarted.HasPending("1/DTP", 1001));
    EXPECT_TRUE(restarted.Flush(a, "1/DTP"));
    EXPECT_EQ(ValueOf(a, "SELECT V FROM T WHERE ID = 1001"), "");
    EXPECT_EQ(ValueOf(a, "SELECT V FROM T WHERE ID = 1002"), "belirsiz");
    EXPECT_EQ(ValueOf(a, "SELECT V FROM T WHERE ID = 1003"), "kabul");

    // Abandoned in a running process, it becomes a kept statement at once.
    restarted.BeginSending(doubt(1001));
    restarted.AbandonSending("1/DTP", 1001);
    EXPECT_TRUE(restarted.HasPending("1/DTP", 1001));
    EXPECT_FALSE(restarted.IsSending("1/DTP", 1001));
    EXPECT_TRUE(restarted.Flush(a, "1/DTP"));
    EXPECT_EQ(ValueOf(a, "SELECT V FROM T WHERE ID = 1001"), "belirsiz");
    restarted.Sync();
    EXPECT_FALSE(std::filesystem::exists(dbs.file));
}

// A document's write-back reaches the database as one commit: another connection sees none of it before the
// end and all of it after. When the commit cannot be made (the file was replaced meanwhile), every statement
// of it is kept, in order, and written before the account sends again. Statements of a document not on its
// way commit one by one as before.
TEST(WriteBackJournal, ADocumentsWriteBackIsOneCommit) {
    TwoDatabases dbs;
    platform::db::Connection db(platform::db::Provider::Sqlite, dbs.a.string());
    db.Open();
    platform::db::Connection reader(platform::db::Provider::Sqlite, dbs.a.string());
    reader.Open();
    WriteBackJournal journal;
    journal.SetFile(dbs.file);
    const PendingWriteBack number{"1/DTP", 1001, "UPDATE T SET V = V || 'numara' WHERE ID = 1001", {}, {}};
    const PendingWriteBack status{"1/DTP", 1001, "UPDATE T SET V = V || '+durum' WHERE ID = 1001", {}, {}};

    journal.BeginDocument(db);
    journal.BeginSending({"1/DTP", 1001, "UPDATE T SET V = 'belirsiz' WHERE ID = 1001", {}, {}});
    EXPECT_EQ(journal.Write(db, number), std::optional<std::int64_t>(1));
    EXPECT_EQ(journal.Write(db, status), std::optional<std::int64_t>(1));
    EXPECT_EQ(ValueOf(reader, "SELECT V FROM T WHERE ID = 1001"), "");
    EXPECT_TRUE(journal.EndDocument());
    journal.EndSending("1/DTP", 1001);
    EXPECT_EQ(ValueOf(reader, "SELECT V FROM T WHERE ID = 1001"), "numara+durum");

    db.ExecSQL("UPDATE T SET V = '' WHERE ID = 1001");
    journal.BeginDocument(db);
    journal.BeginSending({"1/DTP", 1001, "UPDATE T SET V = 'belirsiz' WHERE ID = 1001", {}, {}});
    EXPECT_EQ(journal.Write(db, number), std::optional<std::int64_t>(1));
    EXPECT_EQ(journal.Write(db, status), std::optional<std::int64_t>(1));
    ReplaceByACopy(dbs.a);
    EXPECT_FALSE(journal.EndDocument());
    journal.EndSending("1/DTP", 1001);
    EXPECT_EQ(journal.Count(), 2u);
    platform::db::Connection fresh(platform::db::Provider::Sqlite, dbs.a.string());
    fresh.Open();
    EXPECT_EQ(ValueOf(fresh, "SELECT V FROM T WHERE ID = 1001"), "");
    EXPECT_TRUE(journal.Flush(fresh, "1/DTP"));
    EXPECT_EQ(ValueOf(fresh, "SELECT V FROM T WHERE ID = 1001"), "numara+durum");

    // Not on its way: each statement commits at once.
    journal.BeginDocument(fresh);
    EXPECT_EQ(journal.Write(fresh, status), std::optional<std::int64_t>(1));
    platform::db::Connection other(platform::db::Provider::Sqlite, dbs.a.string());
    other.Open();
    EXPECT_EQ(ValueOf(other, "SELECT V FROM T WHERE ID = 1001"), "numara+durum+durum");
    EXPECT_TRUE(journal.EndDocument());
}

// A document's write-back that could not go in is kept as one line, so it is executed whole or, when that
// line fails its checksum, not at all. A line kept aside holds every send while its file is there, also for
// a journal set anew (a restart); removing the file ends the hold.
TEST(WriteBackJournal, AKeptWriteBackIsOneLineAndALineKeptAsideHoldsTheSending) {
    TwoDatabases dbs;
    const std::string doubt = "UPDATE T SET V = 'belirsiz' WHERE ID = 1001 AND V = ''";
    {
        platform::db::Connection db(platform::db::Provider::Sqlite, dbs.a.string());
        db.Open();
        WriteBackJournal journal;
        journal.SetFile(dbs.file);
        EXPECT_EQ(journal.SendingHeld(), "");
        journal.BeginDocument(db);
        journal.BeginSending({"1/DTP", 1001, doubt, {}, {}});
        ReplaceByACopy(dbs.a);
        EXPECT_EQ(
            journal.Write(db, {"1/DTP", 1001, "UPDATE T SET V = V || 'numara' WHERE ID = 1001", {}, {}}),
            std::nullopt);
        // Once the database has failed, the rest of the write-back joins what is kept.
        EXPECT_EQ(
            journal.Write(db, {"1/DTP", 1001, "UPDATE T SET V = V || '+durum' WHERE ID = 1001", {}, {}}),
            std::nullopt);
        EXPECT_FALSE(journal.EndDocument());
        journal.EndSending("1/DTP", 1001);
        EXPECT_EQ(journal.Count(), 2u);
    }
    const std::string text = ReadFileBytes(dbs.file);
    std::vector<std::string> units;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t end = text.find('\n', at);
        if (text.compare(at, 2, "K\t") == 0) {
            units.push_back(text.substr(at, end - at));
        }
        at = end + 1;
    }
    ASSERT_EQ(units.size(), 1u) << text;

    // Whole, it goes in whole.
    {
        WriteBackJournal journal;
        journal.SetFile(dbs.file);
        EXPECT_EQ(journal.SendingHeld(), "");
        platform::db::Connection a(platform::db::Provider::Sqlite, dbs.a.string());
        a.Open();
        EXPECT_TRUE(journal.Flush(a, "1/DTP"));
        EXPECT_EQ(ValueOf(a, "SELECT V FROM T WHERE ID = 1001"), "numara+durum");
        a.ExecSQL("UPDATE T SET V = '' WHERE ID = 1001");
    }

    // One byte of its second statement changed: none of it is executed, and nothing is sent until the
    // operator has removed the file it went to.
    std::string changed = units[0];
    changed[changed.rfind("\t+\t") + 5] ^= 1;
    platform::host::ReplaceFileAtomically(
        dbs.file,
        text.substr(0, text.find("K\t")) + changed + text.substr(text.find("K\t") + units[0].size()), 0600);
    const std::filesystem::path aside = dbs.file.string() + ".unreadable";
    for (int start = 0; start < 2; ++start) {
        WriteBackJournal journal;
        journal.SetFile(dbs.file);
        EXPECT_EQ(journal.Count(), 0u);
        platform::db::Connection a(platform::db::Provider::Sqlite, dbs.a.string());
        a.Open();
        EXPECT_TRUE(journal.FlushAll(a));
        EXPECT_EQ(ValueOf(a, "SELECT V FROM T WHERE ID = 1001"), "");
        const std::string held = journal.SendingHeld();
        EXPECT_NE(held.find("'" + aside.string() + "' dosyasında 1 satır var"), std::string::npos) << held;
        EXPECT_NE(held.find("RECEIPTID değerleri: 1001"), std::string::npos) << held;
        EXPECT_THROW(journal.BeginSending({"1/DTP", 1002, doubt, {}, {}}), std::runtime_error);
        if (start == 1) {
            std::filesystem::rename(aside, aside.string() + ".bakildi");
            EXPECT_EQ(journal.SendingHeld(), "");
            EXPECT_NO_THROW(journal.BeginSending({"1/DTP", 1002, doubt, {}, {}}));
        }
    }
    EXPECT_EQ(ReadFileBytes(aside.string() + ".bakildi"), changed + "\n");
}

// A write-back the database refuses (here a trigger of the ERP's on the UUID's column) is never cut and never
// dropped, on either connector: nothing of the document's statements is in the database, the whole of it is
// kept, and it holds every send, its hold naming the document, the values it writes and the database's own
// error, also after a restart. Once the trigger is gone it goes in, whole, and the hold ends by itself.
class RefusedWriteBack : public ::testing::TestWithParam<platform::db::Provider> {
  protected:
    // Database A with the columns G and S, its trigger refusing any UUID written into G, and the connection
    // of the connector under test.
    void Refuse(const std::string& message) {
        setup_.Open();
        setup_.ExecScript("ALTER TABLE T ADD COLUMN G TEXT; ALTER TABLE T ADD COLUMN S TEXT;");
        setup_.ExecSQL(
            "CREATE TRIGGER REFUSE_G BEFORE UPDATE OF G ON T WHEN IFNULL(NEW.G, '') <> '' BEGIN "
            "SELECT RAISE(ABORT, " +
            QuotedText(message) + "); END");
        db_.Open();
    }
    std::string Row() {
        return ValueOf(setup_,
                       "SELECT IFNULL(V, '') || '|' || IFNULL(G, '') || '|' || IFNULL(S, '') FROM T "
                       "WHERE ID = 1001");
    }
    WriteBackJournal& Started(WriteBackJournal& Journal) {
        Journal.SetFile(dbs_.file);
        Journal.SetDatabase(TwoDatabases::Identity(dbs_.a));
        return Journal;
    }

    TwoDatabases dbs_;
    platform::db::Connection setup_{platform::db::Provider::Sqlite, dbs_.a.string()};
    platform::db::Connection db_{GetParam(), GetParam() == platform::db::Provider::Sqlite
                                                 ? dbs_.a.string()
                                                 : "Driver=SQLite3;Database=" + dbs_.a.string()};
};

TEST_P(RefusedWriteBack, NothingOfItGoesInAndItHoldsTheSendingUntilItDoes) {
    const std::string refusal = "ERP kuralı: G <yazılamaz> & \"değişmez\"";
    Refuse(refusal);
    const std::string uuid = "8f0c2a3e-1d2b-4c5d-9e6f-0a1b2c3d4e5f";
    const std::string status = "İşlem Başarı İle Tamamlandı. :\r\n'x'";
    const PendingWriteBack doubt{
        "1/DTP",
        1001,
        "UPDATE T SET G = :GUID, S = 'belirsiz' WHERE ID = :RID AND IFNULL(G, '') = ''",
        {{"GUID", Variant(uuid)}, {"RID", Variant(1001)}},
        {}};
    {
        WriteBackJournal journal;
        Started(journal);
        journal.BeginDocument(db_);
        journal.BeginSending(doubt);
        EXPECT_EQ(
            journal.Write(
                db_, {"1/DTP", 1001, "UPDATE T SET V = :V0 WHERE ID = 1001", {{"V0", Variant("GIB1")}}, {}}),
            std::optional<std::int64_t>(1));
        EXPECT_EQ(
            journal.Write(
                db_, {"1/DTP", 1001, "UPDATE T SET G = :V0 WHERE ID = 1001", {{"V0", Variant(uuid)}}, {}}),
            std::nullopt);
        EXPECT_EQ(
            journal.Write(
                db_, {"1/DTP", 1001, "UPDATE T SET S = :V0 WHERE ID = 1001", {{"V0", Variant(status)}}, {}}),
            std::nullopt);
        EXPECT_FALSE(journal.EndDocument());
        journal.EndSending("1/DTP", 1001);
        EXPECT_EQ(Row(), "||");
        const std::string held = journal.SendingHeld();
        for (const std::string& named :
             {std::string("T RECEIPTID = 1001 (hesap 1/DTP)"), std::string("T: V = 'GIB1'"),
              "T: G = '" + uuid + "'", std::string("T: S = 'İşlem Başarı İle Tamamlandı. :  ''x'''"), refusal,
              "'" + dbs_.file.string() + "'"}) {
            EXPECT_NE(held.find(named), std::string::npos) << named << "\n" << held;
        }
        EXPECT_THROW(journal.BeginSending(doubt), std::runtime_error);
    }
    for (int start = 0; start < 2; ++start) {
        WriteBackJournal restarted;
        Started(restarted);
        EXPECT_FALSE(restarted.Flush(db_, "1/DTP"));
        EXPECT_TRUE(restarted.HasPending("1/DTP", 1001));
        EXPECT_EQ(Row(), "||");
        EXPECT_NE(restarted.SendingHeld().find(refusal), std::string::npos);
    }

    setup_.ExecSQL("DROP TRIGGER REFUSE_G");
    WriteBackJournal mended;
    Started(mended);
    EXPECT_TRUE(mended.FlushAll(db_));
    EXPECT_EQ(Row(), "GIB1|" + uuid + "|" + status);
    EXPECT_EQ(mended.SendingHeld(), "");
    mended.Sync();
    EXPECT_FALSE(std::filesystem::exists(dbs_.file));
}

// The record of a send on its way whose "unclear" marking the database refuses after a restart is kept
// whole and holds the sending; it is never dropped while its row lacks its UUID.
TEST_P(RefusedWriteBack, ASendOnItsWayIsNeverDroppedWhileItsRowLacksItsUuid) {
    Refuse("ERP kuralı");
    const PendingWriteBack doubt{
        "1/DTP",
        1001,
        "UPDATE T SET G = :GUID, S = :TEXT WHERE ID = :RID AND IFNULL(G, '') = ''",
        {{"GUID", Variant("aa-uuid-1001")}, {"TEXT", Variant("belirsiz")}, {"RID", Variant(1001)}},
        {}};
    {
        WriteBackJournal journal;
        Started(journal).BeginSending(doubt);  // the process ends while the document is on its way
    }
    for (int start = 0; start < 2; ++start) {
        WriteBackJournal restarted;
        Started(restarted);
        EXPECT_FALSE(restarted.FlushAll(db_));
        EXPECT_TRUE(restarted.HasPending("1/DTP", 1001));
        const std::string held = restarted.SendingHeld();
        EXPECT_NE(held.find("T: G = 'aa-uuid-1001', S = 'belirsiz'"), std::string::npos) << held;
        EXPECT_NE(held.find("veritabanının hatası: \""), std::string::npos) << held;
        EXPECT_NE(held.find("ERP kuralı"), std::string::npos) << held;
        EXPECT_EQ(Row(), "||");
    }
    setup_.ExecSQL("DROP TRIGGER REFUSE_G");
    WriteBackJournal mended;
    EXPECT_TRUE(Started(mended).FlushAll(db_));
    EXPECT_EQ(Row(), "|aa-uuid-1001|belirsiz");
}

INSTANTIATE_TEST_SUITE_P(BothConnectors, RefusedWriteBack,
                         ::testing::Values(platform::db::Provider::Sqlite, platform::db::Provider::Odbc),
                         [](const ::testing::TestParamInfo<platform::db::Provider>& p) {
                             return p.param == platform::db::Provider::Sqlite ? std::string("Sqlite")
                                                                              : std::string("Odbc");
                         });

// A journal whose folder is missing (a root folder not mounted) is not read, holds every send, and is taken
// over once the folder is back: its kept answers go in and the hold ends.
TEST(WriteBackJournal, AJournalWhoseFolderIsMissingHoldsTheSendingUntilItIsBack) {
    TwoDatabases dbs;
    const std::filesystem::path folder = dbs.folder.Path() / "kök";
    const std::filesystem::path file = folder / "writeback.journal";
    const PendingWriteBack answer{
        "1/DTP", 1001, "UPDATE T SET V = :V WHERE ID = 1001", {{"V", Variant("kabul")}}, {}};
    std::filesystem::create_directory(folder);
    {
        WriteBackJournal journal;
        journal.SetFile(file);
        journal.SetDatabase(TwoDatabases::Identity(dbs.a));
        platform::db::Connection gone(platform::db::Provider::Sqlite, (dbs.folder.Path() / "x.db").string());
        EXPECT_EQ(journal.Write(gone, answer), std::nullopt);
    }
    std::filesystem::rename(folder, dbs.folder.Path() / "başka");
    WriteBackJournal journal;
    journal.SetFile(file);
    journal.SetDatabase(TwoDatabases::Identity(dbs.a));
    EXPECT_EQ(journal.Count(), 0u);
    for (int tick = 0; tick < 2; ++tick) {
        journal.LookAgain();
        const std::string held = journal.SendingHeld();
        EXPECT_NE(held.find("'" + folder.string() + "'"), std::string::npos) << held;
        EXPECT_NE(held.find("ServerPrgPath"), std::string::npos) << held;
        EXPECT_THROW(journal.BeginSending(answer), std::runtime_error);
    }
    EXPECT_FALSE(std::filesystem::exists(folder)) << "nothing is made in its place";

    std::filesystem::rename(dbs.folder.Path() / "başka", folder);
    journal.LookAgain();
    EXPECT_EQ(journal.SendingHeld(), "");
    platform::db::Connection a(platform::db::Provider::Sqlite, dbs.a.string());
    a.Open();
    EXPECT_TRUE(journal.FlushAll(a));
    EXPECT_EQ(ValueOf(a, "SELECT V FROM T WHERE ID = 1001"), "kabul");
}

// The hold of lines kept aside lists each line: what it records, the kind by the GUID column it writes, the
// receipt, the UUID the document went out with, and whether a later "D" line closed it, so that the operator
// knows which lines still need a look at the integrator.
TEST(WriteBackJournal, TheHoldListsEachLineKeptAsideWithItsKindUuidAndWhetherItWasClosed) {
    TwoDatabases dbs;
    const auto sending = [](const std::string& table, const std::string& guid, int receipt,
                            const std::string& uuid) {
        return PendingWriteBack{
            "1/DTP",
            receipt,
            "UPDATE " + table + " SET " + guid + " = :GUID, EENVGUID = :ENV WHERE RECEIPTID = :RID",
            {{"ENV", Variant("zarf")}, {"GUID", Variant(uuid)}, {"RID", Variant(receipt)}},
            {}};
    };
    {
        WriteBackJournal journal;
        journal.SetFile(dbs.file);
        journal.BeginSending(sending("INVOICE", "EARCHGUID", 1001, "uuid-1001"));
        journal.EndSending("1/DTP", 1001);
        journal.BeginSending(sending("DELIVERY", "EDESGUID", 2002, "uuid-2002 <&>"));
        journal.Sync();
    }
    // As the version before checksums wrote them.
    std::string text;
    const std::string sealed = ReadFileBytes(dbs.file);
    for (std::size_t at = 0; at < sealed.size();) {
        const std::size_t end = sealed.find('\n', at);
        const std::string line = sealed.substr(at, end - at);
        text += line.substr(0, line.rfind('\t')) + "\n";
        at = end + 1;
    }
    platform::host::ReplaceFileAtomically(dbs.file, text, 0600);
    WriteBackJournal restarted;
    restarted.SetFile(dbs.file);
    const std::string held = restarted.SendingHeld();
    for (const std::string& said :
         {std::string("dosyasında 3 satır var"), std::string("Denetlenecek açık satır: 1 / 2."),
          std::string(
              "1. satır S 1 (gönderim kaydı): e-Arşiv Fatura (INVOICE.EARCHGUID), RECEIPTID 1001, UUID "
              "'uuid-1001', 2. satırdaki D 1 ile kapanmış"),
          std::string("3. satır S 2 (gönderim kaydı): e-İrsaliye (DELIVERY.EDESGUID), RECEIPTID 2002, UUID "
                      "'uuid-2002 <&>', açık: entegratörde denetleyin"),
          std::string("AUTOSENDED = 1")}) {
        EXPECT_NE(held.find(said), std::string::npos) << said << "\n" << held;
    }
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
    EXPECT_EQ(ReadFileBytes(built), "<Invoice/>");
    EXPECT_EQ(platform::host::DeferredFileCount(), 1u);
    WriteBackJournal journal;
    journal.SetFile(folder.Path() / "writeback.journal");
    const PendingWriteBack answer{
        "1/DTP", 1, "UPDATE T SET V = :V WHERE ID = 1", {{"V", Variant("gönderildi")}}, {}};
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
    const std::size_t logged = ReadFileBytes(GetLogFileName()).size();
    platform::db::Connection fresh(platform::db::Provider::Sqlite, database.string());
    fresh.Open();
    fresh.ExecScript(schema);
    EXPECT_TRUE(journal.Flush(fresh, "1/DTP"));
    EXPECT_NE(ReadFileBytes(GetLogFileName()).substr(logged).find(loop.string()), std::string::npos);
    platform::db::Query q;
    q.SetConnection(&fresh);
    q.SetSQL("SELECT V FROM T WHERE ID = 1");
    q.Open();
    EXPECT_EQ(q.Fields(0).AsString(), "gönderildi");
}

}  // namespace
}  // namespace morvant::foundation
