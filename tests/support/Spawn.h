#pragma once

#include <fcntl.h>
#include <spawn.h>
#include <unistd.h>

#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

extern char** environ;

// Starting a program of the build as a child process, for the tests and benchmarks that run the real
// programs.
namespace morvant::tests {

// This process's environment without the entries that begin with one of `dropped`.
inline std::vector<std::string> InheritedEnvironment(std::initializer_list<std::string_view> dropped) {
    std::vector<std::string> env;
    for (char** e = environ; *e != nullptr; ++e) {
        const std::string_view item = *e;
        bool keep = true;
        for (const std::string_view prefix : dropped) {
            keep = keep && !item.starts_with(prefix);
        }
        if (keep) {
            env.emplace_back(item);
        }
    }
    return env;
}

// The items as the null-terminated array of pointers that exec and posix_spawn take; valid while items live.
inline std::vector<char*> NullTerminated(std::vector<std::string>& items) {
    std::vector<char*> pointers;
    for (auto& s : items) {
        pointers.push_back(s.data());
    }
    pointers.push_back(nullptr);
    return pointers;
}

struct SpawnOutput {
    std::filesystem::path File;  // standard output goes here
    bool Append = false;         // or the file is started anew
    bool WithErrors = false;     // standard error too
};

// Starts argv[0] with `argv` and `env`, standard input from `input` (/dev/null when empty). Raises when it
// cannot be started: a test holding -1 as a pid would signal every process of the machine (kill(-1, ...)).
inline pid_t SpawnProgram(std::vector<std::string> argv, std::vector<std::string> env, const SpawnOutput& out,
                          const std::filesystem::path& input = {}) {
    std::vector<char*> a = NullTerminated(argv), e = NullTerminated(env);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, input.empty() ? "/dev/null" : input.c_str(),
                                     O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, out.File.c_str(),
                                     O_WRONLY | O_CREAT | (out.Append ? O_APPEND : O_TRUNC), 0600);
    if (out.WithErrors) {
        posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    }
    pid_t pid = 0;
    const int error = posix_spawn(&pid, a[0], &actions, nullptr, a.data(), e.data());
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0 || pid <= 0) {
        throw std::system_error(error, std::generic_category(), "cannot start " + argv[0]);
    }
    return pid;
}

}  // namespace morvant::tests
