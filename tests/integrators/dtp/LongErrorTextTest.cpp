#include <gtest/gtest.h>
#include <signal.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

#include "DtpScript.h"
#include "platform/host/BoundedText.h"
#include "tests/support/InProcessTicks.h"
#include "tests/support/OneTick.h"

// DTP's HTTP 200 error whose text runs to megabytes of I letters, all four of them (each of which a folding
// that rebuilt the text would copy it for): the installed program's tick takes time in proportion to the
// text, the row keeps its start with the password DTP echoed masked and names the answer file that keeps it
// whole, and a stop request while the answer is read again in the next tick ends the program within
// seconds.
namespace morvant::integrators::dtp::testing {
namespace {

using namespace std::chrono_literals;
using tests::Reply;

constexpr const char* kLongTextNumber = "ANA2026000000101";
#if defined(__SANITIZE_ADDRESS__)
constexpr double kStopLimitSeconds = 60;
#else
constexpr double kStopLimitSeconds = 15;
#endif

// "Şema hatası" with the account's password echoed, then I letters to `size` bytes.
std::string LongErrorText(std::size_t size) {
    std::string text = "Şema hatası: Parola Dtp&amp;&lt;Gizli&gt;'Parola&quot; yanlış. ";
    while (text.size() < size) {
        text += "IİıiIİıi Şİ ";
    }
    return text;
}

// A script whose first e-invoice is refused with the long text, every other one accepted. `arrivals` counts
// the long answers that went out.
void ScriptLongError(DtpScript& dtp, std::size_t size, const std::shared_ptr<std::atomic<int>>& arrivals) {
    dtp.server.OnOther(Reply{});
    const std::string text = LongErrorText(size);
    dtp.server.On(std::string(kNs) + "SendUBLInvoice", [text, arrivals](const tests::RecordedRequest& r) {
        const tests::SentDocument d = tests::SentDocumentOf(r.Body, "InvoiceRawData");
        if (d.Number == kLongTextNumber) {
            ++*arrivals;
            return OperationAnswer("SendUBLInvoice", EnvelopeState("Error", text, "-"));
        }
        return OperationAnswer("SendUBLInvoice",
                               EnvelopeState("Successful", "", InvoiceState("Successful", d.UUID, d.Number)));
    });
}

struct LongTick {
    std::chrono::duration<double> Took{};      // from the program's start to the end of its first tick
    std::chrono::duration<double> Stopping{};  // from the stop request to the program's end
    int ExitStatus = -1;
    std::string Row;
    std::string Log;
    std::string LastLines;  // of the log once the program ended
};

// The first tick, and a stop request while the second one reads the long answer again (a refused document
// goes again in every tick).
LongTick OneLongTick(std::size_t size) {
    DtpScript dtp;
    const auto arrivals = std::make_shared<std::atomic<int>>(0);
    ScriptLongError(dtp, size, arrivals);
    const tests::OneTickRoot root(dtp.server, "tests/integrators/dtp/dtp-accounts.sql");
    EXPECT_EQ(root.Install(), 0) << root.Log();
    LongTick tick;
    const int before = root.Ticks();
    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = root.Process().Start({"-FC"});
    EXPECT_TRUE(root.WaitForTicks(before + 1, 300s));
    tick.Took = std::chrono::steady_clock::now() - start;
    tick.Row = root.Value("SELECT EINVSTATUSDESC FROM INVOICE WHERE RECEIPTID = 1001");
    tick.Log = root.Log();
    // The row names the file below the root, which goes with it.
    const std::string mark = "; cevabın tamamı ";
    const std::string end = " dosyasında)";
    if (const std::size_t at = tick.Row.rfind(mark); at != std::string::npos && tick.Row.ends_with(end)) {
        const std::filesystem::path file =
            tick.Row.substr(at + mark.size(), tick.Row.size() - at - mark.size() - end.size());
        EXPECT_TRUE(std::filesystem::exists(file) && std::filesystem::file_size(file) > size) << file;
    }
    const auto deadline = std::chrono::steady_clock::now() + 120s;
    while (arrivals->load() < 2 && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(20ms);
    }
    EXPECT_GE(arrivals->load(), 2);
    std::this_thread::sleep_for(200ms);
    const auto stop = std::chrono::steady_clock::now();
    kill(pid, SIGTERM);
    tick.ExitStatus = service::testing::ServiceProcess::Wait(pid, 120s);
    tick.Stopping = std::chrono::steady_clock::now() - stop;
    const std::string log = root.Log();
    tick.LastLines = log.substr(log.size() - std::min<std::size_t>(log.size(), 3000));
    return tick;
}

TEST(DtpLongErrorText, TakesTimeInProportionAndAStopEndsItsReading) {
    const LongTick small = OneLongTick(std::size_t{1} << 20);
    const LongTick large = OneLongTick(std::size_t{8} << 20);
    for (const LongTick* tick : {&small, &large}) {
        SCOPED_TRACE(tick->Log.substr(0, 20000));
        EXPECT_TRUE(tick->Row.starts_with("Şema hatası: Parola ******** yanlış. IİıiIİıi")) << tick->Row;
        EXPECT_NE(tick->Row.find("; cevabın tamamı "), std::string::npos) << tick->Row;
        EXPECT_TRUE(tick->Row.ends_with("SendUBLInvoice_eFatura__After_1001.xml dosyasında)")) << tick->Row;
        EXPECT_LE(tick->Row.size(), platform::host::MaxStoredTextBytes);
        EXPECT_EQ(tick->Row.find("Gizli"), std::string::npos);
        EXPECT_EQ(tick->Log.find("Gizli"), std::string::npos);
        // Seconds: the reading gives a stop request a few seconds' grace, then ends. The installed build
        // stops in under a second; a sanitizer build, ten times slower, took from 5 to 32 s on a machine
        // loaded three times over.
        EXPECT_EQ(tick->ExitStatus, 0);
        EXPECT_LT(tick->Stopping.count(), kStopLimitSeconds) << "seconds from the stop request to the end\n"
                                                             << tick->LastLines;
    }
    ::testing::Test::RecordProperty("tick_seconds_1MiB", std::to_string(small.Took.count()));
    ::testing::Test::RecordProperty("tick_seconds_8MiB", std::to_string(large.Took.count()));
    ::testing::Test::RecordProperty("stop_seconds_8MiB", std::to_string(large.Stopping.count()));
    // Eight times the text: the whole tick, program start included, not more than eight times as long,
    // with room for a busy machine; a folding that copies the text for each letter took 23 times as long.
    EXPECT_LT(large.Took.count(), 12 * small.Took.count())
        << small.Took.count() << " s for 1 MiB, " << large.Took.count() << " s for 8 MiB";
}

}  // namespace
}  // namespace morvant::integrators::dtp::testing
