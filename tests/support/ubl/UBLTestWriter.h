#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "core/UBLWriter.h"
#include "platform/db/Connection.h"
#include "platform/host/Environment.h"

// Test helpers for the UBL-TR writer: a root folder holding the shipped templates and view stylesheets,
// with a database of integrator accounts that tells the writer which stylesheet an account uses.
namespace morvant::testsupport {

// Accounts of the database a TemplateRoot provides (EINVENTEGRATOR.UNIID as the document's ProviderCode).
inline constexpr const char* NoViewAccount = "1";       // names a stylesheet that does not exist
inline constexpr const char* DefaultViewAccount = "2";  // names none, so the kind's default is used

// A temporary root folder with the built templates of every kind in their template folders. It becomes
// ServerProgramPath while it lives, and its SQLite database of accounts the default connection; both are
// restored and the folder removed afterwards.
class TemplateRoot {
  public:
    explicit TemplateRoot(const std::filesystem::path& builtTemplates);
    ~TemplateRoot();
    TemplateRoot(const TemplateRoot&) = delete;
    TemplateRoot& operator=(const TemplateRoot&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    platform::db::Connection& Accounts() { return *accounts_; }

  private:
    std::filesystem::path path_;
    std::string previousRoot_;
    std::string previousTemplates_;
    std::unique_ptr<platform::db::Connection> accounts_;
    std::optional<platform::host::ScopedEnvironment> environment_;
};

// Points XMLTempDir at the kind's template folder.
void SelectTemplateFolder(foundation::TDocumentType kind);

}  // namespace morvant::testsupport
