#pragma once

#include <string>

// The XML namespaces of Park's SOAP services. The three bindings share the service namespace (e-invoice and
// e-archive) and the schema host; the e-despatch service answers under the placeholder namespace that .NET
// web services use when they declare none of their own.
namespace morvant::integrators::park::efatura {

inline const std::string kParkServiceNs = "http://www.parkentegrasyon.com.tr/";
inline const std::string kSchemaHost = "http://schema.parkentegrasyon.com.tr";
inline const std::string kWsdlNs = kSchemaHost + "/ei/wsdl";
inline const std::string kArchiveNs = kSchemaHost + "/ei/wsdl/archive";
inline const std::string kEntityNs = kSchemaHost + "/ei/entity";
inline const std::string kCommonNs = kSchemaHost + "/ei/common";
inline const std::string kGibEFaturaNs = "http://www.gib.gov.tr/vedop3/eFatura";
inline const std::string kXmlMimeNs = "http://www.w3.org/2005/05/xmlmime";
inline const std::string kXsdNs = "http://www.w3.org/2001/XMLSchema";
inline const std::string kDotNetTypesNs = "http://microsoft.com/wsdl/types/";
inline const std::string kPlaceholderServiceNs = "http://tempuri.org/";

}  // namespace morvant::integrators::park::efatura
