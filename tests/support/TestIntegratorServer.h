#pragma once

#include <string>

#include "tools/integrator-server/IntegratorServer.h"

// The tests script the integrator server under these names.
namespace morvant::tests {

using TestIntegratorServer = tools::IntegratorServer;
using tools::RecordedRequest;
using tools::Reply;

// Where a gateway in front of the integrator points a request it answers with a redirect (a service that
// moved), and the start of the text the program gives such an answer: the address, and that it went no
// further.
inline const std::string kMovedServiceUrl = "https://yeni.entegrator.example/servis?kanal=erp&x=1";

inline std::string RedirectedText(int status, const std::string& location = kMovedServiceUrl) {
    return "HTTP " + std::to_string(status) + ": sunucu isteği \"" + location +
           "\" adresine yönlendirdi; yönlendirme izlenmedi";
}

}  // namespace morvant::tests
