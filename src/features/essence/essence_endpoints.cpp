#include "features/essence/essence_endpoints.h"

#include "features/heroes/popup_character_info.h"
#include "features/monsters/popup_monster.h"
#include "features/world/map/world_manager.h"
#include "features/world/world_scene.h"
#include "state/inventory.h"
#include "state/records/world.h"
#include "ui/messages/msg_box.h"
#include "ui/popup/popup_manager.h"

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

void WWWDeployEssence::OnSuccess() {
    for (const PopupType type :
         {PopupType::Supplier, PopupType::SupplierOld, PopupType::SupplierDefenseParty, PopupType::SupplierCharacter})
        Popups().Close(type);
    auto* heroes = Popups().GetPopupScript<PopupCharacterInfo>();
    // A recall from the hero screen brings the essence up to date without opening it.
    auto* monsters = Popups().GetPopupScript<PopupMonster>();
    const bool isHeroRecall = heroes && std::exchange(heroes->_isEssenceChange, false);
    const bool isMonsterRecall = monsters && std::exchange(monsters->_isEssenceChange, false);
    const bool isRecall = isHeroRecall || isMonsterRecall;
    const auto area = Inventory::Instance().GetWorld(_outputParam._worldId);
    if (area && area->_findEssenceIdx > 0) {
        WWWGetEssence& www = WebConnector::Instance().Add<WWWGetEssence>();
        www._inputParam._idxList = {area->_findEssenceIdx};
        www._inputParam._openPopup = !isRecall;
        www.isCreateIndicator = true;
        www.Req();
    }
    if (heroes) heroes->OnPostsChanged();
    if (monsters) monsters->OnPostsChanged();
}

bool WWWDeployEssence::OnFailure(STATE result) {
    if (result != STATE::STATE_ESSENCE_UPDATE && result != STATE::STATE_ESSENCE_DEFENCE_NOT_YET) return false;
    constexpr int kTextEssenceChanged = 102307;
    MsgBox::Tell(kTextEssenceChanged);
    RequestUpdateEssence(_inputParam._worldIdx, _inputParam._worldId);
    return true;
}
