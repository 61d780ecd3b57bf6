#include "core/DocumentFolders.h"

#include "foundation/LogFile.h"
#include "foundation/ServerProgramPath.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <set>
#include <system_error>
#include <utility>
#include <vector>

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

// A folder that could not be made: the folder in the way and the system's reason.
struct FolderFailure {
    std::string Folder;
    std::string Reason;
};

std::optional<FolderFailure> CreateFolder(const std::string& relative) {
    const std::filesystem::path path = foundation::ServerProgramPath + relative;
    std::error_code error;
    // Made on the first document already: one look at it each time after that.
    if (std::filesystem::is_directory(path, error)) {
        return std::nullopt;
    }
    error.clear();
    std::filesystem::create_directories(path, error);
    std::error_code again;
    if (!error && std::filesystem::is_directory(path, again)) {
        return std::nullopt;
    }
    if (!error) {
        error = std::make_error_code(std::errc::not_a_directory);
    }
    return FolderFailure{FolderInTheWay(path).string(), error.message()};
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

bool DocumentFolderExists(const std::string& Folder) {
    std::error_code error;
    return std::filesystem::is_directory(foundation::ServerProgramPath + Folder, error);
}

void ForgetFolderFailures() {
    ReportedFolderFailures().clear();
}

void ForceDocumentFolders() {
    // Folders not yet told of in this tick, in the order met, with the folders of each reason together: the
    // working folders below a root that takes none fail alike and make one line.
    std::vector<std::pair<std::string, std::string>> failed;  // reason, folders
    // The offline package folder is made too: a package written there must not fail for want of it.
    for (const std::string* folder :
         {&DataInDir, &DataOutDir, &XMLTempDir, &XmlInDir, &XmlOutDir, &SorgulaDir, &UygulamaYanitiDir,
          &XmlOutOffLineDir, &DataOutOffLineDir}) {
        const std::optional<FolderFailure> failure = CreateFolder(*folder);
        if (!failure || !ReportedFolderFailures().insert(failure->Folder).second) {
            continue;
        }
        auto same = std::find_if(failed.begin(), failed.end(),
                                 [&](const auto& entry) { return entry.first == failure->Reason; });
        if (same == failed.end()) {
            failed.emplace_back(failure->Reason, failure->Folder);
        } else {
            same->second += ", " + failure->Folder;
        }
    }
    for (const auto& [reason, folders] : failed) {
        foundation::Log("Klasör oluşturulamadı : " + folders + " (" + reason + ")", 1);
    }
}

}  // namespace morvant::core
