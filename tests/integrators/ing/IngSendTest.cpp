/*
 * Tests the ING/FIT send module against a local test server. An answer table checks the result
 * text and the four document columns written back, once for each account flavour. Other tests
 * check the request bodies, the Basic authorization header, the log line of a failure, an empty
 * scenario, and the rewriting of sendInvoiceList requests. Base64, Unbase64 and Md5Hex rebuild
 * what the module put into a request. BodyShape and ElementText read requests back through the
 * platform's XML reader, so expectations compare a readable outline rather than raw XML.
 */
#include <Poco/Base64Decoder.h>
#include <Poco/Base64Encoder.h>
#include <Poco/DigestEngine.h>
#include <Poco/MD5Engine.h>
#include <libxml/tree.h>
#include "platform/xml/XmlEscape.h"

#include <functional>
#include <map>
#include <sstream>

#include "platform/soap/XmlReader.h"
#include "tests/integrators/ing/IngFixture.h"
#include "tests/service/ServiceRoot.h"

namespace morvant::integrators::ing::testing {
namespace {

// Mixes Turkish letters with &, <, > and both quote kinds, so each case using it checks escaping
// in both directions.
const std::string kHostile = "Ağ & <ışık> \"tırnak\" 'tek'";

std::string Base64(const std::string& bytes) {
    std::ostringstream out;
    Poco::Base64Encoder encoder(out);
    // A line length of 0 stops Poco from wrapping the output, so the text can be compared to a
    // header that must stay on one line.
    encoder.rdbuf()->setLineLength(0);
    encoder << bytes;
    // close() writes the last group and its padding, which is why the string is read only after
    // it.
    encoder.close();
    return out.str();
}

std::string Unbase64(const std::string& text) {
    std::istringstream in(text);
    Poco::Base64Decoder decoder(in);
    std::ostringstream out;
    out << decoder.rdbuf();
    return out.str();
}

// Hex form of the MD5 digest, compared against the hash element the archive request carries.
std::string Md5Hex(const std::string& bytes) {
    Poco::MD5Engine md5;
    md5.update(bytes);
    return Poco::DigestEngine::digestToHex(md5.digest());
}

// The body's first element as indented lines "alias:name=text"; texts in Replace print as placeholders.
std::string BodyShape(const std::string& envelope, const std::map<std::string, std::string>& Replace = {}) {
    // Known namespaces print as short aliases and others in braces, while unqualified elements
    // print bare, e.g. "senderID=0680012345" under an archive request.
    const std::map<std::string, std::string> aliases = {{kFitEInvoiceNs, "fit"},
                                                        {kFitArchiveInvoiceNs, "inv"}};
    std::string out;
    std::function<void(const xmlNode*, int)> walk = [&](const xmlNode* node, int depth) {
        const std::string ns(platform::soap::NamespaceOf(node));
        const auto alias = aliases.find(ns);
        out += std::string(static_cast<std::size_t>(depth) * 2, ' ') +
               (ns.empty()               ? ""
                : alias == aliases.end() ? "{" + ns + "}"
                                         : alias->second + ":") +
               std::string(platform::soap::LocalName(node));
        // Only leaves print "=text"; an element with children prints its name alone, and its
        // children follow two spaces deeper.
        const xmlNode* child = platform::soap::FirstElement(node);
        if (child == nullptr) {
            const std::string text = platform::soap::TextOf(node);
            // Replace swaps a leaf's whole text, such as the base64 zip, for a placeholder, so the
            // expectation stays readable and does not depend on the archive's bytes.
            const auto shown = Replace.find(text);
            out += "=" + (shown == Replace.end() ? text : shown->second);
        }
        out += "\n";
        for (; child != nullptr; child = platform::soap::NextElement(child)) {
            walk(child, depth + 1);
        }
    };
    const auto doc = platform::soap::ParseXml(envelope);
    // Starts at the first element inside Body, so neither the envelope nor any header appears in
    // the outline.
    walk(platform::soap::FirstElement(platform::soap::ChildElement(doc.Root().Raw(), "Body")), 0);
    return out;
}

// Searches depth-first in document order, so the first element with that local name wins; with no
// match the result is an empty string.
std::string ElementText(const std::string& envelope, const std::string& local) {
    const auto doc = platform::soap::ParseXml(envelope);
    std::function<const xmlNode*(const xmlNode*)> find = [&](const xmlNode* node) -> const xmlNode* {
        for (const xmlNode* c = platform::soap::FirstElement(node); c != nullptr;
             c = platform::soap::NextElement(c)) {
            if (platform::soap::LocalName(c) == local) {
                return c;
            }
            if (const xmlNode* deeper = find(c)) {
                return deeper;
            }
        }
        return nullptr;
    };
    const xmlNode* found = find(doc.Root().Raw());
    return found == nullptr ? std::string() : platform::soap::TextOf(found);
}

// One row of an answer table: what FIT answers → the result text and the row written. In Expected, "="
// keeps the column as it was, and the result "FAIL:text" means "* Hata: (<uuid>)" CR LF text.
struct AnswerCase {
    std::string Name;
    bool Archive;
    std::function<Reply()> Answer;
    // Besides "FAIL:text", the value "FAIL*" checks only that the result starts with the error
    // header.
    std::string Result;
    // Expected columns in the order Row joins them with '|'.
    std::string DocumentNo, EInvGuid, EEnvGuid, EArchGuid;
};

std::ostream& operator<<(std::ostream& os, const AnswerCase& c) {
    return os << c.Name;
}

const std::string kNoItems =
    "Entegratörün cevabında belge bilgisi yok; belgenin alınıp alınmadığı belli değil.";
const std::string kNoUuid =
    "Entegratörün cevabında belge ETTN'si yok; belgenin alınıp alınmadığı belli değil.";

class IngAnswerTest : public IngFixture, public ::testing::WithParamInterface<AnswerCase> {};

TEST_P(IngAnswerTest, AnswerIsWrittenBackOrGivesItsReason) {
    const AnswerCase& c = GetParam();
    // Each case runs once for the ING account and once for FIT; the second pass resets the fixture
    // by hand, so it starts from a fresh server and row.
    for (const bool fit : {false, true}) {
        if (fit) {
            TearDown();
            SetUp();
        }
        const int receipt = c.Archive ? 1011 : 1001;
        const std::string key = c.Archive ? "sendInvoice" : "sendUBL";
        server_.On(key, c.Answer());
        MakeModule(fit, c.Archive ? "/earchive" : "/einvoice");
        // Read before sending, so that "=" columns can be compared with the row as it was.
        const std::string before = Row(receipt);
        const std::string result =
            Send(c.Archive ? TDocumentType::dteArchiveInvoice : TDocumentType::dteInvoice, receipt,
                 c.Archive ? "EARSIVFATURA" : "TEMELFATURA");
        // Used when the text after the header comes from the XML parser, as in UblGarbage, so only
        // the header with the module's UID is checked.
        if (c.Result == "FAIL*") {
            EXPECT_EQ(result.rfind("* Hata: (" + module_->UID + ")\r\n", 0), 0u) << result;
        } else if (c.Result.rfind("FAIL:", 0) == 0) {
            EXPECT_EQ(result, "* Hata: (" + module_->UID + ")\r\n" + c.Result.substr(5)) << fit;
        } else {
            EXPECT_EQ(result, c.Result) << fit;
        }
        std::vector<std::string> was;
        std::stringstream split(before);
        // Splits the earlier row on '|'; at() below throws if Row gave fewer than four columns.
        for (std::string part; std::getline(split, part, '|');) {
            was.push_back(part);
        }
        const auto expect = [&](const std::string& v, std::size_t i) { return v == "=" ? was.at(i) : v; };
        EXPECT_EQ(Row(receipt), expect(c.DocumentNo, 0) + "|" + expect(c.EInvGuid, 1) + "|" +
                                    expect(c.EEnvGuid, 2) + "|" + expect(c.EArchGuid, 3))
            << fit;
    }
}

// With two items, the second item's values are written, with the spaces around " NO2 " kept; a
// blank ID leaves DocumentNo unchanged while the GUIDs are still written; and a blank or missing
// UUID writes nothing and gives kNoUuid.
INSTANTIATE_TEST_SUITE_P(
    FitAnswers, IngAnswerTest,
    ::testing::Values(
        AnswerCase{"UblTwoItemsLastStays", false,
                   [] { return UblAnswer(UblItem("E1", "U1", "ANA1") + UblItem("E'2", "U'2", " NO2 ")); },
                   "ok", " NO2 ", "U'2", "E'2", "="},
        AnswerCase{"UblBlankIdKeepsNumber", false, [] { return UblAnswer(UblItem("E1", kHostile, "  ")); },
                   "ok", "=", kHostile, "E1", "="},
        AnswerCase{"UblNoItems", false, [] { return UblAnswer(""); }, "FAIL:" + kNoItems, "=", "=", "=", "="},
        AnswerCase{"UblBlankIds", false, [] { return UblAnswer(UblItem(" ", " ", "")); }, "FAIL:" + kNoUuid,
                   "=", "=", "=", "="},
        AnswerCase{"UblFault", false, [] { return Reply::Fault(kHostile); }, "FAIL:" + kHostile, "=", "=",
                   "=", "="},
        AnswerCase{"UblGarbage", false, [] { return Reply::Http(200, "<not soap", "text/xml"); }, "FAIL*",
                   "=", "=", "=", "="},
        AnswerCase{"ArchiveSuccessWithNumber", true,
                   [] { return ArchiveAnswer("SUCCESS", "", SuccessItems("A'1", "EAR2026000000001")); }, "ok",
                   "EAR2026000000001", "=", "=", "A'1"},
        AnswerCase{"ArchiveSuccessWithoutNumber", true,
                   [] { return ArchiveAnswer("SUCCESS", "", SuccessItems("A-2", "")); }, "ok", "=", "=", "=",
                   "A-2"},
        AnswerCase{"ArchiveSuccessWithoutItems", true, [] { return ArchiveAnswer("SUCCESS", "", ""); },
                   "FAIL:" + kNoItems, "=", "=", "=", "="},
        AnswerCase{"ArchiveSuccessWithoutUuid", true,
                   [] { return ArchiveAnswer("SUCCESS", "", SuccessItems("", "EAR1")); }, "FAIL:" + kNoUuid,
                   "=", "=", "=", "="},
        AnswerCase{"ArchiveFail", true, [] { return ArchiveAnswer("FAIL", kHostile, ""); },
                   "FAIL:" + kHostile, "=", "=", "=", "="},
        AnswerCase{"ArchiveFault", true, [] { return Reply::Fault("Sunucu hatası"); }, "FAIL:Sunucu hatası",
                   "=", "=", "=", "="}),
    [](const ::testing::TestParamInfo<AnswerCase>& param) { return param.param.Name; });

// The header is "Authorization: Basic " plus the base64 of "name:password" in Windows-1254.
TEST(IngBasicHeader, IsOneLineOfTheWindows1254Credentials) {
    // Even empty credentials give a full header line rather than nothing.
    EXPECT_EQ(BasicAuthorizationHeader("", ""), "Authorization: Basic Og==");
    EXPECT_EQ(BasicAuthorizationHeader("çağ", "şifre"), "Authorization: Basic " + Base64("çağ:şifre"));
    // A character Windows-1254 lacks is replaced, as the code page replaces it.
    EXPECT_EQ(BasicAuthorizationHeader("a\u2713", "b"), "Authorization: Basic " + Base64("a?:b"));
    // 82 bytes encode to 112 base64 characters, more than the 72 at which Poco wraps by default,
    // so any wrapped encoding would put a newline into the header.
    const std::string longName(80, 'x');
    const std::string header = BasicAuthorizationHeader(longName, "p");
    EXPECT_EQ(header, "Authorization: Basic " + Base64(longName + ":p"));
    EXPECT_EQ(header.find('\n'), std::string::npos);
}

TEST_F(IngFixture, SendUblRequestCarriesTheZipAndTheBasicHeader) {
    server_.On("sendUBL", UblAnswer(UblItem("E1", "U1", "ANA1")));
    MakeModule(false, "/einvoice");
    ASSERT_EQ(Send(TDocumentType::dteInvoice, 1001, "TEMELFATURA"), "ok");
    const auto request = server_.LastRequest();
    EXPECT_EQ(request.SoapAction, "sendUBL");
    // The test server looks the header up in lowercase, and its value has no "Authorization: "
    // prefix.
    EXPECT_EQ(request.Header("authorization"), "Basic " + Base64(userName_ + ":" + password_));
    const std::string data = ElementText(request.Body, "DocData");
    // A zip archive begins with the bytes "PK", so the decoded DocData must be a zip.
    EXPECT_EQ(Unbase64(data).substr(0, 2), "PK");
    EXPECT_EQ(BodyShape(request.Body, {{data, "<zip>"}}),
              "fit:sendUBLRequest\n"
              "  fit:VKN_TCKN=0680012345\n"
              "  fit:SenderIdentifier=urn:mail:defaultgb@anadolugida.com.tr\n"
              "  fit:ReceiverIdentifier=urn:mail:alici@ornek.com.tr\n"
              "  fit:DocType=INVOICE\n"
              "  fit:DocData=<zip>\n");
    // Posted with CR LF line ends; the module's request file is named after the operation.
    EXPECT_EQ(request.Body.substr(request.Body.size() - 2), "\r\n");
    EXPECT_TRUE(std::filesystem::exists(root_ / "eFatura" / "Sorgula" / "sendUBL.xml"));
}

TEST_F(IngFixture, SendInvoiceRequestCarriesTheZipAndItsMd5) {
    server_.On("sendInvoice", ArchiveAnswer("SUCCESS", "", SuccessItems("A-1", "EAR1")));
    MakeModule(true, "/earchive");
    ASSERT_EQ(Send(TDocumentType::dteArchiveInvoice, 1011, "EARSIVFATURA"), "ok");
    const auto request = server_.LastRequest();
    EXPECT_EQ(request.SoapAction, "sendInvoice");
    EXPECT_EQ(request.Header("authorization"), "Basic " + Base64(userName_ + ":" + password_));
    const std::string data = ElementText(request.Body, "binaryData");
    const std::string hash = ElementText(request.Body, "hash");
    // The hash must be the MD5 of the decoded zip bytes, not of their base64 text.
    EXPECT_EQ(Md5Hex(Unbase64(data)), hash);
    // The archive request's children have no namespace and so print without an alias; fileName is
    // sent empty.
    EXPECT_EQ(BodyShape(request.Body, {{data, "<zip>"}, {hash, "<md5>"}}),
              "inv:sendInvoiceRequestType\n"
              "  senderID=0680012345\n"
              "  receiverID=" +
                  module_->AliciVKN +
                  "\n"
                  "  docType=XML\n"
                  "  fileName=\n"
                  "  hash=<md5>\n"
                  "  binaryData=<zip>\n");
}

TEST_F(IngFixture, WithoutAddressNothingIsSent) {
    // An empty path leaves the account without a service address.
    MakeModule(false, "");
    EXPECT_EQ(Send(TDocumentType::dteInvoice, 1001, "TEMELFATURA"),
              "* Hata: ING hesabında e-Fatura servis adresi (WSURL) tanımlı değil, belge gönderilmedi.");
    EXPECT_TRUE(server_.Requests().empty());
}

// ING's and FIT's accounts share the module; a refusal's log line names the integrator of the account.
TEST_F(IngFixture, AFailureIsLoggedUnderTheAccountsIntegrator) {
    // Each pass builds its own ServiceRoot and executable, so the log read holds only that pass's
    // lines.
    for (const bool fit : {false, true}) {
        SCOPED_TRACE(fit ? "FIT" : "ING");
        const service::testing::ServiceRoot logs;
        const service::testing::ExecutableInRoot executable(logs);
        server_.On("sendUBL", Reply::Fault("Belge reddedildi"));
        MakeModule(fit, "/einvoice");
        EXPECT_NE(Send(TDocumentType::dteInvoice, 1001, "TEMELFATURA"), "ok");
        const std::string log = logs.LogText();
        EXPECT_NE(log.find(std::string(fit ? "(FIT)" : "(ING)") + " (SendeDocumentData) :* Hata: ("),
                  std::string::npos)
            << log;
        // The other integrator's name must not appear anywhere in that log.
        EXPECT_EQ(log.find(fit ? "(ING)" : "(FIT)"), std::string::npos) << log;
    }
}

TEST_F(IngFixture, EmptyScenarioSendsNothing) {
    MakeModule(false, "/einvoice");
    // An empty scenario returns an empty string, neither "ok" nor an error text.
    EXPECT_EQ(Send(TDocumentType::dteInvoice, 1001, ""), "");
    EXPECT_TRUE(server_.Requests().empty());
}

}  // namespace
}  // namespace morvant::integrators::ing::testing

namespace morvant::integrators::ing::testing {
namespace {

// The runtime's own requests: a sendInvoiceList request loses its declaration (written "UTF-8") and goes
// out the way FIT reads it; every other request keeps its text.
TEST_F(IngFixture, OnlyASendInvoiceListRequestIsRewritten) {
    // The port is taken directly from the module's HTTPRIO1, so the rewriting is seen on raw port
    // calls without the send path.
    server_.On("sendInvoiceList",
               Reply::Envelope("<sendInvoiceListResponse xmlns=\"" + kFitEInvoiceNs +
                               "\"><InvoiceListResponse><UUID>U1</UUID></InvoiceListResponse>"
                               "</sendInvoiceListResponse>"));
    server_.On("sendUBL", UblAnswer(UblItem("E1", "U1", "ANA1")));
    MakeModule(false, "/einvoice");
    const ClientEInvoiceServicesPort port =
        GetClientEInvoiceServicesPort(false, server_.Url("/einvoice"), module_->HTTPRIO1());
    sendInvoiceListRequest list;
    // The profile carries kHostile, so the rewritten body must still escape it well enough for
    // BodyShape to parse it back intact.
    list.Invoice.emplace_back().ProfileID = kHostile;
    const sendInvoiceListResponse answer = port.sendInvoiceList(list);
    ASSERT_EQ(answer.InvoiceListResponse.size(), 1u);
    const std::string rewritten = server_.LastRequest().Body;
    EXPECT_EQ(rewritten.find("<?xml"), std::string::npos) << rewritten;
    EXPECT_EQ(rewritten.find("SOAP-ENV"), std::string::npos) << rewritten;
    EXPECT_NE(rewritten.find("<s:Envelope "), std::string::npos) << rewritten;
    EXPECT_NE(rewritten.find("<s:Body xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
                             "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\">"),
              std::string::npos)
        << rewritten;
    EXPECT_EQ(rewritten.substr(rewritten.size() - 2), "\r\n");
    // FIT reads it as the envelope it was: the invoice and its profile arrive.
    const std::string shape = BodyShape(rewritten);
    EXPECT_EQ(
        shape.rfind("fit:sendInvoiceListRequest\n  fit:Invoice\n    fit:ProfileID=" + kHostile + "\n", 0), 0u)
        << shape;

    // A second call on the same port must go out unchanged, with its declaration, a CR LF, and the
    // SOAP-ENV prefix.
    port.sendUBL(sendUBLRequest{});
    const std::string other = server_.LastRequest().Body;
    EXPECT_EQ(other.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<SOAP-ENV:Envelope", 0), 0u)
        << other;
    // The module's file keeps the name its first request gave it.
    EXPECT_TRUE(std::filesystem::exists(root_ / "eFatura" / "Sorgula" / "sendInvoiceList.xml"));
    EXPECT_FALSE(std::filesystem::exists(root_ / "eFatura" / "Sorgula" / "sendUBL.xml"));
}

}  // namespace
}  // namespace morvant::integrators::ing::testing
