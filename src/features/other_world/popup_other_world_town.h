#pragma once

#include "design/feature/story/tutorial_group.h"
#include "ui/popup/popup_base.h"

/// A city's town, whose three buildings are its lord, its registration building and its trade centre. One class serves
/// the town types of every city.
class PopupOtherWorldTown : public PopupBase {
public:
    /// Opens the town of the type that the city's design names; a name that is not a town opens nothing.
    static void Open(int cityId);
    /// The town popup of a city, if it is open.
    static PopupOtherWorldTown* FindOpen(int cityId);

    void InitPopup(int cityId);
    void UpdateInfo();
    void Message(Button& button) override;

private:
    void EndTutorial(TutorialGroup group);

    int _cityId = 0;
};
