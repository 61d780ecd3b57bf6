// Each measure of the program against its floor, both timed in this one run, turn about, so that a busy
// machine slows both alike: the ratio is the figure, not the time. Each row says what it measures below the
// table.
//   build       a document read from the demo SQLite database and built into UBL-TR XML from the template
//               folder a service holds (body templates and view stylesheets, laid out as scripts/demo does),
//               so the document embeds its view stylesheet; against libxml2 parsing and serialising that same
//               output (10, 100, 1,000 and 10,000 lines; and 10 lines of another receipt each time, whose
//               receipt-naming texts the connection has not seen)
//   SOAP        a request whose 30 kB payload is bytes, as the adapters pass it, written, against libxml2's
//               writer given the payload Base64-encoded by OpenSSL; an answer of 30 kB of text read, against
//               libxml2's parser
//   round trip  a POST to the test integrator on 127.0.0.1, against bare libcurl on a kept handle
//   query       100,000 rows of 10 columns fetched into a dataset, against the raw sqlite3 API filling column
//               vectors; time, and peak memory (each in a child process of its own)
//   whole tick  the executable morvant -FC sending 1,000 waiting 10-line invoices of one DTP account to the
//               demo integrator program (WholeTick.h), against the same documents built alone in this
//               process; with the flushes and TCP connections per document (FlushCounter.c) and where the
//               time goes
//   memory      resident size over 10,000 builds of the 10-line document: in a process that builds only that
//               one, and in this process after the builds above
// Every measure is a function called from main in the order of the table; a new one goes in as another.
// Usage: bench_ratios [--no-heap-tuning] [--quick]; bench_ratios --builds N [--lines L] only builds (for a
// profiler); bench_ratios --tick [N] only the whole tick (of N documents).
#include <curl/curl.h>
#include <libxml/parser.h>
#include <libxml/tree.h>
#include <libxml/xmlwriter.h>
#include <openssl/evp.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "benchmarks/DemoInvoices.h"
#include "benchmarks/WholeTick.h"
#include "core/DocumentFolders.h"
#include "core/dseDocumentBase.h"
#include "core/ueDocumentProvider.h"
#include "foundation/CompanyContext.h"
#include "foundation/ServerProgramPath.h"
#include "foundation/SqlLib.h"
#include "platform/db/Query.h"
#include "platform/host/Environment.h"
#include "platform/host/HeapTuning.h"
#include "platform/http/HttpClient.h"
#include "platform/soap/Client.h"
#include "tests/support/TestIntegratorServer.h"

namespace {

using morvant::foundation::TDocumentType;
using Clock = std::chrono::steady_clock;
namespace fs = std::filesystem;
namespace db = morvant::platform::db;
namespace soap = morvant::platform::soap;

bool quick = false;

struct Row {
    std::string Measure;
    double Ours;   // seconds or kB
    double Floor;  // the same unit
    std::string Unit;
    std::string Target;
    std::string What;     // what the row measures, and against what
    double CpuRatio = 0;  // the ratio of the processor time spent, without the waits for the disk
};
std::vector<Row> rows;

double Seconds(const std::function<void()>& run) {
    const auto start = Clock::now();
    run();
    return std::chrono::duration<double>(Clock::now() - start).count();
}

double CpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// Times both, turn about, and keeps the medians.
void Compare(const std::string& measure, int reps, const std::function<void()>& ours,
             const std::function<void()>& floor, const std::string& target, const std::string& what) {
    ours();
    floor();
    std::vector<double> a, b;
    double cpuOurs = 0, cpuFloor = 0;
    for (int i = 0; i < reps; ++i) {
        double start = CpuSeconds();
        a.push_back(Seconds(ours));
        cpuOurs += CpuSeconds() - start;
        start = CpuSeconds();
        b.push_back(Seconds(floor));
        cpuFloor += CpuSeconds() - start;
    }
    rows.push_back({measure, Median(a), Median(b), "ms", target, what, cpuOurs / cpuFloor});
    std::cerr << measure << " done\n";
}

long StatusKb(const char* key) {
    std::ifstream in("/proc/self/status");
    std::string line;
    while (std::getline(in, line)) {
        if (line.rfind(key, 0) == 0) {
            return std::stol(line.substr(std::strlen(key)));
        }
    }
    return -1;
}

// What a fresh process of this program, given arguments, writes to its standard output.
std::string ChildOutput(const std::string& arguments) {
    const std::string command = "/proc/" + std::to_string(getpid()) + "/exe " + arguments;
    FILE* child = popen(command.c_str(), "r");
    if (child == nullptr) {
        return {};
    }
    std::string output;
    char block[256];
    while (const std::size_t got = std::fread(block, 1, sizeof block, child)) {
        output.append(block, got);
    }
    pclose(child);
    return output;
}

// The growth of the peak resident size of a fresh process of this program fetching the rows one way.
double PeakGrowthKb(const std::string& way, const std::string& path) {
    try {
        return std::stod(ChildOutput("--peak " + way + ":" + path));
    } catch (const std::exception&) {
        return -1;
    }
}

std::string Source(const std::string& relative) {
    std::ifstream in(fs::path(MORVANT_SOURCE_DIR) / relative, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// ---- build

class TdmBench : public morvant::core::TdataModuleDocument {
  public:
    using TdataModuleDocument::TdataModuleDocument;
    std::string ClassName() const override { return "TdmBench"; }
};

using morvant::benchmarks::AddInvoice;

struct BuildBench {
    static constexpr int kFirstNew = 5000;
    static constexpr int kNewReceipts = 300;
    static constexpr int kFirstTick = 20000;
    int nextNew_ = 0;
    fs::path Root;
    std::unique_ptr<db::Connection> Connection;
    std::optional<morvant::platform::host::ScopedEnvironment> ServiceEnvironment;
    std::unique_ptr<TdmBench> Module;
    std::unique_ptr<morvant::core::tEProvider> Account;

    // `tickInvoices` more 10-line invoices, from receipt kFirstTick on, for the whole-tick measure.
    explicit BuildBench(int tickInvoices = 0) {
        Root = fs::temp_directory_path() / ("morvant-ratios-" + std::to_string(std::random_device{}()));
        // The template folders as a service has them: each kind's body templates and view stylesheets.
        fs::create_directories(Root);
        fs::copy(fs::path(MORVANT_BINARY_DIR) / "templates", Root, fs::copy_options::recursive);
        morvant::foundation::ServerProgramPath = Root.string() + "/";
        morvant::foundation::CurrentCompanyID = 1;
        morvant::foundation::CurrentPeriodID = 102;
        Connection = std::make_unique<db::Connection>(db::Provider::Sqlite, (Root / "demo.db").string());
        Connection->Open();
        Connection->ExecScript(Source("db/schema-sqlite.sql"));
        Connection->ExecScript(Source("db/demo.sql"));
        for (int lines : {10, 100, 1000, 10000}) {
            AddInvoice(*Connection, 1900 + lines, lines);
        }
        for (int receipt = kFirstNew; receipt < kFirstNew + kNewReceipts; ++receipt) {
            AddInvoice(*Connection, receipt, 10);
        }
        if (tickInvoices > 0) {
            // Rows for the measure, not records to keep: no flush for each of them.
            Connection->ExecScript("PRAGMA synchronous = OFF");
            for (int receipt = kFirstTick; receipt < kFirstTick + tickInvoices; ++receipt) {
                AddInvoice(*Connection, receipt, 10);
            }
            Connection->ExecScript("PRAGMA synchronous = FULL");
        }
        morvant::core::SetDocumentFolders(TDocumentType::dteInvoice);
        ServiceEnvironment.emplace([c = Connection.get()](morvant::platform::host::Environment& e) {
            e.DefaultConnection = [c] { return c; };
        });
        Module = std::make_unique<TdmBench>(Connection.get());
        Account = std::make_unique<morvant::core::tEProvider>("DTP");
        Account->UNIID = 1;
        Account->VKN = "1234567803";
        Account->CompanyName = "Anadolu Gıda Sanayi A.Ş.";
        Module->SetProviderAyarlar(Account.get(), "");
        Module->SetMethodClass(TDocumentType::dteInvoice);
        // A service's templates were installed long before it runs; the writer reads a template changed in
        // the last two seconds again on every build, so the builds start once the copy above has settled.
        std::this_thread::sleep_for(std::chrono::milliseconds(2100));
    }
    ~BuildBench() {
        Module.reset();
        ServiceEnvironment.reset();
        Connection.reset();
        std::error_code ec;
        fs::remove_all(Root, ec);
    }

    fs::path DatabaseFile() const { return Root / "demo.db"; }

    std::string Build(int lines) { return BuildReceipt(1900 + lines); }

    // Each call another 10-line receipt, as a service meets them: the texts that name the receipt are new.
    std::string BuildNew() { return BuildReceipt(kFirstNew + nextNew_++ % kNewReceipts); }

    std::string BuildReceipt(int receipt) {
        Module->MakeDocumentQuery(receipt, "", "", "TEMELFATURA", false, TDocumentType::dteInvoice);
        const auto bytes = Module->GenerateEDocumentByte_Data(
            receipt, "TEMELFATURA", "", TDocumentType::dteInvoice, false, std::string());
        return std::string(bytes.begin(), bytes.end());
    }
};

void XmlFloor(const std::string& xml) {
    xmlDocPtr doc = xmlReadMemory(xml.data(), static_cast<int>(xml.size()), nullptr, "UTF-8",
                                  XML_PARSE_NONET | XML_PARSE_NOBLANKS);
    xmlChar* out = nullptr;
    int size = 0;
    xmlDocDumpFormatMemoryEnc(doc, &out, &size, "UTF-8", 1);
    xmlFree(out);
    xmlFreeDoc(doc);
}

void BuildRatios(BuildBench& bench) {
    const std::string what =
        "read from SQLite and built into UBL-TR XML with the embedded view stylesheet "
        "(Fatura.gorsel.xslt) and saved; floor: libxml2 parses and serialises that "
        "document";
    for (int lines : {10, 100, 1000, 10000}) {
        const std::string xml = bench.Build(lines);
        const int reps = quick ? 3 : lines <= 10 ? 200 : lines <= 100 ? 60 : lines <= 1000 ? 10 : 3;
        const std::string target = lines == 10 ? "<= 3" : lines == 1000 ? "<= 2" : "";
        Compare(
            "build, " + std::to_string(lines) + " lines (" + std::to_string(xml.size() / 1024) + " kB)", reps,
            [&] { bench.Build(lines); }, [&] { XmlFloor(xml); }, target,
            "an invoice of " + std::to_string(lines) + " lines " + what);
    }
    const std::string xml = bench.BuildNew();
    Compare(
        "build, 10 lines, a new receipt each time", quick ? 3 : 200, [&] { bench.BuildNew(); },
        [&] { XmlFloor(xml); }, "",
        "another 10-line invoice each time, whose receipt-naming SQL texts are new, " + what);
}

// The resident size after some of the given number of builds of the 10-line invoice, as "1000: 18 MB, ...".
std::string ResidentOverBuilds(BuildBench& bench, int builds) {
    std::string marks;
    for (int i = 1; i <= builds; ++i) {
        bench.Build(10);
        if (i == builds / 10 || i == builds / 4 || i == builds / 2 || i == builds) {
            marks += (marks.empty() ? "" : ", ") + std::to_string(i) + ": " +
                     std::to_string(StatusKb("VmRSS:") / 1024) + " MB";
        }
    }
    return marks;
}

void MemoryOverBuilds(BuildBench& bench, const std::string& heapOption) {
    const int builds = quick ? 1000 : 10000;
    std::string alone = ChildOutput("--memory " + std::to_string(builds) + heapOption);
    while (!alone.empty() && alone.back() == '\n') {
        alone.pop_back();
    }
    std::cout << "\nResident size over " << builds << " builds of the 10-line invoice\n"
              << "- in a process that builds only that invoice: " << alone << "\n"
              << "- in this process, whose heap keeps the memory of the 10,000-line invoice built above: "
              << ResidentOverBuilds(bench, builds) << "\n";
}

// ---- SOAP

const std::string kNs = "urn:morvant:ratios";

// A document sent as the adapters send it, its bytes; and an answer of texts.
MORVANT_SOAP_STRUCT(SendDocument, kNs, "sendDocument",
                    (std::string, FileName, "fileName"),
                    (std::string, Hash, "hash"),
                    (soap::Bytes, Content, "content"),
                    (std::int32_t, Size, "size"));
MORVANT_SOAP_STRUCT(DocumentAnswer, kNs, "sendDocument",
                    (std::string, FileName, "fileName"),
                    (std::string, Hash, "hash"),
                    (std::string, Content, "content"),
                    (std::int32_t, Size, "size"));

constexpr std::size_t kPayload = 30 * 1024;

// Bytes that look like a compressed package: no run or pattern for an encoder to profit from.
soap::Bytes PayloadBytes() {
    std::mt19937 random(20261214);
    soap::Bytes bytes(kPayload);
    for (std::uint8_t& byte : bytes) {
        byte = static_cast<std::uint8_t>(random());
    }
    return bytes;
}

std::string PayloadText() {
    std::string text;
    const char* alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    for (std::size_t i = 0; i < kPayload; ++i) {
        text += alphabet[(i * 7 + i / 64) % 64];
    }
    return text;
}

const xmlChar* X(const char* s) {
    return reinterpret_cast<const xmlChar*>(s);
}

// The writer's text, the way a bare program takes it out.
std::string BufferText(xmlTextWriterPtr w, xmlBufferPtr buffer) {
    xmlTextWriterEndDocument(w);
    xmlFreeTextWriter(w);
    std::string text(reinterpret_cast<const char*>(xmlBufferContent(buffer)),
                     static_cast<std::size_t>(xmlBufferLength(buffer)));
    xmlBufferFree(buffer);
    return text;
}

// libxml2's writer with OpenSSL's encoder; Base64 text needs no escaping, so it goes out as it is.
std::string BareRequest(const SendDocument& message) {
    xmlBufferPtr buffer = xmlBufferCreate();
    xmlTextWriterPtr w = xmlNewTextWriterMemory(buffer, 0);
    xmlTextWriterStartDocument(w, nullptr, "UTF-8", nullptr);
    xmlTextWriterStartElement(w, X("SOAP-ENV:Envelope"));
    xmlTextWriterWriteAttribute(w, X("xmlns:SOAP-ENV"), X("http://schemas.xmlsoap.org/soap/envelope/"));
    xmlTextWriterStartElement(w, X("SOAP-ENV:Body"));
    xmlTextWriterStartElement(w, X("NS1:sendDocument"));
    xmlTextWriterWriteAttribute(w, X("xmlns:NS1"), X(kNs.c_str()));
    xmlTextWriterWriteElement(w, X("NS1:fileName"), X(message.FileName.c_str()));
    xmlTextWriterWriteElement(w, X("NS1:hash"), X(message.Hash.c_str()));
    std::string base64(4 * ((message.Content.size() + 2) / 3) + 1, '\0');
    const int length = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(base64.data()),
                                       message.Content.data(), static_cast<int>(message.Content.size()));
    xmlTextWriterStartElement(w, X("NS1:content"));
    xmlTextWriterWriteRawLen(w, X(base64.c_str()), length);
    xmlTextWriterEndElement(w);
    xmlTextWriterWriteElement(w, X("NS1:size"), X(std::to_string(message.Size).c_str()));
    return BufferText(w, buffer);
}

DocumentAnswer BareAnswer(const std::string& bytes) {
    DocumentAnswer result;
    xmlDocPtr doc = xmlReadMemory(bytes.data(), static_cast<int>(bytes.size()), nullptr, nullptr,
                                  XML_PARSE_NONET | XML_PARSE_NOBLANKS);
    xmlNodePtr body = xmlDocGetRootElement(doc)->children;
    for (xmlNodePtr field = body->children->children; field; field = field->next) {
        xmlChar* text = xmlNodeGetContent(field);
        const std::string value(reinterpret_cast<const char*>(text));
        xmlFree(text);
        const std::string name(reinterpret_cast<const char*>(field->name));
        if (name == "fileName") {
            result.FileName = value;
        } else if (name == "hash") {
            result.Hash = value;
        } else if (name == "content") {
            result.Content = value;
        } else if (name == "size") {
            result.Size = std::stoi(value);
        }
    }
    xmlFreeDoc(doc);
    return result;
}

const soap::Port& RatioPort() {
    static const soap::Port port(kNs, soap::SoapVersion::Soap11, "%operationName%");
    return port;
}

SendDocument Document() {
    return {"MRV2026000000001.zip", "0f343b0931126a20f133d67c2b018a3b", PayloadBytes(),
            static_cast<std::int32_t>(kPayload)};
}

void SoapRatios() {
    const SendDocument message = Document();
    const soap::Operation op("sendDocument");
    const int reps = quick ? 20 : 2000;
    Compare(
        "SOAP request, 30 kB of bytes", reps,
        [&] { soap::BuildRequest(RatioPort(), op, {soap::Part::Body(message)}); },
        [&] { BareRequest(message); }, "<= 1.3",
        "a request whose payload is 30 kB of bytes (40 kB of Base64), as the adapters pass it, written; "
        "floor: "
        "libxml2's writer, the payload Base64-encoded by OpenSSL's EVP_EncodeBlock and written as it is");
    const DocumentAnswer texts{message.FileName, message.Hash, PayloadText(), message.Size};
    const std::string answer = soap::BuildRequest(RatioPort(), op, {soap::Part::Body(texts)});
    Compare(
        "SOAP answer read, 30 kB", reps,
        [&] { soap::ReadResult<DocumentAnswer>(soap::ReadAnswer(RatioPort(), op, answer)); },
        [&] { BareAnswer(answer); }, "<= 1.3",
        "an answer holding 30 kB of text read into its message; floor: libxml2 parses it and the fields' "
        "texts "
        "are copied out");
}

// ---- round trip

size_t Collect(char* data, size_t size, size_t count, void* user) {
    static_cast<std::string*>(user)->append(data, size * count);
    return size * count;
}

void RoundTripRatio() {
    morvant::tests::TestIntegratorServer server(0, true);
    server.OnOther(morvant::tests::Reply::Envelope("<sendDocumentResponse xmlns=\"" + kNs +
                                                   "\"><return>ok</return></sendDocumentResponse>"));
    const std::string body =
        soap::BuildRequest(RatioPort(), soap::Operation("sendDocument"), {soap::Part::Body(Document())});

    morvant::platform::http::HttpRequest request;
    request.Url = server.Url("/ws");
    request.Headers = {{"Content-Type", "text/xml; charset=utf-8"}, {"SOAPAction", "\"sendDocument\""}};
    request.Body = body;
    const morvant::platform::http::HttpOptions options;

    CURL* bare = curl_easy_init();
    curl_slist* headers = curl_slist_append(nullptr, "Content-Type: text/xml; charset=utf-8");
    headers = curl_slist_append(headers, "SOAPAction: \"sendDocument\"");
    headers = curl_slist_append(headers, "Expect:");
    const std::string url = server.Url("/ws");
    std::string answer;
    const auto bareCall = [&] {
        answer.clear();
        curl_easy_setopt(bare, CURLOPT_URL, url.c_str());
        curl_easy_setopt(bare, CURLOPT_POSTFIELDS, body.data());
        curl_easy_setopt(bare, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
        curl_easy_setopt(bare, CURLOPT_HTTPHEADER, headers);
        curl_easy_setopt(bare, CURLOPT_WRITEFUNCTION, Collect);
        curl_easy_setopt(bare, CURLOPT_WRITEDATA, &answer);
        curl_easy_perform(bare);
    };
    Compare(
        "round trip, 30 kB of bytes sent (127.0.0.1)", quick ? 20 : 1000,
        [&] { morvant::platform::http::Send(request, options); }, bareCall, "<= 1.3",
        "the request above (40 kB) posted to the test integrator on 127.0.0.1 and its answer read, on a "
        "kept-alive "
        "connection; floor: bare libcurl on a kept handle");
    curl_slist_free_all(headers);
    curl_easy_cleanup(bare);
    morvant::platform::http::CloseConnections();
}

// ---- query fetch

constexpr int kRows = 100000;
const char* const kSelect =
    "SELECT ID, COMPANYID, QTY, PRICE, TOTAL, TRANSDATE, CODE, NAME, UNIT, NOTE FROM ITEMS";

void MakeQueryDatabase(const std::string& path) {
    db::Connection connection(db::Provider::Sqlite, path);
    connection.Open();
    connection.ExecScript(
        "CREATE TABLE ITEMS (ID INT PRIMARY KEY, COMPANYID INT, QTY FLOAT, PRICE FLOAT, TOTAL DECIMAL(18,2), "
        "TRANSDATE DATETIME, CODE NVARCHAR(20), NAME NVARCHAR(50), UNIT NVARCHAR(10), NOTE NVARCHAR(100)); "
        "BEGIN;");
    for (int i = 1; i <= kRows; ++i) {
        connection.Execute(
            "INSERT INTO ITEMS VALUES (?, ?, ?, 12.75, ?, '2026-12-13 10:30:00', ?, ?, ?, ?)",
            {db::Variant(i), db::Variant(1 + i % 2), db::Variant(i * 0.5), db::Variant(i * 6.375),
             db::Variant("STK-" + std::to_string(i % 977)),
             db::Variant("Ürün açıklaması " + std::to_string(i)), db::Variant(std::string("ADET")),
             i % 5 ? db::Variant::Null() : db::Variant(std::string("Teslimat notu, İstanbul"))},
            30);
    }
    connection.ExecScript("COMMIT");
}

std::size_t FetchOurs(const std::string& path) {
    db::Connection connection(db::Provider::Sqlite, path);
    connection.Open();
    db::Query query;
    query.SetConnection(&connection);
    query.SetSQL(kSelect);
    query.Open();
    return static_cast<std::size_t>(query.RecordCount());
}

// The raw API into typed column vectors: what any reader that keeps the rows must hold.
std::size_t FetchRaw(const std::string& path) {
    sqlite3* handle = nullptr;
    sqlite3_open_v2(path.c_str(), &handle, SQLITE_OPEN_READWRITE, nullptr);
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(handle, kSelect, -1, &stmt, nullptr);
    const int columns = sqlite3_column_count(stmt);
    std::vector<std::vector<std::int64_t>> ints(2);
    std::vector<std::vector<double>> reals(4);
    std::vector<std::vector<std::string>> texts(4);
    std::vector<std::vector<std::uint8_t>> nulls(static_cast<std::size_t>(columns));
    std::size_t count = 0;
    while (sqlite3_step(stmt) == SQLITE_ROW) {
        for (int c = 0; c < columns; ++c) {
            nulls[static_cast<std::size_t>(c)].push_back(sqlite3_column_type(stmt, c) == SQLITE_NULL);
        }
        ints[0].push_back(sqlite3_column_int64(stmt, 0));
        ints[1].push_back(sqlite3_column_int64(stmt, 1));
        for (int c = 2; c < 5; ++c) {
            reals[static_cast<std::size_t>(c - 2)].push_back(sqlite3_column_double(stmt, c));
        }
        // The date-time as a day number, as a dataset keeps it.
        const char* stamp = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 5));
        int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
        std::sscanf(stamp, "%d-%d-%d %d:%d:%d", &y, &mo, &d, &h, &mi, &s);
        reals[3].push_back(y * 365.0 + mo * 31 + d + (h * 3600 + mi * 60 + s) / 86400.0);
        for (int c = 6; c < 10; ++c) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, c));
            texts[static_cast<std::size_t>(c - 6)].emplace_back(
                text ? text : "", static_cast<std::size_t>(sqlite3_column_bytes(stmt, c)));
        }
        ++count;
    }
    sqlite3_finalize(stmt);
    sqlite3_close(handle);
    return count;
}

void QueryRatios() {
    const fs::path folder =
        fs::temp_directory_path() / ("morvant-fetch-" + std::to_string(std::random_device{}()));
    fs::create_directories(folder);
    const std::string path = (folder / "fetch.db").string();
    MakeQueryDatabase(path);
    Compare(
        "query fetch, 100,000 rows x 10 columns, time", quick ? 2 : 7, [&] { FetchOurs(path); },
        [&] { FetchRaw(path); }, "<= 1.1",
        "100,000 rows of 10 columns fetched from SQLite into a dataset; floor: the raw sqlite3 API filling "
        "typed column vectors");
    const double ours = PeakGrowthKb("ours", path);
    const double raw = PeakGrowthKb("raw", path);
    rows.push_back({"query fetch, peak memory", ours, raw, "kB", "<= 1.2",
                    "the growth of the peak resident size of a fresh process fetching those rows, each way"});
    std::error_code ec;
    fs::remove_all(folder, ec);
}

// ---- whole tick

constexpr int kTickDocuments = 1000;

struct TickRun {
    morvant::benchmarks::TickFigures Figures;
    double BuildSeconds = 0;  // the same documents built alone, in this process
};
std::optional<TickRun> tickRun;

// The real service's tick against the same documents built alone in this process, turn about; the fastest
// tick and the fastest build are kept.
void WholeTickRatio(BuildBench& bench, int documents) {
    TickRun best;
    best.BuildSeconds = 1e9;
    for (int run = 0; run < (quick ? 1 : 3); ++run) {
        morvant::benchmarks::TickFigures figures =
            morvant::benchmarks::RunWholeTick(bench.DatabaseFile(), BuildBench::kFirstTick, documents);
        if (!figures.Done) {
            std::cerr << "whole tick failed: " << figures.Failure << "\n";
            return;
        }
        if (best.Figures.Seconds == 0 || figures.Seconds < best.Figures.Seconds) {
            best.Figures = std::move(figures);
        }
        best.BuildSeconds = std::min(best.BuildSeconds, Seconds([&] {
                                         for (int receipt = BuildBench::kFirstTick;
                                              receipt < BuildBench::kFirstTick + documents; ++receipt) {
                                             bench.BuildReceipt(receipt);
                                         }
                                     }));
    }
    const double n = documents;
    rows.push_back(
        {"whole tick, " + std::to_string(documents) + " 10-line invoices (DTP, demo integrator)",
         best.Figures.Seconds / n, best.BuildSeconds / n, "ms", "<= 3.33 ms (>= 300/s)",
         "the executable morvant -FC sending that many waiting 10-line invoices of one DTP account to "
         "the demo integrator program on 127.0.0.1 (build, SOAP call, write-back), time per document "
         "from the log line that begins the sending to the one that ends the tick, the fastest of the "
         "runs; floor: the same documents built alone in this process"});
    tickRun = std::move(best);
    std::cerr << "whole tick done\n";
}

void PrintTick() {
    if (!tickRun) {
        return;
    }
    const auto& f = tickRun->Figures;
    const double n = f.Documents;
    long long flushes = 0;
    double flushSeconds = 0;
    std::string byKind;
    for (const auto& [kind, count] : f.Flushes) {
        flushes += count;
        flushSeconds += f.FlushSeconds.at(kind);
        if (count > 0) {
            char part[160];
            std::snprintf(part, sizeof part, "%s%s %.2f (%.3f ms)", byKind.empty() ? "" : ", ", kind.c_str(),
                          static_cast<double>(count) / n, 1000 * f.FlushSeconds.at(kind) / n);
            byKind += part;
        }
    }
    const double perDocument = 1000 * f.Seconds / n;
    const double build = 1000 * tickRun->BuildSeconds / n;
    const double network = 1000 * f.NetworkSeconds / n;
    const double flush = 1000 * flushSeconds / n;
    char text[1024];
    std::snprintf(
        text, sizeof text,
        "\nWhole tick: %d documents in %.2f s, %.0f documents per second (target >= 300)\n"
        "- per document: %.2f flushes (fsync + fdatasync; target <= 4): %s\n"
        "- per document: %.3f TCP connections (target <= 1)\n"
        "- where a document's %.3f ms go: build %.3f ms (built alone), SOAP call incl. the "
        "integrator's answer %.3f ms (connecting, sending, waiting, receiving), flushes %.3f ms, the "
        "rest (database statements, selection, log, files) %.3f ms\n",
        f.Documents, f.Seconds, n / f.Seconds, static_cast<double>(flushes) / n, byKind.c_str(),
        static_cast<double>(f.Connections) / n, perDocument, build, network, flush,
        perDocument - build - network - flush);
    std::cout << text;
}

std::string LoadAverage() {
    std::ifstream in("/proc/loadavg");
    std::string one, five, fifteen;
    in >> one >> five >> fifteen;
    return one + " " + five + " " + fifteen;
}

void PrintTable() {
    std::cout << "\n| measure | Morvant | floor | ratio | processor time ratio | target |\n"
                 "|---|---:|---:|---:|---:|---|\n";
    for (const Row& row : rows) {
        const double scale = row.Unit == "ms" ? 1000.0 : 1.0;
        char line[512];
        const std::string cpu = row.CpuRatio > 0 ? std::to_string(row.CpuRatio).substr(0, 5) : "";
        std::snprintf(line, sizeof line, "| %s | %.3f %s | %.3f %s | %.2f | %s | %s |\n", row.Measure.c_str(),
                      row.Ours * scale, row.Unit.c_str(), row.Floor * scale, row.Unit.c_str(),
                      row.Ours / row.Floor, cpu.c_str(), row.Target.c_str());
        std::cout << line;
    }
    std::cout << "\nWhat each row measures, against what floor:\n";
    for (const Row& row : rows) {
        std::cout << "- " << row.Measure << ": " << row.What << "\n";
    }
}

}  // namespace

int main(int argc, char** argv) {
    bool tune = true;
    for (int i = 1; i < argc; ++i) {
        tune = tune && std::string(argv[i]) != "--no-heap-tuning";
        quick = quick || std::string(argv[i]) == "--quick";
    }
    if (tune) {
        morvant::platform::host::TuneHeap();  // as the service does at start
    }
    const std::string heapOption = tune ? "" : " --no-heap-tuning";
    curl_global_init(CURL_GLOBAL_DEFAULT);
    if (argc == 3 && std::string(argv[1]) == "--peak") {
        // A fresh process for one peak-memory measure (see QueryRatios).
        const std::string what = argv[2];
        const std::string path = what.substr(what.find(':') + 1);
        const long before = StatusKb("VmRSS:");
        what.rfind("ours:", 0) == 0 ? FetchOurs(path) : FetchRaw(path);
        std::cout << StatusKb("VmHWM:") - before << "\n";
        return 0;
    }
    if (argc >= 3 && std::string(argv[1]) == "--memory") {
        // A fresh process that builds only the 10-line invoice (see MemoryOverBuilds).
        BuildBench bench;
        std::cout << ResidentOverBuilds(bench, std::stoi(argv[2])) << "\n";
        return 0;
    }
    if ((argc == 3 || argc == 5) && std::string(argv[1]) == "--builds") {
        // Only builds of one invoice (10 lines unless --lines names 100, 1000 or 10000), for a profiler.
        const int lines = argc == 5 && std::string(argv[3]) == "--lines" ? std::stoi(argv[4]) : 10;
        if (lines != 10 && lines != 100 && lines != 1000 && lines != 10000) {
            std::cerr << "--lines: 10, 100, 1000 or 10000\n";
            return 2;
        }
        BuildBench bench;
        for (int i = std::stoi(argv[2]); i > 0; --i) {
            bench.Build(lines);
        }
        return 0;
    }
    if (argc >= 2 && std::string(argv[1]) == "--tick") {
        // Only the whole tick (of the given number of documents).
        const int documents = argc >= 3 ? std::stoi(argv[2]) : kTickDocuments;
        BuildBench bench(documents);
        WholeTickRatio(bench, documents);
        PrintTable();
        PrintTick();
        return 0;
    }
    const std::string loadBefore = LoadAverage();
    {
        BuildBench bench(kTickDocuments);
        BuildRatios(bench);
        SoapRatios();
        RoundTripRatio();
        QueryRatios();
        WholeTickRatio(bench, quick ? 100 : kTickDocuments);
        PrintTable();
        PrintTick();
        MemoryOverBuilds(bench, heapOption);
    }
    std::cout << "(load average " << loadBefore << " at the start, " << LoadAverage() << " at the end)\n";
    std::cout << "(heap tuning " << (tune ? "on" : "off") << ")\n";
    return 0;
}
