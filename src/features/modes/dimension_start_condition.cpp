/*
 * Draws one entry condition of a stage as a picture or a card, and explains it in words when
 * pressed. The forms of InitCondition that take arguments only store the condition and pass on to
 * the shared drawing. That drawing finds its nodes by the enum names of the condition types, so
 * the prefab's names must match them. A press reads the same stored fields again to fill the tool
 * tip.
 */
#include "features/modes/dimension_start_condition.h"

#include "features/modes/dimension_popups.h"
#include "ui/cards/cards.h"
#include "ui/popup/popup_manager.h"
#include "ui/util_nodes.h"

REGISTER_COMPONENT(DimensionStartCondition);

namespace {

using enum StartConditionType;

/// Country values from this one on are the other world's.
constexpr int kFirstOtherCountry = 6;

// Depends on the order of the enum: any value placed between these two is drawn as a unit card.
bool NamesUnit(StartConditionType type) { return type >= CharacterID && type <= NeedMonsterID; }

}  // namespace

void DimensionStartCondition::InitCondition(StartConditionType conditionType, int value) {
    _conditionType = conditionType;
    _value = value;
    InitCondition();
}

void DimensionStartCondition::InitCondition(StartConditionType conditionType, int itemId, int count) {
    _conditionType = conditionType;
    _costItemId = itemId;
    // For a cost, _value holds the count and the item has a field of its own; Select passes them
    // on in that same sense.
    _value = count;
    InitCondition();
}

void DimensionStartCondition::InitCondition() {
    if (NamesUnit(_conditionType)) {
        ShowUnit();
    } else {
        // Hides the pictures of an earlier condition, so that only the one chosen below is seen.
        Util::ActiveChild(GetNode(), false);
        switch (_conditionType) {
        case MonsterCount:
        case FriendsCount:
            SetText(Format("{0}/Label", EnumName(_conditionType)), _value);
            Show(EnumName(_conditionType), true);
            break;
        case GradeProhibition:
        // Values count from 1 and pictures from 0, so grade 3 shows the child at position 2.
        case FightTypeProhibition: ShowOneOf(EnumName(_conditionType), _value - 1); break;
        case CostItem: {
            Node& holder = Show("CostItem", true);
            holder.DestroyChildren();
            AddCard<ItemCard>(holder).setCard(DisplayItem(_costItemId, _value), CardType::Item_Normal);
            break;
        }
        case CountryProhibition:
        case Country:
            // Countries 1 to 5 each have a picture by position, while 6 and above share a single
            // one.
            if (_value >= kFirstOtherCountry) {
                Node& holder = Show(EnumName(_conditionType), true);
                Util::ActiveChild(holder, false);
                holder.Find("AnotherWorld").SetActive(true);
            } else {
                ShowOneOf(EnumName(_conditionType), _value - 1);
            }
            break;
        default: break;
        }
    }
    // Comes last, when the cards made above exist, so that a press on them reaches Select too.
    Button::RouteAll(GetNode(), this, &DimensionStartCondition::Select);
}

void DimensionStartCondition::ShowUnit() {
    const bool isHero = _conditionType == CharacterID || _conditionType == NeedCharacterID;
    const auto item = isHero ? DisplayHeroItem(_value, 1) : DisplayMonsterItem(_value);
    auto& card = GetNode().Get<ItemCharacterCard>();
    card.setCard(item, CardType::Item_Normal, 0, false, nullptr);
    // Only the two banning conditions get the mark; a needed hero or monster shows a plain card.
    card.setBan(_conditionType == CharacterID || _conditionType == MonsterID);
}

bool DimensionStartCondition::ShowOneOf(std::string_view group, int position) {
    Node& holder = Find(group);
    // A value of 0 arrives as position -1 and is refused here as well. The group then stays
    // hidden, as InitCondition left it.
    if (position < 0 || position >= holder.ChildCount()) {
        // The design names a grade, fight type or country that the icon has no picture for.
        Log::Error(Format("{0} {1} has no icon", group, _value));
        return false;
    }
    Util::ActiveChild(holder, false);
    holder.Children()[position]->SetActive(true);
    holder.SetActive(true);
    return true;
}

void DimensionStartCondition::Select(Button&) {
    auto& tip = Popups().Show<PopupDimensionProhibitionToolTip>();
    if (_conditionType == CostItem) {
        tip.InitPopup(_conditionType, _costItemId, _value);
    } else {
        tip.InitPopup(_conditionType, _value);
    }
}
