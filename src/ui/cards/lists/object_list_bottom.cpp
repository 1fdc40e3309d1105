/*
 * Lists the player's heroes, monsters or items in a strip and keeps which of them are picked. init
 * stores the settings, wires the filter buttons and calls InitList, which reads the inventory into
 * _viewList and drops what the filters exclude. UpdateViewList then fills the recycled rows, and
 * StartCardAnimation hides them while separate cards fly in; EndCardAnimation brings them back. A
 * new filter choice runs InitList again. A press on a row changes _selectList, which is keyed by
 * _idx and survives reloading, and reports to the owner's callback.
 */
#include "ui/cards/lists/object_list_bottom.h"

#include "app/scene_director.h"
#include "design/core/heroes/design_character.h"
#include "design/core/heroes/design_character_job.h"
#include "design/feature/modes/design_dimension_event.h"
#include "design/feature/modes/design_fragment.h"
#include "design/feature/modes/design_library_stage.h"
#include "design/feature/multi_world/design_multi_world_stage.h"
#include "design/table_manager.h"
#include "features/dungeon/popup_dungeon_monster_filter.h"
#include "foundation/texts.h"
#include "foundation/util.h"
#include "state/game_data.h"
#include "state/records/other_world.h"
#include "ui/cards/cards.h"
#include "ui/cards/tool_tips/base_card_tool_tip.h"
#include "ui/messages/instance_msg.h"
#include "ui/motion/animation_sequence.h"
#include "ui/popup/popup_manager.h"
#include "ui/util_lists.h"

REGISTER_COMPONENT(ObjectListBottom);

namespace {

constexpr int kTextNoMonsters = 52732;
constexpr int kTextNoFittingMonsters = 52752;
constexpr int kTextTownFull = 53523;
constexpr int kTextDungeonFull = 53525;
constexpr int kTextRegistrationFull = 53682;
constexpr int kTextStillWaiting = 53687;
// StartCardAnimation looks up Slot1 to Slot9 by name, so the layout must hold as many slots as
// this says.
constexpr int kFlyInSlots = 9;

int FullText(CardType type) {
    switch (type) {
    case CardType::Character_Town_SelectItem: return kTextTownFull;
    case CardType::Monster_Dungeon_SelectItem: return kTextDungeonFull;
    case CardType::Character_Registration_SelectItem: return kTextRegistrationFull;
    default: return Texts::kPartyFull;
    }
}

bool FitsRole(const Character& hero, CardType type) {
    using Job = DesignCharacterJobData::eType;
    const auto job = static_cast<Job>(hero.getDesignCharacterJob()->_type);
    switch (type) {
    case CardType::Character_Battle_SelectItem: return job == Job::Attack;
    case CardType::Character_Town_SelectItem: return job == Job::Deploy;
    case CardType::Character_Registration_SelectItem: return job == Job::Attack && !hero.isLord();
    case CardType::Character_Registration_BattleSelectItem: {
        // While no other town is set, no hero fits.
        const auto town = Inventory::Instance()._otherTownParam;
        return town && town->_registrationData->_characterList.Contains(hero._idx);
    }
    default: return true;
    }
}

}  // namespace

void ObjectListBottom::init(CardType cardType, int maxSelectCount, selectDelegate onSelect, Sort sort,
                            const DeploySkip& skip, SortCountry sortCountry) {
    _cardType = cardType;
    _maxSelectCount = maxSelectCount;
    _selectDelegate = std::move(onSelect);
    _sort = sort;
    _skip = skip;
    _sortCountry = sortCountry;
    SetUpFilters();
    InitList();
}

void ObjectListBottom::init(CardType cardType, int maxSelectCount, selectDelegate onSelect,
                            Shared<RegistrationParam> registrationInfo, Sort sort, SortCountry sortCountry) {
    // Set first, because the shared init ends by listing the heroes, and Lists already filters by
    // it. The empty skip passed on keeps busy heroes in the list.
    _registrationInfo = std::move(registrationInfo);
    init(cardType, maxSelectCount, std::move(onSelect), sort, {}, sortCountry);
}

void ObjectListBottom::SetUpFilters() {
    // Shows or hides a group of filter buttons and ties it to the field it sets. The handler
    // copies the member pointer, since it runs after this call has returned.
    const auto offer = [this](std::string_view group, bool isOffered, int ObjectListBottom::* value) {
        SceneDirector::BuildButtonMessage(Show(group, isOffered), this,
                                          [this, value](Button& pressed) { ChooseFilter(pressed, this->*value); });
    };
    const bool hasHeroes = isCharacterType(_cardType);
    offer("JobButton", _sort == Sort::Attack && (hasHeroes || isMonsterType(_cardType)),
          &ObjectListBottom::_filterFightType);
    offer("Country", hasHeroes && _sortCountry != SortCountry::None, &ObjectListBottom::_countryId);
    Show("MonsterFilter", _cardType == CardType::Monster_Dungeon_SelectItem);
    SceneDirector::BuildButtonMessage(Find("MonsterFilter/2ndFilter"), this, [](Button& button) {
        if (button.Name() == "Option") Popups().Show<PopupDungeonMonsterFilter>().InitPopup();
    });
}

void ObjectListBottom::ChooseFilter(Button& button, int& value) {
    const Node* choice = button.GetNode().Parent();
    // The name of the button's parent is the value to filter by: "2" gives 2, and "All" gives 0,
    // which ListHeroes and ListMonsters take as no filter.
    const int chosen = choice->Name() == "All" ? 0 : ParseInt(choice->Name());
    // Stores the new choice and compares the old one with it, so pressing the current choice again
    // reloads nothing.
    if (std::exchange(value, chosen) == chosen) return;
    for (Node* other : choice->Parent()->Children()) View(*other).ShowOnly("", other == choice ? "On" : "Off");
    InitList();
}

void ObjectListBottom::InitList() {
    // ListHeroes and ListMonsters show a notice again if they end up with nothing.
    for (const char* notice : {"NoCharacter", "NoMonster", "OtherWorldNoCharacter"}) Hide(notice);
    if (isCharacterType(_cardType)) ListHeroes();
    if (isMonsterType(_cardType)) ListMonsters();
    if (isItemType(_cardType)) _viewList = Inventory::Instance().getItemList();
    UpdateViewList();
    // An empty strip lets a fly-in under way play to its end.
    if (!_viewList.empty()) StartCardAnimation();
}

void ObjectListBottom::ListHeroes() {
    Inventory& inventory = Inventory::Instance();
    _viewList = inventory.getCharacterList(_sort, _sortCountry);
    _viewList.RemoveIf([&](const Shared<BaseObject>& hero) { return !Lists(*hero.As<Character>()); });
    if (_viewList.empty()) Show(SceneDirector::IsScene("OtherWorld") ? "OtherWorldNoCharacter" : "NoCharacter");
    if (!IsRegistrationList()) return;
    // SelectObject compares this time with the clock. Heroes without a wait get a default
    // DateTime, so that a time from an earlier listing does not stay on the shared object.
    for (const auto& hero : _viewList) {
        const auto wait = inventory.GetWaitBattleTime(hero->_idx);
        hero.As<Character>()->_waitBattleTime = wait ? wait->_limitTime : DateTime();
    }
}

// A hero must pass each test. _registrationInfo stays null unless the init that takes one was
// used, and IsBusy is asked only when the owner wants busy heroes left out.
bool ObjectListBottom::Lists(const Character& hero) const {
    if (_filterFightType != 0 && hero.getFightType() != _filterFightType) return false;
    if (_countryId != 0 && hero.getCountry() != _countryId) return false;
    if (_registrationInfo && !_registrationInfo->_registrationData->_characterList.Contains(hero._idx)) return false;
    return FitsRole(hero, _cardType) && !(_skip.isDeploySkip && IsBusy(hero._idx));
}

bool ObjectListBottom::IsBusy(std::int64_t idx) const {
    const Inventory& inventory = Inventory::Instance();
    // The town's own list keeps those who work there.
    const bool isPlaced = _cardType == CardType::Character_Town_SelectItem
                              ? inventory.getCharacterDungeon(idx) || inventory.getCharacterEssence(idx) ||
                                    inventory.isCharacterCampExplore(idx) ||
                                    inventory.isCharacterCampBaseExplore(idx) ||
                                    inventory.isCharacterWatchHouseExplore(idx)
                              : inventory.isCharacterDeploy(idx, _skip.notSkipDungeonIdx, _skip.notSkipEssenceIdx,
                                                            _skip.notSkipCampIdx, _skip.notSkipGuardpostIdx);
    // _skip names no exceptions for these places, so a hero at one of them is busy whatever the
    // card type.
    return isPlaced || inventory.isCharacterExplore(idx) || inventory.isCharacterSanctum(idx) ||
           inventory.isCharacterSuppressor(idx) || inventory.isCharacterEventEssence(idx) ||
           inventory.isCharacterEventEssenceInvite(idx) || GameData::Instance().isCharacterArtifact(idx);
}

bool ObjectListBottom::IsRegistrationList() const {
    return IsOneOf(_cardType,
                   {CardType::Character_Registration_SelectItem, CardType::Character_Registration_BattleSelectItem});
}

void ObjectListBottom::ListMonsters() {
    using Order = Inventory::MonsterListSort;
    const Inventory& inventory = Inventory::Instance();
    _viewList =
        _cardType == CardType::Monster_Dungeon_SelectItem
            ? inventory.getMonsterList(Order::Management, GameData::Instance()._dungeonMonsterFilter)
            : inventory.getMonsterList(_cardType == CardType::Monster_Battle_Ready ? Order::Attack : Order::None);
    _viewList.RemoveIf([&](const Shared<BaseObject>& monster) {
        if (_filterFightType != 0 && monster.As<Monster>()->getFightType() != _filterFightType) return true;
        return _skip.isDeploySkip && inventory.isMonsterDeploy(monster->_idx, _skip.notSkipDungeonIdx,
                                                               _skip.notSkipEssenceIdx, _skip.notSkipCampIdx);
    });
    if (!_viewList.empty()) return;
    // An empty list has two causes with a notice each: the player owns no monsters, or the filters
    // left none of them.
    const int notice = inventory.GetMonsterCount() == 0 ? kTextNoMonsters : kTextNoFittingMonsters;
    View(Show("NoMonster")).SetText("Desc", Tables().String(notice));
}

std::string_view ObjectListBottom::CardLayout() const {
    if (isCharacterType(_cardType)) return CharacterCard::kLayout;
    return isMonsterType(_cardType) ? MonsterCard::kLayout : ItemCard::kLayout;
}

void ObjectListBottom::UpdateViewList() {
    // Cards made from the same layout stay and are only filled again: making them is the dear part of a list.
    Util::SetupWrapContentItem(getScrollView(), *FindAsset<Layout>(CardLayout()), _viewList.Count(),
                               [this](Node& row, int, int realIndex) { UpdateList(row, realIndex); });
}

// Enough when only the selection changed. A changed _viewList needs UpdateViewList, which passes
// on the new count.
void ObjectListBottom::UpdateWrapContent() { Find<Recycler>("ScrollView/Grid").Refresh(); }

void ObjectListBottom::UpdateList(Node& row, int realIndex) {
    const auto object = _viewList.Get(std::abs(realIndex));
    row.SetName(std::to_string(std::abs(realIndex)));
    row.SetActive(static_cast<bool>(object));
    if (!object) return;
    // The strip is made after any popup has wired its buttons, and so are its rows.
    SceneDirector::BuildButtonMessage(row, this, &ObjectListBottom::SelectObject);
    auto& card = row.Get<BaseCard>();
    SetUpCard(card, object);
    // Set either way, since a reused row may still carry the mark of its former object.
    card.Select(_selectList.Contains(object->_idx));
}

// The pointer leads into data that the field's Shared keeps alive, so use it at once and do not
// store it. On null, SetUpCard sets no conditions.
const StartConditions* ObjectListBottom::Conditions() const {
    if (_designDimensionEvent) return &_designDimensionEvent->_startCondition;
    if (_designFragment) return &_designFragment->_startCondition;
    if (_designLibraryStage) return &_designLibraryStage->_startCondition;
    return _designMultiWorldStage ? &_designMultiWorldStage->_startCondition : nullptr;
}

void ObjectListBottom::SetUpCard(BaseCard& card, const Shared<BaseObject>& object, bool isFlyIn) const {
    card.setCard(object, _cardType, false, _toolTipScript.Get());
    if (const StartConditions* conditions = Conditions()) card.setChildProhibitionCondition(*conditions);
    auto* heroCard = dynamic_cast<CharacterCard*>(&card);
    if (!heroCard) return;
    if (_designMultiWorldGroupId > 0) heroCard->setMultiWorldHP(_designMultiWorldGroupId);
    // The cards that fly in show a bonus only in a period event, and not beside the health of a multi-world hero.
    const bool showsBonus = !isFlyIn || (_designMultiWorldGroupId <= 0 && GameData::Instance()._designPeriodEvent);
    if (showsBonus && heroCard->HasAdventBonus()) heroCard->Bonus(true);
}

// Flies in the first nine objects at most, on cards of their own. With 4 objects, slots 1 to 4 are
// filled, and a card kept from before in slots 5 to 9 is hidden.
void ObjectListBottom::StartCardAnimation() {
    _isCardAnimation = true;
    Hide("ScrollView");
    Node& stage = Show("OpenEffect");
    for (int place = 0; place < kFlyInSlots; ++place) {
        Node& slot = stage.Find(Format("Grid/Slot{0}", place + 1));
        Node* card = FlyInCard(slot);
        if (card) card->SetActive(_viewList.HasIndex(place));
        if (!_viewList.HasIndex(place)) continue;
        if (!card) {
            card = &Instantiate(CardLayout(), &slot);
            // A long press opens its tool tip as on a row's card, but a press chooses nothing: only the rows choose,
            // and no holder of the strip hears of it either.
            for (Button* button : card->GetAllInChildren<Button>()) button->ClearHandlers();
        }
        SetUpCard(card->Get<BaseCard>(), _viewList[place], true);
    }
    // Set only after the loop: FlyInCard compares with the layout of the last fly-in, and an
    // earlier change would let cards of another kind pass as fitting.
    _flyInLayout = CardLayout();
    // An earlier run is stopped first, or its end could call EndCardAnimation while the new one
    // still plays.
    if (auto* running = stage.TryGet<AnimationSequence>()) running->DestroySelf();
    stage.Add<AnimationSequence>().PlaySequence("Popup_FastSearch_Card", [this](Node&) { EndCardAnimation(); });
}

// Empties the slot when its content does not fit, so that the caller can put a new card there
// without leaving a second one beside it.
Node* ObjectListBottom::FlyInCard(Node& slot) const {
    if (slot.ChildCount() == 1 && _flyInLayout == CardLayout()) return &slot.Child(0);
    slot.DestroyChildren();
    return nullptr;
}

void ObjectListBottom::EndCardAnimation() {
    _isCardAnimation = false;
    Hide("OpenEffect");
    Show("ScrollView");
    // Fills the rows again to show what changed while they were hidden, such as a Select during
    // the fly-in.
    UpdateViewList();
}

void ObjectListBottom::SelectObject(Button& button) {
    auto& card = button.GetNode().Get<BaseCard>();
    const auto object = card._data;
    // The list is tested first: the cast needs a hero, and ListHeroes sets the time only for
    // registration lists.
    if (IsRegistrationList() && object.As<Character>()->_waitBattleTime > Util::GetCurrentTime()) {
        return ToastCenter(kTextStillWaiting);
    }
    // Only adding is held to _maxSelectCount. With a limit of 5 and 5 chosen, a sixth gets a
    // notice and no callback, while a press on one of the five drops it.
    const bool isSelect = !_selectList.Contains(object->_idx);
    if (!isSelect) {
        _selectList.Remove(object->_idx);
    } else if (_selectList.Count() < _maxSelectCount) {
        _selectList.Set(object->_idx, object);
    } else {
        return ToastCenter(FullText(_cardType));
    }
    card.Select(isSelect);
    // Called through a copy, because the callback may set up the strip anew and replace
    // _selectDelegate while it runs. The card is marked before, since its row may be refilled by
    // then.
    if (const auto report = _selectDelegate) report(object, isSelect);
}

// Takes the object from the inventory and not from _viewList, so one that the filters hide can be
// chosen too. _maxSelectCount is not checked here; that is up to the caller.
void ObjectListBottom::Select(std::int64_t idx) {
    const Inventory& inventory = Inventory::Instance();
    Shared<BaseObject> object;
    if (isCharacterType(_cardType)) object = inventory.GetCharacterDataOnlyOwner(idx);
    if (isMonsterType(_cardType)) object = inventory.GetMonsterDataOnlyOwner(idx);
    if (isItemType(_cardType)) object = inventory.GetItemData(idx);
    if (!object || _selectList.Contains(idx)) return;
    _selectList.Set(idx, object);
    UpdateWrapContent();
}

void ObjectListBottom::UnSelect(std::int64_t idx) {
    // A call during the fly-in changes nothing, and the object stays chosen.
    if (IsCardAnimation() || !_selectList.Contains(idx)) return;
    _selectList.Remove(idx);
    UpdateWrapContent();
}

void ObjectListBottom::ChangeDepth(int depth) {
    for (const char* layer : {"ScrollView", "OpenEffect"}) Find<Panel>(layer).SetDepth(depth);
    // The layers take the depth itself, but the tool tip is raised by it: from 10, a depth of 50
    // gives 60, and a second such call 110.
    if (_toolTipScript) _toolTipScript->_panelDepth += depth;
}
