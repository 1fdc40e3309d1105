#pragma once

#include "ui/popup/popup_base.h"

class Character;
class ObjectRig;

/// Puts a skin on a hero, or takes it off. The change is sent once, as the popup closes.
class PopupSkinSetup : public Popup<PopupType::SkinSetup> {
public:
    enum class eCloseType { ClosePopup, GoSkinShop, GoShop };

    void InitPopup(const Shared<Character>& character);
    void Message(Button& button) override;
    void SelectSkin(Button& row);

    int SelectedSkin() const { return _selectSkin; }
    int WornSkin() const;

private:
    void UpdateCharacterInfo();
    void UpdateEquipMark();
    void CheckChangeSkin(eCloseType closeType);
    void ChangeSkinCallBack();
    void ClosePopup();

    Shared<Character> _character;
    Shared<Character> _copy;
    List<int> _skinShopCategory;
    OrderedMap<int, Node*> _selectList;
    OrderedMap<int, Node*> _equipList;
    Handle<ObjectRig> _figure;
    int _selectSkin = 0;
    eCloseType _closeType = eCloseType::ClosePopup;
};
