#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <thread>

#include "platform/host/ReadFile.h"
#include "tests/support/Spawn.h"

// ctest's grouping of a test program's cases (cmake/TestSuites.cmake and the suite runner), run on a program
// whose suites pass, fail, end the process early, hang, skip or are disabled: only the suite whose every case
// ran and passed is reported passed.
namespace morvant::tools::suites {
namespace {

namespace fs = std::filesystem;

// A folder ctest takes for a build folder with the fixture program's suites.
class SuiteFolder {
  public:
    SuiteFolder() {
        std::string pattern = (fs::temp_directory_path() / "morvant-suites-XXXXXX").string();
        folder_ = mkdtemp(pattern.data());
        std::ofstream(folder_ / "CTestTestfile.cmake")
            << "set(MORVANT_TEST_PROGRAM [==[" MORVANT_SUITE_FIXTURE "]==])\n"
            << "set(MORVANT_TEST_DIR [==[" << folder_.string() << "]==])\n"
            << "set(MORVANT_SUITE_RUNNER [==[" MORVANT_SUITE_RUNNER "]==])\n"
            << "include([==[" MORVANT_SOURCE_DIR "/cmake/TestSuites.cmake]==])\n";
    }
    ~SuiteFolder() {
        std::error_code ec;
        fs::remove_all(folder_, ec);
    }

    // ctest's output of the whole run; a hung case may hold a suite for `caseSeconds` only.
    std::string RunCtest(int caseSeconds) const {
        const fs::path out = folder_ / "ctest.out";
        std::vector<std::string> env = tests::InheritedEnvironment({"MORVANT_TEST_CASE_SECONDS="});
        env.push_back("MORVANT_TEST_CASE_SECONDS=" + std::to_string(caseSeconds));
        const pid_t pid =
            tests::SpawnProgram({MORVANT_CTEST, "--test-dir", folder_.string(), "--output-on-failure"}, env,
                                {.File = out, .WithErrors = true});
        EXPECT_GT(pid, 0);
        int status = 0;
        EXPECT_EQ(waitpid(pid, &status, 0), pid);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) != 0) << "ctest reported no failure";
        return platform::host::ReadFile(out);
    }

    std::string Read(const std::string& name) const { return platform::host::ReadFile(folder_ / name); }

    // Whether the process is alive; an ended one not yet reaped by its new parent counts as ended.
    static bool Running(const std::string& pidText) {
        const int pid = std::atoi(pidText.c_str());
        if (pid <= 0) {
            ADD_FAILURE() << "no process id: " << pidText;
            return false;
        }
        const std::string stat = "/proc/" + std::to_string(pid) + "/stat";
        for (int wait = 0; wait < 50 && fs::exists(stat); ++wait) {
            std::ifstream in(stat);
            const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            const std::size_t state = text.rfind(") ");
            if (state != std::string::npos && text.compare(state + 2, 1, "Z") == 0) {
                return false;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        return fs::exists(stat);
    }

  private:
    fs::path folder_;
};

// What ctest's summary line says of a suite ("Passed", "***Failed", "***Not Run (Disabled)", "***Skipped").
std::string Verdict(const std::string& output, const std::string& suite) {
    const std::regex line("Test +#[0-9]+: " + suite + " \\.+ *([^\\n]*?) +[0-9.]+ sec");
    std::smatch match;
    return std::regex_search(output, match, line) ? match[1].str() : "<no line>";
}

TEST(SuiteRunner, OnlyASuiteWhoseEveryCaseRanAndPassedPasses) {
    const SuiteFolder folder;
    const auto started = std::chrono::steady_clock::now();
    const std::string output = folder.RunCtest(3);
    SCOPED_TRACE(output);
    // The hung case is ended after the case limit, not ctest's.
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(60));

    EXPECT_EQ(Verdict(output, "RunnerFixturePasses"), "Passed");
    EXPECT_EQ(Verdict(output, "RunnerFixtureExits"), "***Failed");
    EXPECT_EQ(Verdict(output, "RunnerFixtureFails"), "***Failed");
    EXPECT_EQ(Verdict(output, "RunnerFixtureHangs"), "***Failed");
    EXPECT_EQ(Verdict(output, "RunnerFixtureDisabled"), "***Not Run (Disabled)");
    EXPECT_EQ(Verdict(output, "RunnerFixtureSkips"), "***Skipped");
    // Each failure names its case.
    EXPECT_NE(output.find("during RunnerFixtureExits.CallsExit, before its cases had all run"),
              std::string::npos);
    EXPECT_NE(output.find("RunnerFixtureExits.After did not run"), std::string::npos);
    EXPECT_NE(output.find("RunnerFixtureFails.Fails failed"), std::string::npos);
    EXPECT_NE(output.find("nothing ended for 3 s during RunnerFixtureHangs.Forever"), std::string::npos);
    // A case that closed its output is ended by the same limit, with the process it started.
    EXPECT_EQ(Verdict(output, "RunnerFixtureHangsSilently"), "***Failed");
    EXPECT_NE(output.find("nothing ended for 3 s during RunnerFixtureHangsSilently.ClosesItsOutput"),
              std::string::npos);
    EXPECT_FALSE(folder.Running(folder.Read("RunnerFixtureHangsSilently.pid")));
}

}  // namespace
}  // namespace morvant::tools::suites
