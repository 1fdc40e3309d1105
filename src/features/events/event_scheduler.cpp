/*
 * Counts frame time once Init has run and sends a reward request when more than 600 seconds have
 * built up in a main scene; an answer with isRecv set then triggers a mail count request.
 */
#include "features/events/event_scheduler.h"

#include "features/mail/mailbox_endpoints.h"
#include "protocol/events/event_buff.h"

/// Collects the reward for staying connected, which arrives as mail.
class WWWEventConnectReward : public Endpoint<WWWParamInput, GetConnectRewardParamOutput> {
public:
    WWWEventConnectReward() : Endpoint("content/Event/GetConnectReward/") {}

private:
    void OnSuccess() override {
        if (_outputParam.isRecv) SendRequest<WWWGetStorageCount>();
    }
};

void eventScheduler::OnUpdate() {
    constexpr float kRewardSeconds = 600;
    static const List<std::string> kMainScenes{"World",      "Town",           "Shop",
                                               "OtherWorld", "DimensionTower", "DimensionCube"};
    if (!_isInit) return;
    _time += Time().delta;
    // Time from other scenes counts too, so a full timer fires on the first main-scene frame.
    if (_time <= kRewardSeconds || !kMainScenes.Contains(Engine::Instance().SceneName())) return;
    _time = 0;
    SendRequest<WWWEventConnectReward>();
}
