#pragma once

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "ServiceRoot.h"
#include "platform/host/CodePage.h"
#include "tests/support/Spawn.h"
#include "tests/support/TerminalRun.h"

namespace morvant::service::testing {

// The real executable, copied into the root folder so that SYSTEM.INI and the logs lie beside it.
class ServiceProcess {
  public:
    // `program` is a build output in bin/; `extraEnv` entries are added to the child's environment, in place
    // of those of the same name it would inherit.
    explicit ServiceProcess(const ServiceRoot& root, const std::string& program = "morvant",
                            std::vector<std::string> extraEnv = {})
        : root_(root), extraEnv_(std::move(extraEnv)) {
        exe_ = root.Path() / "morvant";
        std::filesystem::copy_file(std::filesystem::path(MORVANT_BINARY_DIR) / "bin" / program, exe_,
                                   std::filesystem::copy_options::overwrite_existing);
    }

    // With `withErrors`, standard error goes to Stdout()'s file too; `output` names another file of the root
    // for a second process.
    pid_t Start(const std::vector<std::string>& args, bool withErrors = false,
                const std::string& output = "stdout.txt") const {
        const pid_t pid = tests::SpawnProgram(Argv(args), Env(), {root_.Path() / output, true, withErrors});
        EXPECT_GT(pid, 0) << exe_;
        return pid;
    }

    // Runs the program to its end on a terminal of its own, typing `answers` to its questions.
    tests::TerminalRun RunOnTerminal(const std::vector<std::string>& args,
                                     const std::vector<std::string>& answers) const {
        return tests::RunOnTerminal(Argv(args), Env(), answers);
    }

    // Exit status as the shell sees it; -1 after a signal or a time-out (the process is then killed).
    static int Wait(pid_t pid, std::chrono::seconds limit = std::chrono::seconds(60)) {
        if (pid <= 0) {
            return -1;  // waitpid and kill would take every child, and every process, for it
        }
        const auto deadline = std::chrono::steady_clock::now() + limit;
        int status = 0;
        while (waitpid(pid, &status, WNOHANG) == 0) {
            if (std::chrono::steady_clock::now() > deadline) {
                kill(pid, SIGKILL);
                waitpid(pid, &status, 0);
                return -1;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    int Run(const std::vector<std::string>& args) const { return Wait(Start(args)); }

    // Everything the log files hold, as UTF-8.
    std::string LogText() const { return root_.LogText(); }

    std::string Stdout(const std::string& output = "stdout.txt") const {
        std::ifstream in(root_.Path() / output, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    bool WaitForLog(const std::string& text, std::chrono::seconds limit = std::chrono::seconds(30)) const {
        const auto deadline = std::chrono::steady_clock::now() + limit;
        while (std::chrono::steady_clock::now() < deadline) {
            if (LogText().find(text) != std::string::npos) {
                return true;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return false;
    }

  private:
    std::vector<std::string> Argv(const std::vector<std::string>& args) const {
        std::vector<std::string> argv{exe_.string()};
        argv.insert(argv.end(), args.begin(), args.end());
        return argv;
    }
    std::vector<std::string> Env() const {
        std::vector<std::string> env = tests::InheritedEnvironment({"MORVANT_"});
        for (const std::string& item : extraEnv_) {
            const std::string name = item.substr(0, item.find('=') + 1);
            std::erase_if(env, [&](const std::string& inherited) { return inherited.starts_with(name); });
        }
        env.push_back("MORVANT_UNIT_DIR=" + root_.Units().string());
        env.push_back("MORVANT_SYSLOG_SOCKET=" + (root_.Path() / "no-syslog").string());
        env.insert(env.end(), extraEnv_.begin(), extraEnv_.end());
        return env;
    }

    const ServiceRoot& root_;
    std::vector<std::string> extraEnv_;
    std::filesystem::path exe_;
};

}  // namespace morvant::service::testing
