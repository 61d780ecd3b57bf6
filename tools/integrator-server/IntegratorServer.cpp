/*
 * A loopback HTTP server built on Poco that records each request and answers it from scripted
 * handlers. Each connection's RequestHandler reads the method, path, lower-cased headers and body
 * into a RecordedRequest, derives its action and first body element, and passes it to
 * Impl::Answer. Under Impl's mutex, Answer counts the request, keeps it while recording is on, and
 * picks a handler by action, then body element, then path, falling back to Other. The handler runs
 * after the lock is released, so it may call On or Requests without deadlock. A reply's Delay is
 * waited on a condition variable that the destructor signals.
 */
#include "tools/integrator-server/IntegratorServer.h"

#include <Poco/Net/HTTPRequestHandler.h>
#include <Poco/Net/HTTPRequestHandlerFactory.h>
#include <Poco/Net/HTTPServer.h>
#include <Poco/Net/HTTPServerParams.h>
#include <Poco/Net/HTTPServerRequest.h>
#include <Poco/Net/HTTPServerResponse.h>
#include <Poco/Net/ServerSocket.h>

#include <algorithm>
#include <condition_variable>
#include <istream>
#include <mutex>
#include <stdexcept>

#include "platform/host/CaseFold.h"
#include "platform/xml/XmlEscape.h"
#include "tools/integrator-server/RequestText.h"

namespace morvant::tools {
namespace {

std::string Unquote(std::string s) {
    // Only a pair of enclosing quotes is removed; a lone quote, as in "\"a", stays.
    if (s.size() >= 2 && s.front() == '"' && s.back() == '"') {
        s = s.substr(1, s.size() - 2);
    }
    return s;
}

std::string ActionOf(const RecordedRequest& r) {
    // A soapaction header, even an empty one, takes precedence over the content type's action
    // parameter; "\"urn:x\"" gives urn:x.
    if (const auto it = r.Headers.find("soapaction"); it != r.Headers.end()) {
        return Unquote(it->second);
    }
    return Unquote(ActionParameter(r.Header("content-type")));
}

// The body as it arrives, read in large blocks. A length the peer declares only sizes the first block, up
// to a bound: a request that declares more than it sends costs no more memory than what it sent.
std::string BodyOf(std::istream& in, std::int64_t declared) {
    constexpr std::size_t kFirstBlock = std::size_t{1} << 20;
    std::string body;
    // A declared length of 0 means no body, so the stream is not read at all.
    if (declared == 0) {
        return body;
    }
    // Example: declared 300 reads one block of 300; declared 5 MB starts with 1 MiB; an unknown
    // length (-1) starts with 64 KiB.
    std::size_t block = declared > 0 ? std::min(static_cast<std::size_t>(declared), kFirstBlock) : 64 * 1024;
    while (in) {
        const std::size_t at = body.size();
        body.resize(at + block);
        in.read(body.data() + at, static_cast<std::streamsize>(block));
        // gcount trims the string back to the bytes actually read, so a short stream leaves no
        // zero padding.
        body.resize(at + static_cast<std::size_t>(in.gcount()));
        // With an unknown length there is no early stop: reading continues until the stream fails
        // at its end.
        if (declared >= 0 && body.size() >= static_cast<std::size_t>(declared)) {
            break;
        }
        // The block grows to the body read so far, so the body doubles each round: 64K, 128K,
        // 256K, and so on.
        block = std::max(block, body.size());
    }
    return body;
}

}  // namespace

std::string RecordedRequest::Header(const std::string& name) const {
    // Stored names are lower-cased by handleRequest, so lookup is case-insensitive; a missing
    // header and an empty one both give "".
    const auto it = Headers.find(platform::host::AsciiLower(name));
    return it != Headers.end() ? it->second : std::string();
}

Reply Reply::Envelope(const std::string& bodyXml, bool soap12) {
    const char* ns =
        soap12 ? "http://www.w3.org/2003/05/soap-envelope" : "http://schemas.xmlsoap.org/soap/envelope/";
    Reply r;
    r.ContentType = soap12 ? "application/soap+xml; charset=utf-8" : "text/xml; charset=utf-8";
    // bodyXml is inserted as is, not escaped, so it must already be XML.
    r.Body = std::string("<?xml version=\"1.0\" encoding=\"utf-8\"?><soap:Envelope xmlns:soap=\"") + ns +
             "\"><soap:Body>" + bodyXml + "</soap:Body></soap:Envelope>";
    return r;
}

Reply Reply::Fault(const std::string& faultString, const std::string& detailXml, bool soap12,
                   const std::string& faultCode) {
    std::string fault;
    // SOAP 1.2 always uses the code soap:Receiver and ignores faultCode; only the fault string is
    // escaped, and detailXml goes in unescaped.
    if (soap12) {
        fault =
            "<soap:Fault><soap:Code><soap:Value>soap:Receiver</soap:Value></soap:Code><soap:Reason>"
            "<soap:Text xml:lang=\"en\">" +
            platform::xml::EscapeText(faultString) + "</soap:Text></soap:Reason>" +
            (detailXml.empty() ? "" : "<soap:Detail>" + detailXml + "</soap:Detail>") + "</soap:Fault>";
    } else {
        fault = "<soap:Fault><faultcode>" + platform::xml::EscapeText(faultCode) +
                "</faultcode><faultstring>" + platform::xml::EscapeText(faultString) + "</faultstring>" +
                (detailXml.empty() ? "" : "<detail>" + detailXml + "</detail>") + "</soap:Fault>";
    }
    Reply r = Envelope(fault, soap12);
    // Envelope leaves the status at 200, so it is set afterwards.
    r.Status = 500;
    return r;
}

Reply Reply::Http(int status, const std::string& text, const std::string& contentType) {
    Reply r;
    r.Status = status;
    r.ContentType = contentType;
    r.Body = text;
    return r;
}

Reply Reply::Redirect(int status, const std::string& location) {
    Reply r = Http(status, "<html><body>Moved</body></html>");
    if (!location.empty()) {
        r.Headers.emplace_back("Location", location);
    }
    return r;
}

Reply Reply::Hangup() {
    Reply reply;
    reply.CloseWithoutAnswer = true;
    return reply;
}

// Mutex guards Stopped, Handlers, Other, Requests, Recording, Received and Answered; it is mutable
// so the const accessors can lock it. Port and Server are set by the constructor before the server
// starts.
struct IntegratorServer::Impl {
    mutable std::mutex Mutex;
    std::condition_variable Stopping;
    bool Stopped = false;
    std::map<std::string, Handler> Handlers;
    Handler Other = [](const RecordedRequest&) {
        return Reply::Http(500, "no scripted reply", "text/plain");
    };
    std::vector<RecordedRequest> Requests;
    bool Recording = true;
    std::size_t Received = 0;
    std::size_t Answered = 0;
    std::unique_ptr<Poco::Net::HTTPServer> Server;
    std::uint16_t Port = 0;

    // The handler is copied under the lock, so a concurrent On that replaces it cannot destroy the
    // function while it runs. Received counts every request, recorded or not.
    Reply Answer(const RecordedRequest& r) {
        Handler handler;
        {
            std::lock_guard lock(Mutex);
            ++Received;
            if (Recording) {
                Requests.push_back(r);
            }
            auto it = Handlers.find(ActionOf(r));
            // An empty body element is skipped, so a request without one goes on to the path
            // lookup.
            if (it == Handlers.end() && !r.BodyElement.empty()) {
                it = Handlers.find(r.BodyElement);
            }
            if (it == Handlers.end()) {
                it = Handlers.find(r.Path);
            }
            handler = it != Handlers.end() ? it->second : Other;
        }
        return handler(r);
    }

    void CountAnswer() {
        std::lock_guard lock(Mutex);
        ++Answered;
    }

    void Wait(std::chrono::milliseconds delay) {
        std::unique_lock lock(Mutex);
        // Returns early once the destructor sets Stopped; this is how a Delay gets shortened.
        Stopping.wait_for(lock, delay, [this] { return Stopped; });
    }
};

namespace {

class RequestHandler : public Poco::Net::HTTPRequestHandler {
  public:
    explicit RequestHandler(IntegratorServer::Impl& impl) : impl_(impl) {}

    void handleRequest(Poco::Net::HTTPServerRequest& request,
                       Poco::Net::HTTPServerResponse& response) override {
        RecordedRequest r;
        r.Method = request.getMethod();
        r.Path = request.getURI();
        for (const auto& [name, value] : request) {
            r.Headers[platform::host::AsciiLower(name)] = value;
        }
        // A chunked body declares no length of its own, whatever its headers say.
        r.Body = BodyOf(request.stream(),
                        request.getChunkedTransferEncoding() ? -1 : request.getContentLength64());
        r.SoapAction = ActionOf(r);
        r.BodyElement = BodyElementOf(r.Body);
        const Reply reply = impl_.Answer(r);
        // The delay comes before anything is sent, so the client sees a slow peer whose headers
        // have not yet arrived.
        if (reply.Delay.count() > 0) {
            impl_.Wait(reply.Delay);
        }
        if (reply.CloseWithoutAnswer) {
            // Nothing is sent, and the connection is not kept for another request.
            response.setKeepAlive(false);
            // A hangup still counts as answered, so Activity's two counts match once every handler
            // has finished.
            impl_.CountAnswer();
            return;
        }
        // The cast accepts any integer, so a script can send codes that Poco does not name.
        response.setStatus(static_cast<Poco::Net::HTTPResponse::HTTPStatus>(reply.Status));
        response.setContentType(reply.ContentType);
        for (const auto& [name, value] : reply.Headers) {
            response.set(name, value);
        }
        // An explicit length lets a keep-alive client see where the reply ends without the
        // connection closing.
        response.setContentLength(static_cast<std::streamsize>(reply.Body.size()));
        response.send() << reply.Body;
        impl_.CountAnswer();
    }

  private:
    IntegratorServer::Impl& impl_;
};

class HandlerFactory : public Poco::Net::HTTPRequestHandlerFactory {
  public:
    explicit HandlerFactory(IntegratorServer::Impl& impl) : impl_(impl) {}
    Poco::Net::HTTPRequestHandler* createRequestHandler(const Poco::Net::HTTPServerRequest&) override {
        // Poco owns each handler it gets here and deletes it after the request.
        return new RequestHandler(impl_);
    }

  private:
    IntegratorServer::Impl& impl_;
};

}  // namespace

IntegratorServer::IntegratorServer(std::uint16_t port, bool keepAlive) : impl_(std::make_unique<Impl>()) {
    // No shared port: a second server on a fixed port must fail instead of taking half the requests.
    Poco::Net::ServerSocket socket;
    // Port 0 lets the system choose; reuse of the address is allowed, but the port is not shared.
    socket.bind(Poco::Net::SocketAddress("127.0.0.1", port), true, false);
    socket.listen();
    // The chosen port is read back from the bound socket, since the argument may have been 0.
    impl_->Port = socket.address().port();
    // Poco's HTTPServer takes ownership of the factory, and params is reference-counted, so
    // neither is deleted here.
    auto* params = new Poco::Net::HTTPServerParams;
    // At most 8 requests are served at once; further connections wait in the queue that Activity
    // reports.
    params->setMaxThreads(8);
    params->setKeepAlive(keepAlive);
    impl_->Server = std::make_unique<Poco::Net::HTTPServer>(new HandlerFactory(*impl_), socket, params);
    impl_->Server->start();
}

IntegratorServer::~IntegratorServer() {
    {
        std::lock_guard lock(impl_->Mutex);
        // Stopped is set and signalled before stopAll, so handlers sleeping in Wait return at once
        // instead of holding their threads until the delay ends.
        impl_->Stopped = true;
    }
    impl_->Stopping.notify_all();
    // true aborts the connections still being served instead of waiting for them.
    impl_->Server->stopAll(true);
}

std::size_t IntegratorServer::Connections() const {
    return static_cast<std::size_t>(impl_->Server->totalConnections());
}

std::string IntegratorServer::Activity() const {
    // The server's counters are read outside Mutex, so they and the request counts are not one
    // snapshot.
    const Poco::Net::HTTPServer& server = *impl_->Server;
    std::size_t received = 0;
    std::size_t answered = 0;
    {
        std::lock_guard lock(impl_->Mutex);
        received = impl_->Received;
        answered = impl_->Answered;
    }
    return "connections: " + std::to_string(server.totalConnections()) + " accepted, " +
           std::to_string(server.currentConnections()) + " being served, " +
           std::to_string(server.queuedConnections()) + " waiting for a thread, " +
           std::to_string(server.refusedConnections()) +
           " refused; threads: " + std::to_string(server.currentThreads()) +
           "; requests: " + std::to_string(received) + " received, " + std::to_string(answered) + " answered";
}

std::uint16_t IntegratorServer::Port() const {
    return impl_->Port;
}

std::string IntegratorServer::Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(impl_->Port) + path;
}

void IntegratorServer::On(const std::string& key, Reply reply) {
    // The reply is copied into the lambda, so every matching request gets the same reply,
    // including its Delay.
    On(key, Handler([reply](const RecordedRequest&) { return reply; }));
}

void IntegratorServer::On(const std::string& key, Handler handler) {
    std::lock_guard lock(impl_->Mutex);
    // A second On with the same key replaces the earlier handler.
    impl_->Handlers[key] = std::move(handler);
}

void IntegratorServer::OnOther(Reply reply) {
    OnOther(Handler([reply](const RecordedRequest&) { return reply; }));
}

void IntegratorServer::OnOther(Handler handler) {
    std::lock_guard lock(impl_->Mutex);
    impl_->Other = std::move(handler);
}

void IntegratorServer::StopRecording() {
    std::lock_guard lock(impl_->Mutex);
    // Requests already kept are dropped as well; Received keeps counting.
    impl_->Recording = false;
    impl_->Requests.clear();
}

std::vector<RecordedRequest> IntegratorServer::Requests() const {
    std::lock_guard lock(impl_->Mutex);
    // A copy is returned, so the caller can read it while requests keep arriving.
    return impl_->Requests;
}

RecordedRequest IntegratorServer::LastRequest() const {
    std::lock_guard lock(impl_->Mutex);
    if (impl_->Requests.empty()) {
        throw std::logic_error("the test integrator received no request");
    }
    return impl_->Requests.back();
}

}  // namespace morvant::tools
