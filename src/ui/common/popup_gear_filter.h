#pragma once

#include "ui/popup/popup_base.h"

/// Picks one kind of equipment to filter a list by.
class PopupGearFilter : public Popup<PopupType::GearFilter> {
public:
    /// Hears the chosen detail type, or 0 for all.
    using ResultEquipFilter = std::function<void(int key)>;

    /// A `gearType` above 0 offers only that gear's kinds.
    void InitPopup(ResultEquipFilter del, int initNum, int gearType);
    void Message(Button& button) override;

private:
    void OnSelect(Button& button) { Select(ParseInt(button.Name())); }
    void Select(int key);

    OrderedMap<int, Handle<Button>> _filterList;
    ResultEquipFilter _del;
    int _result = 0;
};
