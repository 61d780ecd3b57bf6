#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

// Whether a program's exception frames can be found at run time. A throw unwinds each frame by the call
// frame information (an FDE of .eh_frame) that covers its address; GCC's unwinder finds that FDE by a binary
// search in the sorted table of .eh_frame_hdr, which the linker writes. A linker that leaves an FDE out of
// the table (lld does so when an empty FDE shares its start address) leaves its code without unwinding: a
// throw through it ends in std::terminate, however well the code catches it.
namespace morvant::tools::frames {

// One FDE the unwinder would not find: the address searched for and the FDE that covers it.
struct LostFrame {
    std::uint64_t Address = 0;
    std::uint64_t Begin = 0;
    std::uint64_t End = 0;
    std::string Found;  // what the search came to instead
};

struct FrameIndexReport {
    std::size_t Frames = 0;  // FDEs that cover code
    std::vector<LostFrame> Lost;
};

// Searches every FDE of the ELF image `image` (its first and its last address) as GCC's unwinder searches the
// table of .eh_frame_hdr. Throws std::runtime_error for an image it cannot read (not a 64-bit little-endian
// ELF file, a truncated or malformed section, an encoding the unwinder does not read either).
FrameIndexReport CheckFrameIndex(const std::vector<unsigned char>& image);

// The same for a file.
FrameIndexReport CheckFrameIndexOf(const std::filesystem::path& file);

// Whether the file begins as an ELF file does.
bool IsElfFile(const std::filesystem::path& file);

}  // namespace morvant::tools::frames
