// Reads 100,000 rows of 20 columns through a query dataset, on the SQLite connector and through ODBC (the
// SQLite ODBC driver); reports rows per second.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>
#include <string>

#include "platform/db/Query.h"

namespace {

using namespace morvant::platform::db;

// Every read pass returns all of these rows, since the query has no WHERE clause.
constexpr int kRows = 100000;

// One database file for the whole run, built on first use and removed at exit.
class BenchDatabase {
  public:
    // Built on the first call, which ReadAll makes before its timed loop, so filling the table is
    // never timed; the static is destroyed at program exit.
    static BenchDatabase& Get() {
        static BenchDatabase db;
        return db;
    }
    ~BenchDatabase() {
        // The error_code form keeps a failed removal from throwing out of the destructor.
        std::error_code ec;
        std::filesystem::remove_all(folder_, ec);
    }
    std::string ConnectionString(Provider provider) const {
        // The native connector takes the bare file path; ODBC needs a driver string naming the
        // same file.
        return provider == Provider::Sqlite ? path_ : "Driver=SQLite3;Database=" + path_;
    }

  private:
    BenchDatabase() {
        std::random_device rd;
        // A random suffix keeps runs that overlap from sharing a folder.
        folder_ = std::filesystem::temp_directory_path() / ("morvant-bench-" + std::to_string(rd()));
        std::filesystem::create_directories(folder_);
        path_ = (folder_ / "bench.db").string();
        Connection connection(Provider::Sqlite, path_);
        connection.Open();
        connection.ExecScript(
            "CREATE TABLE ITEMS (ID INT PRIMARY KEY, COMPANYID INT, RECEIPTID INT, ITEMNO INT, STOCKID INT, "
            "BIGNO BIGINT, SERIAL BIGINT, QTY FLOAT, PRICE FLOAT, RATE FLOAT, TOTAL DECIMAL(18,2), ACTIVE "
            "BIT, "
            "TRANSDATE DATETIME, EDITDATE DATETIME, DUEDATE DATE, CODE NVARCHAR(20), NAME NVARCHAR(50), "
            "UNIT NVARCHAR(10), NOTE NVARCHAR(100), GUID VARCHAR(40));");
        Query insert;
        insert.SetConnection(&connection);
        insert.SetSQL(
            "INSERT INTO ITEMS VALUES (:ID, :C, :R, :I, :S, :B, :SE, :Q, :P, :RA, :T, :A, :TD, :ED, :DD, "
            ":CO, :N, :U, "
            ":NO, :G)");
        // One transaction around all inserts commits them together instead of one by one.
        connection.ExecScript("BEGIN");
        const DateTime base = DateTime::FromParts(2026, 1, 1, 9, 30);
        // Each column is derived from i; for i = 1234: C = 1, R = 123, I = 4, S = 257, and TD lies
        // 1.234 days after base.
        for (int i = 1; i <= kRows; ++i) {
            insert.ParamByName("ID").SetAsInteger(i);
            insert.ParamByName("C").SetAsInteger(1 + i % 2);
            insert.ParamByName("R").SetAsInteger(i / 10);
            insert.ParamByName("I").SetAsInteger(i % 10);
            insert.ParamByName("S").SetAsInteger(i % 977);
            insert.ParamByName("B").SetAsLargeInt(10000000000LL + i);
            insert.ParamByName("SE").SetAsLargeInt(i * 7LL);
            insert.ParamByName("Q").SetAsFloat(i * 0.5);
            insert.ParamByName("P").SetAsFloat(12.75);
            insert.ParamByName("RA").SetAsFloat(0.18);
            insert.ParamByName("T").SetAsFloat(i * 6.375);
            insert.ParamByName("A").SetAsBoolean(i % 3 == 0);
            insert.ParamByName("TD").SetAsDateTime(DateTime(base.Days() + i / 1000.0));
            // Every fourth row leaves EDITDATE null, so reads meet nulls.
            if (i % 4 == 0) {
                insert.ParamByName("ED").Clear();
            } else {
                insert.ParamByName("ED").SetAsDateTime(base);
            }
            // Due dates cycle through 60 days from the base date.
            insert.ParamByName("DD").SetAsDateTime(DateTime(base.DatePart().Days() + i % 60));
            insert.ParamByName("CO").SetAsString("STK-" + std::to_string(i % 977));
            insert.ParamByName("N").SetAsString("Ürün açıklaması " + std::to_string(i));
            insert.ParamByName("U").SetAsString(i % 2 ? "ADET" : "KG");
            // Only every fifth row carries a note; the rest store an empty string.
            insert.ParamByName("NO").SetAsString(i % 5 ? "" : "Teslimat notu, İstanbul şubesi");
            insert.ParamByName("G").SetAsString("6f1c2d3e-0000-4000-8000-" +
                                                std::to_string(100000000000 + i));
            insert.ExecSQL();
        }
        connection.ExecScript("COMMIT");
    }

    std::filesystem::path folder_;
    std::string path_;
};

void ReadAll(benchmark::State& state, Provider provider, bool touchEveryCell) {
    // The connection is opened once, outside the timed loop, so only running and reading the query
    // is measured.
    Connection connection(provider, BenchDatabase::Get().ConnectionString(provider));
    connection.Open();
    Query query;
    query.SetConnection(&connection);
    query.SetSQL("SELECT * FROM ITEMS");
    std::int64_t rows = 0;
    for (auto _ : state) {
        // Closing first makes each iteration run the query anew.
        query.Close();
        query.Open();
        if (touchEveryCell) {
            std::size_t bytes = 0;
            for (query.First(); !query.Eof(); query.Next()) {
                // 20 is the number of columns in ITEMS; each cell is turned into text and its
                // length summed, and DoNotOptimize keeps that work from being dropped.
                for (std::size_t c = 0; c < 20; ++c) {
                    bytes += query.Fields(c).AsString().size();
                }
            }
            benchmark::DoNotOptimize(bytes);
        }
        rows += query.RecordCount();
    }
    // kIsRate divides the rows summed over all iterations by the elapsed time, giving rows per
    // second.
    state.counters["rows/s"] = benchmark::Counter(static_cast<double>(rows), benchmark::Counter::kIsRate);
}

void BM_OpenSqlite(benchmark::State& state) {
    ReadAll(state, Provider::Sqlite, false);
}
void BM_OpenOdbc(benchmark::State& state) {
    ReadAll(state, Provider::Odbc, false);
}
void BM_OpenAndReadEveryCellSqlite(benchmark::State& state) {
    ReadAll(state, Provider::Sqlite, true);
}
void BM_OpenAndReadEveryCellOdbc(benchmark::State& state) {
    ReadAll(state, Provider::Odbc, true);
}

// Times are reported per iteration in milliseconds.
BENCHMARK(BM_OpenSqlite)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenOdbc)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenAndReadEveryCellSqlite)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenAndReadEveryCellOdbc)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
