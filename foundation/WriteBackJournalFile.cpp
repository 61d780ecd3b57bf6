#include "foundation/WriteBackJournal.h"

#include <algorithm>
#include <cerrno>
#include <exception>
#include <iterator>
#include <map>
#include <stdexcept>
#include <system_error>

#include "foundation/LogFile.h"
#include "foundation/SettingsFiles.h"
#include "foundation/WriteBackJournalLines.h"
#include "foundation/WriteBackJournalTexts.h"
#include "platform/host/OwnFile.h"

// The write-back journal's file life: finding the file and its folder, refusing a file that is no journal of
// ours, taking over what an earlier process kept, setting aside the lines that cannot be trusted, noticing
// that the folder or the file is no longer the one read (a share mounted over its mount point), and writing
// it: a line at a time, and anew, whole, every so often and when what it holds changes its shape. What the
// journal keeps, and when, is WriteBackJournal.cpp's; how a line looks is WriteBackJournalLines'.
namespace morvant::foundation {

namespace {

constexpr std::size_t kRewriteAfterLines = 4096;

// The folder a journal file lies in.
std::filesystem::path JournalFolder(const std::filesystem::path& File) {
    return File.parent_path().empty() ? "." : File.parent_path();
}

std::filesystem::path AsideFileOf(const std::filesystem::path& File) {
    return File.empty() ? File : std::filesystem::path(File.string() + ".unreadable");
}

}  // namespace

void WriteBackJournal::SetFile(const std::filesystem::path& File) {
    // A journal refused earlier, or one whose folder was missing, is judged again: it may have been put right
    // meanwhile.
    if (File == file_ && refused_.empty() && unseen_.empty()) {
        return;
    }
    const std::string unseenBefore = File == file_ ? unseen_ : std::string();
    file_ = File;
    TakeOver(unseenBefore);
}

void WriteBackJournal::TakeOver(const std::string& UnseenBefore) {
    out_.Close();
    refused_.clear();
    unseen_.clear();
    lines_ = 0;
    folderSeen_.reset();
    fileSeen_.reset();
    if (file_.empty()) {
        return;
    }
    // A journal in a folder that is not there is not seen; an empty one made in its place would hide it.
    unseen_ = UnseenJournalFolderText(JournalFolder(file_), file_);
    if (!unseen_.empty()) {
        // Said once; while it lasts, every tick's hold says it again.
        if (unseen_ != UnseenBefore) {
            Log(unseen_, 1);
        }
        return;
    }
    folderSeen_ = platform::host::PathIdentity(JournalFolder(file_));
    Load();
}

void WriteBackJournal::LookAgain() {
    if (!unseen_.empty()) {
        const std::filesystem::path file = file_;
        SetFile(file);
        return;
    }
    // An empty mount point looks like an empty root until the share is mounted over it; what was kept on the
    // share is read before anything is sent, and what this process keeps goes there with it.
    if (OnDisk() && Moved()) {
        Log("'" + file_.string() + kJournalMovedText, 2);
        TakeOver({});
    }
}

bool WriteBackJournal::Moved() const {
    return !platform::host::SameFile(platform::host::PathIdentity(JournalFolder(file_)), folderSeen_) ||
           !StillOurs();
}

bool WriteBackJournal::StillOurs() const {
    return platform::host::SameFile(platform::host::PathIdentity(file_), fileSeen_);
}

void WriteBackJournal::Refuse(const std::string& Reason) {
    // Left as it is: nothing is written over, or added to, what could not be read.
    out_.Close();
    refused_ = Reason;
    Log(Reason + " " + kJournalRefusedText, 1);
}

bool WriteBackJournal::OnDisk() const {
    return !file_.empty() && refused_.empty() && unseen_.empty();
}

void WriteBackJournal::Load() {
    std::vector<Entry> stored;
    // A link, a folder, device or named pipe, another user's file, another name of a file or a file far
    // larger than any journal is no journal of ours: judged by the file opened, it is not followed, read or
    // written (appending would refuse it too).
    platform::host::OwnFileContent read =
        platform::host::ReadOwnFile(file_, MaxWriteBackJournalBytes, platform::host::FileRights::Own);
    if (read.OpenError != ENOENT) {
        if (const std::string refusal =
                OwnFileRefusal(file_.string(), kJournalWhat, MaxWriteBackJournalBytes, read);
            !refusal.empty()) {
            Refuse(refusal);
            return;
        }
        const std::string text = std::move(read.Bytes);
        fileSeen_ = read.Identity;
        std::string unreadable;
        std::size_t setAside = 0;
        // The open write-backs an earlier program kept, by their number: they do not say what their row must
        // show, so no replay of them could tell whether it took them.
        std::map<std::uint64_t, std::string> older;
        ForEachJournalLine(text, [&](const std::string& line) {
            try {
                JournalLine parsed = ParseJournalLine(UnsealedJournalLine(line));
                nextId_ = std::max(nextId_, parsed.Id + 1);
                if (parsed.Kind == 'D') {
                    std::erase_if(stored, [&](const Entry& e) { return e.Id == parsed.Id; });
                    older.erase(parsed.Id);
                } else if (parsed.Kind == 'U' || parsed.Kind == 'W') {
                    older[parsed.Id] = line;
                } else if (parsed.Kind == 'R') {
                    for (Entry& e : stored) {
                        if (e.Id == parsed.Id) {
                            e.Refusal = parsed.Refusal;
                        }
                    }
                } else {
                    if (parsed.Id == 0) {
                        parsed.Id = nextId_++;
                    }
                    stored.push_back(Entry{parsed.Id,
                                           parsed.Kind == 'S',
                                           std::move(parsed.Statement),
                                           std::move(parsed.Rest),
                                           std::move(parsed.Proof),
                                           {}});
                }
            } catch (const std::exception&) {
                unreadable += line + "\n";
                ++setAside;
            }
        });
        for (const auto& [id, line] : older) {
            unreadable += line + "\n";
        }
        if (!unreadable.empty()) {
            const std::filesystem::path aside = AsideFile();
            try {
                platform::host::AppendFile kept;
                kept.Open(aside);
                kept.Append(unreadable, true);
                const std::string unread = setAside == 0 ? std::string()
                                                         : "okunamayan ya da sağlama toplamı tutmayan " +
                                                               std::to_string(setAside) + " satırı";
                const std::string earlier = older.empty() ? std::string()
                                                          : std::string(unread.empty() ? "" : " ve ") +
                                                                kJournalOlderLinesText +
                                                                std::to_string(older.size()) + " satırı";
                Log("'" + file_.string() + "' dosyasının " + unread + earlier + " yürütülmedi; '" +
                        aside.string() + "' dosyasına ayrıldı. " + AsideHoldText(aside),
                    1);
            } catch (const std::exception& e) {
                // The journal itself is left untouched, so nothing of it is lost.
                Refuse("'" + file_.string() + "' okunamayan satırları ayrılamadı: " + e.what());
                return;
            }
        }
    }
    for (Entry& entry : stored) {
        if (entry.Sending) {
            // The process ended while this document was on its way: its outcome is unknown.
            Log("RECEIPTID = " + std::to_string(entry.Statement.ReceiptID) + " (" + entry.Statement.Account +
                    ") olan fiş gönderilirken hizmet durdu; cevabı bilinmiyor, tekrar gönderilmeyecek.",
                2);
            entry.Sending = false;
        }
    }
    if (!stored.empty()) {
        Log(std::to_string(stored.size()) + " saklanan cevap yazılmayı bekliyor: '" + file_.string() + "'",
            2);
    }
    // What this process kept before (in memory, or in another file) is numbered after the file's own, so
    // that no record that drops one of them drops another.
    for (Entry& entry : entries_) {
        entry.Id = nextId_++;
    }
    for (Entry& entry : sending_) {
        entry.Id = nextId_++;
    }
    stored.insert(stored.end(), std::make_move_iterator(entries_.begin()),
                  std::make_move_iterator(entries_.end()));
    entries_ = std::move(stored);
    Rewrite();
}

std::filesystem::path WriteBackJournal::AsideFile() const {
    return AsideFileOf(file_);
}

std::string WriteBackJournal::HeldOnDisk(const std::filesystem::path& File) {
    const std::string unseen = UnseenJournalFolderText(JournalFolder(File), File);
    return unseen.empty() ? AsideHold(AsideFileOf(File)) : unseen;
}

void WriteBackJournal::Sync() {
    if (!OnDisk()) {
        return;
    }
    try {
        if (entries_.empty() && sending_.empty()) {
            // Nothing is kept: the file goes, its last lines flushed first so that no dropped record returns.
            // Only the file this process wrote: one found at the path instead is read at the next tick.
            out_.Sync();
            out_.Close();
            lines_ = 0;
            if (StillOurs()) {
                std::error_code ec;
                std::filesystem::remove(file_, ec);
                fileSeen_.reset();
            }
            return;
        }
        out_.Sync();
    } catch (const std::exception& e) {
        Log(std::string("Saklanan cevaplar dosyaya yazılamadı: ") + e.what(), 1);
    }
}

void WriteBackJournal::Append(const Entry& E, bool Durable) {
    AppendLine(JournalLineOf(E.Sending ? 'S' : 'K', E.Id, E.Statement, E.Rest, E.Proof), Durable);
}

void WriteBackJournal::AppendLine(const std::string& Line, bool Durable) {
    if (lines_ >= kRewriteAfterLines) {
        Rewrite();
    }
    if (!out_.IsOpen()) {
        if (!StillOurs()) {
            throw std::runtime_error("'" + file_.string() + kJournalMovedText);
        }
        out_.Open(file_);
        fileSeen_ = out_.Identity();
    }
    out_.Append(Line, Durable);
    ++lines_;
}

void WriteBackJournal::Dropped(std::uint64_t Id) {
    if (!OnDisk() || !out_.IsOpen()) {
        return;
    }
    try {
        // Not flushed by itself: the next durable line or Sync carries it to the disk. Lost in a crash, the
        // record it drops is written once more, which changes no row whose outcome was written.
        out_.Append(JournalDoneLine(Id), false);
        ++lines_;
    } catch (const std::exception& e) {
        Log(std::string("Saklanan cevaplar dosyaya yazılamadı: ") + e.what(), 1);
    }
}

// The file anew with what is kept now, replaced whole; removed when nothing is kept.
void WriteBackJournal::Rewrite() {
    out_.Close();
    lines_ = 0;
    // A file found at the path that this process did not read or write is neither removed nor replaced:
    // nothing is added to it either (Append) until the next tick has read it.
    if (!OnDisk() || !StillOurs()) {
        return;
    }
    try {
        if (entries_.empty() && sending_.empty()) {
            std::error_code ec;
            std::filesystem::remove(file_, ec);
            fileSeen_.reset();
            return;
        }
        std::string text;
        for (const Entry& entry : entries_) {
            text += JournalLineOf('K', entry.Id, entry.Statement, entry.Rest, entry.Proof);
            if (!entry.Refusal.empty()) {
                text += JournalRefusalLine(entry.Id, entry.Refusal);
            }
        }
        for (const Entry& entry : sending_) {
            text += JournalLineOf('S', entry.Id, entry.Statement, {}, entry.Proof);
        }
        platform::host::ReplaceFileAtomically(file_, text, 0600);
        fileSeen_ = platform::host::PathIdentity(file_);
        lines_ = entries_.size() + sending_.size();
    } catch (const std::exception& e) {
        Log(std::string("Saklanan cevaplar dosyaya yazılamadı: ") + e.what(), 1);
    }
}

}  // namespace morvant::foundation
