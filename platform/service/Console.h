#pragma once

#include <iosfwd>
#include <string>
#include <vector>

// Console messages and the installer's questions. A question is asked on the terminal; without one (a service
// manager, a pipe) the question's default answer holds.
namespace morvant::platform::service {

// Writes an empty line break and the text to standard output; CR LF pairs in the text become line breaks.
void WriteConsoleText(const std::string& Text);

bool HasTerminal();

// Shows Message and the numbered Captions on Out and reads the choice from In: a number or a caption (letter
// case ignored); an empty line, the end of input or three unusable answers give DefaultIndex.
int AskChoice(std::istream& In, std::ostream& Out, const std::string& Message,
              const std::vector<std::string>& Captions, int DefaultIndex);

// AskChoice on the terminal, or DefaultIndex when there is none.
int AskOnTerminal(const std::string& Message, const std::vector<std::string>& Captions, int DefaultIndex);

// Reads one line from standard input without its line break. On a terminal the prompt goes to standard error
// and the typed characters are not shown; from a pipe the line is read as it comes. False at the end of
// input.
bool ReadSecretLine(const std::string& Prompt, std::string& Line);

}  // namespace morvant::platform::service
