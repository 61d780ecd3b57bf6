#pragma once

#include <libxml/parser.h>

#include <string>

// libxml2 as the program uses it: initialised once, every external resource refused while text from outside
// is read, and its error reports kept off standard error on every thread. Whatever a parser, the XPath engine
// or a validator has to say reaches the caller through the context that collects it, in the caller's own
// text; nothing of the input goes to the service's journal.
namespace morvant::platform::xml {

// Makes libxml2 ready on the calling thread. Every operation of this folder that hands text or a tree to
// libxml2 calls it first; code elsewhere that calls libxml2 itself does so too. Cheap after the first call on
// a thread.
void UseLibrary();

// While alive, the entity loader refuses every external resource on this thread.
class RefuseExternalScope {
  public:
    explicit RefuseExternalScope(bool on);
    ~RefuseExternalScope();
    RefuseExternalScope(const RefuseExternalScope&) = delete;
    RefuseExternalScope& operator=(const RefuseExternalScope&) = delete;

  private:
    bool previous_;
};

// Makes the parser stop at the first error that makes the text not well-formed. libxml2 would read on to
// the end, reporting every later error with a copy of the text around it, which for some texts costs time
// growing with the square of their size. Errors of namespaces do not stop it: the tree is kept with them.
void StopAtFirstError(xmlParserCtxt* ctxt);

// The first error StopAtFirstError stopped a parser of this thread at since the last call, if any. The
// parser keeps reporting what the stop itself leaves undone ("Premature end of data in tag ..."), each report
// over the last, so its own last error would name the wrong cause. Whoever parses with StopAtFirstError
// calls it before parsing, so that no earlier parse's error is taken for its own.
struct StoppingError {
    bool Set = false;
    std::string Message;
    int Line = 0;
};
StoppingError TakeStoppingError();

// Whether libxml2 failed to turn bytes into characters in their encoding on this thread since the last call.
// Such a failure belongs to no parser: the parser that was reading only sees its text end early.
bool TakeConversionFailure();

// A message of libxml2 as our texts carry it: its first line, without the bytes of the input that some
// messages quote in hexadecimal (a secret would pass the masking that way); "unknown error" when it is empty.
std::string LibraryMessage(const char* message);

}  // namespace morvant::platform::xml
