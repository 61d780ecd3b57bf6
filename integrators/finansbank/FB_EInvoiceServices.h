/*
 * Declares the SOAP message types for a second description of the connector service. Messages it
 * shares with the first description come in through using-declarations, and only the differing
 * ones are defined here. Each defined message follows one pattern: a struct with a 2 or 3 suffix
 * holds the fields, and an unsuffixed struct derives from it without adding fields, both bound to
 * the same element name in kFbConnectorNs. Every field declared here is wrapped in Opt, so any of
 * them may be left unset. The operation list and port declared at the end are defined in the
 * matching .cpp file.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "integrators/finansbank/FB_connectorServices.h"

// A second, smaller description of FINANSBANK's connector service: 36 of its operations and the messages they
// use, in the same namespace. Nothing calls it; the adapter works with the first description. Most of its
// messages are the first description's own; what the service described differently here is declared apart:
// the credit enumerations without their last value, gidenBelgeDurumv3 directly on gidenBelgeDurum, the
// incoming-document parameters without the invoice-date range, csXmlOnizleme without the stylesheet name,
// and the messages that hold these.
namespace morvant::integrators::finansbank::einvoice {

// ---- the messages that are the same as the first description's
using finansbank::belge;
using finansbank::belgeGonder;
using finansbank::belgeGonder2;
using finansbank::belgeGonderExt;
using finansbank::belgeGonderExt2;
using finansbank::belgeGonderExtResponse;
using finansbank::belgeGonderExtResponse2;
using finansbank::belgeGonderResponse;
using finansbank::belgeGonderResponse2;
using finansbank::belgelerAlindi;
using finansbank::belgelerAlindi2;
using finansbank::belgelerAlindiResponse;
using finansbank::belgelerAlindiResponse2;
using finansbank::belgeleriTekrarGonder;
using finansbank::belgeleriTekrarGonder2;
using finansbank::belgeleriTekrarGonderBelgeOid;
using finansbank::belgeleriTekrarGonderBelgeOid2;
using finansbank::belgeleriTekrarGonderBelgeOidResponse;
using finansbank::belgeleriTekrarGonderBelgeOidResponse2;
using finansbank::belgeleriTekrarGonderResponse;
using finansbank::belgeleriTekrarGonderResponse2;
using finansbank::belgeleriTekrarGonderYerelBelgeNo;
using finansbank::belgeleriTekrarGonderYerelBelgeNo2;
using finansbank::belgeleriTekrarGonderYerelBelgeNoResponse;
using finansbank::belgeleriTekrarGonderYerelBelgeNoResponse2;
using finansbank::belgev2;
using finansbank::cokluGidenBelgeDurumSorgula;
using finansbank::cokluGidenBelgeDurumSorgula2;
using finansbank::cokluGidenBelgeDurumSorgulaResponse2;
using finansbank::csXmlOnizlemeResponse;
using finansbank::csXmlOnizlemeResponse2;
using finansbank::eFaturaKayitliKullaniciListele;
using finansbank::eFaturaKayitliKullaniciListele2;
using finansbank::eFaturaKayitliKullaniciListeleResponse2;
using finansbank::eFaturaKullanici;
using finansbank::efaturaKullaniciBilgisi;
using finansbank::efaturaKullaniciBilgisi2;
using finansbank::efaturaKullaniciBilgisiResponse2;
using finansbank::efaturaKullaniciListesi2;
using finansbank::efaturaKullaniciListesiResponse2;
using finansbank::efaturaKullanicisi;
using finansbank::efaturaKullanicisi2;
using finansbank::efaturaKullanicisiResponse;
using finansbank::efaturaKullanicisiResponse2;
using finansbank::ekBilgiler;
using finansbank::entry;
using finansbank::entry2;
using finansbank::erpBilgileri;
using finansbank::erpBilgileriBelirle;
using finansbank::erpBilgileriBelirle2;
using finansbank::erpBilgileriBelirleResponse;
using finansbank::erpBilgileriBelirleResponse2;
using finansbank::Exception;
using finansbank::Exception2;
using finansbank::gelenBelgeDurum;
using finansbank::gelenBelgeDurumSorgula;
using finansbank::gelenBelgeDurumSorgula2;
using finansbank::gelenBelgeDurumSorgulaExt;
using finansbank::gelenBelgeDurumSorgulaExt2;
using finansbank::gelenBelgeDurumSorgulaExtResponse;
using finansbank::gelenBelgeDurumSorgulaExtResponse2;
using finansbank::gelenBelgeDurumSorgulaResponse;
using finansbank::gelenBelgeDurumSorgulaResponse2;
using finansbank::gelenBelgeDurumv2;
using finansbank::gelenBelgeleriAl;
using finansbank::gelenBelgeleriAl2;
using finansbank::gelenBelgeleriAlExt2;
using finansbank::gelenBelgeleriAlExt22;
using finansbank::gelenBelgeleriAlExt2Response2;
using finansbank::gelenBelgeleriAlExtResponse2;
using finansbank::gelenBelgeleriAlResponse2;
using finansbank::gelenBelgeleriIndir;
using finansbank::gelenBelgeleriIndir2;
using finansbank::gelenBelgeleriIndirExtResponse;
using finansbank::gelenBelgeleriIndirExtResponse2;
using finansbank::gelenBelgeleriIndirResponse;
using finansbank::gelenBelgeleriIndirResponse2;
using finansbank::gelenBelgeleriListele;
using finansbank::gelenBelgeleriListele2;
using finansbank::gelenBelgeleriListeleExtResponse2;
using finansbank::gelenBelgeleriListeleResponse2;
using finansbank::gelenBelgeXmlleriniAl;
using finansbank::gelenBelgeXmlleriniAl2;
using finansbank::gelenBelgeXmlleriniAlExtResponse;
using finansbank::gelenBelgeXmlleriniAlExtResponse2;
using finansbank::gelenBelgeXmlleriniAlResponse2;
using finansbank::gelenFaturalariArsiveKaldir;
using finansbank::gelenFaturalariArsiveKaldir2;
using finansbank::gelenFaturalariArsiveKaldirResponse;
using finansbank::gelenFaturalariArsiveKaldirResponse2;
using finansbank::gidenBelgeDurum;
using finansbank::gidenBelgeDurumParametreleri;
using finansbank::gidenBelgeDurumSorgula;
using finansbank::gidenBelgeDurumSorgula2;
using finansbank::gidenBelgeDurumSorgulaEttn;
using finansbank::gidenBelgeDurumSorgulaEttn2;
using finansbank::gidenBelgeDurumSorgulaExt;
using finansbank::gidenBelgeDurumSorgulaExt2;
using finansbank::gidenBelgeDurumSorgulaExtResponse;
using finansbank::gidenBelgeDurumSorgulaExtResponse2;
using finansbank::gidenBelgeDurumSorgulaResponse;
using finansbank::gidenBelgeDurumSorgulaResponse2;
using finansbank::gidenBelgeDurumSorgulaYerelBelgeNo;
using finansbank::gidenBelgeDurumSorgulaYerelBelgeNo2;
using finansbank::gidenBelgeDurumv2;
using finansbank::gidenBelgeleriIndir;
using finansbank::gidenBelgeleriIndir2;
using finansbank::gidenBelgeleriIndirEttn;
using finansbank::gidenBelgeleriIndirEttn2;
using finansbank::gidenBelgeleriIndirEttnResponse;
using finansbank::gidenBelgeleriIndirEttnResponse2;
using finansbank::gidenBelgeleriIndirResponse;
using finansbank::gidenBelgeleriIndirResponse2;
using finansbank::gidenBelgeParametreleri;
using finansbank::gidenFaturalariArsiveKaldir;
using finansbank::gidenFaturalariArsiveKaldir2;
using finansbank::gidenFaturalariArsiveKaldirResponse;
using finansbank::gidenFaturalariArsiveKaldirResponse2;
using finansbank::kontorBilgisiGetir;
using finansbank::kontorBilgisiGetir2;
using finansbank::mukellefEFaturaKayit;
using finansbank::parametreler;
using finansbank::serviceReturnType;
using finansbank::serviceReturnType2;
using finansbank::temelKontrollerIleBelgeGonder;
using finansbank::temelKontrollerIleBelgeGonder2;
using finansbank::temelKontrollerIleBelgeGonderResponse;
using finansbank::temelKontrollerIleBelgeGonderResponse2;
using finansbank::yereleAktarilacakBelgeleriAl;
using finansbank::yereleAktarilacakBelgeleriAl2;
using finansbank::yereleAktarilacakBelgeleriAlExtResponse2;
using finansbank::yereleAktarilacakBelgeleriAlResponse2;

// ---- what differs
MORVANT_SOAP_ENUMERATION(kontorBirimi, kFbConnectorNs, "kontorBirimi", ADET, TL);

// Five credit types, against the two units in kontorBirimi above. Within this header, both
// enumerations are used only by kalanKontorBilgisi.
MORVANT_SOAP_ENUMERATION(kontorTipi, kFbConnectorNs, "kontorTipi", FATURA, DEFTER, KEP, KEPSMS, ARSIV);

// Adds one optional string, yerelBelgeOid, to what gidenBelgeDurum carries. Both status-query
// responses below return this type, so a field added here appears in both.
MORVANT_SOAP_UNQUALIFIED_DERIVED_STRUCT(gidenBelgeDurumv3, gidenBelgeDurum, kFbConnectorNs,
                                        "gidenBelgeDurumv3",
                                        (Opt<std::string>, yerelBelgeOid));

// The fields are listed alphabetically, and any of them may be left unset. The three list fields
// share the same trailing macro arguments. sonAlinanBelgeSiraNumarasi is kept as a string rather
// than a number. All five incoming-document requests defined below carry this struct as their
// parametreler field.
MORVANT_SOAP_UNQUALIFIED_STRUCT(gelenBelgeParametreleri, kFbConnectorNs, "gelenBelgeParametreleri",
                                (Opt<std::vector<std::string>>, alanEtiket, "alanEtiket", 0,
                                 "vergiTcKimlikNoListesi"),
                                (Opt<std::string>, belgeTuru),
                                (Opt<std::vector<std::string>>, ettn, "ettn", 0, "vergiTcKimlikNoListesi"),
                                (Opt<std::vector<std::string>>, gonderenEtiket, "gonderenEtiket", 0,
                                 "vergiTcKimlikNoListesi"),
                                (Opt<std::string>, sonAlinanBelgeSiraNumarasi),
                                (Opt<std::string>, vergiTcKimlikNo));

// The three amounts, kalan, limitAsimMiktari and toplamAlinan, are platform::soap::Decimal rather
// than a floating type. The two enumeration fields are qualified with einvoice:: because each
// field has the same name as its type, and the qualification selects the enumerations declared
// above.
MORVANT_SOAP_UNQUALIFIED_STRUCT(kalanKontorBilgisi, kFbConnectorNs, "kalanKontorBilgisi",
                                (Opt<platform::soap::Decimal>, kalan),
                                (Opt<platform::soap::Enum<einvoice::kontorBirimi>>, kontorBirimi),
                                (Opt<platform::soap::Enum<einvoice::kontorTipi>>, kontorTipi),
                                (Opt<platform::soap::Decimal>, limitAsimMiktari),
                                (Opt<platform::soap::Decimal>, toplamAlinan),
                                (Opt<std::string>, vknTckn));

// The member is named return_ because return is a C++ keyword; the third argument keeps return as
// the element name.
MORVANT_SOAP_UNQUALIFIED_STRUCT(gidenBelgeDurumSorgulaEttnResponse2, kFbConnectorNs,
                                "gidenBelgeDurumSorgulaEttnResponse",
                                (Opt<gidenBelgeDurumv3>, return_, "return"));

// Adds no fields. It only lets the message be referred to by its plain name, like the messages
// imported above.
MORVANT_SOAP_UNQUALIFIED_DERIVED_STRUCT(gidenBelgeDurumSorgulaEttnResponse,
                                        gidenBelgeDurumSorgulaEttnResponse2, kFbConnectorNs,
                                        "gidenBelgeDurumSorgulaEttnResponse");

// Same shape as the Ettn response. The YerelBelgeNo query also answers with gidenBelgeDurumv3, so
// both answers can carry yerelBelgeOid.
MORVANT_SOAP_UNQUALIFIED_STRUCT(gidenBelgeDurumSorgulaYerelBelgeNoResponse2, kFbConnectorNs,
                                "gidenBelgeDurumSorgulaYerelBelgeNoResponse",
                                (Opt<gidenBelgeDurumv3>, return_, "return"));

// Field-less plain-name alias, following the same pattern as the Ettn response.
MORVANT_SOAP_UNQUALIFIED_DERIVED_STRUCT(gidenBelgeDurumSorgulaYerelBelgeNoResponse,
                                        gidenBelgeDurumSorgulaYerelBelgeNoResponse2, kFbConnectorNs,
                                        "gidenBelgeDurumSorgulaYerelBelgeNoResponse");

// Wraps a single kalanKontorBilgisi. When return_ is unset, there is no credit record to read.
MORVANT_SOAP_UNQUALIFIED_STRUCT(kontorBilgisiGetirResponse2, kFbConnectorNs, "kontorBilgisiGetirResponse",
                                (Opt<kalanKontorBilgisi>, return_, "return"));

// Plain-name form of the credit answer. The kontorBilgisiGetir request and its 2 form stay
// imported unchanged.
MORVANT_SOAP_UNQUALIFIED_DERIVED_STRUCT(kontorBilgisiGetirResponse, kontorBilgisiGetirResponse2,
                                        kFbConnectorNs, "kontorBilgisiGetirResponse");

// Holds nothing but the parameter filter. The non-Ext gelenBelgeleriListele stays imported above,
// so only the Ext request changes.
MORVANT_SOAP_UNQUALIFIED_STRUCT(gelenBelgeleriListeleExt2, kFbConnectorNs, "gelenBelgeleriListeleExt",
                                (Opt<gelenBelgeParametreleri>, parametreler));

// Plain-name alias; the Ext listing responses stay imported.
MORVANT_SOAP_UNQUALIFIED_DERIVED_STRUCT(gelenBelgeleriListeleExt, gelenBelgeleriListeleExt2, kFbConnectorNs,
                                        "gelenBelgeleriListeleExt");

// yereleAktarilacakBelgeleriAl and its responses stay imported. Only this Ext request takes the
// reduced parameter struct.
MORVANT_SOAP_UNQUALIFIED_STRUCT(yereleAktarilacakBelgeleriAlExt2, kFbConnectorNs,
                                "yereleAktarilacakBelgeleriAlExt",
                                (Opt<gelenBelgeParametreleri>, parametreler));

// Plain-name alias for the Ext transfer request.
MORVANT_SOAP_UNQUALIFIED_DERIVED_STRUCT(yereleAktarilacakBelgeleriAlExt, yereleAktarilacakBelgeleriAlExt2,
                                        kFbConnectorNs, "yereleAktarilacakBelgeleriAlExt");

// Suffixed 3 rather than 2 because gelenBelgeleriAlExt2 is already imported above as a message of
// its own, with gelenBelgeleriAlExt22 as its field holder. A second struct by that name would
// clash in this namespace.
MORVANT_SOAP_UNQUALIFIED_STRUCT(gelenBelgeleriAlExt3, kFbConnectorNs, "gelenBelgeleriAlExt",
                                (Opt<gelenBelgeParametreleri>, parametreler));

// Plain-name alias. Its element name differs from the imported gelenBelgeleriAlExt2 message, so
// the two stay distinct on the wire as well.
MORVANT_SOAP_UNQUALIFIED_DERIVED_STRUCT(gelenBelgeleriAlExt, gelenBelgeleriAlExt3, kFbConnectorNs,
                                        "gelenBelgeleriAlExt");

// Same single-field shape as the other Ext requests. gelenBelgeXmlleriniAlExtResponse is still
// imported, so only the request changes.
MORVANT_SOAP_UNQUALIFIED_STRUCT(gelenBelgeXmlleriniAlExt2, kFbConnectorNs, "gelenBelgeXmlleriniAlExt",
                                (Opt<gelenBelgeParametreleri>, parametreler));

// Plain-name alias for the Ext XML request.
MORVANT_SOAP_UNQUALIFIED_DERIVED_STRUCT(gelenBelgeXmlleriniAlExt, gelenBelgeXmlleriniAlExt2, kFbConnectorNs,
                                        "gelenBelgeXmlleriniAlExt");

// The only Ext request with a second field: belgeFormati, a plain string passed alongside the
// filter.
MORVANT_SOAP_UNQUALIFIED_STRUCT(gelenBelgeleriIndirExt2, kFbConnectorNs, "gelenBelgeleriIndirExt",
                                (Opt<gelenBelgeParametreleri>, parametreler),
                                (Opt<std::string>, belgeFormati));

// Plain-name alias. gelenBelgeleriIndirExtResponse and its 2 form stay imported.
MORVANT_SOAP_UNQUALIFIED_DERIVED_STRUCT(gelenBelgeleriIndirExt, gelenBelgeleriIndirExt2, kFbConnectorNs,
                                        "gelenBelgeleriIndirExt");

// Has only two fields, with veri held as Bytes next to the vergiTcKimlikNo string.
MORVANT_SOAP_UNQUALIFIED_STRUCT(csXmlOnizleme2, kFbConnectorNs, "csXmlOnizleme",
                                (Opt<std::string>, vergiTcKimlikNo),
                                (Opt<Bytes>, veri));

// Like every unsuffixed message here, it derives from its holder without adding fields.
// csXmlOnizlemeResponse and its 2 form stay imported, so only the request differs.
MORVANT_SOAP_UNQUALIFIED_DERIVED_STRUCT(csXmlOnizleme, csXmlOnizleme2, kFbConnectorNs, "csXmlOnizleme");

// The operations of this description, in slot order.
const std::vector<std::string>& ConnectorServiceOperations();
// The port: the connector namespace, an empty SOAPAction, and the first description's fault class, so a
// fault of the service is raised as the exception the adapter catches.
const platform::soap::Port& ConnectorServicePort();

}  // namespace morvant::integrators::finansbank::einvoice
