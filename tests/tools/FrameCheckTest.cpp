#include <elf.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "platform/host/ReadFile.h"
#include "tests/support/Spawn.h"
#include "tools/eh-frame-check/FrameIndex.h"

// The frame check (morvant-frame-check), which ctest runs on every program of the build: it passes a program
// whose exception frames the unwinder finds, and fails one whose .eh_frame_hdr lost an entry, as lld's does
// for GCC's empty cold parts.
namespace morvant::tools::frames {
namespace {

namespace fs = std::filesystem;

std::vector<unsigned char> ReadImage(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Where the search table of .eh_frame_hdr lies in the file, and its entries (start address relative to the
// table's header, FDE) as the linker wrote them: the form every linker writes for x86-64.
struct SearchTable {
    std::uint64_t HeaderAddress = 0;
    std::size_t CountAt = 0;  // file offset of the entry count
    std::size_t EntriesAt = 0;
    std::uint32_t Count = 0;
};

SearchTable FindSearchTable(const std::vector<unsigned char>& image) {
    Elf64_Ehdr elf;
    std::memcpy(&elf, image.data(), sizeof elf);
    for (std::size_t i = 0; i < elf.e_phnum; ++i) {
        Elf64_Phdr segment;
        std::memcpy(&segment, image.data() + elf.e_phoff + i * elf.e_phentsize, sizeof segment);
        if (segment.p_type == PT_GNU_EH_FRAME) {
            const unsigned char* hdr = image.data() + segment.p_offset;
            EXPECT_EQ(hdr[0], 1);
            EXPECT_EQ(hdr[2], 0x03);  // the count: udata4
            EXPECT_EQ(hdr[3], 0x3b);  // the entries: datarel sdata4
            SearchTable table{segment.p_vaddr, segment.p_offset + 8, segment.p_offset + 12, 0};
            std::memcpy(&table.Count, image.data() + table.CountAt, 4);
            return table;
        }
    }
    ADD_FAILURE() << "no .eh_frame_hdr";
    return {};
}

// The checker's own program, copied: a program of this build, linked as the build links.
class ProgramCopy : public ::testing::Test {
  protected:
    void SetUp() override {
        image_ = ReadImage(MORVANT_FRAME_CHECK);
        ASSERT_FALSE(image_.empty());
        table_ = FindSearchTable(image_);
        ASSERT_GT(table_.Count, 10u);
        std::string pattern = (fs::temp_directory_path() / "morvant-frames-XXXXXX").string();
        folder_ = mkdtemp(pattern.data());
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(folder_, ec);
    }

    // Writes the image as an executable file.
    fs::path Write(const std::string& name) const {
        const fs::path file = folder_ / name;
        std::ofstream(file, std::ios::binary)
            .write(reinterpret_cast<const char*>(image_.data()), static_cast<std::streamsize>(image_.size()));
        fs::permissions(file, fs::perms::owner_all);
        return file;
    }

    // The exit status and output of morvant-frame-check on `paths`.
    std::pair<int, std::string> RunCheck(const std::vector<std::string>& paths) const {
        std::vector<std::string> argv{MORVANT_FRAME_CHECK};
        argv.insert(argv.end(), paths.begin(), paths.end());
        const fs::path out = folder_ / "check.out";
        const pid_t pid = tests::SpawnProgram(argv, tests::InheritedEnvironment({}), {.File = out});
        int status = 0;
        EXPECT_EQ(waitpid(pid, &status, 0), pid);
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, platform::host::ReadFile(out)};
    }

    std::vector<unsigned char> image_;
    SearchTable table_;
    fs::path folder_;
};

TEST_F(ProgramCopy, EveryFrameOfAProgramOfTheBuildIsFound) {
    const FrameIndexReport report = CheckFrameIndex(image_);
    EXPECT_GT(report.Frames, 10u);
    EXPECT_TRUE(report.Lost.empty());
    const auto [status, output] = RunCheck({Write("whole").string()});
    EXPECT_EQ(status, 0) << output;
}

// The table loses the entry of one function, as lld's loses the entry of a cold part: the unwinder's search
// for that function's addresses ends at its neighbour's entry, and the check names the function's range.
TEST_F(ProgramCopy, AFrameLeftOutOfTheSearchTableFailsTheCheck) {
    const std::size_t lostIndex = table_.Count / 2;
    std::int32_t lostStart = 0;
    std::memcpy(&lostStart, image_.data() + table_.EntriesAt + lostIndex * 8, 4);
    const std::uint64_t lostAddress =
        table_.HeaderAddress + static_cast<std::uint64_t>(std::int64_t{lostStart});
    unsigned char* entries = image_.data() + table_.EntriesAt;
    std::memmove(entries + lostIndex * 8, entries + (lostIndex + 1) * 8, (table_.Count - lostIndex - 1) * 8);
    const std::uint32_t count = table_.Count - 1;
    std::memcpy(image_.data() + table_.CountAt, &count, 4);

    const FrameIndexReport report = CheckFrameIndex(image_);
    ASSERT_EQ(report.Lost.size(), 1u);
    EXPECT_EQ(report.Lost[0].Begin, lostAddress);
    EXPECT_EQ(report.Lost[0].Address, lostAddress);

    const fs::path lost = Write("lost-entry");
    const auto [status, output] = RunCheck({lost.string()});
    EXPECT_EQ(status, 1) << output;
    std::ostringstream address;
    address << std::hex << "0x" << lostAddress;
    EXPECT_NE(output.find(lost.string() + ": the unwinder finds no frame for " + address.str()),
              std::string::npos)
        << output;
    // A folder stands for the executables in it.
    EXPECT_EQ(RunCheck({folder_.string()}).first, 1);
}

TEST_F(ProgramCopy, AFileItCannotReadFailsTheCheck) {
    image_.resize(image_.size() / 3);
    EXPECT_THROW(CheckFrameIndex(image_), std::runtime_error);
    std::ofstream(folder_ / "text") << "no program";
    EXPECT_EQ(RunCheck({(folder_ / "text").string()}).first, 2);
    EXPECT_EQ(RunCheck({Write("truncated").string()}).first, 2);
}

}  // namespace
}  // namespace morvant::tools::frames
