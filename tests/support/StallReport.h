#pragma once

#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

#include "tests/service/ServiceProcess.h"
#include "tests/support/Spawn.h"

// What a test prints when a program it runs does not finish in time, so that a stall that happens once under
// load explains itself: where each thread of a process waits, and the end of a log.
namespace morvant::tests {

// The last `lines` lines of `text`.
inline std::string TailOf(const std::string& text, std::size_t lines) {
    std::size_t at = text.size();
    for (std::size_t n = 0; at > 0 && n <= lines; ++n) {
        at = text.rfind('\n', at - 1);
        if (at == std::string::npos) {
            return text;
        }
    }
    return text.substr(at + 1);
}

inline std::string FileText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// A program on PATH; empty when there is none.
inline std::filesystem::path ProgramOnPath(std::string_view name) {
    const char* path = std::getenv("PATH");
    std::stringstream folders(path != nullptr ? path : "");
    for (std::string folder; std::getline(folders, folder, ':');) {
        const std::filesystem::path candidate = std::filesystem::path(folder) / name;
        if (!folder.empty() && access(candidate.c_str(), X_OK) == 0) {
            return candidate;
        }
    }
    return {};
}

// Each thread of the process: its name, state and the kernel function it sleeps in.
inline std::string ThreadStates(pid_t pid) {
    std::string out;
    std::error_code ec;
    const std::filesystem::path tasks = "/proc/" + std::to_string(pid) + "/task";
    for (const auto& task : std::filesystem::directory_iterator(tasks, ec)) {
        std::string stat = FileText(task.path() / "stat");
        // "tid (name) state ...": the state follows the closing parenthesis.
        const std::size_t close = stat.rfind(')');
        const std::string state = close != std::string::npos && close + 2 < stat.size()
                                      ? std::string(1, stat[close + 2])
                                      : std::string("?");
        std::string name = FileText(task.path() / "comm");
        while (!name.empty() && name.back() == '\n') {
            name.pop_back();
        }
        out += task.path().filename().string() + " " + name + " " + state + " " +
               FileText(task.path() / "wchan") + "\n";
    }
    return out.empty() ? "no threads readable under " + tasks.string() + "\n" : out;
}

// Where every thread of the process is: gdb's backtraces when gdb is at hand (written to `scratch` first),
// else the threads' states. The process goes on afterwards.
inline std::string ThreadsOf(pid_t pid, const std::filesystem::path& scratch) {
    std::string out = "threads of " + std::to_string(pid) + ":\n" + ThreadStates(pid);
    const std::filesystem::path gdb = ProgramOnPath("gdb");
    if (gdb.empty()) {
        return out + "(no gdb on PATH for backtraces)\n";
    }
    pid_t child = 0;
    try {
        child = SpawnProgram(
            {gdb.string(), "-p", std::to_string(pid), "-batch", "-nx", "-ex", "thread apply all bt"},
            InheritedEnvironment({}), {scratch, false, true});
    } catch (const std::exception& e) {
        return out + "(" + e.what() + ")\n";
    }
    const int status = service::testing::ServiceProcess::Wait(child, std::chrono::seconds(90));
    return out + "gdb (exit " + std::to_string(status) + "):\n" + FileText(scratch);
}

}  // namespace morvant::tests
