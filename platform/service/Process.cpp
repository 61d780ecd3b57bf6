/*
 * Starts a program with posix_spawnp, with standard input from /dev/null and, optionally, standard
 * output into a file, then waits for it to end. ProgramResult separates a program that never ran
 * from one that ran and exited.
 */
#include "platform/service/Process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>

extern char** environ;

namespace morvant::platform::service {

ProgramResult RunAndWait(const std::vector<std::string>& Argv, const std::filesystem::path& StdoutFile) {
    ProgramResult result;
    if (Argv.empty()) {
        return result;
    }
    std::vector<char*> args;
    args.reserve(Argv.size() + 1);
    for (const auto& a : Argv) {
        // posix_spawnp takes char* const[]; the strings stay alive in Argv until the spawn
        // returns, and the array ends with the null entry the call needs.
        args.push_back(const_cast<char*>(a.c_str()));
    }
    args.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    if (!StdoutFile.empty()) {
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, StdoutFile.c_str(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0600);
    }
    // The child must not inherit the control signals that this process keeps blocked for its signal thread.
    posix_spawnattr_t attr;
    posix_spawnattr_init(&attr);
    sigset_t none;
    sigemptyset(&none);
    posix_spawnattr_setsigmask(&attr, &none);
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGMASK);

    pid_t pid = 0;
    const int rc = posix_spawnp(&pid, args[0], &actions, &attr, args.data(), environ);
    posix_spawnattr_destroy(&attr);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) {
        return result;
    }
    int status = 0;
    // A wait interrupted by a signal is retried; any other wait error reports the program as not
    // started.
    while (waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR) {
            return result;
        }
    }
    result.Started = true;
    // Only a normal exit sets ExitCode; a child ended by a signal keeps -1.
    if (WIFEXITED(status)) {
        result.ExitCode = WEXITSTATUS(status);
    }
    return result;
}

}  // namespace morvant::platform::service
