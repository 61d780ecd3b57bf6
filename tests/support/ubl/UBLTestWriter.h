#pragma once

#include <filesystem>
#include <string>

#include "core/UBLWriter.h"

// Test helpers for the UBL-TR writer: a root folder holding the shipped templates, and a writer whose
// signature and line steps write the few elements the UBL schemas require, so that documents built from the
// templates can be validated whole.
namespace morvant::testsupport {

// A temporary root folder with the built templates of every kind in their template folders. It becomes
// ServerProgramPath while it lives and is removed afterwards.
class TemplateRoot {
  public:
    explicit TemplateRoot(const std::filesystem::path& builtTemplates);
    ~TemplateRoot();
    TemplateRoot(const TemplateRoot&) = delete;
    TemplateRoot& operator=(const TemplateRoot&) = delete;

    const std::filesystem::path& Path() const { return path_; }

  private:
    std::filesystem::path path_;
    std::string previousRoot_;
    std::string previousTemplates_;
};

// Points XMLTempDir at the kind's template folder.
void SelectTemplateFolder(foundation::TDocumentType kind);

class TUBLTestWriter : public core::TUBLWriter {
  public:
    using core::TUBLWriter::TUBLWriter;

  protected:
    // The signature's ID: the sender's number.
    void AddSignature(core::TMuhatap* Party, core::xml::Node Signature,
                      std::string_view NamespaceURI) override;
    // ID, quantity, amount, the line's taxes, item name and price.
    void AddDocumentLinesXml(core::TKalem* Kalem) override;
};

}  // namespace morvant::testsupport
