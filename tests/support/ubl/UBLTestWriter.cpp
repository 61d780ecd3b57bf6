/*
 * Gives UBL writer tests a temporary program root built from the shipped templates, and selects a
 * kind's template folder. The constructor saves ServerProgramPath and XMLTempDir, copies the
 * templates into a fresh folder that becomes the root, and makes a SQLite database of integrator
 * accounts in it the default connection. The destructor undoes these steps in reverse order and
 * deletes the folder.
 */
#include "tests/support/ubl/UBLTestWriter.h"

#include <unistd.h>
#include <atomic>

#include "core/DocumentFolders.h"
#include "foundation/ServerProgramPath.h"
#include "foundation/SqlLib.h"

namespace morvant::testsupport {

using namespace morvant::core;
using foundation::TDocumentType;

TemplateRoot::TemplateRoot(const std::filesystem::path& builtTemplates)
    : previousRoot_(foundation::ServerProgramPath), previousTemplates_(XMLTempDir) {
    // The process id plus a process-wide counter keeps folders apart, e.g. morvant-ubl-4242-0 and
    // then morvant-ubl-4242-1, across concurrent test processes and across roots in one process.
    static std::atomic<int> counter{0};
    path_ = std::filesystem::temp_directory_path() /
            ("morvant-ubl-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    // Clears anything left under the same name, since a recursive copy with default options fails
    // on files that already exist.
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
    std::filesystem::copy(builtTemplates, path_, std::filesystem::copy_options::recursive);
    foundation::ServerProgramPath = path_.string() + "/";

    accounts_ = std::make_unique<platform::db::Connection>(platform::db::Provider::Sqlite,
                                                           (path_ / "accounts.db").string());
    accounts_->Open();
    accounts_->ExecScript(
        "CREATE TABLE EINVENTEGRATOR (UNIID INT NOT NULL PRIMARY KEY, EINVXSLTFILE NVARCHAR(250), "
        "EARCHXSLTFILE NVARCHAR(250), EDESXSLTFILE NVARCHAR(250), EINVEXPXSLTFILE NVARCHAR(250));"
        "INSERT INTO EINVENTEGRATOR VALUES (1, 'Yok.xslt', 'Yok.xslt', 'Yok.xslt', 'Yok.xslt');"
        "INSERT INTO EINVENTEGRATOR VALUES (2, NULL, NULL, NULL, NULL);");
    // The lambda captures the raw connection pointer, so the environment must be dropped before
    // the connection is closed.
    environment_.emplace(
        [c = accounts_.get()](platform::host::Environment& e) { e.DefaultConnection = [c] { return c; }; });
}

TemplateRoot::~TemplateRoot() {
    environment_.reset();
    accounts_->Close();
    foundation::ServerProgramPath = previousRoot_;
    XMLTempDir = previousTemplates_;
    std::error_code ec;
    // The error_code overload keeps the destructor from throwing when the folder cannot be
    // removed.
    std::filesystem::remove_all(path_, ec);
}

void SelectTemplateFolder(TDocumentType kind) {
    // Any kind other than despatch and growers, archive invoices included, uses the eFatura
    // folder.
    XMLTempDir = kind == TDocumentType::dteDespatch  ? "eIrsaliye/XMLTemp/"
                 : kind == TDocumentType::dteGrowers ? "eMustahsil/XMLTemp/"
                                                     : "eFatura/XMLTemp/";
}

}  // namespace morvant::testsupport
