/*
 * Each test scripts the server's Login answers with ScriptLogins, then the answer of one
 * operation, and only then calls Send for one receipt. It then takes the recorded requests of each
 * operation and compares their Shape against an expected outline. Placeholders turns the values
 * that differ between runs into fixed tokens, so the outline can be written out literally.
 * ExpectContentIsTheDocument decodes the base64 content and checks it against the module's UUID.
 * The despatch test runs twice, once as a draft and once as a send.
 */
#include <gtest/gtest.h>

#include "ParkFixture.h"
#include "foundation/uUtility_eBelge.h"

// The requests of the eight operations the adapter calls, as Park receives them: body element, namespaces,
// qualification and order of every element, and the SOAPAction.
namespace morvant::integrators::park::testing {
namespace {

class ParkRequest : public ParkFixture {
  protected:
    // The placeholders of the values that change from run to run.
    std::map<std::string, std::string> Placeholders(const tests::RecordedRequest& request) const {
        // Each key is a literal value in the body. "SID-" plus the user name is the session that
        // ScriptLogins hands out, and module_->UID is the UUID the module built the document with.
        std::map<std::string, std::string> replace = {{userName_, "<user>"},
                                                      {password_, "<password>"},
                                                      {"SID-" + userName_, "<session>"},
                                                      {module_->UID, "<uuid>"}};
        // Invoice and despatch requests carry CONTENT, while the archive request carries
        // INVOICE_CONTENT. An entry is added only when the text is non-empty, so a request without
        // that element adds no key.
        for (const char* content : {"CONTENT", "INVOICE_CONTENT"}) {
            const std::string base64 = ElementText(request.Body, content);
            if (!base64.empty()) {
                replace[base64] = "<content>";
            }
        }
        return replace;
    }

    // The content sent is the document's UBL-TR XML under the UUID it was built with.
    void ExpectContentIsTheDocument(const tests::RecordedRequest& request, const char* element) const {
        // Checking that rfind at position 0 returns 0 is a prefix test: the decoded text must
        // begin with an XML declaration. Only its first 80 characters go into the failure message.
        const std::string xml = foundation::Base64ToAnsiString(ElementText(request.Body, element));
        EXPECT_EQ(xml.rfind("<?xml", 0), 0u) << xml.substr(0, 80);
        // The same UID that Placeholders maps to <uuid> must appear in the content, so the header
        // and the content carry one UUID.
        EXPECT_NE(xml.find("<cbc:UUID>" + module_->UID + "</cbc:UUID>"), std::string::npos);
    }

    void ScriptLogins() {
        // The same reply is registered under both namespaces, so both the e-invoice and the
        // despatch login get the session that Placeholders masks.
        const Reply login = LoginAnswer("SID-" + userName_);
        server_.On(efatura::kParkServiceNs + "Login", login);
        server_.On(efatura::kPlaceholderServiceNs + "Login", login);
    }
};

TEST_F(ParkRequest, SendInvoiceAfterTheEInvoiceLogin) {
    ScriptLogins();
    server_.On(efatura::kParkServiceNs + "SendInvoice", InvoiceAnswer("SendInvoice", RequestReturn(0, 98)));
    // The alias contains & and <, and the outline shows it unescaped, so the value reaches Park
    // intact after XML escaping.
    ASSERT_EQ(Send(TDocumentType::dteInvoice, 1001, "TEMELFATURA", "urn:mail:alici&<pk>"), "ok");

    const auto logins = Requests("Login");
    ASSERT_EQ(logins.size(), 1u);
    EXPECT_EQ(logins[0].SoapAction, efatura::kParkServiceNs + "Login");
    // Before the invoice send, the login goes to the e-invoice service path.
    EXPECT_EQ(logins[0].Path, "/park/EFaturaService");
    EXPECT_EQ(Shape(logins[0].Body, Placeholders(logins[0])),
              "park:Login\n"
              "  park:userName=<user>\n"
              "  park:password=<password>\n");

    const auto sends = Requests("SendInvoice");
    ASSERT_EQ(sends.size(), 1u);
    EXPECT_EQ(sends[0].SoapAction, efatura::kParkServiceNs + "SendInvoice");
    EXPECT_EQ(Shape(sends[0].Body, Placeholders(sends[0])),
              "park:SendInvoice\n"
              "  park:SendInvoiceRequest\n"
              "    REQUEST_HEADER\n"
              "      SESSION_ID=<session>\n"
              "      COMPRESSED=N\n"
              "    SENDER @vkn=0680012345 @alias=urn:mail:defaultgb@anadolugida.com.tr=\n"
              "    RECEIVER @vkn=" +
                  module_->AliciVKN +
                  " @alias=urn:mail:alici&<pk>=\n"
                  "    INVOICE\n"
                  "      CONTENT=<content>\n");
    ExpectContentIsTheDocument(sends[0], "CONTENT");
}

TEST_F(ParkRequest, LoadInvoiceCarriesTheDraftHeaderAndTheBuiltUuid) {
    // Passing true to NewModule replaces the fixture's module with one that sends drafts, so
    // LoadInvoice is called instead of SendInvoice.
    module_ = NewModule(true);
    ScriptLogins();
    server_.On(efatura::kParkServiceNs + "LoadInvoice", InvoiceAnswer("LoadInvoice", RequestReturn(0, 99)));
    ASSERT_EQ(Send(TDocumentType::dteInvoice, 1001, "TEMELFATURA", "urn:mail:alici"), "ok");

    const auto loads = Requests("LoadInvoice");
    ASSERT_EQ(loads.size(), 1u);
    EXPECT_EQ(loads[0].SoapAction, efatura::kParkServiceNs + "LoadInvoice");
    // The UID is used as a placeholder key, so it must be filled before the body is shaped.
    ASSERT_FALSE(module_->UID.empty());
    EXPECT_EQ(Shape(loads[0].Body, Placeholders(loads[0])),
              "park:LoadInvoice\n"
              "  park:LoadInvoiceRequest\n"
              "    REQUEST_HEADER\n"
              "      SESSION_ID=<session>\n"
              "      COMPRESSED=N\n"
              "    INVOICE @ID=ANA2026000000101 @UUID=<uuid>\n"
              "      HEADER\n"
              "        SENDER=0680012345\n"
              "        RECEIVER=" +
                  module_->AliciVKN +
                  "\n"
                  "        TO=urn:mail:alici\n"
                  "      CONTENT=<content>\n");
    ExpectContentIsTheDocument(loads[0], "CONTENT");
}

TEST_F(ParkRequest, WriteToArchiveExtendedWithTheCustomersAddress) {
    // The address contains &, < and non-Turkish-ASCII letters, and it must come out verbatim in
    // EARSIV_EMAIL.
    Exec("UPDATE ACT SET EMAIL = 'ayşe&<yılmaz>@örnek.com.tr' WHERE COMPANYID = 1 AND ACTID = 3");
    ScriptLogins();
    server_.On(efatura::kParkServiceNs + "WriteToArchiveExtended",
               ArchiveAnswer(RequestReturn(0, 7) + "<INVOICE_ID>GIB2026000000001</INVOICE_ID>"));
    ASSERT_EQ(Send(TDocumentType::dteArchiveInvoice, 1011, "EARSIVFATURA", ""), "ok");

    // A module without an e-invoice proxy logs in through the e-archive service, under the same action.
    const auto logins = Requests("Login");
    ASSERT_EQ(logins.size(), 1u);
    EXPECT_EQ(Shape(logins[0].Body, Placeholders(logins[0])),
              "park:Login\n"
              "  park:userName=<user>\n"
              "  park:password=<password>\n");

    const auto writes = Requests("WriteToArchiveExtended");
    ASSERT_EQ(writes.size(), 1u);
    EXPECT_EQ(writes[0].SoapAction, efatura::kParkServiceNs + "WriteToArchiveExtended");
    // The request element sits under the archive prefix, while the body element keeps the park
    // prefix.
    EXPECT_EQ(Shape(writes[0].Body, Placeholders(writes[0])),
              "park:WriteToArchiveExtended\n"
              "  archive:ArchiveInvoiceExtendedRequest\n"
              "    REQUEST_HEADER\n"
              "      SESSION_ID=<session>\n"
              "      COMPRESSED=N\n"
              "    ArchiveInvoiceExtendedContent\n"
              "      INVOICE_PROPERTIES\n"
              "        EARSIV_FLAG=Y\n"
              "        EARSIV_PROPERTIES\n"
              "          EARSIV_TYPE=NORMAL\n"
              "          EARSIV_EMAIL_FLAG=Y\n"
              "          EARSIV_EMAIL=ayşe&<yılmaz>@örnek.com.tr\n"
              "          SUB_STATUS=NEW\n"
              "        INVOICE_CONTENT=<content>\n");
    ExpectContentIsTheDocument(writes[0], "INVOICE_CONTENT");
}

TEST_F(ParkRequest, WriteToArchiveExtendedWithoutAddressHasNoMailElements) {
    // With company 1's customer having no address, a matching row in company 2 must not supply
    // one.
    Exec("UPDATE ACT SET EMAIL = NULL WHERE COMPANYID = 1 AND ACTID = 3");
    // Another company's customer under the same number is not this invoice's customer.
    Exec(
        "INSERT INTO ACT (COMPANYID, ACTID, CUSTOMERCODE, ACTNAME, EMAIL) VALUES (2, 3, 'X', 'Başka', "
        "'baska@ornek.com.tr')");
    ScriptLogins();
    server_.On(efatura::kParkServiceNs + "WriteToArchiveExtended",
               ArchiveAnswer(RequestReturn(0, 7) + "<INVOICE_ID>GIB2026000000001</INVOICE_ID>"));
    ASSERT_EQ(Send(TDocumentType::dteArchiveInvoice, 1011, "EARSIVFATURA", ""), "ok");
    const auto writes = Requests("WriteToArchiveExtended");
    ASSERT_EQ(writes.size(), 1u);
    // Only the EARSIV_PROPERTIES block is searched for. EARSIV_TYPE is followed directly by
    // SUB_STATUS, with neither EARSIV_EMAIL_FLAG nor EARSIV_EMAIL between them.
    EXPECT_NE(Shape(writes[0].Body, Placeholders(writes[0]))
                  .find("        EARSIV_PROPERTIES\n"
                        "          EARSIV_TYPE=NORMAL\n"
                        "          SUB_STATUS=NEW\n"),
              std::string::npos)
        << writes[0].Body;
}

// The bool parameter chooses a draft module (true) or a sending one (false).
class ParkDespatchRequest : public ParkRequest, public ::testing::WithParamInterface<bool> {};

TEST_P(ParkDespatchRequest, DespatchAdviceAfterTheDespatchLogin) {
    const bool draft = GetParam();
    module_ = NewModule(draft);
    ScriptLogins();
    // A draft module calls LoadDespatchAdvice and a sending one calls SendDespatchAdvice, each in
    // the placeholder namespace.
    const std::string operation = draft ? "LoadDespatchAdvice" : "SendDespatchAdvice";
    server_.On(efatura::kPlaceholderServiceNs + operation, DespatchAnswer(operation, RequestReturn(0, 11)));
    ASSERT_EQ(Send(TDocumentType::dteDespatch, 2001, "TEMELIRSALIYE", "urn:mail:irsaliye&pk"), "ok");

    const auto logins = Requests("Login");
    ASSERT_EQ(logins.size(), 1u);
    // The despatch login uses the placeholder namespace and the e-despatch path, so its body
    // elements carry the tempuri prefix.
    EXPECT_EQ(logins[0].SoapAction, efatura::kPlaceholderServiceNs + "Login");
    EXPECT_EQ(logins[0].Path, "/park/EIrsaliyeService");
    EXPECT_EQ(Shape(logins[0].Body, Placeholders(logins[0])),
              "tempuri:Login\n"
              "  tempuri:userName=<user>\n"
              "  tempuri:password=<password>\n");

    const auto sends = Requests(operation);
    ASSERT_EQ(sends.size(), 1u);
    EXPECT_EQ(sends[0].SoapAction, efatura::kPlaceholderServiceNs + operation);
    EXPECT_EQ(Shape(sends[0].Body, Placeholders(sends[0])),
              "tempuri:" + operation + "\n  wsdl:" + operation +
                  "Request\n"
                  "    REQUEST_HEADER\n"
                  "      SESSION_ID=<session>\n"
                  "      COMPRESSED=N\n" +
                  (draft ? "" : "    ID_ASSIGN_FLAG=false\n") +
                  "    DESPATCHADVICE @ID=IRS2026000000031 @UUID=<uuid>\n"
                  "      DESPATCHADVICEHEADER\n"
                  "        SENDER @VKN=0680012345=\n"
                  "        RECEIVER @VKN=" +
                  module_->AliciVKN +
                  " @ALIAS=urn:mail:irsaliye&pk=\n"
                  "      CONTENT=<content>\n");
    ExpectContentIsTheDocument(sends[0], "CONTENT");
}

// The test names end in Draft or Send instead of the raw bool.
INSTANTIATE_TEST_SUITE_P(SendAndDraft, ParkDespatchRequest, ::testing::Bool(),
                         [](const auto& param) { return param.param ? "Draft" : "Send"; });

// Every request is saved under the kind's output folder before it is posted, with the secrets masked.
TEST_F(ParkRequest, RequestFilesHoldNoSecret) {
    ScriptLogins();
    server_.On(efatura::kParkServiceNs + "SendInvoice", InvoiceAnswer("SendInvoice", RequestReturn(0, 98)));
    ASSERT_EQ(Send(TDocumentType::dteInvoice, 1001, "TEMELFATURA", "urn:mail:alici"), "ok");
    // Files are named after the operation, the folder kind and the receipt, with Before marking
    // the request as saved before posting.
    const std::filesystem::path folder = root_ / "eFatura" / "XmlOut";
    for (const char* name : {"Login_eFatura__Before_1001.xml", "SendInvoice_eFatura__Before_1001.xml"}) {
        std::ifstream in(folder / name, std::ios::binary);
        ASSERT_TRUE(in) << name;
        // The whole file is read unchanged, in binary mode.
        const std::string text((std::istreambuf_iterator<char>(in)), {});
        // Neither "Gizli" nor the "SID-" session prefix handed out by ScriptLogins may appear in
        // the saved request.
        EXPECT_EQ(text.find("Gizli"), std::string::npos) << text;
        EXPECT_EQ(text.find("SID-"), std::string::npos) << text;
    }
}

}  // namespace
}  // namespace morvant::integrators::park::testing
