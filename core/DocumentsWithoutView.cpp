/*
 * Collects the documents built without their view in one process-wide list, grouped by stylesheet
 * path and guarded by one mutex. NoteDocumentWithoutView adds to the list from any thread.
 * TakeDocumentsWithoutView hands the whole list over and leaves it empty, so each note is reported
 * once.
 */
#include "core/DocumentsWithoutView.h"

#include <algorithm>
#include <mutex>
#include <utility>

namespace morvant::core {
namespace {

// Function-local statics are built on first use, so the mutex and the list exist before any caller
// locks or reads them.
std::mutex& DocumentsWithoutViewMutex() {
    static std::mutex mutex;
    return mutex;
}

std::vector<TDocumentsWithoutView>& NotedDocumentsWithoutView() {
    static std::vector<TDocumentsWithoutView> noted;
    return noted;
}

}  // namespace

void NoteDocumentWithoutView(const std::string& Stylesheet, const std::string& Fault,
                             const std::string& DocumentNo) {
    const std::scoped_lock lock(DocumentsWithoutViewMutex());
    std::vector<TDocumentsWithoutView>& noted = NotedDocumentsWithoutView();
    auto entry = std::find_if(noted.begin(), noted.end(),
                              [&](const TDocumentsWithoutView& e) { return e.Stylesheet == Stylesheet; });
    if (entry == noted.end()) {
        // A stylesheet met for the first time gets its entry with this Fault; later notes for the
        // same path keep that first Fault.
        entry = noted.insert(noted.end(), TDocumentsWithoutView{Stylesheet, Fault, {}});
    }
    // A document built again in the same cycle (a retry) is one document.
    if (std::find(entry->Documents.begin(), entry->Documents.end(), DocumentNo) == entry->Documents.end()) {
        entry->Documents.push_back(DocumentNo);
    }
}

std::string ViewStylesheetFaultText(const std::string& Stylesheet, const std::string& Fault) {
    return Fault.empty() ? "Görsel şablon dosyası bulunamadı: " + Stylesheet
                         : "Görsel şablon dosyası kullanılamadı: " + Stylesheet + " (" + Fault + ")";
}

std::vector<TDocumentsWithoutView> TakeDocumentsWithoutView() {
    const std::scoped_lock lock(DocumentsWithoutViewMutex());
    // The list is moved out under the lock; notes made after this go to the next take.
    return std::exchange(NotedDocumentsWithoutView(), {});
}

}  // namespace morvant::core
