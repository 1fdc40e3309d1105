/*
 * Speaks Socket.IO over a WebSocket, driven by `OnUpdate`. Each update opens a socket if one is
 * due, takes the packets that have arrived, and drops a socket that has ended or been silent too
 * long. A packet passes through two layers: `TakeTransportPacket` handles opening, pings and
 * closing, and hands messages for this namespace to `TakePacket`, which calls the receivers.
 * `Joined` and `Dropped` make the transitions between connected and not, and `_secondsLeft` times
 * both the silence and the wait before a retry.
 */
#include "platform/network/socket_io/socket_io_client.h"

#include "platform/engine/engine.h"

namespace {

// Covers everything from opening the socket to the first packet, whose terms then set the limit.
constexpr float kConnectSeconds = 20;
constexpr float kLongestRetrySeconds = 5;

// The first character of a transport packet, and of the packet inside a message.
constexpr char kTransportOpen = '0', kTransportClose = '1', kTransportPing = '2', kTransportMessage = '4';
// The digits overlap with those above, so position decides: "1" closes the transport, while "41"
// is a message that holds a disconnect.
constexpr char kConnect = '0', kDisconnect = '1', kEvent = '2', kAcknowledgement = '3', kRefusal = '4';

/// Never destroyed, as clients may outlive the statics when the program ends.
List<SocketIoClient*>& LiveClients() {
    static auto* clients = new List<SocketIoClient*>;
    return *clients;
}

}  // namespace

SocketIoClient::~SocketIoClient() { LiveClients().Remove(this); }

void SocketIoClient::CleanUpAll() {
    // Goes over a copy, because a client's destructor changes the live list. `onDisconnect` is not
    // called here, as this bypasses `Dropped`.
    for (SocketIoClient* client : List<SocketIoClient*>(LiveClients())) {
        client->_socket.reset();
        client->_isConnected = false;
        client->SetEnabled(false);
        client->Remove();
    }
}

bool SocketIoClient::IsManagerReconnecting() {
    return std::ranges::none_of(
        LiveClients(), [](const SocketIoClient* client) { return client->_isConnected || !client->reconnection; });
}

SocketIoClient::SocketIoClient(std::string_view url) {
    LiveClients().Add(this);
    const List<std::string> parts = Split(url, "://");
    const std::string scheme = parts.Count() > 1 ? ToLower(parts[0]) : "http";
    _address.isSecure = scheme == "https" || scheme == "wss";
    if (!_address.isSecure && scheme != "http" && scheme != "ws") throw Error(Format("Cannot connect to {0}", url));

    List<std::string> path = Split(parts.back(), '/', EmptyPieces::Drop);
    const List<std::string> authority = Split(path[0], ':');
    path.RemoveAt(0);
    _address.host = authority[0];
    _address.port = authority.Get(1, _address.isSecure ? "443" : "80");
    _address.target = "/socket.io/?EIO=4&transport=websocket";
    _namespace = "/" + Join(path, "/");
}

std::string SocketIoClient::Packet(char type) const {
    // An event starts with "42" in the namespace "/", and with "42/chat," in "/chat". The braces
    // matter: parentheses would read '4' as a count and repeat `type` 52 times.
    return std::string{kTransportMessage, type} + (_namespace == "/" ? "" : _namespace + ",");
}

// The event "move" with the JSON 5 and a first acknowledgement goes out in "/chat" as
// `42/chat,1["move",5]`. Ids keep counting across reconnections.
void SocketIoClient::EmitJson(std::string_view event, std::string_view json, Receiver onAcknowledged) {
    std::string packet = Packet(kEvent);
    if (onAcknowledged) {
        packet += ToString(++_lastAcknowledgementId);
        _awaitedAcknowledgements.Add(_lastAcknowledgementId, std::move(onAcknowledged));
    }
    packet += Format("[{0},{1}]", ToJson(std::string(event)), JsonDocument(json).Root().ToJson());
    _isConnected ? _socket->Send(std::move(packet)) : _waitingPackets.Add(std::move(packet));
}

void SocketIoClient::OnUpdate() {
    _secondsLeft -= Time().unscaledDelta;
    // `_secondsLeft` starts at 0, so the first update already opens a socket.
    if (!_socket) {
        if (_secondsLeft > 0) return;
        _socket = WebSocket::Open(_address);
        _secondsLeft = _longestSilence = kConnectSeconds;
    }
    for (const std::string& packet : _socket->Poll()) {
        // A packet can lead to `Dropped`, which resets the socket; the rest of the batch is then
        // skipped.
        if (_socket && !packet.empty()) Contain("A Socket.IO packet", [&] { TakeTransportPacket(packet); });
    }
    // Checked after the packets, so that what arrived just before the end is still handled.
    if (_socket && (_socket->HasEnded() || _secondsLeft <= 0)) Dropped(true);
}

void SocketIoClient::TakeTransportPacket(std::string_view packet) {
    if (packet[0] == kTransportOpen) {
        const JsonDocument terms(packet.substr(1));
        // The terms are in milliseconds: 25000 and 20000 allow 45 seconds of silence.
        _longestSilence =
            static_cast<float>(terms.Root()["pingInterval"].AsDouble() + terms.Root()["pingTimeout"].AsDouble()) / 1000;
        _socket->Send(Packet(kConnect));
    }
    // Any packet renews the time. This has to come before `Dropped`, which puts the retry delay in
    // the same field.
    _secondsLeft = _longestSilence;
    if (packet[0] == kTransportPing) _socket->Send("3");
    if (packet[0] == kTransportClose) Dropped(true);
    if (packet[0] != kTransportMessage || packet.size() < 2) return;
    // The head is built from the packet's own type, so the comparison is really about the
    // namespace: a client of "/chat" passes over "42/news,[…]".
    const std::string head = Packet(packet[1]);
    if (packet.starts_with(head)) TakePacket(packet[1], packet.substr(head.size()));
}

void SocketIoClient::TakePacket(char type, std::string_view body) {
    if (type == kConnect) return Joined();
    // The server has sent this client away, so asking again would not help.
    if (type == kDisconnect || type == kRefusal) {
        reconnection = false;
        return Dropped(false);
    }
    if (type != kEvent && type != kAcknowledgement) return;

    const Arguments arguments = ReadArguments(body);
    if (type == kEvent) {
        // An event's first payload is its name, so the argument comes second; an acknowledgement
        // has no name, and its argument comes first. A receiver may destroy the client, hence the
        // check before each call.
        for (const Receiver& receiver : _receivers.Get(arguments.payloads.Get(0, ""))) {
            if (!IsDestroyed()) receiver(arguments.payloads.Get(1, ""));
        }
    } else if (const std::optional<int> id = arguments.acknowledgementId) {
        if (const Receiver receiver = _awaitedAcknowledgements.Get(*id)) {
            // Removed before the call, so that a repeated acknowledgement finds nothing.
            _awaitedAcknowledgements.Remove(*id);
            receiver(arguments.payloads.Get(0, ""));
        }
    }
}

SocketIoClient::Arguments SocketIoClient::ReadArguments(std::string_view body) {
    // `7["ok"]` splits into the id 7 and the payload "ok". With no bracket, `find` gives `npos`,
    // which `substr` would throw on; the minimum turns it into the end of the body.
    const std::size_t bracket = std::min(body.find('['), body.size());
    const JsonDocument document(body.substr(bracket));
    const JsonValue array = document.Root();
    Arguments arguments{.acknowledgementId = TryParseInt(body.substr(0, bracket))};
    for (int index = 0; array.IsArray() && index < array.Count(); ++index) {
        arguments.payloads.Add(array[index].IsString() ? array[index].AsString() : array[index].ToJson());
    }
    return arguments;
}

void SocketIoClient::Joined() {
    _isConnected = true;
    // Sent before `onConnect` runs, so that what its handler emits comes after the packets that
    // were waiting.
    for (std::string& packet : std::exchange(_waitingPackets, {})) _socket->Send(std::move(packet));
    const int attempt = std::exchange(_attempt, 0);
    if (onConnect) onConnect();
    if (attempt > 0 && onReconnect && !IsDestroyed()) onReconnect(attempt);
}

void SocketIoClient::Dropped(bool reconnects) {
    reconnects = reconnects && reconnection;
    _socket.reset();
    _attempt = reconnects ? _attempt + 1 : 0;
    // The delay grows with the attempts: 1 second, then 2, up to 5 from the fifth on.
    _secondsLeft = std::min(static_cast<float>(_attempt), kLongestRetrySeconds);
    SetEnabled(reconnects);
    // A failed attempt stops here, without a call to `onDisconnect`. It also keeps the
    // acknowledgements awaited by packets that have yet to be sent.
    if (!std::exchange(_isConnected, false)) return;
    _awaitedAcknowledgements.Clear();
    if (onDisconnect) onDisconnect();
}
