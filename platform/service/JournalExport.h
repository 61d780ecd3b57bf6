#pragma once

#include <filesystem>
#include <string>

// The event-log export: the journal's entries of one syslog identifier, written as text into a file.
namespace morvant::platform::service {

// Failed: the program ran but ended with an error (no access to the journal, say); nothing is left behind.
// NoJournal: no entries, and no journal daemon runs on the machine (JournalSocket is missing): the system log
// lines went elsewhere, so "no entries" says nothing about the service.
enum class JournalExportResult { NotStarted, Failed, Empty, NoJournal, Written };

// Runs "journalctl" (or Program, for tests) without a shell and writes its output to Target, replacing an
// older export. An export without entries leaves no file behind.
JournalExportResult ExportJournal(const std::string& Identifier, const std::filesystem::path& Target,
                                  const std::string& Program = "journalctl",
                                  const std::filesystem::path& JournalSocket = "/run/systemd/journal/socket");

}  // namespace morvant::platform::service
