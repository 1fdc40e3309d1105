// Talks to the stand-in's chat server as a real Socket.IO client does, and prints what it hears, a line each.
const { io } = require("socket.io-client");

// It joins as the game's client does, with nothing but the address.
const socket = io(`${process.argv[2]}/chat`, { transports: ["websocket"], reconnection: false });
const say = (text) => console.log(text);
const line = (fields) => ({
  _constString: "", _type: 1, _channel: 1, _bForced: false, _bByServer: false, _designChatId: 1, _userId: 1,
  _guildId: 0, _leaderCharId: 0, _leaderCharGrade: 1, _leaderCharSkinId: 0, _conditionValue: { 0: "hi" }, ...fields,
});

socket.on("SubscribeChannel", (data) => say(`channel ${data.afterChannel} guild ${data.afterGuildChannel}`));
socket.on("msg", (packet) => {
  const chat = JSON.parse(packet.data);
  say(`msg from ${packet.name}: ${chat._userId} ${chat._conditionValue["1"]} code ${chat._conditionValue["2"]} ` +
      `"${chat._conditionValue["0"]}" ` +
      `forced ${chat._bForced} const "${chat._constString}" channel ${chat._channel}`);
});
const subscribe = () => socket.emitWithAck("SubscribeChannel",
  { prevChannel: "0", afterChannel: "0", prevGuildChannel: null, afterGuildChannel: null });

// With "linger", it joins and stays until the server closes the connection, or speaks after five seconds.
if (process.argv[3] === "linger") {
  socket.on("connect", async () => { await subscribe(); say("joined"); });
  socket.on("disconnect", (reason) => { say(`closed: ${reason}`); process.exit(0); });
  setTimeout(async () => {
    say(`still open: ack ${JSON.stringify(await socket.emitWithAck("msg", line({})))}`);
    process.exit(0);
  }, 5000);
} else socket.on("connect", async () => {
  say(`ack ${JSON.stringify(await subscribe())}`);
  say(`ack ${JSON.stringify(await socket.emitWithAck("SubscribeGuildChannel",
    { prevChannel: null, afterChannel: null, prevGuildChannel: "0", afterGuildChannel: "77" }))}`);
  const long = "x".repeat(150);
  say(`ack ${JSON.stringify(await socket.emitWithAck("msg", line({ _bForced: true, _constString: "All hail",
    _conditionValue: { 0: long, 1: "Somebody else" } })))}`);
  say(`ack ${JSON.stringify(await socket.emitWithAck("msg", line({ _userId: 2 })))}`);
  say(`ack ${JSON.stringify(await socket.emitWithAck("msg", line({ _designChatId: 3 })))}`);
  socket.close();
});
socket.on("connect_error", (error) => { say(`error ${error.message}`); process.exit(1); });
