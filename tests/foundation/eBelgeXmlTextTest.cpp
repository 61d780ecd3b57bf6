/*
 * Tests three XML text helpers with tables of input and expected output. RemoveXmlNode cuts a
 * whole element found by its tag name. CleanControlChars folds line breaks and tabs. DeleteBetween
 * removes delimited blocks such as comments, or moves them to the end. Each table row streams its
 * name or text into the failure message, so a failing row can be found.
 */
#include "foundation/uUtility_eBelge.h"

#include <gtest/gtest.h>

using namespace morvant::foundation;

// The rows set the rules. The element goes together with the break and indentation after it, so in
// "plain" the "\r\n  " after the closing tag goes too. Attributes on the opening tag do not
// matter. A missing opening or closing tag leaves the text unchanged. A bare name such as "Logo"
// also matches an xsl:variable whose name attribute has that value. A trailing break after the
// root is dropped as well.
TEST(RemoveXmlNode, CutsTheElementWhateverItsCase) {
    struct Case {
        const char* name;
        std::string_view tag, xml, expected;
    };
    const Case cases[] = {
        {"plain", "ext:UBLExtensions",
         "<Invoice>\r\n  <ext:UBLExtensions>\r\n    <x/>\r\n  </ext:UBLExtensions>\r\n  "
         "<cbc:ID>1</cbc:ID>\r\n"
         "</Invoice>",
         "<Invoice>\r\n  <cbc:ID>1</cbc:ID>\r\n</Invoice>"},
        {"other case", "ext:UBLExtensions",
         "<Invoice><EXT:UBLEXTENSIONS><x/></Ext:UblExtensions><cbc:ID>1</cbc:ID></Invoice>",
         "<Invoice><cbc:ID>1</cbc:ID></Invoice>"},
        {"attributes", "ext:UBLExtensions",
         "<Invoice><ext:UBLExtensions xmlns:ext=\"urn:x\" a='1'><x/></ext:UBLExtensions>\n<b/></Invoice>",
         "<Invoice><b/></Invoice>"},
        {"missing closing", "ext:UBLExtensions", "<Invoice><ext:UBLExtensions><x/></Invoice>",
         "<Invoice><ext:UBLExtensions><x/></Invoice>"},
        {"missing opening", "ext:UBLExtensions", "<Invoice><x/></Invoice>", "<Invoice><x/></Invoice>"},
        {"xsl variable", "Logo",
         "<xsl:stylesheet>\r\n  <xsl:variable name=\"Logo\">AAAA</xsl:variable>\r\n  <xsl:template/>\r\n"
         "</xsl:stylesheet>",
         "<xsl:stylesheet>\r\n  <xsl:template/>\r\n</xsl:stylesheet>"},
        {"xsl variable with another name", "Logo", "<a><xsl:variable name=\"Other\">1</xsl:variable></a>",
         "<a><xsl:variable name=\"Other\">1</xsl:variable></a>"},
        {"last element of the root", "ext:UBLExtensions",
         "<Invoice><a/><ext:UBLExtensions/></ext:UBLExtensions></Invoice>", "<Invoice><a/></Invoice>"},
        {"trailing text after the root", "ext:A", "<r><ext:A/></ext:A><b/></r>\r\n", "<r><b/></r>"},
    };
    for (const Case& c : cases) {
        // The third argument false makes the search ignore letter case, which is how "other case"
        // matches three spellings of one tag.
        EXPECT_EQ(RemoveXmlNode(c.tag, c.xml, false), c.expected) << c.name;
    }
}

// With true the tag must match letter for letter. "ext:A" misses "<EXT:A>" and returns the input
// unchanged, while "EXT:A" cuts it.
TEST(RemoveXmlNode, CaseSensitiveSearchLeavesOtherCaseAlone) {
    const std::string_view xml = "<r><EXT:A>1</EXT:A><b/></r>";
    EXPECT_EQ(RemoveXmlNode("ext:A", xml, true), xml);
    EXPECT_EQ(RemoveXmlNode("EXT:A", xml, true), "<r><b/></r>");
}

// With no replacement character, each run of CR, LF and tab becomes one space ("one\n\n\ttwo"
// gives "one two"). A run at the start or right after ">" vanishes instead. With a replacement, a
// CR LF pair or a lone CR becomes that character, even at the very start ("\rx" gives "|x"). Other
// control bytes such as \x01, and multibyte letters, pass through unchanged.
TEST(CleanControlChars, FoldsBreaksAndTabs) {
    struct Case {
        std::string_view text;
        std::optional<char> cr;
        std::string_view expected;
    };
    const Case cases[] = {
        {"\r\n<a>x</a>", std::nullopt, "<a>x</a>"},
        {"<a>\n<b/>", std::nullopt, "<a><b/>"},
        {"one\ttwo", std::nullopt, "one two"},
        {"one\r\ntwo", std::nullopt, "one two"},
        {"one\n\n\ttwo", std::nullopt, "one two"},
        {"one\r\ntwo", ' ', "one two"},
        {"one\r\ntwo", '|', "one|two"},
        {"\rx", '|', "|x"},
        {"ünlü\tşey", std::nullopt, "ünlü şey"},
        {"<xsl:template match=\"/\">\r\n\t<xsl:value-of select=\"a\"/>\x01 uzun satır\r\nsonraki\t",
         std::nullopt, "<xsl:template match=\"/\"><xsl:value-of select=\"a\"/>\x01 uzun satır sonraki "},
        {"sekiz bayt ve fazlası\r\n", '|', "sekiz bayt ve fazlası|"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CleanControlChars(c.text, c.cr), c.expected) << c.text;
    }
}

// The second flag also folds breaks and tabs as CleanControlChars does ("x\ty" gives "x y"). The
// third flag appends the first block at the end, folded too, instead of dropping it.
TEST(DeleteBetween, RemovesOrMovesComments) {
    const std::string_view xsl = "<!-- first -->\r\n<a>\r\n<!-- second --><b>x\ty</b>\r\n</a>\r\n";
    // Without folding, only the comment text goes; the breaks around it stay.
    EXPECT_EQ(DeleteBetween(xsl, false, false, "<!--", "-->"), "\r\n<a>\r\n<b>x\ty</b>\r\n</a>\r\n");
    EXPECT_EQ(DeleteBetween(xsl, true, false, "<!--", "-->"), "<a><b>x y</b></a>");
    EXPECT_EQ(DeleteBetween(xsl, true, true, "<!--", "-->"), "<a><b>x y</b></a><!-- first -->");
    EXPECT_EQ(DeleteBetween("<!-- a\r\nb -->x", true, true, "<!--", "-->"), "x<!-- a b -->");
    // An unclosed block stays.
    EXPECT_EQ(DeleteBetween("a<!-- b", false, false, "<!--", "-->"), "a<!-- b");
    // The closing marker is searched only after the opening one, so "<!-->" is not a whole block.
    // The block runs to the next "-->" and takes the "b" with it.
    EXPECT_EQ(DeleteBetween("a<!-->b-->c", false, false, "<!--", "-->"), "ac");
}
