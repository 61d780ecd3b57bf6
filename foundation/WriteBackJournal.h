#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "foundation/DocumentDue.h"
#include "platform/db/Connection.h"
#include "platform/db/Variant.h"
#include "platform/host/AppendFile.h"
#include "platform/host/AtomicFile.h"
#include "platform/host/FileIdentity.h"

// What an integrator accepted must reach the database. A statement that writes an answer back and cannot be
// run now (the connection is gone, the database file was replaced, the disk is full) is kept here, in memory
// and in a journal file of the root folder, and is written before the same account sends again.
//
// The journal also holds, while a document is on its way, the statement that records it as sent with an
// unclear outcome (its UUID and a status text naming the doubt). It is kept durably before the request leaves
// and dropped once the send's outcome is written; a process that ends before that finds it at its next start
// and writes it, so the document is never sent again under another UUID.
//
// The journal itself (keeping, replaying and dropping write-backs) is in WriteBackJournal.cpp, its file's
// life in WriteBackJournalFile.cpp, its line format in WriteBackJournalLines and what the operator reads of
// it in WriteBackJournalTexts; the row read-back is DocumentDue's.
namespace morvant::foundation {

struct PendingWriteBack {
    std::string Account;  // the sending account: "<COMPANYID>/<ENTEGRATORCODE>"
    int ReceiptID = 0;
    std::string Sql;  // in the system's dialect, with :NAME parameters
    std::vector<std::pair<std::string, platform::db::Variant>> Params;
    // The database the statement belongs to (DatabaseIdentity); empty for an entry kept before the service
    // opened any database: such an entry is taken by the first database the service opens.
    std::string Database;
};

// The account key of the journal.
std::string WriteBackAccount(int CompanyID, const std::string& AccountCode);

// The largest journal file that is read. The file holds only what is not yet written back: a few statements
// of each account whose answers wait (an account with kept answers sends nothing until they are written) and
// the one send on its way, each line some hundred bytes to a few kB, and it is written anew, without its done
// records, every 4096 lines; so it stays far below this. Anything larger is no journal of ours, and reading
// it would only fill the memory.
inline constexpr std::uintmax_t MaxWriteBackJournalBytes = 64 * 1024 * 1024;

class WriteBackJournal {
  public:
    // Where the journal is kept; the entries of a file already there are taken over (a restart), and a send
    // that was on its way when the process ended becomes a statement to write. A line that cannot be read,
    // or whose checksum does not hold (or that has none), is never executed: it is kept aside in
    // "<file>.unreadable" (added to, never overwritten), the log says so, and sending waits (SendingHeld).
    // A line holds a document's whole write-back, so nothing of a document is executed without the rest.
    // The write-backs an earlier program kept (one a line, or one statement a line) go aside as well: they
    // do not say what their row must show once they are in, so a replay could not tell a row that took the
    // answer from one that lost it again.
    // A file that is no regular file (a folder, a device, a named pipe, a symbolic link whatever it points
    // to), another user's file, a file with another name too (a hard link) or one larger than
    // MaxWriteBackJournalBytes is refused without being followed, read or waited on, judged by the file
    // opened (never by a look at the name before): the log says why, it is left as it is, and no send may
    // begin (BeginSending raises) until a later SetFile finds it sound. The file of unreadable lines is never
    // followed either: a link, another user's file or another name there holds the sending, named, unread.
    // A file whose folder cannot be found (a root folder that is missing, or not mounted) is not read either:
    // the journal it holds would not be seen, so no send may begin until LookAgain finds the folder.
    void SetFile(const std::filesystem::path& File);
    // Before a tick sends: looks again for the folder of a journal that could not be found, and takes over
    // its file once it is there; and when the folder or the file is no longer the one read or written (a
    // share mounted over an empty mount point, a folder swapped, the file replaced or removed), reads the
    // journal found there now, keeping what this process holds, before anything is sent. Nothing else.
    void LookAgain();
    const std::filesystem::path& File() const { return file_; }

    // The database statements now go to (see DatabaseIdentity). Only its own entries are written into it;
    // the entries of another database wait for that one, and the log says so once.
    void SetDatabase(const std::string& Identity);
    const std::string& Database() const { return database_; }

    // Runs the statement, or keeps it when the database cannot take it now. The rows it changed, or nothing
    // when it was kept. A statement of an account that has kept ones waits behind them. Any other failure
    // (a wrong statement) is raised.
    std::optional<std::int64_t> Write(platform::db::Connection& Db, PendingWriteBack Statement);

    // Writes the account's kept write-backs in their order, each as one transaction. True when none is left
    // for the account; false when the database still cannot take them: they stay whole. One the database
    // refuses (a trigger, a constraint, a value too long for its column, a missing permission: anything
    // that does not pass by itself) is never cut or dropped: it stays, and holds the sending of its database
    // (SendingHeld) until a later Flush gets it in.
    bool Flush(platform::db::Connection& Db, const std::string& Account);
    // Every account's, as Flush.
    bool FlushAll(platform::db::Connection& Db);

    // Kept statements of the account for the database in use.
    bool HasPending(const std::string& Account) const;
    bool HasPending(const std::string& Account, int ReceiptID) const;
    // Kept statements, of any database.
    std::size_t Count() const;

    // Why no document may be sent now, or empty: the journal file was refused, its folder cannot be found,
    // lines were kept aside in "<file>.unreadable" and that file is still there (a restart keeps the hold;
    // removing or renaming the file ends it), or the database in use refused a kept write-back (the text
    // names each one's document, the values it writes and the database's error). What a line that failed
    // its checksum says cannot be trusted, not even its receipt or its database, so nothing is sent and no
    // account logs in while it holds.
    std::string SendingHeld() const;
    // The file the lines that were kept aside go to.
    std::filesystem::path AsideFile() const;
    // Why no document may be sent as far as the files alone tell, for a process that leaves the journal to
    // the one that serves its root: the journal's folder missing, or lines of it kept aside. Nothing is
    // written, and the journal itself is not read.
    static std::string HeldOnDisk(const std::filesystem::path& File);

    // ---- sends on their way
    // Keeps the statement that records the account's receipt as sent with an unclear outcome, on disk before
    // the call returns; it replaces one kept earlier for the same receipt. Raises when it cannot be kept (the
    // journal file was refused, or cannot be written), and then the request must not leave. Written later,
    // its row is read back against Proof as a kept write-back's is.
    void BeginSending(PendingWriteBack Doubt, std::optional<RowReadBack> Proof = std::nullopt);
    // The send's outcome is written (or kept): the record goes.
    void EndSending(const std::string& Account, int ReceiptID);
    // The send's outcome could not be written: its record becomes a kept statement, written before the
    // account sends again.
    void AbandonSending(const std::string& Account, int ReceiptID);
    bool IsSending(const std::string& Account, int ReceiptID) const;

    // ---- one document's write-back as one commit
    // From here, the statements written for a send on its way (BeginSending) go into the database as one
    // transaction, begun with the first of them, so that a document's answer goes in whole and costs the
    // database one flush. A failure on the way, of any kind, rolls it back and keeps every statement of it,
    // and those that follow, in order, as one write-back; one the database refused holds the sending as a
    // refused kept write-back does (Flush).
    void BeginDocument(platform::db::Connection& Db);
    // Commits what BeginDocument began; false when its statements were kept instead. True when none began.
    // With a read-back, the row is read in the transaction first: a row that did not take the answer, or is
    // still due for sending after it (a trigger that skips the update, clears the UUID or sets the status
    // back to 'OFFL' right after it, without an error), is a refusal, kept whole as any other; a row that is
    // gone (deleted or renumbered by the ERP) is logged as an error naming the document and its UUID, and
    // nothing is kept, since nothing is left to send again. A write-back kept keeps its read-back with it,
    // and each replay is held to it the same way (Flush).
    bool EndDocument(const RowReadBack* ReadBack = nullptr);
    // The document left its write-back on an error: what went in is rolled back and all of it is kept.
    void AbandonDocument(const std::string& Reason);

    // Makes the journal's last changes durable (a dropped record is not flushed at once).
    void Sync();

    // The journal's text form and back (one entry a line, each a write-back of its own); exposed for tests.
    // Parse raises on a line it cannot read or whose checksum does not hold, and answers the statements.
    static std::string Serialize(const std::vector<PendingWriteBack>& Entries);
    static std::vector<PendingWriteBack> Parse(const std::string& Text);

  private:
    // One line of the journal: a statement and the others of the same write-back, executed together.
    struct Entry {
        std::uint64_t Id = 0;
        bool Sending = false;
        PendingWriteBack Statement;
        std::vector<PendingWriteBack> Rest;
        // What the row of an accepted document must show once the write-back is in; none for the state of a
        // document that was not accepted, or a statement written outside a send.
        std::optional<RowReadBack> Proof;
        // The database's error when it last refused the write-back for a reason that does not pass by
        // itself (or the row read back without what it must show); empty when it was not refused.
        std::string Refusal;
    };

    // The statements of the document's write-back that went into its open transaction; once it failed, all
    // of them, and those that follow, are kept as one entry when the document ends.
    struct Unit {
        platform::db::Connection* Db = nullptr;
        bool Active = false;
        bool Failed = false;
        bool Refused = false;  // the database refused a statement: not a failure that passes by itself
        std::string Reason;
        std::vector<PendingWriteBack> Written;
    };

    void Keep(PendingWriteBack Statement, const std::string& Reason, std::vector<PendingWriteBack> Rest = {},
              bool Sent = true, std::optional<RowReadBack> Proof = std::nullopt);
    void NoteRefusal(Entry& E, const std::string& Reason);
    void ReadBackRow(const RowReadBack& ReadBack);
    bool WriteKept(platform::db::Connection& Db, const Entry& E);
    void TakeOver(const std::string& UnseenBefore);
    bool StillOurs() const;
    bool Moved() const;
    void Refuse(const std::string& Reason);
    bool OnDisk() const;
    void FailUnit(const std::string& Reason, bool Refused = false);
    std::string RefusedText() const;
    void KeepFailedUnit(const RowReadBack* Proof = nullptr);
    bool Mine(const Entry& E) const;
    void Append(const Entry& E, bool Durable);
    void AppendLine(const std::string& Line, bool Durable);
    void Dropped(std::uint64_t Id);
    void Rewrite();
    void Load();

    std::filesystem::path file_;
    // The folder and the file as this process last saw them (the file read, created or written anew; none
    // when there was none): a file at the path that is not this one is never removed or replaced.
    std::optional<platform::host::FileIdentity> folderSeen_;
    std::optional<platform::host::FileIdentity> fileSeen_;
    std::string refused_;  // why the file was refused; then nothing is read from or written to it
    std::string unseen_;  // why the file's folder cannot be found; then nothing is read from or written to it
    std::string database_;
    std::vector<Entry> entries_;
    std::vector<Entry> sending_;
    std::uint64_t nextId_ = 1;
    std::size_t lines_ = 0;  // lines in the file, live or not
    platform::host::AppendFile out_;
    std::set<std::string> reportedDatabases_;
    std::optional<Unit> unit_;
};

// The identity of a database for the journal: "SQLite:<absolute file>" or "ODBC:<server>/<database>".
std::string DatabaseIdentity(bool Sqlite, const std::string& FileOrServer, const std::string& DatabaseName);

// Whether a database failure means "not now" (the connection or the storage) rather than a wrong statement.
bool IsTransientDatabaseFailure(const platform::db::Connection& Db, const std::exception& Error);

// How a file is saved that is built again from the database until its document's answer is written back
// (the built document and its package): replaced whole or not at all, missing folders created, its flush to
// disk deferred to FlushDeferredFiles.
platform::host::ReplaceOptions DeferredFileOptions();

// Flushes the files saved with DeferredFileOptions to disk, so that no answer in the database names a
// document whose file a power cut could still empty. Runs before every statement of the journal, so before
// any answer is written back (there with their folders Later); also at the end of a tick and on stop, with
// every folder waiting. A file that cannot be flushed is logged as an error with its name; the answer is
// written all the same.
void FlushDeferredFiles(platform::host::DeferredFolders Folders = platform::host::DeferredFolders::Now);

// The process's journal, shared by the send loop and the adapters.
WriteBackJournal& PendingWriteBacks();

}  // namespace morvant::foundation
