#include "platform/soap/Masking.h"

#include <gtest/gtest.h>
#include <iconv.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <thread>

#include "platform/host/CaseFold.h"
#include "platform/host/CodePage.h"
#include "platform/host/StopRequest.h"
#include "platform/soap/Client.h"
#include "tests/platform/soap/SoapTestTypes.h"
#include "tests/support/HostileXml.h"
#include "tests/support/TestIntegratorServer.h"

namespace morvant::platform::soap {
namespace {

using host::Utf8ToAnsi;

struct MaskCase {
    const char* Name;
    std::string Bytes;
    std::vector<std::string> Secrets;
    std::string Charset;
    std::string Expected;
};

const std::string kHugeValue(2 * 1024 * 1024, 'A');

const std::string kSoap12Request =
    "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n"
    "<env:Envelope xmlns:env=\"http://www.w3.org/2003/05/soap-envelope\" xmlns:wsse=\"urn:wsse\">\r\n"
    "<env:Header><wsse:Security><wsse:UsernameToken>\r\n"
    "  <wsse:Username>ali</wsse:Username>\r\n"
    "  <wsse:Password Type='urn:wsse#PasswordText'>Gizli&amp;Şifre</wsse:Password>\r\n"
    "</wsse:UsernameToken></wsse:Security></env:Header>\r\n"
    "<env:Body><Login><AuthToken>%1</AuthToken><eposta>ali@ornek.com.tr</eposta></Login></env:Body>\r\n"
    "</env:Envelope>";

std::string Fill(std::string text, const std::string& value) {
    text.replace(text.find("%1"), 2, value);
    return text;
}

const MaskCase kCases[] = {
    {"ElementText",
     "<a><Password>x</Password><b>y</b></a>",
     {},
     {},
     "<a><Password>********</Password><b>y</b></a>"},
    {"PrefixedNameAnyCase",
     "<n:TOKEN xmlns:n='urn:n' a=\"1\">t</n:TOKEN>",
     {},
     {},
     "<n:TOKEN xmlns:n='urn:n' a=\"1\">********</n:TOKEN>"},
    {"CData",
     "<r><ns:Ticket xmlns:ns=\"u\"><![CDATA[T<1>&]]></ns:Ticket><n><![CDATA[açık]]></n></r>",
     {},
     {},
     "<r><ns:Ticket xmlns:ns=\"u\"><![CDATA[********]]></ns:Ticket><n><![CDATA[açık]]></n></r>"},
    {"Attributes",
     "<r xmlns:password=\"urn:x\"><Login user=\"ali\" password='p\"1' sessionId = \"S-1\" "
     "SESSION_ID=\"\"/></r>",
     {},
     {},
     "<r xmlns:password=\"urn:x\"><Login user=\"ali\" password='********' sessionId = \"********\" "
     "SESSION_ID=\"\"/></r>"},
    {"Soap12EnvelopeKeepsEveryOtherByte",
     Fill(kSoap12Request, "tok-42"),
     {},
     {},
     Fill(kSoap12Request, "********")
         .replace(kSoap12Request.find("Gizli&amp;Şifre"), std::string("Gizli&amp;Şifre").size(), "********")},
    {"Soap11AnswerResults",
     "<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body><R>"
     "<GetFormsAuthenticationTicketResult>TCK-1</GetFormsAuthenticationTicketResult><SESSION_ID>S-2</"
     "SESSION_ID>"
     "<accessToken>\n  "
     "A-3\n</accessToken><TicketCount>2</TicketCount><Username>ali</Username></R></s:Body></s:Envelope>",
     {},
     {},
     "<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body><R>"
     "<GetFormsAuthenticationTicketResult>********</GetFormsAuthenticationTicketResult><SESSION_ID>********</"
     "SESSION_ID>"
     "<accessToken>********</accessToken><TicketCount>2</TicketCount><Username>ali</Username></R></s:Body></"
     "s:Envelope>"},
    {"KnownSecretWhereverItStands",
     "<r><note>p=gizli-Parola-77;</note><c a=\"x gizli-Parola-77\"/><!-- gizli-Parola-77 --><d>gizli</d></r>",
     {"gizli-Parola-77", ""},
     {},
     "<r><note>p=********;</note><c a=\"x ********\"/><!-- ******** --><d>gizli</d></r>"},
    {"KnownSecretEscaped",
     "<r><a>a&amp;b&lt;c</a><b>a&#38;b&lt;c!</b><c>a&amp;bc</c></r>",
     {"a&b<c"},
     {},
     "<r><a>********</a><b>********!</b><c>a&amp;bc</c></r>"},
    {"KnownSecretWithQuotes",
     "<r><a>p\"1'x</a><c v=\"p&quot;1&apos;x\" w='p\"1&apos;x'/><d>p&quot;1'x</d></r>",
     {"p\"1'x"},
     {},
     "<r><a>********</a><c v=\"********\" w='********'/><d>********</d></r>"},
    {"NotXmlKnownSecretsAndMarkup",
     "502 Bad Gateway user=ali password=gizli-Parola-77 <R><Ticket>TCK-9</Ticket><Sifre>ş1",
     {"gizli-Parola-77"},
     {},
     "502 Bad Gateway user=ali password=******** <R><Ticket>********</Ticket><Sifre>********"},
    {"NotXmlOldForms",
     "<n:TOKEN a=\"1\">t</n:TOKEN><sifre/><c>s3</c>",
     {"s3"},
     {},
     "<n:TOKEN a=\"1\">********</n:TOKEN><sifre/><c>********</c>"},
    {"NotXmlSecretInTurkishCodePage",
     Utf8ToAnsi("bozuk yanıt: Şifre1 <"),
     {"Şifre1"},
     {},
     Utf8ToAnsi("bozuk yanıt: ******** <")},
    {"CharsetOnlyInTheHeader",
     Utf8ToAnsi("<r><Ad>Çağrı</Ad><Parola>Şifre</Parola><n>Öz Şifre</n></r>"),
     {"Öz Şifre"},
     "windows-1254",
     Utf8ToAnsi("<r><Ad>Çağrı</Ad><Parola>********</Parola><n>********</n></r>")},
    {"ControlCharacters",
     "<r>\x01<Password>p\x02</Password>\x7f</r>",
     {},
     {},
     "<r>\x01<Password>********</Password>\x7f</r>"},
    // Inputs the fuzz target found a known secret surviving in; each is also one of its seeds.
    {"SecretInDefaultNamespaceOfUndeclaredPrefix",
     "<soap:Envelope xmlns=\"\xFEifre\xD0\"></soap:Envelope>",
     {"gizli-Parola", "şifreĞ"},
     "iso-8859-9",
     "<soap:Envelope xmlns=\"********\"></soap:Envelope>"},
    {"SecretInNames",
     "<r xmlns:gizli-Parola=\"urn:x\"><gizli-Parola:a gizli-Parola:b=\"1\" şifreĞ=\"2\"/>"
     "<şifreĞ/><?şifreĞ x?></r>",
     {"gizli-Parola", "şifreĞ"},
     {},
     "<r xmlns:********=\"urn:x\"><********:a ********:b=\"1\" ********=\"2\"/><********/><?******** "
     "x?></r>"},
    {"SecretSplitOverCData",
     "<r><n><![CDATA[gizli-]]><![CDATA[Parola]]></n><m>x<![CDATA[gizli-Par]]>ola y</m></r>",
     {"gizli-Parola"},
     {},
     "<r><n><![CDATA[********]]><![CDATA[********]]></n><m>x<![CDATA[********]]>******** y</m></r>"},
    {"SecretSplitAroundCommentAndChild",
     "<r><n>gizli-<!-- c -->Parola</n><m>gizli<b/>-Parola</m><k>gizli-<b>x</b>Parola</k></r>",
     {"gizli-Parola"},
     {},
     "<r><n>********<!-- c -->********</n><m>********<b/>********</m><k>gizli-<b>x</b>Parola</k></r>"},
    {"SecretSpelledInMixedForms",
     "<r><a>\xFEifre&#286;</a><b>&#x15f;ifr&#101;\xC4\x9E</b><c>gizli&#45;Par&#x6F;la</c></r>",
     {"gizli-Parola", "şifreĞ"},
     "iso-8859-9",
     "<r><a>********</a><b>********</b><c>********</c></r>"},
    {"NotXmlSecretInUtf16",
     std::string("x\0g\0i\0z\0l\0i\0-\0P\0a\0r\0o\0l\0a\0<\0", 28),
     {"gizli-Parola"},
     {},
     std::string("x\0*\0*\0*\0*\0*\0*\0*\0*\0<\0", 20)},
    {"SecretInEveryLetterCase",
     "<r><a>GIZLI-PAROLA</a><!-- gizli-parola --><b x=\"GİZLİ-PAROLA\"/><c>G&#304;ZL&#304;-parola</c>"
     "<d>\xDEIFRE\xF0</d></r>",
     {"gizli-Parola", "şifreğ"},
     {},
     "<r><a>********</a><!-- ******** --><b x=\"********\"/><c>********</c><d>********</d></r>"},
    // "İ" as Java, .NET and Python lower it: "i" and a combining dot above.
    {"IWithACombiningDotAbove",
     "<r><a>gi\u0307zli\u0307-\u015Fi\u0307fre9</a><b>GI\u0307ZLI\u0307-&#350;I&#775;FRE9</b></r>",
     {"Gizli-Şifre9"},
     {},
     "<r><a>********</a><b>********</b></r>"},
    // A code-page answer's ticket, repeated after the root in lower case and as references.
    {"NamedValueInTheCodePageRepeatedAfterTheRoot",
     Utf8ToAnsi("<?xml version=\"1.0\" encoding=\"windows-1254\"?><r><Ticket>TİCKET-Şğ42</Ticket></r>"
                "<!-- ticket-şğ42 T&#304;CKET-&#350;&#x11F;42 -->"),
     {},
     {},
     Utf8ToAnsi("<?xml version=\"1.0\" encoding=\"windows-1254\"?><r><Ticket>********</Ticket></r>"
                "<!-- ******** ******** -->")},
    // The ticket a log-in answer hands out is known only once the answer is read: its name masks it, and
    // every repetition of it in the file with it, short values excepted.
    {"NamedValueRepeatedAfterTheRoot",
     "<r><Ticket>BLT2x7Qe9Z</Ticket><Token>1</Token><n>1 blt2X7QE9z</n></r><!-- BLT2x7Qe9Z -->",
     {},
     {},
     "<r><Ticket>********</Ticket><Token>********</Token><n>1 ********</n></r><!-- ******** -->"},
    {"HostileText",
     "<r><Ad a=\"&amp; &lt; &gt; &quot; '\">Çağrı &amp; &lt;Şen&gt; \"x\" 'y'</Ad><Token>" + kHugeValue +
         "</Token><Ek>" + kHugeValue + "</Ek></r>",
     {},
     {},
     "<r><Ad a=\"&amp; &lt; &gt; &quot; '\">Çağrı &amp; &lt;Şen&gt; \"x\" "
     "'y'</Ad><Token>********</Token><Ek>" +
         kHugeValue + "</Ek></r>"},
};

void PrintTo(const MaskCase& c, std::ostream* os) {
    *os << c.Name;
}

class Masking : public testing::TestWithParam<MaskCase> {};

TEST_P(Masking, MasksSecretsAndKeepsTheRest) {
    const MaskCase& c = GetParam();
    EXPECT_EQ(MaskSecrets(c.Bytes, c.Secrets, c.Charset), c.Expected);
}

INSTANTIATE_TEST_SUITE_P(Files, Masking, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<MaskCase>& param) {
                             return std::string(param.param.Name);
                         });

TEST(Masking, NamesOfSecrets) {
    // Element names fold by ASCII: under the Turkish rule "SIFRE" would become "sıfre" and keep its value.
    for (const char* name :
         {"Password", "PASSWORD", "DefterPassword", "passwd", "Sifre", "SIFRE", "KullaniciSIFRESI_SIFRE",
          "PAROLA", "parola", "Ticket", "GetFormsAuthenticationTicketResult",
          "GetFormsAuthenticationTokenResult", "AuthToken", "accessToken", "token", "BinarySecurityToken",
          "sessionId", "SESSION_ID", "Session-Id"}) {
        EXPECT_TRUE(NamesSecret(name)) << name;
    }
    for (const char* name : {"Username", "USER_NAME", "TOKEN_ENTEGRATOR", "TicketCount",
                             "GetSessionInfoResponse", "Session", "sessionStart", "ParolaTarihi", ""}) {
        EXPECT_FALSE(NamesSecret(name)) << name;
    }
}

// A document the markup walk cannot follow byte for byte (here UTF-16) is written from the masked tree, with
// a known secret masked also where the tree keeps it as a name or a namespace.
TEST(Masking, Utf16DocumentWrittenFromTheMaskedTree) {
    const std::u16string text =
        u"<?xml version=\"1.0\" encoding=\"UTF-16\"?><r "
        u"xmlns:a=\"urn:gizli-Parola\"><Password>gizli</Password>"
        u"<n>Çağrı</n><gizli-Parola/></r>";
    std::string bytes = "\xFF\xFE";
    for (char16_t c : text) {
        bytes += static_cast<char>(c & 0xFF);
        bytes += static_cast<char>(c >> 8);
    }
    const std::string masked = MaskSecrets(bytes, {"gizli-Parola"});
    std::string narrow;
    for (std::size_t i = 0; i + 1 < masked.size(); i += 2) {
        narrow += masked[i];
    }
    EXPECT_EQ(narrow.find("gizli"), std::string::npos);
    EXPECT_NE(narrow.find("<Password>********</Password>"), std::string::npos);
    EXPECT_NE(narrow.find("xmlns:a=\"urn:********\""), std::string::npos) << narrow;
}

// Answers built to be slow to mask (markup that opens and never closes, tags libxml2 checks in quadratic
// time, a secret of one character over a run of it): each spelling of a secret set among them is masked and
// every other byte kept. How long they take is measured by benchmarks/MaskingBenchmark.cpp.
struct HostileShape {
    const char* Name;
    std::string Head;
    std::string Unit;  // repeated up to the size; "%" numbered
    std::string Tail;
};

std::string Grown(const HostileShape& shape, std::size_t size) {
    std::string bytes = shape.Head;
    for (std::size_t i = 0; bytes.size() < size; ++i) {
        std::string unit = shape.Unit;
        if (const std::size_t at = unit.find('%'); at != std::string::npos) {
            unit.replace(at, 1, std::to_string(i));
        }
        bytes += unit;
    }
    return bytes;
}

std::string Utf16Le(std::string_view ascii) {
    std::string out;
    for (const char c : ascii) {
        out += c;
        out += '\0';
    }
    return out;
}

TEST(Masking, HostileShapesKeepEveryByteButTheSecrets) {
    const std::vector<std::string> secrets = {"gizli-Parola", "şifreĞ"};
    // Each spelling, and what takes its place.
    const std::vector<std::pair<std::string, std::string>> spellings = {
        {"gizli-Parola", std::string(MaskedSecret)},
        {Utf8ToAnsi("şifreĞ"), std::string(MaskedSecret)},
        {Utf16Le("gizli-Parola"), Utf16Le(MaskedSecret)},
    };
    const HostileShape shapes[] = {
        {"comments", "x", "<!--", ""},
        {"instructions", "x", "<?a ", ""},
        {"cdata", "x", "<![CDATA[", ""},
        {"less-than in values", "<a", " b=\"<\"", ""},
        {"ampersands", "x", "&", ""},
        {"end tags", "x", "</a", ""},
        {"many attributes", "<a", " a%=\"\"", "/>"},
        {"declarations", "<r", " xmlns:p%=\"u\"", "><p0:a/></r>"},
    };
    constexpr std::size_t kSize = 64 * 1024;
    for (const HostileShape& shape : shapes) {
        const std::string part = Grown(shape, kSize / 2);
        std::string bytes = part;
        std::string expected = part;
        for (const auto& [spelling, mask] : spellings) {
            const std::string more = Grown({"", "", shape.Unit.substr(0, shape.Unit.find('%')), ""}, 64);
            bytes += spelling + more;
            expected += mask + more;
        }
        bytes += shape.Tail;
        expected += shape.Tail;
        EXPECT_EQ(MaskSecrets(bytes, secrets), expected) << shape.Name;
    }
}

// Where libxml2 is not given the bytes (a tag of thousands of attributes or declarations), the elements and
// attributes that name a secret are masked all the same.
TEST(Masking, NamedSecretsMaskedWhereTheParserIsSpared) {
    const std::string attributes = Grown({"", "<a", " a%=\"\"", ""}, 64 * 1024);
    EXPECT_EQ(MaskSecrets(attributes + " Password=\"p1\"><Ticket>T-1</Ticket></a>"),
              attributes + " Password=\"********\"><Ticket>********</Ticket></a>");
    const std::string declarations = Grown({"", "<r", " xmlns:p%=\"u\"", ""}, 64 * 1024);
    EXPECT_EQ(MaskSecrets(declarations + "><p0:Sifre>s</p0:Sifre><p0:a p0:token=\"t\"/></r>"),
              declarations + "><p0:Sifre>********</p0:Sifre><p0:a p0:token=\"********\"/></r>");
}

// A secret of one character over a long run of it: every one masked, the bytes around kept.
TEST(Masking, OneCharacterSecretOverARunOfIt) {
    const std::string run(32 * 1024, 'a');
    std::string expected;
    for (std::size_t i = 0; i < run.size(); ++i) {
        expected += MaskedSecret;
    }
    EXPECT_EQ(MaskSecrets(run + "<r>b</r>" + run, {"a"}), expected + "<r>b</r>" + expected);
    EXPECT_EQ(MaskSecrets("<r>" + run + "</r>", {"a"}), "<r>" + expected + "</r>");
}

std::string ReadAll(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The client saves the request as posted and the answer as it arrived, masked; a file that cannot be
// written stops the call before anything is posted.
TEST(ExchangeFiles, ClientSavesRequestAndAnswerMasked) {
    tests::TestIntegratorServer server;
    server.On("LoginRequest", tests::Reply::Envelope("<r:LoginResponse xmlns:r=\"urn:morvant:test\">"
                                                     "<r:SESSION_ID>S-77</r:SESSION_ID></r:LoginResponse>"));
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("morvant-exchange-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    Client client(Port{testtypes::kNs, SoapVersion::Soap11, "%operationName%Request"}, server.Url("/"));
    client.Files.PathOf = [&](const std::string& operation, ExchangeStage stage) {
        return (folder / "XmlOut" /
                (operation + (stage == ExchangeStage::Request ? "_Before" : "_After") + ".xml"))
            .string();
    };
    client.Files.Secrets = [] { return std::vector<std::string>{"kullanıcı"}; };
    testtypes::LoginRequest request;
    request.userName = "kullanıcı";
    request.password = "p&1";
    const auto answer = client.Call<testtypes::LoginResponse>({"Login"}, {Part::Body(request)});
    EXPECT_EQ(answer.SESSION_ID.Get(), "S-77");

    const std::string sent = server.LastRequest().Body;
    const std::string before = ReadAll(folder / "XmlOut" / "Login_Before.xml");
    EXPECT_EQ(before.find("p&amp;1"), std::string::npos) << before;
    EXPECT_EQ(before.find("kullanıcı"), std::string::npos) << before;
    EXPECT_EQ(before.size(), sent.size() - std::string("kullanıcı").size() - std::string("p&amp;1").size() +
                                 2 * MaskedSecret.size());
    const std::string after = ReadAll(folder / "XmlOut" / "Login_After.xml");
    EXPECT_NE(after.find(">********</r:SESSION_ID>"), std::string::npos) << after;
    EXPECT_EQ(after.find("S-77"), std::string::npos);

    std::filesystem::create_directories(folder / "blocked");
    client.Files.PathOf = [&](const std::string&, ExchangeStage) { return (folder / "blocked").string(); };
    EXPECT_THROW(client.Call<testtypes::LoginResponse>({"Login"}, {Part::Body(request)}), std::runtime_error);
    EXPECT_EQ(server.Requests().size(), 1u);
    std::filesystem::remove_all(folder);
}

// A fault text of a megabyte is bounded where it goes on (into status columns and log lines), with the name
// of the file that keeps it whole; masked before it is cut, so that the cut leaves no part of a secret.
TEST(ExchangeFiles, AHugeFaultIsBoundedAndItsAnswerFileKeepsItWhole) {
    const std::string secret = "gizli-Parola";
    const std::string text = std::string(4090, 'x') + secret + std::string(1u << 20, 'y') + "SON";
    tests::TestIntegratorServer server;
    server.On("LoginRequest", tests::Reply::Fault(text));
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("morvant-fault-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    Client client(Port{testtypes::kNs, SoapVersion::Soap11, "%operationName%Request"}, server.Url("/"));
    const std::string answerFile = (folder / "Login_After.xml").string();
    client.Files.PathOf = [&](const std::string&, ExchangeStage stage) {
        return stage == ExchangeStage::Answer ? answerFile : std::string();
    };
    client.Files.Secrets = [&] { return std::vector<std::string>{secret}; };
    try {
        client.Call<testtypes::LoginResponse>({"Login"}, {Part::Body(testtypes::LoginRequest{})});
        ADD_FAILURE() << "no fault";
    } catch (const RemoteException& fault) {
        const std::string bounded = fault.FaultString;
        EXPECT_LT(bounded.size(), 4096u + 200u);
        EXPECT_EQ(bounded.rfind(std::string(4090, 'x') + "******", 0), 0u) << bounded.substr(4000, 200);
        EXPECT_EQ(bounded.find("gizli"), std::string::npos);
        EXPECT_NE(bounded.find("... (" + std::to_string(text.size() + MaskedSecret.size() - secret.size()) +
                               " bayt; cevabın tamamı " + answerFile + " dosyasında)"),
                  std::string::npos)
            << bounded.substr(4000);
    }
    const std::string saved = ReadAll(answerFile);
    EXPECT_NE(saved.find(std::string(1u << 20, 'y') + "SON"), std::string::npos);
    EXPECT_EQ(saved.find(secret), std::string::npos);
    std::filesystem::remove_all(folder);
}

// An answer whose bytes libxml2 cannot convert (0x81 is no character of windows-1254) leaves nothing on
// standard error, which the service's journal keeps: the call fails in the client's own text, the answer file
// holds a note in their place (nor is 0x81 a character of UTF-8, the other spelling the masking reads), and
// neither quotes the password's bytes.
TEST(ExchangeFiles, AnAnswerThatCannotBeConvertedIsReadAndSavedQuietly) {
    tests::TestIntegratorServer server;
    const std::string answer = "<?xml version=\"1.0\" encoding=\"windows-1254\"?><m>\x81gizli-Parola</m>";
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("morvant-quiet-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    Client client(Port{testtypes::kNs, SoapVersion::Soap11, "%operationName%Request"}, server.Url("/"));
    client.Files.PathOf = [&](const std::string& operation, ExchangeStage stage) {
        return (folder / (operation + (stage == ExchangeStage::Request ? "_Before" : "_After") + ".xml"))
            .string();
    };
    client.Files.Secrets = [] { return std::vector<std::string>{"gizli-Parola"}; };
    testtypes::LoginRequest request;
    request.userName = "ali";
    for (const char* contentType : {"text/xml", "text/xml; charset=windows-1254"}) {
        server.On("LoginRequest", tests::Reply::Http(200, answer, contentType));
        std::string failure;
        testing::internal::CaptureStderr();
        try {
            client.Call<testtypes::LoginResponse>({"Login"}, {Part::Body(request)});
        } catch (const std::exception& e) {
            failure = e.what();
        }
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << contentType;
        EXPECT_NE(failure, "") << contentType;
        for (const char* leak : {"gizli", "0x67", "0x69", "0x7A"}) {
            EXPECT_EQ(failure.find(leak), std::string::npos) << failure;
        }
        const std::string saved = ReadAll(folder / "Login_After.xml");
        EXPECT_NE(saved.find("Cevap geldiği gibi kaydedilmedi: 65 bayt"), std::string::npos) << saved;
        EXPECT_EQ(saved.find("gizli"), std::string::npos) << saved;
    }
    std::filesystem::remove_all(folder);
}

// Bytes in an encoding named to the converter; empty when it has no such encoding or cannot write them.
std::string Encoded(const std::string& utf8, const char* to) {
    const iconv_t cd = iconv_open(to, "UTF-8");
    if (cd == reinterpret_cast<iconv_t>(-1)) {
        return {};
    }
    std::string out(utf8.size() * 4 + 16, '\0');
    auto* in = const_cast<char*>(utf8.data());
    std::size_t inLeft = utf8.size();
    char* at = out.data();
    std::size_t outLeft = out.size();
    const std::size_t done = iconv(cd, &in, &inLeft, &at, &outLeft);
    iconv_close(cd);
    if (done == static_cast<std::size_t>(-1)) {
        return {};
    }
    out.resize(out.size() - outLeft);
    return out;
}

struct ForeignCase {
    const char* Name;
    const char* Encoding;  // the converter's name of the answer's encoding
    const char* Declared;  // as its declaration names it; nullptr: Lead stands before the root instead
    bool Broken;           // no well-formed XML: the root is never closed
    bool Readable;         // whether the saved file shows the answer's text
    const char* Comment;   // what the file's first comment says of the encoding
    const char* Lead = "";
    const char* Charset = "";  // the HTTP header's
};

void PrintTo(const ForeignCase& c, std::ostream* os) {
    *os << c.Name;
}

class ForeignEncoding : public testing::TestWithParam<ForeignCase> {};

// An answer in an encoding the masking does not read is saved converted to UTF-8 and masked, or as a note
// only: no spelling of a password or of the ticket (repeated after the root in lower case and as
// references) can be read in it, in any encoding or letter case.
TEST_P(ForeignEncoding, NoSecretCanBeReadInTheSavedFile) {
    const ForeignCase& c = GetParam();
    const std::string password = "Gizli-Şifre9";
    const std::string ticket = "TİCKET-Şğ42";
    const std::string asciiTicket = "AbcTicket77";
    const std::string head = c.Declared == nullptr
                                 ? std::string(c.Lead)
                                 : std::string("<?xml version=\"1.0\" encoding=\"") + c.Declared + "\"?>";
    const std::string text = head +
                             "<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body>"
                             "<LoginResponse><Ticket>" +
                             ticket + "</Ticket><Token>" + asciiTicket +
                             "</Token><Not>Parola: GİZLİ-ŞİFRE9 ve gizli-şifre9</Not></LoginResponse>"
                             "</s:Body>" +
                             (c.Broken ? "" : "</s:Envelope>") +
                             "<!-- ticket-şğ42 T&#304;CKET-&#350;&#x11F;42 abctıcket77 ABCTİCKET77 -->";
    const std::string bytes = Encoded(text, c.Encoding);
    ASSERT_FALSE(bytes.empty()) << c.Encoding;
    const std::string saved = MaskSecrets(bytes, {password}, c.Charset);
    EXPECT_TRUE(saved.starts_with("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!-- Cevap ")) << saved;
    const std::string comment = saved.substr(0, saved.find("-->"));
    EXPECT_NE(comment.find(c.Comment), std::string::npos) << comment;
    EXPECT_EQ(saved.find("Parola: ********") != std::string::npos, c.Readable) << saved;
    for (const std::string& secret : {password, ticket, asciiTicket}) {
        for (const std::string& spelled :
             {secret, host::TurkishLower(secret), host::AsciiUpper(secret), std::string("ticket-şğ42")}) {
            for (const char* encoding : {"UTF-8", "WINDOWS-1254", "UTF-16LE", "UTF-16BE", "UTF-32LE",
                                         "UTF-32BE", "IBM1026", "IBM037"}) {
                const std::string needle = Encoded(spelled, encoding);
                EXPECT_TRUE(needle.empty() || saved.find(needle) == std::string::npos)
                    << spelled << " in " << encoding << ":\n"
                    << saved;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Answers, ForeignEncoding,
    testing::Values(
        ForeignCase{"Utf32WithMark", "UTF-32", "UTF-32", false, true, "UTF-32LE kodlamasıyla geldi"},
        ForeignCase{"BrokenUtf32BigEndian", "UTF-32BE", "UTF-32", true, true, "UTF-32BE kodlamasıyla geldi"},
        ForeignCase{"BrokenUtf32LittleEndian", "UTF-32LE", "UTF-32", true, true,
                    "UTF-32LE kodlamasıyla geldi"},
        ForeignCase{"Ebcdic", "IBM1026", "IBM1026", false, true, "IBM1026 kodlamasıyla geldi"},
        ForeignCase{"BrokenEbcdic", "IBM1026", "IBM1026", true, true, "IBM1026 kodlamasıyla geldi"},
        ForeignCase{"AnotherCodePage", "ISO-8859-3", "ISO-8859-3", true, true,
                    "ISO-8859-3 kodlamasıyla geldi"},
        ForeignCase{"UnknownEncoding", "UTF-8", "x-bilinmeyen", false, false,
                    "x-bilinmeyen kodlaması çözülemediği"},
        // EBCDIC whose first bytes are no "<?" nor "<" and a letter; where nothing names the page, no page is
        // claimed: the bytes of IBM1026 are those of IBM037 but for the Turkish letters.
        ForeignCase{"EbcdicAfterASpace", "IBM1026", nullptr, false, false, "EBCDIC", " ", "utf-8"},
        ForeignCase{"EbcdicAfterALineFeed", "IBM1026", nullptr, true, false, "EBCDIC", "\n"},
        ForeignCase{"EbcdicAfterAComment", "IBM1026", nullptr, false, false, "EBCDIC", "<!-- x -->", "utf-8"},
        ForeignCase{"Ibm1026WithoutEncodingDeclared", "IBM1026", nullptr, false, false, "EBCDIC",
                    "<?xml version=\"1.0\"?>"},
        ForeignCase{"EbcdicPageNamedByTheHeader", "IBM1026", nullptr, false, true,
                    "IBM1026 kodlamasıyla geldi", "\n", "IBM1026"},
        ForeignCase{"EbcdicPageDeclaredUnderAnotherHeader", "IBM1026", "IBM1026", false, true,
                    "IBM1026 kodlamasıyla geldi", "", "windows-1254"},
        // UTF-32 without a mark whose first character is a Turkish letter, under a one-byte name or none.
        ForeignCase{"Utf32LittleEndianTurkishFirst", "UTF-32LE", nullptr, false, true,
                    "UTF-32LE kodlamasıyla geldi", "Ş", "utf-8"},
        ForeignCase{"Utf32BigEndianTurkishFirst", "UTF-32BE", nullptr, true, true,
                    "UTF-32BE kodlamasıyla geldi", "ğ", "windows-1254"},
        ForeignCase{"Utf32NamedUcs4BigEndian", "UTF-32BE", nullptr, false, true,
                    "UTF-32BE kodlamasıyla geldi", "", "UCS-4BE"},
        ForeignCase{"Utf32NamedUcs4LittleEndian", "UTF-32LE", nullptr, false, true,
                    "UTF-32LE kodlamasıyla geldi", "", "ucs-4le"}),
    [](const testing::TestParamInfo<ForeignCase>& param) { return std::string(param.param.Name); });

// An answer whose header names another encoding than the one it is written in (as its declaration says,
// or as its bytes are the Turkish code page): no secret in the saved file, nor in what the client reads of
// it (the fault's text, the error's), in any reading, nor with a letter changed. The masking alone (the
// file of an answer the client may not read) and through the client.
TEST(Masking, AnAnswerUnderAHeaderOfAnotherEncodingLeavesNoSecretNearlyReadable) {
    struct Case {
        const char* Name;
        const char* Written;
        const char* Declared;  // nullptr: no declaration
        const char* Header;
        std::string Password;
        std::string Ticket;
    };
    const Case cases[] = {
        {"IBM1026 under IBM037", "IBM1026", "IBM1026", "IBM037", "Gizli&Şifre9", "TKT-Ğ42ç"},
        {"IBM037 under IBM1026", "IBM037", "IBM037", "IBM1026", "Müdür!Parola", "TKT-[42]#"},
        {"UTF-8 under ISO-8859-1", "UTF-8", "UTF-8", "ISO-8859-1", "Gizli&Şifre9", "TKT-Ğ42ç"},
        {"UTF-8 under windows-1251", "UTF-8", "UTF-8", "windows-1251", "Gizli&Şifre9", "TKT-Ğ42ç"},
        {"windows-1254 under ISO-8859-1", "WINDOWS-1254", "windows-1254", "ISO-8859-1", "Gizli&Şifre9",
         "TKT-Ğ42ç"},
        {"undeclared windows-1254 under ISO-8859-1", "WINDOWS-1254", nullptr, "ISO-8859-1", "Gizli&Şifre9",
         "TKT-Ğ42ç"},
    };
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("morvant-misnamed-" + std::to_string(::getpid()));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const std::vector<std::string> secrets = {c.Password, c.Ticket};
        const auto escaped = [](std::string text) {
            for (std::size_t at = text.find('&'); at != std::string::npos; at = text.find('&', at + 1)) {
                text.insert(at + 1, "amp;");
            }
            return text;
        };
        const std::string head = c.Declared == nullptr
                                     ? ""
                                     : std::string("<?xml version=\"1.0\" encoding=\"") + c.Declared + "\"?>";
        const std::string bytes =
            Encoded(head +
                        "<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body><s:Fault>"
                        "<faultcode>s:Server</faultcode><faultstring>P: " +
                        escaped(c.Password) + " T: " + escaped(c.Ticket) +
                        "</faultstring></s:Fault></s:Body></s:Envelope>",
                    c.Written);
        ASSERT_FALSE(bytes.empty());
        const std::string masked = MaskSecrets(bytes, secrets, c.Header);
        EXPECT_EQ(tests::SecretReadableIn(masked, secrets), "") << masked;

        std::filesystem::remove_all(folder);
        tests::TestIntegratorServer server;
        server.On("LoginRequest",
                  tests::Reply::Http(500, bytes, std::string("text/xml; charset=") + c.Header));
        Client client(Port{testtypes::kNs, SoapVersion::Soap11, "%operationName%Request"}, server.Url("/"));
        client.Files.PathOf = [&](const std::string&, ExchangeStage stage) {
            return (folder / (stage == ExchangeStage::Answer ? "answer.xml" : "request.xml")).string();
        };
        client.Files.Secrets = [&] { return secrets; };
        std::string read;
        try {
            client.Call<testtypes::LoginResponse>({"Login"}, {Part::Body(testtypes::LoginRequest{})});
            ADD_FAILURE() << "no failure";
        } catch (const RemoteException& fault) {
            read = fault.FaultString + "\n" + fault.FaultDetail + "\n" + fault.what();
        } catch (const std::exception& e) {
            read = e.what();
        }
        EXPECT_EQ(tests::SecretReadableIn(read, secrets), "") << read;
        const std::string saved = ReadAll(folder / "answer.xml");
        EXPECT_NE(saved.find("Cevap geldiği gibi kaydedilmedi: " + std::to_string(bytes.size()) + " bayt"),
                  std::string::npos)
            << saved;
        EXPECT_EQ(tests::SecretReadableIn(saved, secrets), "") << saved;
    }
    std::filesystem::remove_all(folder);
}

// Bytes that are no text in the encoding they are read in, past a start that is: each byte that neither
// UTF-8 nor windows-1254 reads (EBCDIC), NULs in pairs (UTF-32) or a zero unit of UTF-16, whose secrets the
// masking would not find; saved as a note that says where, never as they came.
TEST(Masking, BytesThatAreNoTextInTheirEncodingAreNotSaved) {
    using namespace std::string_literals;
    const std::string secret = "gizli-Parola";
    const std::string declaration = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>";
    const std::string body = "<r><Note>" + secret + "</Note></r>";
    struct Case {
        const char* Name;
        std::string Bytes;
        std::string Charset;
        std::string Note;
    };
    const Case cases[] = {
        {"EBCDIC after a declaration of UTF-8", declaration + Encoded(body, "IBM037"), "",
         "UTF-8 kodlamasıyla metin olarak okunamadığı (59. bayt bir karakter değil)"},
        {"EBCDIC under windows-1254", declaration + Encoded(body, "IBM037"), "windows-1254",
         "windows-1254 kodlamasıyla metin olarak okunamadığı"},
        {"UTF-32 after a declaration of UTF-8", declaration + Encoded(body, "UTF-32LE"), "",
         "UTF-8 kodlamasıyla metin olarak okunamadığı (40. bayt bir karakter değil)"},
        {"UTF-32 read in another code page", declaration + Encoded(body, "UTF-32BE"), "iso-8859-3",
         "iso-8859-3 kodlamasıyla okunan metin art arda U+0000"},
        {"UTF-32 after a UTF-16 start", Encoded("\uFEFF<r>", "UTF-16LE") + Encoded(body, "UTF-32BE"), "",
         "UTF-16LE kodlamasıyla metin olarak okunamadığı"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const std::string saved = MaskSecrets(c.Bytes, {secret}, c.Charset);
        EXPECT_NE(saved.find("Cevap geldiği gibi kaydedilmedi: " + std::to_string(c.Bytes.size()) +
                             " bayt, " + c.Note),
                  std::string::npos)
            << saved;
        EXPECT_EQ(saved.find("gizli"), std::string::npos) << saved;
    }
    // A UTF-16 spelling among one-byte text, and bytes of windows-1254 among UTF-8, are text the masking
    // reads: masked, and kept.
    const std::string mixed =
        "<r>" + Utf8ToAnsi("Şifre") + " ş " + std::string("g\0i\0z\0l\0i\0", 10) + "</r>";
    EXPECT_EQ(MaskSecrets(mixed, {"gizli"}),
              "<r>" + Utf8ToAnsi("Şifre") + " ş " + std::string("*\0*\0*\0*\0*\0*\0*\0*\0", 16) + "</r>");
}

// Walking a huge text of tiny markup takes seconds; a stop request ends it once its grace has passed, and the
// caller then writes no file (a request that is not saved does not leave).
TEST(MaskingStop, AStopRequestEndsTheWalkOfAHugeTextOnceItsGraceHasPassed) {
    std::string text = "<m>";
    for (int i = 0; i < 200000; ++i) {
        text += "a<b";  // no XML: the tolerant walk reads it all
    }
    std::atomic<bool> stop{true};
    const host::StopFlagScope scope(stop);
    EXPECT_NO_THROW(MaskSecrets(text, {"gizli"})) << "within the grace";
    std::this_thread::sleep_for(std::chrono::milliseconds(5200));
    EXPECT_THROW(MaskSecrets(text, {"gizli"}), std::runtime_error);
    stop = false;
    EXPECT_NO_THROW(MaskSecrets(text, {"gizli"}));
}

}  // namespace
}  // namespace morvant::platform::soap
