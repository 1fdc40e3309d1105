/*
 * Wraps a Socket.IO client so that each event type has one replaceable receiver. `Initialize`
 * stores the address and `Connect` puts a new client on the node; until then `SetRecvReceiver` and
 * the sending methods only log an error. Incoming payloads go through `Deliver`, and the response
 * to a sent event ends in `SendEnd`, which logs it.
 */
#include "net/chat/socket_io.h"

#include "foundation/log.h"
#include "platform/network/socket_io/socket_io_client.h"

namespace SocketIOEngine {

namespace {

/// Takes a copy, since a receiver may replace itself.
// NOLINTNEXTLINE(performance-unnecessary-value-param)
void Deliver(SocketIO::RecvReceiver receiver, const std::string& payload) {
    if (receiver) receiver(payload);
}

}  // namespace

void SocketIO::Initialize(std::string_view serverUrl, std::string_view nameSpace) {
    // Returns before the members are written, so an existing connection and its address stay as
    // they are.
    if (serverUrl.empty()) return Log::Error(Format("SocketIO({0})::Initialize() serverUrl.Length < 1", ClassName()));
    _serverUrl = serverUrl;
    _nameSpace = nameSpace;
    Connect();
}

void SocketIO::Connect() {
    CloseSocket();
    _socket = GetNode().Add<SocketIoClient>(GetUrl());
    _socket->onConnect = [this] { Deliver(_ConnectReceiver, ""); };
    _socket->onReconnect = [this](int attempt) { Deliver(_ReConnectReceiver, ToString(attempt)); };
    _socket->onDisconnect = [this] { Deliver(_DisConnectReceiver, ""); };
}

void SocketIO::CloseSocket() {
    if (_socket) _socket->Remove();
    // Subscriptions belong to the old client. If its types stayed listed, `SetRecvReceiver` would
    // skip `On` for the new one, and their events would not arrive. Receivers must therefore be
    // set again after each `Connect`.
    _ReceiverList.Clear();
}

void SocketIO::SetRecvReceiver(EventType type, RecvReceiver del) {
    if (!_socket) return Log::Error(Format("SocketIO({0})::Recv() null == _socket", ClassName()));
    if (!_ReceiverList.Contains(type)) {
        // The receiver is looked up at delivery, so replacing it needs no second `On`.
        _socket->On(EnumName(type),
                    [this, type](const std::string& payload) { Deliver(_ReceiverList.Get(type), payload); });
    }
    _ReceiverList.Set(type, std::move(del));
}

void SocketIO::SendJson(EventType type, const std::string& data) {
    if (!_socket) return Log::Error(Format("SocketIO({0})::Send() null == _socket", ClassName()));
    _socket->EmitJson(EnumName(type), data,
                      [type, data](const std::string& response) { SendEnd(type, data, response); });
}

void SocketIO::SendEnd(EventType type, const std::string& request, const std::string& response) {
    Log::Normal(Format("EventType : {0}, request : {1}, response : {2}", type, request, response));
}

bool SocketIO_Chat::IsConnected() const { return _socket && _socket->IsConnected(); }
// The manager's state, not the socket's: with an empty address no socket is made, and the manager, ready to reconnect
// as it starts, gives the chat its longer wait.
bool SocketIO_Chat::IsReConnect() const { return SocketIoClient::IsManagerReconnecting(); }

}  // namespace SocketIOEngine
