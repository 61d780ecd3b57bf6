#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/host/ReadFile.h"
#include "service/ServiceTexts.h"
#include "tests/integrators/dtp/DtpScript.h"
#include "tests/support/InProcessTicks.h"
#include "tests/support/OneTick.h"

// The real program whose lock file, journal of kept answers or file of unreadable journal lines is not its
// own (a symbolic link to a text file, to a database or to a device, a folder, another name of a database):
// it neither follows, reads, writes, truncates nor re-modes it, says in the log what stands there, sends
// nothing while it is there (no account even logs in), and installs and stops at once. A lock file put right
// while the program runs is taken by the next tick, which reads and writes the journal before it sends.
namespace morvant::service {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using integrators::dtp::testing::DtpScript;
using integrators::dtp::testing::EnvelopeState;
using integrators::dtp::testing::InvoiceState;
using integrators::dtp::testing::OperationAnswer;
using testing::ServiceProcess;

constexpr const char* kRow =
    "SELECT IFNULL(EINVGUID, '') || '|' || IFNULL(EINVSTATUSDESC, '') FROM INVOICE WHERE RECEIPTID = 1001";
constexpr const char* kSentCount =
    "SELECT COUNT(*) FROM INVOICE WHERE EINVSTATUSDESC = 'İşlem Başarı İle Tamamlandı. :'";

// A file the program must leave as it found it: its bytes and its mode.
struct Untouched {
    fs::path File;
    std::string Bytes;
    mode_t Mode = 0;
};

Untouched Seen(const fs::path& file) {
    struct stat info {};
    EXPECT_EQ(::stat(file.c_str(), &info), 0) << file;
    return {file, platform::host::ReadFile(file), info.st_mode & 07777};
}

// What a case puts in the root, and the files it must find unchanged afterwards.
struct Planted {
    std::vector<fs::path> Targets;
    std::string Held;  // the hold line names it so
};

struct ForeignCase {
    const char* Name;
    std::function<Planted(const fs::path& root)> Plant;
};

std::string LockHeld(const fs::path& root, const std::string& reason) {
    return "Kilit dosyası hizmetin kendi dosyası değil: '" + (root / "morvant.lock").string() + "' " +
           reason + ". Hizmet ona yazmadı";
}

std::string LinkTo(const fs::path& target) {
    return "sembolik bir bağlantı ('" + target.string() + "' yolunu gösteriyor)";
}

// Another file beside the root's own, in a folder of its own: a text and a copy of the root's database.
fs::path Elsewhere(const fs::path& root, const std::string& name) {
    fs::create_directories(root / "elsewhere");
    const fs::path file = root / "elsewhere" / name;
    if (name == "erp-copy.db") {
        fs::copy_file(root / "erp.db", file);
    } else {
        std::ofstream(file, std::ios::binary) << "başka bir programın metni\n";
    }
    fs::permissions(file, fs::perms(0644));
    return file;
}

const ForeignCase kForeignCases[] = {
    {"LockLinkToText",
     [](const fs::path& root) {
         const fs::path text = Elsewhere(root, "notes.txt");
         fs::create_symlink(text, root / "morvant.lock");
         return Planted{{text}, LockHeld(root, LinkTo(text))};
     }},
    {"LockLinkToDatabaseCopy",
     [](const fs::path& root) {
         const fs::path copy = Elsewhere(root, "erp-copy.db");
         fs::create_symlink(copy, root / "morvant.lock");
         return Planted{{copy}, LockHeld(root, LinkTo(copy))};
     }},
    {"LockLinkToTheRootsDatabase",
     [](const fs::path& root) {
         fs::create_symlink("erp.db", root / "morvant.lock");
         return Planted{{root / "erp.db"}, LockHeld(root, LinkTo("erp.db"))};
     }},
    {"LockHardLinkOfADatabaseCopy",
     [](const fs::path& root) {
         const fs::path copy = Elsewhere(root, "erp-copy.db");
         fs::create_hard_link(copy, root / "morvant.lock");
         return Planted{{copy}, LockHeld(root, "başka bir adı da olan bir dosya (sabit bağlantı)")};
     }},
    {"LockFolder",
     [](const fs::path& root) {
         fs::create_directory(root / "morvant.lock");
         const fs::path inside = root / "morvant.lock" / "notes.txt";
         std::ofstream(inside) << "klasörün içi\n";
         return Planted{{inside}, LockHeld(root, "bir klasör")};
     }},
    {"JournalLinkToText",
     [](const fs::path& root) {
         const fs::path text = Elsewhere(root, "notes.txt");
         const fs::path journal = root / "writeback.journal";
         fs::create_symlink(text, journal);
         return Planted{
             {text}, "'" + journal.string() + "' saklanan cevaplar dosyası okunmadı: " + LinkTo(text) + "."};
     }},
    {"JournalLinkToDevice",
     [](const fs::path& root) {
         const fs::path journal = root / "writeback.journal";
         fs::create_symlink("/dev/zero", journal);
         return Planted{
             {},
             "'" + journal.string() + "' saklanan cevaplar dosyası okunmadı: " + LinkTo("/dev/zero") + "."};
     }},
    {"AsideLinkToText",
     [](const fs::path& root) {
         const fs::path text = Elsewhere(root, "notes.txt");
         const fs::path aside = root / "writeback.journal.unreadable";
         fs::create_symlink(text, aside);
         return Planted{{text},
                        "'" + aside.string() + "' dosyasında bilinmeyen sayıda satır var. Dosya okunmadı: " +
                            LinkTo(text) + "."};
     }},
    // A journal line that fails its checksum goes aside: not through the link.
    {"AsideLinkToTextBesideADamagedJournal",
     [](const fs::path& root) {
         const fs::path text = Elsewhere(root, "notes.txt");
         const fs::path journal = root / "writeback.journal";
         std::ofstream(journal, std::ios::binary) << "U\t1\tbozuk satır\n";
         fs::permissions(journal, fs::perms(0600));
         const fs::path aside = journal.string() + ".unreadable";
         fs::create_symlink(text, aside);
         return Planted{{text, journal},
                        "'" + journal.string() + "' okunamayan satırları ayrılamadı: '" + aside.string() +
                            "' is a symbolic link"};
     }},
};

void PrintTo(const ForeignCase& c, std::ostream* out) {
    *out << c.Name;
}

class ForeignFileInRoot : public ::testing::TestWithParam<ForeignCase> {};

TEST_P(ForeignFileInRoot, NothingOfItIsWrittenAndNothingIsSent) {
    DtpScript dtp;
    dtp.server.OnOther(tests::Reply{});
    const tests::OneTickRoot root(dtp.server, "tests/integrators/dtp/dtp-accounts.sql");
    // For each invoice that arrives: whether the record of its send was on disk in the journal by then.
    const auto recorded = std::make_shared<std::pair<std::mutex, std::vector<bool>>>();
    dtp.server.On(
        std::string(integrators::dtp::testing::kNs) + "SendUBLInvoice",
        [recorded, journal = root.Path() / "writeback.journal"](const tests::RecordedRequest& r) {
            const tests::SentDocument d = tests::SentDocumentOf(r.Body, "InvoiceRawData");
            {
                std::lock_guard guard(recorded->first);
                recorded->second.push_back(fs::is_regular_file(journal));
            }
            return OperationAnswer(
                "SendUBLInvoice",
                EnvelopeState("Successful", "", InvoiceState("Successful", d.UUID, "GIB" + d.Number)));
        });
    const Planted planted = GetParam().Plant(root.Path());
    std::vector<Untouched> before;
    for (const fs::path& target : planted.Targets) {
        before.push_back(Seen(target));
    }
    const auto linkAt = [&](const fs::path& place) {
        std::error_code ec;
        return fs::is_symlink(place, ec) ? fs::read_symlink(place).string() : std::string();
    };
    const fs::path lock = root.Path() / "morvant.lock";
    const fs::path journal = root.Path() / "writeback.journal";
    const fs::path aside = root.Path() / "writeback.journal.unreadable";
    const std::map<fs::path, std::string> links{
        {lock, linkAt(lock)}, {journal, linkAt(journal)}, {aside, linkAt(aside)}};
    const std::string sentBefore = root.Value(kSentCount);
    const std::string rowBefore = root.Value(kRow);

    const ServiceProcess& program = root.Process();
    auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(ServiceProcess::Wait(program.Start({"-INSTALL"}), 60s), 0) << root.Log();
    EXPECT_LT(std::chrono::steady_clock::now() - start, 30s);
    EXPECT_NE(root.Log().find(planted.Held), std::string::npos) << root.Log();

    const std::size_t installed = root.Log().size();
    const int ticks = root.Ticks();
    const pid_t pid = program.Start({"-FC"});
    ASSERT_TRUE(root.WaitForTicks(ticks + 2, 120s)) << root.Log();
    const std::string log = root.Log();
    SCOPED_TRACE(log);

    // Each tick holds in one line that names what stands there.
    const std::string run = log.substr(installed);
    std::size_t held = 0;
    for (std::size_t at = run.find(SendingHeldText); at != std::string::npos;
         at = run.find(SendingHeldText, at + 1)) {
        ++held;
        EXPECT_EQ(run.find(planted.Held, at),
                  run.find(SendingHeldText, at) + std::string(SendingHeldText).size());
    }
    EXPECT_GE(held, 2u);
    EXPECT_EQ(run.find("başka bir kök klasörün hizmeti"), std::string::npos);

    for (const char* send : {"SendUBLInvoice", "SendEArchiveData", "SendDespatchData", "SendReceiptData"}) {
        EXPECT_TRUE(dtp.Requests(send).empty()) << send;
    }
    // The test integrator heard nothing at all: no log-in, no look-up, no check of the connection.
    EXPECT_EQ(dtp.server.Connections(), 0u);
    EXPECT_TRUE(dtp.server.Requests().empty());
    // The rows wait, as they were, to be sent once the root is put right.
    EXPECT_EQ(root.Value(kRow), rowBefore);
    EXPECT_EQ(root.Value(kSentCount), sentBefore);
    for (const Untouched& target : before) {
        const Untouched now = Seen(target.File);
        EXPECT_TRUE(now.Bytes == target.Bytes) << target.File << " was written";
        EXPECT_EQ(now.Mode, target.Mode) << target.File;
    }
    for (const auto& [place, target] : links) {
        EXPECT_EQ(linkAt(place), target) << place;
    }

    // What stood in the lock file's place taken away, the next tick sends, each invoice's record in the
    // journal on disk before it leaves.
    const bool lockCase = std::string(GetParam().Name).rfind("Lock", 0) == 0;
    if (lockCase) {
        fs::remove_all(lock);
        const auto done = [&] {
            const std::string now = root.Log().substr(log.size());
            return now.find(tests::OneTickRoot::kTickDone) != std::string::npos;
        };
        for (int i = 0; i < 1200 && !done(); ++i) {
            std::this_thread::sleep_for(100ms);
        }
        EXPECT_TRUE(done()) << root.Log().substr(log.size());
        EXPECT_TRUE(fs::is_regular_file(lock) && !fs::is_symlink(lock));
    }
    start = std::chrono::steady_clock::now();
    kill(pid, SIGTERM);
    EXPECT_EQ(ServiceProcess::Wait(pid, 60s), 0);
    EXPECT_LT(std::chrono::steady_clock::now() - start, 30s);
    std::lock_guard guard(recorded->first);
    if (lockCase) {
        EXPECT_FALSE(recorded->second.empty()) << root.Log().substr(log.size());
        EXPECT_EQ(std::count(recorded->second.begin(), recorded->second.end(), false), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(LockJournalOrAside, ForeignFileInRoot, ::testing::ValuesIn(kForeignCases),
                         [](const ::testing::TestParamInfo<ForeignCase>& c) {
                             return std::string(c.param.Name);
                         });

}  // namespace
}  // namespace morvant::service
