#include <filesystem>
#include <fstream>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>

#include "DemoModule.h"
#include "UBLSchemas.h"
#include "core/UBLWriter.h"
#include "core/ueDocumentProvider.h"
#include "foundation/SqlLib.h"
#include "platform/host/Environment.h"
#include "platform/host/Utf8.h"
#include "platform/xml/XmlDocument.h"

// Database values no document can carry: text that is not XML, numbers that make no document. Each becomes a
// well-formed, schema-valid document or a refusal that says why.
namespace morvant::core::test {
namespace {

using fixtures::Schema;
using foundation::TDocumentType;
namespace fs = std::filesystem;

class HostileDocumentTest : public DemoModuleTest {
  protected:
    void SetUp() override {
        DemoModuleTest::SetUp();
        environment_.emplace([c = connection_.get()](platform::host::Environment& e) {
            e.DefaultConnection = [c] { return c; };
        });
        fs::copy(fs::path(MORVANT_BINARY_DIR) / "templates", root_, fs::copy_options::recursive);
        tEProvider account("DTP");
        account.UNIID = 1;
        account.VKN = "1234567803";
        account.CompanyName = "Anadolu Gıda Sanayi A.Ş.";
        module_->SetProviderAyarlar(&account, "");
    }
    std::optional<platform::host::ScopedEnvironment> environment_;

    void TearDown() override {
        environment_.reset();
        DemoModuleTest::TearDown();
    }

    // The built XML of receipt 1001 (e-invoice), after Sql ran on the demo data.
    std::string Build(const std::string& Sql) {
        Exec(Sql);
        SetDocumentFolders(TDocumentType::dteInvoice);
        module_->SetMethodClass(TDocumentType::dteInvoice);
        EXPECT_EQ(module_->MakeDocumentQuery(1001, "", "", "TEMELFATURA", false, TDocumentType::dteInvoice),
                  "ok");
        const auto bytes = module_->GenerateEDocumentByte_Data(
            1001, "TEMELFATURA", "", TDocumentType::dteInvoice, false, std::string());
        return std::string(bytes.begin(), bytes.end());
    }

    std::vector<fs::path> SavedFiles() const {
        std::vector<fs::path> files;
        std::error_code ec;
        for (const auto& entry : fs::recursive_directory_iterator(root_ / XmlOutDir, ec)) {
            if (entry.is_regular_file()) {
                files.push_back(entry.path());
            }
        }
        return files;
    }
};

struct TextCase {
    const char* name;
    const char* value;  // an SQLite expression
    const char* kept;   // what the document's note must hold
};

void PrintTo(const TextCase& c, std::ostream* os) {
    *os << c.name;
}

class HostileText : public HostileDocumentTest, public testing::WithParamInterface<TextCase> {};

// What XML cannot carry is dropped; everything else arrives unchanged and the document stays valid.
TEST_P(HostileText, BecomesAValidDocument) {
    const TextCase& c = GetParam();
    const std::string xml =
        Build(std::string("UPDATE INVOICE SET DESCRIPTION = ") + c.value + " WHERE RECEIPTID = 1001");
    ASSERT_FALSE(xml.empty());
    EXPECT_TRUE(platform::host::IsXmlSafeText(xml));
    const auto errors = Schema(TDocumentType::dteInvoice).Validate(xml);
    EXPECT_TRUE(errors.empty()) << (errors.empty() ? "" : errors.front());
    const auto doc = platform::xml::Document::Parse(xml);
    bool found = false;
    for (const auto& note : doc.Root().SelectNodes("cbc:Note", {{"cbc", std::string(core::NsCbc)}})) {
        found = found || note.Text().find(c.kept) != std::string::npos;
    }
    EXPECT_TRUE(found) << c.kept;
}

INSTANTIATE_TEST_SUITE_P(
    Values, HostileText,
    testing::Values(
        TextCase{"ControlCharacters", "'a' || char(1) || 'b' || char(31) || char(0) || 'c'", "abc"},
        TextCase{"NonCharacters", "'x' || char(65534) || char(65535) || 'y'", "xy"},
        TextCase{"InvalidUtf8", "CAST(X'41FF42C328' AS TEXT)", "AB("},
        TextCase{"MarkupAndTurkish", "'<ş> & \"İ\" ''ğ'' ]]>'", "<ş> & \"İ\" 'ğ' ]]>"},
        TextCase{"TabsAndLineBreaks", "'a' || char(9) || 'b' || char(13) || char(10) || 'c'", "c"},
        TextCase{"Huge", "'Ü' || replace(hex(zeroblob(100000)), '0', 'ö')", "Üöö"}),
    [](const auto& param) { return std::string(param.param.name); });

struct NumberCase {
    const char* name;
    const char* sql;
    const char* reason;  // part of the refusal
};

void PrintTo(const NumberCase& c, std::ostream* os) {
    *os << c.name;
}

class RefusedNumbers : public HostileDocumentTest, public testing::WithParamInterface<NumberCase> {};

// Numbers that make no document are refused with their column, and nothing is saved.
TEST_P(RefusedNumbers, AreRefusedWithAReason) {
    const NumberCase& c = GetParam();
    try {
        Build(c.sql);
        ADD_FAILURE() << "built";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find(c.reason), std::string::npos) << e.what();
    }
    EXPECT_TRUE(SavedFiles().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Values, RefusedNumbers,
    testing::Values(
        NumberCase{"NegativeRate", "UPDATE INVOICE SET CURREXC = -1 WHERE RECEIPTID = 1001", "CURREXC"},
        NumberCase{"TinyRate", "UPDATE INVOICE SET CURREXC = 1e-300 WHERE RECEIPTID = 1001", "CURREXC"},
        NumberCase{"HugeQuantity", "UPDATE INVOICEITEM SET QUANTITY = 1e308 WHERE RECEIPTID = 1001",
                   "QUANTITY"},
        NumberCase{"HugeTotal", "UPDATE INVOICE SET CURRTOTAL = 1e300 WHERE RECEIPTID = 1001", "CURRTOTAL"},
        NumberCase{"NoLines", "DELETE FROM INVOICEITEM WHERE RECEIPTID = 1001", "satır"}),
    [](const auto& param) { return std::string(param.param.name); });

// A file that cannot be written leaves the earlier copy whole and reports why.
TEST_F(HostileDocumentTest, AFailedSaveKeepsTheEarlierFile) {
    const std::string first = Build("SELECT 1");
    const auto files = SavedFiles();
    ASSERT_FALSE(files.empty());
    std::map<fs::path, std::string> before;
    for (const auto& file : files) {
        std::ifstream in(file, std::ios::binary);
        before[file] = std::string(std::istreambuf_iterator<char>(in), {});
    }
    // The folder becomes unusable for new files (a file stands in a subfolder's place even for root).
    const fs::path folder = root_ / XmlOutDir;
    const fs::path moved = root_ / "moved";
    fs::rename(folder, moved);
    std::ofstream(folder) << "kein Ordner";
    EXPECT_THROW(Build("UPDATE INVOICE SET DESCRIPTION = 'ikinci' WHERE RECEIPTID = 1001"),
                 std::runtime_error);
    fs::remove(folder);
    fs::rename(moved, folder);
    for (const auto& [file, content] : before) {
        std::ifstream in(file, std::ios::binary);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), content) << file;
    }
    for (const auto& entry : fs::directory_iterator(folder)) {
        EXPECT_NE(entry.path().filename().string().rfind(".morvant-", 0), 0u) << entry.path();
    }
}

}  // namespace
}  // namespace morvant::core::test
