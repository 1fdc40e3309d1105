#pragma once

#include "app/scene_director.h"
#include "platform/widgets/widgets.h"

/// The menu of a visit to another player's world: whose it is, the way back, and the tools of an expedition.
class GlobalFriendMenu : public ViewComponent, public ButtonHandler {
public:
    void UpdateInfo();
    /// Every button of the menu, with no handler of its own, reports here: it does its work and then reports to the
    /// director, as the buttons that the director wires do, so that a tutorial step waiting for it moves on.
    void Message(Button& button) override;
    /// The change that "Back" makes, from the kind of the visit.
    static std::pair<std::string_view, SceneDirector::LoadingType> WayBack();

private:
    void Dispatch(Button& button);
    void OnCreate() override;
    void UpdateHost();
    void UpdateExpeditionCost();
    void GoBack();
    void SearchAgain(Button& button);

    int _worldExplorePrice = 0;
};
