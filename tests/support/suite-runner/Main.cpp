// morvant-suite-runner PROGRAM SUITE CASE...
//
// Runs one GoogleTest suite of a test program in one process, for ctest (cmake/TestSuites.cmake), and passes
// it only when every case listed for it (CASE..., as the program listed them, without the suite's name) ran
// and passed: a case that ends the process early, with any exit status, fails the suite, and so does one that
// the program's result file does not show as passed. A suite whose cases were all skipped exits with 77,
// which ctest reports as skipped.
//
// A case that runs for more than MORVANT_TEST_CASE_SECONDS (240 by default) without ending is taken as hung:
// the program and everything it started are ended and the suite fails, naming the case. The same limit holds
// for the program's start before its first case and for its end after the last, and whether or not the
// program still holds its output open.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/xml/XmlDocument.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kSkippedStatus = 77;
constexpr int kDefaultCaseSeconds = 240;

// What GoogleTest prints at the start and the end of a case.
constexpr std::string_view kCaseStarts = "[ RUN      ] ";
constexpr std::string_view kCaseEnds[] = {"[       OK ] ", "[  FAILED  ] ", "[  SKIPPED ] "};

pid_t runningGroup = 0;

void EndRunningGroup(int) {
    if (runningGroup > 0) {
        kill(-runningGroup, SIGKILL);
    }
    _exit(1);
}

int CaseSeconds() {
    const char* text = std::getenv("MORVANT_TEST_CASE_SECONDS");
    const int seconds = text != nullptr ? std::atoi(text) : 0;
    return seconds > 0 ? seconds : kDefaultCaseSeconds;
}

struct Run {
    int Status = -1;        // the program's exit status, -1 when a signal ended it
    int Signal = 0;         // the signal that ended it
    bool Hung = false;      // ended here because a case did not end in time
    std::string LastStart;  // the last case that started
    bool InCase = false;    // and had not ended
};

// Follows GoogleTest's lines in `text` (the program's output so far, from `from`): which case runs.
void Follow(const std::string& text, std::size_t& from, Run& run, Clock::time_point& progress) {
    for (std::size_t end = text.find('\n', from); end != std::string::npos; end = text.find('\n', from)) {
        const std::string_view line(text.data() + from, end - from);
        from = end + 1;
        if (line.starts_with(kCaseStarts)) {
            run.LastStart = std::string(line.substr(kCaseStarts.size()));
            run.InCase = true;
            progress = Clock::now();
        }
        for (const std::string_view ending : kCaseEnds) {
            if (line.starts_with(ending)) {
                run.InCase = false;
                progress = Clock::now();
            }
        }
    }
}

// Runs the program in a process group of its own, its output passed on as it comes.
Run RunProgram(const std::vector<std::string>& argv, const fs::path& prematureExitFile) {
    int pipeEnds[2];
    if (pipe2(pipeEnds, O_CLOEXEC) != 0) {
        std::perror("suite runner: pipe");
        std::exit(1);
    }
    const pid_t pid = fork();
    if (pid < 0) {
        std::perror("suite runner: fork");
        std::exit(1);
    }
    if (pid == 0) {
        setpgid(0, 0);
        dup2(pipeEnds[1], STDOUT_FILENO);
        setenv("TEST_PREMATURE_EXIT_FILE", prematureExitFile.c_str(), 1);
        std::vector<char*> args;
        for (const std::string& arg : argv) {
            args.push_back(const_cast<char*>(arg.c_str()));
        }
        args.push_back(nullptr);
        execv(args[0], args.data());
        std::perror("suite runner: cannot start the test program");
        _exit(127);
    }
    setpgid(pid, pid);
    runningGroup = pid;
    close(pipeEnds[1]);

    Run run;
    const auto limit = std::chrono::seconds(CaseSeconds());
    auto progress = Clock::now();
    std::string output;
    std::size_t followed = 0;
    int status = 0;
    bool exited = false;
    Clock::time_point exitedAt;
    bool open = true;
    // Until the program has ended and its output is closed (or held open by what it started for long): a
    // program that closed its output may still hang, and the limit ends it all the same.
    for (;;) {
        if (open) {
            pollfd wait{pipeEnds[0], POLLIN, 0};
            if (poll(&wait, 1, 200) > 0) {
                char buffer[8192];
                const ssize_t n = read(pipeEnds[0], buffer, sizeof buffer);
                if (n > 0) {
                    std::cout.write(buffer, n).flush();
                    output.append(buffer, static_cast<std::size_t>(n));
                    Follow(output, followed, run, progress);
                } else if (n == 0 || errno != EINTR) {
                    open = false;
                }
            }
        } else {
            poll(nullptr, 0, 200);
        }
        if (!exited && waitpid(pid, &status, WNOHANG) == pid) {
            exited = true;
            exitedAt = Clock::now();
        }
        // A process the program started may hold its output open after the program has ended.
        if (exited && (!open || Clock::now() - exitedAt > std::chrono::seconds(2))) {
            break;
        }
        if (!exited && Clock::now() - progress > limit) {
            run.Hung = true;
            kill(-pid, SIGKILL);
            break;
        }
    }
    close(pipeEnds[0]);
    while (!exited && waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    // Whatever the program started and left behind ends with it.
    kill(-pid, SIGKILL);
    runningGroup = 0;
    if (WIFEXITED(status)) {
        run.Status = WEXITSTATUS(status);
    } else if (WIFSIGNALED(status)) {
        run.Signal = WTERMSIG(status);
    }
    return run;
}

enum class Outcome { Passed, Failed, Skipped, NotRun };

// The cases of the result file by their full name.
std::map<std::string, Outcome> ReadResults(const fs::path& file) {
    std::map<std::string, Outcome> results;
    const auto document = morvant::platform::xml::Document::ParseFile(file.string());
    for (const auto& testCase : document.Root().SelectNodes("//testcase")) {
        const std::string name = testCase.Attribute("classname") + "." + testCase.Attribute("name");
        Outcome outcome = Outcome::NotRun;
        if (testCase.Attribute("status") == "run") {
            if (testCase.FindChild("failure")) {
                outcome = Outcome::Failed;
            } else if (testCase.Attribute("result") == "skipped" || testCase.FindChild("skipped")) {
                outcome = Outcome::Skipped;
            } else if (testCase.Attribute("result") == "completed") {
                outcome = Outcome::Passed;
            }
        }
        results[name] = outcome;
    }
    return results;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::cerr << "usage: morvant-suite-runner PROGRAM SUITE CASE...\n";
        return 2;
    }
    const std::string program = argv[1];
    const std::string suite = argv[2];
    const std::vector<std::string> cases(argv + 3, argv + argc);
    signal(SIGTERM, EndRunningGroup);
    signal(SIGINT, EndRunningGroup);

    // Both files lie in the working folder (the program's build folder), one pair per suite.
    std::string stem = "suite-" + suite;
    for (char& c : stem) {
        c = c == '/' ? '-' : c;
    }
    const fs::path results = fs::absolute(stem + ".xml");
    const fs::path prematureExit = fs::absolute(stem + ".running");
    fs::remove(results);
    fs::remove(prematureExit);

    const Run run = RunProgram(
        {program, "--gtest_filter=" + suite + ".*", "--gtest_output=xml:" + results.string()}, prematureExit);
    std::vector<std::string> faults;
    const std::string during = run.InCase ? " during " + run.LastStart : " outside any case";
    if (run.Hung) {
        faults.push_back("nothing ended for " + std::to_string(CaseSeconds()) + " s" + during +
                         ": the program was ended");
    } else if (run.Signal != 0) {
        faults.push_back(std::string("the program was ended by signal ") + strsignal(run.Signal) + during);
    } else if (fs::exists(prematureExit)) {
        faults.push_back("the program ended (exit status " + std::to_string(run.Status) + ")" + during +
                         ", before its cases had all run");
    } else if (run.Status != 0) {
        faults.push_back("the program ended with exit status " + std::to_string(run.Status));
    }

    std::map<std::string, Outcome> outcomes;
    try {
        if (fs::exists(results)) {
            outcomes = ReadResults(results);
        } else {
            faults.push_back("the program wrote no result file");
        }
    } catch (const std::exception& error) {
        faults.push_back(std::string("its result file cannot be read: ") + error.what());
    }
    std::size_t passed = 0;
    std::size_t skipped = 0;
    std::size_t expected = 0;
    for (const std::string& name : cases) {
        if (name.starts_with("DISABLED_") || suite.starts_with("DISABLED_")) {
            continue;  // GoogleTest runs them only when asked to
        }
        ++expected;
        const std::string full = suite + "." + name;
        const auto outcome = outcomes.find(full);
        if (outcome == outcomes.end() || outcome->second == Outcome::NotRun) {
            faults.push_back(full + " did not run");
        } else if (outcome->second == Outcome::Failed) {
            faults.push_back(full + " failed");
        } else if (outcome->second == Outcome::Skipped) {
            ++skipped;
        } else {
            ++passed;
        }
    }
    if (expected == 0) {
        faults.push_back("the suite has no case to run");
    }
    if (!faults.empty()) {
        std::cout << "\nsuite " << suite << " failed:\n";
        for (const std::string& fault : faults) {
            std::cout << "  " << fault << "\n";
        }
        return 1;
    }
    std::cout << "\nsuite " << suite << ": " << passed << " of " << expected << " cases passed";
    if (skipped != 0) {
        std::cout << ", " << skipped << " skipped";
    }
    std::cout << "\n";
    return skipped == expected ? kSkippedStatus : 0;
}
