#pragma once

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <vector>

#include "tests/support/Spawn.h"

// Running a program of the build on a pseudo terminal, as an operator at a terminal runs it, answering its
// questions.
namespace morvant::tests {

struct TerminalRun {
    int ExitCode = -1;   // as the shell sees it; -1 after a signal or a time-out
    std::string Output;  // everything the terminal showed, the typed answers' echo included
    int Questions = 0;   // prompts the program waited at
};

// Starts argv[0] with `argv` and `env`, its standard input, output and error on a new pseudo terminal. Each
// time the program waits at a question's prompt ("> " at the end of what it wrote), the next of `answers` is
// typed, followed by Enter (Enter alone once they are used up).
inline TerminalRun RunOnTerminal(std::vector<std::string> argv, std::vector<std::string> env,
                                 const std::vector<std::string>& answers,
                                 std::chrono::seconds limit = std::chrono::seconds(60)) {
    TerminalRun run;
    const int master = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (master < 0 || grantpt(master) != 0 || unlockpt(master) != 0) {
        return run;
    }
    const int slave = open(ptsname(master), O_RDWR | O_NOCTTY | O_CLOEXEC);
    std::vector<char*> a = NullTerminated(argv), e = NullTerminated(env);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    for (const int fd : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
        posix_spawn_file_actions_adddup2(&actions, slave, fd);
    }
    pid_t pid = 0;
    const bool started = slave >= 0 && posix_spawn(&pid, a[0], &actions, nullptr, a.data(), e.data()) == 0;
    posix_spawn_file_actions_destroy(&actions);
    if (slave >= 0) {
        close(slave);  // the child holds the terminal now: its end is the end of the output
    }
    if (!started) {
        close(master);
        return run;
    }
    const auto deadline = std::chrono::steady_clock::now() + limit;
    std::size_t answeredAt = 0;
    while (std::chrono::steady_clock::now() < deadline) {
        pollfd p{master, POLLIN, 0};
        if (poll(&p, 1, 100) > 0) {
            char buffer[4096];
            const ssize_t n = read(master, buffer, sizeof buffer);
            if (n <= 0) {
                break;  // every copy of the terminal's other end is closed
            }
            run.Output.append(buffer, static_cast<std::size_t>(n));
        }
        if (run.Output.ends_with("> ") && answeredAt != run.Output.size()) {
            answeredAt = run.Output.size();
            const std::string line =
                (static_cast<std::size_t>(run.Questions) < answers.size() ? answers[run.Questions] : "") +
                "\n";
            ++run.Questions;
            if (write(master, line.data(), line.size()) != static_cast<ssize_t>(line.size())) {
                break;
            }
        }
    }
    int status = 0;
    if (waitpid(pid, &status, WNOHANG) == 0) {
        const bool timedOut = std::chrono::steady_clock::now() >= deadline;
        if (timedOut) {
            kill(pid, SIGKILL);
        }
        waitpid(pid, &status, 0);
        if (timedOut) {
            status = -1;
        }
    }
    close(master);
    run.ExitCode = status != -1 && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

}  // namespace morvant::tests
