#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/db/Connection.h"
#include "platform/db/Variant.h"
#include "platform/host/AtomicFile.h"

// What an integrator accepted must reach the database. A statement that writes an answer back and cannot be
// run now (the connection is gone, the database file was replaced, the disk is full) is kept here, in memory
// and in a journal file of the root folder, and is written before the same account sends again.
namespace morvant::foundation {

struct PendingWriteBack {
    std::string Account;  // the sending account: "<COMPANYID>/<ENTEGRATORCODE>"
    int ReceiptID = 0;
    std::string Sql;  // in the system's dialect, with :NAME parameters
    std::vector<std::pair<std::string, platform::db::Variant>> Params;
};

// The account key of the journal.
std::string WriteBackAccount(int CompanyID, const std::string& AccountCode);

class WriteBackJournal {
  public:
    // Where the journal is kept; the entries of a file already there are taken over (a restart).
    void SetFile(const std::filesystem::path& File);
    const std::filesystem::path& File() const { return file_; }

    // Runs the statement, or keeps it when the database cannot take it now. The rows it changed, or nothing
    // when it was kept. A statement of an account that has kept ones waits behind them. Any other failure
    // (a wrong statement) is raised.
    std::optional<std::int64_t> Write(platform::db::Connection& Db, PendingWriteBack Entry);

    // Writes the account's kept statements in their order. True when none is left for the account; false
    // when the database still cannot take them (they stay).
    bool Flush(platform::db::Connection& Db, const std::string& Account);
    // Every account's, as Flush.
    bool FlushAll(platform::db::Connection& Db);

    bool HasPending(const std::string& Account) const;
    bool HasPending(const std::string& Account, int ReceiptID) const;
    std::size_t Count() const { return entries_.size(); }

    // The journal's text form and back (one entry a line); exposed for tests.
    static std::string Serialize(const std::vector<PendingWriteBack>& Entries);
    static std::vector<PendingWriteBack> Parse(const std::string& Text);

  private:
    void Keep(PendingWriteBack Entry, const std::string& Reason);
    void Save();

    std::filesystem::path file_;
    std::vector<PendingWriteBack> entries_;
};

// Whether a database failure means "not now" (the connection or the storage) rather than a wrong statement.
bool IsTransientDatabaseFailure(const platform::db::Connection& Db, const std::exception& Error);

// How a file is saved that is built again from the database until its document's answer is written back
// (the built document and its package): replaced whole or not at all, missing folders created, its flush to
// disk deferred to FlushDeferredFiles.
platform::host::ReplaceOptions DeferredFileOptions();

// Flushes the files saved with DeferredFileOptions to disk, so that no answer in the database names a
// document whose file a power cut could still empty. Runs before every statement of the journal, so before
// any answer is written back; also at the end of a tick and on stop. A file that cannot be flushed is logged
// as an error with its name; the answer is written all the same.
void FlushDeferredFiles();

// The process's journal, shared by the send loop and the adapters.
WriteBackJournal& PendingWriteBacks();

}  // namespace morvant::foundation
