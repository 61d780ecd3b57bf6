/*
 * Tests the FINANSBANK SOAP bindings in two table-driven suites and two direct tests. The message
 * suite sends each sample message to an echo server that returns the request body as the answer.
 * It reads that back as the same type, rewrites it, and compares the result with what went out,
 * plus a fragment the wire text must show. The operation suite calls each listed operation of the
 * connector and e-archive ports against a server answering a canned response element. It checks
 * the answer as read and re-reads the recorded request as the operation's argument. The direct
 * tests pin the table order, empty actions, fault mapping and the user service's element names.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "integrators/finansbank/FB_EInvoiceServices.h"
#include "integrators/finansbank/FB_connectorServices.h"
#include "integrators/finansbank/FB_userServices.h"
#include "tests/support/TestIntegratorServer.h"

// FINANSBANK's bindings on their own: a message goes out over HTTP as declared, comes back from the service
// as it went and is read into the same message; what the service sends in answers is read as declared.
namespace morvant::integrators::finansbank {
namespace {

using platform::soap::BuildRequest;
using platform::soap::Decimal;
using platform::soap::Enum;
using platform::soap::Operation;
using platform::soap::Part;
using platform::soap::Port;
using platform::soap::THTTPRIO;
using tests::RecordedRequest;
using tests::Reply;
using tests::TestIntegratorServer;

// Mixes non-ASCII letters, the XML specials &, < and >, both kinds of quote, a tab and a newline.
// The Shows fragments pin that &, <, > and " are escaped while the apostrophe, tab and newline go
// out as they stand.
const std::string kHostile = "Ağ & <ışık> \"tırnak\" 'tek'\tsekme\nsatır";
// The connector namespace declaration under the NS1 prefix, as the Shows fragments expect it on
// the body element.
const std::string kConnector = "xmlns:NS1=\"http://service.connector.uut.cs.com.tr/\"";

// Writes a message as the request body of an "echo" operation. Read-back messages are compared
// through this text, so two messages count as equal when they write the same request.
template <class T>
std::string Written(const Port& port, const T& message) {
    return BuildRequest(port, Operation("echo"), {Part::Body(message)});
}

// A service that answers every request with the request itself.
class EchoService {
  public:
    EchoService() {
        // Returns the received body unchanged with status 200, so a proxy reads its own request as
        // the answer.
        server_.On("/echo", [](const RecordedRequest& request) {
            return Reply{200, "text/xml; charset=utf-8", request.Body, {}};
        });
    }
    std::shared_ptr<THTTPRIO> Proxy() const {
        // Each call makes a fresh proxy aimed at /echo, so no state carries over between cases.
        auto rio = std::make_shared<THTTPRIO>();
        rio->URL = server_.Url("/echo");
        return rio;
    }
    RecordedRequest Last() const { return server_.LastRequest(); }

  private:
    TestIntegratorServer server_;
};

struct MessageCase {
    std::string Name;
    // Sends the message through the echo service; answers what went out and what was read back, rewritten.
    std::function<std::pair<std::string, std::string>(const EchoService&)> Run;
    std::string Shows;  // a part the request must show as it stands
};

void PrintTo(const MessageCase& c, std::ostream* os) {
    *os << c.Name;
}

// port is captured by reference, so it must outlive every Run of the case; message and check are
// copied into the lambda.
template <class T>
MessageCase Message(std::string name, const Port& port, T message, std::function<void(const T&)> check = {},
                    std::string shows = {}) {
    MessageCase c{std::move(name), {}, std::move(shows)};
    c.Run = [&port, message, check](const EchoService& service) {
        // Sends the message and reads the answer, which is the same body echoed back, as the same
        // type T.
        const T got = service.Proxy()->Call<T>(port, Operation("echo"), {Part::Body(message)});
        if (check) {
            check(got);
        }
        // Pairs the body as the server received it with the text of the message as read back; the
        // test compares the two.
        return std::make_pair(service.Last().Body, Written(port, got));
    };
    return c;
}

std::vector<MessageCase> Cases() {
    const Port& connector = ConnectorServicePort();
    const Port& earsiv = EarsivWebServicePort();

    // Holds a decimal kept as text, a known unit, and a kind outside the enumeration that contains
    // an &. limitAsimMiktari is never set, so it must stay unstored after the round trip.
    kontorBilgisiGetirResponse credit;
    kalanKontorBilgisi& left = credit.return_.Edit();
    left.kalan = Decimal{"12.50"};
    left.kontorBirimi = kontorBirimi::MB;
    left.kontorTipi = Enum<kontorTipi>::Unknown("KONTOR&X");
    left.vknTckn = kHostile;

    // Only some fields are set. The Shows fragment proves that the unset integers
    // gonderimCevabiKodu and gonderimDurumu are written as 0 and yenidenGonderilebilirMi as false,
    // while the unset optional belgeNo is left out.
    gidenBelgeDurumSorgulaEttnResponse status;
    gidenBelgeDurumv3& v3 = status.return_.Edit();
    v3.aciklama = kHostile;
    v3.durum = 3;
    v3.yanitDurumu = -1;
    v3.ulastiMi = true;
    v3.yerelBelgeOid = std::string("oid");

    gelenBelgeXmlleriniAl xmls;
    xmls.vergiTcKimlikNo = std::string("1234567890");
    xmls.ettnler = std::vector<std::string>{"e-1", kHostile};

    belgev2 withExtras;
    withExtras.ettn = std::string("e-1");
    withExtras.ekBilgiler.push_back({});
    withExtras.ekBilgiler.back().key = std::string("k");
    withExtras.ekBilgiler.back().value = kHostile;
    belgev2 noExtras;  // the required list is written even when empty

    // A one-item list response; taxpayer copies its single record and carries one nested user
    // whose kamuKurulusu is true.
    efaturaKullaniciListesiResponse2 registered(1);
    registered[0].vergiTcKimlikNo = std::string("1234567890");
    registered[0].efaturaKullaniciListesi.Edit().emplace_back().kamuKurulusu = true;
    mukellefEFaturaKayit taxpayer = registered[0];

    // An entry with a key and no value; the Shows fragment proves that the entry is written with
    // its key alone.
    gelenBelgeleriAlExt2 byEntries;
    byEntries.parametreler.push_back({});
    byEntries.parametreler.back().key = std::string("BELGE_TURU");

    gelenBelgeDurumSorgulaExtResponse incoming;
    // 2^53 + 1, which a double cannot hold exactly (it would round to 9007199254740992), so the
    // value must travel as an integer all the way.
    incoming.return_.Edit().siraNo = 9007199254740993;

    faturaOlusturResponse created;
    // The resultExtra entry gets a key but no value, and the check proves that the value stays
    // unstored after reading.
    created.output.Edit().belgeNo = std::string("ABC2024000000001");
    created.return_.Edit().resultCode = std::string("AE00000");
    created.return_.Edit().resultExtra.push_back({});
    created.return_.Edit().resultExtra.back().key = std::string("uuid");
    created.return_.Edit().resultText = kHostile;

    ePostaGonder mail;
    // Only input is set; the Shows fragment proves that tanimliEpostayaGonder is still written, as
    // 0.
    mail.input = kHostile;

    // Types from the second description. The decimal's text "-0.000001" must come back unchanged,
    // which rules out a round trip through a rounded float.
    einvoice::kontorBilgisiGetirResponse shortCredit;
    shortCredit.return_.Edit().kontorBirimi = einvoice::kontorBirimi::TL;
    shortCredit.return_.Edit().toplamAlinan = Decimal{"-0.000001"};

    einvoice::gelenBelgeleriListeleExt listing;
    listing.parametreler.Edit().ettn = std::vector<std::string>{"e-1"};
    listing.parametreler.Edit().vergiTcKimlikNo = std::string("1234567890");

    einvoice::gidenBelgeDurumSorgulaEttnResponse shortStatus;
    shortStatus.return_.Edit().yerelBelgeOid = std::string("oid");

    // A non-ASCII user id and the hostile password; lang stays unset and must come back unstored.
    wsLogin login;
    login.userId = std::string("kullanıcı");
    login.password = kHostile;

    // Each check is wrapped in an explicit std::function because T is deduced from both message
    // and check, and a bare lambda cannot be deduced as std::function<void(const T&)>. A braced {}
    // leaves that parameter undeduced.
    return {
        Message(
            "Connector_CreditWithUnknownKindAndMissingAmounts", connector, credit,
            std::function<void(const kontorBilgisiGetirResponse&)>([](const kontorBilgisiGetirResponse& a) {
                const kalanKontorBilgisi& read = a.return_.Get();
                EXPECT_EQ(read.kalan.Get().Text, "12.50");
                EXPECT_TRUE(read.kontorBirimi.Get() == kontorBirimi::MB);
                EXPECT_FALSE(read.kontorTipi.Get().Known());
                EXPECT_EQ(read.kontorTipi.Get().UnknownText(), "KONTOR&X");
                EXPECT_FALSE(read.limitAsimMiktari.Stored());
                EXPECT_EQ(read.vknTckn.Get(), kHostile);
            })),
        Message("Connector_StatusRecordWithItsBases", connector, status,
                std::function<void(const gidenBelgeDurumSorgulaEttnResponse&)>(
                    [](const gidenBelgeDurumSorgulaEttnResponse& a) {
                        EXPECT_EQ(a.return_.Get().aciklama.Get(), kHostile);
                        EXPECT_EQ(a.return_.Get().yanitDurumu, -1);
                        EXPECT_TRUE(a.return_.Get().ulastiMi);
                        EXPECT_FALSE(a.return_.Get().yenidenGonderilebilirMi);
                        EXPECT_FALSE(a.return_.Get().belgeNo.Stored());
                    }),
                "<return><aciklama>Ağ &amp; &lt;ışık&gt; &quot;tırnak&quot; 'tek'\tsekme\nsatır</aciklama>"
                "<durum>3</durum><gonderimCevabiKodu>0</gonderimCevabiKodu><gonderimDurumu>0</gonderimDurumu>"
                "<yanitDurumu>-1</yanitDurumu><ulastiMi>true</ulastiMi><yenidenGonderilebilirMi>false"
                "</yenidenGonderilebilirMi><yerelBelgeOid>oid</yerelBelgeOid></return>"),
        // Every text list of the connector travels with items named vergiTcKimlikNoListesi.
        Message("Connector_EttnListItems", connector, xmls, {},
                "<NS1:gelenBelgeXmlleriniAl " + kConnector +
                    "><vergiTcKimlikNo>1234567890</vergiTcKimlikNo><ettnler><vergiTcKimlikNoListesi>e-1"
                    "</vergiTcKimlikNoListesi><vergiTcKimlikNoListesi>Ağ &amp; &lt;ışık&gt;"),
        Message("Connector_DocumentWithExtras", connector, withExtras,
                std::function<void(const belgev2&)>([](const belgev2& a) {
                    // ASSERT stops the check before indexing an empty list.
                    ASSERT_EQ(a.ekBilgiler.size(), 1u);
                    EXPECT_EQ(a.ekBilgiler[0].value.Get(), kHostile);
                })),
        Message("Connector_DocumentWithoutExtras", connector, noExtras, {}, "<ekBilgiler/>"),
        Message("Connector_RegisteredUsers", connector, taxpayer,
                std::function<void(const mukellefEFaturaKayit&)>([](const mukellefEFaturaKayit& a) {
                    ASSERT_EQ(a.efaturaKullaniciListesi.Get().size(), 1u);
                    EXPECT_TRUE(a.efaturaKullaniciListesi.Get()[0].kamuKurulusu);
                }),
                "<efaturaKullaniciListesi><return><kamuKurulusu>true</kamuKurulusu></return>"),
        Message("Connector_EntriesOfTheSecondKind", connector, byEntries, {},
                "<parametreler><entry><key>BELGE_TURU</key></entry></parametreler>"),
        Message("Connector_SequenceBeyondDoublePrecision", connector, incoming,
                std::function<void(const gelenBelgeDurumSorgulaExtResponse&)>(
                    [](const gelenBelgeDurumSorgulaExtResponse& a) {
                        // Compared as an integer, so a read through a double would fail by one.
                        EXPECT_EQ(a.return_.Get().siraNo, 9007199254740993);
                    })),
        Message("Earsiv_CreatedInvoiceAndResult", earsiv, created,
                std::function<void(const faturaOlusturResponse&)>([](const faturaOlusturResponse& a) {
                    EXPECT_EQ(a.output.Get().belgeNo.Get(), "ABC2024000000001");
                    EXPECT_EQ(a.return_.Get().resultText.Get(), kHostile);
                    ASSERT_EQ(a.return_.Get().resultExtra.size(), 1u);
                    EXPECT_FALSE(a.return_.Get().resultExtra[0].value.Stored());
                }),
                // The connector's document record inside the e-archive answer, its elements unqualified.
                "<belgeNo>ABC2024000000001</belgeNo></output><return><resultCode>AE00000"),
        Message("Earsiv_MailWithItsRequiredChoice", earsiv, mail, {},
                "<input>Ağ &amp; &lt;ışık&gt; &quot;tırnak&quot; 'tek'\tsekme\nsatır</input>"
                "<tanimliEpostayaGonder>0</tanimliEpostayaGonder>"),
        Message("Second_CreditWithTheShorterUnits", einvoice::ConnectorServicePort(), shortCredit,
                std::function<void(const einvoice::kontorBilgisiGetirResponse&)>(
                    [](const einvoice::kontorBilgisiGetirResponse& a) {
                        EXPECT_TRUE(a.return_.Get().kontorBirimi.Get() == einvoice::kontorBirimi::TL);
                        EXPECT_EQ(a.return_.Get().toplamAlinan.Get().Text, "-0.000001");
                    })),
        Message("Second_IncomingParametersWithoutDateRange", einvoice::ConnectorServicePort(), listing, {},
                "<parametreler><ettn><vergiTcKimlikNoListesi>e-1</vergiTcKimlikNoListesi></ettn>"
                "<vergiTcKimlikNo>1234567890</vergiTcKimlikNo></parametreler>"),
        Message("Second_StatusRecordOnTheFirstLevel", einvoice::ConnectorServicePort(), shortStatus, {},
                "<yanitDurumu>0</yanitDurumu><yerelBelgeOid>oid</yerelBelgeOid></return>"),
        Message("User_Login", UserServicePort(), login,
                std::function<void(const wsLogin&)>([](const wsLogin& a) {
                    EXPECT_EQ(a.password.Get(), kHostile);
                    EXPECT_FALSE(a.lang.Stored());
                }),
                "<NS1:wsLogin xmlns:NS1=\"http://service.user.uut.cs.com.tr/\"><userId>kullanıcı</userId>"
                "<password>"),
    };
}

class FinansbankMessage : public ::testing::TestWithParam<MessageCase> {};

// The sent and re-read texts must match, the SOAP action must be empty, and the pinned fragment
// must appear in the sent body.
TEST_P(FinansbankMessage, TravelsAndReadsBackAsItWent) {
    EchoService service;
    // Run returns the sent body first and the re-read text second.
    const auto [sent, reread] = GetParam().Run(service);
    EXPECT_EQ(reread, sent);
    EXPECT_EQ(service.Last().SoapAction, "");
    EXPECT_NE(sent.find(GetParam().Shows), std::string::npos) << sent;
}

// googletest requires test names to be made of letters, digits and underscores, and every case
// Name here is.
std::string CaseName(const ::testing::TestParamInfo<MessageCase>& info) {
    return info.param.Name;
}

// Cases() runs once when the suite is registered, building every sample message up front.
INSTANTIATE_TEST_SUITE_P(Bindings, FinansbankMessage, ::testing::ValuesIn(Cases()), CaseName);

// ---- every operation of the connector and e-archive ports

// One operation: the request it sends, the content of the answer element the service gives back, and what
// must hold of the answer as read.
struct OperationCase {
    // The operation's name as the binding reports it; it names the expected body and answer
    // element and the test itself.
    std::string Name;
    std::string Namespace;  // the port's
    // Calls the operation through the proxy and checks what it read; answers the request as the service
    // received it, read back and written again, beside the request as it was given.
    std::function<std::pair<std::string, std::string>(std::shared_ptr<THTTPRIO>, const TestIntegratorServer&)>
        Call;
    // Content placed inside the ns2:<Name>Response element of the canned answer; empty for a bare
    // response.
    std::string Answer;
    std::string Shows;  // a part the request must show as it stands
};

void PrintTo(const OperationCase& c, std::ostream* os) {
    *os << c.Name;
}

// A request as text: a message as the body of an envelope, a list of tax numbers as its items.
template <class A>
std::string Text(const Port& port, const A& request) {
    // A request of type std::vector<std::string> is rendered as bracketed items, so {"a", "b"}
    // gives "[a][b]". Every other type goes through Written.
    if constexpr (std::is_same_v<A, std::vector<std::string>>) {
        std::string text;
        for (const std::string& item : request) {
            text += "[" + item + "]";
        }
        return text;
    } else {
        return Written(port, request);
    }
}

// Deduces the service, answer and argument types from a member pointer to Method<R(A)>. The
// defaulted request, answer and check let a bare Op(&S::x) still test the empty call.
template <class Service, class R, class A>
OperationCase Op(const platform::soap::Method<R(A)> Service::*method, A request = {}, std::string answer = {},
                 std::function<void(const R&)> check = {}, std::string shows = {}) {
    // A throwaway service on an unused proxy, only to read the operation name and the port
    // namespace.
    const Service named(std::make_shared<THTTPRIO>());
    OperationCase c{
        (named.*method).Op().Name, named.GetPort().Namespace, {}, std::move(answer), std::move(shows)};
    c.Call = [method, request, check](std::shared_ptr<THTTPRIO> rio, const TestIntegratorServer& server) {
        const Service service(std::move(rio));
        // Calls through the member pointer with the stored request; the check sees the answer as
        // read.
        const R got = (service.*method)(request);
        if (check) {
            check(got);
        }
        // Parses the recorded request body with ReadAnswer for this operation and then reads it
        // with ReadResult as the argument type A. The pair holds the request as the server saw it,
        // then the request as given.
        const auto sent =
            platform::soap::ReadAnswer(service.GetPort(), (service.*method).Op(), server.LastRequest().Body);
        return std::make_pair(Text(service.GetPort(), platform::soap::ReadResult<A>(sent)),
                              Text(service.GetPort(), request));
    };
    return c;
}

std::vector<OperationCase> ConnectorCases() {
    using S = ConnectorService;

    belgeGonder document;
    document.vergiTcKimlikNo = std::string("1234567890");
    document.belgeNo = kHostile;
    // 1 << 20 is 1,048,576 bytes of 0xff with the first byte zeroed. In base64 the leading bytes
    // 00 FF FF give "AP//" and the next FF bytes continue with "/", which the "<veri>AP///"
    // fragment pins.
    document.veri = Bytes(1 << 20, 0xff);  // a document of a mebibyte
    document.veri.Edit()[0] = 0;
    document.mimeType = std::string();  // set empty: written as an empty element

    gidenBelgeleriIndir outgoing;
    outgoing.belgeOidListesi = std::vector<std::string>{"oid-1", kHostile};

    belgeGonderExt extended;
    extended.parametreler.Edit().belgeNo = kHostile;
    extended.parametreler.Edit().xsltVeri = Bytes{'<', '&'};

    kontorBilgisiGetir credit;
    credit.vknTckn = std::string("1234567890");
    credit.kontorTipi = std::string("FATURA");

    cokluGidenBelgeDurumSorgula several;
    several.parametreler.Edit().belgeNoList = std::vector<std::string>{"ABC2024000000001"};

    return {
        Op(&S::belgeGonder, document, "<belgeOid>oid &amp; 1</belgeOid>",
           std::function<void(const belgeGonderResponse&)>(
               [](const belgeGonderResponse& a) { EXPECT_EQ(a.belgeOid.Get(), "oid & 1"); }),
           "<belgeNo>Ağ &amp; &lt;ışık&gt; &quot;tırnak&quot; 'tek'\tsekme\nsatır</belgeNo><veri>AP///"),
        Op(&S::gelenBelgeDurumSorgula),
        Op(&S::gelenBelgeleriListele, gelenBelgeleriListele{}, "<return/><return/>",
           std::function<void(const gelenBelgeleriListeleResponse&)>(
               [](const gelenBelgeleriListeleResponse& a) { EXPECT_EQ(a.size(), 2u); })),
        Op(&S::yereleAktarilacakBelgeleriAl),
        Op(&S::gelenBelgeXmlleriniAl, gelenBelgeXmlleriniAl{}, "<return>PEE+</return><return></return>",
           std::function<void(const gelenBelgeXmlleriniAlResponse&)>(
               [](const gelenBelgeXmlleriniAlResponse& a) {
                   ASSERT_EQ(a.size(), 2u);
                   EXPECT_EQ(a[0], "PEE+");
                   EXPECT_EQ(a[1], "");
               })),
        Op(&S::efaturaKullanicisi, efaturaKullanicisi{}, "<return>true</return>",
           std::function<void(const efaturaKullanicisiResponse&)>(
               [](const efaturaKullanicisiResponse& a) { EXPECT_TRUE(a.return_); })),
        Op(&S::eFaturaKayitliKullaniciListele),
        // Every text list of the connector travels with items named vergiTcKimlikNoListesi.
        Op(&S::gidenBelgeleriIndir, outgoing, {}, {},
           "<belgeOidListesi><vergiTcKimlikNoListesi>oid-1</vergiTcKimlikNoListesi><vergiTcKimlikNoListesi>"
           "Ağ &amp; &lt;ışık&gt;"),
        Op(&S::efaturaKullaniciBilgisi),
        Op(&S::gelenBelgeleriIndir),
        Op(&S::gidenBelgeDurumSorgula, gidenBelgeDurumSorgula{},
           "<return><aciklama>Ret &amp; &lt;neden&gt;</aciklama><durum>3</durum><yanitDurumu>-1</yanitDurumu>"
           "</return>",
           std::function<void(const gidenBelgeDurumSorgulaResponse&)>(
               [](const gidenBelgeDurumSorgulaResponse& a) {
                   EXPECT_EQ(a.return_.Get().aciklama.Get(), "Ret & <neden>");
                   EXPECT_EQ(a.return_.Get().durum, 3);
                   EXPECT_EQ(a.return_.Get().gonderimDurumu, 0);
                   EXPECT_EQ(a.return_.Get().yanitDurumu, -1);
               })),
        Op(&S::gelenBelgeleriAl),
        Op(&S::faturaTarihcesiSorgula),
        Op(&S::gelenBelgeEkleriAl),
        Op(&S::gidenBelgeEkleriAl),
        Op(&S::kayitliKullaniciListeleExtended),
        Op(&S::kayitliKullaniciListeleExtendedVknTckn),
        Op(&S::kayitliKullaniciListeleExtendedTime),
        Op(&S::gidenBelgeleriListele),
        Op(&S::cokluGidenBelgeDurumSorgula, several, {}, {},
           "<parametreler><belgeNoList><vergiTcKimlikNoListesi>ABC2024000000001</vergiTcKimlikNoListesi>"),
        Op(&S::gidenBelgeDurumSorgulaExt),
        Op(&S::gidenBelgeDurumSorgulaEttn),
        Op(&S::gidenBelgeDurumSorgulaYerelBelgeNo),
        Op(&S::gelenBelgeDurumSorgulaExt),
        Op(&S::gelenBelgeleriListeleExt),
        Op(&S::yereleAktarilacakBelgeleriAlExt),
        Op(&S::gelenBelgeleriAlExt),
        Op(&S::gelenBelgeleriAlExt2),
        Op(&S::belgeGonderExtInternal, belgeGonderExtInternal{}, {}, {}, "<arg1>0</arg1>"),
        Op(&S::belgeGonderExt, extended, "<belgeOid>oid-2</belgeOid>",
           std::function<void(const belgeGonderExtResponse&)>(
               [](const belgeGonderExtResponse& a) { EXPECT_EQ(a.belgeOid.Get(), "oid-2"); }),
           "<NS1:belgeGonderExt " + kConnector + "><parametreler><belgeNo>"),
        Op(&S::gelenBelgeXmlleriniAlExt),
        Op(&S::gelenBelgeleriIndirExt),
        // The tax numbers are the operation's repeated parameter, straight inside its element.
        Op(&S::efaturaKullaniciListesi, efaturaKullaniciListesi2{"1234567890", kHostile},
           "<return><efaturaKullaniciListesi><return><kamuKurulusu>true</kamuKurulusu><unvan>Ağ &amp; Şti"
           "</unvan></return></efaturaKullaniciListesi><vergiTcKimlikNo>1234567890</vergiTcKimlikNo></return>"
           "<return><vergiTcKimlikNo>Ağ</vergiTcKimlikNo></return>",
           std::function<void(const efaturaKullaniciListesiResponse&)>(
               [](const efaturaKullaniciListesiResponse& a) {
                   ASSERT_EQ(a.size(), 2u);
                   ASSERT_EQ(a[0].efaturaKullaniciListesi.Get().size(), 1u);
                   EXPECT_TRUE(a[0].efaturaKullaniciListesi.Get()[0].kamuKurulusu);
                   EXPECT_EQ(a[0].efaturaKullaniciListesi.Get()[0].unvan.Get(), "Ağ & Şti");
                   EXPECT_FALSE(a[1].efaturaKullaniciListesi.Stored());
                   EXPECT_EQ(a[1].vergiTcKimlikNo.Get(), "Ağ");
               }),
           "<SOAP-ENV:Body><NS1:efaturaKullaniciListesi " + kConnector +
               "><vergiTcKimlikNoListesi>1234567890</vergiTcKimlikNoListesi><vergiTcKimlikNoListesi>Ağ &amp; "
               "&lt;ışık&gt; &quot;tırnak&quot; 'tek'\tsekme\nsatır</vergiTcKimlikNoListesi>"
               "</NS1:efaturaKullaniciListesi></SOAP-ENV:Body>"),
        Op(&S::belgelerAlindi),
        Op(&S::belgeleriTekrarGonder),
        Op(&S::belgeleriTekrarGonderBelgeOid),
        Op(&S::belgeleriTekrarGonderYerelBelgeNo),
        Op(&S::gidenBelgeleriIndirEttn),
        Op(&S::gelenFaturalariArsiveKaldir),
        Op(&S::gidenFaturalariArsiveKaldir),
        Op(&S::kontorBilgisiGetir, credit,
           "<return><kalan>1250.75</kalan><kontorBirimi>ADET</kontorBirimi><kontorTipi>FATURA</kontorTipi>"
           "</return>",
           std::function<void(const kontorBilgisiGetirResponse&)>([](const kontorBilgisiGetirResponse& a) {
               EXPECT_EQ(a.return_.Get().kalan.Get().Text, "1250.75");
               EXPECT_TRUE(a.return_.Get().kontorBirimi.Get() == kontorBirimi::ADET);
               EXPECT_TRUE(a.return_.Get().kontorTipi.Get() == kontorTipi::FATURA);
               EXPECT_FALSE(a.return_.Get().toplamAlinan.Stored());
           }),
           "<vknTckn>1234567890</vknTckn><kontorTipi>FATURA</kontorTipi></NS1:kontorBilgisiGetir>"),
        Op(&S::temelKontrollerIleBelgeGonder),
        Op(&S::csXmlOnizleme),
        Op(&S::ublOnizleme),
        Op(&S::erpBilgileriBelirle),
        Op(&S::gelenTasinanBelgeleriIndir),
        Op(&S::gidenTasinanBelgeleriIndir),
    };
}

std::vector<OperationCase> EarsivCases() {
    using S = EarsivWebService;

    faturaOlustur invoice;
    // Text shaped like JSON whose & and < must be escaped inside the input element.
    invoice.input = std::string("{\"islemId\":\"Ağ & <x>\"}");
    invoice.fatura.Edit().belgeNo = std::string("ABC2024000000001");

    ePostaGonder mail;
    mail.input = kHostile;

    return {
        Op(&S::faturaIptalEt, faturaIptalEt{}, "<return><resultCode>AE00000</resultCode></return>",
           std::function<void(const faturaIptalEtResponse&)>([](const faturaIptalEtResponse& a) {
               EXPECT_EQ(a.return_.Get().resultCode.Get(), "AE00000");
               EXPECT_TRUE(a.return_.Get().resultExtra.empty());
           })),
        Op(&S::faturaOlustur, invoice,
           "<output><belgeNo>ABC2024000000001</belgeNo><ettn>u-1</ettn></output><return><resultCode>AE00000"
           "</resultCode><resultExtra><entry><key>uuid</key><value>u-1</value></entry></resultExtra>"
           "<resultText>Başarılı &amp; tamam</resultText></return>",
           std::function<void(const faturaOlusturResponse&)>([](const faturaOlusturResponse& a) {
               EXPECT_EQ(a.output.Get().ettn.Get(), "u-1");
               ASSERT_EQ(a.return_.Get().resultExtra.size(), 1u);
               EXPECT_EQ(a.return_.Get().resultExtra[0].value.Get(), "u-1");
               EXPECT_EQ(a.return_.Get().resultText.Get(), "Başarılı & tamam");
           }),
           // The connector's document record inside the e-archive request, its elements unqualified.
           "</input><fatura xmlns:NS2=\"http://service.connector.uut.cs.com.tr/\"><belgeNo>ABC2024000000001"
           "</belgeNo></fatura>"),
        Op(&S::faturaNoUret, faturaNoUret{}, "<output>ABC2024000000002</output>",
           std::function<void(const faturaNoUretResponse&)>([](const faturaNoUretResponse& a) {
               EXPECT_EQ(a.output.Get(), "ABC2024000000002");
               EXPECT_FALSE(a.return_.Stored());
           })),
        Op(&S::faturaSorgula),
        Op(&S::ePostaGonder, mail, {}, {}, "<tanimliEpostayaGonder>0</tanimliEpostayaGonder>"),
        Op(&S::aliciEpostaEkleSilGuncelle),
        Op(&S::ePostaDurumSorgula, ePostaDurumSorgula{}, "<outputDurum>GONDERILDI</outputDurum>",
           std::function<void(const ePostaDurumSorgulaResponse&)>([](const ePostaDurumSorgulaResponse& a) {
               EXPECT_EQ(a.outputDurum.Get(), "GONDERILDI");
               EXPECT_FALSE(a.outputEposta.Stored());
           })),
    };
}

class FinansbankOperation : public ::testing::TestWithParam<OperationCase> {};

std::string OperationName(const ::testing::TestParamInfo<OperationCase>& info) {
    return info.param.Name;
}

// Each operation reaches the service once, with the empty action, under its own element in its port's
// namespace; the service reads back the request as it went, and the answer is read as the service wrote it.
TEST_P(FinansbankOperation, GoesOutUnderItsNameAndReadsItsAnswer) {
    const OperationCase& c = GetParam();
    TestIntegratorServer server;
    // OnOther catches the /fb request and answers with the operation's response element in its
    // port's namespace, wrapping the case's Answer.
    server.OnOther(Reply::Envelope("<ns2:" + c.Name + "Response xmlns:ns2=\"" + c.Namespace + "\">" +
                                   c.Answer + "</ns2:" + c.Name + "Response>"));
    auto rio = std::make_shared<THTTPRIO>();
    rio->URL = server.Url("/fb");

    // Call returns the re-read request first and the given request second.
    const auto [readBack, sent] = c.Call(rio, server);

    const auto requests = server.Requests();
    // Exactly one request per operation; BodyElement must equal the operation name, and the body
    // element must carry the port namespace under NS1.
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].SoapAction, "");
    EXPECT_EQ(requests[0].BodyElement, c.Name);
    EXPECT_NE(requests[0].Body.find("<NS1:" + c.Name + " xmlns:NS1=\"" + c.Namespace + "\""),
              std::string::npos);
    EXPECT_EQ(readBack, sent);
    EXPECT_NE(requests[0].Body.find(c.Shows), std::string::npos) << requests[0].Body;
}

// Both tables share the one test body, and the instantiation prefixes keep the case names apart.
INSTANTIATE_TEST_SUITE_P(Connector, FinansbankOperation, ::testing::ValuesIn(ConnectorCases()),
                         OperationName);
INSTANTIATE_TEST_SUITE_P(Earsiv, FinansbankOperation, ::testing::ValuesIn(EarsivCases()), OperationName);

// The tables above hold every operation of both ports, in slot order.
TEST(FinansbankOperations, TheTablesCoverEveryOperationInSlotOrder) {
    // Collects the case names in table order. Comparing with the operation lists therefore checks
    // order too, so a new operation also needs a row in its place.
    const auto names = [](const std::vector<OperationCase>& cases) {
        std::vector<std::string> out;
        for (const OperationCase& c : cases) {
            out.push_back(c.Name);
        }
        return out;
    };
    EXPECT_EQ(names(ConnectorCases()), ConnectorServiceOperations());
    EXPECT_EQ(names(EarsivCases()), EarsivWebServiceOperations());
}

// The ports as the service knows them: every action is empty, the second description holds its 36 operations
// and raises the service's fault as the first description's exception, which the adapter catches; the user
// service's two operations reach the service under their own names.
TEST(FinansbankPorts, ActionsOperationsAndFaults) {
    // Asks each of the four ports, including the second description's, for the action of
    // belgeGonderExt.
    for (const auto* port : {&ConnectorServicePort(), &EarsivWebServicePort(), &UserServicePort(),
                             &einvoice::ConnectorServicePort()}) {
        EXPECT_EQ(platform::soap::SoapActionOf(*port, Operation("belgeGonderExt")), "");
    }
    EXPECT_EQ(ConnectorServiceOperations().size(), 47u);
    // ASSERT because front() below needs a non-empty list.
    ASSERT_EQ(einvoice::ConnectorServiceOperations().size(), 36u);
    EXPECT_EQ(einvoice::ConnectorServiceOperations().front(), "belgeGonderExt");
    // Every operation of the second description must also be one of the first description's 47.
    for (const std::string& name : einvoice::ConnectorServiceOperations()) {
        EXPECT_NE(std::find(ConnectorServiceOperations().begin(), ConnectorServiceOperations().end(), name),
                  ConnectorServiceOperations().end())
            << name;
    }

    TestIntegratorServer server;
    server.On("/fault", Reply::Fault("İşlem başarısız",
                                     "<ns2:Exception xmlns:ns2=\"http://service.connector.uut.cs.com.tr/\">"
                                     "<message>Belge &amp; &lt;hatalı&gt;</message></ns2:Exception>"));
    // Any path other than /fault gets an empty wsLoginResponse envelope, which the user calls
    // below reach.
    server.OnOther(
        Reply::Envelope("<ns2:wsLoginResponse xmlns:ns2=\"http://service.user.uut.cs.com.tr/\"/>"));
    auto rio = std::make_shared<THTTPRIO>();
    rio->URL = server.Url("/fault");
    // The call must throw; reaching ADD_FAILURE means the fault was read as an answer.
    try {
        rio->Call<einvoice::belgeGonderExtResponse>(einvoice::ConnectorServicePort(),
                                                    Operation("belgeGonderExt"),
                                                    {Part::Body(einvoice::belgeGonderExt{})});
        ADD_FAILURE() << "no fault raised";
    } catch (const Exception& fault) {
        // The fault string and the message detail arrive unescaped.
        EXPECT_EQ(fault.FaultString, "İşlem başarısız");
        EXPECT_EQ(fault.message_.Get(), "Belge & <hatalı>");
    }

    auto user = std::make_shared<THTTPRIO>();
    user->URL = server.Url("/user");
    // Only the recorded body element and action are checked, for both wsLogin and logout.
    UserService(user).wsLogin(wsLogin{});
    EXPECT_EQ(server.LastRequest().BodyElement, "wsLogin");
    UserService(user).logout(logout{});
    EXPECT_EQ(server.LastRequest().BodyElement, "logout");
    EXPECT_EQ(server.LastRequest().SoapAction, "");
}

}  // namespace
}  // namespace morvant::integrators::finansbank
