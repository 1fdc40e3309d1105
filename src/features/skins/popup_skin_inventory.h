#pragma once

#include "ui/popup/popup_base.h"

class ObjectRig;

/// Every skin that the account owns, and the look and abilities of the chosen one.
class PopupSkinInventory : public Popup<PopupType::SkinInventory> {
public:
    void InitPopup();
    void Message(Button& button) override;
    void SelectSkin(Button& row);

    int SelectedSkin() const { return _selectSkin; }

private:
    void Select(int skinId);

    OrderedMap<int, Node*> _selectList;
    Handle<ObjectRig> _figure;
    int _selectSkin = 0;
};
