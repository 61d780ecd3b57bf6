#pragma once

#include <map>
#include <memory>
#include <string>

#include "foundation/uUtility_eBelge.h"
#include "platform/xml/XmlSchema.h"

// The UBL 2.1 schemas the documents are checked against, each loaded once per test process.
namespace morvant::core::fixtures {

// An e-invoice or e-archive invoice is an Invoice, a despatch advice a DespatchAdvice, a producer receipt a
// CreditNote.
inline std::string SchemaOf(foundation::TDocumentType kind) {
    return kind == foundation::TDocumentType::dteDespatch  ? "DespatchAdvice"
           : kind == foundation::TDocumentType::dteGrowers ? "CreditNote"
                                                           : "Invoice";
}

inline const platform::xml::SchemaValidator& Schema(const std::string& document) {
    static std::map<std::string, std::unique_ptr<platform::xml::SchemaValidator>> cache;
    auto& validator = cache[document];
    if (!validator) {
        validator = std::make_unique<platform::xml::SchemaValidator>(std::string(MORVANT_UBL_XSD_DIR) +
                                                                     "/maindoc/UBL-" + document + "-2.1.xsd");
    }
    return *validator;
}

inline const platform::xml::SchemaValidator& Schema(foundation::TDocumentType kind) {
    return Schema(SchemaOf(kind));
}

}  // namespace morvant::core::fixtures
