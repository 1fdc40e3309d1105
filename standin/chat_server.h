#pragma once

#include <mutex>

/// The lock that every use of the rules and the accounts holds, as they know one thread only.
std::mutex& RulesLock();

/// The chat server: Socket.IO 5 over Engine.IO 4 WebSockets at "/socket.io/?EIO=4&transport=websocket", with the
/// namespace "chat", on loopback. Each connection speaks for the account that connected last before it.
namespace ChatServer {

/// Starts serving on a thread of its own, and returns the port.
int Start();
/// Returns once the server has done what was asked of it so far and written out what that sent, or after a few
/// seconds. Called without the rules' lock, which the server's thread takes too.
void CatchUp();

}  // namespace ChatServer
