// morvant-frame-check PATH...
//
// Fails (exit status 1) when a program's exception frames cannot all be found at run time: every FDE of a
// file's .eh_frame is searched for as GCC's unwinder searches the table of .eh_frame_hdr (see FrameIndex.h).
// A PATH that is a folder stands for every ELF executable below it, outside CMake's own CMakeFiles folders
// (its compiler checks). Exit status 2: a file that cannot be read, or no file at all.
#include <filesystem>
#include <iomanip>
#include <iostream>
#include <vector>

#include "tools/eh-frame-check/FrameIndex.h"

namespace {

namespace fs = std::filesystem;
using namespace morvant::tools::frames;

bool IsExecutableFile(const fs::directory_entry& entry) {
    std::error_code ec;
    const fs::perms executable = fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec;
    return entry.is_regular_file(ec) && (entry.status(ec).permissions() & executable) != fs::perms::none &&
           IsElfFile(entry.path());
}

std::vector<fs::path> FilesOf(const fs::path& path) {
    if (!fs::is_directory(path)) {
        return {path};
    }
    std::vector<fs::path> files;
    for (auto it = fs::recursive_directory_iterator(path); it != fs::recursive_directory_iterator(); ++it) {
        if (it->is_directory() && it->path().filename() == "CMakeFiles") {
            it.disable_recursion_pending();
        } else if (IsExecutableFile(*it)) {
            files.push_back(it->path());
        }
    }
    return files;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::cerr << "usage: morvant-frame-check FILE|FOLDER...\n";
        return 2;
    }
    std::vector<fs::path> files;
    for (int i = 1; i < argc; ++i) {
        for (const fs::path& file : FilesOf(argv[i])) {
            files.push_back(file);
        }
    }
    if (files.empty()) {
        std::cerr << "morvant-frame-check: no ELF executable found\n";
        return 2;
    }
    int status = 0;
    for (const fs::path& file : files) {
        try {
            const FrameIndexReport report = CheckFrameIndexOf(file);
            for (const LostFrame& lost : report.Lost) {
                std::cout << file.string() << ": the unwinder finds no frame for " << std::hex
                          << std::showbase << lost.Address << " (FDE of " << lost.Begin << ".." << lost.End
                          << std::dec << std::noshowbase << "): the search ends at " << lost.Found << "\n";
            }
            std::cout << file.string() << ": " << report.Frames << " frames, " << report.Lost.size()
                      << " not found\n";
            if (!report.Lost.empty()) {
                status = std::max(status, 1);
            }
        } catch (const std::exception& error) {
            std::cout << file.string() << ": " << error.what() << "\n";
            status = 2;
        }
    }
    return status;
}
