#include "features/other_world/other_world_endpoints.h"

#include "app/scene_director.h"
#include "design/feature/other_world/design_other_world.h"
#include "design/table_manager.h"
#include "features/missions/mission_endpoints.h"
#include "features/world/world_scene.h"
#include "state/game_data.h"
#include "state/inventory.h"
#include "state/union_manager.h"

namespace {

List<int> OtherWorldIds() {
    List<int> ids;
    for (const auto& world : Tables().getOtherWorldList()) ids.Add(static_cast<int>(world->_id));
    return ids;
}

void OpenSanctumAbandon() { NotBuilt(); }
void UpdateOtherWorldScreens() { NotBuilt::Quietly(); }

}  // namespace

void WWWGetCityInfo::OnSuccess() { Inventory::Instance().SetCityInfo(_outputParam._cityInfoList); }

void WWWGetRegistration::Req() {
    _inputParam._worldIdList = OtherWorldIds();
    Endpoint::Req();
}

void WWWGetRegistration::OnSuccess() { Inventory::Instance().SetRegistration(_outputParam._registrationParam); }

void WWWGetGuardpost::Req() {
    _inputParam._worldId = GameData::Instance()._otherWorldID;
    _inputParam._cityId = GameData::Instance()._otherWorldCityID;
    Endpoint::Req();
}

void WWWGetGuardpost::OnSuccess() {
    Inventory::Instance().setGuardPostListData(_outputParam._list);
    UnionManager::Instance().CheckGuardPostCount();
}

void WWWGetNewEssence::Req() {
    _inputParam._worldIdList = _inputParam._selectWorld < 1 ? OtherWorldIds() : List<int>{_inputParam._selectWorld};
    Endpoint::Req();
}

void WWWGetNewEssence::OnSuccess() {
    Inventory::Instance().SetNewEssenceList(_outputParam._essenceDataList);
    if (SceneDirector::IsScene("OtherWorld")) OpenSanctumAbandon();
    GameData::Instance().SaveNewObjectData();
}

void WWWCreateWorld::OnSuccess() { Inventory::Instance().AddCityInfo(_outputParam._cityDataList); }

void WWWCalcSchedule::OnSuccess() {
    Inventory& inventory = Inventory::Instance();
    const bool isInOtherWorld = SceneDirector::IsScene("OtherWorld");
    if (isInOtherWorld || WorldScene::Current()) {
        if (_outputParam._isCalc) {
            inventory.SetCityInfo(_outputParam._cityInfo);
            WorldScene::IfCurrent(&WorldScene::UpdateOtherWorldNew);
        }
        for (const auto& post : _outputParam._guardpostList) inventory.SetGuardPost(post);
        UnionManager::Instance().CheckGuardPostCount();
        if (isInOtherWorld) {
            for (const auto& fortress : _outputParam._fortList) inventory.SetFortress(fortress);
            for (const auto& tile : _outputParam._tileList) inventory.SetOtherWorldTile(tile);
        }
        UpdateOtherWorldScreens();
    }
    if (const int found = _outputParam._fortList.Count(); found > 0) {
        WWWMissionProgress::SendProgress(WWWMissionProgress::Condition::Fortress_Find, found);
    }
}
