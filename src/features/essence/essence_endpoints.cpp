#include "features/essence/essence_endpoints.h"

#include "features/world/map/world_manager.h"
#include "features/world/world_scene.h"
#include "state/inventory.h"
#include "state/records/world.h"

namespace {

void RedrawEssence(const Essence& essence) {
    if (const auto area = Inventory::Instance().GetWorldByEssenceIdx(essence._idx)) {
        WorldScene::IfMap(&WorldManager::UpdateWorldEssenceState, area->_worldId);
    }
}

}  // namespace

void WWWGetEssence::OnSuccess() {
    const auto& essences = _outputParam._essenceList;
    if (_outputParam._idxList.Count() == essences.Count()) {
        Inventory::Instance().SetEssence(essences);
    } else {
        Inventory::Instance().SetEssenceNotMatch(essences);
    }
    for (const auto& essence : essences) RedrawEssence(*essence);
    WorldScene::IfCurrent(&WorldScene::UpdateEssenceCount);
}

void WWWCalcEssence::OnSuccess() {
    Inventory::Instance().SetEssence(_outputParam._essence);
    RedrawEssence(*_outputParam._essence);
}
