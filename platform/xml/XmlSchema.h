#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/xml/XmlDocument.h"

// XML Schema validation, for checking built documents against the schemas they claim to follow.
namespace morvant::platform::xml {

class SchemaValidator {
  public:
    // Loads the schema file and the local files it imports; throws XmlError when the schema cannot be used.
    explicit SchemaValidator(const std::string& xsdPath);
    ~SchemaValidator();
    SchemaValidator(const SchemaValidator&) = delete;
    SchemaValidator& operator=(const SchemaValidator&) = delete;

    // The validation errors ("line N: message"); empty when the document is valid.
    std::vector<std::string> Validate(const Document& document) const;
    std::vector<std::string> Validate(const std::string& xmlText) const;

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace morvant::platform::xml
