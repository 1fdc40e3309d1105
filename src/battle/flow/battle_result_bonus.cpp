/*
 * Shows bonus rewards as badges on nodes of a result screen, followed by one closing effect.
 * `InitEffect` has to run first, since it loads the prefabs and empties the list; `AddEffect` then
 * queues entries without showing anything, and `StartEffect` draws them all.
 */
#include "battle/flow/battle_result_bonus.h"

#include "design/core/items/design_item.h"
#include "design/table_manager.h"
#include "foundation/texts.h"
#include "net/content/res_manager.h"

void BattleResultBonus::InitEffect() {
    if (!_prefabBonusReward) {
        _prefabBonusReward = FindAsset<Layout>("Prefab/Object/Prefab_BonusReward");
        _prefabFinish = FindAsset<Layout>("FxData/Prefab_FxCharacter_Levelup6");
    }
    _dataList.clear();
    // Walks a copy of the children, because destroying a node changes the list it is taken from.
    for (Node* child : List<Node*>(GetNode().Children())) child->DestroyNow();
}

void BattleResultBonus::AddEffect(Node& target, Node& finish, int itemId, int count) {
    _dataList.Add({itemId, count, target, finish});
}

void BattleResultBonus::StartEffect() {
    if (_dataList.empty()) return;
    for (const BattleResultBonusData& bonus : _dataList) {
        if (!bonus._target) continue;
        // A second showing replaces the first.
        if (Node* shown = bonus._target->TryFind("BonusReward")) shown->DestroyNow();
        Node& badge = _prefabBonusReward->Instantiate(bonus._target.Get());
        badge.SetName("BonusReward");
        // An item without a design row still gets its badge and count, with the prefab's icon left
        // as it is.
        if (const auto item = Tables().GetDesignItem(bonus._itemId)) {
            ResManager::SetAtlas(badge.Find<Sprite>("Icon"), item->_folder, item->_atlas, item->_image);
            ResManager::SetAtlas(badge.Find<Sprite>("Icon/Icon_bg"), item->_folder, item->_atlas, item->_image);
        }
        View(badge).SetText("RewardCount", Format(Tables().String(Texts::kAmount), bonus._count));
    }
    // Plays once for the whole batch, at the first entry's finish node; those of later entries are
    // not used.
    if (const auto& finish = _dataList.front()._finish) _prefabFinish->Instantiate(finish.Get()).SetName("Finish");
}
