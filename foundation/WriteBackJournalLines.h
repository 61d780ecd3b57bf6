#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundation/DocumentDue.h"
#include "foundation/WriteBackJournal.h"

// The write-back journal's line format, and nothing else: how a kept write-back, a send on its way, a done
// record and a refusal are written as one line of text, sealed with a checksum, and read back. Whoever
// changes what a line carries changes it here; the journal (WriteBackJournal.cpp) and its file
// (WriteBackJournalFile.cpp) only ask for lines and get them read. What the operator is told about a line
// lives in WriteBackJournalTexts.
//
// One line of the journal. "K" a kept write-back and "S" a send on its way, each with its number, database,
// account, receipt, statement and parameters, a "K" then with the further statements of the same write-back,
// each after a field "+"; either ends, when its row must show the UUID once it is in, in a field "=" and what
// the row must show: table, GUID column, sent mark column, company, UUID, "1" when any UUID will do, and
// number (no name or value is ever "+" or "="). "D" the number of one that is done; "R" the number of a kept
// write-back the database refused and its error, so that a restart still tells it when it goes in. An
// earlier program wrote "U" (a kept write-back without what its row must show) and "W" (a single statement
// of one), and "S" lines without it. Every line ends in the checksum of the rest.
namespace morvant::foundation {

// The field before each further statement of a write-back, and the one before what its row must show.
inline constexpr const char* kJournalNextStatement = "+";
inline constexpr const char* kJournalRowProof = "=";
// The fields after kJournalRowProof.
inline constexpr std::size_t kJournalRowProofFields = 7;

// A line read back: its kind ('K', 'S', 'D', 'R', or an earlier program's 'U' and 'W') and what it carries.
struct JournalLine {
    char Kind = 'K';
    std::uint64_t Id = 0;
    std::string Refusal;  // an "R" line's: the database's error when it refused write-back Id
    PendingWriteBack Statement;
    std::vector<PendingWriteBack> Rest;
    std::optional<RowReadBack> Proof;
};

bool IsSqlNameChar(char c);

// A text field as it was written ("-" for an empty one). Raises on one that does not decode.
std::string DecodeJournalField(const std::string& field);

// A line's fields, split at its tabs.
std::vector<std::string> SplitJournalFields(const std::string& line);

// The fields after "=", from At on: names that are not plain SQL names (they go into the statement that reads
// the row back) make the line unreadable.
RowReadBack ParseRowProof(const std::vector<std::string>& Parts, std::size_t At, int ReceiptID);

// A line's content (UnsealedJournalLine), read. Raises on one that is not of the format.
JournalLine ParseJournalLine(const std::string& line);

// The content of a line whose checksum holds. A line without one (as an older program wrote them) cannot be
// trusted any more than a changed one: both raise.
std::string UnsealedJournalLine(const std::string& line);

// The sealed line, with its end, of a kept write-back ('K') or a send on its way ('S').
std::string JournalLineOf(char Kind, std::uint64_t Id, const PendingWriteBack& entry,
                          const std::vector<PendingWriteBack>& rest = {},
                          const std::optional<RowReadBack>& proof = std::nullopt);
// The sealed line that says the database refused write-back Id, and why.
std::string JournalRefusalLine(std::uint64_t Id, const std::string& Refusal);
// The sealed line that says record Id is done.
std::string JournalDoneLine(std::uint64_t Id);

// The receipt a line names, as far as it can be read; nothing in a line that failed its checksum is
// trusted, so this only tells the operator where to look.
std::string ReceiptNamedInLine(const std::string& line);

// Lines of the journal text with their end; the last one may lack it (a write cut short).
template <class F>
void ForEachJournalLine(const std::string& text, F&& f) {
    std::size_t at = 0;
    while (at < text.size()) {
        std::size_t end = text.find('\n', at);
        if (end == std::string::npos) {
            end = text.size();
        }
        std::string line = text.substr(at, end - at);
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        if (!line.empty()) {
            f(line);
        }
        at = end + 1;
    }
}

}  // namespace morvant::foundation
