#include "foundation/WriteBackJournal.h"

#include <algorithm>
#include <exception>
#include <map>
#include <stdexcept>
#include <system_error>

#include "foundation/DocumentDue.h"
#include "foundation/LogFile.h"
#include "foundation/WriteBackJournalLines.h"
#include "foundation/WriteBackJournalTexts.h"
#include "platform/db/Query.h"
#include "platform/host/CaseFold.h"

// The write-back journal itself: running a write-back or keeping it, replaying what was kept before the same
// account sends again, a document's write-back as one commit, and the records of sends on their way. Its file
// (finding, refusing, taking over and writing it) is WriteBackJournalFile.cpp's, the shape of its lines
// WriteBackJournalLines', what the operator is told WriteBackJournalTexts', and how an accepted document's
// row is read back DocumentDue's.
namespace morvant::foundation {

namespace {

std::int64_t Execute(platform::db::Connection& Db, const PendingWriteBack& Entry) {
    if (!Db.Connected()) {
        throw platform::db::DatabaseError("Connection is lost", "08S01");
    }
    platform::db::Query statement;
    statement.SetConnection(&Db);
    statement.SetSQL(Entry.Sql);
    for (const auto& [name, value] : Entry.Params) {
        statement.ParamByName(name).SetValue(value);
    }
    return statement.ExecSQL();
}

}  // namespace

std::string WriteBackAccount(int CompanyID, const std::string& AccountCode) {
    return std::to_string(CompanyID) + "/" + AccountCode;
}

bool IsTransientDatabaseFailure(const platform::db::Connection& Db, const std::exception& Error) {
    return !Db.Connected() || platform::db::IsUnavailableFailure(Db, Error);
}

std::string DatabaseIdentity(bool Sqlite, const std::string& FileOrServer, const std::string& DatabaseName) {
    if (Sqlite) {
        std::error_code ec;
        const std::filesystem::path absolute = std::filesystem::weakly_canonical(FileOrServer, ec);
        return "SQLite:" + (ec ? FileOrServer : absolute.string());
    }
    return "ODBC:" + platform::host::AsciiLower(FileOrServer) + "/" + DatabaseName;
}

void WriteBackJournal::SetDatabase(const std::string& Identity) {
    database_ = Identity;
    bool adopted = false;
    std::map<std::string, std::size_t> foreign;
    for (Entry& entry : entries_) {
        if (entry.Statement.Database.empty()) {
            entry.Statement.Database = Identity;
            adopted = true;
        } else if (entry.Statement.Database != Identity) {
            ++foreign[entry.Statement.Database];
        }
    }
    if (adopted && OnDisk()) {
        Rewrite();
    }
    for (const auto& [other, count] : foreign) {
        if (reportedDatabases_.insert(other).second) {
            Log(std::to_string(count) + " saklanan cevap başka bir veritabanına ait (" + other +
                    "); bu veritabanına (" + Identity + ") yazılmayacak, kendi veritabanını bekliyor.",
                2);
        }
    }
}

std::size_t WriteBackJournal::Count() const {
    std::size_t count = 0;
    for (const Entry& entry : entries_) {
        count += 1 + entry.Rest.size();
    }
    return count;
}

std::string WriteBackJournal::SendingHeld() const {
    if (!refused_.empty()) {
        return refused_ + " " + kJournalRefusedText;
    }
    if (!unseen_.empty()) {
        return unseen_;
    }
    const std::string held = AsideHold(AsideFile());
    const std::string refused = RefusedText();
    return held.empty() ? refused : refused.empty() ? held : held + " " + refused;
}

// The kept write-backs of the database in use that it refused: each one's document, the values it writes
// and the database's own error, and what to mend.
std::string WriteBackJournal::RefusedText() const {
    constexpr std::size_t kShown = 5;
    std::string text;
    std::size_t count = 0;
    for (const Entry& entry : entries_) {
        if (!Mine(entry) || entry.Refusal.empty()) {
            continue;
        }
        if (++count <= kShown) {
            text += (count == 1 ? "" : " ") + std::to_string(count) + ") " +
                    ShownWriteBack(entry.Statement, entry.Rest) + "; veritabanının hatası: \"" +
                    entry.Refusal + "\".";
        }
    }
    if (count == 0) {
        return {};
    }
    if (count > kShown) {
        text += " (ve " + std::to_string(count - kShown) + " cevap daha)";
    }
    return "Veritabanı " + std::to_string(count) +
           " belgenin entegratörden gelen cevabını yazmayı reddetti: " + text + " " + kRefusedWriteBackText +
           "'" + file_.string() + "'.";
}

bool WriteBackJournal::Mine(const Entry& E) const {
    return E.Statement.Database == database_;
}

std::optional<std::int64_t> WriteBackJournal::Write(platform::db::Connection& Db,
                                                    PendingWriteBack Statement) {
    // Kept or written, the answer outlives a power cut from here on; so must the document's file. Its folder
    // waits for the tick's end: the row and the send's record hold the UUID it is built again with.
    foundation::FlushDeferredFiles(platform::host::DeferredFolders::Later);
    Statement.Database = database_;
    const bool inUnit = unit_ && unit_->Db == &Db && IsSending(Statement.Account, Statement.ReceiptID);
    // A document's write-back without a record of its send: no request left (its record could not be kept,
    // or the document was never handed over), so what waits is only its state.
    const bool sent = !(unit_ && unit_->Db == &Db && !inUnit);
    if (inUnit && !unit_->Failed && HasPending(Statement.Account)) {
        unit_->Written.push_back(std::move(Statement));
        FailUnit("önceki cevaplar bekliyor");
        return std::nullopt;
    }
    if (inUnit && unit_->Failed) {
        // The rest of a write-back that could not go in goes with it, all of it or none.
        unit_->Written.push_back(std::move(Statement));
        return std::nullopt;
    }
    if (HasPending(Statement.Account)) {
        Keep(std::move(Statement), "önceki cevaplar bekliyor", {}, sent);
        return std::nullopt;
    }
    try {
        if (inUnit && !unit_->Active) {
            Db.BeginWrites();
            unit_->Active = true;
        }
        const std::int64_t rows = Execute(Db, Statement);
        // Replaced while the statement ran: the rows may have gone into the old file.
        if (!Db.Connected()) {
            if (inUnit) {
                unit_->Written.push_back(std::move(Statement));
                FailUnit("veritabanı bağlantısı kayboldu");
            } else {
                Keep(std::move(Statement), "veritabanı bağlantısı kayboldu", {}, sent);
            }
            return std::nullopt;
        }
        if (inUnit) {
            unit_->Written.push_back(std::move(Statement));
        }
        return rows;
    } catch (const std::exception& e) {
        const bool passing = IsTransientDatabaseFailure(Db, e);
        if (inUnit) {
            // A document's write-back is never cut: what went in before is rolled back, and all of it is
            // kept, refused or not.
            unit_->Written.push_back(std::move(Statement));
            FailUnit(e.what(), !passing);
            return std::nullopt;
        }
        if (!passing) {
            throw;
        }
        Keep(std::move(Statement), e.what(), {}, sent);
        return std::nullopt;
    }
}

void WriteBackJournal::BeginDocument(platform::db::Connection& Db) {
    EndDocument();
    unit_ = Unit{&Db, false, false, false, {}, {}};
}

bool WriteBackJournal::EndDocument(const RowReadBack* ReadBack) {
    if (!unit_) {
        return true;
    }
    if (unit_->Active && ReadBack != nullptr) {
        ReadBackRow(*ReadBack);
    }
    if (unit_->Active) {
        try {
            unit_->Db->CommitWrites();
            unit_->Active = false;
        } catch (const std::exception& e) {
            FailUnit(e.what(), !IsTransientDatabaseFailure(*unit_->Db, e));
        }
    }
    const bool committed = !unit_->Failed;
    KeepFailedUnit(ReadBack);
    unit_.reset();
    return committed;
}

// The document's transaction failed: none of its statements is in the database. They, and the rest of the
// document's write-back that follows, are kept together when the document ends; until then the send's
// record on disk stands for them.
void WriteBackJournal::FailUnit(const std::string& Reason, bool Refused) {
    if (unit_->Active) {
        unit_->Db->RollbackWrites();
        unit_->Active = false;
    }
    unit_->Failed = true;
    unit_->Refused = Refused;
    unit_->Reason = Reason;
}

// The failed write-back as one entry, in its order: one line, executed all or not at all.
void WriteBackJournal::KeepFailedUnit(const RowReadBack* Proof) {
    if (!unit_->Failed || unit_->Written.empty()) {
        return;
    }
    std::vector<PendingWriteBack> written = std::move(unit_->Written);
    unit_->Written.clear();
    PendingWriteBack head = std::move(written.front());
    written.erase(written.begin());
    const bool sent = IsSending(head.Account, head.ReceiptID);
    Keep(std::move(head), unit_->Reason, std::move(written), sent,
         Proof != nullptr ? std::optional<RowReadBack>(*Proof) : std::nullopt);
    if (unit_->Refused) {
        NoteRefusal(entries_.back(), unit_->Reason);
    }
}

// Said in the file too: a restart still knows that it was refused, and says so when it goes in.
void WriteBackJournal::NoteRefusal(Entry& E, const std::string& Reason) {
    if (E.Refusal == Reason) {
        return;
    }
    E.Refusal = Reason;
    if (!OnDisk()) {
        return;
    }
    try {
        AppendLine(JournalRefusalLine(E.Id, Reason), false);
    } catch (const std::exception& e) {
        Log(std::string("Saklanan cevaplar dosyaya yazılamadı: ") + e.what(), 1);
    }
}

void WriteBackJournal::AbandonDocument(const std::string& Reason) {
    if (!unit_) {
        return;
    }
    if (!unit_->Failed) {
        try {
            FailUnit(Reason);
        } catch (const std::exception& e) {
            // The connection that would roll it back is gone, and with it what went in.
            unit_->Active = false;
            unit_->Failed = true;
            unit_->Reason = Reason + ": " + e.what();
        }
    }
    KeepFailedUnit();
    unit_.reset();
}

void WriteBackJournal::ReadBackRow(const RowReadBack& ReadBack) {
    try {
        const RowReadOut out = ReadRowOut(*unit_->Db, ReadBack);
        if (!out.Refusal.empty()) {
            FailUnit(out.Refusal, true);
        }
    } catch (const std::exception& e) {
        FailUnit(e.what(), !IsTransientDatabaseFailure(*unit_->Db, e));
    }
}

// One kept write-back, in the transaction Flush began: its statements, then its row read back as the first
// write was. Raises when it cannot go in (the transaction is then rolled back and all of it stays). False
// when its row is gone: logged as the live write-back logs it, nothing is left to write or send again.
bool WriteBackJournal::WriteKept(platform::db::Connection& Db, const Entry& E) {
    std::vector<const PendingWriteBack*> statements{&E.Statement};
    for (const PendingWriteBack& next : E.Rest) {
        statements.push_back(&next);
    }
    for (const PendingWriteBack* statement : statements) {
        const std::int64_t rows = Execute(Db, *statement);
        if (!Db.Connected()) {
            throw platform::db::DatabaseError("Connection is lost", "08S01");
        }
        if (E.Proof) {
            // The row read back below tells what went in, whatever each statement counted.
            continue;
        }
        if (rows == 0 && RowIgnoredTheUpdate(Db, statement->Sql, statement->Params)) {
            throw std::runtime_error(ChangedNoRowText("RECEIPTID = " + std::to_string(statement->ReceiptID)));
        }
        if (rows == 0) {
            Log("Saklanan cevabın satırı bulunamadı (RECEIPTID = " + std::to_string(statement->ReceiptID) +
                    "): " + statement->Sql,
                2);
        }
    }
    if (!E.Proof) {
        return true;
    }
    const RowReadOut out = ReadRowOut(Db, *E.Proof);
    if (!out.Refusal.empty()) {
        throw std::runtime_error(out.Refusal);
    }
    return !out.Gone;
}

bool WriteBackJournal::Flush(platform::db::Connection& Db, const std::string& Account) {
    if (HasPending(Account)) {
        FlushDeferredFiles();
    }
    bool changed = false;
    bool complete = true;
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (it->Statement.Account != Account || !Mine(*it)) {
            ++it;
            continue;
        }
        // A write-back goes in whole, as one commit; cut short, all of it stays and is written again.
        bool begun = false;
        bool carried = true;
        try {
            Db.BeginWrites();
            begun = true;
            carried = WriteKept(Db, *it);
            Db.CommitWrites();
            begun = false;
        } catch (const std::exception& e) {
            if (begun) {
                Db.RollbackWrites();
            }
            // Nothing of it went in, and all of it stays, to be written before anything is sent again. One
            // the database refuses holds its sending until it goes in; the hold's line names it on every
            // tick.
            if (!IsTransientDatabaseFailure(Db, e)) {
                NoteRefusal(*it, e.what());
            }
            complete = false;
            break;
        }
        // Said only of a row read back with what it must show (or of a write-back that has nothing to show).
        if (!it->Refusal.empty() && carried) {
            Log("Veritabanının reddettiği cevap yazıldı: " + ShownWriteBack(it->Statement, it->Rest), 0);
        }
        const std::uint64_t id = it->Id;
        it = entries_.erase(it);
        Dropped(id);
        changed = true;
    }
    if (changed) {
        Sync();
    }
    return complete;
}

bool WriteBackJournal::FlushAll(platform::db::Connection& Db) {
    std::vector<std::string> accounts;
    for (const auto& entry : entries_) {
        if (Mine(entry) &&
            std::find(accounts.begin(), accounts.end(), entry.Statement.Account) == accounts.end()) {
            accounts.push_back(entry.Statement.Account);
        }
    }
    bool complete = true;
    for (const auto& account : accounts) {
        complete = Flush(Db, account) && complete;
    }
    return complete;
}

bool WriteBackJournal::HasPending(const std::string& Account) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [&](const Entry& e) { return Mine(e) && e.Statement.Account == Account; });
}

bool WriteBackJournal::HasPending(const std::string& Account, int ReceiptID) const {
    return std::any_of(entries_.begin(), entries_.end(), [&](const Entry& e) {
        return Mine(e) && e.Statement.Account == Account && e.Statement.ReceiptID == ReceiptID;
    });
}

void WriteBackJournal::BeginSending(PendingWriteBack Doubt, std::optional<RowReadBack> Proof) {
    if (!refused_.empty()) {
        throw std::runtime_error(refused_);
    }
    if (const std::string held = SendingHeld(); !held.empty()) {
        throw std::runtime_error(held);
    }
    EndSending(Doubt.Account, Doubt.ReceiptID);
    Doubt.Database = database_;
    Entry entry{nextId_++, true, std::move(Doubt), {}, std::move(Proof), {}};
    if (OnDisk()) {
        Append(entry, true);
    }
    sending_.push_back(std::move(entry));
}

void WriteBackJournal::EndSending(const std::string& Account, int ReceiptID) {
    for (auto it = sending_.begin(); it != sending_.end();) {
        if (it->Statement.Account == Account && it->Statement.ReceiptID == ReceiptID) {
            const std::uint64_t id = it->Id;
            it = sending_.erase(it);
            Dropped(id);
        } else {
            ++it;
        }
    }
}

void WriteBackJournal::AbandonSending(const std::string& Account, int ReceiptID) {
    for (auto it = sending_.begin(); it != sending_.end();) {
        if (it->Statement.Account == Account && it->Statement.ReceiptID == ReceiptID) {
            // On disk it stays a send on its way, which a restart writes as this statement too.
            it->Sending = false;
            entries_.push_back(std::move(*it));
            it = sending_.erase(it);
        } else {
            ++it;
        }
    }
}

bool WriteBackJournal::IsSending(const std::string& Account, int ReceiptID) const {
    return std::any_of(sending_.begin(), sending_.end(), [&](const Entry& e) {
        return e.Statement.Account == Account && e.Statement.ReceiptID == ReceiptID;
    });
}

// One line says where the answer is, once that is known: on disk, or only in memory.
void WriteBackJournal::Keep(PendingWriteBack Statement, const std::string& Reason,
                            std::vector<PendingWriteBack> Rest, bool Sent, std::optional<RowReadBack> Proof) {
    const std::string receipt = " (RECEIPTID = " + std::to_string(Statement.ReceiptID) + ") ";
    entries_.push_back(Entry{nextId_++, false, std::move(Statement), std::move(Rest), std::move(Proof), {}});
    std::string notKept = file_.empty() ? std::string("saklanan cevaplar dosyası yok") : refused_;
    if (OnDisk()) {
        try {
            Append(entries_.back(), true);
        } catch (const std::exception& e) {
            notKept = std::string("Saklanan cevaplar dosyaya yazılamadı: ") + e.what();
        }
    }
    if (notKept.empty()) {
        Log(std::string(kJournalKeptText) + receipt + Reason + "\r\n" + file_.string(), 2);
    } else {
        Log(std::string(Sent ? kJournalNotKeptText : kJournalNotSentNotKeptText) + receipt + Reason + "\r\n" +
                notKept,
            1);
    }
}

std::string WriteBackJournal::Serialize(const std::vector<PendingWriteBack>& Entries) {
    std::string text;
    std::uint64_t id = 0;
    for (const auto& entry : Entries) {
        text += JournalLineOf('K', ++id, entry);
    }
    return text;
}

std::vector<PendingWriteBack> WriteBackJournal::Parse(const std::string& Text) {
    std::vector<std::pair<std::uint64_t, PendingWriteBack>> live;
    ForEachJournalLine(Text, [&](const std::string& line) {
        JournalLine parsed = ParseJournalLine(UnsealedJournalLine(line));
        if (parsed.Kind == 'D') {
            std::erase_if(live, [&](const auto& e) { return e.first == parsed.Id; });
        } else if (parsed.Kind != 'R') {
            live.emplace_back(parsed.Id, std::move(parsed.Statement));
            for (PendingWriteBack& next : parsed.Rest) {
                live.emplace_back(parsed.Id, std::move(next));
            }
        }
    });
    std::vector<PendingWriteBack> entries;
    for (auto& [id, entry] : live) {
        entries.push_back(std::move(entry));
    }
    return entries;
}

platform::host::ReplaceOptions DeferredFileOptions() {
    platform::host::ReplaceOptions options;
    options.Flush = platform::host::FileFlush::Deferred;
    options.CreateFolders = true;
    return options;
}

void FlushDeferredFiles(platform::host::DeferredFolders Folders) {
    for (const auto& failure : platform::host::FlushDeferredFiles(Folders)) {
        Log("Belge dosyası diske yazılamadı: '" + failure.File.string() + "' " + failure.Error.message(), 1);
    }
}

WriteBackJournal& PendingWriteBacks() {
    static WriteBackJournal journal;
    return journal;
}

}  // namespace morvant::foundation
