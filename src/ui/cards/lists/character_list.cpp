/*
 * Decides which heroes a selection screen lists, in what order, and which of them may be chosen.
 * The `init...List` methods store what their screen needs, mostly a test in `_suits`, before they
 * call `init`. `onSortAndFilter` then goes through the whole inventory, keeps the heroes that
 * `Offers` accepts and lets the sort script filter and order them into `_viewList`. The card type
 * or a pinned job fixes the job filter, and `Message` turns button presses into a new order or
 * filter.
 */
#include "ui/cards/lists/character_list.h"

#include "design/core/heroes/design_character.h"
#include "design/core/heroes/design_character_job.h"
#include "design/core/heroes/lord/design_honor_vestiture.h"
#include "design/table_manager.h"
#include "features/heroes/popup_character_filter.h"
#include "foundation/texts.h"
#include "state/agit.h"
#include "state/game_data.h"
#include "state/inventory.h"
#include "ui/cards/cards.h"
#include "ui/messages/instance_msg.h"
#include "ui/popup/popup_manager.h"

namespace {

constexpr int kTextOnlyExplorers = 53564;
constexpr int kTextOnlyStewards = 53565;
constexpr int kTextOnlyFighters = 63304;
constexpr int kTextSanctumNeedsExplorer = 106472;
constexpr int kTranscendentGrade = 9;

/// The one job that a list is for, and what it says when another is asked for.
struct JobRule {
    CharacterFilter job;
    int refusal;
};

// Types that share a job can still differ in the refusal they show, which is why the Search cases
// are split. A type that is not listed has no rule, so its list starts on `All` and the player may
// choose any filter.
std::optional<JobRule> JobRuleOf(CardType type) {
    switch (type) {
        using enum CardType;
    case Character_Dungeon_SelectItem:
    case Character_Essence_SelectItem:
    case Character_Sacntum_SelectItem:
    case Character_Suppressor_SelectItem:
    case Character_AgitFacility_SelectItem:
    case Character_Artifact_SelectItem: return JobRule{CharacterFilter::Management, kTextOnlyStewards};
    case Character_Search_SelectItem: return JobRule{CharacterFilter::Search, kTextOnlyExplorers};
    case Character_Camp_SelectItem:
    case Character_WatchHouse_SelectItem: return JobRule{CharacterFilter::Search, Texts::kWrongCalling};
    case Character_Sacntum_Search_SelectItem: return JobRule{CharacterFilter::Search, kTextSanctumNeedsExplorer};
    case Character_Inventory_Leader_SelectItem: return JobRule{CharacterFilter::Battle, kTextOnlyFighters};
    default: return std::nullopt;
    }
}

// A pinned job wins over the card type's own rule. `All` itself, or a value outside the filters
// such as -1, pins nothing and falls back to the type.
std::optional<JobRule> JobRuleOf(CardType type, int pinnedJobType) {
    const auto pin = static_cast<CharacterFilter>(pinnedJobType);
    return pin > CharacterFilter::All && pin < CharacterFilter::max ? JobRule{pin, Texts::kWrongCalling}
                                                                    : JobRuleOf(type);
}

// Lists tied to a non-combat job do not offer more space, nor does the combine list. The leader
// list has a rule too, but for Battle, so it keeps the button. Only the card type counts here, not
// a pinned job.
bool OffersExtension(CardType type) {
    const auto rule = JobRuleOf(type);
    const bool isStaffing = rule && rule->job != CharacterFilter::Battle;
    return !isStaffing && type != CardType::Character_Combine_SelectItem;
}

bool IsRegistered(const Character& hero) { return Inventory::Instance().isCharacterRegistration(hero._idx); }

bool IsTitleMaterial(const Character& hero, const DesignHonorVestitureData& title, std::int64_t receiverIdx) {
    const int needed = title._needCardValue;
    switch (title._needCardType) {
        using enum DesignHonorVestitureData::eNeedCardType;
    case CharacterJobGrade: return hero.getDesignCharacterJob()->_jobGrade == needed;
    case CharacterGrade: return hero._grade == needed;
    // A needed value of 0 stands for the receiver's own design: if the receiver's design id is 12,
    // only heroes with design id 12 match. In that case the receiver must exist in the inventory,
    // as its data is read without a check.
    case CharacterId:
        return hero._designId ==
               (needed != 0 ? needed : Inventory::Instance().GetCharacterData(receiverIdx)->_designId);
    default: return true;
    }
}

}  // namespace

void CharacterList::initEnchantList(Shared<Character> enchantCharacter, CardType type, int countEachLine,
                                    int selectedCount, selectDelegate onSelect, const DeploySkip& skip) {
    // The test below already leaves out busy heroes whatever `isDeploySkip` says, so the general
    // check in `Offers` would only repeat it. The exceptions in `skip` still count, because
    // `IsBusy` reads them.
    _ignoresDeploySkip = true;
    _suits = [this, target = std::move(enchantCharacter)](const Character& hero) {
        // Material has to be another copy of the same hero: equal design id, different index.
        return hero._designId == target->_designId && hero._idx != target->_idx && !hero._isLock &&
               !IsBusy(hero._idx) && !IsRegistered(hero);
    };
    init(type, countEachLine, selectedCount, std::move(onSelect), skip);
}

void CharacterList::initPromotionItemList(int filterGrade, int filterJobType, CardType type, int countEachLine,
                                          int selectedCount, selectDelegate onSelect, const DeploySkip& skip) {
    _pinnedJobType = filterJobType;
    // -1 is this list's "no promotion filter", its value before any mode is set, and lists every hero. The promotion
    // item's own choice reads any value of 0 or less, -1 among them, as "any promotable hero below grade 7"; what a
    // filter value means is the list's to say, so -1 stays off here, and 0 and the values below -1 keep the heroes
    // below grade 7. The items carry only 0 and 7.
    if (filterGrade != -1) {
        // With a promotion filter on, busy heroes are listed even when `skip` asks to leave them
        // out. With -1 this stays untouched and `skip` applies.
        _ignoresDeploySkip = true;
        _suits = [filterGrade](const Character& hero) {
            // The filter names the grade to be reached, not the present one: 7 lists heroes of
            // grade 6.
            const bool hasGrade =
                filterGrade >= 1 ? hero._grade + 1 == filterGrade : hero._grade < Inventory::kMythGrade;
            return hasGrade && hero.isNextGrade();
        };
    }
    init(type, countEachLine, selectedCount, std::move(onSelect), skip);
}

void CharacterList::initHonorVestitureList(std::int64_t honorVestitureBaseIdx,
                                           Shared<DesignHonorVestitureData> designHonorVestiture, CardType type,
                                           int countEachLine, int selectedCount, selectDelegate onSelect,
                                           const DeploySkip& skip) {
    _suits = [receiverIdx = honorVestitureBaseIdx, title = std::move(designHonorVestiture)](const Character& hero) {
        // Without a title there is nothing to match, so every hero passes, the receiver and
        // registered ones included.
        return !title ||
               (hero._idx != receiverIdx && !IsRegistered(hero) && IsTitleMaterial(hero, *title, receiverIdx));
    };
    init(type, countEachLine, selectedCount, std::move(onSelect), skip);
}

void CharacterList::initEnchantItemList(int filterJobGrade, int filterJobType, CardType type, int countEachLine,
                                        int selectedCount, selectDelegate onSelect, const DeploySkip& skip) {
    _pinnedJobType = filterJobType;
    _suits = [filterJobGrade](const Character& hero) {
        // Both conditions must hold: a hero of grade 9 below its maximum level is still offered,
        // and one of grade 8 at its maximum is left to `isNextEnchant`. A `filterJobGrade` below 1
        // accepts every job grade.
        const bool isPerfect = hero._grade >= kTranscendentGrade &&
                               hero._enchantLevel >= Tables().GetDesignCharacterMaxEnchant(hero._designId);
        return !isPerfect && hero.isNextEnchant() &&
               (filterJobGrade < 1 || filterJobGrade == hero.getDesignCharacterJob()->_jobGrade);
    };
    init(type, countEachLine, selectedCount, std::move(onSelect), skip);
}

void CharacterList::initGuildAgitList(int countEachLine, int selectedCount, selectDelegate onSelect,
                                      std::int64_t notSkipGuildAgitSupportIdx) {
    // Set before `init` because `IsBusy` passes it on when it asks whether a hero is a supporter,
    // and this list always leaves out busy heroes.
    _notSkipGuildAgitSupportIdx = notSkipGuildAgitSupportIdx;
    _isCheckNewMark = true;
    init(CardType::Character_AgitFacility_SelectItem, countEachLine, selectedCount, std::move(onSelect),
         {.isDeploySkip = true});
}

void CharacterList::initHonorVestitureUpList(CardType type, int countEachLine, int selectedCount,
                                             selectDelegate onSelect, WorldID world, int condition) {
    _suits = [world, condition](const Character& hero) {
        const int level = hero.GetHonorVestitureLevel(world);
        // `condition` is the level to reach, so with 3 a hero at level 2 is offered and one at
        // level 3 is not. The next level must also have a row in the table; a hero with no further
        // level drops out.
        return level < condition && !IsRegistered(hero) &&
               Tables().GetDesignHonorVestiture(world, hero.getDesignData()->_honorVestitureType, level + 1);
    };
    init(type, countEachLine, selectedCount, std::move(onSelect));
}

void CharacterList::SetNotSkipArtifactIdx(std::int64_t characterIdx) {
    // 0 means no hero. The indices add up over several calls, and a repeated one is stored once.
    if (characterIdx != 0 && !_notSkipArtifactIdx.Contains(characterIdx)) _notSkipArtifactIdx.Add(characterIdx);
}

void CharacterList::SetSelectedCount(int count) {
    // Only a count that is already 1 or more can be changed. Once it is 0 or less, later calls
    // have no effect.
    if (_selectedCount >= 1) _selectedCount = count;
}

void CharacterList::initSort() {
    _SortScript = AddSortSet<CharacterListSort>("Prefab/Object/Prefab_CharacterSortSet");
    // The sort script takes its settings here, ahead of the first fill at the end of this method,
    // so they already apply when the heroes are first sorted.
    _SortScript->_needCharacterGrade = _needCharacterGrade;
    _SortScript->_SortEnchant = _type == CardType::Character_Enchant_SelectItem;
    _SortScript->_SortHonorVestitureCharacter = _type == CardType::Character_HonorVestiture_Stuff_SelectItem;
    _SortScript->ClearShowFilter();
    const auto rule = JobRuleOf(_type, _pinnedJobType);
    _SortScript->filter(rule ? rule->job : CharacterFilter::All);
    Show("TopButton/ListCount/Extend", OffersExtension(_type));
    onSortAndFilter(CharacterFilter::max, false, true);
}

void CharacterList::onSortAndFilter(CharacterFilter type, bool isSelectedRelease, bool initPos) {
    _SortScript->filter(type, true);
    if (isSelectedRelease) releaseSeletedCard();
    Objects heroes;
    // The view is rebuilt from the inventory each time, not narrowed from the last one, so heroes
    // that were sold, gained or have become free are picked up.
    for (const auto& [idx, hero] : Inventory::Instance()._characterList) {
        if (Offers(*hero)) heroes.Add(hero);
    }
    _viewList = _SortScript->SortAndFilter(std::move(heroes));
    initList(initPos, false);
}

void CharacterList::UpdateViewList(bool initPos, bool initSelected, const DeploySkip& skip) {
    _skip = skip;
    // The choice is released only when `initSelected` is set and the list keeps its position; with
    // both flags true it is not released here. `skip` replaces the old options as a whole, so any
    // exception still needed has to be passed again.
    onSortAndFilter(CharacterFilter::max, initSelected && !initPos, initPos);
}

bool CharacterList::Offers(const Character& hero) const {
    // The screen's own test and the busy check must both pass. The busy check runs only if the
    // list asks for it and has not set `_ignoresDeploySkip`.
    return (!_suits || _suits(hero)) && (_ignoresDeploySkip || !_skip.isDeploySkip || !IsBusy(hero._idx));
}

bool CharacterList::IsBusy(std::int64_t idx) const {
    const Inventory& inventory = Inventory::Instance();
    if (inventory.isCharacterDeploy(idx, _skip.notSkipDungeonIdx, _skip.notSkipEssenceIdx, _skip.notSkipCampIdx,
                                    _skip.notSkipGuardpostIdx)) {
        // For a deployed hero the answer is final here: busy, unless it is the camp base hero that
        // the screen excepts. The checks below are reached only by heroes that are not deployed.
        return idx != _skip.notSkipCampBaseIdx;
    }
    const GameData& account = GameData::Instance();
    // One match is enough to make the hero busy. Each check except the one for exploring takes an
    // exception of its own, so that a screen can keep listing a hero it has already placed.
    return inventory.isCharacterExplore(idx) || inventory.isCharacterSanctum(idx, _notSkipSanctumIdx) ||
           inventory.isCharacterSanctumInvite(idx, _notSkipSanctumIdx) ||
           inventory.isCharacterSuppressor(idx, _notSkipSuppressorIdx) ||
           account._agit->isCharacterSupporter(idx, _notSkipGuildAgitSupportIdx) ||
           account.isCharacterArtifact(idx, _notSkipArtifactIdx);
}

void CharacterList::Message(Button& button) {
    if (button.Name() == "Extend") return OfferExtension();
    if (button.Name() == "FilterBtn") return Popups().Show<PopupCharacterFilter>().InitPopup(*this);
    if (const auto order = _SortScript->OrderOf(button)) {
        // The button is tried as a sort order first and as a filter second. If it is neither, or
        // the filter is refused, the method returns and the list stays as it was.
        _SortScript->Sort(*order);
    } else if (const auto filter = _SortScript->FilterOf(button); !filter || !ChooseFilter(*filter)) {
        return;
    }
    onSortAndFilter();
    // Selling and combining use heroes up, so in those lists no card is chosen on the player's
    // behalf after a new order or filter.
    if (!IsOneOf(_type, {CardType::Character_Sell_SelectItem, CardType::Character_Combine_SelectItem}))
        FirstCardSelect();
}

bool CharacterList::ChooseFilter(CharacterFilter filter) {
    // Under a rule every other filter is refused, `All` included. The refusal comes before the
    // sort script is touched, so the filter in force stays.
    if (const auto rule = JobRuleOf(_type, _pinnedJobType); rule && rule->job != filter) {
        ToastTop(rule->refusal);
        return false;
    }
    _SortScript->ClearShowFilter();
    _SortScript->filter(filter);
    return true;
}

ObjectList::Capacity CharacterList::GetCapacity() const {
    const GameData& account = GameData::Instance();
    return {Inventory::Instance().GetCharacterCount(), account.getCharacterInventoryMax(), account._characterStorageMax,
            "INVENTORY_EXTEND", PopupBuySell::eType::characterInvenExtend};
}

void CharacterList::loadPrefab(Node& row) const { AddCard<CharacterCard>(row); }

void CharacterList::checkNewMark() { Inventory::Instance().checkCharacterNewMark(); }

bool CharacterList::selectValidation(const BaseCard& card) const {
    using enum CardType;
    const auto hero = card._data.As<Character>();
    // A lock matters only where the hero would be used up; elsewhere locked heroes can be chosen
    // freely. `initEnchantList` already leaves them out, but the title material list still shows
    // them, so they are stopped here with a message.
    const bool spendsHero = IsOneOf(_type, {Character_Sell_SelectItem, Character_Combine_SelectItem,
                                            Character_Enchant_SelectItem, Character_HonorVestiture_Stuff_SelectItem});
    if (!spendsHero || !hero || !hero->_isLock) return true;
    ToastCenter(Texts::kHeroLocked);
    return false;
}

void CharacterList::Decorate(BaseCard& card) const {
    // The cast relies on `loadPrefab`, which puts a `CharacterCard` in each row.
    auto& heroCard = static_cast<CharacterCard&>(card);
    if (_worldId > 0) heroCard.SearchTurn(_worldId);
    heroCard.Impossible(_needCharacterGrade);
    if (GameData::Instance()._designPeriodEvent) heroCard.Bonus(true);
}
