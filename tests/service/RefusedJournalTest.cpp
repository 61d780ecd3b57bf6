#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "foundation/WriteBackJournal.h"
#include "platform/host/ReadFile.h"
#include "service/ServiceTexts.h"
#include "tests/integrators/dtp/DtpScript.h"
#include "tests/support/InProcessTicks.h"
#include "tests/support/OneTick.h"

// The real program whose lock file, journal of kept answers or file of unreadable journal lines is not its
// own (a symbolic link to a text file, to a database or to a device, a folder, a named pipe, another name of
// a database):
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
    {"LockNamedPipe",
     [](const fs::path& root) {
         EXPECT_EQ(::mkfifo((root / "morvant.lock").c_str(), 0600), 0);
         return Planted{{},
                        LockHeld(root, "sıradan bir dosya değil (aygıt, adlandırılmış boru ya da soket)")};
     }},
    {"JournalNamedPipe",
     [](const fs::path& root) {
         const fs::path journal = root / "writeback.journal";
         EXPECT_EQ(::mkfifo(journal.c_str(), 0600), 0);
         return Planted{
             {},
             "'" + journal.string() +
                 "' saklanan cevaplar dosyası okunmadı: sıradan bir dosya değil (klasör, aygıt ya da "
                 "adlandırılmış boru)."};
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

// A file of the program's own replaced by a link to another user's file at the very moment the program
// opens it, after any look it may take at the name (a library preloaded into the program makes the swap):
// the file opened is judged, so nothing of the other file is read, carried out or shown, and the program
// holds, naming the link.
struct SwapCase {
    const char* Name;
    const char* File;  // the name in the root that is swapped
    // Puts the program's own file in place and the other user's file elsewhere; the other's path.
    std::function<fs::path(const fs::path& root)> Plant;
    // What the log says each time, given the link's target.
    std::function<std::string(const fs::path& root, const fs::path& other)> Says;
};

// An UUID that only the other user's file holds.
constexpr const char* kOtherUuid = "0badf00d-5ca1-4e00-9d0d-5eed0f1a2b3c";

// A line the journal's own code seals: it would set the first e-invoice's row as sent under kOtherUuid.
std::string SealedLineOfAnother() {
    return foundation::WriteBackJournal::Serialize(
        {{foundation::WriteBackAccount(1, "DTP"),
          1001,
          "UPDATE INVOICE SET EINVGUID = :G, EINVSTATUSDESC = :S, AUTOSENDED = 1 WHERE COMPANYID = 1 AND "
          "RECEIPTID = :RID",
          {{"G", platform::db::Variant(std::string(kOtherUuid))},
           {"S", platform::db::Variant("İşlem Başarı İle Tamamlandı. :")},
           {"RID", platform::db::Variant(1001)}},
          {}}});
}

// The other user's file, in a folder of its own; given away when this process may do so.
fs::path OthersFile(const fs::path& root, const std::string& name, const std::string& bytes) {
    fs::create_directories(root / "elsewhere");
    const fs::path file = root / "elsewhere" / name;
    std::ofstream(file, std::ios::binary) << bytes;
    fs::permissions(file, fs::perms(0644));
    if (::geteuid() == 0) {
        EXPECT_EQ(::chown(file.c_str(), 65534, 65534), 0);
    }
    return file;
}

const SwapCase kSwapCases[] = {
    {"Journal", "writeback.journal",
     [](const fs::path& root) {
         const fs::path journal = root / "writeback.journal";
         std::ofstream(journal, std::ios::binary) << "";
         fs::permissions(journal, fs::perms(0600));
         return OthersFile(root, "journal", SealedLineOfAnother());
     },
     [](const fs::path& root, const fs::path& other) {
         return "'" + (root / "writeback.journal").string() +
                "' saklanan cevaplar dosyası okunmadı: " + LinkTo(other) + ".";
     }},
    {"AsideFile", "writeback.journal.unreadable",
     [](const fs::path& root) {
         const fs::path aside = root / "writeback.journal.unreadable";
         std::ofstream(aside, std::ios::binary) << "U\t1\tbozuk satır\n";
         fs::permissions(aside, fs::perms(0600));
         return OthersFile(root, "aside", SealedLineOfAnother());
     },
     [](const fs::path& root, const fs::path& other) {
         return "'" + (root / "writeback.journal.unreadable").string() +
                "' dosyasında bilinmeyen sayıda satır var. Dosya okunmadı: " + LinkTo(other) + ".";
     }},
    {"SettingsFile", "SYSTEM.INI",
     [](const fs::path& root) {
         // The same settings: followed, the program would send as ever.
         return OthersFile(root, "SYSTEM.INI", platform::host::ReadFile(root / "SYSTEM.INI"));
     },
     [](const fs::path& root, const fs::path& other) {
         return "'" + (root / "SYSTEM.INI").string() + "' dosyası okunmadı: " + LinkTo(other) + ".";
     }},
};

void PrintTo(const SwapCase& c, std::ostream* out) {
    *out << c.Name;
}

class SwappedAtTheOpen : public ::testing::TestWithParam<SwapCase> {};

TEST_P(SwappedAtTheOpen, NothingOfTheOtherFileIsReadAndTheSendingHolds) {
    const SwapCase& c = GetParam();
    DtpScript dtp;
    dtp.server.OnOther(tests::Reply{});
    testing::ServiceRoot root;
    tests::PrepareRoot(root, dtp.server, "tests/integrators/dtp/dtp-accounts.sql", {});
    const fs::path other = c.Plant(root.Path());
    const Untouched otherBefore = Seen(other);
    const std::string rowBefore = root.Value(kRow);
    const std::string sentBefore = root.Value(kSentCount);
    const char* asan = std::getenv("ASAN_OPTIONS");
    const ServiceProcess program(
        root, "morvant",
        {"LD_PRELOAD=" + (fs::path(MORVANT_BINARY_DIR) / "bin" / "libmorvant-swap-at-open.so").string(),
         std::string("MORVANT_SWAP_AT_OPEN_NAME=") + c.File, "MORVANT_SWAP_AT_OPEN_TARGET=" + other.string(),
         // Preloaded, the library stands before the sanitizers' runtime, which they check by default.
         std::string("ASAN_OPTIONS=") + (asan == nullptr ? "" : std::string(asan) + ":") +
             "verify_asan_link_order=0"});

    ASSERT_EQ(ServiceProcess(root).Run({"/install"}), 0) << root.LogText();

    const std::string says = c.Says(root.Path(), other);
    const pid_t pid = program.Start({"-FC"}, true);
    const auto ended = [pid] {
        siginfo_t info{};
        return ::waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOHANG | WNOWAIT) == 0 &&
               info.si_pid == pid;
    };
    const auto told = [&] {
        const std::string log = root.LogText();
        std::size_t count = 0;
        for (auto at = log.find(says); at != std::string::npos; at = log.find(says, at + 1)) {
            ++count;
        }
        return count;
    };
    // Told at two ticks (or two attempts to connect): a whole one went by after the open.
    const auto deadline = std::chrono::steady_clock::now() + 120s;
    while (told() < 2 && !ended() && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(50ms);
    }
    kill(pid, SIGTERM);
    EXPECT_EQ(ServiceProcess::Wait(pid, 60s), 0);
    const std::string log = root.LogText();
    SCOPED_TRACE(log + "\n--- its output:\n" + program.Stdout());
    EXPECT_GE(told(), 2u);

    // The swap was made at the program's open.
    const fs::path place = root.Path() / c.File;
    ASSERT_TRUE(fs::is_symlink(place));
    EXPECT_EQ(fs::read_symlink(place), other);
    EXPECT_EQ(log.find(kOtherUuid), std::string::npos) << "the other file was read";
    EXPECT_EQ(root.Value(kRow), rowBefore);
    EXPECT_EQ(root.Value(kSentCount), sentBefore);
    EXPECT_EQ(dtp.server.Connections(), 0u);
    const Untouched otherAfter = Seen(other);
    EXPECT_TRUE(otherAfter.Bytes == otherBefore.Bytes);
    EXPECT_EQ(otherAfter.Mode, otherBefore.Mode);
    if (std::string(c.File) != "SYSTEM.INI") {
        EXPECT_NE(log.find(std::string(SendingHeldText) + says), std::string::npos);
    }
}

INSTANTIATE_TEST_SUITE_P(JournalAsideOrSettings, SwappedAtTheOpen, ::testing::ValuesIn(kSwapCases),
                         [](const ::testing::TestParamInfo<SwapCase>& c) {
                             return std::string(c.param.Name);
                         });

}  // namespace
}  // namespace morvant::service
