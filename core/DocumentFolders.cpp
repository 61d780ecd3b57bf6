#include "core/DocumentFolders.h"

#include "foundation/LogFile.h"
#include "foundation/ServerProgramPath.h"

#include <filesystem>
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

void CreateFolder(const std::string& relative) {
    const std::filesystem::path path = foundation::ServerProgramPath + relative;
    std::error_code error;
    // Made on the first document already: one look at it each time after that.
    if (std::filesystem::is_directory(path, error)) {
        return;
    }
    error.clear();
    std::filesystem::create_directories(path, error);
    if (error || !std::filesystem::is_directory(path)) {
        foundation::Log("Klasör oluşturulamadı : " + path.string() + " (" + error.message() + ")", 1);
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

void ForceDocumentFolders() {
    // The offline package folder is made too: a package written there must not fail for want of it.
    for (const std::string* folder :
         {&DataInDir, &DataOutDir, &XMLTempDir, &XmlInDir, &XmlOutDir, &SorgulaDir, &UygulamaYanitiDir,
          &XmlOutOffLineDir, &DataOutOffLineDir}) {
        CreateFolder(*folder);
    }
}

}  // namespace morvant::core
