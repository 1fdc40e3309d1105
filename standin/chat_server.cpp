#include "standin/chat_server.h"

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/beast/core/buffers_to_string.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>
#include <chrono>
#include <deque>
#include <future>
#include <map>
#include <set>
#include <thread>

#include "design/core/messages/design_chat.h"
#include "design/table_manager.h"
#include "foundation/util.h"
#include "protocol/chat/socket_io_packets.h"
#include "standin/handler.h"
#include "standin/handlers/social_parts.h"

namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace websocket = beast::websocket;
using Tcp = asio::ip::tcp;
using SocketError = boost::system::error_code;

constexpr int kPingIntervalMilliseconds = 25000;
constexpr int kPingTimeoutMilliseconds = 20000;
/// The clock that the pings follow may leap ahead at once, as when a test skips time; a client then still has this long
/// by the wall clock to answer the ping that the leap brought.
constexpr auto kLeastWaitForPong = std::chrono::seconds(5);
/// What may wait to be sent to one client. A client that falls this far behind has stopped reading, and is dropped.
constexpr std::size_t kLongestQueueBytes = 1 << 20;
/// A sender may speak this many lines within any window of this length: far more than the four lines in two seconds
/// that the game's client lets a player type, and far fewer than a flood.
constexpr int kLinesPerWindow = 20;
constexpr int kLineWindowMilliseconds = 2000;
constexpr int kWorldChannels = 20;
constexpr int kFirstChannel = 1;
constexpr int kLongestLine = 100;
constexpr int kCodeShown = 4;
constexpr auto kClockGlance = std::chrono::milliseconds(20);
/// How long a test's command waits for the server's thread to have done what it asked.
constexpr auto kLongestWaitForServer = std::chrono::seconds(5);
/// A write to a client that reads goes out at once on loopback; one that waits this long is to a client that has
/// stopped reading, which a test's command does not wait for.
constexpr auto kLongestWrite = std::chrono::milliseconds(200);
/// How long by the wall clock a test's line waits for a client on its way into a channel. A client comes back in real
/// time, while a test's virtual time may run far ahead of it.
constexpr auto kLongestWaitForListener = std::chrono::seconds(5);
constexpr std::string_view kNamespace = "/chat";
constexpr std::string_view kPath = "/socket.io/";

/// A Socket.IO packet of the chat namespace: "4" for a message of the transport, then the packet's own type.
std::string Packet(char type, std::string_view body = "") { return Format("4{0}{1},{2}", type, kNamespace, body); }

std::string EventPacket(std::string_view event, std::string_view json) {
    return Packet('2', Format("[{0},{1}]", ToJson(std::string(event)), json));
}

class Session;

/// A test's clock, which moves the pings while the rules' clock stands still.
DateTime& ChatClock() {
    static DateTime clock;
    return clock;
}

/// The clock of the pings and of the senders' pace: the rules' clock, or a test's when that is later. It is read under
/// the rules' lock.
DateTime StandInNow() { return std::max(Util::GetCurrentTime(), ChatClock()); }

/// A test's line that waits for a client on its way, until it may go out.
struct UnspokenLine {
    std::string name;
    ChatData chat;
    std::chrono::steady_clock::time_point until;
};

/// What every connection shares. It is used on the server's thread only.
struct Hub {
    asio::io_context io;
    List<std::shared_ptr<Session>> sessions;
    bool refuses = false;
    int lastSessionId = 0;
    /// When each account's latest lines went out, oldest first, over all its connections.
    std::map<int, std::deque<DateTime>> spoken;
    /// The transports of clients in a channel were lost, and no client has joined a channel since: they come back by
    /// themselves.
    bool isReturnAwaited = false;
    /// Oldest first.
    std::deque<UnspokenLine> unspoken;
};

/// Never destroyed: its thread runs until the process ends.
Hub& TheHub() {
    static auto* hub = new Hub;
    return *hub;
}

/// One client's connection, and the channels that it has joined.
class Session : public std::enable_shared_from_this<Session> {
public:
    explicit Session(Tcp::socket socket) : _stream(std::move(socket)), _id(++TheHub().lastSessionId) {}

    void Start() {
        http::async_read(_stream.next_layer(), _buffer, _request,
                         [self = shared_from_this()](SocketError error, std::size_t) { self->Upgrade(error); });
    }

    void Send(std::string text) {
        if (_hasEnded) return;
        _unsentBytes += text.size();
        if (_unsentBytes > kLongestQueueBytes) {
            WriteLog(LogLevel::Warning, Format("Chat server: connection {0} reads too slowly and is dropped", _id));
            return End();
        }
        _unsent.push_back(std::move(text));
        if (_unsent.size() == 1 && _isOpen) WriteNext();
    }
    /// The first ping since the client last answered starts its wait for the answer.
    void Ping(DateTime now) {
        if (!_pingedAt) _pingedAt = PingSent{now, std::chrono::steady_clock::now()};
        Send("2");
    }
    /// Drops the client that let a ping go unanswered for the ping's timeout. A clock set back starts the wait again.
    void DropIfSilent(DateTime now) {
        if (!_pingedAt || _hasEnded) return;
        _pingedAt->at = std::min(_pingedAt->at, now);
        const bool isLate = (now - _pingedAt->at).TotalMilliseconds() >= kPingTimeoutMilliseconds;
        if (!isLate || std::chrono::steady_clock::now() - _pingedAt->really < kLeastWaitForPong) return;
        WriteLog(LogLevel::Warning, Format("Chat server: connection {0} missed its pong and is dropped", _id));
        End();
    }
    /// The transport ends without a word, as when a network goes.
    void Drop() {
        SocketError ignored;
        static_cast<void>(_stream.next_layer().close(ignored));
    }
    /// The namespace sends the client away.
    void SendAway() {
        if (!_account) return;
        Send(Packet('1'));
        Leave();
    }

    int Channel() const { return _channel; }
    /// In a world channel, where the lines of the test's made-up players reach it.
    bool IsInChannel() const { return HasJoined() && _channel > 0; }
    int Guild() const { return _guild; }
    bool HasJoined() const { return _account != 0; }
    /// Everything sent to it has been written out, or it has stopped reading.
    bool IsFlushed() const {
        return _unsent.empty() || std::chrono::steady_clock::now() - _writeStartedAt >= kLongestWrite;
    }
    const std::string& RequestKey() const { return _requestKey; }

private:
    void Upgrade(SocketError error) {
        const std::string target(_request.target());
        const bool isOurs = target.starts_with(kPath) && target.find("EIO=4") != target.npos &&
                            target.find("transport=websocket") != target.npos;
        if (error || !isOurs || TheHub().refuses || !websocket::is_upgrade(_request)) return End();
        _stream.async_accept(_request, [self = shared_from_this()](SocketError accepted) {
            if (accepted) return self->End();
            // Each packet goes out as it is written: held back for the acknowledgement of the one before, as by
            // default, it could come after what a test does next.
            SocketError ignored;
            static_cast<void>(self->_stream.next_layer().set_option(Tcp::no_delay(true), ignored));
            self->_isOpen = true;
            TheHub().sessions.Add(self);
            self->Send(
                Format(R"(0{{"sid":"s{0}","upgrades":[],"pingInterval":{1},"pingTimeout":{2},"maxPayload":1000000}})",
                       self->_id, kPingIntervalMilliseconds, kPingTimeoutMilliseconds));
            self->ReadNext();
        });
    }

    void ReadNext() {
        _stream.async_read(_buffer, [self = shared_from_this()](SocketError error, std::size_t) {
            if (error) return self->End();
            const std::string text = beast::buffers_to_string(self->_buffer.data());
            self->_buffer.clear();
            try {
                self->Take(text);
            } catch (const std::exception& fault) {
                WriteLog(LogLevel::Warning, Format("Chat server: {0}", fault.what()));
            }
            self->ReadNext();
        });
    }

    void WriteNext() {
        _writeStartedAt = std::chrono::steady_clock::now();
        _stream.text(true);
        _stream.async_write(asio::buffer(_unsent.front()), [self = shared_from_this()](SocketError error, std::size_t) {
            if (error) return self->End();
            self->_unsentBytes -= self->_unsent.front().size();
            self->_unsent.pop_front();
            if (!self->_unsent.empty()) self->WriteNext();
        });
    }

    void End() {
        if (std::exchange(_hasEnded, true)) return;
        Leave();
        TheHub().sessions.Remove(shared_from_this());
        Drop();
    }

    void Leave() { _account = _channel = _guild = 0; }

    void Take(std::string_view text);
    void Join(std::string_view body);
    void TakeEvent(std::string_view body);
    std::string SubscribeChannel(JsonValue data);
    std::string SubscribeGuildChannel(JsonValue data);
    std::string Speak(JsonValue data);

    websocket::stream<Tcp::socket> _stream;
    beast::flat_buffer _buffer;
    http::request<http::string_body> _request;
    std::deque<std::string> _unsent;
    std::size_t _unsentBytes = 0;
    std::chrono::steady_clock::time_point _writeStartedAt;
    /// The ping that waits for its answer, on the stand-in's clock and by the wall clock.
    struct PingSent {
        DateTime at;
        std::chrono::steady_clock::time_point really;
    };
    std::optional<PingSent> _pingedAt;
    int _id;
    bool _isOpen = false;
    bool _hasEnded = false;
    /// The session that this joined the namespace with, and its user.
    std::string _requestKey;
    int _account = 0;
    int _channel = 0;
    int _guild = 0;
};

/// A player's line as the server stamps it. The rules have no chat of their own, so the fields are set here.
ChatData PlayerLine(int chatId, int type, const LeaderInfo& sender, const std::string& userCode, int guildId,
                    const std::string& guildName, const std::string& text) {
    using Key = ChatData::ConditionValue;
    ChatData chat;
    chat._designChatId = chatId;
    chat._type = type;
    chat._userId = sender._userId;
    chat._guildId = guildId;
    chat._leaderCharId = sender._characterId;
    chat._leaderCharGrade = sender._characterId > 0 ? sender._grade : 1;
    chat._leaderCharSkinId = sender._characterSkinId;
    const auto set = [&](Key key, const std::string& value) {
        if (!value.empty()) chat._conditionValue.Set(static_cast<int>(key), value);
    };
    set(Key::normal, Substring(text, 0, kLongestLine));
    set(Key::userName, sender._userName);
    // The transfer code is half of what moves an account, so other players see only its start, as the client shows it.
    set(Key::userCode, Substring(userCode, 0, kCodeShown) + "****");
    set(Key::honorName, ToString(sender._honorPoint));
    set(Key::guildName, guildName);
    return chat;
}

/// Sends one packet to every session that the test picks.
void FanOut(const std::string& packet, const std::function<bool(const Session&)>& test) {
    for (const auto& session : List<std::shared_ptr<Session>>(TheHub().sessions)) {
        if (session->HasJoined() && test(*session)) session->Send(packet);
    }
}

std::string ChatPacket(const std::string& name, const ChatData& chat) {
    SocketIOEngine::Packet::Chat packet;
    packet.name = name;
    packet.data = ToJson(chat);
    return EventPacket("msg", ToJson(packet));
}

/// To the world channel, the guild or both, as the line's type says.
void Broadcast(const std::string& name, const ChatData& chat, int channel, int guild) {
    const bool toWorld = chat._type == 1 || chat._type == 3;
    const bool toGuild = (chat._type == 2 || chat._type == 3) && guild > 0;
    const std::string packet = ChatPacket(name, chat);
    FanOut(packet, [&](const Session& session) {
        return (toWorld && session.Channel() == channel) || (toGuild && session.Guild() == guild);
    });
}

/// Whether a client is on its way into a channel: a connection that is open and has not joined one, or the return of
/// those whose transports were lost.
bool IsListenerOnItsWay() {
    const Hub& hub = TheHub();
    return hub.isReturnAwaited || hub.sessions.Any([](const auto& session) { return !session->IsInChannel(); });
}

/// To every world channel that a client has joined.
void SpeakInEveryChannel(const UnspokenLine& line) {
    ChatData chat = line.chat;
    std::set<int> channels;
    for (const auto& session : TheHub().sessions) channels.insert(session->Channel());
    for (const int channel : channels) {
        chat._channel = channel;
        if (channel > 0) Broadcast(line.name, chat, channel, 0);
    }
}

/// The test's lines that wait no longer: all of them once nobody is on the way, and otherwise those whose wait is over.
void SpeakUnspoken() {
    std::deque<UnspokenLine>& lines = TheHub().unspoken;
    while (!lines.empty() && (!IsListenerOnItsWay() || lines.front().until <= std::chrono::steady_clock::now())) {
        SpeakInEveryChannel(lines.front());
        lines.pop_front();
    }
}

void Session::Take(std::string_view text) {
    if (text == "3") _pingedAt.reset();
    if (text.size() < 2 || text[0] != '4') return;
    const std::string head = Format("4{0}{1},", text[1], kNamespace);
    if (!text.starts_with(head)) {
        // Only the chat namespace is served.
        if (text[1] == '0') Send(Format(R"(44{0},{{"message":"Invalid namespace"}})", text.substr(2)));
        return;
    }
    const std::string_view body = text.substr(head.size());
    if (text[1] == '0') return Join(body);
    if (text[1] == '1') return Leave();
    if (text[1] == '2') return TakeEvent(body);
}

/// The game's client joins the namespace with nothing but its address, and no packet of the chat says who sends it, so
/// the stand-in, which serves the one player at its desk on loopback, takes a connection to speak for the login that
/// came last before it joined, for as long as that session lasts. Every line must then name that account, and a guild
/// channel its guild.
void Session::Join(std::string_view) {
    {
        const std::lock_guard lock(RulesLock());
        Accounts& accounts = Accounts::Instance();
        if (accounts.IsSession(accounts.LatestSession())) {
            _requestKey = accounts.LatestSession();
            _account = accounts.OfSession(_requestKey).UserId();
        }
    }
    if (_account == 0) return Send(Packet('4', R"({"message":"Log in first"})"));
    Send(Packet('0', Format(R"({{"sid":"c{0}"}})", _id)));
}

void Session::TakeEvent(std::string_view body) {
    if (!HasJoined()) return;
    const std::size_t bracket = std::min(body.find('['), body.size());
    const std::optional<int> ackId = TryParseInt(body.substr(0, bracket));
    const JsonDocument arguments(body.substr(bracket));
    const std::string event = arguments.Root()[0].AsString();
    const JsonValue data = arguments.Root()[1];
    std::string answer = R"({"ok":false})";
    {
        const std::lock_guard lock(RulesLock());
        // The session may have ended while this waited; its close is on the way.
        if (!Accounts::Instance().IsSession(_requestKey)) return;
        if (event == "SubscribeChannel") answer = SubscribeChannel(data);
        if (event == "SubscribeGuildChannel") answer = SubscribeGuildChannel(data);
        if (event == "msg") answer = Speak(data);
    }
    if (ackId) Send(Packet('3', Format("{0}[{1}]", *ackId, answer)));
    if (event == "SubscribeChannel" && IsInChannel()) {
        TheHub().isReturnAwaited = false;
        SpeakUnspoken();
    }
}

std::string Session::SubscribeChannel(JsonValue data) {
    const auto packet = FromJson<SocketIOEngine::Packet::MoveChannel>(data.ToJson());
    const int wanted = TryParseInt(packet.afterChannel.value_or("")).value_or(-1);
    const int previous = _channel;
    if (wanted >= kFirstChannel && wanted <= kWorldChannels) {
        _channel = wanted;
    } else if (wanted == 0 || _channel == 0) {
        _channel = kFirstChannel;  // The server's choice, for a first visit.
    }
    SocketIOEngine::Packet::MoveChannel reply;
    reply.prevChannel = ToString(previous);
    reply.afterChannel = ToString(_channel);
    Send(EventPacket("SubscribeChannel", ToJson(reply)));
    return ToJson(reply);
}

std::string Session::SubscribeGuildChannel(JsonValue data) {
    const auto packet = FromJson<SocketIOEngine::Packet::MoveChannel>(data.ToJson());
    const int wanted = TryParseInt(packet.afterGuildChannel.value_or("")).value_or(-1);
    const int member = Accounts::Instance().Get(_account).Part<GuildMembership>()._guildId;
    if (member < 1 || wanted != member) return R"({"ok":false,"message":"Not a member"})";
    const int previous = std::exchange(_guild, member);
    SocketIOEngine::Packet::MoveChannel reply;
    reply.prevGuildChannel = ToString(previous);
    reply.afterGuildChannel = ToString(_guild);
    Send(EventPacket("SubscribeGuildChannel", ToJson(reply)));
    return ToJson(reply);
}

/// Counts a line against its sender's pace, unless the sender has already said as much as the window allows. A clock
/// set back forgets the lines that now lie in its future.
bool MaySpeakNow(int account) {
    const DateTime now = StandInNow();
    std::deque<DateTime>& spoken = TheHub().spoken[account];
    std::erase_if(spoken,
                  [&](DateTime at) { return at > now || (now - at).TotalMilliseconds() >= kLineWindowMilliseconds; });
    if (std::ssize(spoken) >= kLinesPerWindow) return false;
    spoken.push_back(now);
    return true;
}

/// Stamps the line with what the account says of its sender, so that nobody speaks as another.
std::string Session::Speak(JsonValue data) {
    const ChatData chat = FromJson<ChatData>(data.ToJson());
    Account& account = Accounts::Instance().Get(_account);
    const auto row = Tables().GetDesignChat(chat._designChatId);
    const bool isPlayerLine = row && row->_detailType == static_cast<int>(ChatDetailType::normal);
    if (chat._userId != _account || !isPlayerLine) return R"({"ok":false,"message":"Refused"})";
    const GuildMembership& guild = account.Part<GuildMembership>();
    if (row->_type == 2 && (guild._guildId < 1 || _guild != guild._guildId)) return R"({"ok":false})";
    if (!MaySpeakNow(_account)) return R"({"ok":false,"message":"Too fast"})";
    LeaderInfo sender = account._profile._leaderInfo;
    sender._userId = _account;
    sender._userName = account._profile._userName;
    sender._honorPoint = account._profile._honorPoint;
    ChatData stamped = PlayerLine(row->_index, row->_type, sender, account._profile._userInfo._userCode, guild._guildId,
                                  guild._guildName, chat._conditionValue.Get(0));
    stamped._channel = _channel;
    Broadcast(account._profile._userName, stamped, _channel, guild._guildId);
    return R"({"ok":true})";
}

/// Every connection is pinged, whether or not it has joined the namespace, and each must answer.
void PingEveryone(DateTime now) {
    for (const auto& session : List<std::shared_ptr<Session>>(TheHub().sessions)) session->Ping(now);
}

void DropTheSilent(DateTime now) {
    for (const auto& session : List<std::shared_ptr<Session>>(TheHub().sessions)) session->DropIfSilent(now);
}

/// Pings on the stand-in's clock, which a test moves, so that skipping time keeps the connections.
void KeepPinging() {
    DateTime lastPing;
    for (;;) {
        std::this_thread::sleep_for(kClockGlance);
        DateTime now;
        {
            const std::lock_guard lock(RulesLock());
            now = StandInNow();
        }
        asio::post(TheHub().io, [now] {
            DropTheSilent(now);
            SpeakUnspoken();
        });
        if (now >= lastPing && (now - lastPing).TotalMilliseconds() < kPingIntervalMilliseconds) continue;
        lastPing = now;
        asio::post(TheHub().io, [now] { PingEveryone(now); });
    }
}

void Accept(Tcp::acceptor& acceptor) {
    acceptor.async_accept([&acceptor](SocketError error, Tcp::socket socket) {
        if (!error) std::make_shared<Session>(std::move(socket))->Start();
        Accept(acceptor);
    });
}

void OnServer(std::function<void()> action) { asio::post(TheHub().io, std::move(action)); }

// The commands of a test.

/// One of the made-up players says something in every world channel. While a client is on its way into a channel, the
/// line waits for it, for a few seconds at most.
const StandInCommand kNeighbourSays("chat-say", [](const StandInCommand::Words& words) {
    const LeaderInfo speaker = Neighbours::Leader(ParseInt(words[0]));
    std::string text;
    for (int i = 1; i < words.Count(); ++i) text += (i > 1 ? " " : "") + words[i];
    const auto& row = *Tables().GetDesignChatListByDetailType(ChatDetailType::normal)[0];
    UnspokenLine line{.name = speaker._userName,
                      .chat = PlayerLine(row._index, row._type, speaker, Format("NB{0}", speaker._userId), 0, "", text),
                      .until = std::chrono::steady_clock::now() + kLongestWaitForListener};
    OnServer([line = std::move(line)]() mutable {
        TheHub().unspoken.push_back(std::move(line));
        SpeakUnspoken();
    });
    return std::string();
});

/// A line of the server's own from any row of the chat table, with condition values as KEY VALUE pairs, to the
/// world channels and the guild of the account that connected last.
const StandInCommand kPushLine("chat-push", [](const StandInCommand::Words& words) {
    const auto row = Tables().GetDesignChat(ParseInt(words[0]));
    Require(row != nullptr, "No such chat line");
    ChatData chat;
    chat._designChatId = row->_index;
    chat._type = row->_type;
    chat._bByServer = true;
    chat._channel = 0;
    List<std::string> pairs;
    for (int i = 1; i < words.Count(); ++i) pairs.Append(Split(words[i], ' ', EmptyPieces::Drop));
    for (int i = 0; i + 1 < pairs.Count(); i += 2) chat._conditionValue.Set(ParseInt(pairs[i]), pairs[i + 1]);
    const int guild = Accounts::Instance().Latest().Part<GuildMembership>()._guildId;
    chat._guildId = guild;
    OnServer([chat, guild] {
        const std::string packet = ChatPacket("server", chat);
        const bool toWorld = chat._type == 1 || chat._type == 3;
        const bool toGuild = chat._type == 2 || chat._type == 3;
        FanOut(packet, [&](const Session& session) {
            return (toWorld && session.Channel() > 0) || (toGuild && guild > 0 && session.Guild() == guild);
        });
    });
    return std::string();
});

const StandInCommand kChatTime("chat-time", [](const StandInCommand::Words& words) {
    ChatClock() = DateTime::Parse(words[0]);
    return std::string();
});

const StandInCommand kDropTransport("chat-drop", [](const StandInCommand::Words&) {
    OnServer([] {
        Hub& hub = TheHub();
        hub.isReturnAwaited =
            hub.isReturnAwaited || hub.sessions.Any([](const auto& each) { return each->IsInChannel(); });
        for (const auto& session : List<std::shared_ptr<Session>>(hub.sessions)) session->Drop();
    });
    return std::string();
});

const StandInCommand kDisconnect("chat-disconnect", [](const StandInCommand::Words&) {
    OnServer([] {
        // Clients sent away do not come back by themselves.
        TheHub().isReturnAwaited = false;
        for (const auto& session : TheHub().sessions) session->SendAway();
    });
    return std::string();
});

const StandInCommand kRefuse("chat-refuse", [](const StandInCommand::Words& words) {
    OnServer([refuses = words.Get(0, "on") == "on"] { TheHub().refuses = refuses; });
    return std::string();
});

}  // namespace

void ChatServer::CatchUp() {
    const auto until = std::chrono::steady_clock::now() + kLongestWaitForServer;
    for (;;) {
        const auto flushed = std::make_shared<std::promise<bool>>();
        OnServer([flushed] {
            flushed->set_value(TheHub().sessions.All([](const auto& session) { return session->IsFlushed(); }));
        });
        std::future<bool> answer = flushed->get_future();
        if (answer.wait_until(until) == std::future_status::timeout || answer.get()) return;
        if (std::chrono::steady_clock::now() >= until) return;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

int ChatServer::Start() {
    // A connection speaks for its session only while the session lasts.
    Accounts::Instance().WhenSessionEnds([](const std::string& requestKey) {
        OnServer([requestKey] {
            for (const auto& session : List<std::shared_ptr<Session>>(TheHub().sessions)) {
                if (session->RequestKey() == requestKey) session->Drop();
            }
        });
    });
    auto* acceptor = new Tcp::acceptor(TheHub().io, {asio::ip::make_address("127.0.0.1"), 0});
    Accept(*acceptor);
    std::thread([] {
        for (;;) {
            try {
                TheHub().io.run();
                return;
            } catch (const std::exception& fault) {
                WriteLog(LogLevel::Error, Format("Chat server: {0}", fault.what()));
            }
        }
    }).detach();
    std::thread(&KeepPinging).detach();
    return acceptor->local_endpoint().port();
}
