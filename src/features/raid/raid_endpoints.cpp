#include "features/raid/raid_endpoints.h"

#include "features/raid/raid_manager.h"
#include "features/world/menu/global_menu.h"
#include "features/world/world_scene.h"
#include "foundation/util.h"
#include "net/chains/feature_requests.h"
#include "state/game_data.h"

void WWWGetRaidSchedule::Req() {
    _inputParam._guildId = GameData::Instance()._guildId;
    Endpoint::Req();
}

void WWWGetRaidSchedule::OnSuccess() {
    FeatureRequests::LastGetTimes::Instance().raidSchedule = Util::GetCurrentTime();
    RaidManager& raids = RaidManager::Instance();
    raids.SetRaidSchedule(_outputParam._data);
    raids.SetRaidSchedule(_outputParam._prevData);
    raids.SetRaidUserReward(_outputParam._prevRewardData);
    for (const RaidGuild& weapon : _outputParam._guildList) raids.SetRaidGuild(weapon);
    for (const RaidUser& part : _outputParam._userList) raids.SetRaidUser(part);
    WorldScene::IfMenu(&GlobalMenu::UpdateRaidBoss);
}

bool WWWGetRaidSchedule::OnFailure(STATE result) {
    FeatureRequests::LastGetTimes::Instance().raidSchedule = Util::GetCurrentTime();
    return true;
}
