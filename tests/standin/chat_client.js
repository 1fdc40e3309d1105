// Talks to the stand-in's chat server as a real Socket.IO client does, and prints what it hears, a line each.
const { io } = require("socket.io-client");

// It joins as the game's client does, with nothing but the address.
const socket = io(`${process.argv[2]}/chat`, { transports: ["websocket"], reconnection: false });
const say = (text) => console.log(text);
const line = (fields) => ({
  _constString: "", _type: 1, _channel: 1, _bForced: false, _bByServer: false, _designChatId: 1, _userId: 1,
  _guildId: 0, _leaderCharId: 0, _leaderCharGrade: 1, _leaderCharSkinId: 0, _conditionValue: { 0: "hi" }, ...fields,
});

const subscribe = (on = socket) => on.emitWithAck("SubscribeChannel",
  { prevChannel: "0", afterChannel: "0", prevGuildChannel: null, afterGuildChannel: null });
const sleep = (milliseconds) => new Promise((resolve) => setTimeout(resolve, milliseconds));
const mode = process.argv[3];

// Unless it counts what it hears, it says what it hears.
if (mode !== "flood" && mode !== "stall") {
  socket.on("SubscribeChannel", (data) => say(`channel ${data.afterChannel} guild ${data.afterGuildChannel}`));
  socket.on("msg", (packet) => {
    const chat = JSON.parse(packet.data);
    say(`msg from ${packet.name}: ${chat._userId} ${chat._conditionValue["1"]} code ${chat._conditionValue["2"]} ` +
        `"${chat._conditionValue["0"]}" ` +
        `forced ${chat._bForced} const "${chat._constString}" channel ${chat._channel}`);
  });
}

if (mode === "linger") {
  // It joins and stays until the server closes the connection, or speaks after five seconds.
  socket.on("connect", async () => { await subscribe(); say("joined"); });
  socket.on("disconnect", (reason) => { say(`closed: ${reason}`); process.exit(0); });
  setTimeout(async () => {
    say(`still open: ack ${JSON.stringify(await socket.emitWithAck("msg", line({})))}`);
    process.exit(0);
  }, 5000);
} else if (mode === "return") {
  // It joins and, when the transport is lost, comes back by itself half a second later, as the game's client does; it
  // goes a second after it is back, or two seconds after it joined when nothing drops it.
  socket.io.reconnection(true);
  socket.io.reconnectionDelay(500);
  socket.io.randomizationFactor(0);
  let isBack = false;
  const leave = setTimeout(() => process.exit(0), 2000);
  socket.on("disconnect", (reason) => say(`dropped: ${reason}`));
  socket.on("connect", async () => {
    await subscribe();
    say(isBack ? "back" : "joined");
    if (isBack) {
      clearTimeout(leave);
      setTimeout(() => process.exit(0), 1000);
    }
    isBack = true;
  });
} else if (mode === "flood") {
  // A second connection of the same player sends as many lines as it is told at once; this one counts what it hears.
  const count = Number(process.argv[4]);
  let heard = 0;
  socket.on("msg", () => ++heard);
  socket.on("connect", async () => {
    await subscribe();
    const talker = io(`${process.argv[2]}/chat`, { transports: ["websocket"], reconnection: false, forceNew: true });
    talker.on("connect", async () => {
      await subscribe(talker);
      const acks = await Promise.all(Array.from({ length: count }, () => talker.emitWithAck("msg", line({}))));
      const refused = acks.filter((ack) => !ack.ok);
      await sleep(500);
      say(`heard ${heard} of ${count}, refused ${refused.length}: ${JSON.stringify(refused[0])}`);
      await sleep(2000);
      say(`later: ack ${JSON.stringify(await talker.emitWithAck("msg", line({})))}`);
      process.exit(0);
    });
  });
} else if (mode === "stall") {
  // It joins and stops reading, as a client that hangs, until it gets SIGUSR2; then it reads again for two seconds.
  let heard = 0;
  const transport = () => socket.io.engine.transport.ws._socket;
  socket.on("msg", () => ++heard);
  socket.on("connect", async () => {
    await subscribe();
    transport().pause();
    say(`stalled ${process.pid}`);
  });
  socket.on("disconnect", (reason) => { say(`closed: ${reason}`); process.exit(0); });
  process.on("SIGUSR2", () => {
    transport().resume();
    setTimeout(() => { say(`still open, heard ${heard}`); process.exit(0); }, 2000);
  });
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
