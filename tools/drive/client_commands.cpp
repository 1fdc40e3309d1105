/*
 * Script commands that steer the client as a whole: its clock, its patience, its stops and starts,
 * and what it asked of the host. They act through the Driver, and those that expect something run
 * frames until it holds or patience runs out.
 */
#include "platform/engine/engine.h"
#include "tools/drive/script.h"
#include "tools/drive/stand_in.h"

namespace {

const DriveCommand kWait("wait SECONDS", [](Driver& driver, const DriveArguments& arguments) {
    driver.Wait(ParseDouble(arguments[0]));
});

// Unlike `wait`, this runs no frames: the next frame finds the time already gone.
const DriveCommand kSkip("skip SECONDS", [](Driver& driver, const DriveArguments& arguments) {
    driver.SetNow(driver.Now() + TimeSpan::FromSeconds(ParseDouble(arguments[0])));
});

const DriveCommand kSetClock("clock TIME...", [](Driver& driver, const DriveArguments& arguments) {
    driver.SetNow(DateTime::Parse(arguments[0]));
});

const DriveCommand kPatience("patience SECONDS", [](Driver& driver, const DriveArguments& arguments) {
    driver.SetPatience(ParseDouble(arguments[0]));
});

// Only closes the client; the next command that needs a frame starts it again, so files can be
// damaged in between.
const DriveCommand kRestart("restart", [](Driver& driver, const DriveArguments&) { driver.Close(); });

// The options are read as the client starts, so this has to come before the first frame.
const DriveCommand kDev("dev", [](Driver& driver, const DriveArguments&) {
    if (driver.IsRunning()) throw Error("the client has started already");
    driver.Options().isDevelopment = true;
    if (HasStandIn(driver)) TellStandIn(driver, {"developer-mode"});
});

const DriveCommand kMinimise("minimise SECONDS", [](Driver& driver, const DriveArguments& arguments) {
    driver.Start();
    Engine::Instance().SetPaused(true);
    // The time passes while the engine is paused, so the game learns of it when it comes back.
    driver.SetNow(driver.Now() + TimeSpan::FromSeconds(ParseDouble(arguments[0])));
    Engine::Instance().SetPaused(false);
    driver.Step();
});

const DriveCommand kAllowFault("allow-fault TEXT...", [](Driver& driver, const DriveArguments& arguments) {
    driver.AllowFault(arguments[0]);
});

const DriveCommand kExpectLink("expect-link PART", [](Driver& driver, const DriveArguments& arguments) {
    driver.WaitUntil([&] {
        const std::string& link = Host::Instance().LastLink();
        return Contains(link, arguments[0]) ? "" : Format("the last link was \"{0}\"", link);
    });
});

const DriveCommand kExpectQuit("expect-quit", [](Driver& driver, const DriveArguments&) {
    driver.WaitUntil([] { return Host::Instance().IsQuitting() ? "" : "the game has not quit"; });
});

}  // namespace
