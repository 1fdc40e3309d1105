/*
 * Runs one WebSocket connection, plain or over TLS, as a chain of asynchronous steps: resolve,
 * connect, TLS handshake if secure, upgrade, then reading and writing side by side. An error in a
 * step ends the connection for good. The handlers run inside `Poll`, on its caller's thread, so
 * the queues and flags they share with `Send` need no lock. Messages sent before the connection
 * opens wait in `_unsent`.
 */
#include "platform/network/socket/web_socket.h"

#include <boost/asio/connect.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core/buffers_to_string.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>
#include <deque>

#include "platform/network/trust.h"

namespace {

namespace asio = boost::asio;
using Tcp = asio::ip::tcp;
using TlsStream = asio::ssl::stream<Tcp::socket>;
using SocketError = boost::system::error_code;

// A message above 1,048,576 bytes fails the read, which ends the connection.
constexpr std::size_t kLargestMessage = 1 << 20;

template <class Transport>
class BeastSocket final : public WebSocket {
    // Tested with `if constexpr`, since the TLS calls would not compile for a plain socket.
    static constexpr bool kIsSecure = std::is_same_v<Transport, TlsStream>;
    using Stream = boost::beast::websocket::stream<Transport, false>;

public:
    explicit BeastSocket(Address address) : _address(std::move(address)), _stream(MakeStream()) {
        _stream.read_message_max(kLargestMessage);
        _resolver.async_resolve(_address.host, _address.port, [this](SocketError error, const auto& endpoints) {
            if (error) return End();
            asio::async_connect(boost::beast::get_lowest_layer(_stream), endpoints, Then(&BeastSocket::Secure));
        });
    }

    // Messages read before an error are still returned, even when the same call ends the
    // connection.
    List<std::string> Poll() override {
        _io.poll();
        return std::exchange(_received, {});
    }

    void Send(std::string message) override {
        _unsent.push_back(std::move(message));
        // A size of 1 means that no write is under way; otherwise `Sent` gets to this message in
        // its turn.
        if (_isOpen && _unsent.size() == 1) WriteNext();
    }

    bool HasEnded() const override { return _hasEnded; }

private:
    Stream MakeStream() {
        if constexpr (kIsSecure) {
            asio::ssl::context& tls = _tls.emplace(asio::ssl::context::tls_client);
            const std::string authority = NetworkTrust::Authority();
            // An authority that cannot be read trusts nothing, so the handshake fails as with a wrong certificate.
            SocketError failed;
            if (authority.empty() ? tls.set_default_verify_paths(failed) : tls.load_verify_file(authority, failed)) {
                WriteLog(LogLevel::Warning, "Cannot read the trusted authorities: " + failed.message());
            }
            return Stream(_io, tls);
        } else {
            return Stream(_io);
        }
    }

    /// A completion handler that goes on with `step`, unless there was an error.
    auto Then(void (BeastSocket::*step)()) {
        // The ignored arguments differ by step: an endpoint after connecting, a byte count after a
        // read or write, nothing after a handshake.
        return [this, step](SocketError error, const auto&...) { error ? End() : (this->*step)(); };
    }

    void Secure() {
        if constexpr (kIsSecure) {
            TlsStream& tls = _stream.next_layer();
            // Verifying the peer checks the chain of signatures; the callback also ties the
            // certificate to this host. Both must be set before the handshake.
            tls.set_verify_mode(asio::ssl::verify_peer);
            tls.set_verify_callback(asio::ssl::host_name_verification(_address.host));
            SSL_set_tlsext_host_name(tls.native_handle(), _address.host.c_str());
            tls.async_handshake(TlsStream::client, Then(&BeastSocket::Upgrade));
        } else {
            Upgrade();
        }
    }

    void Upgrade() {
        _stream.async_handshake(_address.host + ":" + _address.port, _address.target, Then(&BeastSocket::Opened));
    }

    void Opened() {
        _isOpen = true;
        WriteNext();
        ReadNext();
    }

    void ReadNext() { _stream.async_read(_buffer, Then(&BeastSocket::Received)); }

    void Received() {
        _received.Add(boost::beast::buffers_to_string(_buffer.data()));
        // Reads append to the buffer, so without this the next message would begin with this one.
        _buffer.clear();
        ReadNext();
    }

    void WriteNext() {
        // The write only refers to the string, so it stays at the front until `Sent`. Adding to
        // the back of a deque does not move it.
        if (!_unsent.empty()) _stream.async_write(asio::buffer(_unsent.front()), Then(&BeastSocket::Sent));
    }

    void Sent() {
        _unsent.pop_front();
        WriteNext();
    }

    void End() {
        _hasEnded = true;
        _isOpen = false;
    }

    Address _address;
    // The order of these members matters: `MakeStream` uses `_io` and `_tls` while `_stream` is
    // being initialised, and the stream must be destroyed before both.
    asio::io_context _io;
    std::optional<asio::ssl::context> _tls;
    Tcp::resolver _resolver{_io};
    Stream _stream;
    boost::beast::flat_buffer _buffer;
    List<std::string> _received;
    std::deque<std::string> _unsent;
    bool _isOpen = false;
    bool _hasEnded = false;
};

}  // namespace

std::unique_ptr<WebSocket> WebSocket::Open(const Address& address) {
    if (address.isSecure) return std::make_unique<BeastSocket<TlsStream>>(address);
    return std::make_unique<BeastSocket<Tcp::socket>>(address);
}
