#include "foundation/WriteBackJournal.h"

#include <algorithm>
#include <cstdio>
#include <exception>
#include <fstream>
#include <sstream>

#include "foundation/FileUtils.h"
#include "foundation/LogFile.h"
#include "platform/db/Query.h"

namespace morvant::foundation {

namespace {

using platform::db::DateTime;
using platform::db::Variant;
using platform::db::VarType;

constexpr const char* kKeptText =
    "Entegratörün cevabı veritabanına yazılamadı; saklandı, hesap yeniden göndermeden önce yazılacak.";

std::string Encode(std::string_view text) {
    std::string out = EncodeBase64Lines(text);
    out.erase(std::remove_if(out.begin(), out.end(), [](char c) { return c == '\r' || c == '\n'; }),
              out.end());
    return out.empty() ? "-" : out;
}

std::string Decode(const std::string& field) {
    return field == "-" ? std::string() : Base64ToAnsiString(field);
}

std::string EncodeValue(const Variant& v) {
    char buffer[64];
    switch (v.Type()) {
        case VarType::Empty:
        case VarType::Null:
            return "N";
        case VarType::Boolean:
            return v.GetBoolean() ? "B1" : "B0";
        case VarType::Integer:
            return "I" + std::to_string(v.GetInteger());
        case VarType::Float:
            std::snprintf(buffer, sizeof buffer, "F%.17g", v.GetFloat());
            return buffer;
        case VarType::DateTime:
            std::snprintf(buffer, sizeof buffer, "D%.17g", v.GetDateTime().Days());
            return buffer;
        case VarType::String:
            return "S" + Encode(v.GetString());
    }
    return "N";
}

Variant DecodeValue(const std::string& field) {
    if (field.empty()) {
        throw std::runtime_error("empty value");
    }
    const std::string rest = field.substr(1);
    switch (field[0]) {
        case 'N':
            return Variant::Null();
        case 'B':
            return Variant(rest == "1");
        case 'I':
            return Variant(static_cast<long long>(std::stoll(rest)));
        case 'F':
            return Variant(std::stod(rest));
        case 'D':
            return Variant(DateTime(std::stod(rest)));
        case 'S':
            return Variant(Decode(rest));
        default:
            throw std::runtime_error("unknown value kind");
    }
}

std::vector<std::string> SplitTabs(const std::string& line) {
    std::vector<std::string> parts;
    std::size_t at = 0;
    for (;;) {
        const std::size_t tab = line.find('\t', at);
        parts.push_back(line.substr(at, tab == std::string::npos ? std::string::npos : tab - at));
        if (tab == std::string::npos) {
            return parts;
        }
        at = tab + 1;
    }
}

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

void WriteBackJournal::SetFile(const std::filesystem::path& File) {
    if (File == file_) {
        return;
    }
    file_ = File;
    std::error_code ec;
    if (file_.empty() || !std::filesystem::is_regular_file(file_, ec)) {
        if (!entries_.empty()) {
            Save();
        }
        return;
    }
    try {
        std::vector<PendingWriteBack> stored = Parse(ReadFileToUtf8String(file_.string()));
        entries_.insert(entries_.begin(), std::make_move_iterator(stored.begin()),
                        std::make_move_iterator(stored.end()));
        if (!stored.empty()) {
            Log(std::to_string(stored.size()) + " saklanan cevap yazılmayı bekliyor: '" + file_.string() +
                    "'",
                2);
        }
    } catch (const std::exception& e) {
        Log("'" + file_.string() + "' okunamadı: " + e.what(), 1);
    }
}

std::optional<std::int64_t> WriteBackJournal::Write(platform::db::Connection& Db, PendingWriteBack Entry) {
    // Kept or written, the answer outlives a power cut from here on; so must the document's file.
    FlushDeferredFiles();
    if (HasPending(Entry.Account)) {
        Keep(std::move(Entry), "önceki cevaplar bekliyor");
        return std::nullopt;
    }
    try {
        const std::int64_t rows = Execute(Db, Entry);
        // Replaced while the statement ran: the rows may have gone into the old file.
        if (!Db.Connected()) {
            Keep(std::move(Entry), "veritabanı bağlantısı kayboldu");
            return std::nullopt;
        }
        return rows;
    } catch (const std::exception& e) {
        if (!IsTransientDatabaseFailure(Db, e)) {
            throw;
        }
        Keep(std::move(Entry), e.what());
        return std::nullopt;
    }
}

bool WriteBackJournal::Flush(platform::db::Connection& Db, const std::string& Account) {
    if (HasPending(Account)) {
        FlushDeferredFiles();
    }
    bool changed = false;
    bool complete = true;
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (it->Account != Account) {
            ++it;
            continue;
        }
        try {
            const std::int64_t rows = Execute(Db, *it);
            if (!Db.Connected()) {
                complete = false;
                break;
            }
            if (rows == 0) {
                Log("Saklanan cevabın satırı bulunamadı (RECEIPTID = " + std::to_string(it->ReceiptID) +
                        "): " + it->Sql,
                    2);
            }
        } catch (const std::exception& e) {
            if (IsTransientDatabaseFailure(Db, e)) {
                complete = false;
                break;
            }
            // It will never go in; the log keeps the answer for the operator.
            Log("Saklanan cevap yazılamadı ve bırakıldı (RECEIPTID = " + std::to_string(it->ReceiptID) +
                    "): " + e.what() + "\r\n" + it->Sql,
                1);
        }
        it = entries_.erase(it);
        changed = true;
    }
    if (changed) {
        Save();
    }
    return complete;
}

bool WriteBackJournal::FlushAll(platform::db::Connection& Db) {
    std::vector<std::string> accounts;
    for (const auto& entry : entries_) {
        if (std::find(accounts.begin(), accounts.end(), entry.Account) == accounts.end()) {
            accounts.push_back(entry.Account);
        }
    }
    bool complete = true;
    for (const auto& account : accounts) {
        complete = Flush(Db, account) && complete;
    }
    return complete;
}

bool WriteBackJournal::HasPending(const std::string& Account) const {
    return std::any_of(entries_.begin(), entries_.end(), [&](const auto& e) { return e.Account == Account; });
}

bool WriteBackJournal::HasPending(const std::string& Account, int ReceiptID) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [&](const auto& e) { return e.Account == Account && e.ReceiptID == ReceiptID; });
}

void WriteBackJournal::Keep(PendingWriteBack Entry, const std::string& Reason) {
    Log(std::string(kKeptText) + " (RECEIPTID = " + std::to_string(Entry.ReceiptID) + ") " + Reason, 2);
    entries_.push_back(std::move(Entry));
    Save();
}

void WriteBackJournal::Save() {
    if (file_.empty()) {
        return;
    }
    try {
        if (entries_.empty()) {
            std::error_code ec;
            std::filesystem::remove(file_, ec);
            return;
        }
        platform::host::ReplaceFileAtomically(file_, Serialize(entries_), 0600);
    } catch (const std::exception& e) {
        // The entries stay in memory and are written before the account sends again all the same.
        Log(std::string("Saklanan cevaplar dosyaya yazılamadı: ") + e.what(), 1);
    }
}

std::string WriteBackJournal::Serialize(const std::vector<PendingWriteBack>& Entries) {
    std::string text;
    for (const auto& entry : Entries) {
        text += Encode(entry.Account) + "\t" + std::to_string(entry.ReceiptID) + "\t" + Encode(entry.Sql);
        for (const auto& [name, value] : entry.Params) {
            text += "\t" + Encode(name) + "\t" + EncodeValue(value);
        }
        text += "\n";
    }
    return text;
}

std::vector<PendingWriteBack> WriteBackJournal::Parse(const std::string& Text) {
    std::vector<PendingWriteBack> entries;
    std::istringstream in(Text);
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty()) {
            continue;
        }
        const std::vector<std::string> parts = SplitTabs(line);
        if (parts.size() < 3 || parts.size() % 2 == 0) {
            throw std::runtime_error("bozuk satır");
        }
        PendingWriteBack entry;
        entry.Account = Decode(parts[0]);
        entry.ReceiptID = std::stoi(parts[1]);
        entry.Sql = Decode(parts[2]);
        for (std::size_t i = 3; i + 1 < parts.size(); i += 2) {
            entry.Params.emplace_back(Decode(parts[i]), DecodeValue(parts[i + 1]));
        }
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

void FlushDeferredFiles() {
    for (const auto& failure : platform::host::FlushDeferredFiles()) {
        Log("Belge dosyası diske yazılamadı: '" + failure.File.string() + "' " + failure.Error.message(), 1);
    }
}

WriteBackJournal& PendingWriteBacks() {
    static WriteBackJournal journal;
    return journal;
}

}  // namespace morvant::foundation
