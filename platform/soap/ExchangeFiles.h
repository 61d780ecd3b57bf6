#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/soap/Masking.h"

// The request and answer files of a client: each exchange can be saved for the operator, secrets masked.
namespace morvant::platform::soap {

class KnownSecrets;

enum class ExchangeStage { Request, Answer };

struct ExchangeFiles {
    // The file an operation's request or answer is saved to; empty (or no function): not saved.
    std::function<std::string(const std::string& operation, ExchangeStage stage)> PathOf;
    // The secrets the client knows (its credentials, its ticket): masked wherever they stand.
    std::function<std::vector<std::string>()> Secrets;
    // The same as a table built beforehand; when given, Secrets is not asked.
    std::function<std::shared_ptr<const KnownSecrets>()> Table;
    // Hears of an answer file that could not be written (the call goes on); none: standard error.
    std::function<void(const std::string& text)> OnFileError;

    // The request as it is posted. A file that cannot be written aborts the call.
    void SaveRequest(const std::string& operation, std::string_view bytes) const;
    // The answer as it arrived; charset is the one its HTTP header names. The file written, empty when none
    // is. A file that cannot be written throws; the client reports it through ReportFileError instead of
    // giving up the answer.
    std::string SaveAnswer(const std::string& operation, std::string_view bytes,
                           std::string_view charset = {}) const;
    // In place of an answer the client could not read, a note of its size and why (see UnreadAnswerNote);
    // the file written, as SaveAnswer.
    std::string SaveUnreadAnswer(const std::string& operation, std::string_view bytes,
                                 std::string_view why) const;
    void ReportFileError(const std::string& text) const;
    // The text with the known secrets masked, as a saved file has them.
    std::string Masked(std::string_view text) const;
    // The table of the known secrets (Table's, or one built of Secrets); null when neither is given.
    std::shared_ptr<const KnownSecrets> SecretTable() const;
};

// Writes the bytes, masked (MaskKnownSecrets), whole or not at all to path (a new file readable by the
// process's user alone), making its folder; a failure throws std::runtime_error "Dosya yazılamadı: ..."
// naming the file.
void SaveMaskedFile(const std::string& path, std::string_view bytes, const std::vector<std::string>& secrets,
                    std::string_view charset = {}, Writer writer = Writer::Peer);
void SaveMaskedFile(const std::string& path, std::string_view bytes, const KnownSecrets& secrets,
                    std::string_view charset = {}, Writer writer = Writer::Peer);

}  // namespace morvant::platform::soap
