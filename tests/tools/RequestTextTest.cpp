/*
 * Checks ActionParameter and BodyElementOf against two one-line std::regex yardsticks. Hand-picked
 * cases fix the expected result for both the yardstick and the function under test. A seeded
 * random run then requires the functions and the yardsticks to agree exactly on 20000 texts built
 * from small pieces.
 */
#include <gtest/gtest.h>

#include <random>
#include <regex>
#include <string>

#include "tools/integrator-server/RequestText.h"

// What the integrator server reads out of a request's text, against the yardstick of the patterns that say
// it in one line each.
namespace morvant::tools::testing {
namespace {

std::string YardstickAction(const std::string& contentType) {
    // Takes the value after the first "action" followed by "=", in any case and with blanks around
    // the "=". A quoted value keeps its quotes; otherwise the value runs to the next semicolon.
    // "soapaction=x" gives "x", "action x;action=y" gives "y", and an unclosed quote falls through
    // to the unquoted branch.
    static const std::regex action(R"(action\s*=\s*("[^"]*"|[^;]*))", std::regex::icase);
    std::smatch m;
    return std::regex_search(contentType, m, action) ? m[1].str() : std::string();
}

std::string YardstickBodyElement(const std::string& xml) {
    // Finds a Body start tag with at most one prefix, then skips whitespace and takes the local
    // name of the next start tag. \b rejects "Bodyx", and [^>]* lets "<s:Body/>" count. In
    // "<ns:1x/>" the prefix cannot match because "1x" is not a name, so the result is "ns".
    static const std::regex body(
        R"(<(?:[A-Za-z_][\w.-]*:)?Body\b[^>]*>\s*<(?:[A-Za-z_][\w.-]*:)?([A-Za-z_][\w.-]*))");
    std::smatch m;
    return std::regex_search(xml, m, body) ? m[1].str() : std::string();
}

TEST(RequestText, ReadsTheActionOfAContentType) {
    const std::pair<std::string, std::string> cases[] = {
        {"application/soap+xml; charset=utf-8; action=\"urn:Send\"", "\"urn:Send\""},
        {"application/soap+xml;ACTION = urn:Send;charset=utf-8", "urn:Send"},
        {"application/soap+xml;action=\"urn:Send", "\"urn:Send"},
        {"application/soap+xml;action\t=\r\n\"a;b\"", "\"a;b\""},
        {"application/soap+xml;soapaction=x", "x"},
        {"application/soap+xml;action", ""},
        {"application/soap+xml;action x;action=y", "y"},
        {"text/xml; charset=utf-8", ""},
        {"", ""},
        {"action=Çağrı<&>'", "Çağrı<&>'"},
    };
    // SCOPED_TRACE shows which input failed, and each case checks the yardstick as well as the
    // function, so a wrong expectation shows up as a yardstick failure.
    for (const auto& [contentType, action] : cases) {
        SCOPED_TRACE(contentType);
        EXPECT_EQ(YardstickAction(contentType), action);
        EXPECT_EQ(ActionParameter(contentType), action);
    }
}

TEST(RequestText, FindsTheFirstElementOfTheBody) {
    const std::pair<std::string, std::string> cases[] = {
        {"<soap:Envelope><soap:Body><SendUBLInvoice xmlns=\"x\">", "SendUBLInvoice"},
        {"<Envelope><Body>\r\n\t <s:Send.It-2 a=\">\"/></Body>", "Send.It-2"},
        {"<s:Body a=\"1\"><ns:a:b/>", "a"},
        {"<s:Body><ns:1x/>", "ns"},
        {"<s:Body/><Send/>", "Send"},
        {"<s:Bodyx><Send/>", ""},
        {"<a:b:Body><Send/>", ""},
        {"<Body:Body><Send/>", "Send"},
        {"<s:Body>text<Body><Send/>", "Send"},
        {"<s:Body><1/><Body><Ç/><Body> <Send/>", "Send"},
        {"<s:Body", ""},
        {"<s:Body <x:Body><Send/>", "Send"},
        {"", ""},
    };
    for (const auto& [xml, element] : cases) {
        SCOPED_TRACE(xml);
        EXPECT_EQ(YardstickBodyElement(xml), element);
        EXPECT_EQ(BodyElementOf(xml), element);
    }
}

TEST(RequestText, ReadsRandomTextsAsTheYardstick) {
    const std::string pieces[] = {"<",
                                  ">",
                                  "Body",
                                  "body",
                                  "action",
                                  "ACTION",
                                  "s:",
                                  ":",
                                  "=",
                                  "\"",
                                  ";",
                                  " ",
                                  "\r\n",
                                  "\t",
                                  "x",
                                  "_",
                                  ".",
                                  "-",
                                  "1",
                                  "Ç",
                                  "/",
                                  "&",
                                  std::string(1, '\0')};
    // A fixed seed makes the random texts the same on every run, so a failure can be repeated.
    std::mt19937 random(20261214);
    for (int round = 0; round < 20000; ++round) {
        std::string text;
        // Each text has 0 to 15 pieces, so empty texts are covered too; the pieces include a NUL
        // byte, a two-byte UTF-8 letter and CR LF.
        for (int n = static_cast<int>(random() % 16); n > 0; --n) {
            text += pieces[random() % std::size(pieces)];
        }
        SCOPED_TRACE(::testing::PrintToString(text));
        // ASSERT stops at the first disagreement, and PrintToString above shows that text with its
        // control bytes escaped.
        ASSERT_EQ(ActionParameter(text), YardstickAction(text));
        ASSERT_EQ(BodyElementOf(text), YardstickBodyElement(text));
    }
}

}  // namespace
}  // namespace morvant::tools::testing
