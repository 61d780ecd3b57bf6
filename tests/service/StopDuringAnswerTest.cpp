#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "SendRecording.h"
#include "core/SendRecord.h"
#include "tests/support/OneTick.h"

// An integrator that answers with a comment full of "--" (which libxml2 reads in time growing with the
// square of its size when it reports every later error), the second time after a long pause: the answer
// read takes no time worth waiting for, and a stop request that comes while the service waits for the slow
// answer ends it within seconds (the exchange is given five to end by itself), the documents keeping their
// UUIDs with an unclear outcome.
namespace morvant::service {
namespace {

using namespace std::chrono_literals;
using namespace testing;

TEST(StopDuringAnswer, TheProgramEndsInSecondsAndTheDocumentsStayUnclear) {
    std::string hostile = "<m><!--";
    while (hostile.size() < (std::size_t{1} << 20)) {
        hostile += "<!--";
    }
    struct State {
        std::mutex lock;
        std::condition_variable arrived;
        std::vector<Taken> taken;
    };
    const auto state = std::make_shared<State>();
    integrators::dtp::testing::DtpScript dtp;
    dtp.server.OnOther(tests::Reply{});
    dtp.server.On(std::string(integrators::dtp::testing::kNs) + "SendUBLInvoice",
                  [state, hostile](const tests::RecordedRequest& request) {
                      tests::Reply reply;
                      reply.Body = hostile;
                      std::lock_guard guard(state->lock);
                      if (const std::optional<Taken> document = DocumentOf(request.Body, 0)) {
                          state->taken.push_back(*document);
                      }
                      if (state->taken.size() > 1) {
                          reply.Delay = 300s;
                      }
                      state->arrived.notify_all();
                      return reply;
                  });
    const tests::OneTickRoot root(dtp.server, "tests/integrators/dtp/dtp-accounts.sql", {}, RootParent());
    ASSERT_EQ(root.Install(), 0) << root.Log();

    Started started(root.Process());
    {
        std::unique_lock guard(state->lock);
        ASSERT_TRUE(state->arrived.wait_for(guard, 120s, [&] { return state->taken.size() >= 2; }))
            << "the first answer was not read in time\n"
            << Tail(root.Log());
    }
    std::this_thread::sleep_for(500ms);
    const auto stop = std::chrono::steady_clock::now();
    EXPECT_EQ(started.End(SIGTERM), 0);
    EXPECT_LT(std::chrono::steady_clock::now() - stop, 20s);

    std::vector<Taken> taken;
    {
        std::lock_guard guard(state->lock);
        taken = state->taken;
    }
    platform::db::Connection db(platform::db::Provider::Sqlite, (root.Path() / "erp.db").string());
    db.Open();
    const auto& fields = foundation::DocumentFields[foundation::TDocumentType::dteInvoice];
    platform::db::Query q;
    q.SetConnection(&db);
    for (const Taken& t : taken) {
        SCOPED_TRACE(t.Number);
        q.Close();
        q.SetSQL("SELECT IFNULL(" + std::string(fields.GuidField) + ", ''), IFNULL(" +
                 std::string(fields.StatusDescField) + ", '') FROM " + std::string(fields.TableName) +
                 " WHERE RECEIPTNO = '" + t.Number + "'");
        q.Open();
        ASSERT_FALSE(q.Eof());
        EXPECT_EQ(q.Fields(0).AsString(), t.UUID);
        EXPECT_EQ(q.Fields(1).AsString().rfind(core::UnclearOutcomeMark, 0), 0u) << q.Fields(1).AsString();
    }
}

}  // namespace
}  // namespace morvant::service
