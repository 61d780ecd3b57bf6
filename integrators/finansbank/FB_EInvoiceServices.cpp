/*
 * Supplies two function-local statics for the second connector-service description: the ordered
 * list of its operation names and the SOAP port that carries them. Each static is built on first
 * call, only once even with concurrent callers, and the returned references stay valid until the
 * program exits. The message types that go with these operations are declared in the header; this
 * file only holds the operation table and the port.
 */
#include "integrators/finansbank/FB_EInvoiceServices.h"

namespace morvant::integrators::finansbank::einvoice {

// A name's position in the vector is its slot. Inserting or reordering entries shifts the slot of
// every later operation, while appending keeps the existing slots.
const std::vector<std::string>& ConnectorServiceOperations() {
    // Holds 36 names, with belgeGonderExt at slot 0 and erpBilgileriBelirle at slot 35. The Ext,
    // Ettn, YerelBelgeNo, BelgeOid and 2 variants are separate entries, each with its own slot.
    static const std::vector<std::string> operations = {"belgeGonderExt",
                                                        "cokluGidenBelgeDurumSorgula",
                                                        "gidenBelgeDurumSorgulaExt",
                                                        "gidenBelgeDurumSorgula",
                                                        "gidenBelgeDurumSorgulaEttn",
                                                        "gidenBelgeDurumSorgulaYerelBelgeNo",
                                                        "gelenBelgeDurumSorgulaExt",
                                                        "gelenBelgeDurumSorgula",
                                                        "gelenBelgeleriListeleExt",
                                                        "gelenBelgeleriListele",
                                                        "yereleAktarilacakBelgeleriAl",
                                                        "yereleAktarilacakBelgeleriAlExt",
                                                        "gelenBelgeleriAlExt",
                                                        "gelenBelgeleriAlExt2",
                                                        "gelenBelgeleriAl",
                                                        "belgeGonder",
                                                        "efaturaKullanicisi",
                                                        "eFaturaKayitliKullaniciListele",
                                                        "gelenBelgeXmlleriniAl",
                                                        "gelenBelgeXmlleriniAlExt",
                                                        "gelenBelgeleriIndirExt",
                                                        "gelenBelgeleriIndir",
                                                        "gidenBelgeleriIndir",
                                                        "efaturaKullaniciBilgisi",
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
                                                        "erpBilgileriBelirle"};
    // Returns a reference to the static, so no copy of the strings is made per call.
    return operations;
}

// Built once like the operation list, and the returned reference is shared by every caller.
const platform::soap::Port& ConnectorServicePort() {
    // SOAP 1.1 is fixed for this port. The fault list has exactly one entry, so
    // finansbank::Exception is the only fault type registered here.
    static const platform::soap::Port port(kFbConnectorNs, platform::soap::SoapVersion::Soap11, "",
                                           {platform::soap::FaultOf<finansbank::Exception>()});
    return port;
}

}  // namespace morvant::integrators::finansbank::einvoice
