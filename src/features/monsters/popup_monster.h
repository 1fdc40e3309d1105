#pragma once

#include "ui/popup/popup_base.h"

/// The player's monsters.
class PopupMonster : public Popup<PopupType::Monster> {
public:
    void UpdateSelectMonster() { NotBuilt(); }
    /// Rebuilds the list and redraws the monster that is shown.
    void OnPostsChanged() { NotBuilt(); }
    void initSellList() { NotBuilt(); }
    void OnMaterialsUsed() { NotBuilt(); }
    void OnSell() { NotBuilt(); }

    /// Monsters are being picked for sale.
    bool _isSell = false;
};
