#pragma once

#include "ui/popup/popup_base.h"

struct World;

/// An exploration under way, which can be cancelled, sped up or finished for cash.
class PopupSearchInfo : public Popup<PopupType::SearchInfo> {
public:
    void InitPopup(int worldID);
    /// Redraws the turns and the price.
    void UpdateUseCash();
    /// The player has accepted the price.
    void OnUseCash();
    void Message(Button& button) override;

private:
    bool CanFinish();
    void OnSearchCancel();

    Shared<World> _world;
    int _price = 0;
};
