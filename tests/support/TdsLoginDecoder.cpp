/*
 * Runs one worker thread that accepts TDS clients on a loopback listener, one at a time. For each
 * client it answers a pre-login, decodes the user name, password and database of the first LOGIN7
 * message, and stores them under the mutex. The constructor starts the worker, and the destructor
 * sets the stop flag and joins it. The worker checks the flag between 100 ms polls, so a stop
 * waits for that poll and for any client being served.
 */
#include "tests/support/TdsLoginDecoder.h"

#include <Poco/Net/ServerSocket.h>
#include <Poco/Net/SocketAddress.h>
#include <Poco/Net/StreamSocket.h>
#include <Poco/UnicodeConverter.h>

#include <atomic>
#include <mutex>
#include <thread>

namespace morvant::tests {

struct TdsLoginDecoder::Impl {
    // Port 0 lets the system pick a free port, which Port() reads back from the bound listener.
    Poco::Net::ServerSocket Listener{Poco::Net::SocketAddress("127.0.0.1", 0)};
    std::atomic<bool> Stopping{false};
    mutable std::mutex Mutex;
    std::vector<TdsLogin> Seen;
    std::thread Worker;
};

namespace {

constexpr unsigned char kTdsPreLogin = 0x12;
constexpr unsigned char kTdsLogin7 = 0x10;
constexpr unsigned char kTdsReply = 0x04;

// receiveBytes may return fewer bytes than asked for, so it loops; zero or less means the peer
// closed or failed.
bool ReadTdsBytes(Poco::Net::StreamSocket& socket, unsigned char* into, std::size_t size) {
    std::size_t got = 0;
    while (got < size) {
        const int n = socket.receiveBytes(into + got, static_cast<int>(size - got));
        if (n <= 0) {
            return false;
        }
        got += static_cast<std::size_t>(n);
    }
    return true;
}

// One whole message (its packets joined); false when the client went away.
bool ReadTdsMessage(Poco::Net::StreamSocket& socket, unsigned char& type, std::vector<unsigned char>& body) {
    body.clear();
    for (;;) {
        unsigned char header[8];
        if (!ReadTdsBytes(socket, header, sizeof header)) {
            return false;
        }
        // Bytes 2 and 3 hold the packet's length big-endian, header included: 0x00 0x20 is 32
        // bytes, leaving 24 of body. A length below 8 ends the read before the body size is
        // computed.
        const std::size_t length = (std::size_t{header[2]} << 8) | header[3];
        if (length < sizeof header) {
            return false;
        }
        // Each packet's body is appended in order; the type kept is that of the last packet.
        type = header[0];
        const std::size_t start = body.size();
        body.resize(start + length - sizeof header);
        if (!ReadTdsBytes(socket, body.data() + start, length - sizeof header)) {
            return false;
        }
        if ((header[1] & 0x01) != 0) {  // end of message
            return true;
        }
    }
}

void SendTdsPreLoginAnswer(Poco::Net::StreamSocket& socket) {
    // VERSION (6 bytes at 11) and ENCRYPTION (1 byte at 17) = not supported, then the terminator.
    const unsigned char payload[] = {0x00, 0x00, 11,   0x00, 6,    0x01, 0x00, 17,   0x00,
                                     1,    0xff, 0x0f, 0x00, 0x07, 0xd0, 0x00, 0x00, 0x02};
    // The header holds the reply type, status 0x01 (end of message), then the big-endian total
    // length, which fits one byte: 8 + 18 = 26.
    std::vector<unsigned char> packet{kTdsReply, 0x01, 0x00, static_cast<unsigned char>(8 + sizeof payload),
                                      0x00,      0x00, 0x01, 0x00};
    packet.insert(packet.end(), std::begin(payload), std::end(payload));
    socket.sendBytes(packet.data(), static_cast<int>(packet.size()));
}

std::string TdsUcs2Field(const std::vector<unsigned char>& login, std::size_t at, bool password) {
    // A field descriptor is a little-endian 16-bit offset into the message followed by a 16-bit
    // length in characters, not bytes. A descriptor or text that runs past the message gives an
    // empty string.
    if (login.size() < at + 4) {
        return {};
    }
    const std::size_t offset = login[at] | (std::size_t{login[at + 1]} << 8);
    const std::size_t chars = login[at + 2] | (std::size_t{login[at + 3]} << 8);
    if (offset + 2 * chars > login.size()) {
        return {};
    }
    Poco::UTF16String text;
    for (std::size_t i = 0; i < chars; ++i) {
        unsigned char low = login[offset + 2 * i];
        unsigned char high = login[offset + 2 * i + 1];
        if (password) {
            low ^= 0xA5;
            high ^= 0xA5;
            low = static_cast<unsigned char>((low << 4) | (low >> 4));
            high = static_cast<unsigned char>((high << 4) | (high >> 4));
        }
        // Each pair becomes one UTF-16 unit; surrogate pairs reach the converter as they came.
        text += static_cast<Poco::UTF16Char>(low | (high << 8));
    }
    std::string utf8;
    Poco::UnicodeConverter::convert(text, utf8);
    return utf8;
}

void ServeTdsClient(TdsLoginDecoder::Impl& impl, Poco::Net::StreamSocket socket) {
    // A client that goes silent makes a receive throw after 5 s; the catch below lets the worker
    // move on.
    socket.setReceiveTimeout(Poco::Timespan(5, 0));
    unsigned char type = 0;
    std::vector<unsigned char> body;
    try {
        while (ReadTdsMessage(socket, type, body)) {
            if (type == kTdsPreLogin) {
                SendTdsPreLoginAnswer(socket);
            } else if (type == kTdsLogin7) {
                // Offsets and lengths: user name at 40, password at 44, database at 68.
                TdsLogin login{TdsUcs2Field(body, 40, false), TdsUcs2Field(body, 44, true),
                               TdsUcs2Field(body, 68, false)};
                std::lock_guard lock(impl.Mutex);
                impl.Seen.push_back(std::move(login));
                // Returning destroys the socket, which closes the connection without any answer to
                // the log-in.
                return;
            } else {
                // Any other message type ends the connection as well.
                return;
            }
        }
    } catch (const Poco::Exception&) {
        // A client that went away mid-packet left nothing to decode.
    }
}

}  // namespace

TdsLoginDecoder::TdsLoginDecoder() : impl_(std::make_unique<Impl>()) {
    // The thread holds a raw Impl pointer; the destructor joins it before impl_ is released.
    impl_->Worker = std::thread([impl = impl_.get()] {
        while (!impl->Stopping) {
            if (!impl->Listener.poll(Poco::Timespan(0, 100000), Poco::Net::Socket::SELECT_READ)) {
                continue;
            }
            try {
                ServeTdsClient(*impl, impl->Listener.acceptConnection());
            } catch (const Poco::Exception&) {
                // The next client is served all the same.
            }
        }
    });
}

TdsLoginDecoder::~TdsLoginDecoder() {
    impl_->Stopping = true;
    impl_->Worker.join();
}

std::uint16_t TdsLoginDecoder::Port() const {
    return impl_->Listener.address().port();
}

std::vector<TdsLogin> TdsLoginDecoder::Logins() const {
    std::lock_guard lock(impl_->Mutex);
    return impl_->Seen;
}

}  // namespace morvant::tests
