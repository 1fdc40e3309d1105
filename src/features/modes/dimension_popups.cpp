/*
 * Fills the small popups around a dimension battle: the failure notice, the reward, the wording of
 * an entry condition and the check of an entry cost. The reward popup reads its items from lists
 * kept in GameData or the LibraryManager, so those must be filled before it opens. Closing the
 * failure or the reward lets the current scene go on to its next queued effect. The cost popup
 * instead hands control back to the open party popup, which then continues the start it had held
 * up.
 */
#include "features/modes/dimension_popups.h"

#include "app/scene_director.h"
#include "battle/flow/popup_battle.h"
#include "design/core/battle/design_fight_type.h"
#include "design/core/heroes/design_character.h"
#include "design/core/heroes/design_character_job_grade.h"
#include "design/core/heroes/domain/design_country.h"
#include "design/core/items/design_item.h"
#include "design/core/monsters/design_monster.h"
#include "design/feature/modes/design_dimension.h"
#include "design/table_manager.h"
#include "features/modes/library_manager.h"
#include "features/multi_world/popup_multi_world_battle.h"
#include "features/tutorial/scenario.h"
#include "foundation/texts.h"
#include "state/game_data.h"
#include "state/inventory.h"
#include "ui/cards/cards.h"
#include "ui/messages/instance_msg.h"
#include "ui/motion/animation_sequence.h"
#include "ui/popup/popup_manager.h"

namespace {

constexpr int kTextFailed = 64314;
constexpr int kTextFirstClear = 64312;
constexpr int kTextReward = 64313;
constexpr int kTextMonstersAtMost = 60851;
constexpr int kTextMonstersAny = 60852;
constexpr int kTextFriendsAtMost = 60853;
constexpr int kTextGradeBanned = 60854;
constexpr int kTextBanned = 60855;
constexpr int kTextNeeded = 60856;
constexpr int kTextCost = 60857;
constexpr int kTextCountryBanned = 60858;
constexpr int kTextCountryNeeded = 60859;
/// A party holds five, so a monster count from five on limits nothing.
constexpr int kMostMonstersNamed = 4;

using enum StartConditionType;

/// Lets the current mode scene show the next effect that it has queued.
void NextEffectOfScene() {
    // Between scenes there may be no current one, and then nothing is advanced.
    if (SceneBase* scene = SceneDirector::GetCurScene()) scene->NextShowEffect();
}

// A missing design row gives an empty name, so the sentence around it can still be formed.
template <class Row>
std::string NameOf(const Shared<Row>& row) {
    return row ? Tables().String(row->_name) : std::string();
}

// Returns an empty text for a type it has no wording for, CostItem among them; the tool tip takes
// that as a sign to leave its label alone.
std::string ConditionText(StartConditionType type, int value) {
    const auto& monsters = TableManager::Get<DesignMonster>();
    switch (type) {
    case MonsterCount:
        return value <= kMostMonstersNamed ? Format(Tables().String(kTextMonstersAtMost), value)
                                           : Tables().String(kTextMonstersAny);
    case FriendsCount: return Format(Tables().String(kTextFriendsAtMost), value);
    case GradeProhibition:
        return Format(Tables().String(kTextGradeBanned), NameOf(Tables().GetDesignCharacterJobGrade(value)));
    case FightTypeProhibition:
        return Format(Tables().String(kTextBanned), NameOf(Tables().GetFightType(static_cast<std::uint8_t>(value))));
    // Banned heroes, monsters and fight types share one sentence and differ only in the table that
    // the name comes from. The needed ones below do the same with another sentence.
    case CharacterID: return Format(Tables().String(kTextBanned), NameOf(Tables().GetDesignCharacter(value)));
    case MonsterID: return Format(Tables().String(kTextBanned), NameOf(monsters.GetMonster(value)));
    case NeedCharacterID: return Format(Tables().String(kTextNeeded), NameOf(Tables().GetDesignCharacter(value)));
    case NeedMonsterID: return Format(Tables().String(kTextNeeded), NameOf(monsters.GetMonster(value)));
    case CountryProhibition: return Format(Tables().String(kTextCountryBanned), NameOf(Tables().getCountry(value)));
    case Country: return Format(Tables().String(kTextCountryNeeded), NameOf(Tables().getCountry(value)));
    default: return {};
    }
}

}  // namespace

REGISTER_POPUP(PopupDimensionFail);
REGISTER_POPUP_WITH(PopupDimensionRewardGet, [](PopupDimensionRewardGet& popup, const auto& words) {
    const std::string mode = words.Get(0);
    if (mode == "fragment") return popup.InitPopupFragment();
    if (mode == "library") return popup.InitPopupLibrary();
    if (mode == "library-clear") return popup.InitPopupLibraryClearReward();
    // Any other word opens the tower's form, and only "first" makes it a first clear.
    popup.InitPopup(mode == "first");
});
REGISTER_POPUP_WITH(PopupDimensionProhibitionToolTip, [](PopupDimensionProhibitionToolTip& popup, const auto& words) {
    const auto type = PopupArgument<StartConditionType>::Parse(words.Get(0, "None"));
    const int value = words.HasIndex(1) ? ParseInt(words[1]) : 0;
    // A cost has one word more than the other conditions: the type, the item and its count. A
    // number left out counts as 0.
    if (type == CostItem) return popup.InitPopup(type, value, words.HasIndex(2) ? ParseInt(words[2]) : 0);
    popup.InitPopup(type, value);
});
REGISTER_POPUP_WITH(PopupDimensionFragmentCost, [](PopupDimensionFragmentCost& popup, const auto& words) {
    // The words are pairs of an item and its count.
    OrderedMap<int, int> prices;
    // An item named twice keeps its last count: "5 1 5 3" asks for three of item 5. A word left
    // without a partner is dropped.
    for (int i = 0; i + 1 < words.Count(); i += 2) prices.GetOrAdd(ParseInt(words[i])) = ParseInt(words[i + 1]);
    popup.InitPopup(prices);
});

void PopupDimensionFail::InitPopup() { SetText("Label", Tables().String(kTextFailed)); }

void PopupDimensionFail::Message(Button& button) {
    if (button.Name() != "No" && button.Name() != "Close") return;
    NextEffectOfScene();
    Close();
}

// The flag is kept for Message, which plays the floor's story on closing only after a first clear.
void PopupDimensionRewardGet::InitPopup(bool isFirst) {
    _isFirst = isFirst;
    SetText("Label", Tables().String(isFirst ? kTextFirstClear : kTextReward));
    ShowFirstOf(GameData::Instance()._dimensionRewardList);
    PlayOpening();
}

void PopupDimensionRewardGet::InitPopupFragment() {
    // Cleared here and in the library's forms, so that closing them never starts a story of the
    // tower.
    _isFirst = false;
    SetText("Label", Tables().String(kTextReward));
    ShowFirstOf(GameData::Instance()._dimensionFragmentRewardList);
    PlayOpening();
}

void PopupDimensionRewardGet::InitPopupLibrary() {
    _isFirst = false;
    SetText("Label", Tables().String(kTextReward));
    ShowFirstOf(LibraryManager::Instance()._libraryRewardList);
    PlayOpening();
}

// Unlike the other forms, this one lays out the whole list, in a centred grid made on the spot
// because the holder is meant for a single card.
void PopupDimensionRewardGet::InitPopupLibraryClearReward() {
    constexpr Vec2 kCardCell{150, 190};
    _isFirst = false;
    SetText("Label", Tables().String(kTextReward));
    Node& holder = Find("ItemPosition");
    holder.DestroyChildren();
    Node& cells = holder.AddChild("Grid");
    auto& grid = cells.Add<Grid>();
    grid.SetCell(kCardCell);
    grid.SetCentered(true);
    for (const auto& item : LibraryManager::Instance()._libraryClearRewardList) {
        AddCard<ItemCard>(cells).setCard(DisplayItem(item->_designId, item->_count), CardType::Item_Normal);
    }
    // Has to follow the loop, since only then are all the cards there to be placed.
    grid.Reposition();
    PlayOpening();
}

void PopupDimensionRewardGet::ShowFirstOf(const List<Shared<Item>>& rewards) {
    // The opening scene empties its list straight after, so the card keeps an item of its own.
    Node& holder = Find("ItemPosition");
    holder.DestroyChildren();
    // With no first reward the holder stays empty, but the popup still opens and can be closed as
    // usual.
    if (const auto first = rewards.Get(0))
        AddCard<ItemCard>(holder).setCard(DisplayItem(first->_designId, first->_count), CardType::Item_Normal);
}

void PopupDimensionRewardGet::PlayOpening() {
    // Nothing waits for the end of the animation, so its callback is empty.
    GetNode().Add<AnimationSequence>().PlaySequence("Ani_GetMail", [](Node&) {});
}

void PopupDimensionRewardGet::Message(Button& button) {
    if (button.Name() != "No" && button.Name() != "Close") return;
    NextEffectOfScene();
    if (_isFirst) {
        const GameData& account = GameData::Instance();
        // The floor is looked up by the event, level and last floor that the account holds at the
        // moment of closing, not of opening. A floor without a row, or with a scenario of 0, has
        // no story.
        const auto floor = Tables().GetDimension(account._curDimensionEventID, account._dimensionLastLevel,
                                                 account._dimensionLastFloor);
        if (floor && floor->_scenario > 0) Scenario::CheckScenario(floor->_scenario, 0);
    }
    Close();
}

void PopupDimensionProhibitionToolTip::InitPopup(StartConditionType startConditionType, int value) {
    // A cost is worded by the other form; here it leaves the label as it is.
    if (const std::string text = ConditionText(startConditionType, value); !text.empty()) SetText("Condition", text);
}

// The type has no name here because this form is for costs alone; the third argument is what sets
// it apart from the other one.
void PopupDimensionProhibitionToolTip::InitPopup(StartConditionType, int costItemId, int costValue) {
    SetText("Condition", Format(Tables().String(kTextCost), NameOf(Tables().GetDesignItem(costItemId)), costValue));
}

void PopupDimensionProhibitionToolTip::Message(Button& button) {
    if (button.Name() == "Close") Close();
}

void PopupDimensionFragmentCost::InitPopup(const OrderedMap<int, int>& priceList) {
    // A copy is kept because the prices are needed again when "Ok" is pressed.
    _priceList = priceList;
    Node& grid = Find("ItemPosition");
    grid.DestroyChildren();
    for (const auto& [itemId, count] : _priceList)
        AddCard<ItemCard>(grid).setCard(DisplayItem(itemId, count), CardType::Item_Normal);
    grid.Get<Grid>().Reposition();
}

// Holding exactly the price is enough: 3 of 3 passes, 2 of 3 does not. An empty price list passes
// at once.
bool PopupDimensionFragmentCost::HoldsAll() const {
    const Inventory& inventory = Inventory::Instance();
    for (const auto& [itemId, count] : _priceList) {
        if (inventory.GetItemCount(itemId) < count) return false;
    }
    return true;
}

void PopupDimensionFragmentCost::Message(Button& button) {
    // Closing goes back without continuing the battle's start.
    if (button.Name() == "Close") return Close();
    if (button.Name() != "Ok") return;
    // The popup stays open after the message, so the player can still close it or try again.
    if (!HoldsAll()) return ToastTop(Texts::kCannotPay);
    if (auto* party = Popups().GetPopupScript<PopupBattle>()) {
        // Each mode has its own way to go on, and a battle type not listed here continues nothing.
        // A new mode that asks for a cost needs a case of its own.
        switch (party->GetBattleType()) {
        case BattleType::Battle_DimensionTower: party->ContinueDimensionStartConditionCost(); break;
        case BattleType::Battle_DimensionFragment: party->ContinueDimensionFragmentStartConditionCost(); break;
        case BattleType::Battle_Library: party->ContinueLibraryStartConditionCost(); break;
        default: break;
        }
    }
    // The multi-world battle has a party popup of its own class, so it is looked up separately.
    if (auto* party = Popups().GetPopupScript<PopupMultiWorldBattle>()) party->ContinueStartConditionCost();
    Close();
}
