/*
 * Shows one stage, of a fragment event or of a library book, and starts its battle, either
 * directly or through a second popup that confirms the chosen buffs. Both kinds of stage are drawn
 * through their common StoryStage part. The choice is a list of flags kept outside the popups, in
 * GameData for fragments and in LibraryManager for library pages: the first popup resets and
 * toggles it, the second reads it to draw the cards and add up the price. An InitPopup method has
 * to come first, because it sets the rows by which the other methods tell the two kinds apart.
 */
#include "features/modes/fragment/popup_dimension_fragment_info.h"

#include "battle/flow/popup_battle.h"
#include "design/core/battle/design_skill.h"
#include "design/core/items/design_item.h"
#include "design/feature/modes/design_fragment.h"
#include "design/feature/modes/design_fragment_event.h"
#include "design/feature/modes/design_library.h"
#include "design/feature/modes/design_library_stage.h"
#include "design/table_manager.h"
#include "features/modes/dimension/dimension_times.h"
#include "features/modes/library_manager.h"
#include "foundation/texts.h"
#include "foundation/util.h"
#include "net/content/res_manager.h"
#include "state/game_data.h"
#include "state/inventory.h"
#include "ui/cards/cards.h"
#include "ui/cards/skill_card.h"
#include "ui/cards/tool_tips/item_tool_tips.h"
#include "ui/cards/tool_tips/skill_card_tool_tip.h"
#include "ui/design_icons.h"
#include "ui/messages/instance_msg.h"
#include "ui/popup/popup_manager.h"

REGISTER_POPUP(PopupDimensionFragmentInfo);
// A fragment stage's id, and which of its buffs are chosen: `open DimensionFragmentBuffBuy 1101 1,1`.
REGISTER_POPUP_WITH(PopupDimensionFragmentBuffBuy, [](PopupDimensionFragmentBuffBuy& popup, const auto& words) {
    // The id here is the row's own, not the event and stage number that the info popup looks up.
    const auto stage = Tables().GetFragment(ParseInt(words[0]));
    List<bool>& flags = GameData::Instance()._dimensionFragmentPurchaseBuff;
    // Old flags go first, so a command without a second word opens the popup with nothing chosen.
    // "1,0" gives {true, false}, and a part other than "1" counts as not chosen.
    flags.clear();
    if (words.HasIndex(1)) {
        for (const std::string& flag : Split(words[1], ',')) flags.Add(flag == "1");
    }
    // Comes after the flags are filled, since InitPopup reads them at once to draw the cards and
    // the price.
    popup.InitPopup(stage);
});

namespace {

constexpr RemainTexts kTimeTexts{59906, 59907, 59908, 59908};

}  // namespace

// The chosen buffs are not passed on here; they stay in the flag list that the popups share.
void StartStoryStageBattle(const StoryStage& stage, BattleType type) {
    Popups().Show<PopupBattle>().InitPopup(stage._id, stage._monsterList, type, 0, 0, {}, stage._defenseSkillID);
}

// ---- The stage.

void PopupDimensionFragmentInfo::InitPopup(bool canStart, int eventId, int stage) {
    _designFragmentEvent = Tables().GetFragmentEvent(eventId);
    _designFragment = Tables().GetFragment(eventId, stage);
    // Clearing the library pair matters as much as setting the fragment pair: Flags, Stage and
    // UpdateTime pick the kind of stage by which pointers are set.
    _designLibrary = nullptr;
    _designLibraryStage = nullptr;
    if (!_designFragment) {
        // A stage without a row cannot be fought: the popup says only that it is closed.
        Show("StartBtn", false);
        Show("CantStartBtn", true);
        return;
    }
    // A stage whose event has no row is still shown; title 0 leaves its name blank.
    ShowStage(*_designFragment, _designFragmentEvent ? _designFragmentEvent->_name : 0, canStart);
}

void PopupDimensionFragmentInfo::InitPopupWithLibrary(bool canStart, int libraryId, int stage) {
    _designFragmentEvent = nullptr;
    _designFragment = nullptr;
    _designLibrary = Tables().GetLibrary(libraryId);
    _designLibraryStage = Tables().GetLibraryStage(libraryId, stage);
    // Only the page's row is required. Without the book's row the title stays blank and no time is
    // left to show.
    if (!_designLibraryStage) {
        Show("StartBtn", false);
        return;
    }
    ShowStage(*_designLibraryStage, _designLibrary ? _designLibrary->_bookName : 0, canStart);
}

// Hands out the shared list itself, not a copy, so a write through it reaches the confirming popup
// too. The stage pointers must be set before the call, or the fragment list is returned by
// default.
List<bool>& PopupDimensionFragmentInfo::Flags() const {
    return _designLibraryStage ? LibraryManager::Instance()._libraryPurchaseBuff
                               : GameData::Instance()._dimensionFragmentPurchaseBuff;
}

// Null when neither row was found, so callers check before they use it.
const StoryStage* PopupDimensionFragmentInfo::Stage() const {
    if (_designFragment) return _designFragment.Get();
    return _designLibraryStage.Get();
}

// Draws either kind of stage. The row pointers must already be set, because the flags reset below
// are found through them.
void PopupDimensionFragmentInfo::ShowStage(const StoryStage& stage, int title, bool canStart) {
    // The tool tips are made before the cards, which are given pointers to them.
    _skillToolTip = BaseCardToolTip::AddAbove<SkillCardToolTip>(GetNode());
    _itemToolTip = BaseCardToolTip::AddAbove<ItemCardToolTip>(GetNode());
    _timeLabel = Find<Label>("TimeLabel");
    SetText("FloorLabel", title > 0 ? Tables().String(title) : "");

    Node& skills = Find("ConditionInfo/BuffGrid");
    skills.DestroyChildren();
    // A skill id without a level 1 row is passed over and leaves no gap in the grid.
    for (const int id : stage._defenseSkillID) {
        if (const auto skill = Tables().GetLevel1Skill(id))
            ShowSkillCard(skills.AddChild("Skill"), skill, CardType::Skill_Normal, _skillToolTip.Get());
    }
    skills.Get<Grid>().Reposition();
    SetConditionIcon(stage._startCondition, Find("ConditionInfo/IconGrid"));
    Show("ConditionInfo/NoCondition", stage._startCondition.empty());
    SetText("ConditionInfo/Desc", stage._desc > 0 ? Tables().String(stage._desc) : "");

    Node& reward = Find("Reward/ItemCard");
    // Emptied even when the stage has no reward, so the card of a stage shown earlier cannot
    // remain.
    reward.DestroyChildren();
    if (stage._rewardType > 0)
        ShowItemCard(reward, DisplayItem(stage._rewardType, stage._rewardValue), CardType::Item_Normal,
                     _itemToolTip.Get());

    _purchaseBuffForm = Find("PurchaseBuff");
    _purchaseBuffForm->DestroyChildren();
    // Each showing starts with nothing chosen. There is one flag per buff in the row, with or
    // without a card, so three buffs give {false, false, false}.
    Flags() = List<bool>(stage._buffSkill.Count(), false);
    for (int i = 0; i < stage._buffSkill.Count(); ++i) {
        // The holder's name is the buff's index, which SelectPurchaseBuff reads back. If buff 1
        // has no skill row, the holders are named "0" and "2".
        if (const auto skill = Tables().GetSkill(stage._buffSkill[i], 1))
            ShowSkillCard(_purchaseBuffForm->AddChild(std::to_string(i)), skill, CardType::Skill_Normal);
    }
    // From here on OnUpdate counts time; before this it returns at once.
    _initialize = true;
    _purchaseBuffForm->Get<Grid>().Reposition();
    Button::RouteAll(*_purchaseBuffForm, this, &PopupDimensionFragmentInfo::SelectPurchaseBuff);
    UpdatePurchaseBuff();
    Show("StartBtn", canStart);
    Show("CantStartBtn", !canStart);
    // Drawn now, because OnUpdate would leave the label unset for the first second.
    UpdateTime();
}

// Redraws the mark on each card from the flags, so a caller only has to change the list and then
// call this.
void PopupDimensionFragmentInfo::UpdatePurchaseBuff() {
    if (!_purchaseBuffForm) return;
    const StoryStage* stage = Stage();
    if (!stage) return;
    // Flag i marks the card in place i: a buff without a skill row has no card, and those after it move up.
    const List<bool>& flags = Flags();
    // The smaller count keeps the child index in range when the grid holds fewer cards than the
    // row has buffs.
    const int buffs = std::min(stage->_buffSkill.Count(), _purchaseBuffForm->ChildCount());
    for (int i = 0; i < buffs; ++i) {
        if (auto* card = _purchaseBuffForm->Child(i).TryGetInChildren<SkillCard>()) card->Select(flags.Get(i));
    }
}

void PopupDimensionFragmentInfo::SelectPurchaseBuff(Button& button) {
    // The card's own node or a holder above it carries the buff's place in the list.
    for (Node* node = &button.GetNode(); node && node != _purchaseBuffForm.Get(); node = node->Parent()) {
        // Only a direct child of the form has its name read, so a number used as a name deeper
        // inside a card is not mistaken for an index.
        const auto index = node->Parent() == _purchaseBuffForm.Get() ? TryParseInt(node->Name()) : std::nullopt;
        if (!index) continue;
        List<bool>& flags = Flags();
        // An index outside the list changes nothing; a valid one is switched, so a second press
        // takes the buff back.
        if (flags.HasIndex(*index)) flags[*index] = !flags[*index];
        return UpdatePurchaseBuff();
    }
}

void PopupDimensionFragmentInfo::OnUpdate() {
    if (!_initialize) return;
    _time += Time().delta;
    if (_time <= _refreshTime) return;
    UpdateTime();
    // Subtracting keeps the remainder, so the updates do not drift: 1.02 s leaves 0.02 s. After a
    // long frame of 3.5 s, 2.5 s remain and the next frames update again until the rest is used
    // up.
    _time -= _refreshTime;
}

void PopupDimensionFragmentInfo::UpdateTime() {
    if (!_timeLabel) return;
    const DateTime end = _designFragmentEvent ? _designFragmentEvent->GetEndDate()
                         : _designLibrary     ? _designLibrary->_endDate
                                              : DateTime();
    // A default date stands for no known end and gives a zero span, where a subtraction would give
    // a huge negative one.
    const TimeSpan left = end == DateTime() ? TimeSpan() : end - Util::GetCurrentTime();
    const std::string text = DimensionTimes::EventText(left, kTimeTexts);
    // The text often stays the same from one second to the next, so the label is set only when it
    // differs.
    if (_timeLabel->Text() != text) _timeLabel->SetText(text);
}

void PopupDimensionFragmentInfo::Message(Button& button) {
    const std::string& name = button.Name();
    if (name == "Close") return Close();
    if (name != "StartBtn") return;
    const StoryStage* stage = Stage();
    if (!stage) return;
    const bool isLibrary = _designLibraryStage != nullptr;
    // One chosen buff is enough to go through the confirming popup, which reads the same flags;
    // with none chosen the party opens directly.
    if (Flags().Any([](bool wanted) { return wanted; })) {
        auto& buy = Popups().Show<PopupDimensionFragmentBuffBuy>();
        isLibrary ? buy.InitPopupWithLibrary(_designLibraryStage) : buy.InitPopup(_designFragment);
        return;
    }
    StartStoryStageBattle(*stage, isLibrary ? BattleType::Battle_Library : BattleType::Battle_DimensionFragment);
}

// ---- The buffs bought.

PopupDimensionFragmentBuffBuy::Price PopupDimensionFragmentBuffBuy::PriceOf(const StoryStage& stage,
                                                                            const List<bool>& flags) {
    Price price;
    for (int i = 0; i < stage._buffSkill.Count(); ++i) {
        // The price covers just the buffs that ShowBuffs draws. With costs 100, 200 and 50 and
        // flags {true, false, true} the sum is 150; if the third has no skill row, it is 100.
        if (!flags.Get(i) || !Tables().GetSkill(stage._buffSkill[i], 1)) continue;
        if (price.itemId == 0) price.itemId = stage._buffCostType.Get(i);
        price.amount += stage._buffCostValue.Get(i);
    }
    return price;
}

void PopupDimensionFragmentBuffBuy::InitPopup(const Shared<DesignFragmentData>& stage) {
    _designFragment = stage;
    // Each InitPopup clears the other kind's row, so "Ok" cannot start two battles.
    _designLibraryStage = nullptr;
    if (stage) ShowBuffs(*stage, GameData::Instance()._dimensionFragmentPurchaseBuff);
}

void PopupDimensionFragmentBuffBuy::InitPopupWithLibrary(const Shared<DesignLibraryStageData>& stage) {
    _designFragment = nullptr;
    _designLibraryStage = stage;
    if (stage) ShowBuffs(*stage, LibraryManager::Instance()._libraryPurchaseBuff);
}

void PopupDimensionFragmentBuffBuy::ShowBuffs(const StoryStage& stage, const List<bool>& flags) {
    Node& grid = Find("PurchaseBuff");
    grid.DestroyChildren();
    // Buff i is described on line i, so a buff left out leaves its line empty.
    Node& lines = Find("SkillDesc");
    lines.SetActive(true);
    // All lines are hidden first, and the loop then turns on only those of the chosen buffs.
    for (Node* line : lines.Children()) line->SetActive(false);
    for (int i = 0; i < stage._buffSkill.Count(); ++i) {
        const auto skill = flags.Get(i) ? Tables().GetSkill(stage._buffSkill[i], 1) : nullptr;
        if (!skill) continue;
        ShowSkillCard(grid.AddChild(std::to_string(i)), skill, CardType::Skill_Normal);
        Node& line = lines.Child(i);
        line.SetActive(true);
        line.Get<Label>().SetText(skill->FunctionDescription());
    }
    grid.Get<Grid>().Reposition();

    const Price price = PriceOf(stage, flags);
    _priceItemID = price.itemId;
    _price = price.amount;
    if (const auto item = Tables().GetDesignItem(stage._buffCostType.Get(0))) {
        ResManager::SetAtlasAuto(Find<Sprite>("Price"), *item);
    }
    // N0 writes the number with group separators and no decimals, as in 1,500.
    SetText("Price/Label", Format("{0:N0}", _price));
}

void PopupDimensionFragmentBuffBuy::Message(Button& button) {
    const std::string& name = button.Name();
    if (name == "Close") return Close();
    if (name != "Ok") return;
    // Owning exactly the price is enough. On too little the popup stays open and no battle is
    // started.
    if (Inventory::Instance().GetItemCount(_priceItemID) < _price) return ToastTop(Texts::kCannotPay);
    if (_designFragment) StartStoryStageBattle(*_designFragment, BattleType::Battle_DimensionFragment);
    if (_designLibraryStage) StartStoryStageBattle(*_designLibraryStage, BattleType::Battle_Library);
    Close();
}
