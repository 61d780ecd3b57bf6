#pragma once

#include <filesystem>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "core/UBLNamespaces.h"

// The UBL documents a send request carries: every element whose text is Base64 is decoded, a ZIP is
// unpacked, and what then parses as XML with a UBL root (Invoice, DespatchAdvice, CreditNote, ...) is one
// received document.
namespace morvant::tools::demo {

using core::UblNamespace;

struct ReceivedDocument {
    std::string Root;    // local name of the document element
    std::string Number;  // cbc:ID, or the ERP's number when the integrator numbers the document
    std::string Uuid;    // cbc:UUID
    std::string Year;    // of cbc:IssueDate; the current year when it has none
    std::string Xml;
};

std::vector<ReceivedDocument> DocumentsIn(const std::string& requestBody);

// Keeps each received document in a folder as <integrator>_<number>.xml (a name made of the number's
// letters and digits only, so that outside text never picks the path).
class DocumentStore {
  public:
    explicit DocumentStore(std::filesystem::path folder);
    std::filesystem::path Keep(const std::string& integrator, const ReceivedDocument& document);

  private:
    std::filesystem::path folder_;
    std::mutex lock_;
    int unnamed_ = 0;
};

}  // namespace morvant::tools::demo
