/*
 * Lets the player choose dungeons for quick expeditions, what to sell from them and how often to
 * repeat. InitPopup fills the slots from the account's data and derives the slider's step from the
 * configured maximum. Pressing a slot selects it and opens the dungeon book, after which
 * CheckDungeon and SelectDungeon work on that slot. Buttons and slider both end in
 * ShowRepeatCount, and Save sends the slots while the count goes to the options.
 */
#include "features/world/expedition/popup_expedition_quick_setting.h"

#include "design/table_manager.h"
#include "features/book/popup_book_dungeon.h"
#include "features/world/expedition/expedition_endpoints.h"
#include "features/world/explore/site_cards.h"
#include "foundation/option.h"
#include "state/game_data.h"
#include "ui/popup/popup_manager.h"

REGISTER_POPUP(PopupExpeditionQuickSetting);

void PopupExpeditionQuickSetting::InitPopup() {
    constexpr int kDefaultMaxRepeats = 10;
    for (int slot = 0; slot < _dungeonCount; ++slot) {
        const auto stored = GameData::Instance()._lstExpeditionQuickDungeon.Get(slot);
        // A slot with nothing stored gets a blank entry, so the other methods can use each slot
        // without testing for null.
        _dungeonDataList.Add(stored ? stored : MakeShared<ExpeditionQuickSettingData>());
    }
    _maxRepeatCount = TryParseInt(Tables().GameConfig("quickExpeditionRepeatCount")).value_or(kDefaultMaxRepeats);
    // A maximum of 10 has nine gaps between its positions, so a step is 1/9. Below 2 there is no
    // gap to divide by, and the step is 0.
    _stepValue = _maxRepeatCount < 2 ? 0 : 1 / static_cast<float>(_maxRepeatCount - 1);
    Slider& slider = Find<Slider>("DungeonSetting/CountSlider/Slider");
    slider.SetSteps(_maxRepeatCount);
    slider.onChange.Add(this, &PopupExpeditionQuickSetting::ChangeCountSlider);
    // Without a choice of counts the stored one stands; otherwise it is brought down to the maximum.
    const int stored = Option::LoadExpeditionQuickRepeat();
    SetRepeatCount(_maxRepeatCount < 2 ? stored : std::min(stored, _maxRepeatCount));
    UpdateDungeonCard();
}

void PopupExpeditionQuickSetting::UpdateDungeonCard() {
    for (int i = 0; i < _dungeonCount; ++i) {
        const ExpeditionQuickSettingData& data = *_dungeonDataList[i];
        const View slot = Find(Format("DungeonSetting/DungeonCard/{0}", i + 1));
        const bool isSet = data._dungeonId > 0;
        slot.Show("StaticLabel", !isSet);
        slot.Show("Cancel", isSet);
        // isSet is needed here, because "Cancel" clears the dungeon's id and leaves its sell flag
        // as it was.
        slot.Show("TokenIcon", isSet && data._isQuickSell == 1);
        Node& holder = slot.GetNode().Find("Card");
        holder.DestroyChildren();
        // The press belongs to the slot beneath.
        if (isSet) {
            AddDungeonCardWithoutFortressGrade(holder, *Tables().GetDungeon(data._dungeonId))
                .Get<TouchBox>()
                .SetEnabled(false);
        }
    }
}

void PopupExpeditionQuickSetting::ChangeCountSlider(Slider& slider) {
    // The step is 0 in this case, so the division below must not be reached. With a maximum of 10,
    // a slider at 1/3 gives 3 steps and thus 4 repeats.
    if (_maxRepeatCount < 2) return SetRepeatCount(1);
    // Rounded: a snapped position is not exact in single precision, and cut short it could read one repeat less.
    SetRepeatCount(std::max(1, ToInt32(std::round(slider.Value() / _stepValue)) + 1));
}

void PopupExpeditionQuickSetting::SetRepeatCount(int count) {
    // The slider stands at its end with no choice of counts, as it does at the maximum.
    const bool isAtEnd = _maxRepeatCount < 2 || count >= _maxRepeatCount;
    ShowRepeatCount(count, isAtEnd ? 1 : StepsFor(count));
}

void PopupExpeditionQuickSetting::ShowRepeatCount(int count, float sliderValue) {
    constexpr int kTextRepeats = 66538;
    _curCount = count;
    // Set silently, so that placing the slider does not come back through ChangeCountSlider.
    Find<Slider>("DungeonSetting/CountSlider/Slider").SetValueSilently(sliderValue);
    SetText("DungeonSetting/CountSlider/Label", Format(Tables().String(kTextRepeats), _curCount));
}

// The reverse of ChangeCountSlider: the first repeat lies at 0, and 4 of 10 lie at 3/9.
float PopupExpeditionQuickSetting::StepsFor(int count) const { return _stepValue * static_cast<float>(count - 1); }

// Keeps a dungeon from filling two slots, but lets the selected slot keep its own. With slots
// holding 5 and 8 and the first selected, 5 and 12 pass and 8 does not.
bool PopupExpeditionQuickSetting::CheckDungeon(int dungeonId) const {
    if (!_selectedSlot) return false;
    return _selectedSlot->_dungeonId == dungeonId ||
           std::ranges::none_of(_dungeonDataList, [&](const auto& slot) { return slot->_dungeonId == dungeonId; });
}

void PopupExpeditionQuickSetting::SelectDungeon(int dungeonId, bool isSell, const List<int>& sellItemList) {
    if (!_selectedSlot) return;
    _selectedSlot->_dungeonId = dungeonId;
    // Selling without any item chosen is stored as not selling.
    _selectedSlot->_isQuickSell = isSell && !sellItemList.empty() ? 1 : 0;
    _selectedSlot->_sellItemList = sellItemList;
    UpdateDungeonCard();
}

void PopupExpeditionQuickSetting::Message(Button& button) {
    const Node& parent = *button.GetNode().Parent();
    if (button.Name() == "No" || button.Name() == "Close") Close();
    if (button.Name() == "Upgrade") Save(button);
    // A lower count moves the slider by its steps alone, to the start where there is no choice of counts.
    if (button.Name() == "Minus" && _curCount >= 2) ShowRepeatCount(_curCount - 1, StepsFor(_curCount - 1));
    if (button.Name() == "Plus" && _curCount < _maxRepeatCount) SetRepeatCount(_curCount + 1);
    if (button.Name() == "Cancel") {
        // The button's parent is the slot, and slots are named from 1: "Cancel" in slot "2" clears
        // entry 1.
        _dungeonDataList[ParseInt(parent.Name()) - 1]->_dungeonId = 0;
        UpdateDungeonCard();
    }
    if (parent.Name() == "DungeonCard") {
        // Selected before the book opens, since CheckDungeon and SelectDungeon refuse to act
        // without a slot.
        _selectedSlot = _dungeonDataList[ParseInt(button.Name()) - 1];
        Popups().Show<PopupBookDungeon>().InitPopup(_selectedSlot);
    }
}

void PopupExpeditionQuickSetting::Save(Button& button) {
    SendRequest<WWWExpeditionQuickSettingChange>([&](auto& input) { input._dungeon = _dungeonDataList; }, &button);
    // The count is not part of the request's input; it is stored right away, without waiting for
    // the answer.
    Option::SetOption(Option::OptionType::ExpeditionQuickRepeat, _curCount);
}
