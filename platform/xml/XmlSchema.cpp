/*
 * Wraps libxml2's XML Schema support. The constructor compiles the schema file once into the
 * xmlSchema held in Impl. Each Validate call builds a fresh validation context over that schema
 * and frees it afterwards, so one validator can check many documents. Parser and validator errors
 * both go through Collect into a vector of "line N: message" strings. The text overload first
 * parses with ParseMode::Outside.
 */
#include "platform/xml/XmlSchema.h"

#include <libxml/xmlschemas.h>

#include <filesystem>

#include "platform/xml/XmlLibrary.h"

namespace morvant::platform::xml {

namespace {

// sink is the vector registered with the context. A null error adds nothing.
void Collect(void* sink, xmlError* error) {
    if (error == nullptr) {
        return;
    }
    static_cast<std::vector<std::string>*>(sink)->push_back("line " + std::to_string(error->line) + ": " +
                                                            LibraryMessage(error->message));
}

}  // namespace

struct SchemaValidator::Impl {
    xmlSchema* schema = nullptr;
};

SchemaValidator::SchemaValidator(const std::string& xsdPath) : impl_(std::make_unique<Impl>()) {
    UseLibrary();
    if (!std::filesystem::is_regular_file(xsdPath)) {
        throw XmlError("cannot read the schema " + xsdPath);
    }
    std::vector<std::string> errors;
    xmlSchemaParserCtxt* ctxt = xmlSchemaNewParserCtxt(xsdPath.c_str());
    if (ctxt == nullptr) {
        throw XmlError("cannot read the schema " + xsdPath);
    }
    // The handler must be set before xmlSchemaParse, or the parse errors are not collected.
    xmlSchemaSetParserStructuredErrors(ctxt, Collect, &errors);
    impl_->schema = xmlSchemaParse(ctxt);
    xmlSchemaFreeParserCtxt(ctxt);
    if (impl_->schema == nullptr) {
        // Only the first collected error goes into the message. With none, the message names only
        // the file.
        throw XmlError("cannot use the schema " + xsdPath + (errors.empty() ? "" : ": " + errors.front()));
    }
}

SchemaValidator::~SchemaValidator() {
    if (impl_ && impl_->schema) {
        xmlSchemaFree(impl_->schema);
    }
}

std::vector<std::string> SchemaValidator::Validate(const Document& document) const {
    UseLibrary();
    std::vector<std::string> errors;
    xmlSchemaValidCtxt* ctxt = xmlSchemaNewValidCtxt(impl_->schema);
    if (ctxt == nullptr) {
        throw XmlError("cannot create a schema validation context");
    }
    xmlSchemaSetValidStructuredErrors(ctxt, Collect, &errors);
    int rc = xmlSchemaValidateDoc(ctxt, document.Raw());
    xmlSchemaFreeValidCtxt(ctxt);
    // A nonzero result with no reported error still adds one entry. That way an empty vector only
    // comes back when xmlSchemaValidateDoc answered 0.
    if (rc != 0 && errors.empty()) {
        errors.push_back("validation failed (code " + std::to_string(rc) + ")");
    }
    return errors;
}

std::vector<std::string> SchemaValidator::Validate(const std::string& xmlText) const {
    return Validate(Document::Parse(xmlText, ParseMode::Outside));
}

}  // namespace morvant::platform::xml
