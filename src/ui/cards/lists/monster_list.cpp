/*
 * Fills a card list with the player's monsters that suit its purpose: material for enchanting or
 * for a title, builders for a raid, or a plain inventory. The init methods store the purpose
 * before they call init, because initSort passes it to the sort and fills the list at once. Each
 * rebuild walks the whole inventory, keeps what Offers accepts, and lets the sort filter and rank
 * it. Button presses change the order, the filter or the handling of deployed monsters, and then
 * rebuild.
 */
#include "ui/cards/lists/monster_list.h"

#include "design/core/heroes/lord/design_honor_vestiture.h"
#include "design/core/monsters/design_monster.h"
#include "features/monsters/popup_monster.h"
#include "foundation/texts.h"
#include "state/game_data.h"
#include "state/inventory.h"
#include "ui/cards/cards.h"
#include "ui/messages/instance_msg.h"
#include "ui/popup/popup_manager.h"

namespace {

// A title asks for a grade, for one design, or for neither, in which case any monster will do.
bool IsTitleMaterial(const Monster& monster, const DesignHonorVestitureData& title) {
    switch (title._needCardType) {
        using enum DesignHonorVestitureData::eNeedCardType;
    case MonsterGrade: return monster.getDesignData()->_grade == title._needCardValue;
    case MonsterId: return monster._designId == title._needCardValue;
    default: return true;
    }
}

// The answer comes from the open monster popup, not from the list, so it can change while the list
// is shown. Without that popup it is false.
bool IsSellingMonsters() {
    const auto* popup = Popups().GetPopupScript<PopupMonster>();
    return popup && popup->_isSell;
}

}  // namespace

void MonsterList::initEnchantList(Shared<Monster> enchantMonster, CardType type, int countEachLine, int selectedCount,
                                  selectDelegate onSelect, const DeploySkip& skip) {
    _enchantMonster = std::move(enchantMonster);
    init(type, countEachLine, selectedCount, std::move(onSelect), skip);
}

void MonsterList::initHonorVestitureList(Shared<DesignHonorVestitureData> designHonorVestiture, CardType type,
                                         int countEachLine, int selectedCount, selectDelegate onSelect,
                                         const DeploySkip& skip) {
    _designHonorVestiture = std::move(designHonorVestiture);
    init(type, countEachLine, selectedCount, std::move(onSelect), skip);
}

void MonsterList::initRaidGuildList(CardType type, int countEachLine, int selectedCount, selectDelegate onSelect,
                                    bool isDeploySkip) {
    _isRaid = true;
    init(type, countEachLine, selectedCount, std::move(onSelect), {.isDeploySkip = isDeploySkip});
}

void MonsterList::initSort() {
    _SortScript = AddSortSet<MonsterListSort>("Prefab/Object/Prefab_MonsterSortSet");
    _SortScript->SetActive(_isSort);
    // The flags must be set before the rebuild at the end, as the first ranking already depends on
    // them.
    _SortScript->_isRaid = _isRaid;
    _SortScript->_sortsMaterials =
        IsOneOf(_type, {CardType::Monster_Enchant_SelectItem, CardType::Monster_HonorVestiture_Stuff_SelectItem});
    _SortScript->filter(MonsterFilter::All);
    onSortAndFilter(MonsterFilter::max, false, true);
}

void MonsterList::onSortAndFilter(MonsterFilter type, bool isSelectedRelease, bool initPos) {
    _SortScript->filter(type, true);
    if (isSelectedRelease) releaseSeletedCard();
    Objects monsters;
    for (const auto& [idx, monster] : Inventory::Instance()._monsterList) {
        if (Offers(*monster)) monsters.Add(monster);
    }
    // The sort set applies its filter here, so _viewList is ready before initList shows it.
    SetViewList(std::move(monsters));
    initList(initPos, false);
}

bool MonsterList::Offers(const Monster& monster) const {
    if (_designHonorVestiture && !IsTitleMaterial(monster, *_designHonorVestiture)) return false;
    // Material is another copy of the same design: for monster 5 of design 20, monster 8 of design
    // 20 can be offered, but not 5 itself. These lists go on to the deployment test even when
    // isDeploySkip is off.
    if (_enchantMonster) {
        if (monster._idx == _enchantMonster->_idx || monster._designId != _enchantMonster->_designId) return false;
    } else if (!_skip.isDeploySkip) {
        return true;
    }
    return monster._idx == _skip.notSkipCampBaseIdx ||
           !Inventory::Instance().isMonsterDeploy(monster._idx, _skip.notSkipDungeonIdx, _skip.notSkipEssenceIdx,
                                                  _skip.notSkipCampBaseIdx);
}

void MonsterList::Message(Button& button) {
    if (button.Name() == "Extend") return OfferExtension();
    if (const auto filter = _SortScript->FilterOf(button)) return ChooseFilter(*filter);
    const auto order = _SortScript->OrderOf(button);
    if (!order) return;
    _SortScript->Sort(*order);
    // Sorting the guild's sale by grade keeps the selection. Any other change of order releases
    // it, and no first card is selected in its place.
    const bool keepsChoice = order == MonsterOrder::grade && _type == CardType::Monster_GuildItemSell_SelectItem;
    onSortAndFilter(MonsterFilter::max, !keepsChoice, !keepsChoice);
}

void MonsterList::ChooseFilter(MonsterFilter filter) {
    _SortScript->filter(filter);
    // While the siege weapon popup is open, the setting the owner gave stays. Otherwise each
    // choice of a filter overwrites it: deployed monsters are left out during a sale and listed
    // again outside one. This precedes the rebuild because Offers reads it.
    if (!Popups().IsOpenPopup(PopupType::GuildSiegeWeapon)) {
        _skip.isDeploySkip = IsSellingMonsters();
        // During a sale the monsters already picked stay selected, and the first card is not
        // selected for the player.
        if (_skip.isDeploySkip) return onSortAndFilter(MonsterFilter::max, false, false);
    }
    onSortAndFilter();
    FirstCardSelect();
}

ObjectList::Capacity MonsterList::GetCapacity() const {
    const GameData& account = GameData::Instance();
    return {Inventory::Instance().GetMonsterCount(), account.getMonsterInventoryMax(), account._monsterStorageMax,
            "MONSTERINVENTORY_EXTEND", PopupBuySell::eType::monsterInvenExtend};
}

void MonsterList::loadPrefab(Node& row) const { AddCard<MonsterCard>(row); }

void MonsterList::checkNewMark() { Inventory::Instance().checkMonsterNewMark(); }

// A locked monster cannot be picked where the pick would use it up: as material, in the guild's
// sale, or in the inventory while it is selling. The player is told why. In other lists the lock
// does not matter.
bool MonsterList::selectValidation(const BaseCard& card) const {
    using enum CardType;
    const auto monster = card._data.As<Monster>();
    const bool spendsMonster = IsOneOf(_type, {Monster_Enchant_SelectItem, Monster_HonorVestiture_Stuff_SelectItem,
                                               Monster_GuildItemSell_SelectItem}) ||
                               (_type == Monster_Inventory_SelectItem_Condition && IsSellingMonsters());
    if (!spendsMonster || !monster || !monster->_isLock) return true;
    ToastCenter(Texts::kMonsterLocked);
    return false;
}

void MonsterList::Decorate(BaseCard& card) const {
    // The cast relies on loadPrefab, which puts nothing but MonsterCard into the rows.
    if (_isRaid) static_cast<MonsterCard&>(card).setRecommend();
}
