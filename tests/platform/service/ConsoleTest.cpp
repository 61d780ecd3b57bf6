/*
 * Feeds AskChoice a table of inputs with the second choice as default. A one-based number, or a
 * choice's name in any case with blanks trimmed, picks it. Unreadable answers are asked again, and
 * an empty line or end of input gives the default.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "platform/service/Console.h"

namespace morvant::platform::service {
namespace {

TEST(AskChoice, AnswersTable) {
    struct Case {
        std::string input;
        int expected;
    };
    const std::vector<Case> cases = {
        {"1\n", 0},       {"2\n", 1},       {"hizmeti kur\n", 0}, {"\n", 1},  {"", 1},
        {"x\ny\n1\n", 0}, {"x\ny\nz\n", 1}, {"  Vazgeç \n", 1},   {"7\n", 1},
    };
    for (const auto& c : cases) {
        std::istringstream in(c.input);
        std::ostringstream out;
        EXPECT_EQ(AskChoice(in, out, "Soru?\r\nDevam?", {"Hizmeti Kur", "Vazgeç"}, 1), c.expected) << c.input;
        // rfind at position 0 checks a prefix: a leading newline, the CRLF in the question turned
        // into LF, numbered choices, a star on the default, then "> ".
        EXPECT_EQ(out.str().rfind("\nSoru?\nDevam?\n  1) Hizmeti Kur\n  2) Vazgeç *\n> ", 0), 0u);
    }
}

}  // namespace
}  // namespace morvant::platform::service
