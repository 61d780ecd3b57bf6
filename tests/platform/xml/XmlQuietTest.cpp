// libxml2 writes nothing to standard error, which the service's journal keeps: whatever it has to say about
// bad text reaches the caller in the reader's own failure, and no byte of the input is quoted in hexadecimal
// there (the masking of secrets looks for their text, not for their bytes spelled out).
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>

#include "platform/xml/XmlDocument.h"
#include "platform/xml/XmlSchema.h"

namespace morvant::platform::xml {
namespace {

// What `what` wrote to file descriptor 2 while it ran.
std::string StandardErrorOf(const std::function<void()>& what) {
    testing::internal::CaptureStderr();
    what();
    return testing::internal::GetCapturedStderr();
}

struct BadText {
    const char* Name;
    std::string Bytes;
    std::string Charset;  // as an HTTP header would give it; empty: what the text declares
};

// "gizli-Parola" stands for a password an integrator's answer repeats.
const BadText kBadTexts[] = {
    {"UndefinedByteOfTheDeclaredCodePage",
     "<?xml version=\"1.0\" encoding=\"windows-1254\"?><m>\x81gizli-Parola</m>", ""},
    {"UndefinedByteOfTheHeadersCodePage", "<m>\x81gizli-Parola</m>", "windows-1254"},
    {"BrokenUtf8", "<m>\xC3gizli-Parola</m>", ""},
    {"UnknownEncoding", "<?xml version=\"1.0\" encoding=\"x-unknown\"?><m>gizli-Parola</m>", ""},
    {"UndefinedEntity", "<m>&e;gizli-Parola</m>", ""},
    {"ExternalEntity", "<!DOCTYPE m [<!ENTITY e SYSTEM \"file:///etc/hostname\">]><m>&e;</m>", ""},
    {"Unterminated", "<m><n>gizli-Parola", ""},
    {"MismatchedTags", "<m><n>gizli-Parola</m></n>", ""},
    {"ControlCharacter", "<m>\x01gizli-Parola</m>", ""},
    {"Empty", "", ""},
};

// The failure a reader gives for bad text: clear, and without the password's bytes in any spelling.
void ExpectClearFailure(const std::function<void()>& read, const char* name) {
    std::string message;
    const std::string written = StandardErrorOf([&] {
        try {
            read();
        } catch (const XmlError& e) {
            message = e.what();
        }
    });
    EXPECT_EQ(written, "") << name;
    EXPECT_NE(message, "") << name << ": the text was taken";
    EXPECT_TRUE(message.starts_with("XML")) << name << ": " << message;
    for (const char* leak : {"gizli", "0x67", "0x69", "0x7A", "\n"}) {
        EXPECT_EQ(message.find(leak), std::string::npos) << name << ": " << message;
    }
}

void ReadEveryBadText() {
    for (const BadText& c : kBadTexts) {
        ExpectClearFailure([&] { Document::ParseBytes(c.Bytes, ParseMode::Outside, c.Charset); }, c.Name);
        if (c.Charset.empty()) {
            ExpectClearFailure([&] { Document::CheckWellFormed(c.Bytes); }, c.Name);
        }
    }
}

TEST(XmlQuiet, BadTextFailsInOurTextWithNothingOnStandardError) {
    ReadEveryBadText();
}

// The service reads answers on more than one thread; a thread of its own starts as quiet as the first.
TEST(XmlQuiet, BadTextOnAnotherThreadIsAsQuiet) {
    std::thread([] { ReadEveryBadText(); }).join();
}

TEST(XmlQuiet, XPathAndSchemaFailuresAreQuiet) {
    const auto folder =
        std::filesystem::temp_directory_path() / ("morvant-xml-quiet-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    const auto xsd = folder / "a.xsd";
    std::ofstream(xsd) << R"(<xs:schema xmlns:xs="http://www.w3.org/2001/XMLSchema">
  <xs:element name="a"><xs:complexType><xs:sequence>
    <xs:element name="b" type="xs:int"/>
  </xs:sequence></xs:complexType></xs:element>
</xs:schema>)";
    const auto broken = folder / "broken.xsd";
    std::ofstream(broken) << R"(<xs:schema xmlns:xs="http://www.w3.org/2001/XMLSchema">
  <xs:element name="a" type="xs:nonsense"/><xs:include schemaLocation="missing.xsd"/>
</xs:schema>)";

    std::vector<std::string> errors;
    bool brokenRefused = false;
    bool xpathRefused = false;
    const std::string written = StandardErrorOf([&] {
        SchemaValidator validator(xsd.string());
        errors = validator.Validate("<a>\n<b>x</b><c/></a>");
        try {
            SchemaValidator unusable(broken.string());
        } catch (const XmlError&) {
            brokenRefused = true;
        }
        const Document doc = Document::Parse("<a><b>1</b></a>");
        try {
            doc.Root().SelectNodes("//b[");
        } catch (const XmlError&) {
            xpathRefused = true;
        }
        EXPECT_TRUE(doc.Root().SelectNodes("p:b", {{"p", "urn:p"}}).empty());
    });
    EXPECT_EQ(written, "");
    EXPECT_FALSE(errors.empty());
    EXPECT_TRUE(brokenRefused);
    EXPECT_TRUE(xpathRefused);
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace morvant::platform::xml
