#include <Poco/Net/ServerSocket.h>
#include <Poco/Net/StreamSocket.h>
#include <gtest/gtest.h>
#include <openssl/err.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>

#include <atomic>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <thread>

#include "platform/http/HttpClient.h"

namespace morvant::platform::http {
namespace {

// A self-signed certificate for 127.0.0.1, made for the test run.
struct TestCertificate {
    // Key is declared before Cert, so both exist by the time the constructor body signs Cert with
    // Key.
    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> Key{EVP_EC_gen("P-256"), &EVP_PKEY_free};
    std::unique_ptr<X509, decltype(&X509_free)> Cert{X509_new(), &X509_free};

    TestCertificate() {
        X509* c = Cert.get();
        // The value 2 is the zero-based encoding of X.509 version 3, which the extensions added
        // below require.
        X509_set_version(c, 2);
        ASN1_INTEGER_set(X509_get_serialNumber(c), 1);
        // Valid from one minute before now to one hour after, so a small clock difference still
        // finds it valid.
        X509_gmtime_adj(X509_getm_notBefore(c), -60);
        X509_gmtime_adj(X509_getm_notAfter(c), 3600);
        X509_set_pubkey(c, Key.get());
        X509_NAME* name = X509_get_subject_name(c);
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                                   reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
        // Issuer equals subject and the signature below uses the certificate's own key, which
        // makes it self-issued.
        X509_set_issuer_name(c, name);
        X509V3_CTX ctx;
        X509V3_set_ctx_nodb(&ctx);
        // Both issuer and subject in the extension context are this certificate, as a self-signed
        // certificate needs.
        X509V3_set_ctx(&ctx, c, c, nullptr, nullptr, 0);
        // The IP subject alternative name lets a client's host check match a URL that uses
        // 127.0.0.1. CA:TRUE marks it as an authority, so the same certificate can later be loaded
        // as the trusted CA file.
        for (const auto& [nid, value] : {std::pair{NID_subject_alt_name, "IP:127.0.0.1"},
                                         std::pair{NID_basic_constraints, "critical,CA:TRUE"}}) {
            X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value);
            X509_add_ext(c, ext, -1);
            // X509_add_ext keeps its own copy, so the extension made here must still be freed.
            X509_EXTENSION_free(ext);
        }
        X509_sign(c, Key.get(), EVP_sha256());
    }

    // If fopen fails, the ASSERT only returns from this function, and the caller's next step then
    // fails to find the file.
    void WritePem(const std::filesystem::path& path) const {
        FILE* f = std::fopen(path.c_str(), "w");
        ASSERT_NE(f, nullptr);
        PEM_write_X509(f, Cert.get());
        std::fclose(f);
    }
};

// Answers every HTTPS request on 127.0.0.1 with "ok".
class TlsServer {
  public:
    // Port 0 lets the system choose a free port, which Url() reads back from the bound socket.
    explicit TlsServer(const TestCertificate& cert)
        : context_(SSL_CTX_new(TLS_server_method()), &SSL_CTX_free),
          socket_(Poco::Net::SocketAddress("127.0.0.1", 0)) {
        SSL_CTX_use_certificate(context_.get(), cert.Cert.get());
        SSL_CTX_use_PrivateKey(context_.get(), cert.Key.get());
        // The thread starts last because Run uses both the context and the socket set up above.
        thread_ = std::thread([this] { Run(); });
    }
    // Run checks stop_ at least every 50 ms, so the join waits no longer than one poll plus any
    // connection in progress.
    ~TlsServer() {
        stop_ = true;
        thread_.join();
    }
    std::string Url() const { return "https://127.0.0.1:" + std::to_string(socket_.address().port()) + "/"; }

  private:
    void Run() {
        while (!stop_) {
            // The short poll keeps the loop from blocking in acceptConnection, so it can see stop_
            // between connections.
            if (!socket_.poll(Poco::Timespan(0, 50000), Poco::Net::Socket::SELECT_READ)) {
                continue;
            }
            Poco::Net::StreamSocket client = socket_.acceptConnection();
            // Bounds each SSL_read to 5 seconds, so a client that stops sending cannot hold the
            // loop.
            client.setReceiveTimeout(Poco::Timespan(5, 0));
            std::unique_ptr<SSL, decltype(&SSL_free)> ssl(SSL_new(context_.get()), &SSL_free);
            SSL_set_fd(ssl.get(), client.impl()->sockfd());
            // The untrusting first request fails here. Clearing the OpenSSL error queue keeps that
            // failure from showing up in later calls on this thread.
            if (SSL_accept(ssl.get()) != 1) {
                ERR_clear_error();
                continue;  // the client refused our certificate
            }
            std::string request;
            char buffer[4096];
            // Reads only up to the end of the headers, since a GET carries no body. A read of zero
            // or less means a close or an error and ends the request.
            while (request.find("\r\n\r\n") == std::string::npos) {
                const int n = SSL_read(ssl.get(), buffer, sizeof buffer);
                if (n <= 0) {
                    break;
                }
                request.append(buffer, static_cast<std::size_t>(n));
            }
            // Content-Length 2 and Connection: close tell the client that the body ends after
            // "ok".
            const std::string answer = "HTTP/1.1 200 OK\r\nContent-Length: 2\r\nConnection: close\r\n\r\nok";
            SSL_write(ssl.get(), answer.data(), static_cast<int>(answer.size()));
            SSL_shutdown(ssl.get());
        }
    }

    std::unique_ptr<SSL_CTX, decltype(&SSL_CTX_free)> context_;
    Poco::Net::ServerSocket socket_;
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

TEST(HttpClient, TlsPeerIsVerified) {
    const TestCertificate cert;
    TlsServer server(cert);
    HttpRequest request;
    request.Method = "GET";
    request.Url = server.Url();

    // HttpOptions{} sets no CA file, so the self-signed certificate must fail verification and
    // surface as TransportError.
    EXPECT_THROW(Send(request, HttpOptions{}), TransportError) << "an untrusted certificate must be refused";

    // The certificate's address gives the folder a name that differs between runs that happen at
    // the same time.
    const auto folder = std::filesystem::temp_directory_path() /
                        ("morvant-tls-" + std::to_string(reinterpret_cast<std::uintptr_t>(&cert)));
    std::filesystem::create_directories(folder);
    cert.WritePem(folder / "ca.pem");
    HttpOptions trusting;
    trusting.CaFile = (folder / "ca.pem").string();
    const HttpResponse answer = Send(request, trusting);
    // Removed as soon as Send returns. If Send throws instead, the folder is left behind.
    std::filesystem::remove_all(folder);
    EXPECT_EQ(answer.Status, 200);
    EXPECT_EQ(answer.Body, "ok");
}

}  // namespace
}  // namespace morvant::platform::http
