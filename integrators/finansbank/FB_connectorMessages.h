/*
 * Declares, through the platform SOAP macros, the C++ types for the elements of the connector
 * port: answer records, request parameter groups, two enumerations, the fault, and for each
 * operation a content type plus an element type derived from it. The records come first because
 * the operation messages embed them; for example, gidenBelgeDurumSorgulaEttnResponse2 holds an
 * optional gidenBelgeDurumv3, and kontorBilgisiGetirResponse2 holds an optional
 * kalanKontorBilgisi. Integer and boolean fields are plain values. Strings, bytes, decimals, enums
 * and nested records are wrapped in Opt, so only those can be empty. Two lists, belgev2's
 * ekBilgiler and gelenBelgeleriAlExt22's parametreler, are bare vectors: they can be empty but not
 * absent.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/soap/Declare.h"

// The messages of FINANSBANK's connector service: for each operation a content type (its name ends in "2")
// and the request or answer element that derives from it, and the records the answers carry. Elements are
// written without namespace. The adapter writes the two requests it sends itself; the declarations follow
// the service's description so that the whole port can be called.
namespace morvant::integrators::finansbank {

using platform::soap::Bytes;
using platform::soap::Opt;

// The namespaces without their final "/", as the hand-written envelope joins them.
inline const std::string kFbConnectorNsBase = "http://service.connector.uut.cs.com.tr";
// The e-archive service's namespace root, in the same slash-less form as the connector root above
// it.
inline const std::string kFbEarsivNsBase = "http://service.earsiv.uut.cs.com.tr";
// Both strings are inline variables, and this one is built from kFbConnectorNsBase. Because the
// base is defined above it in this header, and so in every translation unit, the base is
// initialised first. Moving this definition above the base would let it read a string that has not
// yet been constructed.
inline const std::string kFbConnectorNs = kFbConnectorNsBase + "/";
// Derived the same way as kFbConnectorNs, and bound by the same rule: it must stay below
// kFbEarsivNsBase.
inline const std::string kFbEarsivNs = kFbEarsivNsBase + "/";

// Holds three unit values. It is read through the kontorBirimi field of kalanKontorBilgisi. The
// request kontorBilgisiGetir2 sends the unit as plain text, so nothing in the request type checks
// a value against this list.
MORVANT_SOAP_ENUMERATION(kontorBirimi, kFbConnectorNs, "kontorBirimi", ADET, TL, MB);

// Holds six counter kinds. Like kontorBirimi, the enum only types the answer field in
// kalanKontorBilgisi, while kontorBilgisiGetir2 carries the kind as free text.
MORVANT_SOAP_ENUMERATION(kontorTipi, kFbConnectorNs, "kontorTipi", FATURA, DEFTER, KEP, KEPSMS, ARSIV,
                         ARSIVSMS);

// ---- records

// The base of the answer records; it has no elements.
MORVANT_SOAP_UNQUALIFIED_STRUCT(serviceReturnType2, kFbConnectorNs, "serviceReturnType");

// Shares the element name "serviceReturnType" with its base and adds no elements. The records
// below derive from serviceReturnType2 directly, not from this type.
MORVANT_SOAP_UNQUALIFIED_DERIVED_STRUCT(serviceReturnType, serviceReturnType2, kFbConnectorNs,
                                        "serviceReturnType");

// A key/value pair in which either side may be missing. It is the item type of belgev2's
// ekBilgiler list.
MORVANT_SOAP_UNQUALIFIED_STRUCT(entry, kFbConnectorNs, "entry",
                                (Opt<std::string>, key),
                                (Opt<std::string>, value));

// Has the same two optional fields and the same element name as entry, but is a separate C++ type.
// It is the item type of the parametreler alias and of gelenBelgeleriAlExt22's list, so the two
// kinds of list cannot be mixed by accident.
MORVANT_SOAP_UNQUALIFIED_STRUCT(entry2, kFbConnectorNs, "entry",
                                (Opt<std::string>, key),
                                (Opt<std::string>, value));

// Three optional text fields. The record travels only inside erpBilgileriBelirle2, where the field
// that holds it has the same name.
MORVANT_SOAP_UNQUALIFIED_STRUCT(erpBilgileri, kFbConnectorNs, "erpBilgileri",
                                (Opt<std::string>, erpAdi),
                                (Opt<std::string>, erpKodu),
                                (Opt<std::string>, erpVersiyon));

// A history row. islem and islemKanali are plain int32 values, so a row always holds a number for
// them, while the description, date and user may each be empty. The date islemTarihi stays text
// and is not parsed here.
MORVANT_SOAP_UNQUALIFIED_DERIVED_STRUCT(faturaTarihcesiData, serviceReturnType2, kFbConnectorNs,
                                        "faturaTarihcesiData",
                                        (Opt<std::string>, aciklama),
                                        (std::int32_t, islem),
                                        (std::int32_t, islemKanali),
                                        (Opt<std::string>, islemTarihi),
                                        (Opt<std::string>, kullanici));

// A row of the outgoing-document list. All eight fields are optional text, including belgeTarihi,
// so callers that need a date must parse it themselves.
MORVANT_SOAP_UNQUALIFIED_DERIVED_STRUCT(gidenBelgeleriListeleData, serviceReturnType2, kFbConnectorNs,
                                        "gidenBelgeleriListeleData",
                                        (Opt<std::string>, aliciEtiket),
                                        (Opt<std::string>, aliciUnvan),
                                        (Opt<std::string>, aliciVknTckn),
                                        (Opt<std::string>, belgeNo),
                                        (Opt<std::string>, belgeOid),
                                        (Opt<std::string>, belgeTarihi),
                                        (Opt<std::string>, belgeTuru),
                                        (Opt<std::string>, ettn));

// The outgoing status record at the root of the v2 to v4 chain. It has thirteen fields: four plain
// int32 codes (durum, gonderimCevabiKodu, gonderimDurumu, yanitDurumu) and nine optional texts.
// gidenBelgeDurumSorgulaResponse returns it exactly.
MORVANT_SOAP_UNQUALIFIED_DERIVED_STRUCT(gidenBelgeDurum, serviceReturnType2, kFbConnectorNs,
                                        "gidenBelgeDurum",
                                        (Opt<std::string>, aciklama),
                                        (Opt<std::string>, alimTarihi),
                                        (Opt<std::string>, belgeNo),
                                        (std::int32_t, durum),
                                        (Opt<std::string>, ettn),
                                        (Opt<std::string>, gonderimCevabiDetayi),
                                        (std::int32_t, gonderimCevabiKodu),
                                        (std::int32_t, gonderimDurumu),
                                        (Opt<std::string>, gonderimTarihi),
                                        (Opt<std::string>, olusturulmaTarihi),
                                        (Opt<std::string>, yanitDetayi),
                                        (std::int32_t, yanitDurumu),
                                        (Opt<std::string>, yanitTarihi));

// Adds three fields to gidenBelgeDurum's thirteen, giving sixteen. The two flags are plain bools,
// so an answer that leaves them out still yields a definite true or false in this record. It is
// returned by gidenBelgeDurumSorgulaExtResponse.
MORVANT_SOAP_UNQUALIFIED_DERIVED_STRUCT(gidenBelgeDurumv2, gidenBelgeDurum, kFbConnectorNs,
                                        "gidenBelgeDurumv2",
                                        (Opt<std::string>, belgeOid),
                                        (bool, ulastiMi),
                                        (bool, yenidenGonderilebilirMi));

// Adds yerelBelgeOid, giving seventeen fields in all. It is the record returned by both the Ettn
// and the YerelBelgeNo status answers.
MORVANT_SOAP_UNQUALIFIED_DERIVED_STRUCT(gidenBelgeDurumv3, gidenBelgeDurumv2, kFbConnectorNs,
                                        "gidenBelgeDurumv3",
                                        (Opt<std::string>, yerelBelgeOid));

// Adds yerelBelgeNo on top of gidenBelgeDurumv3, giving eighteen fields: 13 from gidenBelgeDurum,
// 3 from v2, and 1 each from v3 and this type.
MORVANT_SOAP_UNQUALIFIED_DERIVED_STRUCT(gidenBelgeDurumv4, gidenBelgeDurumv3, kFbConnectorNs,
                                        "gidenBelgeDurumv4",
                                        (Opt<std::string>, yerelBelgeNo));

// The incoming-document status record. It has seven fields; the three int32 codes are plain and
// the four texts optional. gelenBelgeDurumSorgulaResponse returns it.
MORVANT_SOAP_UNQUALIFIED_DERIVED_STRUCT(gelenBelgeDurum, serviceReturnType2, kFbConnectorNs,
                                        "gelenBelgeDurum",
                                        (Opt<std::string>, ettn),
                                        (Opt<std::string>, yanitDetayi),
                                        (std::int32_t, yanitDurumu),
                                        (Opt<std::string>, yanitGonderimCevabiDetayi),
                                        (std::int32_t, yanitGonderimCevabiKodu),
                                        (std::int32_t, yanitGonderimDurumu),
                                        (Opt<std::string>, yanitGonderimTarihi));

// Adds three fields to gelenBelgeDurum's seven, giving ten. siraNo is the only 64-bit number among
// these declarations; the other counters are int32.
MORVANT_SOAP_UNQUALIFIED_DERIVED_STRUCT(gelenBelgeDurumv2, gelenBelgeDurum, kFbConnectorNs,
                                        "gelenBelgeDurumv2",
                                        (Opt<std::string>, belgeNo),
                                        (std::int64_t, siraNo),
                                        (std::int32_t, yereleAktarimDurumu));

// The connector's document record; the e-archive service uses it as well.
MORVANT_SOAP_UNQUALIFIED_DERIVED_STRUCT(belge, serviceReturnType2, kFbConnectorNs, "belge",
                                        (Opt<std::string>, belgeNo),
                                        (Opt<std::string>, belgeSiraNo),
                                        (Opt<std::string>, belgeTarihi),
                                        (Opt<std::string>, belgeTuru),
                                        (Opt<std::string>, belgeVerisi),
                                        (Opt<std::string>, ettn),
                                        (Opt<std::string>, gonderenEtiket),
                                        (Opt<std::string>, gonderenVknTckn));

// Extends belge with ekBilgiler. The list is a bare vector, so a record without extra data holds
// an empty list rather than an absent one. Its item name "entry" matches the element name entry
// declares for itself.
MORVANT_SOAP_UNQUALIFIED_DERIVED_STRUCT(belgev2, belge, kFbConnectorNs, "belgev2",
                                        (std::vector<entry>, ekBilgiler, "ekBilgiler", 0, "entry"));

// Unlike the records around it, this history item does not derive from serviceReturnType2. It
// appears only as an item of eFaturaKullaniciExtended's gecmis list.
MORVANT_SOAP_UNQUALIFIED_STRUCT(eFaturaKayitliKullaniciHistory, kFbConnectorNs,
                                "eFaturaKayitliKullaniciHistory",
                                (Opt<std::string>, etiket),
                                (Opt<std::string>, islemTipi),
                                (Opt<std::string>, islemZamani));

// Repeats eFaturaKullanici's six fields and adds gecmis and hesapTipi, but it is declared on its
// own rather than derived. A field added to one user record therefore does not appear in the
// other. gecmis is declared Unbounded and wrapped in Opt.
MORVANT_SOAP_UNQUALIFIED_DERIVED_STRUCT(eFaturaKullaniciExtended, serviceReturnType2, kFbConnectorNs,
                                        "eFaturaKullaniciExtended",
                                        (Opt<std::string>, etiket),
                                        (Opt<std::vector<eFaturaKayitliKullaniciHistory>>, gecmis, "gecmis",
                                         Unbounded),
                                        (Opt<std::string>, hesapTipi),
                                        (Opt<std::string>, ilkKayitZamani),
                                        (bool, kamuKurulusu),
                                        (Opt<std::string>, kayitZamani),
                                        (Opt<std::string>, unvan),
                                        (Opt<std::string>, vergiTcKimlikNo));

// The plain registered-user record with six fields. kamuKurulusu is a plain bool. The record is
// the item of mukellefEFaturaKayit's list and of the efaturaKullaniciBilgisi and
// eFaturaKayitliKullaniciListele answer lists.
MORVANT_SOAP_UNQUALIFIED_DERIVED_STRUCT(eFaturaKullanici, serviceReturnType2, kFbConnectorNs,
                                        "eFaturaKullanici",
                                        (Opt<std::string>, etiket),
                                        (Opt<std::string>, ilkKayitZamani),
                                        (bool, kamuKurulusu),
                                        (Opt<std::string>, kayitZamani),
                                        (Opt<std::string>, unvan),
                                        (Opt<std::string>, vergiTcKimlikNo));

// The filter for listing outgoing documents. The date range travels as two optional texts, so the
// format of baslangicTarihi and bitisTarihi is not enforced by the type. It is carried by
// gidenBelgeleriListele2.
MORVANT_SOAP_UNQUALIFIED_STRUCT(gidenBelgeleriListeleParametreleri, kFbConnectorNs,
                                "gidenBelgeleriListeleParametreleri",
                                (Opt<std::string>, baslangicTarihi),
                                (Opt<std::string>, belgeTuru),
                                (Opt<std::string>, bitisTarihi),
                                (Opt<std::string>, vergiTcKimlikNo));

// The full send parameters, with fourteen optional fields. veri and xsltVeri are the two byte
// fields; the rest are text. The group is carried by belgeGonderExt2 as parametreler and by
// belgeGonderExtInternal2 as arg0.
MORVANT_SOAP_UNQUALIFIED_STRUCT(gidenBelgeParametreleri, kFbConnectorNs, "gidenBelgeParametreleri",
                                (Opt<std::string>, alanEtiket),
                                (Opt<std::string>, belgeHash),
                                (Opt<std::string>, belgeNo),
                                (Opt<std::string>, belgeTuru),
                                (Opt<std::string>, belgeVersiyon),
                                (Opt<std::string>, donusTipiVersiyon),
                                (Opt<std::string>, erpKodu),
                                (Opt<std::string>, gonderenEtiket),
                                (Opt<std::string>, mimeType),
                                (Opt<std::string>, subeKodu),
                                (Opt<std::string>, vergiTcKimlikNo),
                                (Opt<Bytes>, veri),
                                (Opt<std::string>, xsltAdi),
                                (Opt<Bytes>, xsltVeri));

// The filter group shared by five Ext requests: listing, fetching, fetching for local transfer,
// downloading and fetching XML. It holds three optional lists (recipient tags, ettn values, sender
// tags) and six optional texts. A change here alters all five requests at once.
MORVANT_SOAP_UNQUALIFIED_STRUCT(gelenBelgeParametreleri, kFbConnectorNs, "gelenBelgeParametreleri",
                                (Opt<std::vector<std::string>>, alanEtiket, "alanEtiket", 0,
                                 "vergiTcKimlikNoListesi"),
                                (Opt<std::string>, belgeTuru),
                                (Opt<std::vector<std::string>>, ettn, "ettn", 0, "vergiTcKimlikNoListesi"),
                                (Opt<std::string>, faturaTarihiBaslangic),
                                (Opt<std::string>, faturaTarihiBitis),
                                (Opt<std::vector<std::string>>, gonderenEtiket, "gonderenEtiket", 0,
                                 "vergiTcKimlikNoListesi"),
                                (Opt<std::string>, sonAlinanBelgeSiraNumarasi),
                                (Opt<std::string>, vergiTcKimlikNo));

// The batch status query group. It pairs an optional list of document numbers with a type and a
// tax number, and is carried by cokluGidenBelgeDurumSorgula2.
MORVANT_SOAP_UNQUALIFIED_STRUCT(gidenBelgeDurumParametreleri, kFbConnectorNs, "gidenBelgeDurumParametreleri",
                                (Opt<std::vector<std::string>>, belgeNoList, "belgeNoList", 0,
                                 "vergiTcKimlikNoListesi"),
                                (Opt<std::string>, belgeTuru),
                                (Opt<std::string>, vergiTcKimlikNo));

// Pairs a tax number with the user records found for it; the list's items are declared under the
// name "return". This record is the item of efaturaKullaniciListesiResponse, so a single answer
// can hold one pairing per number asked about.
MORVANT_SOAP_UNQUALIFIED_STRUCT(mukellefEFaturaKayit, kFbConnectorNs, "mukellefEFaturaKayit",
                                (Opt<std::vector<eFaturaKullanici>>, efaturaKullaniciListesi,
                                 "efaturaKullaniciListesi", 0, "return"),
                                (Opt<std::string>, vergiTcKimlikNo));

// The counter balance. The three amounts are platform Decimals and the unit and kind are enums.
// The enum types are qualified with finansbank:: because each field has the same name as its type,
// and inside the struct the unqualified name could find the member instead.
MORVANT_SOAP_UNQUALIFIED_STRUCT(kalanKontorBilgisi, kFbConnectorNs, "kalanKontorBilgisi",
                                (Opt<platform::soap::Decimal>, kalan),
                                (Opt<platform::soap::Enum<finansbank::kontorBirimi>>, kontorBirimi),
                                (Opt<platform::soap::Enum<finansbank::kontorTipi>>, kontorTipi),
                                (Opt<platform::soap::Decimal>, limitAsimMiktari),
                                (Opt<platform::soap::Decimal>, toplamAlinan),
                                (Opt<std::string>, vknTckn));

// The fault of both services; the adapter also raises it itself for a missing e-archive address.
MORVANT_SOAP_UNQUALIFIED_FAULT(Exception, kFbConnectorNs, "Exception",
                               (Opt<std::string>, message_, "message"));

// The fault's detail as a plain message (the fault class is registered first under the name).
MORVANT_SOAP_UNQUALIFIED_STRUCT(Exception2, kFbConnectorNs, "Exception",
                                (Opt<std::string>, message_, "message"));

// ---- list types

using ekBilgiler = std::vector<entry>;

using parametreler = std::vector<entry2>;

using Array_Of_eFaturaKayitliKullaniciHistory = std::vector<eFaturaKayitliKullaniciHistory>;

// The request of efaturaKullaniciListesi: the tax numbers to look up.
using efaturaKullaniciListesi2 = std::vector<std::string>;

using efaturaKullaniciListesi = efaturaKullaniciListesi2;

using gelenBelgeleriListeleExtResponse2 = std::vector<serviceReturnType2>;

using gelenBelgeleriListeleExtResponse = gelenBelgeleriListeleExtResponse2;

using gelenBelgeleriAlExtResponse2 = std::vector<serviceReturnType2>;

using gelenBelgeleriAlExtResponse = gelenBelgeleriAlExtResponse2;

using cokluGidenBelgeDurumSorgulaResponse2 = std::vector<serviceReturnType2>;

using cokluGidenBelgeDurumSorgulaResponse = cokluGidenBelgeDurumSorgulaResponse2;

using yereleAktarilacakBelgeleriAlResponse2 = std::vector<serviceReturnType2>;

using yereleAktarilacakBelgeleriAlResponse = yereleAktarilacakBelgeleriAlResponse2;

using faturaTarihcesiSorgulaResponse2 = std::vector<serviceReturnType2>;

using faturaTarihcesiSorgulaResponse = faturaTarihcesiSorgulaResponse2;

using yereleAktarilacakBelgeleriAlExtResponse2 = std::vector<serviceReturnType2>;

using yereleAktarilacakBelgeleriAlExtResponse = yereleAktarilacakBelgeleriAlExtResponse2;

using gidenBelgeleriListeleResponse2 = std::vector<serviceReturnType2>;

using gidenBelgeleriListeleResponse = gidenBelgeleriListeleResponse2;

using gelenBelgeleriListeleResponse2 = std::vector<serviceReturnType2>;

using gelenBelgeleriListeleResponse = gelenBelgeleriListeleResponse2;

using gelenBelgeleriAlExt2Response2 = std::vector<serviceReturnType2>;

using gelenBelgeleriAlExt2Response = gelenBelgeleriAlExt2Response2;

using gelenBelgeleriAlResponse2 = std::vector<serviceReturnType2>;

using gelenBelgeleriAlResponse = gelenBelgeleriAlResponse2;

using efaturaKullaniciListesiResponse2 = std::vector<mukellefEFaturaKayit>;

using efaturaKullaniciListesiResponse = efaturaKullaniciListesiResponse2;

using efaturaKullaniciBilgisiResponse2 = std::vector<eFaturaKullanici>;

using efaturaKullaniciBilgisiResponse = efaturaKullaniciBilgisiResponse2;

using eFaturaKayitliKullaniciListeleResponse2 = std::vector<eFaturaKullanici>;

using eFaturaKayitliKullaniciListeleResponse = eFaturaKayitliKullaniciListeleResponse2;

using gelenBelgeXmlleriniAlResponse2 = std::vector<std::string>;

using gelenBelgeXmlleriniAlResponse = gelenBelgeXmlleriniAlResponse2;

// ---- the messages of the operations: a content type, and the element that derives from it

MORVANT_SOAP_UNQUALIFIED_STRUCT(gidenFaturalariArsiveKaldirResponse2, kFbConnectorNs,
                                "gidenFaturalariArsiveKaldirResponse",
                                (Opt<std::string>, return_, "return"));

// Like every element type in this section, it derives from its "2" content type and adds nothing.
// A change to the message's fields therefore goes in the content type, here a single optional text
// written as "return".
MORVANT_SOAP_UNQUALIFIED_DERIVED_STRUCT(gidenFaturalariArsiveKaldirResponse,
                                        gidenFaturalariArsiveKaldirResponse2, kFbConnectorNs,
                                        "gidenFaturalariArsiveKaldirResponse");

// Wraps the shared gelenBelgeParametreleri group in a member named parametreler. Inside this
// struct that member name hides the namespace alias parametreler, the entry2 list, which is a
// different type.
MORVANT_SOAP_UNQUALIFIED_STRUCT(gelenBelgeleriListeleExt2, kFbConnectorNs, "gelenBelgeleriListeleExt",
                                (Opt<gelenBelgeParametreleri>, parametreler));

// The element of the listing Ext operation. Its answer is gelenBelgeleriListeleExtResponse, a list
// typed by the base record serviceReturnType2.
MORVANT_SOAP_UNQUALIFIED_DERIVED_STRUCT(gelenBelgeleriListeleExt, gelenBelgeleriListeleExt2, kFbConnectorNs,
                                        "gelenBelgeleriListeleExt");

// This content type ends in "3" rather than "2" because gelenBelgeleriAlExt2 already names the
// element of a separate operation, whose own content type is therefore gelenBelgeleriAlExt22.
MORVANT_SOAP_UNQUALIFIED_STRUCT(gelenBelgeleriAlExt3, kFbConnectorNs, "gelenBelgeleriAlExt",
                                (Opt<gelenBelgeParametreleri>, parametreler));

// The element for fetching incoming documents with the shared filter group. Its answer alias is
// gelenBelgeleriAlExtResponse.
MORVANT_SOAP_UNQUALIFIED_DERIVED_STRUCT(gelenBelgeleriAlExt, gelenBelgeleriAlExt3, kFbConnectorNs,
                                        "gelenBelgeleriAlExt");

// Returns gidenBelgeDurumv3, which has yerelBelgeOid but not yerelBelgeNo, since only
// gidenBelgeDurumv4 adds that field, even though this query is made by local document number.
MORVANT_SOAP_UNQUALIFIED_STRUCT(gidenBelgeDurumSorgulaYerelBelgeNoResponse2, kFbConnectorNs,
                                "gidenBelgeDurumSorgulaYerelBelgeNoResponse",
                                (Opt<gidenBelgeDurumv3>, return_, "return"));

// The element for the status answer by local number. Its shape matches the Ettn answer below; only
// the element names differ.
MORVANT_SOAP_UNQUALIFIED_DERIVED_STRUCT(gidenBelgeDurumSorgulaYerelBelgeNoResponse,
                                        gidenBelgeDurumSorgulaYerelBelgeNoResponse2, kFbConnectorNs,
                                        "gidenBelgeDurumSorgulaYerelBelgeNoResponse");

// The same content shape as the YerelBelgeNo answer: one optional gidenBelgeDurumv3 under
// "return". A missing return leaves the Opt empty rather than holding a default record.
MORVANT_SOAP_UNQUALIFIED_STRUCT(gidenBelgeDurumSorgulaEttnResponse2, kFbConnectorNs,
                                "gidenBelgeDurumSorgulaEttnResponse",
                                (Opt<gidenBelgeDurumv3>, return_, "return"));

// The element of the outgoing status answer looked up by ettn.
MORVANT_SOAP_UNQUALIFIED_DERIVED_STRUCT(gidenBelgeDurumSorgulaEttnResponse,
                                        gidenBelgeDurumSorgulaEttnResponse2, kFbConnectorNs,
                                        "gidenBelgeDurumSorgulaEttnResponse");

// Returns the ten-field gelenBelgeDurumv2, not the seven-field base record that
// gelenBelgeDurumSorgulaResponse returns.
MORVANT_SOAP_UNQUALIFIED_STRUCT(gelenBelgeDurumSorgulaExtResponse2, kFbConnectorNs,
                                "gelenBelgeDurumSorgulaExtResponse",
                                (Opt<gelenBelgeDurumv2>, return_, "return"));

// The element of the extended incoming status answer.
MORVANT_SOAP_UNQUALIFIED_DERIVED_STRUCT(gelenBelgeDurumSorgulaExtResponse, gelenBelgeDurumSorgulaExtResponse2,
                                        kFbConnectorNs, "gelenBelgeDurumSorgulaExtResponse");

// Takes the tax number, then ettn. The fields follow the operation's parameter order rather than
// the alphabetical order the records use, and the same holds for the other flat requests below.
MORVANT_SOAP_UNQUALIFIED_STRUCT(gelenBelgeDurumSorgulaExt2, kFbConnectorNs, "gelenBelgeDurumSorgulaExt",
                                (Opt<std::string>, vergiTcKimlikNo),
                                (Opt<std::string>, ettn));

// The element of the extended incoming status query. Its request shape is identical to
// gelenBelgeDurumSorgula2.
MORVANT_SOAP_UNQUALIFIED_DERIVED_STRUCT(gelenBelgeDurumSorgulaExt, gelenBelgeDurumSorgulaExt2, kFbConnectorNs,
                                        "gelenBelgeDurumSorgulaExt");

// Its single optional text is written as "return"; the member is named return_ because return is a
// C++ keyword.
MORVANT_SOAP_UNQUALIFIED_STRUCT(gelenFaturalariArsiveKaldirResponse2, kFbConnectorNs,
                                "gelenFaturalariArsiveKaldirResponse",
                                (Opt<std::string>, return_, "return"));

// The element of the answer for archiving incoming invoices.
MORVANT_SOAP_UNQUALIFIED_DERIVED_STRUCT(gelenFaturalariArsiveKaldirResponse,
                                        gelenFaturalariArsiveKaldirResponse2, kFbConnectorNs,
                                        "gelenFaturalariArsiveKaldirResponse");

// Sends one document through the full gidenBelgeParametreleri group. This differs from
// belgeGonder2, which lists seven flat fields.
MORVANT_SOAP_UNQUALIFIED_STRUCT(belgeGonderExt2, kFbConnectorNs, "belgeGonderExt",
                                (Opt<gidenBelgeParametreleri>, parametreler));

// The element of the grouped send request. Its answer, belgeGonderExtResponse, carries the new
// belgeOid.
MORVANT_SOAP_UNQUALIFIED_DERIVED_STRUCT(belgeGonderExt, belgeGonderExt2, kFbConnectorNs, "belgeGonderExt");

// Declares no fields, so the answer element carries nothing beyond its name.
MORVANT_SOAP_UNQUALIFIED_STRUCT(belgelerAlindiResponse2, kFbConnectorNs, "belgelerAlindiResponse");

// The element of the empty acknowledgement answer.
MORVANT_SOAP_UNQUALIFIED_DERIVED_STRUCT(belgelerAlindiResponse, belgelerAlindiResponse2, kFbConnectorNs,
                                        "belgelerAlindiResponse");

// The Ext form of fetching documents for local transfer, driven by the shared filter group. The
// non-Ext form takes only a tax number and a type.
MORVANT_SOAP_UNQUALIFIED_STRUCT(yereleAktarilacakBelgeleriAlExt2, kFbConnectorNs,
                                "yereleAktarilacakBelgeleriAlExt",
                                (Opt<gelenBelgeParametreleri>, parametreler));

// The element of the Ext local-transfer request. Its answer alias is a list typed by
// serviceReturnType2.
MORVANT_SOAP_UNQUALIFIED_DERIVED_STRUCT(yereleAktarilacakBelgeleriAlExt, yereleAktarilacakBelgeleriAlExt2,
                                        kFbConnectorNs, "yereleAktarilacakBelgeleriAlExt");

// Adds belgeFormati as free text after the shared filter group, so the format is not restricted by
// the type.
MORVANT_SOAP_UNQUALIFIED_STRUCT(gelenBelgeleriIndirExt2, kFbConnectorNs, "gelenBelgeleriIndirExt",
                                (Opt<gelenBelgeParametreleri>, parametreler),
                                (Opt<std::string>, belgeFormati));

// The element of the download Ext request. Its answer is a single byte block.
MORVANT_SOAP_UNQUALIFIED_DERIVED_STRUCT(gelenBelgeleriIndirExt, gelenBelgeleriIndirExt2, kFbConnectorNs,
                                        "gelenBelgeleriIndirExt");

// Carries the outgoing list filter group. Its answer, gidenBelgeleriListeleResponse, is a list
// typed by the base record.
MORVANT_SOAP_UNQUALIFIED_STRUCT(gidenBelgeleriListele2, kFbConnectorNs, "gidenBelgeleriListele",
                                (Opt<gidenBelgeleriListeleParametreleri>, parametreler));

// The element of the outgoing list request.
MORVANT_SOAP_UNQUALIFIED_DERIVED_STRUCT(gidenBelgeleriListele, gidenBelgeleriListele2, kFbConnectorNs,
                                        "gidenBelgeleriListele");

// Download answers like this one return one optional byte block under "return" rather than a list
// of records.
MORVANT_SOAP_UNQUALIFIED_STRUCT(gelenBelgeleriIndirExtResponse2, kFbConnectorNs,
                                "gelenBelgeleriIndirExtResponse",
                                (Opt<Bytes>, return_, "return"));

// The element of the incoming download Ext answer.
MORVANT_SOAP_UNQUALIFIED_DERIVED_STRUCT(gelenBelgeleriIndirExtResponse, gelenBelgeleriIndirExtResponse2,
                                        kFbConnectorNs, "gelenBelgeleriIndirExtResponse");

// The Ext XML answer is one byte block. The non-Ext answer alias gelenBelgeXmlleriniAlResponse is
// instead a list of strings.
MORVANT_SOAP_UNQUALIFIED_STRUCT(gelenBelgeXmlleriniAlExtResponse2, kFbConnectorNs,
                                "gelenBelgeXmlleriniAlExtResponse",
                                (Opt<Bytes>, return_, "return"));

// The element of the incoming XML Ext answer.
MORVANT_SOAP_UNQUALIFIED_DERIVED_STRUCT(gelenBelgeXmlleriniAlExtResponse, gelenBelgeXmlleriniAlExtResponse2,
                                        kFbConnectorNs, "gelenBelgeXmlleriniAlExtResponse");

// Another single optional byte block under "return", here for downloading moved outgoing
// documents.
MORVANT_SOAP_UNQUALIFIED_STRUCT(gidenTasinanBelgeleriIndirResponse2, kFbConnectorNs,
                                "gidenTasinanBelgeleriIndirResponse",
                                (Opt<Bytes>, return_, "return"));

// The element of the moved outgoing download answer.
MORVANT_SOAP_UNQUALIFIED_DERIVED_STRUCT(gidenTasinanBelgeleriIndirResponse,
                                        gidenTasinanBelgeleriIndirResponse2, kFbConnectorNs,
                                        "gidenTasinanBelgeleriIndirResponse");

// Asks about a single tax number. The answer alias efaturaKullaniciBilgisiResponse is a list of
// eFaturaKullanici, so one number can yield several records or none.
MORVANT_SOAP_UNQUALIFIED_STRUCT(efaturaKullaniciBilgisi2, kFbConnectorNs, "efaturaKullaniciBilgisi",
                                (Opt<std::string>, vergiTcKimlikNo));

// The element of the user-information request.
MORVANT_SOAP_UNQUALIFIED_DERIVED_STRUCT(efaturaKullaniciBilgisi, efaturaKullaniciBilgisi2, kFbConnectorNs,
                                        "efaturaKullaniciBilgisi");

// Identifies a document by tax number and ettn. The answer is the list alias
// faturaTarihcesiSorgulaResponse.
MORVANT_SOAP_UNQUALIFIED_STRUCT(faturaTarihcesiSorgula2, kFbConnectorNs, "faturaTarihcesiSorgula",
                                (Opt<std::string>, vergiTcKimlikNo),
                                (Opt<std::string>, ettn));

// The element of the invoice history request.
MORVANT_SOAP_UNQUALIFIED_DERIVED_STRUCT(faturaTarihcesiSorgula, faturaTarihcesiSorgula2, kFbConnectorNs,
                                        "faturaTarihcesiSorgula");

// The plain local-transfer fetch takes only a tax number and a type. For date or tag filters, use
// the Ext form with gelenBelgeParametreleri.
MORVANT_SOAP_UNQUALIFIED_STRUCT(yereleAktarilacakBelgeleriAl2, kFbConnectorNs, "yereleAktarilacakBelgeleriAl",
                                (Opt<std::string>, vergiTcKimlikNo),
                                (Opt<std::string>, belgeTuru));

// The element of the plain local-transfer request.
MORVANT_SOAP_UNQUALIFIED_DERIVED_STRUCT(yereleAktarilacakBelgeleriAl, yereleAktarilacakBelgeleriAl2,
                                        kFbConnectorNs, "yereleAktarilacakBelgeleriAl");

// A tax number plus an optional list of invoice ettns. It has the same shape as
// gidenFaturalariArsiveKaldir2; the two differ only in element name.
MORVANT_SOAP_UNQUALIFIED_STRUCT(gelenFaturalariArsiveKaldir2, kFbConnectorNs, "gelenFaturalariArsiveKaldir",
                                (Opt<std::string>, vergiTcKimlikNo),
                                (Opt<std::vector<std::string>>, invoiceEttnListesi, "invoiceEttnListesi", 0,
                                 "vergiTcKimlikNoListesi"));

// The element that archives incoming invoices. Its answer is one optional text.
MORVANT_SOAP_UNQUALIFIED_DERIVED_STRUCT(gelenFaturalariArsiveKaldir, gelenFaturalariArsiveKaldir2,
                                        kFbConnectorNs, "gelenFaturalariArsiveKaldir");

// Acknowledges received documents by ettn list and type. The answer element belgelerAlindiResponse
// has no fields.
MORVANT_SOAP_UNQUALIFIED_STRUCT(belgelerAlindi2, kFbConnectorNs, "belgelerAlindi",
                                (Opt<std::string>, vergiTcKimlikNo),
                                (Opt<std::vector<std::string>>, ettn, "ettn", 0, "vergiTcKimlikNoListesi"),
                                (Opt<std::string>, belgeTuru));

// The element of the acknowledgement request.
MORVANT_SOAP_UNQUALIFIED_DERIVED_STRUCT(belgelerAlindi, belgelerAlindi2, kFbConnectorNs, "belgelerAlindi");

// Wraps gidenBelgeDurumParametreleri, which holds several document numbers in one call. The answer
// alias is a list typed by serviceReturnType2.
MORVANT_SOAP_UNQUALIFIED_STRUCT(cokluGidenBelgeDurumSorgula2, kFbConnectorNs, "cokluGidenBelgeDurumSorgula",
                                (Opt<gidenBelgeDurumParametreleri>, parametreler));

// The element of the batch status request.
MORVANT_SOAP_UNQUALIFIED_DERIVED_STRUCT(cokluGidenBelgeDurumSorgula, cokluGidenBelgeDurumSorgula2,
                                        kFbConnectorNs, "cokluGidenBelgeDurumSorgula");

// Has the same six fields as belgeGonder2 except belgeTuru, which is absent here. Code that fills
// both requests cannot share one field-by-field routine without skipping that field.
MORVANT_SOAP_UNQUALIFIED_STRUCT(temelKontrollerIleBelgeGonder2, kFbConnectorNs,
                                "temelKontrollerIleBelgeGonder",
                                (Opt<std::string>, vergiTcKimlikNo),
                                (Opt<std::string>, belgeNo),
                                (Opt<Bytes>, veri),
                                (Opt<std::string>, belgeHash),
                                (Opt<std::string>, mimeType),
                                (Opt<std::string>, belgeVersiyon));

// The element of the send-with-basic-checks request.
MORVANT_SOAP_UNQUALIFIED_DERIVED_STRUCT(temelKontrollerIleBelgeGonder, temelKontrollerIleBelgeGonder2,
                                        kFbConnectorNs, "temelKontrollerIleBelgeGonder");

// Like the other three send answers, this one names its result belgeOid instead of return.
MORVANT_SOAP_UNQUALIFIED_STRUCT(temelKontrollerIleBelgeGonderResponse2, kFbConnectorNs,
                                "temelKontrollerIleBelgeGonderResponse",
                                (Opt<std::string>, belgeOid));

// The element of the basic-checks send answer.
MORVANT_SOAP_UNQUALIFIED_DERIVED_STRUCT(temelKontrollerIleBelgeGonderResponse,
                                        temelKontrollerIleBelgeGonderResponse2, kFbConnectorNs,
                                        "temelKontrollerIleBelgeGonderResponse");

// The internal send answer, also returning belgeOid rather than a return field.
MORVANT_SOAP_UNQUALIFIED_STRUCT(belgeGonderExtInternalResponse2, kFbConnectorNs,
                                "belgeGonderExtInternalResponse",
                                (Opt<std::string>, belgeOid));

// The element of the internal send answer.
MORVANT_SOAP_UNQUALIFIED_DERIVED_STRUCT(belgeGonderExtInternalResponse, belgeGonderExtInternalResponse2,
                                        kFbConnectorNs, "belgeGonderExtInternalResponse");

// Downloads moved outgoing documents by an optional ettn list, with the format as free text. It
// has the same shape as gelenTasinanBelgeleriIndir2.
MORVANT_SOAP_UNQUALIFIED_STRUCT(gidenTasinanBelgeleriIndir2, kFbConnectorNs, "gidenTasinanBelgeleriIndir",
                                (Opt<std::string>, vergiTcKimlikNo),
                                (Opt<std::vector<std::string>>, ettnler, "ettnler", 0,
                                 "vergiTcKimlikNoListesi"),
                                (Opt<std::string>, belgeFormati));

// The element of the moved outgoing download request.
MORVANT_SOAP_UNQUALIFIED_DERIVED_STRUCT(gidenTasinanBelgeleriIndir, gidenTasinanBelgeleriIndir2,
                                        kFbConnectorNs, "gidenTasinanBelgeleriIndir");

// Looks up outgoing status by local document number. The answer record is gidenBelgeDurumv3.
MORVANT_SOAP_UNQUALIFIED_STRUCT(gidenBelgeDurumSorgulaYerelBelgeNo2, kFbConnectorNs,
                                "gidenBelgeDurumSorgulaYerelBelgeNo",
                                (Opt<std::string>, vergiTcKimlikNo),
                                (Opt<std::string>, yerelBelgeNo));

// The element of the status request by local number.
MORVANT_SOAP_UNQUALIFIED_DERIVED_STRUCT(gidenBelgeDurumSorgulaYerelBelgeNo,
                                        gidenBelgeDurumSorgulaYerelBelgeNo2, kFbConnectorNs,
                                        "gidenBelgeDurumSorgulaYerelBelgeNo");

// Looks up outgoing status by ettn. It has the same two-field shape as the local-number request,
// with ettn in place of yerelBelgeNo.
MORVANT_SOAP_UNQUALIFIED_STRUCT(gidenBelgeDurumSorgulaEttn2, kFbConnectorNs, "gidenBelgeDurumSorgulaEttn",
                                (Opt<std::string>, vergiTcKimlikNo),
                                (Opt<std::string>, ettn));

// The element of the status request by ettn.
MORVANT_SOAP_UNQUALIFIED_DERIVED_STRUCT(gidenBelgeDurumSorgulaEttn, gidenBelgeDurumSorgulaEttn2,
                                        kFbConnectorNs, "gidenBelgeDurumSorgulaEttn");

// The outgoing counterpart of gelenFaturalariArsiveKaldir2, with an identical field list.
MORVANT_SOAP_UNQUALIFIED_STRUCT(gidenFaturalariArsiveKaldir2, kFbConnectorNs, "gidenFaturalariArsiveKaldir",
                                (Opt<std::string>, vergiTcKimlikNo),
                                (Opt<std::vector<std::string>>, invoiceEttnListesi, "invoiceEttnListesi", 0,
                                 "vergiTcKimlikNoListesi"));

// The element that archives outgoing invoices.
MORVANT_SOAP_UNQUALIFIED_DERIVED_STRUCT(gidenFaturalariArsiveKaldir, gidenFaturalariArsiveKaldir2,
                                        kFbConnectorNs, "gidenFaturalariArsiveKaldir");

// The flat send request with seven optional fields; veri is the only byte field. Its answer
// returns belgeOid.
MORVANT_SOAP_UNQUALIFIED_STRUCT(belgeGonder2, kFbConnectorNs, "belgeGonder",
                                (Opt<std::string>, vergiTcKimlikNo),
                                (Opt<std::string>, belgeTuru),
                                (Opt<std::string>, belgeNo),
                                (Opt<Bytes>, veri),
                                (Opt<std::string>, belgeHash),
                                (Opt<std::string>, mimeType),
                                (Opt<std::string>, belgeVersiyon));

// The element of the flat send request.
MORVANT_SOAP_UNQUALIFIED_DERIVED_STRUCT(belgeGonder, belgeGonder2, kFbConnectorNs, "belgeGonder");

// The flat send answer; its only field is the optional belgeOid.
MORVANT_SOAP_UNQUALIFIED_STRUCT(belgeGonderResponse2, kFbConnectorNs, "belgeGonderResponse",
                                (Opt<std::string>, belgeOid));

// The element of the flat send answer.
MORVANT_SOAP_UNQUALIFIED_DERIVED_STRUCT(belgeGonderResponse, belgeGonderResponse2, kFbConnectorNs,
                                        "belgeGonderResponse");

// One optional byte block, the incoming counterpart of gidenTasinanBelgeleriIndirResponse2.
MORVANT_SOAP_UNQUALIFIED_STRUCT(gelenTasinanBelgeleriIndirResponse2, kFbConnectorNs,
                                "gelenTasinanBelgeleriIndirResponse",
                                (Opt<Bytes>, return_, "return"));

// The element of the moved incoming download answer.
MORVANT_SOAP_UNQUALIFIED_DERIVED_STRUCT(gelenTasinanBelgeleriIndirResponse,
                                        gelenTasinanBelgeleriIndirResponse2, kFbConnectorNs,
                                        "gelenTasinanBelgeleriIndirResponse");

// Tax number, optional ettn list and free-text format, in the same order as the outgoing
// counterpart.
MORVANT_SOAP_UNQUALIFIED_STRUCT(gelenTasinanBelgeleriIndir2, kFbConnectorNs, "gelenTasinanBelgeleriIndir",
                                (Opt<std::string>, vergiTcKimlikNo),
                                (Opt<std::vector<std::string>>, ettnler, "ettnler", 0,
                                 "vergiTcKimlikNoListesi"),
                                (Opt<std::string>, belgeFormati));

// The element of the moved incoming download request.
MORVANT_SOAP_UNQUALIFIED_DERIVED_STRUCT(gelenTasinanBelgeleriIndir, gelenTasinanBelgeleriIndir2,
                                        kFbConnectorNs, "gelenTasinanBelgeleriIndir");

// Takes the send group under the generic name arg0 and a plain int32 arg1. arg1 therefore always
// holds a number, even when arg0 is empty.
MORVANT_SOAP_UNQUALIFIED_STRUCT(belgeGonderExtInternal2, kFbConnectorNs, "belgeGonderExtInternal",
                                (Opt<gidenBelgeParametreleri>, arg0),
                                (std::int32_t, arg1));

// The element of the internal send request.
MORVANT_SOAP_UNQUALIFIED_DERIVED_STRUCT(belgeGonderExtInternal, belgeGonderExtInternal2, kFbConnectorNs,
                                        "belgeGonderExtInternal");

// The grouped send answer, with the new document's belgeOid as its only field.
MORVANT_SOAP_UNQUALIFIED_STRUCT(belgeGonderExtResponse2, kFbConnectorNs, "belgeGonderExtResponse",
                                (Opt<std::string>, belgeOid));

// The element of the grouped send answer.
MORVANT_SOAP_UNQUALIFIED_DERIVED_STRUCT(belgeGonderExtResponse, belgeGonderExtResponse2, kFbConnectorNs,
                                        "belgeGonderExtResponse");

// The last received sequence number travels as text, although gelenBelgeDurumv2 reports siraNo as
// an int64. A caller moving a value between them must convert it. The fields match
// gelenBelgeleriAl2.
MORVANT_SOAP_UNQUALIFIED_STRUCT(gelenBelgeleriListele2, kFbConnectorNs, "gelenBelgeleriListele",
                                (Opt<std::string>, vergiTcKimlikNo),
                                (Opt<std::string>, sonAlinanBelgeSiraNumarasi),
                                (Opt<std::string>, belgeTuru));

// The element of the incoming list request.
MORVANT_SOAP_UNQUALIFIED_DERIVED_STRUCT(gelenBelgeleriListele, gelenBelgeleriListele2, kFbConnectorNs,
                                        "gelenBelgeleriListele");

// Resends documents by an optional ettn list. The answer is a plain bool.
MORVANT_SOAP_UNQUALIFIED_STRUCT(belgeleriTekrarGonder2, kFbConnectorNs, "belgeleriTekrarGonder",
                                (Opt<std::string>, vergiTcKimlikNo),
                                (Opt<std::vector<std::string>>, ettn, "ettn", 0, "vergiTcKimlikNoListesi"));

// The element of the resend-by-ettn request.
MORVANT_SOAP_UNQUALIFIED_DERIVED_STRUCT(belgeleriTekrarGonder, belgeleriTekrarGonder2, kFbConnectorNs,
                                        "belgeleriTekrarGonder");

// The record type is qualified with finansbank:: because the member beside it shares the name
// erpBilgileri, which inside the struct could otherwise hide the type.
MORVANT_SOAP_UNQUALIFIED_STRUCT(erpBilgileriBelirle2, kFbConnectorNs, "erpBilgileriBelirle",
                                (Opt<std::string>, vergiTcKimlikNo),
                                (Opt<finansbank::erpBilgileri>, erpBilgileri));

// The element of the ERP-information request. Its answer is one optional text.
MORVANT_SOAP_UNQUALIFIED_DERIVED_STRUCT(erpBilgileriBelirle, erpBilgileriBelirle2, kFbConnectorNs,
                                        "erpBilgileriBelirle");

// A plain bool under "return", so the record holds false when no value has been set.
MORVANT_SOAP_UNQUALIFIED_STRUCT(belgeleriTekrarGonderResponse2, kFbConnectorNs,
                                "belgeleriTekrarGonderResponse",
                                (bool, return_, "return"));

// The element of the resend answer.
MORVANT_SOAP_UNQUALIFIED_DERIVED_STRUCT(belgeleriTekrarGonderResponse, belgeleriTekrarGonderResponse2,
                                        kFbConnectorNs, "belgeleriTekrarGonderResponse");

// A list of extended user records declared Unbounded under "return". The Extended and ExtendedTime
// answers have the same content shape.
MORVANT_SOAP_UNQUALIFIED_STRUCT(kayitliKullaniciListeleExtendedVknTcknResponse2, kFbConnectorNs,
                                "kayitliKullaniciListeleExtendedVknTcknResponse",
                                (Opt<std::vector<eFaturaKullaniciExtended>>, return_, "return", Unbounded));

// The element of the extended list answer by tax number.
MORVANT_SOAP_UNQUALIFIED_DERIVED_STRUCT(kayitliKullaniciListeleExtendedVknTcknResponse,
                                        kayitliKullaniciListeleExtendedVknTcknResponse2, kFbConnectorNs,
                                        "kayitliKullaniciListeleExtendedVknTcknResponse");

// Names its field vknTckn rather than vergiTcKimlikNo, as kontorBilgisiGetir2 does, so the two
// spellings must not be swapped when filling requests.
MORVANT_SOAP_UNQUALIFIED_STRUCT(kayitliKullaniciListeleExtendedVknTckn2, kFbConnectorNs,
                                "kayitliKullaniciListeleExtendedVknTckn",
                                (Opt<std::string>, vknTckn));

// The element of the extended list request by tax number.
MORVANT_SOAP_UNQUALIFIED_DERIVED_STRUCT(kayitliKullaniciListeleExtendedVknTckn,
                                        kayitliKullaniciListeleExtendedVknTckn2, kFbConnectorNs,
                                        "kayitliKullaniciListeleExtendedVknTckn");

// Unlike the other fetch requests, this takes a bare list of entry2 key/value pairs, the same type
// as the parametreler alias, instead of gelenBelgeParametreleri. An empty list is still a value,
// not an absent field.
MORVANT_SOAP_UNQUALIFIED_STRUCT(gelenBelgeleriAlExt22, kFbConnectorNs, "gelenBelgeleriAlExt2",
                                (std::vector<entry2>, parametreler, "parametreler", 0, "entry"));

// The element whose name forces the AlExt content type to end in "3" and its own to end in "22".
MORVANT_SOAP_UNQUALIFIED_DERIVED_STRUCT(gelenBelgeleriAlExt2, gelenBelgeleriAlExt22, kFbConnectorNs,
                                        "gelenBelgeleriAlExt2");

// Has no fields, so the request is its bare element. The answer is a list of eFaturaKullanici.
MORVANT_SOAP_UNQUALIFIED_STRUCT(eFaturaKayitliKullaniciListele2, kFbConnectorNs,
                                "eFaturaKayitliKullaniciListele");

// The element of the registered-user list request.
MORVANT_SOAP_UNQUALIFIED_DERIVED_STRUCT(eFaturaKayitliKullaniciListele, eFaturaKayitliKullaniciListele2,
                                        kFbConnectorNs, "eFaturaKayitliKullaniciListele");

// Also has no fields; its answer returns extended user records including gecmis.
MORVANT_SOAP_UNQUALIFIED_STRUCT(kayitliKullaniciListeleExtended2, kFbConnectorNs,
                                "kayitliKullaniciListeleExtended");

// The element of the extended list request.
MORVANT_SOAP_UNQUALIFIED_DERIVED_STRUCT(kayitliKullaniciListeleExtended, kayitliKullaniciListeleExtended2,
                                        kFbConnectorNs, "kayitliKullaniciListeleExtended");

// One optional byte block for an outgoing download by ettn.
MORVANT_SOAP_UNQUALIFIED_STRUCT(gidenBelgeleriIndirEttnResponse2, kFbConnectorNs,
                                "gidenBelgeleriIndirEttnResponse",
                                (Opt<Bytes>, return_, "return"));

// The element of the outgoing download-by-ettn answer.
MORVANT_SOAP_UNQUALIFIED_DERIVED_STRUCT(gidenBelgeleriIndirEttnResponse, gidenBelgeleriIndirEttnResponse2,
                                        kFbConnectorNs, "gidenBelgeleriIndirEttnResponse");

// Selects outgoing documents by ettn list, while gidenBelgeleriIndir2 selects them by belgeOid
// list. The type and format fields follow the list in both.
MORVANT_SOAP_UNQUALIFIED_STRUCT(gidenBelgeleriIndirEttn2, kFbConnectorNs, "gidenBelgeleriIndirEttn",
                                (Opt<std::string>, vergiTcKimlikNo),
                                (Opt<std::vector<std::string>>, belgeEttnListesi, "belgeEttnListesi", 0,
                                 "vergiTcKimlikNoListesi"),
                                (Opt<std::string>, belgeTuru),
                                (Opt<std::string>, belgeFormati));

// The element of the outgoing download-by-ettn request.
MORVANT_SOAP_UNQUALIFIED_DERIVED_STRUCT(gidenBelgeleriIndirEttn, gidenBelgeleriIndirEttn2, kFbConnectorNs,
                                        "gidenBelgeleriIndirEttn");

// The extended user list without filter, with the same shape as the other two extended answers.
MORVANT_SOAP_UNQUALIFIED_STRUCT(kayitliKullaniciListeleExtendedResponse2, kFbConnectorNs,
                                "kayitliKullaniciListeleExtendedResponse",
                                (Opt<std::vector<eFaturaKullaniciExtended>>, return_, "return", Unbounded));

// The element of the unfiltered extended list answer.
MORVANT_SOAP_UNQUALIFIED_DERIVED_STRUCT(kayitliKullaniciListeleExtendedResponse,
                                        kayitliKullaniciListeleExtendedResponse2, kFbConnectorNs,
                                        "kayitliKullaniciListeleExtendedResponse");

// The XML Ext request, which reuses the shared incoming filter group.
MORVANT_SOAP_UNQUALIFIED_STRUCT(gelenBelgeXmlleriniAlExt2, kFbConnectorNs, "gelenBelgeXmlleriniAlExt",
                                (Opt<gelenBelgeParametreleri>, parametreler));

// The element of the incoming XML Ext request.
MORVANT_SOAP_UNQUALIFIED_DERIVED_STRUCT(gelenBelgeXmlleriniAlExt, gelenBelgeXmlleriniAlExt2, kFbConnectorNs,
                                        "gelenBelgeXmlleriniAlExt");

// The extended user list for a time window, with the same content shape as the other extended
// answers.
MORVANT_SOAP_UNQUALIFIED_STRUCT(kayitliKullaniciListeleExtendedTimeResponse2, kFbConnectorNs,
                                "kayitliKullaniciListeleExtendedTimeResponse",
                                (Opt<std::vector<eFaturaKullaniciExtended>>, return_, "return", Unbounded));

// The element of the time-window extended answer.
MORVANT_SOAP_UNQUALIFIED_DERIVED_STRUCT(kayitliKullaniciListeleExtendedTimeResponse,
                                        kayitliKullaniciListeleExtendedTimeResponse2, kFbConnectorNs,
                                        "kayitliKullaniciListeleExtendedTimeResponse");

// The window limits are two optional texts, so their format is not checked by the type.
MORVANT_SOAP_UNQUALIFIED_STRUCT(kayitliKullaniciListeleExtendedTime2, kFbConnectorNs,
                                "kayitliKullaniciListeleExtendedTime",
                                (Opt<std::string>, baslangicZamani),
                                (Opt<std::string>, bitisZamani));

// The element of the time-window extended request.
MORVANT_SOAP_UNQUALIFIED_DERIVED_STRUCT(kayitliKullaniciListeleExtendedTime,
                                        kayitliKullaniciListeleExtendedTime2, kFbConnectorNs,
                                        "kayitliKullaniciListeleExtendedTime");

// A plain bool under "return" that answers whether the number is a registered user.
MORVANT_SOAP_UNQUALIFIED_STRUCT(efaturaKullanicisiResponse2, kFbConnectorNs, "efaturaKullanicisiResponse",
                                (bool, return_, "return"));

// The element of the yes/no user answer.
MORVANT_SOAP_UNQUALIFIED_DERIVED_STRUCT(efaturaKullanicisiResponse, efaturaKullanicisiResponse2,
                                        kFbConnectorNs, "efaturaKullanicisiResponse");

// Asks about a single tax number.
MORVANT_SOAP_UNQUALIFIED_STRUCT(efaturaKullanicisi2, kFbConnectorNs, "efaturaKullanicisi",
                                (Opt<std::string>, vergiTcKimlikNo));

// The element of the yes/no user request.
MORVANT_SOAP_UNQUALIFIED_DERIVED_STRUCT(efaturaKullanicisi, efaturaKullanicisi2, kFbConnectorNs,
                                        "efaturaKullanicisi");

// The ERP request's answer, one optional text written as "return".
MORVANT_SOAP_UNQUALIFIED_STRUCT(erpBilgileriBelirleResponse2, kFbConnectorNs, "erpBilgileriBelirleResponse",
                                (Opt<std::string>, return_, "return"));

// The element of the ERP answer.
MORVANT_SOAP_UNQUALIFIED_DERIVED_STRUCT(erpBilgileriBelirleResponse, erpBilgileriBelirleResponse2,
                                        kFbConnectorNs, "erpBilgileriBelirleResponse");

// Looks up outgoing status by belgeOid. The answer is the thirteen-field base record; the Ext
// request with the same two fields returns gidenBelgeDurumv2.
MORVANT_SOAP_UNQUALIFIED_STRUCT(gidenBelgeDurumSorgula2, kFbConnectorNs, "gidenBelgeDurumSorgula",
                                (Opt<std::string>, vergiTcKimlikNo),
                                (Opt<std::string>, belgeOid));

// The element of the basic outgoing status request.
MORVANT_SOAP_UNQUALIFIED_DERIVED_STRUCT(gidenBelgeDurumSorgula, gidenBelgeDurumSorgula2, kFbConnectorNs,
                                        "gidenBelgeDurumSorgula");

// Outgoing attachments are returned as one optional byte block.
MORVANT_SOAP_UNQUALIFIED_STRUCT(gidenBelgeEkleriAlResponse2, kFbConnectorNs, "gidenBelgeEkleriAlResponse",
                                (Opt<Bytes>, return_, "return"));

// The element of the outgoing attachments answer.
MORVANT_SOAP_UNQUALIFIED_DERIVED_STRUCT(gidenBelgeEkleriAlResponse, gidenBelgeEkleriAlResponse2,
                                        kFbConnectorNs, "gidenBelgeEkleriAlResponse");

// Identifies the outgoing document by belgeOid, where the incoming counterpart uses ettn.
MORVANT_SOAP_UNQUALIFIED_STRUCT(gidenBelgeEkleriAl2, kFbConnectorNs, "gidenBelgeEkleriAl",
                                (Opt<std::string>, vergiTcKimlikNo),
                                (Opt<std::string>, belgeOid),
                                (Opt<std::string>, belgeTuru));

// The element of the outgoing attachments request.
MORVANT_SOAP_UNQUALIFIED_DERIVED_STRUCT(gidenBelgeEkleriAl, gidenBelgeEkleriAl2, kFbConnectorNs,
                                        "gidenBelgeEkleriAl");

// Returns the base gidenBelgeDurum, without the v2 flags ulastiMi and yenidenGonderilebilirMi.
MORVANT_SOAP_UNQUALIFIED_STRUCT(gidenBelgeDurumSorgulaResponse2, kFbConnectorNs,
                                "gidenBelgeDurumSorgulaResponse",
                                (Opt<gidenBelgeDurum>, return_, "return"));

// The element of the basic outgoing status answer.
MORVANT_SOAP_UNQUALIFIED_DERIVED_STRUCT(gidenBelgeDurumSorgulaResponse, gidenBelgeDurumSorgulaResponse2,
                                        kFbConnectorNs, "gidenBelgeDurumSorgulaResponse");

// A preview answer returned as one optional byte block.
MORVANT_SOAP_UNQUALIFIED_STRUCT(ublOnizlemeResponse2, kFbConnectorNs, "ublOnizlemeResponse",
                                (Opt<Bytes>, return_, "return"));

// The element of the UBL preview answer.
MORVANT_SOAP_UNQUALIFIED_DERIVED_STRUCT(ublOnizlemeResponse, ublOnizlemeResponse2, kFbConnectorNs,
                                        "ublOnizlemeResponse");

// Has the same three fields as csXmlOnizleme2: tax number, document bytes and an optional
// stylesheet name.
MORVANT_SOAP_UNQUALIFIED_STRUCT(ublOnizleme2, kFbConnectorNs, "ublOnizleme",
                                (Opt<std::string>, vergiTcKimlikNo),
                                (Opt<Bytes>, veri),
                                (Opt<std::string>, xsltAdi));

// The element of the UBL preview request.
MORVANT_SOAP_UNQUALIFIED_DERIVED_STRUCT(ublOnizleme, ublOnizleme2, kFbConnectorNs, "ublOnizleme");

// Returns gidenBelgeDurumv2 with its sixteen fields.
MORVANT_SOAP_UNQUALIFIED_STRUCT(gidenBelgeDurumSorgulaExtResponse2, kFbConnectorNs,
                                "gidenBelgeDurumSorgulaExtResponse",
                                (Opt<gidenBelgeDurumv2>, return_, "return"));

// The element of the extended outgoing status answer.
MORVANT_SOAP_UNQUALIFIED_DERIVED_STRUCT(gidenBelgeDurumSorgulaExtResponse, gidenBelgeDurumSorgulaExtResponse2,
                                        kFbConnectorNs, "gidenBelgeDurumSorgulaExtResponse");

// Downloads incoming documents by an optional ettn list, with type and free-text format.
MORVANT_SOAP_UNQUALIFIED_STRUCT(gelenBelgeleriIndir2, kFbConnectorNs, "gelenBelgeleriIndir",
                                (Opt<std::string>, vergiTcKimlikNo),
                                (Opt<std::vector<std::string>>, ettnler, "ettnler", 0,
                                 "vergiTcKimlikNoListesi"),
                                (Opt<std::string>, belgeTuru),
                                (Opt<std::string>, belgeFormati));

// The element of the incoming download request.
MORVANT_SOAP_UNQUALIFIED_DERIVED_STRUCT(gelenBelgeleriIndir, gelenBelgeleriIndir2, kFbConnectorNs,
                                        "gelenBelgeleriIndir");

// Wraps the balance record, so an answer without "return" leaves the Opt empty and no amounts to
// read.
MORVANT_SOAP_UNQUALIFIED_STRUCT(kontorBilgisiGetirResponse2, kFbConnectorNs, "kontorBilgisiGetirResponse",
                                (Opt<kalanKontorBilgisi>, return_, "return"));

// The element of the balance answer.
MORVANT_SOAP_UNQUALIFIED_DERIVED_STRUCT(kontorBilgisiGetirResponse, kontorBilgisiGetirResponse2,
                                        kFbConnectorNs, "kontorBilgisiGetirResponse");

// Sends the kind and unit as text even though the answer types them as kontorTipi and
// kontorBirimi. Values are best taken from those enums' names.
MORVANT_SOAP_UNQUALIFIED_STRUCT(kontorBilgisiGetir2, kFbConnectorNs, "kontorBilgisiGetir",
                                (Opt<std::string>, vknTckn),
                                (Opt<std::string>, kontorTipi),
                                (Opt<std::string>, kontorBirimi));

// The element of the balance request.
MORVANT_SOAP_UNQUALIFIED_DERIVED_STRUCT(kontorBilgisiGetir, kontorBilgisiGetir2, kFbConnectorNs,
                                        "kontorBilgisiGetir");

// A byte-block download answer for incoming documents.
MORVANT_SOAP_UNQUALIFIED_STRUCT(gelenBelgeleriIndirResponse2, kFbConnectorNs, "gelenBelgeleriIndirResponse",
                                (Opt<Bytes>, return_, "return"));

// The element of the incoming download answer.
MORVANT_SOAP_UNQUALIFIED_DERIVED_STRUCT(gelenBelgeleriIndirResponse, gelenBelgeleriIndirResponse2,
                                        kFbConnectorNs, "gelenBelgeleriIndirResponse");

// Has the same three fields as gelenBelgeleriListele2, in the same order.
MORVANT_SOAP_UNQUALIFIED_STRUCT(gelenBelgeleriAl2, kFbConnectorNs, "gelenBelgeleriAl",
                                (Opt<std::string>, vergiTcKimlikNo),
                                (Opt<std::string>, sonAlinanBelgeSiraNumarasi),
                                (Opt<std::string>, belgeTuru));

// The element of the incoming fetch request.
MORVANT_SOAP_UNQUALIFIED_DERIVED_STRUCT(gelenBelgeleriAl, gelenBelgeleriAl2, kFbConnectorNs,
                                        "gelenBelgeleriAl");

// Selects incoming XML by an optional ettn list and type. Its answer alias is a list of strings.
MORVANT_SOAP_UNQUALIFIED_STRUCT(gelenBelgeXmlleriniAl2, kFbConnectorNs, "gelenBelgeXmlleriniAl",
                                (Opt<std::string>, vergiTcKimlikNo),
                                (Opt<std::vector<std::string>>, ettnler, "ettnler", 0,
                                 "vergiTcKimlikNoListesi"),
                                (Opt<std::string>, belgeTuru));

// The element of the incoming XML request.
MORVANT_SOAP_UNQUALIFIED_DERIVED_STRUCT(gelenBelgeXmlleriniAl, gelenBelgeXmlleriniAl2, kFbConnectorNs,
                                        "gelenBelgeXmlleriniAl");

// Has the same fields as gidenBelgeDurumSorgula2 but returns gidenBelgeDurumv2.
MORVANT_SOAP_UNQUALIFIED_STRUCT(gidenBelgeDurumSorgulaExt2, kFbConnectorNs, "gidenBelgeDurumSorgulaExt",
                                (Opt<std::string>, vergiTcKimlikNo),
                                (Opt<std::string>, belgeOid));

// The element of the extended outgoing status request.
MORVANT_SOAP_UNQUALIFIED_DERIVED_STRUCT(gidenBelgeDurumSorgulaExt, gidenBelgeDurumSorgulaExt2, kFbConnectorNs,
                                        "gidenBelgeDurumSorgulaExt");

// Incoming attachments are returned as one optional byte block.
MORVANT_SOAP_UNQUALIFIED_STRUCT(gelenBelgeEkleriAlResponse2, kFbConnectorNs, "gelenBelgeEkleriAlResponse",
                                (Opt<Bytes>, return_, "return"));

// The element of the incoming attachments answer.
MORVANT_SOAP_UNQUALIFIED_DERIVED_STRUCT(gelenBelgeEkleriAlResponse, gelenBelgeEkleriAlResponse2,
                                        kFbConnectorNs, "gelenBelgeEkleriAlResponse");

// Identifies the incoming document by ettn and type.
MORVANT_SOAP_UNQUALIFIED_STRUCT(gelenBelgeEkleriAl2, kFbConnectorNs, "gelenBelgeEkleriAl",
                                (Opt<std::string>, vergiTcKimlikNo),
                                (Opt<std::string>, ettn),
                                (Opt<std::string>, belgeTuru));

// The element of the incoming attachments request.
MORVANT_SOAP_UNQUALIFIED_DERIVED_STRUCT(gelenBelgeEkleriAl, gelenBelgeEkleriAl2, kFbConnectorNs,
                                        "gelenBelgeEkleriAl");

// A plain bool answer under "return" for resending by local number.
MORVANT_SOAP_UNQUALIFIED_STRUCT(belgeleriTekrarGonderYerelBelgeNoResponse2, kFbConnectorNs,
                                "belgeleriTekrarGonderYerelBelgeNoResponse",
                                (bool, return_, "return"));

// The element of the resend-by-local-number answer.
MORVANT_SOAP_UNQUALIFIED_DERIVED_STRUCT(belgeleriTekrarGonderYerelBelgeNoResponse,
                                        belgeleriTekrarGonderYerelBelgeNoResponse2, kFbConnectorNs,
                                        "belgeleriTekrarGonderYerelBelgeNoResponse");

// Resends by an optional list of local document numbers. The member keeps the singular name
// yerelBelgeNo although it holds a list.
MORVANT_SOAP_UNQUALIFIED_STRUCT(belgeleriTekrarGonderYerelBelgeNo2, kFbConnectorNs,
                                "belgeleriTekrarGonderYerelBelgeNo",
                                (Opt<std::string>, vergiTcKimlikNo),
                                (Opt<std::vector<std::string>>, yerelBelgeNo, "yerelBelgeNo", 0,
                                 "vergiTcKimlikNoListesi"));

// The element of the resend-by-local-number request.
MORVANT_SOAP_UNQUALIFIED_DERIVED_STRUCT(belgeleriTekrarGonderYerelBelgeNo, belgeleriTekrarGonderYerelBelgeNo2,
                                        kFbConnectorNs, "belgeleriTekrarGonderYerelBelgeNo");

// An outgoing download answer returned as one optional byte block.
MORVANT_SOAP_UNQUALIFIED_STRUCT(gidenBelgeleriIndirResponse2, kFbConnectorNs, "gidenBelgeleriIndirResponse",
                                (Opt<Bytes>, return_, "return"));

// The element of the outgoing download answer.
MORVANT_SOAP_UNQUALIFIED_DERIVED_STRUCT(gidenBelgeleriIndirResponse, gidenBelgeleriIndirResponse2,
                                        kFbConnectorNs, "gidenBelgeleriIndirResponse");

// Has the same shape as ublOnizleme2; the two previews differ only in element name.
MORVANT_SOAP_UNQUALIFIED_STRUCT(csXmlOnizleme2, kFbConnectorNs, "csXmlOnizleme",
                                (Opt<std::string>, vergiTcKimlikNo),
                                (Opt<Bytes>, veri),
                                (Opt<std::string>, xsltAdi));

// The element of the XML preview request.
MORVANT_SOAP_UNQUALIFIED_DERIVED_STRUCT(csXmlOnizleme, csXmlOnizleme2, kFbConnectorNs, "csXmlOnizleme");

// Returns the seven-field gelenBelgeDurum, not the ten-field v2 that the Ext answer carries.
MORVANT_SOAP_UNQUALIFIED_STRUCT(gelenBelgeDurumSorgulaResponse2, kFbConnectorNs,
                                "gelenBelgeDurumSorgulaResponse",
                                (Opt<gelenBelgeDurum>, return_, "return"));

// The element of the basic incoming status answer.
MORVANT_SOAP_UNQUALIFIED_DERIVED_STRUCT(gelenBelgeDurumSorgulaResponse, gelenBelgeDurumSorgulaResponse2,
                                        kFbConnectorNs, "gelenBelgeDurumSorgulaResponse");

// Has the same two fields as gelenBelgeDurumSorgulaExt2.
MORVANT_SOAP_UNQUALIFIED_STRUCT(gelenBelgeDurumSorgula2, kFbConnectorNs, "gelenBelgeDurumSorgula",
                                (Opt<std::string>, vergiTcKimlikNo),
                                (Opt<std::string>, ettn));

// The element of the basic incoming status request.
MORVANT_SOAP_UNQUALIFIED_DERIVED_STRUCT(gelenBelgeDurumSorgula, gelenBelgeDurumSorgula2, kFbConnectorNs,
                                        "gelenBelgeDurumSorgula");

// The XML preview result, returned as one optional byte block.
MORVANT_SOAP_UNQUALIFIED_STRUCT(csXmlOnizlemeResponse2, kFbConnectorNs, "csXmlOnizlemeResponse",
                                (Opt<Bytes>, return_, "return"));

// The element of the XML preview answer.
MORVANT_SOAP_UNQUALIFIED_DERIVED_STRUCT(csXmlOnizlemeResponse, csXmlOnizlemeResponse2, kFbConnectorNs,
                                        "csXmlOnizlemeResponse");

// Selects outgoing documents by an optional belgeOid list, alongside the ettn-based
// gidenBelgeleriIndirEttn2.
MORVANT_SOAP_UNQUALIFIED_STRUCT(gidenBelgeleriIndir2, kFbConnectorNs, "gidenBelgeleriIndir",
                                (Opt<std::string>, vergiTcKimlikNo),
                                (Opt<std::vector<std::string>>, belgeOidListesi, "belgeOidListesi", 0,
                                 "vergiTcKimlikNoListesi"),
                                (Opt<std::string>, belgeTuru),
                                (Opt<std::string>, belgeFormati));

// The element of the outgoing download request.
MORVANT_SOAP_UNQUALIFIED_DERIVED_STRUCT(gidenBelgeleriIndir, gidenBelgeleriIndir2, kFbConnectorNs,
                                        "gidenBelgeleriIndir");

// A plain bool under "return" for resending by belgeOid.
MORVANT_SOAP_UNQUALIFIED_STRUCT(belgeleriTekrarGonderBelgeOidResponse2, kFbConnectorNs,
                                "belgeleriTekrarGonderBelgeOidResponse",
                                (bool, return_, "return"));

// The element of the resend-by-belgeOid answer.
MORVANT_SOAP_UNQUALIFIED_DERIVED_STRUCT(belgeleriTekrarGonderBelgeOidResponse,
                                        belgeleriTekrarGonderBelgeOidResponse2, kFbConnectorNs,
                                        "belgeleriTekrarGonderBelgeOidResponse");

// The member belgeOid is singular in name but holds an optional list of ids, unlike the single
// belgeOid text in the status requests.
MORVANT_SOAP_UNQUALIFIED_STRUCT(belgeleriTekrarGonderBelgeOid2, kFbConnectorNs,
                                "belgeleriTekrarGonderBelgeOid",
                                (Opt<std::string>, vergiTcKimlikNo),
                                (Opt<std::vector<std::string>>, belgeOid, "belgeOid", 0,
                                 "vergiTcKimlikNoListesi"));

// The element of the resend-by-belgeOid request.
MORVANT_SOAP_UNQUALIFIED_DERIVED_STRUCT(belgeleriTekrarGonderBelgeOid, belgeleriTekrarGonderBelgeOid2,
                                        kFbConnectorNs, "belgeleriTekrarGonderBelgeOid");

}  // namespace morvant::integrators::finansbank
