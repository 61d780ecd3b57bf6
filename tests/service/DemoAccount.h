#pragma once

#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <random>
#include <string>
#include <system_error>
#include <vector>

#include "tests/service/SendRecording.h"
#include "tests/support/OneTick.h"
#include "tests/support/TestIntegratorServer.h"
#include "tools/demo-integrator/DemoIntegrator.h"
#include "tools/demo-integrator/ReceivedDocuments.h"

// The demo integrator in the test's process, answering every integrator's operations as the demo does, and
// one account of the demo data sending to it alone: for tests that run the real program on each adapter.
namespace morvant::service::testing {

// The demo data's account that sends: its company, its code, and the kind it sends (index into kOperations).
struct DemoAccount {
    int Company = 0;
    const char* Code = "";
    std::size_t Kind = 0;
};

// The demo integrator, keeping what it received: each document's number and UUID, as the account's kind.
class DemoIntegratorHere {
  public:
    explicit DemoIntegratorHere(std::size_t Kind) : kind_(Kind) {
        server.StopRecording();
        integrator_.emplace(store_, server.Port());
        server.OnOther([this](const tests::RecordedRequest& request) {
            {
                std::lock_guard guard(lock_);
                for (const tools::demo::ReceivedDocument& document : tools::demo::DocumentsIn(request.Body)) {
                    taken_.push_back({kind_, document.Number, document.Uuid});
                }
            }
            return integrator_->Answer(request);
        });
    }
    ~DemoIntegratorHere() {
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }

    std::vector<Taken> TakenSoFar() const {
        std::lock_guard guard(lock_);
        return taken_;
    }

  private:
    const std::size_t kind_;
    const std::filesystem::path folder_ =
        RootParent() / ("morvant-demo-received-" + std::to_string(std::random_device{}()));
    tools::demo::DocumentStore store_{folder_};
    mutable std::mutex lock_;
    std::vector<Taken> taken_;
    std::optional<tools::demo::DemoIntegrator> integrator_;

  public:
    // Last, so that it stops answering before what its answers use goes.
    tests::TestIntegratorServer server;
};

// A root whose demo data sends through the account alone, to the integrator's address.
inline std::map<std::string, std::string> DemoAccountMarks(const DemoAccount& Account) {
    return {{"{COMPANY}", std::to_string(Account.Company)}, {"{CODE}", Account.Code}};
}
inline constexpr const char* kDemoAccountSql = "tests/service/demo-account.sql";

}  // namespace morvant::service::testing
