#pragma once

#include "platform/widgets/widgets.h"

/// The menu of a visit to another player's world: whose it is, the way back, and the tools of an expedition.
class GlobalFriendMenu : public ViewComponent, public ButtonHandler {
public:
    void UpdateInfo();
    void Message(Button& button) override;

private:
    void OnCreate() override;
    void UpdateHost();
    void UpdateExpeditionCost();
    void GoBack();
    void SearchAgain(Button& button);

    int _worldExplorePrice = 0;
};
