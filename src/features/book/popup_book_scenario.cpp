/*
 * Fills two popups from the design tables: a tabbed archive of tiles, and the list of lines opened
 * from one tile. Node names carry the data between the building code and the press handlers: a
 * tab, tile or line is named after its id, and the handler parses that name back. InitPopup loads
 * the tab map that ChangeTab and SelectGroup read later, so it has to run first. A tile press
 * opens the detail popup in its story or tutorial form, and a line's ViewBtn hands the id to
 * Scenario or Tutorial.
 */
#include "features/book/popup_book_scenario.h"

#include "app/scene_director.h"
#include "design/feature/story/design_scenario.h"
#include "design/feature/story/design_tutorial.h"
#include "design/table_manager.h"
#include "features/tutorial/scenario.h"
#include "features/tutorial/tutorial.h"
#include "foundation/util.h"
#include "ui/popup/popup_manager.h"
#include "ui/util_nodes.h"

REGISTER_POPUP(PopupBookScenario);
// The first word is the group id and the second picks the form: "12" with "tutorial" lists the
// tutorials of group 12, while another second word lists its stories.
REGISTER_POPUP_WITH(PopupBookScenarioDetail, [](PopupBookScenarioDetail& popup, const auto& words) {
    words.Get(1) == "tutorial" ? popup.InitPopupTutorial(ParseInt(words[0])) : popup.InitPopup(ParseInt(words[0]));
});

int PopupBookScenario::FirstTab(const List<int>& tabIds) {
    for (const int id : tabIds) {
        if (id != 0) return id;
    }
    // Reached when the list is empty or holds nothing but zeros, so the result is 0 either way;
    // for {0, 3, 5} the loop has already returned 3.
    return tabIds.empty() ? 0 : tabIds[0];
}

void PopupBookScenario::InitPopup() {
    _tabList.Clear();
    Tables().GetScenarioTabList(_tabList);
    Node& tabs = Find("Filter");
    Util::RemoveChild(tabs);
    for (const auto& [tabId, rows] : _tabList) {
        Node& tab = Instantiate("Book/StoryTab", &tabs);
        tab.SetName(ToString(tabId));
        // The caption is taken from the tab's first row, so the rows of one tab are expected to
        // share it; a tab without rows gets a blank caption.
        const std::string name = rows.empty() ? std::string() : Tables().String(rows[0]->_tabName);
        View(tab).SetText("On/Label", name);
        View(tab).SetText("Off/Label", name);
    }
    tabs.Get<Grid>().Reposition();
    SceneDirector::BuildButtonMessage(tabs, this, &PopupBookScenario::SelectTab);
    // Comes last because ChangeTab walks the tab nodes made above to switch their On and Off
    // parts.
    ChangeTab(FirstTab(_tabList.Keys()));
}

void PopupBookScenario::ChangeTab(int tabID) {
    _curTab = tabID;
    for (Node* tab : Find("Filter").Children()) {
        // A name that is not a number parses to an empty optional, which equals no id, so such a
        // child is shown as off.
        const bool isShown = TryParseInt(tab->Name()) == tabID;
        View(*tab).Show("On", isShown);
        View(*tab).Show("Off", !isShown);
    }
    Node& grid = Find("List/ScrollView/Grid");
    Util::RemoveChild(grid);
    for (const auto& row : _tabList.Get(tabID)) {
        Node& tile = Instantiate("Book/StoryTile", &grid);
        // SelectGroup reads the group back from this name, so it must stay a plain number.
        tile.SetName(ToString(row->_group));
        const View view(tile);
        view.SetText("Label", Tables().String(row->_groupName));
        view.SetSprite("BG/Picture", row->_groupImgFolder + row->_groupImgAtlas, row->_groupImgImage);
    }
    grid.Get<Grid>().Reposition();
    Find<ScrollView>("List/ScrollView").ResetPosition();
    // Unlike the tabs, the tiles are bound to this popup alone: a press opens the tile's list and reports nothing to
    // the director.
    for (Button* button : grid.GetAllInChildren<Button>()) button->onClick.Set(this, &PopupBookScenario::SelectGroup);
}

void PopupBookScenario::SelectTab(Button& button) {
    const Node* tab = &button.GetNode();
    // The press may come from a part of the tab.
    while (tab && !TryParseInt(tab->Name())) tab = tab->Parent();
    // A null tab means the climb ran out of parents without meeting a numeric name; the press is
    // then ignored.
    if (tab) ChangeTab(ParseInt(tab->Name()));
}

void PopupBookScenario::SelectGroup(Button& button) {
    const auto& rows = _tabList.Get(_curTab);
    if (rows.empty()) return;
    // Unlike SelectTab this looks one level up only, so the tile's button must be its direct
    // child.
    const Node* tile = button.GetNode().Parent();
    const auto group = tile ? TryParseInt(tile->Name()) : std::nullopt;
    if (!group) return;
    auto& detail = Popups().Show<PopupBookScenarioDetail>();
    // The first row's type decides for the whole tab, so a tab is treated as all tutorials or all
    // stories, never as a mixture.
    rows[0]->_type == DesignScenarioTapData::kTutorialTab ? detail.InitPopupTutorial(*group) : detail.InitPopup(*group);
}

void PopupBookScenario::Message(Button& button) {
    if (button.Name() == "Close") Close();
}

List<int> PopupBookScenarioDetail::SortedStories(int group) {
    List<int> stories = Tables().GetScenarioTabGroupList(group);
    const auto place = [](int story) {
        const auto last = Tables().getScenarioLastStep(story);
        return last ? last->_tabGroupOrder : 0;
    };
    // Sorts by the projected place. A story without a last step counts as place 0: stories 7, 8
    // and 9 with places 3, none and 1 come out as 8, 9, 7. The sort is not stable, so stories with
    // equal places have no guaranteed order.
    std::ranges::sort(stories, {}, place);
    return stories;
}

bool PopupBookScenarioDetail::IsWatchable(int scenarioGroup) {
    const auto last = Tables().getScenarioLastStep(scenarioGroup);
    // A story without a last step cannot be open to replay, so completion alone decides for it.
    return (last && last->_openReplay) || Scenario::IsScenarioComplete(scenarioGroup);
}

void PopupBookScenarioDetail::SetTitle(int group) {
    const auto tab = Tables().GetScenarioTab(group);
    // The window's own title names the tile.
    SetText("Title", tab ? Tables().String(tab->_groupName) : std::string());
}

void PopupBookScenarioDetail::InitPopup(int group) {
    SetTitle(group);
    Node& grid = Find("List/ScrollView/Grid");
    Util::RemoveChild(grid);
    for (const int story : SortedStories(group)) {
        Node& line = Instantiate("Book/StoryLine", &grid);
        line.SetName(ToString(story));
        const auto last = Tables().getScenarioLastStep(story);
        const View view(line);
        view.SetText("Label", last ? Tables().String(last->_tabName) : std::string());
        // Exactly one of ViewBtn and Off is shown on a line, so a locked story stays listed but
        // offers no button to watch it.
        const bool isWatchable = IsWatchable(story);
        view.Show("ViewBtn", isWatchable);
        view.Show("Off", !isWatchable);
    }
    // The lines are bound to this popup alone and report nothing to the director.
    for (Button* button : grid.GetAllInChildren<Button>()) button->onClick.Set(this, &PopupBookScenarioDetail::Select);
    grid.Get<Grid>().Reposition();
    Find<ScrollView>("List/ScrollView").ResetPosition();
}

void PopupBookScenarioDetail::InitPopupTutorial(int group) {
    SetTitle(group);
    Node& grid = Find("List/ScrollView/Grid");
    Util::RemoveChild(grid);
    for (const auto& first : Tables().getTutorialGroupList(group)) {
        Node& line = Instantiate("Book/StoryLine", &grid);
        line.SetName(ToString(first->_group));
        const View view(line);
        view.SetText("Label", Tables().String(first->_tabName));
        // No IsWatchable test here: each tutorial of the group can be replayed, whether or not it
        // was completed.
        view.Show("ViewBtn");
        view.Hide("Off");
    }
    // The lines are bound to this popup alone: a report to the director would move the replay that a press starts
    // past its first step.
    for (Button* button : grid.GetAllInChildren<Button>())
        button->onClick.Set(this, &PopupBookScenarioDetail::SelectWebLink);
    grid.Get<Grid>().Reposition();
    Find<ScrollView>("List/ScrollView").ResetPosition();
}

void PopupBookScenarioDetail::Select(Button& button) {
    const Node* line = button.GetNode().Parent();
    // The handler is bound to every button of the line, so the name check keeps the others from
    // starting a story.
    if (button.Name() != "ViewBtn" || !line) return;
    if (const auto group = TryParseInt(line->Name())) Scenario::CheckScenario(*group, 0);
}

// Makes the same name and parent checks as Select, but the id in the line's name is a tutorial
// group and goes to Tutorial.
void PopupBookScenarioDetail::SelectWebLink(Button& button) {
    const Node* line = button.GetNode().Parent();
    if (button.Name() != "ViewBtn" || !line) return;
    if (const auto group = TryParseInt(line->Name())) Tutorial::Instance().ShowWebLink(*group);
}

void PopupBookScenarioDetail::Message(Button& button) {
    if (button.Name() == "Close") Close();
}
