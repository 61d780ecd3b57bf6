#pragma once

#include <string>

#include "platform/http/HttpClient.h"
#include "platform/soap/Client.h"

// Reading the endpoint of a port from a service description, for clients set up by description location.
namespace morvant::platform::soap {

struct WsdlEndpoint {
    std::string Address;
    SoapVersion Version = SoapVersion::Soap11;
};

// The address of port portName of service serviceName in the description text. Throws MessageError when the
// description has no such port or the port no SOAP address.
WsdlEndpoint FindWsdlEndpoint(std::string_view wsdl, const std::string& serviceName,
                              const std::string& portName);

// Fetches the description (http or https) with the given options and finds the port's address.
WsdlEndpoint ResolveWsdlEndpoint(const std::string& location, const http::HttpOptions& options,
                                 const std::string& serviceName, const std::string& portName);

}  // namespace morvant::platform::soap
