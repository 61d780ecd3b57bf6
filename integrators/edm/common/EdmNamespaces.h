#pragma once

// The XML namespaces of EDM's two SOAP services (e-invoice and e-despatch), as their service descriptions
// declare them.
namespace morvant::integrators::edm::common {

// The target namespace of both services: ports, request and answer elements, most types.
inline constexpr const char* DefaultServiceNamespace = "http://tempuri.org/";
// EDM's common types (attributes, change information).
inline constexpr const char* EdmCommonNamespace = "http://edm.integrator/ei/common";
// The revenue administration's application-response look-up.
inline constexpr const char* GibAppResponseNamespace = "http://gib.gov.tr/vedop3/eFatura";
inline constexpr const char* UnqualifiedDataTypesNamespace =
    "urn:un:unece:uncefact:data:specification:UnqualifiedDataTypesSchemaModule:2";
inline constexpr const char* CurrencyCodeListNamespace =
    "urn:un:unece:uncefact:codelist:specification:54217:2001";
inline constexpr const char* XmlMimeNamespace = "http://www.w3.org/2005/05/xmlmime";

}  // namespace morvant::integrators::edm::common
