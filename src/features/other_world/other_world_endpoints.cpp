#include "features/other_world/other_world_endpoints.h"

#include "app/scene_director.h"
#include "design/feature/other_world/design_other_world.h"
#include "design/table_manager.h"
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
