/*
 * Declares typed SOAP bindings for two services, a connector port and an e-archive port, built on
 * the platform Binding and Method templates. Each class takes a shared THTTPRIO proxy and passes
 * it, together with its static Port, to the Binding base. It then declares one Method member per
 * operation, typed as response-of-request and registered with the binding under its operation
 * name. The free functions, defined in the matching source file, return the shared operation lists
 * and ports. A caller builds one binding per proxy and then uses a member such as belgeGonderExt,
 * whose request and response types are declared outside this file.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "integrators/finansbank/FB_earsivMessages.h"
#include "platform/soap/Client.h"
#include "platform/soap/Method.h"
#include "platform/soap/THTTPRIO.h"

// FINANSBANK's connector service (e-invoices) and e-archive service. The adapter writes the two requests it
// sends itself (belgeGonderExt, faturaOlustur); the other operations can be called as declared.
namespace morvant::integrators::finansbank {

using platform::soap::BodyStyle;
using platform::soap::Method;
using platform::soap::Operation;

// The 47 operations of the connector port and the 7 of the e-archive port, in slot order.
const std::vector<std::string>& ConnectorServiceOperations();
const std::vector<std::string>& EarsivWebServiceOperations();
// Both return a reference to a static Port created on the first call, so the reference passed to
// Binding stays valid for the program's lifetime.
const platform::soap::Port& ConnectorServicePort();
const platform::soap::Port& EarsivWebServicePort();

// The connector port on one proxy, its operations in slot order. A request is the operation's element, its
// parameters inside without namespace.
class ConnectorService : public platform::soap::Binding {
  public:
    // Moving Rio into the base avoids an extra shared_ptr copy and its reference-count increment,
    // and explicit stops a bare shared_ptr from converting into a binding. The Binding base is
    // constructed before any member, so every Method initializer below already has a complete
    // Binding when it is given *this.
    explicit ConnectorService(std::shared_ptr<const platform::soap::THTTPRIO> Rio)
        : Binding(std::move(Rio), ConnectorServicePort()) {}

    // Each request type is written as finansbank::X because the member has the same name as its
    // request type. Inside the class, an unqualified name whose meaning changes once the member is
    // declared makes the program ill-formed, so the qualifier pins the type. Response types need
    // no qualifier because no member shares their names. Members are declared in the order of
    // ConnectorServiceOperations.
    Method<belgeGonderResponse(finansbank::belgeGonder)> belgeGonder{*this, "belgeGonder"};
    Method<gelenBelgeDurumSorgulaResponse(finansbank::gelenBelgeDurumSorgula)> gelenBelgeDurumSorgula{
        *this, "gelenBelgeDurumSorgula"};
    Method<gelenBelgeleriListeleResponse(finansbank::gelenBelgeleriListele)> gelenBelgeleriListele{
        *this, "gelenBelgeleriListele"};
    Method<yereleAktarilacakBelgeleriAlResponse(finansbank::yereleAktarilacakBelgeleriAl)>
        yereleAktarilacakBelgeleriAl{*this, "yereleAktarilacakBelgeleriAl"};
    Method<gelenBelgeXmlleriniAlResponse(finansbank::gelenBelgeXmlleriniAl)> gelenBelgeXmlleriniAl{
        *this, "gelenBelgeXmlleriniAl"};
    Method<efaturaKullanicisiResponse(finansbank::efaturaKullanicisi)> efaturaKullanicisi{
        *this, "efaturaKullanicisi"};
    Method<eFaturaKayitliKullaniciListeleResponse(finansbank::eFaturaKayitliKullaniciListele)>
        eFaturaKayitliKullaniciListele{*this, "eFaturaKayitliKullaniciListele"};
    Method<gidenBelgeleriIndirResponse(finansbank::gidenBelgeleriIndir)> gidenBelgeleriIndir{
        *this, "gidenBelgeleriIndir"};
    Method<efaturaKullaniciBilgisiResponse(finansbank::efaturaKullaniciBilgisi)> efaturaKullaniciBilgisi{
        *this, "efaturaKullaniciBilgisi"};
    Method<gelenBelgeleriIndirResponse(finansbank::gelenBelgeleriIndir)> gelenBelgeleriIndir{
        *this, "gelenBelgeleriIndir"};
    Method<gidenBelgeDurumSorgulaResponse(finansbank::gidenBelgeDurumSorgula)> gidenBelgeDurumSorgula{
        *this, "gidenBelgeDurumSorgula"};
    Method<gelenBelgeleriAlResponse(finansbank::gelenBelgeleriAl)> gelenBelgeleriAl{*this,
                                                                                    "gelenBelgeleriAl"};
    Method<faturaTarihcesiSorgulaResponse(finansbank::faturaTarihcesiSorgula)> faturaTarihcesiSorgula{
        *this, "faturaTarihcesiSorgula"};
    Method<gelenBelgeEkleriAlResponse(finansbank::gelenBelgeEkleriAl)> gelenBelgeEkleriAl{
        *this, "gelenBelgeEkleriAl"};
    Method<gidenBelgeEkleriAlResponse(finansbank::gidenBelgeEkleriAl)> gidenBelgeEkleriAl{
        *this, "gidenBelgeEkleriAl"};
    Method<kayitliKullaniciListeleExtendedResponse(finansbank::kayitliKullaniciListeleExtended)>
        kayitliKullaniciListeleExtended{*this, "kayitliKullaniciListeleExtended"};
    Method<kayitliKullaniciListeleExtendedVknTcknResponse(finansbank::kayitliKullaniciListeleExtendedVknTckn)>
        kayitliKullaniciListeleExtendedVknTckn{*this, "kayitliKullaniciListeleExtendedVknTckn"};
    Method<kayitliKullaniciListeleExtendedTimeResponse(finansbank::kayitliKullaniciListeleExtendedTime)>
        kayitliKullaniciListeleExtendedTime{*this, "kayitliKullaniciListeleExtendedTime"};
    Method<gidenBelgeleriListeleResponse(finansbank::gidenBelgeleriListele)> gidenBelgeleriListele{
        *this, "gidenBelgeleriListele"};
    Method<cokluGidenBelgeDurumSorgulaResponse(finansbank::cokluGidenBelgeDurumSorgula)>
        cokluGidenBelgeDurumSorgula{*this, "cokluGidenBelgeDurumSorgula"};
    Method<gidenBelgeDurumSorgulaExtResponse(finansbank::gidenBelgeDurumSorgulaExt)>
        gidenBelgeDurumSorgulaExt{*this, "gidenBelgeDurumSorgulaExt"};
    Method<gidenBelgeDurumSorgulaEttnResponse(finansbank::gidenBelgeDurumSorgulaEttn)>
        gidenBelgeDurumSorgulaEttn{*this, "gidenBelgeDurumSorgulaEttn"};
    Method<gidenBelgeDurumSorgulaYerelBelgeNoResponse(finansbank::gidenBelgeDurumSorgulaYerelBelgeNo)>
        gidenBelgeDurumSorgulaYerelBelgeNo{*this, "gidenBelgeDurumSorgulaYerelBelgeNo"};
    Method<gelenBelgeDurumSorgulaExtResponse(finansbank::gelenBelgeDurumSorgulaExt)>
        gelenBelgeDurumSorgulaExt{*this, "gelenBelgeDurumSorgulaExt"};
    Method<gelenBelgeleriListeleExtResponse(finansbank::gelenBelgeleriListeleExt)> gelenBelgeleriListeleExt{
        *this, "gelenBelgeleriListeleExt"};
    Method<yereleAktarilacakBelgeleriAlExtResponse(finansbank::yereleAktarilacakBelgeleriAlExt)>
        yereleAktarilacakBelgeleriAlExt{*this, "yereleAktarilacakBelgeleriAlExt"};
    Method<gelenBelgeleriAlExtResponse(finansbank::gelenBelgeleriAlExt)> gelenBelgeleriAlExt{
        *this, "gelenBelgeleriAlExt"};
    Method<gelenBelgeleriAlExt2Response(finansbank::gelenBelgeleriAlExt2)> gelenBelgeleriAlExt2{
        *this, "gelenBelgeleriAlExt2"};
    Method<belgeGonderExtInternalResponse(finansbank::belgeGonderExtInternal)> belgeGonderExtInternal{
        *this, "belgeGonderExtInternal"};
    Method<belgeGonderExtResponse(finansbank::belgeGonderExt)> belgeGonderExt{*this, "belgeGonderExt"};
    Method<gelenBelgeXmlleriniAlExtResponse(finansbank::gelenBelgeXmlleriniAlExt)> gelenBelgeXmlleriniAlExt{
        *this, "gelenBelgeXmlleriniAlExt"};
    Method<gelenBelgeleriIndirExtResponse(finansbank::gelenBelgeleriIndirExt)> gelenBelgeleriIndirExt{
        *this, "gelenBelgeleriIndirExt"};
    // The tax numbers travel as repeated parameters of the operation's element.
    Method<efaturaKullaniciListesiResponse(efaturaKullaniciListesi2)> efaturaKullaniciListesi{
        *this, Operation("efaturaKullaniciListesi", BodyStyle::Rpc), {"vergiTcKimlikNoListesi"}};
    // From here on, the members return to the plain form that takes only *this and an operation
    // name. efaturaKullaniciListesi, just above, is the only member that passes an Operation with
    // BodyStyle::Rpc and a parameter name list. Its request type, efaturaKullaniciListesi2, needs
    // no finansbank:: qualifier because no member has that name.
    Method<belgelerAlindiResponse(finansbank::belgelerAlindi)> belgelerAlindi{*this, "belgelerAlindi"};
    Method<belgeleriTekrarGonderResponse(finansbank::belgeleriTekrarGonder)> belgeleriTekrarGonder{
        *this, "belgeleriTekrarGonder"};
    Method<belgeleriTekrarGonderBelgeOidResponse(finansbank::belgeleriTekrarGonderBelgeOid)>
        belgeleriTekrarGonderBelgeOid{*this, "belgeleriTekrarGonderBelgeOid"};
    Method<belgeleriTekrarGonderYerelBelgeNoResponse(finansbank::belgeleriTekrarGonderYerelBelgeNo)>
        belgeleriTekrarGonderYerelBelgeNo{*this, "belgeleriTekrarGonderYerelBelgeNo"};
    Method<gidenBelgeleriIndirEttnResponse(finansbank::gidenBelgeleriIndirEttn)> gidenBelgeleriIndirEttn{
        *this, "gidenBelgeleriIndirEttn"};
    Method<gelenFaturalariArsiveKaldirResponse(finansbank::gelenFaturalariArsiveKaldir)>
        gelenFaturalariArsiveKaldir{*this, "gelenFaturalariArsiveKaldir"};
    Method<gidenFaturalariArsiveKaldirResponse(finansbank::gidenFaturalariArsiveKaldir)>
        gidenFaturalariArsiveKaldir{*this, "gidenFaturalariArsiveKaldir"};
    Method<kontorBilgisiGetirResponse(finansbank::kontorBilgisiGetir)> kontorBilgisiGetir{
        *this, "kontorBilgisiGetir"};
    Method<temelKontrollerIleBelgeGonderResponse(finansbank::temelKontrollerIleBelgeGonder)>
        temelKontrollerIleBelgeGonder{*this, "temelKontrollerIleBelgeGonder"};
    Method<csXmlOnizlemeResponse(finansbank::csXmlOnizleme)> csXmlOnizleme{*this, "csXmlOnizleme"};
    Method<ublOnizlemeResponse(finansbank::ublOnizleme)> ublOnizleme{*this, "ublOnizleme"};
    Method<erpBilgileriBelirleResponse(finansbank::erpBilgileriBelirle)> erpBilgileriBelirle{
        *this, "erpBilgileriBelirle"};
    Method<gelenTasinanBelgeleriIndirResponse(finansbank::gelenTasinanBelgeleriIndir)>
        gelenTasinanBelgeleriIndir{*this, "gelenTasinanBelgeleriIndir"};
    // gidenTasinanBelgeleriIndir is also the last entry of ConnectorServiceOperations, so a new
    // connector operation goes after it in both places.
    Method<gidenTasinanBelgeleriIndirResponse(finansbank::gidenTasinanBelgeleriIndir)>
        gidenTasinanBelgeleriIndir{*this, "gidenTasinanBelgeleriIndir"};
};

// The e-archive port on one proxy, its operations in slot order.
class EarsivWebService : public platform::soap::Binding {
  public:
    // Built the same way as ConnectorService but with EarsivWebServicePort, so these calls use
    // kFbEarsivNs. One proxy can back both bindings, since each constructor receives its own
    // shared_ptr to the same const THTTPRIO.
    explicit EarsivWebService(std::shared_ptr<const platform::soap::THTTPRIO> Rio)
        : Binding(std::move(Rio), EarsivWebServicePort()) {}

    // These seven members follow the order of EarsivWebServiceOperations. Here too each request
    // type carries finansbank:: because the member of the same name would otherwise take over that
    // name inside the class.
    Method<faturaIptalEtResponse(finansbank::faturaIptalEt)> faturaIptalEt{*this, "faturaIptalEt"};
    Method<faturaOlusturResponse(finansbank::faturaOlustur)> faturaOlustur{*this, "faturaOlustur"};
    Method<faturaNoUretResponse(finansbank::faturaNoUret)> faturaNoUret{*this, "faturaNoUret"};
    Method<faturaSorgulaResponse(finansbank::faturaSorgula)> faturaSorgula{*this, "faturaSorgula"};
    Method<ePostaGonderResponse(finansbank::ePostaGonder)> ePostaGonder{*this, "ePostaGonder"};
    Method<aliciEpostaEkleSilGuncelleResponse(finansbank::aliciEpostaEkleSilGuncelle)>
        aliciEpostaEkleSilGuncelle{*this, "aliciEpostaEkleSilGuncelle"};
    // ePostaDurumSorgula closes both this class and the e-archive name list, so additions belong
    // after it in each.
    Method<ePostaDurumSorgulaResponse(finansbank::ePostaDurumSorgula)> ePostaDurumSorgula{
        *this, "ePostaDurumSorgula"};
};

}  // namespace morvant::integrators::finansbank
