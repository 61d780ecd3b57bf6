#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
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

const std::string kHostile = "Ağ & <ışık> \"tırnak\" 'tek'\tsekme\nsatır";
const std::string kConnector = "xmlns:NS1=\"http://service.connector.uut.cs.com.tr/\"";

template <class T>
std::string Written(const Port& port, const T& message) {
    return BuildRequest(port, Operation("echo"), {Part::Body(message)});
}

// A service that answers every request with the request itself.
class EchoService {
  public:
    EchoService() {
        server_.On("/echo", [](const RecordedRequest& request) {
            return Reply{200, "text/xml; charset=utf-8", request.Body, {}};
        });
    }
    std::shared_ptr<THTTPRIO> Proxy() const {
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

template <class T>
MessageCase Message(std::string name, const Port& port, T message, std::function<void(const T&)> check = {},
                    std::string shows = {}) {
    MessageCase c{std::move(name), {}, std::move(shows)};
    c.Run = [&port, message, check](const EchoService& service) {
        const T got = service.Proxy()->Call<T>(port, Operation("echo"), {Part::Body(message)});
        if (check) {
            check(got);
        }
        return std::make_pair(service.Last().Body, Written(port, got));
    };
    return c;
}

std::vector<MessageCase> Cases() {
    const Port& connector = ConnectorServicePort();
    const Port& earsiv = EarsivWebServicePort();

    kontorBilgisiGetirResponse credit;
    kalanKontorBilgisi& left = credit.return_.Edit();
    left.kalan = Decimal{"12.50"};
    left.kontorBirimi = kontorBirimi::MB;
    left.kontorTipi = Enum<kontorTipi>::Unknown("KONTOR&X");
    left.vknTckn = kHostile;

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

    efaturaKullaniciListesiResponse2 registered(1);
    registered[0].vergiTcKimlikNo = std::string("1234567890");
    registered[0].efaturaKullaniciListesi.Edit().emplace_back().kamuKurulusu = true;
    mukellefEFaturaKayit taxpayer = registered[0];

    gelenBelgeleriAlExt2 byEntries;
    byEntries.parametreler.push_back({});
    byEntries.parametreler.back().key = std::string("BELGE_TURU");

    gelenBelgeDurumSorgulaExtResponse incoming;
    incoming.return_.Edit().siraNo = 9007199254740993;

    faturaOlusturResponse created;
    created.output.Edit().belgeNo = std::string("ABC2024000000001");
    created.return_.Edit().resultCode = std::string("AE00000");
    created.return_.Edit().resultExtra.push_back({});
    created.return_.Edit().resultExtra.back().key = std::string("uuid");
    created.return_.Edit().resultText = kHostile;

    ePostaGonder mail;
    mail.input = kHostile;

    einvoice::kontorBilgisiGetirResponse shortCredit;
    shortCredit.return_.Edit().kontorBirimi = einvoice::kontorBirimi::TL;
    shortCredit.return_.Edit().toplamAlinan = Decimal{"-0.000001"};

    einvoice::gelenBelgeleriListeleExt listing;
    listing.parametreler.Edit().ettn = std::vector<std::string>{"e-1"};
    listing.parametreler.Edit().vergiTcKimlikNo = std::string("1234567890");

    einvoice::gidenBelgeDurumSorgulaEttnResponse shortStatus;
    shortStatus.return_.Edit().yerelBelgeOid = std::string("oid");

    wsLogin login;
    login.userId = std::string("kullanıcı");
    login.password = kHostile;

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

TEST_P(FinansbankMessage, TravelsAndReadsBackAsItWent) {
    EchoService service;
    const auto [sent, reread] = GetParam().Run(service);
    EXPECT_EQ(reread, sent);
    EXPECT_EQ(service.Last().SoapAction, "");
    EXPECT_NE(sent.find(GetParam().Shows), std::string::npos) << sent;
}

std::string CaseName(const ::testing::TestParamInfo<MessageCase>& info) {
    return info.param.Name;
}

INSTANTIATE_TEST_SUITE_P(Bindings, FinansbankMessage, ::testing::ValuesIn(Cases()), CaseName);

// The ports as the service knows them: every action is empty, the second description holds its 36 operations
// and raises the service's fault as the first description's exception, which the adapter catches; the user
// service's two operations reach the service under their own names.
TEST(FinansbankPorts, ActionsOperationsAndFaults) {
    for (const auto* port : {&ConnectorServicePort(), &EarsivWebServicePort(), &UserServicePort(),
                             &einvoice::ConnectorServicePort()}) {
        EXPECT_EQ(platform::soap::SoapActionOf(*port, Operation("belgeGonderExt")), "");
    }
    EXPECT_EQ(ConnectorServiceOperations().size(), 47u);
    ASSERT_EQ(einvoice::ConnectorServiceOperations().size(), 36u);
    EXPECT_EQ(einvoice::ConnectorServiceOperations().front(), "belgeGonderExt");
    for (const std::string& name : einvoice::ConnectorServiceOperations()) {
        EXPECT_NE(std::find(ConnectorServiceOperations().begin(), ConnectorServiceOperations().end(), name),
                  ConnectorServiceOperations().end())
            << name;
    }

    TestIntegratorServer server;
    server.On("/fault", Reply::Fault("İşlem başarısız",
                                     "<ns2:Exception xmlns:ns2=\"http://service.connector.uut.cs.com.tr/\">"
                                     "<message>Belge &amp; &lt;hatalı&gt;</message></ns2:Exception>"));
    server.OnOther(
        Reply::Envelope("<ns2:wsLoginResponse xmlns:ns2=\"http://service.user.uut.cs.com.tr/\"/>"));
    auto rio = std::make_shared<THTTPRIO>();
    rio->URL = server.Url("/fault");
    try {
        rio->Call<einvoice::belgeGonderExtResponse>(einvoice::ConnectorServicePort(),
                                                    Operation("belgeGonderExt"),
                                                    {Part::Body(einvoice::belgeGonderExt{})});
        ADD_FAILURE() << "no fault raised";
    } catch (const Exception& fault) {
        EXPECT_EQ(fault.FaultString, "İşlem başarısız");
        EXPECT_EQ(fault.message_.Get(), "Belge & <hatalı>");
    }

    auto user = std::make_shared<THTTPRIO>();
    user->URL = server.Url("/user");
    UserService(user).wsLogin(wsLogin{});
    EXPECT_EQ(server.LastRequest().BodyElement, "wsLogin");
    UserService(user).logout(logout{});
    EXPECT_EQ(server.LastRequest().BodyElement, "logout");
    EXPECT_EQ(server.LastRequest().SoapAction, "");
}

}  // namespace
}  // namespace morvant::integrators::finansbank
