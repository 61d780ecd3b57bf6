/*
 * Reads a whole file, following symbolic links, and sorts the result into Read, Missing,
 * NotRegular or Unreadable. The open and the read are done by OpenRegularFile and
 * ReadToEndAndClose, and this file only classifies their outcome.
 */
#include "platform/host/RegularFileRead.h"

#include <fcntl.h>

#include <cerrno>
#include <limits>
#include <system_error>
#include <utility>

#include "platform/host/RegularFileOpen.h"

namespace morvant::platform::host {
namespace {

RegularFileRead RegularFileFailure(int error) {
    RegularFileRead read;
    // ENOTDIR, where a part of the path is not a folder, counts as missing just like ENOENT.
    if (error == ENOENT || error == ENOTDIR) {
        read.Result = RegularFileRead::Outcome::Missing;
    } else {
        read.Result = RegularFileRead::Outcome::Unreadable;
        // Only an unreadable file carries a reason; a missing one carries none.
        read.Reason = std::generic_category().message(error);
    }
    return read;
}

}  // namespace

RegularFileRead ReadRegularFile(const std::filesystem::path& path) {
    const RegularFileOpen opened = OpenRegularFile(path, O_RDONLY, true);
    if (opened.NotRegular) {
        RegularFileRead read;
        read.Result = RegularFileRead::Outcome::NotRegular;
        return read;
    }
    if (opened.Fd < 0) {
        return RegularFileFailure(opened.Error);
    }
    // There is no size limit here, so TooLarge can never be set.
    FileBytes bytes = ReadToEndAndClose(opened.Fd, std::numeric_limits<std::uintmax_t>::max());
    if (bytes.Error != 0) {
        return RegularFileFailure(bytes.Error);
    }
    RegularFileRead read;
    read.Result = RegularFileRead::Outcome::Read;
    read.Bytes = std::move(bytes.Bytes);
    return read;
}

}  // namespace morvant::platform::host
