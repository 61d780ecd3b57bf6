/*
 * Checks that SetDocumentFolders, given a document kind, sets the shared relative folder strings
 * under core and creates each folder under foundation::ServerProgramPath. It also checks that a
 * folder which cannot be made does not throw or block the others, and how GetServiceErrorText maps
 * known and unknown codes. The fixture points the program path at a fresh temporary root for each
 * test. Because the folder strings are globals, TearDown puts them back to the invoice set.
 */
#include "core/DocumentFolders.h"

#include "core/ServiceErrors.h"
#include "foundation/ServerProgramPath.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>

using namespace morvant;
using foundation::TDocumentType;
namespace fs = std::filesystem;

namespace {

class DocumentFoldersTest : public testing::Test {
  protected:
    void SetUp() override {
        // The random suffix keeps repeated or parallel runs from sharing one root directory.
        root_ = fs::temp_directory_path() / ("morvant-folders-" + std::to_string(std::random_device{}()));
        fs::create_directories(root_);
        // The trailing slash matters because the checks below expect each relative folder to
        // appear directly under root_.
        foundation::ServerProgramPath = root_.string() + "/";
    }
    void TearDown() override {
        // This runs while ServerProgramPath still points at root_, so any folders it creates land
        // inside the root that is removed next.
        core::SetDocumentFolders(TDocumentType::dteInvoice);  // other tests expect the invoice folders
        foundation::ServerProgramPath.clear();
        fs::remove_all(root_);
    }
    fs::path root_;
};

}  // namespace

TEST_F(DocumentFoldersTest, EachKindSelectsAndCreatesItsFolders) {
    struct Case {
        TDocumentType kind;
        std::string_view xmlTemp, xmlOutOffline, dataOutOffline;
    };
    // The e-archive invoice shares the eFatura base with the invoice and differs only in its
    // offline subfolders.
    const Case cases[] = {
        {TDocumentType::dteInvoice, "eFatura/XMLTemp/", "eFatura/XmlOut/e-FaturaOffLine",
         "eFatura/DataOut/e-FaturaOffLine"},
        {TDocumentType::dteArchiveInvoice, "eFatura/XMLTemp/", "eFatura/XmlOut/e-Arşiv FaturaOffLine",
         "eFatura/DataOut/e-Arşiv FaturaOffLine"},
        {TDocumentType::dteDespatch, "eIrsaliye/XMLTemp/", "eIrsaliye/XmlOut/e-İrsaliyeOffLine",
         "eIrsaliye/DataOut/e-İrsaliyeOffLine"},
        {TDocumentType::dteGrowers, "eMustahsil/XMLTemp/", "eMustahsil/XmlOut/e-MüstahsilOffLine",
         "eMustahsil/DataOut/e-MüstahsilOffLine"},
    };
    for (const Case& c : cases) {
        core::SetDocumentFolders(c.kind);
        EXPECT_EQ(core::XMLTempDir, c.xmlTemp);
        EXPECT_EQ(core::XmlOutOffLineDir, c.xmlOutOffline);
        EXPECT_EQ(core::DataOutOffLineDir, c.dataOutOffline);
        // The base is the text before the first slash, e.g. "eIrsaliye/XMLTemp/" has its '/' at
        // index 9, which gives "eIrsaliye".
        const std::string base(c.xmlTemp.substr(0, c.xmlTemp.find('/')));
        EXPECT_EQ(core::DataOutDir, base + "/DataOut");
        EXPECT_EQ(core::DataInDir, base + "/DataIn");
        EXPECT_EQ(core::SorgulaDir, base + "/Sorgula");
        EXPECT_EQ(core::XmlInDir, base + "/XmlIn");
        EXPECT_EQ(core::XmlOutDir, base + "/XmlOut");
        EXPECT_EQ(core::UygulamaYanitiDir, base + "/UygulamaYaniti");
        // All nine folders must exist after one call, the offline ones included; a failure prints
        // the folder's name.
        for (const std::string* folder :
             {&core::XMLTempDir, &core::DataOutDir, &core::DataOutOffLineDir, &core::DataInDir,
              &core::SorgulaDir, &core::XmlInDir, &core::XmlOutDir, &core::XmlOutOffLineDir,
              &core::UygulamaYanitiDir}) {
            EXPECT_TRUE(fs::is_directory(root_ / *folder)) << *folder;
        }
    }
}

TEST_F(DocumentFoldersTest, AFolderThatCannotBeMadeDoesNotStopTheOthers) {
    // A plain file named like the despatch base makes every despatch folder impossible to create.
    std::ofstream(root_ / "eIrsaliye") << "a file where a folder belongs";
    fs::create_directories(root_ / "eMustahsil");
    // The failure must be swallowed per folder, so the call returns normally.
    EXPECT_NO_THROW(core::SetDocumentFolders(TDocumentType::dteDespatch));
    EXPECT_FALSE(fs::is_directory(root_ / core::XmlOutDir));
    // A base folder that already exists is not an error: the growers folders are still created
    // inside it.
    core::SetDocumentFolders(TDocumentType::dteGrowers);
    EXPECT_TRUE(fs::is_directory(root_ / core::XmlOutDir));
}

// Unknown codes, positive or negative, fall back to a generic text that carries the code in
// parentheses.
TEST(ServiceErrors, KnownAndUnknownCodes) {
    EXPECT_EQ(core::GetServiceErrorText(6), "Kullanıcı Kodu,Parola geçersiz !");
    EXPECT_EQ(core::GetServiceErrorText(-1), "\"eFatura\" Eklentisi bulunamadı");
    EXPECT_EQ(core::GetServiceErrorText(-89), "Bilinmeyen .NET hatası");
    EXPECT_EQ(core::GetServiceErrorText(4), "Bilinmeyen Servis Hatası (4)");
    EXPECT_EQ(core::GetServiceErrorText(-7), "Bilinmeyen Servis Hatası (-7)");
}
