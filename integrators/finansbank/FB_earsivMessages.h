/*
 * Declares the request and response structures of the e-archive SOAP service, all in kFbEarsivNs.
 * Each operation appears twice under the same element name: a struct with a "2" suffix lists the
 * fields, and a second struct is built from it with the derived-struct macro. Every response
 * carries an earsivServiceResult under the element "return". Query responses also share output
 * wrappers that add one or two output fields. The sending module builds faturaOlustur by hand and
 * reads faturaOlusturResponse/return from the raw answer, using the same resultCode, resultText
 * and resultExtra names declared here.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "integrators/finansbank/FB_connectorMessages.h"

// The messages of FINANSBANK's e-archive service. Its document record and the entries of its results are
// the connector's, in the connector's namespace.
namespace morvant::integrators::finansbank {

// Formats a document body may be given in; the module's hand-written faturaOlustur body always
// names UBL.
MORVANT_SOAP_ENUMERATION(belgeFormatiEnum, kFbEarsivNs, "belgeFormatiEnum", UBL, CSXML, HTML, PDF, CUSTOM,
                         PDF_CUSTOM, PDF_UBL, CSXML1, CSXML2, CSXML3);

using resultExtra = std::vector<entry>;

// resultExtra holds connector entry records written as "entry" elements; the module looks among
// their key/value children for the keys uuid and faturaNo.
MORVANT_SOAP_UNQUALIFIED_STRUCT(earsivServiceResult, kFbEarsivNs, "earsivServiceResult",
                                (Opt<std::string>, resultCode),
                                (std::vector<entry>, resultExtra, "resultExtra", 0, "entry"),
                                (Opt<std::string>, resultText));

// Most requests carry a single optional input string, as this one does.
MORVANT_SOAP_UNQUALIFIED_STRUCT(faturaIptalEt2, kFbEarsivNs, "faturaIptalEt",
                                (Opt<std::string>, input));

MORVANT_SOAP_UNQUALIFIED_DERIVED_STRUCT(faturaIptalEt, faturaIptalEt2, kFbEarsivNs, "faturaIptalEt");

// Besides input, the invoice creation request carries a belge record; the module writes its
// belgeFormati and belgeIcerigi children itself.
MORVANT_SOAP_UNQUALIFIED_STRUCT(faturaOlustur2, kFbEarsivNs, "faturaOlustur",
                                (Opt<std::string>, input),
                                (Opt<belge>, fatura));

MORVANT_SOAP_UNQUALIFIED_DERIVED_STRUCT(faturaOlustur, faturaOlustur2, kFbEarsivNs, "faturaOlustur");

MORVANT_SOAP_UNQUALIFIED_STRUCT(faturaNoUret2, kFbEarsivNs, "faturaNoUret",
                                (Opt<std::string>, input));

MORVANT_SOAP_UNQUALIFIED_DERIVED_STRUCT(faturaNoUret, faturaNoUret2, kFbEarsivNs, "faturaNoUret");

MORVANT_SOAP_UNQUALIFIED_STRUCT(faturaSorgula2, kFbEarsivNs, "faturaSorgula",
                                (Opt<std::string>, input));

MORVANT_SOAP_UNQUALIFIED_DERIVED_STRUCT(faturaSorgula, faturaSorgula2, kFbEarsivNs, "faturaSorgula");

// tanimliEpostayaGonder is the only field among the requests that is a plain int32 and not wrapped
// in Opt.
MORVANT_SOAP_UNQUALIFIED_STRUCT(ePostaGonder2, kFbEarsivNs, "ePostaGonder",
                                (Opt<std::string>, input),
                                (Opt<std::string>, ilaveEposta),
                                (std::int32_t, tanimliEpostayaGonder));

MORVANT_SOAP_UNQUALIFIED_DERIVED_STRUCT(ePostaGonder, ePostaGonder2, kFbEarsivNs, "ePostaGonder");

// Unlike the other requests, this one has no input field, only the two optional address strings.
MORVANT_SOAP_UNQUALIFIED_STRUCT(aliciEpostaEkleSilGuncelle2, kFbEarsivNs, "aliciEpostaEkleSilGuncelle",
                                (Opt<std::string>, inputGuncellenecekEposta),
                                (Opt<std::string>, inputSilinecekEposta));

MORVANT_SOAP_UNQUALIFIED_DERIVED_STRUCT(aliciEpostaEkleSilGuncelle, aliciEpostaEkleSilGuncelle2, kFbEarsivNs,
                                        "aliciEpostaEkleSilGuncelle");

MORVANT_SOAP_UNQUALIFIED_STRUCT(ePostaDurumSorgula2, kFbEarsivNs, "ePostaDurumSorgula",
                                (Opt<std::string>, input));

MORVANT_SOAP_UNQUALIFIED_DERIVED_STRUCT(ePostaDurumSorgula, ePostaDurumSorgula2, kFbEarsivNs,
                                        "ePostaDurumSorgula");

// The C++ member is return_ because return is a keyword; the third argument keeps the XML element
// name "return".
MORVANT_SOAP_UNQUALIFIED_STRUCT(faturaIptalEtResponse2, kFbEarsivNs, "faturaIptalEtResponse",
                                (Opt<earsivServiceResult>, return_, "return"));

MORVANT_SOAP_UNQUALIFIED_DERIVED_STRUCT(faturaIptalEtResponse, faturaIptalEtResponse2, kFbEarsivNs,
                                        "faturaIptalEtResponse");

MORVANT_SOAP_UNQUALIFIED_STRUCT(ePostaGonderResponse2, kFbEarsivNs, "ePostaGonderResponse",
                                (Opt<earsivServiceResult>, return_, "return"));

MORVANT_SOAP_UNQUALIFIED_DERIVED_STRUCT(ePostaGonderResponse, ePostaGonderResponse2, kFbEarsivNs,
                                        "ePostaGonderResponse");

MORVANT_SOAP_UNQUALIFIED_STRUCT(aliciEpostaEkleSilGuncelleResponse2, kFbEarsivNs,
                                "aliciEpostaEkleSilGuncelleResponse",
                                (Opt<earsivServiceResult>, return_, "return"));

MORVANT_SOAP_UNQUALIFIED_DERIVED_STRUCT(aliciEpostaEkleSilGuncelleResponse,
                                        aliciEpostaEkleSilGuncelleResponse2, kFbEarsivNs,
                                        "aliciEpostaEkleSilGuncelleResponse");

// One wrapper serves both faturaSorgulaResponse and faturaOlusturResponse, so both carry an
// optional belge output beside the result.
MORVANT_SOAP_UNQUALIFIED_STRUCT(belgeOutputWrapper, kFbEarsivNs, "belgeOutputWrapper",
                                (Opt<belge>, output),
                                (Opt<earsivServiceResult>, return_, "return"));

MORVANT_SOAP_UNQUALIFIED_DERIVED_STRUCT(faturaSorgulaResponse, belgeOutputWrapper, kFbEarsivNs,
                                        "faturaSorgulaResponse");

MORVANT_SOAP_UNQUALIFIED_DERIVED_STRUCT(faturaOlusturResponse, belgeOutputWrapper, kFbEarsivNs,
                                        "faturaOlusturResponse");

// faturaNoUretResponse reuses this wrapper: one optional output string plus the result.
MORVANT_SOAP_UNQUALIFIED_STRUCT(stringOutputWrapper, kFbEarsivNs, "stringOutputWrapper",
                                (Opt<std::string>, output),
                                (Opt<earsivServiceResult>, return_, "return"));

MORVANT_SOAP_UNQUALIFIED_DERIVED_STRUCT(faturaNoUretResponse, stringOutputWrapper, kFbEarsivNs,
                                        "faturaNoUretResponse");

// The e-mail status query answers with two separate strings, a status and an address, next to the
// result.
MORVANT_SOAP_UNQUALIFIED_STRUCT(doubleStringOutputWrapper, kFbEarsivNs, "doubleStringOutputWrapper",
                                (Opt<std::string>, outputDurum),
                                (Opt<std::string>, outputEposta),
                                (Opt<earsivServiceResult>, return_, "return"));

MORVANT_SOAP_UNQUALIFIED_DERIVED_STRUCT(ePostaDurumSorgulaResponse, doubleStringOutputWrapper, kFbEarsivNs,
                                        "ePostaDurumSorgulaResponse");

}  // namespace morvant::integrators::finansbank
