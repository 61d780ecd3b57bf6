#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

// A scripted SOAP service on 127.0.0.1 (the tests' integrator and the demo's): it listens on the given port
// (a free one by default), records every request and answers by the request's SOAPAction (SOAP 1.1 header or
// SOAP 1.2 action parameter) or, failing that, by the local name of the body's first element. Unmatched
// requests get the default reply (an HTTP 500 text unless set). It never listens on another address.
namespace morvant::tools {

struct RecordedRequest {
    std::string Method;
    std::string Path;
    std::map<std::string, std::string> Headers;  // names in lower case
    std::string SoapAction;                      // without quotes; empty when none came
    std::string BodyElement;                     // local name of the body's first element
    std::string Body;                            // the request bytes as they arrived

    std::string Header(const std::string& name) const;
};

struct Reply {
    int Status = 200;
    std::string ContentType = "text/xml; charset=utf-8";
    std::string Body;
    std::chrono::milliseconds Delay{0};  // waited before the answer; shortened when the server stops
    bool CloseWithoutAnswer = false;     // the connection is closed instead of answering
    std::vector<std::pair<std::string, std::string>> Headers{};  // sent besides the content type and length

    // A SOAP 1.1 (or 1.2) envelope around the body content.
    static Reply Envelope(const std::string& bodyXml, bool soap12 = false);
    // A fault with status 500; detailXml goes inside the detail element.
    static Reply Fault(const std::string& faultString, const std::string& detailXml = {}, bool soap12 = false,
                       const std::string& faultCode = "soap:Server");
    // A plain HTTP error.
    static Reply Http(int status, const std::string& text, const std::string& contentType = "text/html");
    // A redirect to location (none when empty), with a gateway's page as its body.
    static Reply Redirect(int status, const std::string& location);
    // No answer at all: the connection closes once the request has arrived, as when the peer fails or its
    // time runs out while it works on the request.
    static Reply Hangup();
};

class IntegratorServer {
  public:
    using Handler = std::function<Reply(const RecordedRequest&)>;

    // Port 0 takes a free port; a port in use throws. keepAlive: connections stay open for further requests,
    // as a real integrator's do.
    explicit IntegratorServer(std::uint16_t port = 0, bool keepAlive = false);
    ~IntegratorServer();
    IntegratorServer(const IntegratorServer&) = delete;
    IntegratorServer& operator=(const IntegratorServer&) = delete;

    std::uint16_t Port() const;
    // Connections accepted so far.
    std::size_t Connections() const;
    // What the server is doing now, for a test's report of a stall: its connections (accepted, being
    // served, waiting for a thread), its threads, and the requests received and answered.
    std::string Activity() const;
    // "http://127.0.0.1:<port>" followed by path.
    std::string Url(const std::string& path = "/") const;

    // Answers requests whose SOAPAction, body element or path equals key (in that order).
    void On(const std::string& key, Reply reply);
    void On(const std::string& key, Handler handler);
    // Answers every request that no key matches.
    void OnOther(Reply reply);
    void OnOther(Handler handler);
    // Keeps no requests from now on (a long-running server).
    void StopRecording();

    std::vector<RecordedRequest> Requests() const;
    RecordedRequest LastRequest() const;  // throws when none came

    struct Impl;

  private:
    std::unique_ptr<Impl> impl_;
};

}  // namespace morvant::tools
