#pragma once

#include "app/scene_director.h"
#include "platform/widgets/widgets.h"

/// The menu of a visit to another player's world: whose it is, the way back, and the tools of an expedition.
class GlobalFriendMenu : public ViewComponent, public ButtonHandler {
public:
    void UpdateInfo();
    void Message(Button& button) override;
    /// The change that "Back" makes, from the kind of the visit.
    static std::pair<std::string_view, SceneDirector::LoadingType> WayBack();

private:
    void OnCreate() override;
    void UpdateHost();
    void UpdateExpeditionCost();
    void GoBack();
    void SearchAgain(Button& button);

    int _worldExplorePrice = 0;
};
