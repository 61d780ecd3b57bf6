#include "core/DocumentFolders.h"

#include "foundation/LogFile.h"
#include "foundation/ServerProgramPath.h"

#include <filesystem>
#include <set>
#include <system_error>

namespace morvant::core {

using foundation::TDocumentType;

std::string XMLTempDir = "eFatura/XMLTemp/";
std::string DataOutDir = "eFatura/DataOut";
std::string DataOutOffLineDir = "eFatura/DataOut/";
std::string DataInDir = "eFatura/DataIn";
std::string SorgulaDir = "eFatura/Sorgula";
std::string XmlInDir = "eFatura/XmlIn";
std::string XmlOutDir = "eFatura/XmlOut";
std::string XmlOutOffLineDir = "eFatura/XmlOut/";
std::string UygulamaYanitiDir = "eFatura/UygulamaYaniti";

namespace {

// The folders that could not be made in this tick: each is logged once, not once per document that needs it.
std::set<std::string>& ReportedFolderFailures() {
    static std::set<std::string> reported;
    return reported;
}

// The folder that stands in the way of `path`: the first one below its deepest existing ancestor (the one
// that could not be made), or that ancestor itself when it is not a folder.
std::filesystem::path FolderInTheWay(const std::filesystem::path& path) {
    std::error_code error;
    std::filesystem::path missing = path;
    for (std::filesystem::path at = path; !at.empty() && at != at.parent_path(); at = at.parent_path()) {
        if (std::filesystem::exists(at, error)) {
            return std::filesystem::is_directory(at, error) ? missing : at;
        }
        missing = at;
    }
    return missing;
}

void CreateFolder(const std::string& relative) {
    const std::filesystem::path path = foundation::ServerProgramPath + relative;
    std::error_code error;
    // Made on the first document already: one look at it each time after that.
    if (std::filesystem::is_directory(path, error)) {
        return;
    }
    error.clear();
    std::filesystem::create_directories(path, error);
    std::error_code again;
    if (!error && std::filesystem::is_directory(path, again)) {
        return;
    }
    if (!error) {
        error = std::make_error_code(std::errc::not_a_directory);
    }
    // Every working folder below a root that cannot take one fails for the same reason: one line names
    // the folder in the way.
    const std::filesystem::path blocked = FolderInTheWay(path);
    if (ReportedFolderFailures().insert(blocked.string()).second) {
        foundation::Log("Klasör oluşturulamadı : " + blocked.string() + " (" + error.message() + ")", 1);
    }
}

}  // namespace

void SetDocumentFolders(TDocumentType kind) {
    std::string root;
    switch (kind) {
        case TDocumentType::dteInvoice:
        case TDocumentType::dteArchiveInvoice:
            root = "eFatura/";
            break;
        case TDocumentType::dteDespatch:
            root = "eIrsaliye/";
            break;
        case TDocumentType::dteGrowers:
            root = "eMustahsil/";
            break;
    }
    if (!root.empty()) {
        const std::string caption(foundation::DocumentTypeCaptions[kind]);
        XMLTempDir = root + "XMLTemp/";
        DataOutDir = root + "DataOut";
        DataOutOffLineDir = root + "DataOut/" + caption + "OffLine";
        DataInDir = root + "DataIn";
        SorgulaDir = root + "Sorgula";
        XmlInDir = root + "XmlIn";
        XmlOutDir = root + "XmlOut";
        XmlOutOffLineDir = root + "XmlOut/" + caption + "OffLine";
        UygulamaYanitiDir = root + "UygulamaYaniti";
    }
    ForceDocumentFolders();
}

void ForgetFolderFailures() {
    ReportedFolderFailures().clear();
}

void ForceDocumentFolders() {
    // The offline package folder is made too: a package written there must not fail for want of it.
    for (const std::string* folder :
         {&DataInDir, &DataOutDir, &XMLTempDir, &XmlInDir, &XmlOutDir, &SorgulaDir, &UygulamaYanitiDir,
          &XmlOutOffLineDir, &DataOutOffLineDir}) {
        CreateFolder(*folder);
    }
}

}  // namespace morvant::core
