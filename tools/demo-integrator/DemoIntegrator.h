#pragma once

#include <cstdint>
#include <map>
#include <mutex>
#include <string>

#include "tools/demo-integrator/ReceivedDocuments.h"
#include "tools/integrator-server/IntegratorServer.h"

// The seven integrators of the demo on one server: each answers under its own path (/dtp, /edm, /sen, /park,
// /fb, /ing, /fit) the operations the service calls, as that integrator answers them. An accepted document
// gets a number and an envelope UUID of the demo integrator's own and keeps its ETTN as its UUID; the
// documents of Refusals() are refused with their reason. Every received UBL document is kept in the store.
namespace morvant::tools::demo {

// Document number -> the reason the integrator gives for refusing it.
const std::map<std::string, std::string>& Refusals();

class DemoIntegrator {
  public:
    DemoIntegrator(DocumentStore& store, std::uint16_t port);

    Reply Answer(const RecordedRequest& request);

    // What an accepted document gets: the integrator's number, its UUID (the ETTN it carries) and an envelope
    // UUID.
    struct Accepted {
        std::string Number;
        std::string Uuid;
        std::string Envelope;
    };

  private:
    Reply Dtp(const RecordedRequest& request);
    Reply Edm(const RecordedRequest& request);
    Reply Sen(const RecordedRequest& request);
    Reply Park(const RecordedRequest& request);
    Reply Finansbank(const RecordedRequest& request);
    Reply Fit(const RecordedRequest& request, const std::string& integrator);

    // The documents of a send request, kept in the store; a request without one is answered by the caller.
    std::vector<ReceivedDocument> Received(const std::string& integrator, const RecordedRequest& request);
    Accepted Accept(const std::string& prefix, const ReceivedDocument& document);
    std::string NextTicket(const std::string& integrator);

    DocumentStore& store_;
    std::uint16_t port_;
    std::mutex lock_;
    std::map<std::string, int> sequences_;
};

}  // namespace morvant::tools::demo
