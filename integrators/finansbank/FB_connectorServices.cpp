/*
 * Holds the operation name lists and SOAP port descriptions used by the connector and e-archive
 * bindings declared in the header. Each accessor builds its object once, as a function-local
 * static, on the first call. After that it hands out a const reference to the same instance, which
 * stays valid until the program exits. The binding classes pass the port objects to their Binding
 * base, and the name lists follow the order in which those classes declare their Method members.
 * The two ports differ only in their namespace constant.
 */
#include "integrators/finansbank/FB_connectorServices.h"

namespace morvant::integrators::finansbank {

// C++11 guarantees that a local static is initialized only once, even when several threads make
// the first call at the same moment, so no lock is needed here. The names run in the same order as
// the Method members of ConnectorService. An operation added to one should go at the matching
// position in the other.
const std::vector<std::string>& ConnectorServiceOperations() {
    static const std::vector<std::string> operations = {"belgeGonder",
                                                        "gelenBelgeDurumSorgula",
                                                        "gelenBelgeleriListele",
                                                        "yereleAktarilacakBelgeleriAl",
                                                        "gelenBelgeXmlleriniAl",
                                                        "efaturaKullanicisi",
                                                        "eFaturaKayitliKullaniciListele",
                                                        "gidenBelgeleriIndir",
                                                        "efaturaKullaniciBilgisi",
                                                        "gelenBelgeleriIndir",
                                                        "gidenBelgeDurumSorgula",
                                                        "gelenBelgeleriAl",
                                                        "faturaTarihcesiSorgula",
                                                        "gelenBelgeEkleriAl",
                                                        "gidenBelgeEkleriAl",
                                                        "kayitliKullaniciListeleExtended",
                                                        "kayitliKullaniciListeleExtendedVknTckn",
                                                        "kayitliKullaniciListeleExtendedTime",
                                                        "gidenBelgeleriListele",
                                                        "cokluGidenBelgeDurumSorgula",
                                                        "gidenBelgeDurumSorgulaExt",
                                                        "gidenBelgeDurumSorgulaEttn",
                                                        "gidenBelgeDurumSorgulaYerelBelgeNo",
                                                        "gelenBelgeDurumSorgulaExt",
                                                        "gelenBelgeleriListeleExt",
                                                        "yereleAktarilacakBelgeleriAlExt",
                                                        "gelenBelgeleriAlExt",
                                                        "gelenBelgeleriAlExt2",
                                                        "belgeGonderExtInternal",
                                                        "belgeGonderExt",
                                                        "gelenBelgeXmlleriniAlExt",
                                                        "gelenBelgeleriIndirExt",
                                                        "efaturaKullaniciListesi",
                                                        "belgelerAlindi",
                                                        "belgeleriTekrarGonder",
                                                        "belgeleriTekrarGonderBelgeOid",
                                                        "belgeleriTekrarGonderYerelBelgeNo",
                                                        "gidenBelgeleriIndirEttn",
                                                        "gelenFaturalariArsiveKaldir",
                                                        "gidenFaturalariArsiveKaldir",
                                                        "kontorBilgisiGetir",
                                                        "temelKontrollerIleBelgeGonder",
                                                        "csXmlOnizleme",
                                                        "ublOnizleme",
                                                        "erpBilgileriBelirle",
                                                        "gelenTasinanBelgeleriIndir",
                                                        "gidenTasinanBelgeleriIndir"};
    return operations;
}

// Uses the same build-once pattern for the e-archive port. Its names follow the member order of
// EarsivWebService, from faturaIptalEt down to ePostaDurumSorgula.
const std::vector<std::string>& EarsivWebServiceOperations() {
    static const std::vector<std::string> operations = {"faturaIptalEt",     "faturaOlustur",
                                                        "faturaNoUret",      "faturaSorgula",
                                                        "ePostaGonder",      "aliciEpostaEkleSilGuncelle",
                                                        "ePostaDurumSorgula"};
    return operations;
}

// Both ports use SOAP 1.1, an empty string as the third argument and a fault list with a single
// entry, FaultOf<Exception>. Exception is therefore the only fault type registered for either
// port.
const platform::soap::Port& ConnectorServicePort() {
    static const platform::soap::Port port(kFbConnectorNs, platform::soap::SoapVersion::Soap11, "",
                                           {platform::soap::FaultOf<Exception>()});
    return port;
}

const platform::soap::Port& EarsivWebServicePort() {
    // Differs from the connector port only in taking kFbEarsivNs as its namespace.
    // EarsivWebService hands this reference to its Binding base, and the reference stays valid
    // because the static lives until program exit.
    static const platform::soap::Port port(kFbEarsivNs, platform::soap::SoapVersion::Soap11, "",
                                           {platform::soap::FaultOf<Exception>()});
    return port;
}

}  // namespace morvant::integrators::finansbank
