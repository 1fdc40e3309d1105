/*
 * Applies the answer to a mailbox receive request to the local account and inventory, then shows
 * and reports the outcome. On success the granted entries leave the mailbox and the new point
 * totals are stored before anything is shown. What follows is a plain summary of the gains, the
 * objects that the entries created, or the effect of a single used item. The gain fields carry the
 * differences from ApplyTimedPoints to ShowPlainResult, so those two must run in that order. The
 * helpers that promote or enchant look their target up by index and do nothing when it is not
 * held.
 */
#include "features/mail/mail_endpoints.h"

#include "app/analytics/analytics_integration.h"
#include "app/scene_director.h"
#include "design/core/heroes/design_character.h"
#include "design/core/heroes/design_character_job.h"
#include "design/core/heroes/design_character_skin.h"
#include "design/core/heroes/lord/design_title.h"
#include "design/core/items/design_item.h"
#include "design/core/messages/design_mailbox.h"
#include "design/core/monsters/design_monster.h"
#include "design/table_manager.h"
#include "features/celebrations/popup_level_up.h"
#include "features/collections/collection_func.h"
#include "features/gacha/popup_item_gacha_reward.h"
#include "features/heroes/popup_character_get.h"
#include "features/mail/popup_mail.h"
#include "features/mail/popup_mail_get.h"
#include "features/missions/mission_endpoints.h"
#include "features/modes/fragment/dimension_fragment_scene.h"
#include "features/modes/library_manager.h"
#include "features/other_world/other_world_menu.h"
#include "features/other_world/other_world_scene.h"
#include "features/skins/popup_skin_shop.h"
#include "features/skins/skin_manager.h"
#include "features/titles/title_manager.h"
#include "features/world/map/world_manager.h"
#include "features/world/menu/global_menu.h"
#include "features/world/menu/global_top.h"
#include "features/world/world_scene.h"
#include "foundation/log.h"
#include "foundation/texts.h"
#include "foundation/util.h"
#include "model/character.h"
#include "model/monster.h"
#include "state/currency.h"
#include "state/game_data.h"
#include "state/inventory.h"
#include "state/records/server_time.h"
#include "state/union_manager.h"
#include "ui/account/popup_name_input.h"
#include "ui/cards/cards.h"
#include "ui/effects/enchant_effects.h"
#include "ui/effects/town_effects.h"
#include "ui/messages/msg_box.h"
#include "ui/popup/popup_manager.h"

namespace {

using Use = DesignItemData::functionType;
using MissionCondition = WWWMissionProgress::Condition;

// Values of _apDesignId that ApplyTimedPoints tells apart; it passes over points with another id.
constexpr int kDimensionPoints = 5;
constexpr int kLibraryPoints = 10;

// Matches by index, and by storage type too when sameType is set. The refusal checks ask for both,
// while the check against the delete list goes by index alone.
bool HasEntry(const List<Shared<Storage>>& list, const Storage& entry, bool sameType) {
    return list.Any(
        [&](const auto& each) { return each->_idx == entry._idx && (!sameType || each->_type == entry._type); });
}

// Builds the item that a popup can draw for a mailbox entry. Auction entries also carry the state
// of one particular piece, so its enchant level and magic are copied over.
Shared<Item> DisplayOf(const Storage& entry) {
    auto item = DisplayItem(entry._itemId, entry._count);
    if (entry._type == Storage::eType::eAuction) {
        // The level is the low byte of _value2: 0x0107 gives 7, and the higher bits are dropped.
        item->_enchantLevel = static_cast<std::uint8_t>(entry._value2 & 0xFF);
        item->_magicId = entry._value3;
        item->_magicClientId = entry._value4;
    }
    return item;
}

/// The suffix that names a mail kind in analytics.
std::string MailKindLabel(int mailBoxId) {
    // An id with no mailbox design still gets a label, so the event is sent and can be told apart
    // from the one below.
    if (!Tables().getDesignMailBox(mailBoxId)) return "_Abnormal_1";
    const auto kind = static_cast<DesignMailboxData::eDescriptionType>(mailBoxId);
    const std::string name = EnumName(kind);
    // A name that is just the digits of the id, such as "12" for 12, counts as having no
    // enumerator.
    if (name == std::to_string(mailBoxId)) return "_Abnormal_4";
    return "_" + name;
}

void UpdateTownIfWorld() { WorldScene::IfMap(&WorldManager::UpdateTownState); }

// Sends the mission tied to exactly this level, if there is one. With thresholds 2 and 5, level 5
// sends and level 6 does not. The callers raise a level by one at a time, so no threshold is
// jumped over.
void ReportEnchantThresholds(int level, const OrderedMap<int, MissionCondition>& thresholds) {
    if (thresholds.Contains(level)) WWWMissionProgress::SendProgress(thresholds.Get(level));
}

// The new grade is taken as a value from the answer, not counted up here, so applying it twice
// would leave the same grade. It is stored first because the collection, analytics, mission and
// title calls below all work from the hero's current grade.
void PromoteHero(const RecvStorageParamOutput& answer) {
    const auto hero = Inventory::Instance().GetCharacterDataOnlyOwner(answer._chooseIdx);
    if (!hero) return;
    hero->_grade = answer._promotionGrade;
    CollectionFunc::UpdateCollection(*hero);
    Analytics().LogRetention(Format("character_promotion_useItem_{0}", hero->_grade),
                             Tables().String(hero->getDesignData()->_name));
    PopupLevelUp::Open().CharacterPromotion(answer._chooseIdx);
    WorldScene::SearchWorldChange(answer._chooseIdx);
    WWWMissionProgress::SendProgress(MissionCondition::Character_Promotion);
    WWWMissionProgress::SendProgress(MissionCondition::Character_Grade, hero->_grade, true);
    TitleManager::Instance().CallUpdateProgressForGrade(TitleType::Character_Grade_Up, hero->_grade);
    UpdateTownIfWorld();
}

// Unlike a promotion, the answer's level is not read: the held hero's level is counted up by one,
// so this must run once per answer. The increment comes before the reports, which would otherwise
// name the old level.
void EnchantHero(const RecvStorageParamOutput& answer) {
    const auto hero = Inventory::Instance().GetCharacterDataOnlyOwner(answer._chooseIdx);
    if (!hero) return;
    ++hero->_enchantLevel;
    CollectionFunc::UpdateCollection(*hero);
    Popups()
        .Show<PopupFXCharacterEnchant>(PopupAnimation::None)
        .InitPopup(EnchantEffect::eType::character, answer._chooseIdx, 0);
    if (const auto design = hero->getDesignData()) {
        Analytics().LogRetention(Format("character_enchant_{0}", hero->_enchantLevel), Tables().String(design->_name));
    }
    UpdateTownIfWorld();
    WorldScene::SearchWorldChange(answer._chooseIdx);
    WWWMissionProgress::SendProgress(MissionCondition::Enchant_Character);
    ReportEnchantThresholds(hero->_enchantLevel, {{2, MissionCondition::Enchant_Character_2},
                                                  {5, MissionCondition::Enchant_Character_5},
                                                  {8, MissionCondition::Enchant_Character_8},
                                                  {10, MissionCondition::Enchant_Character_10}});
}

// Takes a bare index because the caller passes the target from the request, where the hero helpers
// read it from the answer. The level is counted up locally, as for heroes.
void EnchantMonster(std::int64_t monsterIdx) {
    const auto monster = Inventory::Instance().GetMonsterDataOnlyOwner(monsterIdx);
    if (!monster) return;
    ++monster->_enchantLevel;
    CollectionFunc::UpdateCollection(*monster);
    Popups()
        .Show<PopupFXCharacterEnchant>(PopupAnimation::None)
        .InitPopup(EnchantEffect::eType::monster, monsterIdx, 0);
    if (const auto design = monster->getDesignData()) {
        Analytics().LogRetention(Format("monster_enchant_{0}", monster->_enchantLevel), Tables().String(design->_name));
    }
    WWWMissionProgress::SendProgress(MissionCondition::Monster_Enchant);
    ReportEnchantThresholds(monster->_enchantLevel, {{5, MissionCondition::Enchant_Monster_5},
                                                     {7, MissionCondition::Enchant_Monster_7},
                                                     {10, MissionCondition::Enchant_Monster_10}});
}

void RaiseHonour(const RecvStorageParamOutput& answer) {
    const auto hero = Inventory::Instance().GetCharacterDataOnlyOwner(answer._chooseIdx);
    if (!hero) return;
    const auto world = static_cast<WorldID>(answer._honorVestitureWorldId);
    // The sum is an int, hence the cast back to the byte that is stored. The level is kept per
    // world, so a hero at level 2 in this world goes to 3 and its other worlds are not touched.
    const auto level = static_cast<std::uint8_t>(hero->GetHonorVestitureLevel(world) + 1);
    hero->SetHonorVestitureLevel(world, level);
    Popups().Show<PopupFxHonorVestiture>().InitPopup(answer._chooseIdx, level);
}

// Stores the name that the answer carries rather than the one that was typed, then sets up the top
// bar of whichever world scene is open.
void ChangeName(const RecvStorageParamOutput& answer) {
    Popups().Close(PopupType::NameInput);
    GameData::Instance()._userName = answer._userName;
    WorldScene::IfTop(&GlobalTop::InitTop);
    if (OtherWorldScene* scene = OtherWorldScene::Current(); scene && scene->GetTop()) scene->GetTop()->InitTop();
    MsgBox::Tell(Texts::kNameChanged);
}

void WearSkin(const DesignItemData& item) {
    // A skin id without a design row is ignored: nothing is added and no popup opens.
    if (!TableManager::Get<DesignCharacterSkin>().GetData(item._useFunctionValue)) return;
    // The skin is added to the account's skins; nothing here puts it on a hero. This comes before
    // the shop list is refreshed, so that the list is rebuilt with the skin already owned.
    SkinManager::Instance().AddSkin(item._useFunctionValue);
    Popups().IfOpen(&PopupSkinShop::UpdateShopList);
    Popups().Show<PopupMailGet>().InitPopup(Tables().GetDesignItem(item._index), 1, 0, 0, 0, 0);
}

// Joins the rewards that went to the inventory with those sent on by mail, in that order. The
// first element is therefore an inventory reward unless that list is empty. It works on a copy, so
// the answer keeps its own lists.
List<Shared<GachaItemParamOutputData>> BoxRewards(const RecvStorageParamOutput& answer) {
    List<Shared<GachaItemParamOutputData>> rewards = answer._itemList;
    rewards.Append(answer._toMailList);
    return rewards;
}

void ResetMailbox() { Popups().IfOpen(&PopupMail::reset); }

}  // namespace

// Returns true for a failure that is dealt with here. False leaves it to the general handling,
// which asks LogsUnhandledFailure whether to log it.
bool WWWRecvStorage::OnFailure(STATE result) {
    const OrderedMap<STATE, int> nameFaults{{STATE::STATE_USERNAME_EXIST, Texts::kNameTaken},
                                            {STATE::STATE_USERNAME_PROHIBITION, Texts::kNameProhibited},
                                            {STATE::STATE_USERNAME_IMPOSSIBLE_LENGTH, Texts::kNameLength},
                                            {STATE::STATE_USERNAME_IMPOSSIBLE, Texts::kNameImpossible}};
    // The name faults can come back from a name change sent by RequestNameChangeByMail; each has
    // its own text, so the player learns what to alter.
    if (nameFaults.Contains(result)) {
        MsgBox::Tell(nameFaults.Get(result));
        return true;
    }
    if (result == STATE::STATE_TIME_INTERVAL_ABNORMAL_STORAGE_RECV) {
        Log::Normal("response content error - STATE_TIME_INTERVAL_ABNORMAL");
        return false;
    }
    if (result == STATE::STATE_NOT_SYNC) {
        // With one entry requested, that entry must be the stale one, so it is dropped from the
        // local mailbox and the screen is told that receiving ended. With several, the entry at
        // fault is not known and all of them stay.
        if (_outputParam._reqlistData.Count() == 1) {
            Inventory::Instance().RemoveStorage(_outputParam._reqlistData[0]);
            Popups().IfOpen(&PopupMail::receiveEnd, false);
        }
        return true;
    }
    return false;
}

bool WWWRecvStorage::LogsUnhandledFailure(STATE result) const {
    // OnFailure has already written its own line for this state, so a second log entry is
    // suppressed.
    return result != STATE::STATE_TIME_INTERVAL_ABNORMAL_STORAGE_RECV;
}

void WWWRecvStorage::OnSuccess() {
    Shared<DesignItemData> singleItem;
    // A used item's effect applies to a request for exactly one entry. An inactive design is
    // treated as none, which sends the entry down the plain path.
    if (_outputParam._reqlistData.Count() == 1) {
        singleItem = Tables().GetDesignItem(_outputParam._reqlistData[0]->_itemId);
        if (singleItem && !singleItem->isActive()) singleItem = {};
    }
    // True when something other than the plain popup is responsible for the result. Two ordinary
    // entries that create nothing leave it false, and their items and gains are shown together.
    const bool dedicatedResult = singleItem || !_outputParam._characterList.empty() ||
                                 !_outputParam._monsterList.empty() || !_outputParam._itemList.empty();
    // Index and type must both match for an entry to count as refused. One refused entry among
    // many is enough for the notice, which appears once.
    const bool someRefused = _outputParam._reqlistData.Any(
        [&](const auto& entry) { return HasEntry(_outputParam._cancelListData, *entry, true); });
    const List<Shared<Item>> received = TakeReceivedEntries();
    // Must come before ShowPlainResult, which reads the gain fields that this fills.
    ApplyTimedPoints();
    const RecvStorageParamOutput& answer = _outputParam;
    // Set after the entries have been removed, so the counts and last indexes from the answer are
    // the ones that remain.
    Inventory::Instance().setStorageCount(answer._normalStorageCount, answer._auctionStorageCount,
                                          answer._masterStorageCount, answer._normalStorageLastIdx,
                                          answer._auctionStorageLastIdx, answer._masterStorageLastIdx);
    Inventory::Instance().changeItemListData(answer._listData);
    if (auto* mail = Popups().GetPopupScript<PopupMail>()) {
        // More than one entry means a list was received, so the whole tab is updated. The first
        // entry decides the tab for all of them. One entry, or none as with a delivery by index,
        // ends the receive instead.
        if (answer._reqlistData.Count() > 1) {
            // Master mail is listed on the normal tab; its storage number would name no tab.
            mail->updateMail(answer._reqlistData[0]->_type == Storage::eType::eAuction ? MailTab::eAuction
                                                                                       : MailTab::eNormal);
        } else {
            mail->receiveEnd(false);
        }
    }
    if (someRefused) MsgBox::Tell(Texts::kItemsFull);
    if (!dedicatedResult) ShowPlainResult(received);
    if (auto* fragment = DimensionFragmentScene::Current()) fragment->RecvFragmentAP(answer._getDimensionApList);
    // Created objects take precedence: when any were handled, the single item's own effect is not
    // run. ApplyCreatedObjects has to be called first, since its result decides this.
    if (!ApplyCreatedObjects() && singleItem) ApplyUsedItem(*singleItem);
    // The two world scenes have separate top bars; the one that is open is refreshed last, when
    // all totals and items are in place.
    if (WorldScene::Current()) {
        WorldScene::Current()->UpdateTopInfo();
        WorldScene::IfMenu(&GlobalMenu::UpdateSearchReport);
    } else if (OtherWorldScene* scene = OtherWorldScene::Current()) {
        scene->UpdateTopInfo();
    }
}

List<Shared<Item>> WWWRecvStorage::TakeReceivedEntries() {
    List<Shared<Item>> received;
    // Removing an entry changes the mailbox's maps, and the answer's own list may be what the screen walks.
    const List<Shared<Storage>> entries = _outputParam._reqlistData;
    for (const auto& entry : entries) {
        // Skipping before RemoveStorage is what keeps a refused entry in the mailbox, ready to be
        // received later.
        if (HasEntry(_outputParam._cancelListData, *entry, true)) continue;
        Inventory::Instance().RemoveStorage(entry);
        // An entry on the delete list has left the mailbox but granted nothing, so it is neither
        // shown nor reported to analytics.
        if (HasEntry(_outputParam._deleteListData, *entry, false)) continue;
        received.Add(DisplayOf(*entry));
        ReportReceipt(*entry);
    }
    return received;
}

// Stores the new totals and timers, and keeps what was gained for the popup. Gold, cash and action
// points arrive as totals, so their gains are worked out by subtraction.
void WWWRecvStorage::ApplyTimedPoints() {
    GameData& account = GameData::Instance();
    const RecvStorageParamOutput& answer = _outputParam;
    // A total below 1 counts as not sent: the account keeps its value and the gain is 0. Otherwise
    // held 500 and total 800 stores 800 and returns 300. The parameters are taken by value, so
    // held still has the old amount after set has run. The typed zero gives both returns the same
    // type, which a lambda with a deduced return type requires.
    const auto apply = [](auto total, auto held, auto set) {
        if (total < 1) return decltype(total - held){0};
        set(total);
        return total - held;
    };
    _goldGained = apply(answer._gold, account.gold, [&](std::int64_t value) { account.set_gold(value); });
    _cashGained = apply(answer._cash, account.cash, [&](int value) { account.set_cash(value); });
    // Both kinds of cash are added into one figure, as the popup takes a single cash amount: 20 of
    // one and 5 of the other show as 25.
    _cashGained += apply(answer._eventCash, account.eventCash, [&](int value) { account.set_eventCash(value); });
    _apGained = apply(answer._actionPoint, account.actionPoint, [&](int value) { account.set_actionPoint(value); });
    _pvpApGained = 0;
    // The gain is sent by itself here, so it is the sign that the total and its timer are valid,
    // and no subtraction is needed. The field is reset beforehand so that no earlier gain is
    // shown.
    if (answer._getPvpActionPoint >= 1) {
        account._pvpActionPointUpdateTime = ParseServerTime(answer._strPvpActionPointUpdateTime);
        account.pvpActionPoint = answer._pvpActionPoint;
        _pvpApGained = answer._getPvpActionPoint;
    }
    // Dimension and library points share one list but live in different places. The count and its
    // update time are written together, as one is of little use without the other.
    for (const auto& points : answer._getDimensionApList) {
        if (points->_apDesignId == kDimensionPoints) {
            account._dimensionAPUpdateTime = Util::gettimeof64bit(points->_apTimeDouble);
            account.dimensionAP = points->_apCount;
        } else if (points->_apDesignId == kLibraryPoints) {
            DimensionAPInfo& library = LibraryManager::Instance()._libraryAP;
            library._apTime = Util::gettimeof64bit(points->_apTimeDouble);
            library._apTimeDouble = points->_apTimeDouble;
            library._apCount = points->_apCount;
        }
    }
    if (answer._getExploreAP >= 1) {
        account._exploreActionPointUpdateTime = ParseServerTime(answer._strExploreAPUpdateTime);
        account.exploreActionPoint = answer._exploreAP;
    }
}

void WWWRecvStorage::ShowPlainResult(const List<Shared<Item>>& received) const {
    const bool gained = _goldGained >= 1 || _cashGained >= 1 || _apGained >= 1 || _pvpApGained >= 1;
    // One popup handles a single item, and also a gain with no item, for which it gets an empty
    // item. Two or more items go to the list popup. With no item and no gain nothing opens.
    if (received.Count() == 1 || (received.empty() && gained)) {
        Popups().Show<PopupMailGet>().InitPopup(received.empty() ? Shared<Item>{} : received[0], _goldGained,
                                                _cashGained, _apGained, _pvpApGained);
    } else if (received.Count() >= 2) {
        Popups().Show<PopupMailGetAll>().InitPopup(received, _goldGained, _cashGained, _apGained, _pvpApGained);
    }
}

// Tries heroes, then monsters, then items; the first list that is not empty is applied and ends
// the method. Each new object gets the index from the answer before it is added to the inventory,
// because that index is how it is found later.
bool WWWRecvStorage::ApplyCreatedObjects() {
    Inventory& inventory = Inventory::Instance();
    const RecvStorageParamOutput& answer = _outputParam;
    if (!answer._characterList.empty()) {
        List<Shared<BaseObject>> heroes;
        OrderedMap<int, List<Shared<DesignCharacterJobData>>> byJobGrade;
        for (const auto& row : answer._characterList) {
            auto hero = Character::Create(row->_characterId, row->_grade, row->_level);
            hero->_idx = row->_idx;
            hero->_enchantLevel = row->_enchantLevel;
            hero->_isNew = true;
            inventory.AddCharacter(hero);
            heroes.Add(hero);
            CollectionFunc::UpdateCollection(*hero);
            // Heroes without job data are left out of this grouping, but they still count in the
            // totals reported below.
            if (const auto job = hero->getDesignCharacterJob()) byJobGrade.GetOrAdd(job->_jobGrade).Add(job);
        }
        WWWMissionProgress::SendProgress_GetCharacter(byJobGrade);
        Popups().Show<PopupCharacterGet>(PopupAnimation::None, false).InitPopup(heroes, true);
        WWWMissionProgress::SendProgress(MissionCondition::Character_Get, heroes.Count());
        UnionManager::Instance().SendProgress(UnionManager::Condition::Character_Get, 0, heroes.Count(), false);
        return true;
    }
    if (!answer._monsterList.empty()) {
        List<Shared<BaseObject>> monsters;
        for (const auto& row : answer._monsterList) {
            auto monster = Monster::Create(row->_monsterId, row->_enchantLevel);
            monster->_idx = row->_idx;
            monster->_conditionId = row->_conditionId;
            monster->_firstmetTime = ParseServerTime(row->_strFirstMetTime);
            monster->_isNew = true;
            inventory.AddMonster(monster);
            monsters.Add(monster);
            CollectionFunc::UpdateCollection(*monster);
        }
        Popups().Show<PopupCharacterGet>(PopupAnimation::None, false).InitPopup(monsters, true);
        UnionManager::Instance().CheckHave_Popular_Monster();
        return true;
    }
    if (!answer._itemList.empty()) {
        List<Shared<Item>> stored, shown;
        // Each row holds the new total of a stack, not the amount gained. It is used twice: as it
        // stands for the inventory, and reduced to the gain for the popup.
        for (const auto& row : answer._itemList) {
            auto total = MakeShared<Item>();
            total->_idx = row->_idx;
            total->_designId = row->_itemId;
            total->_count = row->_itemCount;
            stored.Add(total);
            // A display copy, with the condition flag: a currency's row comes with index 0, and without the flag
            // the card of a currency gain would draw as an empty slot in the popup that reports it.
            auto gained = DisplayItem(row->_itemId, row->_itemCount);
            gained->_idx = row->_idx;
            // With 30 held and a row of 50, the popup shows 20. If the item was not held, the full
            // count is the gain.
            if (const auto held = inventory.GetItemData(row->_idx)) gained->_count = row->_itemCount - held->_count;
            shown.Add(gained);
        }
        // Must follow the loop: once the new totals are stored, the subtraction above would find
        // no difference.
        inventory.changeItemListData(stored);
        if (shown.Count() == 1) {
            Popups().Show<PopupMailGet>().InitPopup(shown[0], 0, 0, 0, 0);
        } else {
            Popups().Show<PopupMailGetAll>().InitPopup(shown, 0, 0, 0, 0);
        }
        return true;
    }
    return false;
}

// Runs the effect of the one item that was received, chosen by its function type. Types without a
// case need nothing more here.
void WWWRecvStorage::ApplyUsedItem(const DesignItemData& item) {
    const RecvStorageParamOutput& answer = _outputParam;
    switch (item._useFunctionType) {
    case Use::changeUserName: return ChangeName(answer);
    case Use::characterPromotion: return PromoteHero(answer);
    case Use::characterEnchant: return EnchantHero(answer);
    case Use::honorVestiturePromotion: return RaiseHonour(answer);
    // The target comes from the request, as it does for the item upgrades below; the hero cases
    // use the index in the answer.
    case Use::monsterEnchant: return EnchantMonster(_inputParam._chooseIdx);
    case Use::itemUpgrade:
    case Use::itemUpgradeConfirmation: return ResultEnchantItem(_inputParam._chooseIdx);
    case Use::randomItemAllMail:
    case Use::randomItemAllOpen:
        Popups().Show<PopupItemGachaReward>().InitPopup(item._useFunctionValue, BoxRewards(answer));
        return ResetMailbox();
    case Use::randomItemSlideMail:
    case Use::randomItemSlideOpen: {
        const auto rewards = BoxRewards(answer);
        // This popup reveals one reward, the first. An empty list opens none, since there would be
        // no first element, but the mailbox is still reset.
        if (!rewards.empty()) Popups().Show<PopupRandomReward>().InitPopup(item._useFunctionValue, rewards[0]);
        return ResetMailbox();
    }
    case Use::unionInvest:
        // The level is counted up locally, and the popup opens only if the union is found.
        if (const auto joined = UnionManager::Instance().GetUnion(answer._unionInvestId)) {
            ++joined->_level;
            Popups().Show<PopupFxUnionInvestComplete>().InitPopup(answer._unionInvestId);
        }
        return;
    case Use::itemAllMail:
    case Use::itemAllOpen:
        Popups().Show<PopupItemGachaReward>().InitPopupRewardPackage(item._useFunctionValue);
        return ResetMailbox();
    case Use::characterSkin: return WearSkin(item);
    default: return;
    }
}

// Brings the held item and its failure record in line with the outcome. A success adds one level
// and clears the record. The first failure creates a record with a count of 1, and later ones go
// to the existing record. The popup and the reports come last, so they see the new level.
void WWWRecvStorage::ResultEnchantItem(std::int64_t targetItemIdx) {
    GameData& account = GameData::Instance();
    const auto item = Inventory::Instance().GetItemData(targetItemIdx);
    if (!item) return Log::Error(Format("no held item {0} to upgrade", targetItemIdx));
    if (_outputParam._isEnchantSuccess) {
        ++item->_enchantLevel;
        Inventory::Instance().changeItemListData({item});
        account.removeEnchantItemFail(targetItemIdx);
    } else if (account.isEnchantItemFail(targetItemIdx)) {
        account.plusEnchantItemFail(targetItemIdx);
    } else {
        auto failure = MakeShared<EnchantItemFailListPramOutPutData>();
        failure->_itemIdx = targetItemIdx;
        failure->_userId = _outputParam._userId;
        failure->_itemId = item->_designId;
        // The level does not change on a failure, so this is the level at which the attempt
        // failed.
        failure->_enchantLevel = item->_enchantLevel;
        failure->_fail = 1;
        account.addEnchantItemFail(failure);
    }
    Popups()
        .Show<PopupFXItemEnchant>(PopupAnimation::None, false)
        .InitPopup(_outputParam._isEnchantSuccess, item->_designId, item->_enchantLevel, 0, 0, false);
    // The success check matters: a failed attempt on an item that is already at 10 leaves it at 10
    // and would otherwise send the mission again. The same holds for 5 below.
    if (_outputParam._isEnchantSuccess && item->_enchantLevel == 10)
        WWWMissionProgress::SendProgress(MissionCondition::Enchant_Item_10);
    if (_outputParam._isEnchantSuccess && item->_enchantLevel == 5)
        WWWMissionProgress::SendProgress(MissionCondition::Enchant_Item_5);
    // Reached after a success and after a failure alike, as are the mission and union reports that
    // follow: they count attempts. The title gets the grade of the item's design, not its enchant
    // level.
    if (const auto design = item->getDesignData()) {
        TitleManager::Instance().CallUpdateProgressForGrade(TitleType::Item_Enchant, design->_grade);
    }
    WWWMissionProgress::SendProgress(MissionCondition::EquipItem_Enchant);
    UnionManager::Instance().SendProgress(UnionManager::Condition::EquipItem_Enchant, 0, 1, false);
}

// Sends at most one event per entry, labelled with the kind of mail it came from. Items that are
// not currencies send none.
void WWWRecvStorage::ReportReceipt(const Storage& entry) const {
    const std::string label = "recvstorage" + MailKindLabel(entry._mailBoxId);
    if (entry._itemId == CurrencyId::kGold) {
        Analytics().LogEvent("Currency", "gold_increase_quantity", label, entry._count);
    } else if (entry._itemId == CurrencyId::kEventCash || entry._itemId == CurrencyId::kCash) {
        Analytics().LogEvent("Currency", "cash_increase_quantity", label, entry._count);
    } else if (entry._itemId >= 201 && entry._itemId <= 210 && Tables().GetDesignItem(entry._itemId)) {
        // Item ids 201 to 210 stand for currency values 1 to 10, so 204 is named after value 4.
        // The design lookup in the condition keeps out ids that have no item.
        Analytics().LogEvent("Currency", "increase_" + EnumName(static_cast<Currency::eCurrency>(entry._itemId - 200)),
                             label, entry._count);
    }
}

void RequestNameChangeByMail(const Shared<Storage>& storage, const std::string& userName, Button* button) {
    // The list has exactly one entry, so that OnSuccess looks up its design and can reach the name
    // change through the item's function type.
    SendRequest<WWWRecvStorage>(
        [&](auto& input) {
            input._listData = {storage};
            input._userName = userName;
        },
        button);
}
