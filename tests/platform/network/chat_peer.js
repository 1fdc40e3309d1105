// A real Socket.IO server for the client's tests. It writes its port to the file named, and ends when its standard input does.
const { Server } = require("socket.io");

const http = require("http").createServer();
const chat = new Server(http, { pingInterval: 100, pingTimeout: 60000 }).of("/chat");

chat.on("connection", (socket) => {
  socket.on("msg", (payload, acknowledge) => {
    acknowledge(typeof payload);
    socket.emit("msg", { echo: payload });
  });
  socket.on("drop", () => socket.conn.close());
  socket.on("leave", () => socket.disconnect());
  socket.on("whoami", (payload, acknowledge) => acknowledge(socket.handshake.auth));
  socket.on("SubscribeChannel", () => socket.emit("SubscribeChannel", socket.handshake.auth));
});

http.listen(0, "127.0.0.1", () => require("fs").writeFileSync(process.argv[2], `${http.address().port}\n`));
process.stdin.on("end", () => process.exit()).resume();
