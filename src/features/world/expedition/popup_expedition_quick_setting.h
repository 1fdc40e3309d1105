#pragma once

#include "state/records/expedition.h"
#include "ui/popup/popup_base.h"

/// The three kinds of dungeon that quick expeditions look for, and how many run in a row.
class PopupExpeditionQuickSetting : public Popup<PopupType::ExpeditionQuickSetting> {
public:
    static constexpr int _dungeonCount = 3;

    void InitPopup();
    /// Whether the slot that is being edited may take the dungeon: no other slot may hold it.
    bool CheckDungeon(int dungeonId) const;
    void SelectDungeon(int dungeonId, bool isSell, const List<int>& sellItemList);
    void Message(Button& button) override;

private:
    void UpdateDungeonCard();
    void ChangeCountSlider(Slider& slider);
    /// Shows the count with the slider where the count puts it: at its end at the maximum or with no choice of counts.
    void SetRepeatCount(int count);
    void ShowRepeatCount(int count, float sliderValue);
    /// The slider's position for a count: one step for each repeat above the first.
    float StepsFor(int count) const;
    void Save(Button& button);

    /// The account's own records where it has them, so that an edit lasts even if it is not saved.
    List<Shared<ExpeditionQuickSettingData>> _dungeonDataList;
    Shared<ExpeditionQuickSettingData> _selectedSlot;
    int _maxRepeatCount = 1;
    int _curCount = 1;
    /// The slider's distance for one repeat; 0 when there is no choice of counts.
    float _stepValue = 0;
};
