// Documents built per second from the demo database on SQLite: a 10-line e-invoice read (MakeDocumentQuery)
// and built into UBL-TR bytes (GenerateEDocumentByte_Data), the XML file written each time.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <sstream>

#include "benchmarks/DemoInvoices.h"
#include "core/DocumentFolders.h"
#include "core/dseDocumentBase.h"
#include "core/ueDocumentProvider.h"
#include "foundation/CompanyContext.h"
#include "foundation/ServerProgramPath.h"
#include "foundation/SqlLib.h"
#include "platform/db/Connection.h"
#include "platform/host/Environment.h"

namespace {

using namespace morvant::core;
using morvant::foundation::TDocumentType;
namespace fs = std::filesystem;

// Inherits every TdataModuleDocument constructor and only overrides ClassName, so the benchmark
// can build the module over its own connection.
class TdmBench : public TdataModuleDocument {
  public:
    using TdataModuleDocument::TdataModuleDocument;
    std::string ClassName() const override { return "TdmBench"; }
};

// Reads a file under the source tree byte for byte, so the SQL scripts reach ExecScript unchanged;
// a file that cannot be read gives an empty string.
std::string Source(const std::string& relative) {
    std::ifstream in(fs::path(MORVANT_SOURCE_DIR) / relative, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void BM_BuildInvoiceFromDemoDatabase(benchmark::State& state) {
    std::random_device rd;
    // The random suffix keeps runs of the benchmark from sharing or deleting each other's folder.
    const fs::path root = fs::temp_directory_path() / ("morvant-bench-" + std::to_string(rd()));
    fs::create_directories(root / "eFatura/XMLTemp");
    fs::copy_file(fs::path(MORVANT_SOURCE_DIR) / "resources/Fatura.Govde.xml",
                  root / "eFatura/XMLTemp/Fatura.Govde.xml");
    // The server program path is process-wide and ends in a slash, so the eFatura/XMLTemp template
    // copied above lies beneath it.
    morvant::foundation::ServerProgramPath = root.string() + "/";
    // Company 1 and period 102 match the COMPANYID and CPERIODID that AddInvoice writes, so the
    // query finds receipt 1901.
    morvant::foundation::CurrentCompanyID = 1;
    morvant::foundation::CurrentPeriodID = 102;
    {
        // The connection lives in this block, so it is closed before the folder holding demo.db is
        // removed below.
        morvant::platform::db::Connection connection(morvant::platform::db::Provider::Sqlite,
                                                     (root / "demo.db").string());
        connection.Open();
        connection.ExecScript(Source("db/schema-sqlite.sql"));
        connection.ExecScript(Source("db/demo.sql"));
        // Receipt 1901: ten lines of 100 units at 450, 1 % VAT.
        morvant::benchmarks::AddInvoice(connection, 1901, 10);
        SetDocumentFolders(TDocumentType::dteInvoice);

        // The environment's DefaultConnection hands out this connection by reference; it is
        // declared after the connection, so it is destroyed first.
        const morvant::platform::host::ScopedEnvironment environment(
            [&connection](morvant::platform::host::Environment& e) {
                e.DefaultConnection = [&connection] { return &connection; };
            });
        TdmBench module(&connection);
        tEProvider account("DTP");
        account.UNIID = 1;
        account.VKN = "1234567803";
        account.CompanyName = "Anadolu Gıda Sanayi A.Ş.";
        module.SetProviderAyarlar(&account, "");
        module.SetMethodClass(TDocumentType::dteInvoice);
        std::size_t bytes = 0;
        for (auto _ : state) {
            // The query is made again on every iteration, so each timed document includes its
            // database read as well as the build.
            module.MakeDocumentQuery(1901, "", "", "TEMELFATURA", false, TDocumentType::dteInvoice);
            const auto xml = module.GenerateEDocumentByte_Data(
                1901, "TEMELFATURA", "", TDocumentType::dteInvoice, false, std::string());
            bytes += xml.size();
            benchmark::DoNotOptimize(xml.data());
        }
        state.SetItemsProcessed(state.iterations());
        // kIsRate divides the iteration count by the elapsed time; dividing the accumulated bytes
        // by the iterations gives the average size, e.g. 200000 bytes over 10 documents is 20000.
        state.counters["documents/s"] =
            benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
        state.counters["bytes/document"] =
            static_cast<double>(bytes) / static_cast<double>(state.iterations());
    }
    morvant::foundation::ServerProgramPath.clear();
    std::error_code ec;
    // The error_code overload reports a failed removal there instead of throwing.
    fs::remove_all(root, ec);
}

}  // namespace

BENCHMARK(BM_BuildInvoiceFromDemoDatabase)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
