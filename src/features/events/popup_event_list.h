#pragma once

#include "ui/popup/popup_base.h"

class CompEvent;
class CompEventTab;
class ItemCardToolTip;

/// Every event that runs now, as a tab, beside the page of the one selected.
class PopupEventList : public Popup<PopupType::EventList> {
public:
    void InitPopup();
    void InitTab();
    void ChangeTab(Button& button);
    CompEventTab* GetCompEventTab(int eventIdx) const;
    CompEvent* GetCompEvent(int eventIdx) const;
    void ChangeTabFromIdx(int eventIdx);
    /// Builds the tabs again on the next frame.
    void RefreshTab();
    void UpdateTimeLabel();
    void UpdateTabNewMark(int eventIdx);
    void Message(Button& button) override;

    /// "+9", "-5", or "" for no offset.
    static std::string OffsetText(int offset);
    /// The window of an event in the zone of the player's language; "" for one that ends in 2400 or later.
    static std::string EventWindowText(DateTime start, DateTime end, int offset);

private:
    void OnUpdate() override;

    static constexpr float refresh_time = 10;
    float _time = 0;
    Handle<CompEventTab> _currentTab;
    OrderedMap<int, Handle<CompEventTab>> _dicEventTab;
    Handle<ItemCardToolTip> _itemToolTip;
};
