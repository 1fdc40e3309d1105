#pragma once

#include "design/feature/story/design_scenario_tap.h"
#include "ui/popup/popup_base.h"

/// The archive of stories and tutorials: tabs over tiles of story groups.
class PopupBookScenario : public Popup<PopupType::BookScenario> {
public:
    void InitPopup();
    void ChangeTab(int tabID);
    void Message(Button& button) override;

    /// The tab shown first: the first whose id is not 0, or tab 0 when it is the only one.
    static int FirstTab(const List<int>& tabIds);

    int CurrentTab() const { return _curTab; }

private:
    void SelectTab(Button& button);
    void SelectGroup(Button& button);

    OrderedMap<int, List<Shared<DesignScenarioTapData>>> _tabList;
    int _curTab = 0;
};

/// The stories or tutorials of one tile, each with a way to watch it again.
class PopupBookScenarioDetail : public Popup<PopupType::BookScenarioDetail> {
public:
    void InitPopup(int group);
    void InitPopupTutorial(int group);
    void Message(Button& button) override;

    /// The story groups of a tile, in the order of their last steps' places.
    static List<int> SortedStories(int group);
    /// Whether a story can be watched: seen to its end, or open to replay before.
    static bool IsWatchable(int scenarioGroup);

private:
    void SetTitle(int group);
    void Select(Button& button);
    void SelectWebLink(Button& button);
};
