#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "foundation/WriteBackJournal.h"

// What the operator reads of the write-back journal: why an answer was kept, or could not be; why no document
// is sent (the journal refused, its folder missing, lines kept aside, a write-back the database refused), and
// what to do about it; the lines kept aside listed with their kinds, receipts and UUIDs; a kept write-back
// shown with the values it writes. The journal (WriteBackJournal.cpp) and its file (WriteBackJournalFile.cpp)
// say these at the moment they arise; the sentences and the code that assembles them are here, so that a text
// can be changed without reading the journal's logic, and the logic without reading its texts.
namespace morvant::foundation {

// An answer kept on disk, to be written before the account sends again.
extern const char* const kJournalKeptText;
// An answer that could only be kept in memory.
extern const char* const kJournalNotKeptText;
// The state of a document that did not go out, kept in memory only: not an integrator's acceptance.
extern const char* const kJournalNotSentNotKeptText;
// After the journal file's name in quotes: the file there is no longer the one read or written.
extern const char* const kJournalMovedText;
// The journal file, as a refusal of it names it.
extern const char* const kJournalWhat;
// After a refused journal's reason: no document is sent until it is mended.
extern const char* const kJournalRefusedText;
// Lines an earlier program wrote, which do not say what their row must show.
extern const char* const kJournalOlderLinesText;
// After the write-backs the database refused: what holds, and what to mend; the file's name follows.
extern const char* const kRefusedWriteBackText;

// What the operator reads while lines kept aside in Aside hold the sending: the file, its lines, the receipts
// they name, which of them are open, and what to do.
std::string AsideHoldText(const std::filesystem::path& Aside);

// The hold of lines kept aside in Aside: whatever is there, even what cannot be looked at, holds; only its
// absence lets the sending go on. Empty when nothing is there (or Aside is empty: there is no journal file).
std::string AsideHold(const std::filesystem::path& Aside);

// Why the folder of the journal File cannot be seen (a root folder missing, or not mounted), or empty when
// it is there.
std::string UnseenJournalFolderText(const std::filesystem::path& Folder, const std::filesystem::path& File);

// The document a kept write-back is about and every value it writes.
std::string ShownWriteBack(const PendingWriteBack& Head, const std::vector<PendingWriteBack>& Rest);

}  // namespace morvant::foundation
