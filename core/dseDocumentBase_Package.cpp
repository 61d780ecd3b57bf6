#include "core/dseDocumentBase.h"

// Building and packaging a document and reading a received one. Until the UBL builder is part of the module,
// every packaging call fails loudly: an empty package must never travel as if it were a document.
namespace morvant::core {

int TdataModuleDocument::UBLDocumentReader(const std::string& /*UBLFile*/, TDocumentType /*DocumentType*/) {
    Abstract("UBLDocumentReader");
}

ByteArray TdataModuleDocument::GenerateEfaturaZIP_Data(int, const std::string&, const std::string&, bool,
                                                       const std::string&, TDocumentType) {
    Abstract("GenerateEfaturaZIP_Data");
}

std::string TdataModuleDocument::GenerateEfaturaBase64_Data(int, const std::string&, const std::string&) {
    Abstract("GenerateEfaturaBase64_Data");
}

ByteArray TdataModuleDocument::GenerateEDocumentByte_Data(int, const std::string&, const std::string&,
                                                          TDocumentType, bool, const std::string&) {
    Abstract("GenerateEDocumentByte_Data");
}

ByteArray TdataModuleDocument::GenerateEDocumentByte_Data(int _ReceiptId, const std::string& _faturaSenaryo,
                                                          const std::string& MusteriAlias,
                                                          TDocumentType DocumentType, bool iseDocOffLine,
                                                          const char* UseExistsETTN) {
    std::string ettn = UseExistsETTN != nullptr ? std::string(UseExistsETTN) : std::string();
    if (ettn.size() > 255) {
        ettn.resize(255);
    }
    return GenerateEDocumentByte_Data(_ReceiptId, _faturaSenaryo, MusteriAlias, DocumentType, iseDocOffLine,
                                      ettn);
}

std::string TdataModuleDocument::eMsgAnalysis(const std::string& eMsg, const RErrMsg& /*ErrMsg*/,
                                              bool /*isReplaceErr*/) {
    return eMsg;
}

}  // namespace morvant::core
