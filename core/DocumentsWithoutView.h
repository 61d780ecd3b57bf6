#pragma once

#include <string>
#include <vector>

// The documents built without their embedded view because the view stylesheet's file was missing or could
// not be used, kept until the send cycle reports them: the operator hears of each such file once a tick, with
// the documents it concerns, not once per document.
namespace morvant::core {

struct TDocumentsWithoutView {
    std::string Stylesheet;              // the full path where the file belongs
    std::string Fault;                   // empty when there is no file; else why it gave no text
    std::vector<std::string> Documents;  // document numbers, each once, in the order built
};

// Notes that the document numbered DocumentNo was built without the stylesheet at Stylesheet, and why (Fault,
// empty for a missing file).
void NoteDocumentWithoutView(const std::string& Stylesheet, const std::string& Fault,
                             const std::string& DocumentNo);

// The stylesheet and its fault as the operator reads them, at -INSTALL and in a tick alike: "Görsel şablon
// dosyası bulunamadı: <path>" without a file, else "Görsel şablon dosyası kullanılamadı: <path> (<fault>)".
std::string ViewStylesheetFaultText(const std::string& Stylesheet, const std::string& Fault);

// What was noted since the last call, by stylesheet in the order first met; forgets it.
std::vector<TDocumentsWithoutView> TakeDocumentsWithoutView();

}  // namespace morvant::core
