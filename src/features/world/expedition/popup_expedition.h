#pragma once

#include "ui/popup/popup_base.h"

/// Shows the price of an expedition and starts the search for a player to visit.
class PopupExpedition : public Popup<PopupType::Expedition> {
public:
    /// With the unions' and the events' discounts.
    static int Price();

    void InitPopup();
    void UpdateCost();
    void Message(Button& button) override;

private:
    void Search(Button& button);

    int _worldExplorePrice = 0;
};
