/*
 * Applies the server's answers to item requests to the local account, then refreshes whichever
 * popups are open and reports mission, union and title progress. Handlers that receive changed
 * item rows store them in the inventory before they look up a target or reload a list, so those
 * steps read the new state. The failed-enchant records in `GameData` are shared by the listing,
 * selling, upgrading and equipping answers, and are found either by item index or by hero and
 * slot. Using an item has the widest answer, which is shown in one of five ways.
 */
#include "features/items/item_endpoints.h"

#include "app/analytics/analytics_integration.h"
#include "app/scene_director.h"
#include "design/core/heroes/design_character_job.h"
#include "design/core/heroes/lord/design_honor.h"
#include "design/core/items/design_item.h"
#include "design/table_manager.h"
#include "features/collections/collection_func.h"
#include "features/heroes/popup_character_get.h"
#include "features/heroes/popup_character_info.h"
#include "features/items/item_details.h"
#include "features/items/popup_item_equip.h"
#include "features/items/popup_item_info.h"
#include "features/items/popup_item_sell.h"
#include "features/items/popup_item_upgrade.h"
#include "features/items/storage_endpoints.h"
#include "features/mail/mailbox_endpoints.h"
#include "features/mail/popup_mail_get.h"
#include "features/missions/mission_endpoints.h"
#include "features/other_world/other_world_menu.h"
#include "features/other_world/other_world_scene.h"
#include "features/titles/title_manager.h"
#include "features/world/map/world_manager.h"
#include "features/world/menu/global_top.h"
#include "features/world/world_scene.h"
#include "foundation/log.h"
#include "foundation/texts.h"
#include "model/character.h"
#include "model/monster.h"
#include "state/game_data.h"
#include "state/inventory.h"
#include "state/records/server_time.h"
#include "state/union_manager.h"
#include "ui/account/popup_name_input.h"
#include "ui/cards/cards.h"
#include "ui/cards/lists/item_list.h"
#include "ui/effects/town_effects.h"
#include "ui/messages/msg_box.h"
#include "ui/popup/popup_manager.h"

namespace {

using MissionCondition = WWWMissionProgress::Condition;

/// Reloads the item screens' lists where they stand, keeping their filters.
void ReloadItemScreens() { Popups().IfOpen(&PopupItemInfo::ReloadList); }

void ShowMailGain(const Shared<Item>& item) { Popups().Show<PopupMailGet>().InitPopup(item, 0, 0, 0, 0); }
void ShowMailGains(const List<Shared<Item>>& items) { Popups().Show<PopupMailGetAll>().InitPopup(items, 0, 0, 0, 0); }

/// What a row of new totals brought: of a stack that is held, the total less what it holds; else the row itself.
/// Both are display copies (`DisplayItem` sets the condition flag).
Shared<Item> GainOf(const GachaItemParamOutputData& row) {
    // Needs the inventory as it was before the row's total is stored: 10 held and a total of 15
    // give a gain of 5, while a stack already set to 15 would give 0.
    if (const auto held = Inventory::Instance().GetItemData(row._idx)) {
        // The held stack's own index would draw the card even without the flag; the flag is the display copy's.
        auto gain = DisplayItem(held->_designId, row._itemCount - held->_count);
        gain->_idx = held->_idx;
        return gain;
    }
    // A currency's row comes with index 0 and is held nowhere: without the flag the card of a currency gain, when it
    // is the first gain that the box reports, would draw as an empty slot.
    auto gain = DisplayItem(row._itemId, row._itemCount);
    gain->_idx = row._idx;
    return gain;
}

}  // namespace

// A hero index below 1 means that the piece lies in the inventory, and the slot is then ignored.
// Slots count from 1 here but from 0 in `EquipmentSlot`, so slot 8 reads index 7, while 0 and 9
// give null. Callers write the new level or magic option straight through the returned pointer,
// and must allow for null.
Shared<Item> FindItemTarget(std::int64_t itemIdx, std::int64_t characterIdx, int slot) {
    if (characterIdx < 1) return Inventory::Instance().GetItemData(itemIdx);
    const auto hero = Inventory::Instance().GetCharacterDataOnlyOwner(characterIdx);
    if (!hero || slot < 1 || slot > Character::kEquipmentSlotCount) return nullptr;
    return hero->EquipmentSlot(slot - 1);
}

void WWWGetItem::OnSuccess() {
    // The answer is the whole inventory, so the old list goes first; an item that the answer no
    // longer names could otherwise stay.
    Inventory::Instance().ClearItemList();
    Inventory::Instance().changeItemListData(_outputParam._listData);
}

void WWWEnchantItemFailList::OnSuccess() {
    GameData& account = GameData::Instance();
    // Records are added one by one, so the old ones have to go first or a second load could leave
    // them beside the new.
    account.clearEnchantItemFail();
    for (const auto& record : _outputParam._list) account.addEnchantItemFail(record);
}

// Using items

void WWWUseItem::OnSuccess() {
    // Stored before the open info popup reloads, so that it shows what is left of the stack.
    Inventory::Instance().changeItemListData(_outputParam._listData);
    Popups().IfOpen(&PopupItemInfo::ReloadAfterUse);
    if (!_outputParam._characterList.empty() || !_outputParam._monsterList.empty())
        Popups().IfOpen(&PopupItemInfo::OnSellBack);

    // The reply says what the item did; the item's own kind is not consulted.
    if (!_outputParam._userName.empty()) return ShowNewName();
    // The tests run in order and the first filled field wins: an answer with both heroes and items
    // shows the heroes only. An answer with none of the five fields just updates the stack.
    if (!_outputParam._characterList.empty()) return WelcomeHeroes();
    if (!_outputParam._monsterList.empty()) return WelcomeMonsters();
    if (!_outputParam._itemList.empty()) return ShowItemsWon();
    if (!_outputParam._toMailList.empty()) return ShowItemsMailed();
}

// True means that the player has been told, which holds for the four name errors; false leaves
// every other code unhandled here. The name popup is not closed, unlike on success, so another
// name can be tried.
bool WWWUseItem::OnFailure(STATE result) {
    int textId = 0;
    switch (result) {
    case STATE::STATE_USERNAME_EXIST: textId = Texts::kNameTaken; break;
    case STATE::STATE_USERNAME_PROHIBITION: textId = Texts::kNameProhibited; break;
    case STATE::STATE_USERNAME_IMPOSSIBLE_LENGTH: textId = Texts::kNameLength; break;
    case STATE::STATE_USERNAME_IMPOSSIBLE: textId = Texts::kNameImpossible; break;
    default: return false;
    }
    MsgBox::Tell(textId);
    return true;
}

void WWWUseItem::ShowNewName() const {
    Popups().Close(PopupType::NameInput);
    // Stored before the top bars are set up again: `InitTop` is given no name and has to find it
    // in shared state.
    GameData::Instance()._userName = _outputParam._userName;
    WorldScene::IfTop(&GlobalTop::InitTop);
    if (OtherWorldScene* scene = OtherWorldScene::Current(); scene && scene->GetTop()) scene->GetTop()->InitTop();
    MsgBox::Tell(Texts::kNameChanged);
}

// Builds a hero from each row, stores it, and gathers it twice: in `arrivals` for the popup and
// the counts, and by job grade for the mission report. A hero without a job design is left out of
// the second only. Three rows therefore give a `Character_Get` progress of 3 whatever their jobs.
void WWWUseItem::WelcomeHeroes() const {
    OrderedMap<int, List<Shared<DesignCharacterJobData>>> byJobGrade;
    List<Shared<BaseObject>> arrivals;
    for (const auto& row : _outputParam._characterList) {
        auto hero = Character::Create(row._characterId);
        hero->_idx = row._idx;
        hero->_grade = row._grade;
        hero->_level = row._level;
        hero->_enchantLevel = row._enchantLevel;
        hero->_isNew = true;
        Inventory::Instance().AddCharacter(hero);
        CollectionFunc::UpdateCollection(CollectionFunc::eCollectType::eCharacter, row._characterId, row._grade,
                                         row._level, row._enchantLevel);
        if (const auto job = hero->getDesignCharacterJob()) byJobGrade.GetOrAdd(job->_jobGrade).Add(job);
        arrivals.Add(hero);
    }
    WWWMissionProgress::SendProgress_GetCharacter(byJobGrade);
    Popups().Show<PopupCharacterGet>(PopupAnimation::None, false).InitPopup(arrivals, true);
    WWWMissionProgress::SendProgress(MissionCondition::Character_Get, arrivals.Count());
    UnionManager::Instance().SendProgress(UnionManager::Condition::Character_Get, 0, arrivals.Count(), false);
}

// Takes the same path as the heroes but sends no mission progress. The union check at the end is
// given no list, so the monsters have to be in the inventory by then.
void WWWUseItem::WelcomeMonsters() const {
    List<Shared<BaseObject>> arrivals;
    for (const auto& row : _outputParam._monsterList) {
        auto monster = Monster::Create(row._monsterId);
        monster->_idx = row._idx;
        monster->_conditionId = row._conditionId;
        monster->_enchantLevel = row._enchantLevel;
        monster->_firstmetTime = ParseServerTime(row._strFirstMetTime);
        monster->_isNew = true;
        Inventory::Instance().AddMonster(monster);
        // The zeros fill the places where the hero call passes grade and level.
        CollectionFunc::UpdateCollection(CollectionFunc::eCollectType::eMonster, row._monsterId, 0, 0,
                                         row._enchantLevel);
        arrivals.Add(monster);
    }
    Popups().Show<PopupCharacterGet>(PopupAnimation::None, false).InitPopup(arrivals, true);
    UnionManager::Instance().CheckHave_Popular_Monster();
}

// Keeps two lists from the same rows: `won` holds the differences to show, `totals` the new stack
// sizes to store.
void WWWUseItem::ShowItemsWon() const {
    List<Shared<Item>> totals;
    List<Shared<Item>> won;
    for (const auto& row : _outputParam._itemList) {
        won.Add(GainOf(row));
        auto& total = totals.emplace_back(MakeShared<Item>());
        total->_idx = row._idx;
        total->_designId = row._itemId;
        total->_count = row._itemCount;
    }
    // Has to follow the whole loop, because `GainOf` subtracts the counts that are still held from
    // the new totals.
    Inventory::Instance().changeItemListData(totals);
    // Shows the first gain only. `front` relies on `OnSuccess` calling this method just for a
    // filled list.
    ShowMailGain(won.front());
}

// Leaves the inventory alone, since these items wait in the mailbox; only the popup and a fresh
// storage count follow.
void WWWUseItem::ShowItemsMailed() const {
    List<Shared<Item>> mailed;
    for (const auto& row : _outputParam._toMailList) {
        auto item = mailed.emplace_back(MakeShared<Item>());
        item->_designId = row._itemId;
        item->_count = row._itemCount;
        // The rows come with index 0, and are kept so; the flag is ours: without it the card of the one thing that a
        // box sends to the mailbox draws as an empty slot, and the popup that reports it shows nothing of it.
        item->_isCondition = true;
    }
    // A single item gets the popup for one, two or more the popup that takes a list.
    if (mailed.Count() == 1) {
        ShowMailGain(mailed.front());
    } else {
        ShowMailGains(mailed);
    }
    SendRequest<WWWGetStorageCount>();
}

// The answer to this request carries the new name, which leads `OnSuccess` to `ShowNewName`. The
// lambda borrows both arguments by reference, so the input has to be filled before this function
// returns.
void RequestNameChangeByItem(const Shared<Item>& item, const std::string& userName) {
    SendRequest<WWWUseItem>([&](auto& input) {
        input._useItem = item;
        input._count = 1;
        input._userName = userName;
    });
}

// The count is read from the item when the input is filled, so the item must not be null.
void RequestUseWholeStack(const Shared<Item>& item) {
    SendRequest<WWWUseItem>([&](auto& input) {
        input._useItem = item;
        input._count = item->_count;
    });
}

// Selling

void WWWSellItem::OnSuccess() {
    GameData& account = GameData::Instance();
    // The sold pieces are taken from the request, which still holds the packs as they were sent.
    // Only equipment can have a failed-enchant record, and the record goes with the piece; stacks
    // of other types are passed over.
    for (const auto& pack : _inputParam._SellDataList) {
        for (const auto& item : pack._listData) {
            const auto design = Tables().GetDesignItem(item->_designId);
            if (design && design->_type == kEquipmentItemType) account.removeEnchantItemFail(item->_idx);
        }
    }
    Inventory::Instance().changeItemListData(_outputParam._listData);
    // The three balances are new totals rather than differences, so they replace the old values.
    account.set_gold(_outputParam._gold);
    account.set_cash(_outputParam._cash);
    account.set_eventCash(_outputParam._eventCash);
    Popups().IfOpen(&PopupItemSell::endSell);
    ReloadItemScreens();
}

// Upgrading

void WWWEnchantItem::OnSuccess() {
    Inventory::Instance().changeItemListData(_outputParam._listData);
    // Done before the item screens reload, so that failure counts they may read are already
    // current.
    RecordOutcome();

    // The answer gives the level from before the attempt: a success at 4 makes it 5, a failure
    // leaves it at 4.
    const auto& out = _outputParam;
    // The level is a byte on the wire, so an upgrade past 255 wraps to 0.
    const std::uint8_t newLevel =
        out._isSuccess ? static_cast<std::uint8_t>(out._targetItemEnchantLevel + 1) : out._targetItemEnchantLevel;
    const auto target = FindItemTarget(out._targetItemIdx, out._targetCharacterIdx, out._targetCharacterEquipSlot);
    // Without a target, as when the hero is not held, only this write is skipped; the effect popup
    // and the progress still follow.
    if (target) target->_enchantLevel = newLevel;
    ReloadItemScreens();

    if (out.IsWorn()) {
        // Stands in for a worn piece that was not found, so the popup gets default values. It is
        // declared out here because `worn` may refer to it until the call is done.
        const Item none;
        const Item& worn = target ? *target : none;
        Popups()
            .Show<PopupFXItemEnchant>(PopupAnimation::None, false)
            .InitPopup(out._isSuccess, worn._designId, newLevel, worn._magicId, worn._magicClientId,
                       worn._isAttribution);
    } else {
        // An inventory piece is described by the answer itself; only the attribution flag comes
        // from the held item, and it is false when that is missing.
        Popups()
            .Show<PopupFXItemEnchant>(PopupAnimation::None, false)
            .InitPopup(out._isSuccess, out._targetItemId, newLevel, out._targetItemMagicId, 0,
                       target && target->_isAttribution);
    }
    ReportProgress(out._targetItemId, newLevel);
}

// Keeps one record for each piece that has failed. The first failure creates it with a count of 1,
// later ones raise it, and a success removes it, so the count covers the failures since the last
// success.
void WWWEnchantItem::RecordOutcome() const {
    GameData& account = GameData::Instance();
    const auto& out = _outputParam;
    const std::uint8_t slot = out._targetCharacterEquipSlot;
    const bool isKnown = out.IsWorn() ? account.isEnchantItemFail(out._targetCharacterIdx, slot)
                                      : account.isEnchantItemFail(out._targetItemIdx);
    // Removal is asked for whether or not a record is known.
    if (out._isSuccess) {
        out.IsWorn() ? account.removeEnchantItemFail(out._targetCharacterIdx, slot)
                     : account.removeEnchantItemFail(out._targetItemIdx);
        return;
    }
    if (isKnown) {
        out.IsWorn() ? account.plusEnchantItemFail(out._targetCharacterIdx, slot)
                     : account.plusEnchantItemFail(out._targetItemIdx);
        return;
    }
    auto added = MakeShared<EnchantItemFailListPramOutPutData>();
    // Only one of the two keys is filled. A piece in slot 3 of hero 77 gets item index 0, hero 77
    // and slot 3; an inventory piece gets its own index and zeros for hero and slot.
    added->_itemIdx = out.IsWorn() ? 0 : out._targetItemIdx;
    added->_charIdx = out.IsWorn() ? out._targetCharacterIdx : 0;
    added->_charSlot = out.IsWorn() ? slot : 0;
    added->_userId = out._userId;
    added->_itemId = out._targetItemId;
    added->_enchantLevel = out._targetItemEnchantLevel;
    added->_fail = 1;
    account.addEnchantItemFail(added);
}

// The two milestones need a success that lands exactly on 5 or 10, so reaching 6 sends neither.
// The general mission, union and title progress counts the attempt itself, failed ones included.
void WWWEnchantItem::ReportProgress(int designId, int newLevel) const {
    if (_outputParam._isSuccess && newLevel == 10) WWWMissionProgress::SendProgress(MissionCondition::Enchant_Item_10);
    if (_outputParam._isSuccess && newLevel == 5) WWWMissionProgress::SendProgress(MissionCondition::Enchant_Item_5);
    WWWMissionProgress::SendProgress(MissionCondition::EquipItem_Enchant);
    UnionManager::Instance().SendProgress(UnionManager::Condition::EquipItem_Enchant, 0, 1, false);
    if (const auto design = Tables().GetDesignItem(designId))
        TitleManager::Instance().CallUpdateProgressForGrade(TitleType::Item_Enchant, design->_grade);
}

// Equipment

void WWWEquipCharacterItem::OnSuccess() {
    GameData& account = GameData::Instance();
    // Replaced as a whole: records of worn pieces are found by hero and slot, and a change of
    // equipment moves pieces between those keys.
    account.clearEnchantItemFail();
    for (const auto& record : _outputParam._list) account.addEnchantItemFail(record);
    Inventory::Instance().changeItemListData(_outputParam._listData);

    const auto hero = Inventory::Instance().GetCharacterDataOnlyOwner(_outputParam._characterIdx);
    // The records and the inventory are already up to date here; without the hero only the slots,
    // the progress and the refreshes are left out.
    if (!hero) return;
    hero->ResetSetItemData();
    bool isNewPiece = false;
    // The slots are filled from the request, not from the answer, so `_after` must describe all of
    // them, including those that did not change.
    for (int slot = 0; slot < Character::kEquipmentSlotCount; ++slot) {
        const auto& after = _inputParam._after[slot];
        Shared<Item>& worn = hero->EquipmentSlot(slot);
        // Read before the next line puts a new object in the slot. `worn` is a reference to the
        // hero's own pointer, so that assignment changes the hero, while other holders of the old
        // piece keep its values.
        const int before = worn->_designId;
        worn = MakeShared<Item>();
        worn->_count = 1;
        worn->_isCondition = true;
        worn->_designId = after._id;
        worn->_enchantLevel = after._level;
        worn->_magicId = after._magic;
        worn->_magicClientId = after._magicClient;
        // From design 120 to 130 counts as new. Emptying the slot (0) does not, nor does another
        // piece of design 120 with a higher level.
        isNewPiece = isNewPiece || (after._id >= 1 && after._id != before);
    }
    // Sent once for the whole change, however many slots got a new piece.
    if (isNewPiece) {
        WWWMissionProgress::SendProgress(MissionCondition::EquipItem_Equip);
        WorldScene::SearchWorldChange(hero->_idx);
    }
    // These run even without a new piece, because taking one off changes the hero as well.
    Popups().IfOpen(&PopupCharacterInfo::OnPostsChanged);
    WorldScene::IfMap(&WorldManager::UpdateTownState);
    SceneDirector::Instance().UpdateCharacterInfo(hero->_idx);
}

// Magic options

void WWWMagicItem::OnSuccess() {
    Inventory::Instance().changeItemListData(_outputParam._listData);
    const auto& out = _outputParam;
    // A target that is not found skips only the two writes; the reloads, the popup and the
    // progress go on.
    if (const auto target =
            FindItemTarget(out._targetItemIdx, out._targetCharacterIdx, out._targetCharacterEquipSlot)) {
        target->_magicId = out._magicId;
        target->_magicClientId = out._magicClientId;
    }
    ReloadItemScreens();
    Popups().IfOpen(&PopupItemUpgrade::EndEnchant);
    WWWMissionProgress::SendProgress(MissionCondition::Item_Magic);
    TitleManager::Instance().CallUpdateProgress(TitleType::Item_Magic, 0, 1);
}

// Storage

void WWWExtendItemStorage::OnSuccess() {
    GameData& account = GameData::Instance();
    // With no honor for the account's points, the event is not logged and the extension still
    // applies.
    if (const auto honor = Tables().GetDesignHonorByPoint(account.honorPoint))
        Analytics().LogRetention("item_inventory_extend", honor->GetFullName());
    // The new limit is a total, not an increase. It is set before the lists below refresh their
    // counts, as they are not passed the value.
    account._itemStorageMax = _outputParam._extendStorageCount;
    account.set_cash(_outputParam._cash);
    account.set_eventCash(_outputParam._eventCash);
    for (const PopupType type : {PopupType::ItemInfo, PopupType::ItemEquip, PopupType::ItemSell}) {
        // A popup that is not open gives null and is passed over.
        if (const Node* popup = Popups().GetPopup(type)) {
            for (auto* list : popup->GetAllInChildren<ItemList>()) list->UpdateInventoryCount();
        }
    }
    WWWMissionProgress::SendProgress(MissionCondition::Inventory_Item_Extend);
}

void RequestItemStorageExtension() { SendRequest<WWWExtendItemStorage>(); }
