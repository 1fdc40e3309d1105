#pragma once

#include "platform/engine/component.h"
#include "platform/network/socket/web_socket.h"

/// A Socket.IO (version 5) client for one namespace. It reconnects by itself, and calls its handlers from its update.
class SocketIoClient : public Component {
public:
    /// Gets the first argument: a string as it stands, anything else as JSON text.
    using Receiver = std::function<void(const std::string& payload)>;

    /// Such as "http://host:3000/chat", where the path is the namespace. Throws on anything but http, https, ws, wss.
    explicit SocketIoClient(std::string_view url);
    ~SocketIoClient() override;

    /// Ends every client that is still alive, as a fresh start does.
    static void CleanUpAll();

    /// What an event or an acknowledgement carries after its type: the acknowledgement's id, and each argument as a
    /// receiver gets it. Throws on a body that is no JSON.
    struct Arguments {
        std::optional<int> acknowledgementId;
        List<std::string> payloads;
    };
    static Arguments ReadArguments(std::string_view body);

    void On(std::string_view event, Receiver receiver) { _receivers.GetOrAdd(event).Add(std::move(receiver)); }
    // While there is no connection, what is emitted waits for the next.
    void Emit(std::string_view event, const std::string& text, Receiver onAcknowledged = {}) {
        EmitJson(event, ToJson(text), std::move(onAcknowledged));
    }
    void EmitJson(std::string_view event, std::string_view json, Receiver onAcknowledged = {});

    bool IsConnected() const { return _isConnected; }
    bool IsReconnecting() const { return _attempt > 0; }
    /// The reconnecting state of the connection manager that every client shares, which is there from its first use:
    /// it works to get a connection back unless a client stands connected or has been sent away. Before any client,
    /// and after the last, it stands ready to reconnect, with `reconnection` on as it starts.
    static bool IsManagerReconnecting();

    /// Whether a lost connection is tried again. A server that sends the client away turns it off.
    bool reconnection = true;

    std::function<void()> onConnect;
    /// After `onConnect`, with the number of the attempt that succeeded.
    std::function<void(int attempt)> onReconnect;
    std::function<void()> onDisconnect;

private:
    void OnUpdate() override;
    void OnDestroy() override { _socket.reset(); }
    void TakeTransportPacket(std::string_view packet);
    void TakePacket(char type, std::string_view body);
    void Joined();
    void Dropped(bool reconnects);
    std::string Packet(char type) const;

    WebSocket::Address _address;
    std::string _namespace;
    std::unique_ptr<WebSocket> _socket;
    OrderedMap<std::string, List<Receiver>> _receivers;
    OrderedMap<int, Receiver> _awaitedAcknowledgements;
    List<std::string> _waitingPackets;
    int _lastAcknowledgementId = 0;
    int _attempt = 0;
    bool _isConnected = false;
    /// With a socket, until it counts as dead; without one, until the next attempt.
    float _secondsLeft = 0;
    float _longestSilence = 0;
};
