#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "core/UBLNamespaces.h"
#include "foundation/uUtility_eBelge.h"
#include "platform/xml/XmlSchema.h"

// The UBL 2.1 schemas and the GİB UBL-TR schematron the documents are checked against.
namespace morvant::core::fixtures {

// The writer's own namespace names, under the prefixes the tests' XPath uses.
inline const std::map<std::string, std::string> UblPrefixes{{"cbc", std::string(NsCbc)},
                                                            {"cac", std::string(NsCac)}};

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

// Runs the GİB schematron over an invoice with xsltproc; type is "efatura" or "earchive" (its default selects
// no rule). Answers one text per finding, blanks collapsed; none when the document passes. A missing xsltproc
// fails the test: the check is part of the suite, never skipped.
inline std::vector<std::string> SchematronFindings(const std::string& xml, const std::string& type) {
    namespace fs = std::filesystem;
    std::random_device rd;
    const fs::path folder =
        fs::temp_directory_path() / ("morvant-schematron-" + std::to_string(rd()) + std::to_string(rd()));
    fs::create_directories(folder);
    std::ofstream(folder / "document.xml", std::ios::binary) << xml;
    const std::string command =
        "xsltproc --nonet --stringparam type '" + type + "' '" + std::string(MORVANT_UBL_SCHEMATRON) + "' '" +
        (folder / "document.xml").string() + "' > '" + (folder / "findings.txt").string() + "' 2> '" +
        (folder / "errors.txt").string() + "'";
    const int status = std::system(command.c_str());
    const auto read = [](const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    };
    std::string output = read(folder / "findings.txt");
    const std::string errors = read(folder / "errors.txt");
    std::error_code ignored;
    fs::remove_all(folder, ignored);
    if (status != 0) {
        ADD_FAILURE() << "xsltproc could not run the schematron (scripts/install-deps installs xsltproc): "
                      << errors;
        return {"xsltproc failed"};
    }
    if (const std::size_t end = output.find("?>");
        output.rfind("<?xml", 0) == 0 && end != std::string::npos) {
        output.erase(0, end + 2);
    }
    // Each finding is a paragraph of its own.
    std::vector<std::string> findings;
    std::string current;
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line);
        bool any = false;
        for (std::string word; words >> word; any = true) {
            current += (current.empty() ? "" : " ") + word;
        }
        if (!any && !current.empty()) {
            findings.push_back(std::move(current));
            current.clear();
        }
    }
    if (!current.empty()) {
        findings.push_back(std::move(current));
    }
    return findings;
}

inline std::string SchematronType(foundation::TDocumentType kind) {
    return kind == foundation::TDocumentType::dteArchiveInvoice ? "earchive" : "efatura";
}

}  // namespace morvant::core::fixtures
