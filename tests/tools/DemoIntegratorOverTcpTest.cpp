/*
 * Drives the demo integrator through a real socket on 127.0.0.1. The fixture starts an
 * IntegratorServer on a port the system picks and sends what reaches its OnOther handler to a
 * DemoIntegrator that stores documents in a temporary folder. The tests write raw HTTP in timed
 * pieces and read answers with a small parser that needs only the status line and Content-Length.
 * They check that split, chunked and back-to-back requests on one connection are read whole, and
 * that a peer declaring an oversized length still gets an answer.
 */
#include <gtest/gtest.h>

#include <Poco/Net/SocketAddress.h>
#include <Poco/Net/StreamSocket.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "platform/host/ReadFile.h"
#include "tests/tools/UblFixtures.h"
#include "tools/demo-integrator/DemoIntegrator.h"
#include "tools/integrator-server/IntegratorServer.h"

// The demo integrator as the service meets it: raw HTTP on 127.0.0.1, requests that arrive in pieces, over
// connections kept open, and peers that declare more than they send.
namespace morvant::tools::demo::testing {
namespace {

struct Answer {
    int Status = 0;
    std::string Body;
};

class DemoIntegratorOverTcp : public ::testing::Test {
  protected:
    // Members are built in declaration order, so server_ already exists and has a port when
    // integrator_ receives server_.Port().
    DemoIntegratorOverTcp()
        : folder_(std::filesystem::temp_directory_path() /
                  ("morvant-demo-tcp-" + std::to_string(std::random_device{}()))),
          store_(folder_),
          integrator_(store_, server_.Port()) {
        server_.OnOther([this](const RecordedRequest& request) { return integrator_.Answer(request); });
    }
    ~DemoIntegratorOverTcp() override { std::filesystem::remove_all(folder_); }

    Poco::Net::StreamSocket Connect() {
        Poco::Net::StreamSocket socket(Poco::Net::SocketAddress("127.0.0.1", server_.Port()));
        // Turning off Nagle's delay makes each sendBytes leave at once, so the pieces arrive as
        // separate segments.
        socket.setNoDelay(true);
        // A ten-second limit on each read keeps a silent server from hanging the test.
        socket.setReceiveTimeout(Poco::Timespan(10, 0));
        return socket;
    }

    // Each piece leaves in a segment of its own: the next one follows only after a pause.
    static void SendInPieces(Poco::Net::StreamSocket& socket, const std::vector<std::string>& pieces) {
        for (const std::string& piece : pieces) {
            socket.sendBytes(piece.data(), static_cast<int>(piece.size()));
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    }

    // Returns a default Answer with Status 0 when the peer closes before the blank line that ends
    // the head.
    static Answer Receive(Poco::Net::StreamSocket& socket) {
        std::string data;
        char buffer[4096];
        const auto readMore = [&] {
            const int n = socket.receiveBytes(buffer, sizeof buffer);
            // receiveBytes gives 0 at end of stream, so clamping at zero keeps the append size
            // valid.
            data.append(buffer, static_cast<std::size_t>(std::max(n, 0)));
            return n > 0;
        };
        std::size_t head = 0;
        while ((head = data.find("\r\n\r\n")) == std::string::npos) {
            if (!readMore()) {
                return {};
            }
        }
        Answer answer;
        // For "HTTP/1.1 200 OK" the first space is at 8, so the three characters from 9 give 200.
        answer.Status = std::stoi(data.substr(data.find(' ') + 1, 3));
        const std::size_t length = data.find("Content-Length: ");
        // A Content-Length found only in the body, or missing (npos is larger than head), counts
        // as 0. With the head ending at 60 and a length of 42, reading goes on until the data
        // holds 106 bytes.
        const std::size_t size = length < head ? std::stoul(data.substr(length + 16)) : 0;
        // Stops early if the peer closes, and then the body is only what arrived.
        while (data.size() < head + 4 + size && readMore()) {
        }
        answer.Body = data.substr(head + 4, size);
        return answer;
    }

    static std::string Head(const std::string& framing) {
        return "POST /dtp/EFaturaService.asmx HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: text/xml; "
               "charset=utf-8\r\nSOAPAction: \"http://tempuri.org/SendUBLInvoice\"\r\n" +
               framing + "\r\n\r\n";
    }

    std::filesystem::path folder_;
    DocumentStore store_;
    IntegratorServer server_{0, true};
    DemoIntegrator integrator_;
};

std::string SendInvoice(const std::string& number, const std::string& note) {
    return Request(Base64(Ubl("Invoice", "<cbc:ID>" + number + "</cbc:ID>" + note)));
}

// Frames data as one chunk: the size in hex, e.g. 100000 bytes give "186a0", then CRLF, the data
// and CRLF.
std::string Chunk(const std::string& data) {
    char size[32];
    std::snprintf(size, sizeof size, "%zx\r\n", data.size());
    return size + data + "\r\n";
}

TEST_F(DemoIntegratorOverTcp, ReadsBodiesThatArriveInPiecesOverOneConnection) {
    Poco::Net::StreamSocket socket = Connect();

    // A declared length, the head and the body each cut where a reader could stop too early.
    const std::string accepted = SendInvoice("ANA2026000000101", "");
    const std::string head = Head("Content-Length: " + std::to_string(accepted.size()));
    const std::size_t third = accepted.size() / 3;
    // The first 40 bytes are exactly the request line. The rest of the head goes out together with
    // the first third of the body, and the last piece takes what remains, e.g. 0–299, 300–599 and
    // 600–901 of a 902-byte body.
    SendInPieces(socket, {head.substr(0, 40), head.substr(40) + accepted.substr(0, third),
                          accepted.substr(third, third), accepted.substr(2 * third)});
    Answer answer = Receive(socket);
    EXPECT_EQ(answer.Status, 200) << answer.Body;
    EXPECT_NE(answer.Body.find("<ServiceResult>Successful</ServiceResult>"), std::string::npos)
        << answer.Body;
    EXPECT_EQ(server_.LastRequest().Body, accepted);
    EXPECT_EQ(platform::host::ReadFile(folder_ / "DTP_ANA2026000000101.xml"),
              Ubl("Invoice", "<cbc:ID>ANA2026000000101</cbc:ID>"));

    // Chunks, larger together than any first read, on the same connection; this document is refused.
    std::string note = "<cbc:Note>";
    // Stops just past 300000 bytes, so the 100000-byte chunks number at least four and the last
    // one is shorter.
    while (note.size() < 300000) {
        note += "Şükrü &amp; &lt;ğ&gt; \"İĞÜŞÖÇ\" ";
    }
    note += "</cbc:Note>";
    const std::string refused = SendInvoice("ANA2026000000102", note);
    std::vector<std::string> pieces{Head("Transfer-Encoding: chunked")};
    for (std::size_t from = 0; from < refused.size(); from += 100000) {
        pieces.push_back(Chunk(refused.substr(from, 100000)));
    }
    // The zero-size chunk and the blank line end the chunked body.
    pieces.push_back("0\r\n\r\n");
    SendInPieces(socket, pieces);
    answer = Receive(socket);
    EXPECT_EQ(answer.Status, 200) << answer.Body;
    // A refused document is still answered with status 200; the reason is in the body.
    EXPECT_NE(answer.Body.find("GİB listesinde yok"), std::string::npos) << answer.Body;
    EXPECT_EQ(server_.LastRequest().Body, refused);
    EXPECT_EQ(platform::host::ReadFile(folder_ / "DTP_ANA2026000000102.xml"),
              Ubl("Invoice", "<cbc:ID>ANA2026000000102</cbc:ID>" + note));

    // Both requests went over the one socket from Connect.
    EXPECT_EQ(server_.Connections(), 1u);
}

TEST_F(DemoIntegratorOverTcp, AnswersAPeerThatDeclaresMoreThanItSends) {
    {
        Poco::Net::StreamSocket socket = Connect();
        const std::string sent = SendInvoice("ANA2026000000101", "").substr(0, 500);
        // The declared length far exceeds the 500 bytes sent. Shutting down the sending side lets
        // the server see the end of the stream, so it must answer with what it has.
        SendInPieces(socket, {Head("Content-Length: 999999999999999") + sent});
        socket.shutdownSend();
        const Answer answer = Receive(socket);
        EXPECT_EQ(answer.Status, 500);
        EXPECT_NE(answer.Body.find("UBL belgesi bulunamadı"), std::string::npos) << answer.Body;
        EXPECT_EQ(server_.LastRequest().Body, sent);
    }
    // The server is still there for the next peer.
    Poco::Net::StreamSocket socket = Connect();
    // A fresh connection after the first one closed must still be served.
    SendInPieces(socket, {"GET / HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n"});
    EXPECT_EQ(Receive(socket).Status, 200);
}

}  // namespace
}  // namespace morvant::tools::demo::testing
