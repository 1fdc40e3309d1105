#include "support/game/online.h"

#include "design/table_loader.h"
#include "net/content/res_manager.h"
#include "platform/network/http.h"
#include "platform/runtime/clock.h"
#include "protocol/account/account_records.h"

namespace {

void RunOnlineFrame() {
    HttpClient::WaitUntilIdle();
    // The cast throws unless the installed clock is the manual one, which the fixture's
    // constructor provides.
    dynamic_cast<ManualClock&>(Clock::Instance()).Advance(TimeSpan::FromSeconds(kFrameSeconds));
    RunFrames();
}

/// Connects without going on to a scene or to the name popup.
class WWWConnectOnly : public Endpoint<ConnectParamInput, ConnectParamOutPut> {
public:
    WWWConnectOnly() : Endpoint("connect/") { _inputParam._userKey = "secret-login"; }

private:
    void OnSuccess() override { WebConnector::Session()._requestKey = _outputParam._requestKey; }
};

}  // namespace

OnlineTest::OnlineTest() {
    const DateTime now(2026, 6, 10, 12);
    ProvideService<Clock, ManualClock>(now);
    _standIn.Tell({"time", now.ToIso8601()});
    ResManager::UsePackedContent();
    TableLoader::LoadAll();
    WebConnector::setConnectInfo(false, "127.0.0.1:{0}/", _standIn.Port());
    WebConnector::setConnectPingInfo("http://127.0.0.1:{0}/ping", _standIn.Port());
    WebConnector::init();
}

void OnlineTest::LogIn(const std::string& account) {
    _standIn.Tell({"account", account});
    WebConnector::init();
    SendRequest<WWWConnectOnly>();
    Settle();
    TakePosts();
}

void OnlineTest::Run(float seconds) {
    // Part of a frame is rounded up: half a second gives 30 frames.
    for (int frames = CeilToInt(seconds / kFrameSeconds); frames > 0; --frames) RunOnlineFrame();
}

void OnlineTest::Settle() {
    // The limit counts game time, so it is about 3600 frames.
    for (float waited = 0; waited < 60 && !WebConnector::GetClearState(); waited += kFrameSeconds) RunOnlineFrame();
    EXPECT_TRUE(WebConnector::GetClearState());
}

List<std::string> OnlineTest::TakePosts() {
    return Split(_standIn.Tell({"requests"}), '\n')
        .Where([](const std::string& request) { return request.starts_with("POST "); })
        .Map([](const std::string& request) { return Split(request, ' ')[1]; });
}
