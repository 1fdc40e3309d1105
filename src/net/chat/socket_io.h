/*
 * Declares a socket whose users set receivers and send events by type, and a chat variant that can
 * be closed and asked for its state.
 */
#pragma once

#include "platform/engine/component.h"
#include "protocol/chat/socket_io_packets.h"

class SocketIoClient;

namespace SocketIOEngine {

/// A socket with one receiver for each type of event.
class SocketIO : public Component {
public:
    // `EnumName` turns these names into the event names on the wire, so renaming a value changes
    // what is sent and listened for.
    NESTED_ENUM(EventType, int, none, msg, SubscribeChannel, SubscribeGuildChannel, size);
    using RecvReceiver = std::function<void(const std::string& payload)>;

    void Initialize(std::string_view serverUrl, std::string_view nameSpace);
    std::string GetUrl() const { return Format("{0}/{1}", _serverUrl, _nameSpace); }
    void Connect();
    void SetRecvReceiver(EventType type, RecvReceiver del);
    void Send(EventType type, const std::string& data) { SendJson(type, ToJson(data)); }
    void SendJson(EventType type, const std::string& data);

    // `CloseSocket` does not clear the three connection receivers, so once set they also serve the
    // sockets of later `Connect` calls.
    RecvReceiver _ConnectReceiver;
    /// Gets the number of the attempt.
    RecvReceiver _ReConnectReceiver;
    RecvReceiver _DisConnectReceiver;

protected:
    void CloseSocket();

    Handle<SocketIoClient> _socket;

private:
    void OnDestroy() override { CloseSocket(); }
    static void SendEnd(EventType type, const std::string& request, const std::string& response);

    std::string _serverUrl;
    std::string _nameSpace;
    OrderedMap<EventType, RecvReceiver> _ReceiverList;
};

class SocketIO_Chat : public SocketIO {
public:
    void DisConnect() { CloseSocket(); }
    bool IsConnected() const;
    bool IsReConnect() const;
};

}  // namespace SocketIOEngine
