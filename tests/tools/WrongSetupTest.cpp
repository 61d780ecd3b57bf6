#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <ostream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/db/Connection.h"
#include "platform/db/Query.h"
#include "tests/support/DemoRun.h"

// The demo installed as scripts/demo installs it, then one thing of its set-up put wrong as an operator
// might, and the real program run on it: the first line of the log about the fault names its cause, and no
// line claims what did not happen.
namespace morvant::tools::demo::testing {
namespace {

namespace fs = std::filesystem;

// The whole entry of the log (its numbered line and the lines indented under it) in which `marker` first
// stands; empty when it stands nowhere.
std::string FirstEntryWith(const std::string& log, const std::string& marker) {
    const std::size_t at = log.find(marker);
    if (at == std::string::npos) {
        return {};
    }
    static const std::regex numbered(R"(^ *[0-9]+ : )");
    std::size_t from = log.rfind('\n', at);
    from = from == std::string::npos ? 0 : from + 1;
    while (from > 0 && !std::regex_search(log.substr(from, 16), numbered)) {
        const std::size_t before = log.rfind('\n', from - 2);
        from = before == std::string::npos ? 0 : before + 1;
    }
    std::size_t to = log.find('\n', at);
    while (to != std::string::npos && !std::regex_search(log.substr(to + 1, 16), numbered)) {
        to = log.find('\n', to + 1);
    }
    return log.substr(from, to == std::string::npos ? std::string::npos : to - from);
}

// A folder in which nothing can be created or removed while this lives, whoever the program runs as: for
// the superuser through the file system's immutable flag, for anyone else through the folder's mode.
class ReadOnlyFolder {
  public:
    explicit ReadOnlyFolder(fs::path folder) : folder_(std::move(folder)) {
        if (::geteuid() != 0) {
            made_ = ::chmod(folder_.c_str(), 0555) == 0;
            return;
        }
        made_ = SetImmutable(true);
    }
    ~ReadOnlyFolder() {
        if (made_) {
            if (::geteuid() != 0) {
                ::chmod(folder_.c_str(), 0700);
            } else {
                SetImmutable(false);
            }
        }
    }
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;

    bool Made() const { return made_; }

  private:
    bool SetImmutable(bool on) const {
        const int fd = ::open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd < 0) {
            return false;
        }
        int flags = 0;
        bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
        if (done) {
            flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
            done = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
        }
        ::close(fd);
        return done;
    }

    fs::path folder_;
    bool made_ = false;
};

constexpr const char* kTickDone = "eBelge gönderim işlemleri tamamlandı.";

struct WrongSetup {
    const char* name;
    // What is put wrong in the installed demo's root folder; the SYSTEM.INI lines that follow the section
    // DataBase are given.
    std::function<void(const fs::path& root, const std::string& iniExtra)> spoil;
    bool readOnly;                   // and the root folder made read-only
    std::string until;               // the log line that shows the service met it
    std::string marker;              // stands in every line about the fault
    std::vector<std::string> cause;  // what the first of them says; "<root>" stands for the root folder
    std::vector<std::string> never;  // what no line of the log says
};

void PrintTo(const WrongSetup& c, std::ostream* os) {
    *os << c.name;
}

std::string Rooted(const std::string& text, const fs::path& root) {
    return std::regex_replace(text, std::regex("<root>"), root.string());
}

void WriteIni(const fs::path& root, const std::string& dataBaseLines, const std::string& iniExtra) {
    std::ofstream(root / "SYSTEM.INI", std::ios::binary) << "[DataBase]\r\n" << dataBaseLines << iniExtra;
}

const WrongSetup kWrongSetups[] = {
    {"NoTemplates",
     [](const fs::path& root, const std::string&) {
         for (const char* kind : {"eFatura", "eIrsaliye", "eMustahsil"}) {
             fs::remove_all(root / kind / "XMLTemp");
         }
     },
     false,
     kTickDone,
     "yüklenemedi",
     {"KAYNAK <root>/", "/XMLTemp/", "yüklenemedi! (<root>/", "/XMLTemp/ Bulunamadı)"},
     {"** HATA ** ()"}},
    {"ProviderTypo",
     [](const fs::path& root, const std::string& iniExtra) {
         WriteIni(root, "Provider=SQLLite\r\nDatabaseName=erp.db\r\nServerPrgPath=" + root.string() + "\r\n",
                  iniExtra);
     },
     false,
     "Provider=SQLLite",
     "SQLLite",
     {"'<root>/SYSTEM.INI'", "Provider=SQLLite tanınmıyor: SQLite ya da SQLServer olmalı"},
     {"Unknown host", "FreeTDS", "ODBC"}},
    {"MissingServerPrgPath",
     [](const fs::path& root, const std::string& iniExtra) {
         WriteIni(root,
                  "Provider=SQLite\r\nDatabaseName=erp.db\r\nServerPrgPath=" + root.string() + "/yok\r\n",
                  iniExtra);
     },
     false,
     "Gönderim bekliyor, hiçbir hesap gönderim yapmıyor: Saklanan cevaplar dosyasının klasörü bulunamıyor: "
     "'<root>/yok'",
     "ServerPrgPath",
     {"ServerPrgPath klasörü mevcut değil: '<root>/yok'",
      "Klasör bulunana kadar hiçbir belge gönderilmeyecek"},
     {"programın klasöründe kullanılacak", kTickDone}},
    {"ReadOnlyFolder",
     [](const fs::path&, const std::string&) {},
     true,
     kTickDone,
     "veritabanına yazılamadı",
     {"dosyaya saklanamadı; yalnızca bellekte tutuluyor", "<root>/writeback.journal"},
     {"veritabanına yazılamadı; saklandı"}},
};

class WrongSetupRun : public ::testing::TestWithParam<WrongSetup> {};

TEST_P(WrongSetupRun, TheFirstLineAboutItNamesTheCause) {
    const WrongSetup& c = GetParam();
    tests::DemoRun run;
    ASSERT_TRUE(run.Started());
    const fs::path root = run.Root();
    std::unique_ptr<ReadOnlyFolder> readOnly;
    tests::DemoTickOptions options;
    options.Until = Rooted(c.until, root);
    options.Limit = std::chrono::seconds(120);
    options.BeforeStart = [&] {
        c.spoil(root, run.IniExtraLines());
        if (c.readOnly) {
            readOnly = std::make_unique<ReadOnlyFolder>(root);
        }
    };
    const tests::DemoTick tick = run.Tick(options);
    if (readOnly && !readOnly->Made()) {
        GTEST_SKIP() << "the folder cannot be made read-only here";
    }
    readOnly.reset();
    const std::string& log = tick.Log;
    SCOPED_TRACE(log);
    ASSERT_TRUE(tick.Ticked);
    EXPECT_EQ(tick.ServiceExit, 0);

    const std::string first = FirstEntryWith(log, c.marker);
    ASSERT_FALSE(first.empty());
    for (const std::string& cause : c.cause) {
        EXPECT_NE(first.find(Rooted(cause, root)), std::string::npos) << Rooted(cause, root) << "\n" << first;
    }
    for (const std::string& never : c.never) {
        EXPECT_EQ(log.find(never), std::string::npos) << never;
    }
}

// Without templates nothing is sent, and every adapter's status text names the file it missed and the folder.
// A document without a status text (alone in its batch, or a producer receipt) has one entry of the log that
// names it and the file: every document of every kind says why it was not sent.
TEST(WrongSetup, WithoutTemplatesEveryAdapterNamesTheMissingFile) {
    tests::DemoRun run;
    ASSERT_TRUE(run.Started());
    const std::vector<tests::WaitingDocument> waiting = run.Waiting();
    tests::DemoTickOptions options;
    options.BeforeStart = [&] { kWrongSetups[0].spoil(run.Root(), {}); };
    const tests::DemoTick tick = run.Tick(options);
    SCOPED_TRACE(tick.Log);
    ASSERT_TRUE(tick.Ticked);
    const std::string folder = (run.Root() / "eFatura/XMLTemp/").string();
    platform::db::Connection db(platform::db::Provider::Sqlite, run.Database().string());
    db.Open();
    std::set<std::string> named;
    for (const tests::WaitingDocument& w : waiting) {
        SCOPED_TRACE(w.Account + " " + w.ReceiptNo);
        const std::string status = w.Table == "INVOICE"    ? "EINVSTATUSDESC"
                                   : w.Table == "DELIVERY" ? "EDESSTATUSDESC"
                                                           : "EGROWSTATUS";
        platform::db::Query q;
        q.SetConnection(&db);
        q.SetSQL("SELECT IFNULL(" + status + ", '') FROM " + w.Table + " WHERE COMPANYID = " +
                 std::to_string(w.Company) + " AND RECEIPTID = " + std::to_string(w.Receipt));
        q.Open();
        const std::string text = q.Fields(0).AsString();
        if (text.find("KAYNAK " + (run.Root() / "").string()) != std::string::npos) {
            EXPECT_NE(text.find("/XMLTemp/ Bulunamadı)"), std::string::npos) << text;
            named.insert(w.Integrator());
        } else {
            const std::string entry = FirstEntryWith(
                tick.Log, "RECEIPTID = " + std::to_string(w.Receipt) + " olan fiş gönderilemedi.");
            EXPECT_NE(entry.find("Fiş RECEIPTNO : \"" + w.ReceiptNo + "\""), std::string::npos)
                << "neither its status text nor the log names the document: [" << text << "]";
            EXPECT_NE(entry.find("KAYNAK " + (run.Root() / "").string()), std::string::npos) << entry;
            EXPECT_NE(entry.find("/XMLTemp/ Bulunamadı)"), std::string::npos) << entry;
        }
    }
    EXPECT_EQ(named, (std::set<std::string>{"DTP", "EDM", "SEN", "PARK", "EFB", "ING", "FIT"}));
    std::error_code ec;
    EXPECT_TRUE(!fs::exists(run.Received(), ec) || fs::is_empty(run.Received(), ec))
        << "sent without a template";
    EXPECT_EQ(tick.Log.find("** HATA ** ()"), std::string::npos);
    EXPECT_NE(tick.Log.find("UBL belge oluşturulamadı. (Hata : KAYNAK " + folder +
                            "Fatura.Govde.xml yüklenemedi! (" + folder + " Bulunamadı))"),
              std::string::npos);
}

// What the service logs in its first tick, from its start to the tick's end.
std::string FirstTickOf(const std::string& log) {
    const std::size_t start = log.find("Hizmet başlatıldı.");
    if (start == std::string::npos) {
        return {};
    }
    return log.substr(start, log.find(kTickDone, start) - start);
}

// Without the view stylesheet of e-invoices, and with an empty one of despatch advices, their documents still
// go out, each without an embedded view (none carries an empty one), and the tick names each file and why in
// one line with every document it concerns; documents of kinds whose stylesheet is usable are not named.
TEST(WrongSetup, WithoutAViewStylesheetTheDocumentsGoOutAndAreNamedOnce) {
    tests::DemoRun run;
    ASSERT_TRUE(run.Started());
    const std::vector<tests::WaitingDocument> waiting = run.Waiting();
    const fs::path invoiceView = run.Root() / "eFatura/XMLTemp/Fatura.gorsel.xslt";
    const fs::path despatchView = run.Root() / "eIrsaliye/XMLTemp/Irsaliye.gorsel.xslt";
    tests::DemoTickOptions options;
    options.BeforeStart = [&] {
        fs::remove(invoiceView);
        std::ofstream(despatchView, std::ios::trunc).flush();
    };
    const tests::DemoTick tick = run.Tick(options);
    ASSERT_TRUE(tick.Ticked) << tick.Log;
    const std::string firstTick = FirstTickOf(tick.Log);
    std::map<fs::path, std::string> lines;
    for (const auto& [view, head] : std::map<fs::path, std::string>{
             {invoiceView, "Görsel şablon dosyası bulunamadı: " + invoiceView.string() + ". "},
             {despatchView,
              "Görsel şablon dosyası kullanılamadı: " + despatchView.string() + " (dosya boş). "}}) {
        const std::size_t at = firstTick.find(head);
        ASSERT_NE(at, std::string::npos) << head << "\n" << firstTick;
        EXPECT_EQ(firstTick.find(head, at + 1), std::string::npos) << "told twice in a tick: " << head;
        lines[view] = firstTick.substr(at, firstTick.find('\n', at) - at);
    }
    int sentWithoutView = 0;
    for (const tests::WaitingDocument& w : waiting) {
        SCOPED_TRACE(w.Account + " " + w.ReceiptNo);
        // FINANSBANK's e-archive invoices go out as they are built a second time, as e-invoices.
        const bool viewless = w.Kind == foundation::TDocumentType::dteInvoice ||
                              w.Kind == foundation::TDocumentType::dteDespatch || w.Account == "EFB_eArsiv";
        const fs::path received = run.Received() / w.ReceivedName();
        const std::string& line =
            lines[w.Kind == foundation::TDocumentType::dteDespatch ? despatchView : invoiceView];
        const bool named = std::regex_search(line, std::regex("[:,] " + w.ReceiptNo + "[,.]"));
        if (!viewless) {
            EXPECT_FALSE(named) << line;
            continue;
        }
        if (!fs::exists(received)) {
            continue;  // refused by the integrator, as the demo's are
        }
        ++sentWithoutView;
        EXPECT_TRUE(named) << line;
        EXPECT_EQ(platform::host::ReadFile(received).find(">XSLT<"), std::string::npos)
            << "a view reference without its view";
    }
    EXPECT_GT(sentWithoutView, 7) << "every integrator sent its documents";
}

// Each way a view stylesheet can give no view is named by -INSTALL as every tick names it, in the same words
// and with the same cause, and nothing waits on a named pipe. Each e-invoice account names a stylesheet of
// its own (EINVXSLTFILE), put wrong in its own way before the installation.
TEST(WrongSetup, AViewStylesheetIsNamedAtInstallationAsTheTickNamesIt) {
    const struct {
        const char* account;
        const char* file;
        const char* shape;
        std::string cause;  // empty: the file is not found
    } cases[] = {
        {"DTP", "Yok.xslt", "missing", ""},
        {"FIT", "Kopuk.xslt", "a link to nothing", ""},
        {"EDM", "Bos.xslt", "empty", "dosya boş"},
        {"SEN", "Dongu.xslt", "a link to itself", "okunamadı: Too many levels of symbolic links"},
        {"PARK", "Klasor.xslt", "a folder", "sıradan bir dosya değil"},
        {"ING", "Boru.xslt", "a named pipe", "sıradan bir dosya değil"},
    };
    std::string setup;
    for (const auto& c : cases) {
        setup += std::string("UPDATE EINVENTEGRATOR SET EINVXSLTFILE = '") + c.file +
                 "' WHERE ENTEGRATORCODE = '" + c.account + "';\n";
    }
    tests::DemoRun run(setup);
    ASSERT_TRUE(run.Started());
    run.Prepare();
    for (const auto& c : cases) {
        const fs::path path = run.Root() / "eFatura/XMLTemp" / c.file;
        const std::string shape = c.shape;
        if (shape == "a link to nothing") {
            fs::create_symlink(run.Root() / "eFatura/XMLTemp/hiçbiri.xslt", path);
        } else if (shape == "empty") {
            std::ofstream(path, std::ios::binary).flush();
        } else if (shape == "a link to itself") {
            fs::create_symlink(path, path);
        } else if (shape == "a folder") {
            fs::create_directory(path);
        } else if (shape == "a named pipe") {
            ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
        }
    }
    const tests::DemoTick tick = run.Tick();
    ASSERT_TRUE(tick.Ticked) << tick.Log;
    const std::string firstTick = FirstTickOf(tick.Log);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shape);
        const std::string path = (run.Root() / "eFatura/XMLTemp" / c.file).string();
        const std::string named =
            c.cause.empty() ? "Görsel şablon dosyası bulunamadı: " + path + ". "
                            : "Görsel şablon dosyası kullanılamadı: " + path + " (" + c.cause + "). ";
        EXPECT_NE(tick.InstallOutput.find(named + "Dosya "), std::string::npos) << named << "\n"
                                                                                << tick.InstallOutput;
        EXPECT_NE(firstTick.find(named + "Şu belgeler"), std::string::npos) << named << "\n" << firstTick;
    }
}

// A read-only root folder with the database elsewhere: in a tick, each working folder that cannot be made is
// named in one line with the system's reason, not once for each document that needs it, nor for each log-in:
// no other line of the tick names the root.
TEST(WrongSetup, AReadOnlyRootNamesEachFolderOnceInATick) {
    tests::DemoRun run;
    ASSERT_TRUE(run.Started());
    const fs::path root = run.Root();
    const fs::path elsewhere = root.string() + "-database";
    // The root and each kind's folder, which holds its templates.
    std::vector<std::unique_ptr<ReadOnlyFolder>> readOnly;
    tests::DemoTickOptions options;
    options.Limit = std::chrono::seconds(120);
    options.BeforeStart = [&] {
        fs::create_directories(elsewhere);
        fs::rename(root / "erp.db", elsewhere / "erp.db");
        WriteIni(root,
                 "Provider=SQLite\r\nDatabaseName=" + (elsewhere / "erp.db").string() +
                     "\r\nServerPrgPath=" + root.string() + "\r\n",
                 run.IniExtraLines());
        for (const fs::path& folder : {root, root / "eFatura", root / "eIrsaliye", root / "eMustahsil"}) {
            readOnly.push_back(std::make_unique<ReadOnlyFolder>(folder));
        }
    };
    const tests::DemoTick tick = run.Tick(options);
    bool made = !readOnly.empty();
    for (const auto& folder : readOnly) {
        made = made && folder->Made();
    }
    readOnly.clear();
    std::error_code ec;
    fs::remove_all(elsewhere, ec);
    if (!made) {
        GTEST_SKIP() << "the folder cannot be made read-only here";
    }
    SCOPED_TRACE(tick.Log);
    ASSERT_TRUE(tick.Ticked);
    const std::string firstTick = tick.Log.substr(0, tick.Log.find(kTickDone));
    const std::string marker = "Klasör oluşturulamadı : ";
    std::map<std::string, int> named;  // folder, lines naming it
    int lines = 0;
    for (std::size_t at = firstTick.find(marker); at != std::string::npos;
         at = firstTick.find(marker, at + 1)) {
        ++lines;
        const std::string line =
            firstTick.substr(at + marker.size(), firstTick.find('\n', at) - at - marker.size());
        const std::size_t reason = line.rfind(" (");
        ASSERT_NE(reason, std::string::npos) << line;
        EXPECT_GT(line.size(), reason + 3) << "no reason: " << line;
        std::stringstream folders(line.substr(0, reason));
        for (std::string folder; std::getline(folders, folder, ',');) {
            ++named[folder.substr(folder.find_first_not_of(' '))];
        }
    }
    // One line for each kind's folders at most, although every kind has several documents waiting.
    EXPECT_GE(lines, 1);
    EXPECT_LE(lines, 3);
    EXPECT_EQ(named.count((root / "eFatura/XmlOut").string()), 1u);
    for (const auto& [folder, count] : named) {
        EXPECT_EQ(count, 1) << folder;
    }
    const std::string tickLines = FirstTickOf(tick.Log);
    ASSERT_FALSE(tickLines.empty());
    int naming = 0;
    std::stringstream split(tickLines);
    for (std::string line; std::getline(split, line);) {
        naming += line.find(root.string() + "/") != std::string::npos ? 1 : 0;
    }
    EXPECT_EQ(naming, lines) << "only the folders' lines name the root";
    EXPECT_EQ(tickLines.find("olan fiş gönderilemedi"), std::string::npos);
}

// The database in a read-only root: the error names the database file, once a tick, and the accounts after
// the first one that meets it are still tried.
TEST(WrongSetup, ADatabaseInAReadOnlyRootIsNamedAndEveryAccountIsTried) {
    tests::DemoRun run;
    ASSERT_TRUE(run.Started());
    std::unique_ptr<ReadOnlyFolder> readOnly;
    tests::DemoTickOptions options;
    options.Limit = std::chrono::seconds(120);
    options.BeforeStart = [&] { readOnly = std::make_unique<ReadOnlyFolder>(run.Root()); };
    const tests::DemoTick tick = run.Tick(options);
    const bool made = readOnly && readOnly->Made();
    readOnly.reset();
    if (!made) {
        GTEST_SKIP() << "the folder cannot be made read-only here";
    }
    SCOPED_TRACE(tick.Log);
    ASSERT_TRUE(tick.Ticked);
    const std::string tickLines = FirstTickOf(tick.Log);
    const std::string failure =
        "0.Entegratör Ayarları Açma Hatası : ('" + (run.Root() / "erp.db").string() + "' veritabanı: ";
    const std::size_t first = tickLines.find(failure);
    ASSERT_NE(first, std::string::npos);
    EXPECT_EQ(tickLines.find(failure, first + 1), std::string::npos) << "once a tick";
    EXPECT_EQ(tickLines.find("Hatası : (unable"), std::string::npos);
    // The last account of the demo is reached.
    EXPECT_NE(tickLines.find("| FIT_eArsiv\r\n", first), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Setups, WrongSetupRun, ::testing::ValuesIn(kWrongSetups),
                         [](const auto& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace morvant::tools::demo::testing
