#pragma once

#include "ui/cards/lists/character_list_sort.h"
#include "ui/popup/popup_base.h"

/// The skins on sale.
class PopupSkinShop : public Popup<PopupType::SkinShop> {
public:
    void UpdateShopList() { NotBuilt::Quietly(); }
    /// The hero filter has changed.
    void UpdateFilter() { NotBuilt::Quietly(); }
    void ChangeTab(int tabIndex) { NotBuilt::Quietly(); }

    /// Which heroes' skins show, by group, as the hero filter edits them.
    OrderedMap<CharacterListSort::ShowFilter, int> _showFilter;
    int _curTabIndex = 0;
};
