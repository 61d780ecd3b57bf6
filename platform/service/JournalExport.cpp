/*
 * Runs the journal program for one identifier with its output in Target, then sorts the outcome by
 * exit code, file size and whether the journal socket exists. Target is deleted in the Failed,
 * Empty and NoJournal outcomes.
 */
#include "platform/service/JournalExport.h"

#include "platform/service/Process.h"

namespace morvant::platform::service {

JournalExportResult ExportJournal(const std::string& Identifier, const std::filesystem::path& Target,
                                  const std::string& Program, const std::filesystem::path& JournalSocket) {
    const ProgramResult run = RunAndWait(
        {Program, "--no-pager", "--quiet", "--output=short-iso", "--identifier=" + Identifier}, Target);
    if (!run.Started) {
        return JournalExportResult::NotStarted;
    }
    std::error_code ec;
    if (run.ExitCode != 0) {
        std::filesystem::remove(Target, ec);
        return JournalExportResult::Failed;
    }
    const auto size = std::filesystem::file_size(Target, ec);
    // A size that cannot be read counts as an empty file; the socket's presence then tells Empty
    // from NoJournal.
    if (ec || size == 0) {
        std::filesystem::remove(Target, ec);
        return std::filesystem::exists(JournalSocket, ec) ? JournalExportResult::Empty
                                                          : JournalExportResult::NoJournal;
    }
    return JournalExportResult::Written;
}

}  // namespace morvant::platform::service
