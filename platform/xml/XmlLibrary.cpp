#include "platform/xml/XmlLibrary.h"

#include <libxml/globals.h>
#include <libxml/parser.h>
#include <libxml/parserInternals.h>
#include <libxml/xmlerror.h>

#include <mutex>
#include <string_view>
#include <utility>

namespace morvant::platform::xml {

namespace {

// Set while text from outside is parsed: the entity loader then refuses every external resource.
thread_local bool refuseExternal = false;
xmlExternalEntityLoader defaultLoader = nullptr;

xmlParserInputPtr GuardedLoader(const char* url, const char* id, xmlParserCtxtPtr ctxt) {
    if (refuseExternal) {
        return nullptr;
    }
    return defaultLoader(url, id, ctxt);
}

thread_local bool conversionFailed = false;

// libxml2's own handlers print to standard error, quoting the input (the bytes around a conversion
// failure, names, values). Reports that belong to a context are kept in that context's last error, which
// is what the callers read; of the rest only the fact that a conversion failed is kept.
void DropStructured(void*, xmlError* error) {
    if (error != nullptr &&
        (error->domain == XML_FROM_I18N || (error->domain == XML_FROM_IO && error->code == XML_IO_ENCODER))) {
        conversionFailed = true;
    }
}
void DropGeneric(void*, const char*, ...) {}

thread_local StoppingError stoppingError;

void StopOnError(void* data, xmlError* error) {
    DropStructured(data, error);
    // Only a fatal error breaks well-formedness; stopping at a recoverable one would hand back a tree cut
    // short that still counts as well-formed.
    if (error != nullptr && error->level == XML_ERR_FATAL && error->domain == XML_FROM_PARSER &&
        data != nullptr) {
        // What a stopped parser reports from there on follows from the stop (it finds its input at an end).
        if (!stoppingError.Set) {
            stoppingError = {true, error->message != nullptr ? error->message : "", error->line};
        }
        xmlStopParser(static_cast<xmlParserCtxt*>(data));
    }
}

void QuietThisThread() {
    xmlSetStructuredErrorFunc(nullptr, DropStructured);
    xmlSetGenericErrorFunc(nullptr, DropGeneric);
}

}  // namespace

void UseLibrary() {
    static std::once_flag once;
    std::call_once(once, [] {
        xmlInitParser();
        defaultLoader = xmlGetExternalEntityLoader();
        xmlSetExternalEntityLoader(GuardedLoader);
        // Threads whose libxml2 state is made from now on start quiet.
        xmlThrDefSetStructuredErrorFunc(nullptr, DropStructured);
        xmlThrDefSetGenericErrorFunc(nullptr, DropGeneric);
    });
    // A thread that touched libxml2 before that kept the handlers it started with.
    thread_local bool quiet = false;
    if (!quiet) {
        QuietThisThread();
        quiet = true;
    }
}

RefuseExternalScope::RefuseExternalScope(bool on) : previous_(refuseExternal) {
    refuseExternal = on;
}

RefuseExternalScope::~RefuseExternalScope() {
    refuseExternal = previous_;
}

void StopAtFirstError(xmlParserCtxt* ctxt) {
    // The parser hands its own reports to its handlers with its user data, which is the parser itself.
    ctxt->userData = ctxt;
    ctxt->sax->serror = StopOnError;
}

StoppingError TakeStoppingError() {
    return std::exchange(stoppingError, StoppingError{});
}

bool TakeConversionFailure() {
    return std::exchange(conversionFailed, false);
}

std::string LibraryMessage(const char* message) {
    std::string_view text = message != nullptr ? message : "";
    text = text.substr(0, text.find_first_of("\r\n"));
    // "... , bytes 0x81 0x67 ..." of the converters; the parser puts its "Bytes:" on a line of its own.
    // A comment's quoted start is cut as well ("Double hyphen within comment: <!--...").
    for (std::string_view quote : {", bytes 0x", "bytes 0x", "Bytes: 0x", ": <!--"}) {
        if (const auto at = text.find(quote); at != std::string_view::npos) {
            text = text.substr(0, at);
        }
    }
    while (!text.empty() && (text.back() == ' ' || text.back() == ',')) {
        text.remove_suffix(1);
    }
    return text.empty() ? "unknown error" : std::string(text);
}

}  // namespace morvant::platform::xml
