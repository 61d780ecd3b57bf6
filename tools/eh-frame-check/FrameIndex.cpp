/*
 * Checks whether GCC's unwinder can find every FDE of a 64-bit little-endian ELF file through the
 * search table in its .eh_frame_hdr segment. CheckFrameIndex finds the segment through the program
 * headers and .eh_frame through the section headers. A FrameReader confined to each of them
 * decodes pointers at virtual addresses. ReadFrames records every FDE's address range, Search
 * repeats the unwinder's lookup for a pc, and each FDE whose first or last byte leads elsewhere
 * becomes a LostFrame. Every structural error throws std::runtime_error through Malformed.
 */
#include "tools/eh-frame-check/FrameIndex.h"

#include <elf.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <stdexcept>

namespace morvant::tools::frames {
namespace {

// The pointer encodings of the DWARF exception-handling tables (DW_EH_PE_*).
constexpr unsigned char kEncodingOmit = 0xff;
// The low nibble gives the value's format, bits 0x70 what it is relative to, and 0x80 marks a
// pointer to the address rather than the address itself. Format 0x00 reads eight bytes, as on a
// 64-bit target.
constexpr unsigned char kEncodingAbsolute = 0x00;
constexpr unsigned char kEncodingUleb128 = 0x01;
constexpr unsigned char kEncodingUdata2 = 0x02;
constexpr unsigned char kEncodingUdata4 = 0x03;
constexpr unsigned char kEncodingUdata8 = 0x04;
constexpr unsigned char kEncodingSleb128 = 0x09;
constexpr unsigned char kEncodingSdata2 = 0x0a;
constexpr unsigned char kEncodingSdata4 = 0x0b;
constexpr unsigned char kEncodingSdata8 = 0x0c;
constexpr unsigned char kApplyPcRelative = 0x10;
constexpr unsigned char kApplyDataRelative = 0x30;
constexpr unsigned char kIndirect = 0x80;

// Every format error in this file ends here and propagates out of CheckFrameIndex.
[[noreturn]] void Malformed(const std::string& what) {
    throw std::runtime_error(what);
}

std::string Hex(std::uint64_t value) {
    std::ostringstream out;
    out << "0x" << std::hex << value;
    return out.str();
}

// A piece of the image that is loaded at Address.
struct Mapped {
    // Address is the virtual address of the piece's first byte, Offset that byte's position in the
    // file, and Size the bytes present in the file.
    std::uint64_t Address = 0;
    std::uint64_t Offset = 0;
    std::uint64_t Size = 0;
};

// Reads the image at addresses of one mapped piece, never beyond it.
class FrameReader {
  public:
    FrameReader(const std::vector<unsigned char>& image, Mapped piece, const char* name)
        : image_(image), piece_(piece), name_(name) {
        // Written as a subtraction so that Offset plus Size cannot wrap around.
        if (piece.Offset > image.size() || piece.Size > image.size() - piece.Offset) {
            Malformed(std::string(name) + " lies beyond the end of the file");
        }
    }

    bool Contains(std::uint64_t address) const {
        // The subtraction avoids overflow that Address plus Size could cause.
        return address >= piece_.Address && address - piece_.Address < piece_.Size;
    }
    std::uint64_t End() const { return piece_.Address + piece_.Size; }

    template <typename T>
    T Fixed(std::uint64_t& at) const {
        T value{};
        std::memcpy(&value, Bytes(at, sizeof(T)), sizeof(T));
        at += sizeof(T);
        return value;
    }

    // Seven bits per byte, lowest first, until a byte has its high bit clear. Bits beyond 64 are
    // dropped, but their bytes are still consumed. For example, 0xE5 0x8E 0x26 gives 0x65 + 14·128
    // + 38·16384 = 624485.
    std::uint64_t Uleb(std::uint64_t& at) const {
        std::uint64_t value = 0;
        for (unsigned shift = 0;; shift += 7) {
            const unsigned char byte = Fixed<unsigned char>(at);
            if (shift < 64) {
                value |= static_cast<std::uint64_t>(byte & 0x7f) << shift;
            }
            if ((byte & 0x80) == 0) {
                return value;
            }
        }
    }

    std::int64_t Sleb(std::uint64_t& at) const {
        std::int64_t value = 0;
        unsigned shift = 0;
        unsigned char byte = 0;
        do {
            byte = Fixed<unsigned char>(at);
            if (shift < 64) {
                value |= static_cast<std::int64_t>(static_cast<std::uint64_t>(byte & 0x7f) << shift);
            }
            shift += 7;
        } while ((byte & 0x80) != 0);
        // Sign-extends from bit 6 of the last byte. For example, the single byte 0x7f gives 0x7f,
        // shift 7, then ORs in ...ff80, giving -1.
        if (shift < 64 && (byte & 0x40) != 0) {
            value |= -(static_cast<std::int64_t>(1) << shift);
        }
        return value;
    }

    // A string without its NUL throws once reading reaches the end of the piece.
    std::string Text(std::uint64_t& at) const {
        std::string text;
        for (char c = Fixed<char>(at); c != '\0'; c = Fixed<char>(at)) {
            text += c;
        }
        return text;
    }

    // A pointer in `encoding`; `dataBase` is the address data-relative values count from. Without
    // `apply` the value is read as it stands (an FDE's address range).
    std::uint64_t Encoded(std::uint64_t& at, unsigned char encoding, std::uint64_t dataBase,
                          bool apply = true) const {
        // Pc-relative values count from the address of the field itself, so it is saved before
        // reading moves `at`.
        const std::uint64_t field = at;
        std::uint64_t value = 0;
        // Signed forms are sign-extended to 64 bits. For example, sdata4 0xfffffff0 is -16, and
        // pc-relative it gives field minus 16.
        switch (encoding & 0x0f) {
            case kEncodingAbsolute:
            case kEncodingUdata8:
            case kEncodingSdata8:
                value = Fixed<std::uint64_t>(at);
                break;
            case kEncodingUleb128:
                value = Uleb(at);
                break;
            case kEncodingUdata2:
                value = Fixed<std::uint16_t>(at);
                break;
            case kEncodingUdata4:
                value = Fixed<std::uint32_t>(at);
                break;
            case kEncodingSleb128:
                value = static_cast<std::uint64_t>(Sleb(at));
                break;
            case kEncodingSdata2:
                value = static_cast<std::uint64_t>(static_cast<std::int64_t>(Fixed<std::int16_t>(at)));
                break;
            case kEncodingSdata4:
                value = static_cast<std::uint64_t>(static_cast<std::int64_t>(Fixed<std::int32_t>(at)));
                break;
            default:
                Malformed(std::string(name_) + ": pointer encoding " + Hex(encoding) + " is not known");
        }
        // Only the format is read here; the application and indirect bits are not checked at all.
        if (!apply) {
            return value;
        }
        // Only absolute, pc-relative and data-relative values are accepted; any other application
        // throws.
        switch (encoding & 0x70) {
            case 0:
                break;
            case kApplyPcRelative:
                value += field;
                break;
            case kApplyDataRelative:
                value += dataBase;
                break;
            default:
                Malformed(std::string(name_) + ": pointer encoding " + Hex(encoding) + " is not read here");
        }
        if ((encoding & kIndirect) != 0) {
            Malformed(std::string(name_) + ": indirect pointer where an address is expected");
        }
        return value;
    }

  private:
    // The start must lie inside the piece and the whole size must fit before its end.
    const unsigned char* Bytes(std::uint64_t at, std::uint64_t size) const {
        if (!Contains(at) || size > End() - at) {
            Malformed(std::string(name_) + " ends in the middle of a record");
        }
        return image_.data() + piece_.Offset + (at - piece_.Address);
    }

    // Held by reference, so the reader must not outlive the image.
    const std::vector<unsigned char>& image_;
    Mapped piece_;
    const char* name_;
};

struct Frame {
    // Begin is the first address covered and Range the number of bytes covered.
    std::uint64_t Begin = 0;
    std::uint64_t Range = 0;
};

// The FDEs of .eh_frame, by the address of their record.
std::map<std::uint64_t, Frame> ReadFrames(const FrameReader& frames, std::uint64_t start) {
    // FDEs take their pointer encoding from their CIE. A CIE without 'R' keeps absolute.
    std::map<std::uint64_t, unsigned char> cieEncodings;  // by the CIE's address
    std::map<std::uint64_t, Frame> fdes;
    std::uint64_t at = start;
    while (at < frames.End()) {
        const std::uint64_t record = at;
        // The length excludes its own field. 0xffffffff announces a 64-bit length that follows.
        std::uint64_t length = frames.Fixed<std::uint32_t>(at);
        if (length == 0) {
            break;  // the terminator
        }
        if (length == 0xffffffff) {
            length = frames.Fixed<std::uint64_t>(at);
        }
        const std::uint64_t body = at;
        const std::uint64_t next = body + length;
        // Checked before any of the body is read, so next stays within the section.
        if (length > frames.End() - body) {
            Malformed(".eh_frame: the record at " + Hex(record) + " runs beyond the section");
        }
        // An id of 0 marks a CIE. Any other id is the distance back from this field to the FDE's
        // CIE.
        const std::uint32_t id = frames.Fixed<std::uint32_t>(at);
        if (id == 0) {
            const unsigned char version = frames.Fixed<unsigned char>(at);
            const std::string augmentation = frames.Text(at);
            // The "eh" augmentation carries an extra eight-byte pointer.
            if (augmentation.find("eh") != std::string::npos) {
                frames.Fixed<std::uint64_t>(at);
            }
            frames.Uleb(at);  // code alignment
            frames.Sleb(at);  // data alignment
            // Version 1 stores the return address register in one byte; later versions use a
            // ULEB128.
            if (version == 1) {
                frames.Fixed<unsigned char>(at);
            } else {
                frames.Uleb(at);  // return address register
            }
            unsigned char encoding = kEncodingAbsolute;
            // Each letter after 'z' describes one item of the augmentation data, read in order, so
            // the length itself is only skipped.
            if (!augmentation.empty() && augmentation[0] == 'z') {
                frames.Uleb(at);  // the augmentation data's length
                for (std::size_t i = 1; i < augmentation.size(); ++i) {
                    switch (augmentation[i]) {
                        case 'R':
                            encoding = frames.Fixed<unsigned char>(at);
                            break;
                        case 'P': {
                            // Only the personality pointer's size matters here. Masking with 0x0f
                            // and not applying keep its application and indirect bits from being
                            // checked.
                            const unsigned char personality = frames.Fixed<unsigned char>(at);
                            std::uint64_t ignored = at;
                            frames.Encoded(ignored, personality & 0x0f, 0, false);
                            at = ignored;
                            break;
                        }
                        case 'L':
                            frames.Fixed<unsigned char>(at);
                            break;
                        case 'S':
                        case 'B':
                            break;
                        default:
                            Malformed(".eh_frame: CIE at " + Hex(record) + " has augmentation \"" +
                                      augmentation + "\"");
                    }
                }
            }
            cieEncodings[record] = encoding;
        } else {
            // body is the address of the id field, so an id of 0x1c at body 0x4020 names the CIE
            // at 0x4004.
            const std::uint64_t cie = body - id;
            const auto encoding = cieEncodings.find(cie);
            if (encoding == cieEncodings.end()) {
                Malformed(".eh_frame: FDE at " + Hex(record) + " names no CIE before it");
            }
            Frame frame;
            // Begin takes the CIE's application; the range uses only the format, since it is a
            // length.
            frame.Begin = frames.Encoded(at, encoding->second, 0);
            frame.Range = frames.Encoded(at, encoding->second & 0x0f, 0, false);
            fdes[record] = frame;
        }
        // Skips whatever remains of the record, such as the call frame instructions and padding.
        at = next;
    }
    return fdes;
}

struct TableEntry {
    // Begin is the first address of a function, and Fde the address of its FDE record.
    std::uint64_t Begin = 0;
    std::uint64_t Fde = 0;
};

// What GCC's unwinder (_Unwind_Find_FDE through dl_iterate_phdr) makes of `pc` with the table: the FDE it
// uses, or why it uses none.
std::optional<std::uint64_t> Search(const std::vector<TableEntry>& table,
                                    const std::map<std::uint64_t, Frame>& fdes, std::uint64_t pc,
                                    std::string& found) {
    if (table.empty() || pc < table[0].Begin) {
        found = "no table entry at or below it";
        return std::nullopt;
    }
    // The last entry is tried first: a pc at or past its Begin takes it without searching.
    std::size_t mid = table.size() - 1;
    if (pc < table[mid].Begin) {
        std::size_t lo = 0;
        std::size_t hi = mid;
        // For Begins 0x100, 0x200 and 0x300 and pc 0x250: mid 2 fails, then lo 0, hi 2 and mid 1,
        // where 0x200 ≤ pc < 0x300, so mid is 1.
        while (lo < hi) {
            mid = (lo + hi) / 2;
            if (pc < table[mid].Begin) {
                hi = mid;
            } else if (pc >= table[mid + 1].Begin) {
                lo = mid + 1;
            } else {
                break;
            }
        }
        // With ascending entries the loop always stops at the break, so leaving it this way means
        // the entries are out of order.
        if (lo >= hi) {
            found = "a table out of order (the unwinder aborts)";
            return std::nullopt;
        }
    }
    const auto fde = fdes.find(table[mid].Fde);
    if (fde == fdes.end()) {
        found = "the table entry of " + Hex(table[mid].Begin) + ", which points at no FDE";
        return std::nullopt;
    }
    // Unsigned subtraction cannot wrap here, because the chosen entry's Begin is at or below pc.
    if (pc - table[mid].Begin >= fde->second.Range) {
        found = "the table entry of " + Hex(table[mid].Begin) + ", whose FDE covers " +
                std::to_string(fde->second.Range) + " bytes";
        return std::nullopt;
    }
    return fde->first;
}

template <typename Header>
Header HeaderAt(const std::vector<unsigned char>& image, std::uint64_t offset, const char* what) {
    // Bounds-checked before copying, so a truncated file throws instead of being read past its
    // end.
    if (offset > image.size() || sizeof(Header) > image.size() - offset) {
        Malformed(std::string("the file ends inside its ") + what);
    }
    Header header;
    std::memcpy(&header, image.data() + offset, sizeof header);
    return header;
}

}  // namespace

FrameIndexReport CheckFrameIndex(const std::vector<unsigned char>& image) {
    if (image.size() < EI_NIDENT || std::memcmp(image.data(), ELFMAG, SELFMAG) != 0) {
        Malformed("not an ELF file");
    }
    if (image[EI_CLASS] != ELFCLASS64 || image[EI_DATA] != ELFDATA2LSB) {
        Malformed("not a 64-bit little-endian ELF file");
    }
    const auto elf = HeaderAt<Elf64_Ehdr>(image, 0, "ELF header");

    // The unwinder finds the table through the program header, as the loaded program does.
    std::optional<Mapped> hdr;
    // If several PT_GNU_EH_FRAME headers exist, the last one wins; only its file bytes are read.
    for (std::uint64_t i = 0; i < elf.e_phnum; ++i) {
        const auto segment =
            HeaderAt<Elf64_Phdr>(image, elf.e_phoff + i * elf.e_phentsize, "program headers");
        if (segment.p_type == PT_GNU_EH_FRAME) {
            hdr = Mapped{segment.p_vaddr, segment.p_offset, segment.p_filesz};
        }
    }
    std::optional<Mapped> ehFrame;
    if (elf.e_shoff != 0) {
        // Section names are offsets into the section picked by e_shstrndx.
        const auto names =
            HeaderAt<Elf64_Shdr>(image, elf.e_shoff + elf.e_shstrndx * elf.e_shentsize, "section headers");
        for (std::uint64_t i = 0; i < elf.e_shnum; ++i) {
            const auto section =
                HeaderAt<Elf64_Shdr>(image, elf.e_shoff + i * elf.e_shentsize, "section headers");
            const std::uint64_t name = names.sh_offset + section.sh_name;
            // sizeof includes the terminating NUL, so ".eh_frame_hdr" does not match: its tenth
            // byte is '_'.
            static constexpr char kEhFrame[] = ".eh_frame";
            // gold gives it the type SHT_X86_64_UNWIND, the others SHT_PROGBITS.
            if (section.sh_type != SHT_NOBITS && name < image.size() &&
                image.size() - name >= sizeof kEhFrame &&
                std::memcmp(image.data() + name, kEhFrame, sizeof kEhFrame) == 0) {
                // If several sections match, the last one wins.
                ehFrame = Mapped{section.sh_addr, section.sh_offset, section.sh_size};
            }
        }
    }
    FrameIndexReport report;
    if (!ehFrame) {
        if (hdr) {
            Malformed("it has an .eh_frame_hdr segment but no .eh_frame section");
        }
        return report;  // no call frame information: nothing to unwind, nothing to find
    }
    const FrameReader frames(image, *ehFrame, ".eh_frame");
    // The frames are read before the segment is required, so errors in .eh_frame are reported
    // first.
    const std::map<std::uint64_t, Frame> fdes = ReadFrames(frames, ehFrame->Address);
    if (!hdr) {
        Malformed("it has .eh_frame but no .eh_frame_hdr segment: the unwinder finds none of its frames");
    }

    const FrameReader header(image, *hdr, ".eh_frame_hdr");
    std::uint64_t at = hdr->Address;
    // The header holds a version byte and three encoding bytes, then the pointer to .eh_frame.
    if (header.Fixed<unsigned char>(at) != 1) {
        Malformed(".eh_frame_hdr has an unknown version");
    }
    const auto pointerEncoding = header.Fixed<unsigned char>(at);
    const auto countEncoding = header.Fixed<unsigned char>(at);
    const auto tableEncoding = header.Fixed<unsigned char>(at);
    // Data-relative values in this header count from its own first byte.
    const std::uint64_t framesAt = header.Encoded(at, pointerEncoding, hdr->Address);
    if (framesAt != ehFrame->Address) {
        Malformed(".eh_frame_hdr points at " + Hex(framesAt) + ", not at .eh_frame (" +
                  Hex(ehFrame->Address) + ")");
    }
    // Without a table of this form the unwinder reads .eh_frame itself, record by record, and finds every
    // FDE.
    const bool searchable =
        countEncoding != kEncodingOmit && tableEncoding == (kApplyDataRelative | kEncodingSdata4);
    // The table is searchable only when a count is present and the entries are four-byte signed
    // data-relative values (0x3b).
    std::vector<TableEntry> table;
    if (searchable) {
        const std::uint64_t count = header.Encoded(at, countEncoding, hdr->Address);
        // Each entry holds two four-byte values, so a Size of 0x100 allows at most 32 entries. A
        // larger count throws before reserve can allocate for it.
        if (count > hdr->Size / 8) {
            Malformed(".eh_frame_hdr counts more entries than it holds");
        }
        table.reserve(count);
        for (std::uint64_t i = 0; i < count; ++i) {
            TableEntry entry;
            entry.Begin = header.Encoded(at, tableEncoding, hdr->Address);
            entry.Fde = header.Encoded(at, tableEncoding, hdr->Address);
            table.push_back(entry);
        }
    }

    for (const auto& [record, frame] : fdes) {
        if (frame.Range == 0) {
            continue;  // covers no code: never searched for
        }
        // Frames counts every FDE that covers code, whether or not a table is searched.
        ++report.Frames;
        if (!searchable) {
            continue;
        }
        // The first and last byte of the range are tried. For example, Begin 0x1000 and Range 0x40
        // give 0x1000 and 0x103f.
        for (const std::uint64_t pc : {frame.Begin, frame.Begin + frame.Range - 1}) {
            std::string found;
            const std::optional<std::uint64_t> fde = Search(table, fdes, pc, found);
            if (fde == record) {
                continue;
            }
            if (fde) {
                found = "the FDE at " + Hex(*fde) + ", which covers it too";
            }
            // The end is one past the last covered byte. Each FDE is reported at most once.
            report.Lost.push_back(LostFrame{pc, frame.Begin, frame.Begin + frame.Range, found});
            break;
        }
    }
    return report;
}

FrameIndexReport CheckFrameIndexOf(const std::filesystem::path& file) {
    // In one read: a sanitized test program is a few hundred megabytes.
    std::ifstream in(file, std::ios::binary | std::ios::ate);
    // Opening at the end makes tellg give the size; a file that fails to open gives -1.
    const std::streamoff size = in ? static_cast<std::streamoff>(in.tellg()) : -1;
    if (size < 0) {
        throw std::runtime_error("cannot read it");
    }
    std::vector<unsigned char> image(static_cast<std::size_t>(size));
    in.seekg(0);
    if (!in.read(reinterpret_cast<char*>(image.data()), size)) {
        throw std::runtime_error("cannot read it");
    }
    return CheckFrameIndex(image);
}

bool IsElfFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    char magic[SELFMAG] = {};
    // A file shorter than the magic fails the read and gives false.
    return in.read(magic, SELFMAG) && std::memcmp(magic, ELFMAG, SELFMAG) == 0;
}

}  // namespace morvant::tools::frames
