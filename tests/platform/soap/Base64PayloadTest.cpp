/*
 * For each payload, builds an Upload request and compares the whole wire text with the reference
 * encoding inside the SOAP 1.1 envelope. It then sends the same bytes as a base64Binary element
 * with an attribute, and reads the Upload request back through ReadAnswer to check that the bytes
 * survive the round trip.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "platform/soap/Client.h"
#include "tests/platform/soap/SoapTestTypes.h"
#include "tests/support/ReferenceBase64.h"

// Bytes in a request: their Base64 text is what a plain encoder makes of them, on one line, for payloads
// around the group and line sizes and for a large one.
namespace morvant::platform::soap {
namespace {

using namespace testtypes;

// Declares Upload in the test namespace, with Name and Content written as the child elements name
// and content.
MORVANT_SOAP_STRUCT(Upload, kNs, "Upload",
                    (std::string, Name, "name"),
                    (Bytes, Content, "content"));

// A fixed seed gives each case the same bytes on every run, and each draw keeps only its low 8
// bits.
Bytes RandomBytes(std::size_t size, unsigned seed) {
    std::mt19937 random(seed);
    Bytes bytes(size);
    for (std::uint8_t& byte : bytes) {
        byte = static_cast<std::uint8_t>(random());
    }
    return bytes;
}

std::string Reference(const Bytes& bytes) {
    return tests::ReferenceBase64(
        std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

TEST(Base64Payload, RequestCarriesThePlainEncodingOfEverySize) {
    struct Case {
        const char* name;
        Bytes bytes;
    };
    // One and two bytes need padding. The three XML special characters form a single group whose
    // encoding holds none of them. 57 bytes encode to exactly 76 characters. 30 × 1024 + 1 and 1
    // MiB each leave one byte over a multiple of three.
    const Case cases[] = {
        {"empty", {}},
        {"one byte", {0xFF}},
        {"two bytes", {0x00, 0x3E}},
        {"one group", {'<', '&', '>'}},
        {"one full line", RandomBytes(57, 1)},
        {"a line's worth of characters", RandomBytes(76, 2)},
        {"every byte value",
         [] {
             Bytes all(256);
             for (std::size_t i = 0; i < all.size(); ++i) {
                 all[i] = static_cast<std::uint8_t>(i);
             }
             return all;
         }()},
        {"random, not a whole group", RandomBytes(30 * 1024 + 1, 3)},
        {"1 MB", RandomBytes(1 << 20, 4)},
        {"1 MB and one group beyond a writer's piece", RandomBytes((1 << 20) + 48 * 1024 + 2, 5)},
    };
    const Port port(kNs, SoapVersion::Soap11, "%operationName%");
    for (const Case& c : cases) {
        Upload upload;
        upload.Name = "belge.zip";
        upload.Content = c.bytes;
        const std::string base64 = Reference(c.bytes);
        // An empty payload is expected as a self-closing element.
        const std::string content =
            base64.empty() ? "<NS1:content/>" : "<NS1:content>" + base64 + "</NS1:content>";
        const std::string wire = BuildRequest(port, Operation("Upload"), {Part::Body(upload)});
        EXPECT_TRUE(wire == kEnvelope11 +
                                "<NS1:Upload xmlns:NS1=\"urn:morvant:test\"><NS1:name>belge.zip</NS1:name>" +
                                content + "</NS1:Upload>" + kEnvelopeEnd)
            << c.name << ": " << wire.substr(0, 600);

        // As an element's own text beside its attributes, and read back.
        base64Binary object;
        object.Text = c.bytes;
        object.contentType = "application/zip";
        const std::string objectWire = BuildRequest(port, Operation("Put"), {Part::Body(object)});
        // The encoded text must follow the contentType attribute directly, or the element must
        // close right after it when empty.
        EXPECT_NE(objectWire.find(base64.empty() ? "\"application/zip\"/>"
                                                 : "\"application/zip\">" + base64 + "</"),
                  std::string::npos)
            << c.name << ": " << objectWire.substr(0, 600);
        // The request's own text is read back as an answer, and the decoded Content must equal the
        // original bytes.
        EXPECT_TRUE(ReadResult<Upload>(ReadAnswer(port, Operation("Upload"), wire)).Content == c.bytes)
            << c.name;
    }
}

}  // namespace
}  // namespace morvant::platform::soap
