#pragma once

#include <functional>
#include <initializer_list>
#include <optional>
#include <string>

#include "platform/soap/Client.h"
#include "platform/soap/Wsdl.h"

// The SOAP proxy as every integrator binding sets it up: an endpoint (or a service description to read it
// from), the HTTP node with proxy, time-outs and agent, and the three hooks. Each call builds a client of the
// runtime for the binding's port description.
namespace morvant::platform::soap {

// The base of every binding's fault classes.
using ERemotableException = RemoteException;

struct THTTPWebNode {
    std::string Proxy;  // "host" or "host:port"; empty: direct
    std::string UserName;
    std::string Password;
    // Milliseconds; 0 (or less) takes the default limit of http::DefaultTimeouts: no call goes without one.
    int ConnectTimeout = 0;
    int SendTimeout = 0;
    int ReceiveTimeout = 0;
    int TotalTimeout = 0;  // the whole call, answer included
    std::string Agent;
    // Headers always travel as UTF-8; kept so that set-up code states what the bindings state.
    bool UseUTF8InHeader = true;
    // Headers added here go out with the request.
    std::function<void(const std::string& operation, http::HeaderList& headers)> OnBeforePost;
};

class THTTPRIO {
  public:
    // Posts here when set; otherwise the address of Service/Port in the description at WSDLLocation.
    std::string URL;
    std::string WSDLLocation;
    std::string Service;
    std::string Port;
    THTTPWebNode HTTPWebNode;
    // The serialised request; what the handler leaves is posted. A throw aborts the call.
    std::function<void(const std::string& operation, std::string& request)> OnBeforeExecute;
    // The raw answer, before it is read.
    std::function<void(const std::string& operation, std::string& answer)> OnAfterExecute;
    // Request and answer files, secrets masked: the request after OnBeforeExecute, the answer before
    // OnAfterExecute.
    ExchangeFiles Files;

    // A runtime client for the binding's port, set up from the properties above. Reading the description
    // (once per proxy) also takes the SOAP version of the described port.
    Client MakeClient(soap::Port port) const;

    template <class Result>
    Result Call(const soap::Port& port, const Operation& op, std::initializer_list<Part> parts) const {
        Client client = MakeClient(port);
        return client.Call<Result>(op, parts);
    }

  private:
    mutable std::optional<WsdlEndpoint> described_;
    mutable std::string describedKey_;
};

}  // namespace morvant::platform::soap
