#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "core/dseDocumentBase.h"

// A received UBL document, read by the incoming reader from its file, as any kind of document.
namespace {

class IncomingReader : public morvant::core::TdataModuleDocument {
  public:
    IncomingReader() : TdataModuleDocument(nullptr) {}
    std::string ClassName() const override { return "TdmFuzz"; }
};

const std::string& InputFile() {
    static const std::string file =
        (std::filesystem::temp_directory_path() / ("morvant-fuzz-ubl-" + std::to_string(getpid()) + ".xml"))
            .string();
    return file;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static IncomingReader* reader = new IncomingReader();
    if (size == 0) {
        return 0;
    }
    // The first byte chooses the kind the document is read as, by its value modulo 4: the seeds start with
    // '0' (e-invoice), '1' (e-archive invoice), '2' (despatch advice) or '3' (producer receipt).
    const auto kind = static_cast<morvant::foundation::TDocumentType>(data[0] % 4);
    {
        std::ofstream out(InputFile(), std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data + 1), static_cast<std::streamsize>(size - 1));
    }
    try {
        reader->UBLDocumentReader(InputFile(), kind);
    } catch (const std::exception&) {
        // A refusal is an answer; only a crash, a leak or undefined behaviour is a finding.
    }
    return 0;
}
