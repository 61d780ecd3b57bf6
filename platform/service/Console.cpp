/*
 * Formats text for the terminal, asks numbered questions and reads input that is not echoed.
 * ToConsoleLines and Trim prepare text and answers for WriteConsoleText and AskChoice.
 * AskOnTerminal hands over to AskChoice only when both standard input and standard output are
 * terminals. ReadSecretLine switches echo off around a single getline and then restores the saved
 * terminal settings.
 */
#include "platform/service/Console.h"

#include <termios.h>
#include <unistd.h>

#include <iostream>
#include <string_view>

#include "platform/host/CaseFold.h"

namespace morvant::platform::service {
namespace {

// Drops each CR that directly precedes an LF, so "a\r\nb" becomes "a\nb"; a lone CR, or a CR as
// the last character, stays.
std::string ToConsoleLines(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
            continue;
        }
        out += text[i];
    }
    return out;
}

// Blank or whitespace-only input gives an empty string, which AskChoice takes as a request for the
// default.
std::string Trim(const std::string& s) {
    const auto first = s.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) {
        return {};
    }
    return s.substr(first, s.find_last_not_of(" \t\r\n") - first + 1);
}

}  // namespace

void WriteConsoleText(const std::string& Text) {
    std::cout << '\n' << ToConsoleLines(Text) << std::endl;
}

bool HasTerminal() {
    return isatty(STDIN_FILENO) == 1 && isatty(STDOUT_FILENO) == 1;
}

int AskChoice(std::istream& In, std::ostream& Out, const std::string& Message,
              const std::vector<std::string>& Captions, int DefaultIndex) {
    Out << '\n' << ToConsoleLines(Message) << '\n';
    // The captions are shown again before each of the three tries; an answer that matches nothing
    // falls through to the next try.
    for (int attempt = 0; attempt < 3; ++attempt) {
        for (size_t i = 0; i < Captions.size(); ++i) {
            Out << "  " << i + 1 << ") " << Captions[i];
            if (static_cast<int>(i) == DefaultIndex) {
                Out << " *";
            }
            Out << '\n';
        }
        Out << "> " << std::flush;
        std::string line;
        if (!std::getline(In, line)) {
            return DefaultIndex;
        }
        line = Trim(line);
        if (line.empty()) {
            return DefaultIndex;
        }
        for (size_t i = 0; i < Captions.size(); ++i) {
            // Numbers are one-based: with captions {"Yes","No"}, both "2" and "no" return index 1.
            if (line == std::to_string(i + 1) || host::EqualsIgnoringAsciiCase(line, Captions[i])) {
                return static_cast<int>(i);
            }
        }
    }
    return DefaultIndex;
}

int AskOnTerminal(const std::string& Message, const std::vector<std::string>& Captions, int DefaultIndex) {
    if (!HasTerminal()) {
        return DefaultIndex;
    }
    return AskChoice(std::cin, std::cout, Message, Captions, DefaultIndex);
}

bool ReadSecretLine(const std::string& Prompt, std::string& Line) {
    termios saved{};
    // Echo is only changed when the terminal's settings could be read, so the restore below always
    // has a valid saved copy.
    const bool terminal = isatty(STDIN_FILENO) == 1 && tcgetattr(STDIN_FILENO, &saved) == 0;
    if (terminal) {
        std::cerr << Prompt << std::flush;
        termios quiet = saved;
        quiet.c_lflag &= ~static_cast<tcflag_t>(ECHO);
        // TCSAFLUSH discards input received but not yet read, so characters typed before the
        // prompt do not become part of the secret.
        tcsetattr(STDIN_FILENO, TCSAFLUSH, &quiet);
    }
    const bool read = static_cast<bool>(std::getline(std::cin, Line));
    if (terminal) {
        tcsetattr(STDIN_FILENO, TCSAFLUSH, &saved);
        std::cerr << '\n';
    }
    // getline drops only the LF; the CR of a CR LF line ending is removed here.
    if (read && Line.ends_with('\r')) {
        Line.pop_back();
    }
    return read;
}

}  // namespace morvant::platform::service
