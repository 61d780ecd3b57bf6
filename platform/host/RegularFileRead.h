#pragma once

#include <filesystem>
#include <string>

// A file the program reads whole when an operator has put it in place (a template, a view stylesheet), told
// apart from what may stand there instead: nothing, a folder, a device, a named pipe, a file it may not read.
namespace morvant::platform::host {

struct RegularFileRead {
    enum class Outcome {
        Read,        // Bytes hold the whole file (none for an empty one)
        Missing,     // nothing at the path, or a symbolic link to nothing
        NotRegular,  // a folder, a device, a named pipe or a socket: never read
        Unreadable,  // Reason says why (a link that loops, a file the user may not open, a failing read)
    };
    Outcome Result = Outcome::Missing;
    std::string Bytes;
    std::string Reason;  // the system's words ("Permission denied") for Unreadable
};

// Reads the file at path (symbolic links followed). What is no regular file is judged before it is opened
// and never opened; the file is opened without waiting and judged again by its open descriptor, so a named
// pipe swapped in meanwhile is not waited on either.
RegularFileRead ReadRegularFile(const std::filesystem::path& path);

}  // namespace morvant::platform::host
