#include "platform/soap/ExchangeFiles.h"

#include <cstdio>
#include <filesystem>
#include <stdexcept>

#include "platform/host/AtomicFile.h"
#include "platform/soap/ForeignEncoding.h"
#include "platform/soap/KnownSecrets.h"

namespace morvant::platform::soap {
namespace {

std::string Save(const ExchangeFiles& files, const std::string& operation, ExchangeStage stage,
                 std::string_view bytes, std::string_view charset, Writer writer) {
    if (!files.PathOf) {
        return {};
    }
    const std::string path = files.PathOf(operation, stage);
    if (path.empty()) {
        return {};
    }
    if (const std::shared_ptr<const KnownSecrets> table = files.Table ? files.Table() : nullptr) {
        SaveMaskedFile(path, bytes, *table, charset, writer);
        return path;
    }
    SaveMaskedFile(path, bytes, files.Secrets ? files.Secrets() : std::vector<std::string>{}, charset,
                   writer);
    return path;
}

}  // namespace

void ExchangeFiles::SaveRequest(const std::string& operation, std::string_view bytes) const {
    // The program's own request, UTF-8 it wrote.
    Save(*this, operation, ExchangeStage::Request, bytes, {}, Writer::Program);
}

std::string ExchangeFiles::SaveAnswer(const std::string& operation, std::string_view bytes,
                                      std::string_view charset) const {
    return Save(*this, operation, ExchangeStage::Answer, bytes, charset, Writer::Peer);
}

std::string ExchangeFiles::SaveUnreadAnswer(const std::string& operation, std::string_view bytes,
                                            std::string_view why) const {
    return Save(*this, operation, ExchangeStage::Answer, UnreadAnswerNote(bytes, why), {}, Writer::Program);
}

void ExchangeFiles::ReportFileError(const std::string& text) const {
    if (OnFileError) {
        OnFileError(text);
    } else {
        std::fprintf(stderr, "%s\n", text.c_str());
    }
}

std::string ExchangeFiles::Masked(std::string_view text) const {
    if (const std::shared_ptr<const KnownSecrets> table = Table ? Table() : nullptr) {
        return table->Masked(text);
    }
    return KnownSecrets(Secrets ? Secrets() : std::vector<std::string>{}).Masked(text);
}

std::shared_ptr<const KnownSecrets> ExchangeFiles::SecretTable() const {
    if (Table) {
        return Table();
    }
    return Secrets ? std::make_shared<const KnownSecrets>(Secrets()) : nullptr;
}

void SaveMaskedFile(const std::string& path, std::string_view bytes, const std::vector<std::string>& secrets,
                    std::string_view charset, Writer writer) {
    SaveMaskedFile(path, bytes, KnownSecrets(secrets), charset, writer);
}

void SaveMaskedFile(const std::string& path, std::string_view bytes, const KnownSecrets& secrets,
                    std::string_view charset, Writer writer) {
    const std::string masked = MaskKnownSecrets(bytes, secrets, charset, writer);
    try {
        const std::filesystem::path file(path);
        if (file.has_parent_path()) {
            std::filesystem::create_directories(file.parent_path());
        }
        // A record for the operator, not the document of record: replaced whole, flushed when the system
        // flushes it. Only the service's user reads it: it shows the traffic with the integrator, whose
        // credentials are masked only as far as they were known when it was written, and the group that
        // reads the built documents has no use for it.
        host::ReplaceOptions options;
        options.Mode = 0600;
        options.Flush = host::FileFlush::Never;
        host::ReplaceFileAtomically(file, masked, options);
    } catch (const std::exception& e) {
        throw std::runtime_error("Dosya yazılamadı: " + path + " (" + e.what() + ")");
    }
}

}  // namespace morvant::platform::soap
