/*
 * Sends one document at a time through TdmFINANSBANK to a local test integrator, using account
 * values full of XML and JSON special characters. The fixture builds a fresh module for each Send
 * and keeps it, so a test reads that send's UID after the call. The parameterised answer test
 * feeds one canned reply and compares the returned status text and four INVOICE columns with the
 * row as it was before. The other tests compare the masked request with golden files and check the
 * WS-Security token, a missing address, distinct token ids per send, and that answers read wrongly
 * or not at all leave no secret behind.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>

#include "core/DocumentFolders.h"
#include "core/ueDocumentProvider.h"
#include "foundation/SqlLib.h"
#include "integrators/finansbank/efFINANSBANK.h"
#include "platform/db/Connection.h"
#include "platform/host/CodePage.h"
#include "platform/xml/XmlDocument.h"
#include "tests/integrators/finansbank/FinansbankAnswers.h"
#include "tests/support/DemoRootTest.h"
#include "tests/support/HostileXml.h"
#include "tests/support/TestIntegratorServer.h"

namespace morvant::integrators::finansbank::testing {
namespace {

using foundation::TDocumentType;

const std::string kHostile = "Ağ & <ışık> \"tırnak\" 'tek'";

class FinansbankFixture : public tests::DemoRootTest {
  protected:
    // The WSDLs are served for every test so Send can resolve the account's address through the
    // local server.
    void SetUp() override {
        tests::DemoRootTest::SetUp();
        ServeDescriptions(server_);
    }

    // module_ was built on the connection's raw pointer, so it is destroyed before the base
    // teardown runs.
    void TearDown() override {
        module_.reset();
        tests::DemoRootTest::TearDown();
    }

    // Replaces module_ on each call, so module_->UID always names the latest send; an empty
    // address leaves wsURL empty instead of pointing at the server. The result is "ok" or a "*
    // Hata: (UID)\r\n..." text, as the tests below check.
    std::string Send(TDocumentType kind, int receiptId, const std::string& address) {
        core::tEProvider account(kind == TDocumentType::dteArchiveInvoice ? "EFB_eArsiv" : "EFB");
        account.CompanyID = 1;
        account.VKN = "0680012345";
        account.Corporate = "ERP&<1>\"";
        account.UserName = "fb&<kullanıcı>";
        account.Password = password_;
        account.wsURL = address.empty() ? std::string() : server_.Url(address);
        module_ = std::make_unique<TdmFINANSBANK>(connection_.get());
        module_->SetProviderAyarlar(&account, "");
        core::SetDocumentFolders(kind);
        module_->DocDirection = foundation::TeDocDirection::edocOut;
        // The archive path needs SetMethodClass before SendEArchiveData; the invoice path passes a
        // fixed receiver and profile.
        if (kind == TDocumentType::dteArchiveInvoice) {
            module_->SetMethodClass(kind);
            return module_->SendEArchiveData(receiptId, "EARSIVFATURA", false, {}, kind);
        }
        return module_->SendeDocumentData(receiptId, "1234567890", "urn:mail:alici", "TEMELFATURA", kind,
                                          false);
    }

    // Joins DOCUMENTNO, EINVGUID, EENVGUID and EARCHGUID with '|', e.g. "EFB1||OID1|"; the answer
    // test splits on '|', so none of these values may contain one.
    std::string Row(int receiptId) const {
        const std::string where =
            " FROM INVOICE WHERE COMPANYID = 1 AND RECEIPTID = " + std::to_string(receiptId);
        return Value("SELECT DOCUMENTNO" + where) + "|" + Value("SELECT EINVGUID" + where) + "|" +
               Value("SELECT EENVGUID" + where) + "|" + Value("SELECT EARCHGUID" + where);
    }
    // The request as posted, generated values replaced by placeholders.
    std::string Masked(const std::string& request) const {
        std::string text = request;
        // Replaces only the content of the first open tag up to the next close tag, e.g.
        // "<veri>abc</veri>" becomes "<veri>{BASE64}</veri>"; if the open tag is absent the text
        // is left as it is.
        const auto replaceContent = [&](const std::string& open, const std::string& close,
                                        const std::string& by) {
            const std::size_t from = text.find(open);
            // Searching only when open was found keeps from + open.size() from overflowing npos.
            const std::size_t to = from == std::string::npos ? from : text.find(close, from + open.size());
            if (to != std::string::npos) {
                text.replace(from + open.size(), to - from - open.size(), by);
            }
        };
        replaceContent("SecurityToken-", "\"", "{GUID}");
        replaceContent("<veri>", "</veri>", "{BASE64}");
        replaceContent("<belgeIcerigi>", "</belgeIcerigi>", "{BASE64}");
        replaceContent("<belgeHash>", "</belgeHash>", "{MD5}");
        // Every occurrence of the UID is replaced. The empty check matters because find("")
        // matches at every position, so replacing an empty UID would loop forever.
        for (std::size_t at = text.find(module_->UID); !module_->UID.empty() && at != std::string::npos;
             at = text.find(module_->UID)) {
            text.replace(at, module_->UID.size(), "{UID}");
        }
        return text;
    }

    tests::TestIntegratorServer server_;
    // Tests may change this before Send to use another password.
    std::string password_ = "Şifre&<\"'>";
    std::unique_ptr<TdmFINANSBANK> module_;
};

struct AnswerCase {
    std::string Name;
    bool Archive;
    std::function<Reply()> Answer;
    std::string Result;  // "FAIL:text": "* Hata: (<uuid>)" CR LF text; "FAIL*": any such text
    std::string DocumentNo, EInvGuid, EEnvGuid, EArchGuid;  // "=": as it was; "{UID}": the document's UUID
};
// Lets gtest print a failing parameter by its name.
std::ostream& operator<<(std::ostream& os, const AnswerCase& c) {
    return os << c.Name;
}

const std::string kNoId =
    "FinansBank cevabında belge numarası (belgeOid) yok; belgenin alınıp alınmadığı belli değil.";
const std::string kNoUuid = "FB (eArşiv) : fatura kabul edildi, ancak cevapta fatura ETTN'si (uuid) yok.";
const std::string kNoCode =
    "FB (eArşiv) : cevapta sonuç kodu (resultCode) yok; faturanın alınıp alınmadığı belli değil.";
// Expected refusal prefix, followed by the code, CR, "Hata Mesajı : " and the message.
const std::string kRefused = "* Hata: FB (eArşiv) : Fatura gönderilemedi.\r\rHata Kodu : ";

class FinansbankAnswerTest : public FinansbankFixture, public ::testing::WithParamInterface<AnswerCase> {};

TEST_P(FinansbankAnswerTest, AnswerIsWrittenBackOrGivesItsReason) {
    const AnswerCase& c = GetParam();
    // Archive cases use receipt 1011, invoice cases 1001, the same receipts the other tests send.
    const int receipt = c.Archive ? 1011 : 1001;
    server_.On(c.Archive ? "faturaOlustur" : "belgeGonderExt", c.Answer());
    // Snapshot taken before the send so that "=" can mean the column is unchanged.
    const std::string before = Row(receipt);
    const std::string result = Send(c.Archive ? TDocumentType::dteArchiveInvoice : TDocumentType::dteInvoice,
                                    receipt, c.Archive ? "/fb/earsiv?wsdl" : "/fb/connector?wsdl");
    // rfind(prefix, 0) == 0 tests only that the result starts with the error prefix for this
    // send's UID.
    if (c.Result == "FAIL*") {
        EXPECT_EQ(result.rfind("* Hata: (" + module_->UID + ")\r\n", 0), 0u) << result;
    } else if (c.Result.rfind("FAIL:", 0) == 0) {
        // substr(5) strips "FAIL:" and the rest must follow the prefix exactly.
        EXPECT_EQ(result, "* Hata: (" + module_->UID + ")\r\n" + c.Result.substr(5));
    } else {
        EXPECT_EQ(result, c.Result);
    }
    std::vector<std::string> was;
    std::stringstream split(before);
    for (std::string part; std::getline(split, part, '|');) {
        was.push_back(part);
    }
    // Maps "=" to column i of the snapshot and "{UID}" to this send's UID; any other value is
    // expected as given.
    const auto expect = [&](const std::string& v, std::size_t i) {
        return v == "=" ? was.at(i) : v == "{UID}" ? module_->UID : v;
    };
    EXPECT_EQ(Row(receipt), expect(c.DocumentNo, 0) + "|" + expect(c.EInvGuid, 1) + "|" +
                                expect(c.EEnvGuid, 2) + "|" + expect(c.EArchGuid, 3));
}

// The cases fix whitespace rules: an invoice id is kept untrimmed (" OID'1 " lands in EENVGUID), a
// blank one counts as missing, while archive codes and uuids are trimmed.
INSTANTIATE_TEST_SUITE_P(
    FinansbankAnswers, FinansbankAnswerTest,
    ::testing::Values(
        AnswerCase{"InvoiceWithId", false, [] { return InvoiceAnswer("<belgeOid> OID'1 </belgeOid>"); }, "ok",
                   "=", "{UID}", " OID'1 ", "="},
        AnswerCase{"InvoiceBlankId", false, [] { return InvoiceAnswer("<belgeOid>  </belgeOid>"); },
                   "FAIL:" + kNoId, "=", "=", "=", "="},
        AnswerCase{"InvoiceNoChild", false, [] { return InvoiceAnswer(""); }, "FAIL:" + kNoId, "=", "=", "=",
                   "="},
        AnswerCase{"InvoiceGarbage", false,
                   [] { return Reply::Http(200, "<S:Envelope garbage", "text/xml"); }, "FAIL*", "=", "=", "=",
                   "="},
        AnswerCase{"InvoiceFault", false, [] { return Reply::Fault("Yetkisiz kullanıcı"); },
                   "FAIL:Yetkisiz kullanıcı", "=", "=", "=", "="},
        // A refusal the proxy does not raise as a fault (one of the other SOAP version): what it says.
        AnswerCase{
            "InvoiceFaultOfTheOtherSoapVersion", false,
            [] {
                return Reply::Http(
                    200,
                    "<S:Envelope xmlns:S=\"http://schemas.xmlsoap.org/soap/envelope/\"><S:Body>"
                    "<env:Fault xmlns:env=\"http://www.w3.org/2003/05/soap-envelope\"><env:Code><env:Value>"
                    "env:Receiver</env:Value></env:Code><env:Reason><env:Text xml:lang=\"tr\">Reddedildi: "
                    "VKN &amp; <![CDATA[<unvan>]]> hatalı</env:Text></env:Reason></env:Fault></S:Body>"
                    "</S:Envelope>",
                    "text/xml");
            },
            "FAIL:Reddedildi: VKN & <unvan> hatalı", "=", "=", "=", "="},
        // An answer in the Turkish code page, as its declaration says.
        AnswerCase{"InvoiceWithIdInIso88599", false,
                   [] {
                       // Re-encodes the body with Utf8ToAnsi and renames its declaration so both
                       // agree; the id must still come back as "OİD-Ş1".
                       Reply reply = InvoiceAnswer("<belgeOid>OİD-Ş1</belgeOid>");
                       reply.Body = platform::host::Utf8ToAnsi(reply.Body);
                       reply.Body.replace(reply.Body.find("UTF-8"), 5, "ISO-8859-9");
                       reply.ContentType = "text/xml";
                       return reply;
                   },
                   "ok", "=", "{UID}", "OİD-Ş1", "="},
        // No id, but words of the integrator: the doubt stays, with what it said.
        AnswerCase{"InvoiceWordsInsteadOfId", false,
                   [] { return InvoiceAnswer("<hata>Kontör yetersiz</hata>"); },
                   "FAIL:" + kNoId + " Entegratörün cevabı: Kontör yetersiz", "=", "=", "=", "="},
        AnswerCase{"ArchiveAccepted", true,
                   [] { return ArchiveAnswer(Return(" AE00000 ", "Başarılı", " u-1 ", "EFB'2026")); }, "ok",
                   "EFB'2026", "=", "u-1", "u-1"},
        AnswerCase{"ArchiveAcceptedWithoutNumber", true,
                   [] { return ArchiveAnswer(Return("AE00000", "", "u-2", "")); }, "ok", "=", "=", "u-2",
                   "u-2"},
        AnswerCase{"ArchiveAcceptedWithoutUuid", true,
                   [] { return ArchiveAnswer(Return("AE00000", "", "", "EFB1")); }, "FAIL:" + kNoUuid, "=",
                   "=", "=", "="},
        AnswerCase{"ArchiveOtherCode", true,
                   [] { return ArchiveAnswer(Return("AE1", "Ağ &amp; &lt;ışık&gt;", "u-3", "")); },
                   kRefused + "AE1\rHata Mesajı : Ağ & <ışık>", "=", "=", "=", "="},
        AnswerCase{"ArchiveNoReturn", true, [] { return ArchiveAnswer(""); }, "FAIL:" + kNoCode, "=", "=",
                   "=", "="},
        AnswerCase{"ArchiveFault", true, [] { return Reply::Fault("Sunucu hatası"); }, "FAIL:Sunucu hatası",
                   "=", "=", "=", "="}),
    [](const ::testing::TestParamInfo<AnswerCase>& param) { return param.param.Name; });

// The request as the golden file holds it; FINANSBANK_WRITE_GOLDEN=1 rewrites the file.
void ExpectGolden(const std::string& name, const std::string& actual) {
    // The golden file is kept in the source tree, not in the build directory.
    const std::string path = std::string(MORVANT_SOURCE_DIR) + "/tests/integrators/finansbank/golden/" + name;
    // In write mode the file is rewritten first and then read back, so that run passes by
    // construction.
    if (std::getenv("FINANSBANK_WRITE_GOLDEN") != nullptr) {
        std::ofstream(path, std::ios::binary) << actual;
    }
    // A missing golden file reads as empty, which fails the comparison unless the request is empty
    // too.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream golden;
    golden << in.rdbuf();
    EXPECT_EQ(actual, golden.str()) << name;
}

// The server's view of the WS-Security token.
void ExpectToken(const std::string& request, const std::string& user, const std::string& password) {
    // Parsed as XML, so escaped characters in the token are compared after unescaping.
    const auto doc = platform::xml::Document::Parse(request, platform::xml::ParseMode::Outside);
    const std::map<std::string, std::string> ns = {
        {"s", kSoapEnv},
        {"w", "http://docs.oasis-open.org/wss/2004/01/oasis-200401-wss-wssecurity-secext-1.0.xsd"}};
    EXPECT_EQ(
        doc.Root().SelectSingleNode("/s:Envelope/s:Header/w:Security/w:UsernameToken/w:Username", ns).Text(),
        user);
    EXPECT_EQ(
        doc.Root().SelectSingleNode("/s:Envelope/s:Header/w:Security/w:UsernameToken/w:Password", ns).Text(),
        password);
}

TEST_F(FinansbankFixture, InvoiceEnvelopeIsTheGoldenOneAndCarriesAHostileReceiptNo) {
    // The doubled quote in SQL stores a single one, so the receipt number becomes <a>&"' with
    // every XML-special character.
    connection_->ExecSQL(
        "UPDATE INVOICE SET RECEIPTNO = '<a>&\"''' WHERE COMPANYID = 1 AND RECEIPTID = 1001");
    server_.On("belgeGonderExt", InvoiceAnswer("<belgeOid>OID1</belgeOid>"));
    ASSERT_EQ(Send(TDocumentType::dteInvoice, 1001, "/fb/connector?wsdl"), "ok");
    const auto request = server_.LastRequest();
    EXPECT_EQ(request.Path, "/fb/connector");
    ExpectToken(request.Body, "fb&<kullanıcı>", password_);
    const auto doc = platform::xml::Document::Parse(request.Body, platform::xml::ParseMode::Outside);
    // Reading it back through the parser shows the number was escaped and not injected as markup.
    EXPECT_EQ(doc.Root().SelectSingleNode("//belgeNo").Text(), "<a>&\"'");
    // The UID, token id, base64 content and hash change on every run, so they are masked before
    // comparing.
    ExpectGolden("belgeGonderExt.xml", Masked(request.Body));
    // The saved request keeps the password masked; the answer is saved as received.
    std::ifstream saved(root_ / "eFatura" / "XmlOut" / (module_->UID + "_Before.xml"), std::ios::binary);
    std::ostringstream text;
    text << saved.rdbuf();
    EXPECT_FALSE(text.str().empty());
    // Checks the saved file for the password's first word, which must be absent.
    EXPECT_EQ(text.str().find("Şifre"), std::string::npos);
    EXPECT_TRUE(std::filesystem::exists(root_ / "eFatura" / "XmlOut" / (module_->UID + "_After.xml")));
}

// erpKodu holds a double quote, which must reach the JSON input as \" and then be XML-escaped
// around it.
TEST_F(FinansbankFixture, ArchiveEnvelopeIsTheGoldenOneWithEscapedJsonInput) {
    server_.On("faturaOlustur", ArchiveAnswer(Return("AE00000", "", "u-1", "EFB1")));
    ASSERT_EQ(Send(TDocumentType::dteArchiveInvoice, 1011, "/fb/earsiv?wsdl"), "ok");
    const auto request = server_.LastRequest();
    EXPECT_EQ(request.Path, "/fb/earsiv");
    ExpectToken(request.Body, "fb&<kullanıcı>", password_);
    const auto doc = platform::xml::Document::Parse(request.Body, platform::xml::ParseMode::Outside);
    EXPECT_EQ(doc.Root().SelectSingleNode("//input").Text(),
              "{\"islemId\":\"" + module_->UID +
                  "\", \"vkn\" : \"0680012345\", \"sube\" : \"000000\", \"kasa\" : \"0000\", "
                  "\"erpKodu\":\"ERP&<1>\\\"\", "
                  "\"goruntuOlusturulsunMu\" : \"0\",\"numaraVerilsinMi\":\"0\"}");
    ExpectGolden("faturaOlustur.xml", Masked(request.Body));
}

// An empty wsURL fails this document before any request, including the WSDL fetch.
TEST_F(FinansbankFixture, ArchiveWithoutAddressIsThatDocumentsFailure) {
    const std::string result = Send(TDocumentType::dteArchiveInvoice, 1011, "");
    EXPECT_EQ(result, "* Hata: (" + module_->UID + ")\r\nFB (eArşiv) : Web Servis URL bulunamadı.");
    EXPECT_TRUE(server_.Requests().empty());
}

// The token id is taken as the 36 characters after "SecurityToken-", which is 14 characters long.
TEST_F(FinansbankFixture, EverySendHasItsOwnTokenId) {
    server_.On("belgeGonderExt", InvoiceAnswer("<belgeOid>OID1</belgeOid>"));
    ASSERT_EQ(Send(TDocumentType::dteInvoice, 1001, "/fb/connector?wsdl"), "ok");
    ASSERT_EQ(Send(TDocumentType::dteInvoice, 1002, "/fb/connector?wsdl"), "ok");
    std::vector<std::string> ids;
    for (const auto& r : server_.Requests()) {
        const std::size_t at = r.Body.find("SecurityToken-");
        if (at != std::string::npos) {
            ids.push_back(r.Body.substr(at + 14, 36));
        }
    }
    // Only the two operation requests carry a token; the WSDL fetches have none.
    ASSERT_EQ(ids.size(), 2u);
    EXPECT_NE(ids[0], ids[1]);
}

// An answer the client cannot read (UTF-16 it refuses, EBCDIC of another page than its header names), or that
// it reads in another encoding than the one it is written in (UTF-8 or windows-1254 under ISO-8859-1), with
// the password and a new token echoed: neither is in the answer file FINANSBANK keeps, nor in the result
// text as the status column keeps it (what the integrator said, which FINANSBANK reads from the answer's own
// bytes), in any reading or with a letter changed.
TEST_F(FinansbankFixture, AnAnswerReadOtherwiseOrNotAtAllLeavesNoSecretInItsFileOrResult) {
    // Set before any Send so every module built in the loop uses it; the envelope echoes it
    // escaped.
    password_ = "Gizli&<Şifre>9";
    const std::string token = "YENİ-TOKEN-Ş42";
    const std::string envelope = "<S:Envelope xmlns:S=\"" + kSoapEnv +
                                 "\"><S:Body><ns2:belgeGonderExtResponse xmlns:ns2=\"" + kFbConnectorNs +
                                 "\"><hata>Gizli&amp;&lt;Şifre&gt;9</hata><token>" + token +
                                 "</token></ns2:belgeGonderExtResponse></S:Body></S:Envelope>";
    const std::string utf16 = "<?xml version=\"1.0\" encoding=\"UTF-16\"?>";
    // Each shape gives the text, the encoding its bytes are written in, and the Content-Type
    // header the client sees, which may name a different encoding.
    const struct {
        const char* Name;
        std::string Text;
        const char* Encoding;
        const char* ContentType;
    } shapes[] = {
        {"UTF-16 with a character before the declaration", "\uFEFFx" + utf16 + envelope, "UTF-16LE",
         "text/xml"},
        {"UTF-16 with spaces before the declaration", "\uFEFF  " + utf16 + envelope, "UTF-16LE", "text/xml"},
        {"UTF-16 with text after the root", "\uFEFF" + utf16 + envelope + "x", "UTF-16BE", "text/xml"},
        {"UTF-16 without a mark under UTF-8", utf16 + envelope, "UTF-16LE", "text/xml; charset=utf-8"},
        {"IBM1026 under IBM037", "<?xml version=\"1.0\" encoding=\"IBM1026\"?>" + envelope, "IBM1026",
         "text/xml; charset=IBM037"},
        {"UTF-8 under ISO-8859-1", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>" + envelope, "UTF-8",
         "text/xml; charset=ISO-8859-1"},
        {"windows-1254 under ISO-8859-1", envelope, "WINDOWS-1254", "text/xml; charset=ISO-8859-1"},
    };
    // Each iteration re-registers the handler and builds a new module, so each shape gets its own
    // UID and files.
    for (const auto& shape : shapes) {
        SCOPED_TRACE(shape.Name);
        server_.On("belgeGonderExt", Reply::Http(200, tests::EncodedText(shape.Text, shape.Encoding, "UTF-8"),
                                                 shape.ContentType));
        const std::string result = Send(TDocumentType::dteInvoice, 1001, "/fb/connector?wsdl");
        EXPECT_EQ(result.rfind("* Hata: (" + module_->UID + ")\r\n", 0), 0u) << result;
        // Checked after WithoutSecrets, which gives the text as the status column and the log keep
        // it.
        const std::string stored =
            module_->WithoutSecrets(result);  // as the status column and the log have it
        EXPECT_EQ(tests::SecretReadableIn(stored, {password_, token}), "") << stored;
        std::ifstream in(root_ / "eFatura" / "XmlOut" / (module_->UID + "_After.xml"), std::ios::binary);
        const std::string saved{std::istreambuf_iterator<char>(in), {}};
        // The answer file holds this notice and not the bytes received, so it cannot echo the
        // secrets.
        EXPECT_NE(saved.find("Cevap geldiği gibi kaydedilmedi"), std::string::npos) << saved;
        EXPECT_EQ(tests::SecretReadableIn(saved, {password_, token}), "") << saved;
    }
}

}  // namespace
}  // namespace morvant::integrators::finansbank::testing
