/*
 * Applies an endpoint's rules to its input and starts battles through the scene change.
 */
#include "battle/flow/requests/battle_endpoint.h"

#include "app/scene_director.h"
#include "features/friends/friends_manager.h"

void BattleRequestRules::Fill(BattleSimulationParamInput& input) const {
    if (sentType != BattleType::Battle_None) input._battleType = sentType;
    if (takesFriends) FriendsManager::Instance().SetBattleParam(input);
}

void StartBattle(WWWData& request) {
    // Stored before the scene changes, because the loader takes the request from here.
    Global::Instance()._battleWWWData = request;
    SceneDirector::ChangeScene("Battle", SceneDirector::LoadingType::Normal);
}
