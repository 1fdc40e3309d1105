/*
 * Shows the collection book by tabs, with its progress gauge, and starts the claiming of rewards.
 * InitPopup chooses a tab, UpdateTab sets the group for it, and UpdateList has CalcCollection
 * refresh the flags before it draws gauge and rows from them. Node names carry data back from
 * clicks: a row is named after its collection, which Claim reads, and a gauge marker after its
 * group and stage, which OnCompleteReward reads. A claim changes nothing here by itself; the
 * endpoint's reply updates GameData and calls UpdateList again.
 */
#include "features/collections/popup_collection.h"

#include "app/scene_director.h"
#include "design/core/heroes/design_character.h"
#include "design/core/monsters/design_monster.h"
#include "design/table_manager.h"
#include "features/collections/collection_endpoints.h"
#include "features/collections/collection_func.h"
#include "features/collections/popup_collection_rewards.h"
#include "foundation/log.h"
#include "foundation/texts.h"
#include "foundation/util.h"
#include "model/character.h"
#include "model/monster.h"
#include "state/game_data.h"
#include "ui/cards/cards.h"
#include "ui/cards/tool_tips/item_tool_tips.h"
#include "ui/messages/msg_box.h"
#include "ui/popup/popup_manager.h"
#include "ui/util_lists.h"
#include "ui/util_nodes.h"

namespace {

using eType = PopupCollection::eType;
using CollectType = DesignCollectionData::eCollectType;

constexpr int kTextCount = 108007, kTextTaken = 108006, kTextMet = 108009;
constexpr int kTextDaysLeft = 108012, kTextHoursLeft = 108016, kTextMinutesLeft = 108017, kTextEndsNow = 108018;
constexpr float kGaugeWidth = 600;

// One row per tab drives its visibility, its On and Off looks, its caption and its clicks, so the
// button text must equal both the node's name under Filter and the button's name.
struct TabInfo {
    eType tab;
    std::string_view button;
    int caption;
};
constexpr std::array kTabs{TabInfo{eType::eCharacter, "Character", 68401}, TabInfo{eType::eMonster, "Monster", 68402},
                           TabInfo{eType::eEvent, "Event", 68405}, TabInfo{eType::eSpecial, "Special", 68403},
                           TabInfo{eType::ePerfect, "Perfect", 68404}};

const DesignCollectionGroup& BookGroups() { return TableManager::Get<DesignCollectionGroup>(); }

int CountOfFirstGroup(eType type) { return BookGroups().GetCollections(ToInt(type)).Count(); }

// The tests run from the smallest unit up, and the first that fits wins: 90 minutes is at least an
// hour but under a day, so it gets the hours text. A span that has run out, negative ones
// included, gets the text for ending now.
std::string TimeLeftText(TimeSpan left) {
    if (left.TotalMinutes() < 1) return Tables().String(kTextEndsNow);
    if (left.TotalHours() < 1) return Format(Tables().String(kTextMinutesLeft), left.TotalMinutes());
    if (left.TotalDays() < 1) return Format(Tables().String(kTextHoursLeft), left.TotalHours());
    return Format(Tables().String(kTextDaysLeft), left.TotalDays());
}

/// For scripts: the tab's number.
constexpr auto kInitWithTab = [](PopupCollection& popup, const auto& words) {
    popup.InitPopup(static_cast<eType>(ParseInt(words.Get(0, "1"))));
};

}  // namespace

REGISTER_POPUP_WITH(PopupCollection, kInitWithTab);

// Each test works on the result of the one before, so the order of lines is the order of fallback.
// With no heroes, no monsters and 3 special collections, a wish for eCharacter ends at eSpecial.
// The chain never goes back to an earlier tab, and eEvent is its end, taken without a count.
eType PopupCollection::StartingTab(eType wanted, const std::function<int(eType)>& countOf) {
    eType tab = wanted;
    if (tab == eType::eCharacter && countOf(tab) == 0) tab = eType::eMonster;
    if (tab == eType::eMonster && countOf(tab) == 0) tab = eType::eSpecial;
    if (tab == eType::eSpecial && countOf(tab) == 0) tab = eType::ePerfect;
    if (tab == eType::ePerfect && countOf(tab) == 0) tab = eType::eEvent;
    return tab;
}

// Spreads conditions evenly over the gauge's width, then shifts the marker. With a top of 30 each
// unit is 20 wide, so condition 10 lies at 200 - 13 + 8 = 195, and the last marker, at 30, lies at
// 600 - 13 = 587.
float PopupCollection::MarkerX(int condition, int top, bool isLast) {
    const float step = kGaugeWidth / static_cast<float>(top);
    return step * static_cast<float>(condition) - 13.0f + (isLast ? 0.0f : 8.0f);
}

// Counts claimed collections over all groups of the type, not just those in the list on show. Ids
// that the tables do not know are passed over.
int PopupCollection::TakenOfType(eType type) {
    int taken = 0;
    for (const int id : GameData::Instance()._collectionRewards) {
        const auto collection = BookGroups().GetCollection(id);
        const auto group = collection ? BookGroups().Get(collection->_collectionGruopId) : nullptr;
        if (group && group->_type == ToInt(type)) ++taken;
    }
    return taken;
}

void PopupCollection::InitPopup(eType tab) {
    Grid& tabs = Find<Grid>("Filter");
    for (const TabInfo& info : kTabs) {
        const bool isShown =
            info.tab == eType::eEvent ? CollectionFunc::isEventExists() : CountOfFirstGroup(info.tab) > 0;
        View(tabs).Show(info.button, isShown);
    }
    tabs.Reposition();
    // Made before UpdateTab, because the rows drawn there hand this tool tip to their item cards.
    _itemToolTip = BaseCardToolTip::AddAbove<ItemCardToolTip>(GetNode(), 5);
    UpdateTab(StartingTab(tab, &CountOfFirstGroup));
}

void PopupCollection::UpdateTab(eType tab) {
    // A click on the open tab ends here, so its list is not rebuilt.
    if (tab == _tab) return;
    _tab = tab;
    // Has to be set before UpdateList, since both the gauge and the choice of scroll view depend
    // on this group.
    _designCollectionGroup = BookGroups().GetWithTimeAndType(ToInt(tab));
    for (const TabInfo& info : kTabs) {
        const View button(Find("Filter").Find(info.button));
        button.Show("On", info.tab == tab);
        button.Show("Off", info.tab != tab);
    }
    const bool isEventOpen = CollectionFunc::isEventExists();
    Show("Filter/Event/New", isEventOpen);
    Show("NoEvent", tab == eType::eEvent && !isEventOpen);
    const auto* info = std::ranges::find(kTabs, tab, &TabInfo::tab);
    SetText("Saying/Saying", Tables().String(info != kTabs.end() ? info->caption : 0));
    UpdateList(true);
}

// With initPos the scroll view is set up anew from the row layout; without it only the rows and
// their number are refreshed, as after a single claim.
void PopupCollection::UpdateList(bool initPos) {
    _viewList = BookGroups().GetCollectionsWithTime(ToInt(_tab));
    bool isReward = false;
    int rewardCount = 0, rewardAbleCount = 0;
    CollectionFunc::CalcCollection(_viewList, isReward, rewardCount, rewardAbleCount);
    const std::string count = Format(Tables().String(kTextCount), _viewList.Count());
    const std::string taken = Format(Tables().String(kTextTaken), rewardCount);
    // Both layouts get the texts, since GetCurScrollView decides only later which of them is
    // visible.
    SetText("CountLabel", count);
    SetText("List_CompleteGauge/CompleteGauge/CountLabel", count);
    SetText("CountLabel/NowCountLabel", taken);
    SetText("List_CompleteGauge/CompleteGauge/CountLabel/NowCountLabel", taken);
    UpdateGauge(rewardCount);
    // Sorted before the rows are bound, because a row finds its collection by position in
    // _viewList.
    std::ranges::sort(_viewList, &DesignCollectionData::Sort);

    ScrollView& scrollView = GetCurScrollView();
    // Holds only the popup and an index, so a row drawn later reads _viewList as it is then.
    const auto row = [this](Node& item, int, int realIndex) { UpdateItem(item, realIndex); };
    if (initPos) {
        Util::SetupWrapContentItem(scrollView, *FindAsset<Layout>("Prefab/Object/Prefab_CollectionList2"),
                                   _viewList.Count(), row);
    } else {
        Util::UpdateWrapContentItem(scrollView, _viewList.Count(), row);
    }
}

// More than a getter: it also switches between the plain layout and the one with the gauge, which
// is used when the group has stage rewards.
ScrollView& PopupCollection::GetCurScrollView() {
    const bool withGauge = _designCollectionGroup && BookGroups().IsExistReward(_designCollectionGroup->_id);
    Show("CountLabel", !withGauge);
    Show("List", !withGauge);
    Show("List_CompleteGauge", withGauge);
    return Find<ScrollView>(withGauge ? "List_CompleteGauge/List/ScrollView" : "List/ScrollView");
}

// Old markers go first, even when the new group has no gauge, or those of the former tab would
// remain.
void PopupCollection::UpdateGauge(int curCount) {
    for (const auto& marker : objCompleteRewards) {
        if (marker) marker->DestroyNow();
    }
    objCompleteRewards.clear();
    if (!_designCollectionGroup || !BookGroups().IsExistReward(_designCollectionGroup->_id)) return;
    const auto& steps = _designCollectionGroup->_completeRewards;
    // The highest condition is the full gauge, wherever it stands in the list: 6 taken of a top of
    // 20 fills 0.3.
    const int top = std::ranges::max(steps, {}, &DesignCollectionGroupData::DataReward::_condition)._condition;
    // Only a count below the top divides by it; no count is below a top of 0 or less, so such a gauge is full.
    SetValue("List_CompleteGauge/CompleteGauge/Progress",
             curCount < top ? static_cast<float>(curCount) / static_cast<float>(top) : 1.0f);

    const int takenOfType = TakenOfType(_tab);
    const auto& received = GameData::Instance()._collectionCompleteRewards;
    Node& markers = Find("List_CompleteGauge/CompleteGauge/Progress/Markers");
    // Counts from 1 because i is also the stage's index, compared with the claimed stages and
    // passed on through the marker's name.
    for (int i = 1; i <= steps.Count(); ++i) {
        const auto& step = steps[i - 1];
        Node& marker = Instantiate("Prefab/Object/Prefab_Collection_Reward", &markers);
        // OnCompleteReward splits this name again, so parts and order must agree: "12,3,2" is
        // group 12, tab 3, stage 2.
        marker.SetName(Format("{0},{1},{2}", _designCollectionGroup->_id, ToInt(_tab), i));
        marker.SetPosition({MarkerX(step._condition, top, i == steps.Count()), 0, 0});
        const View view(marker);
        view.SetText("Label", step._condition);
        const auto* claimed = received.Find(_designCollectionGroup->_id);
        // Exactly one of the three treasure pictures shows. For a condition of 10, 9 taken leaves
        // it closed and 10 opens it; a received stage shows as complete whatever the count.
        const bool isReceived = claimed && claimed->Any([&](const auto& stage) { return stage._index == i; });
        view.Show("Treasure_Complete", isReceived);
        view.Show("Treasure_Close", !isReceived && takenOfType < step._condition);
        view.Show("Treasure_Open", !isReceived && takenOfType >= step._condition);
        marker.Get<Button>().onClick.Set(this, &PopupCollection::OnCompleteReward);
        objCompleteRewards.Add(marker);
    }
}

void PopupCollection::UpdateItem(Node& row, int realIndex) {
    // The scroll view's index may be negative, so its size alone selects the collection. Rows past
    // the end hide their Root, and a row that is used again shows it again.
    const int index = std::abs(realIndex);
    const View view(row);
    if (index >= _viewList.Count()) return void(view.Hide("Root"));
    const DesignCollectionData& collection = *_viewList[index];
    // Claim reads the collection's id back from this name.
    row.SetName(Format("{0}", collection._id));
    view.Show("Root");
    ShowConditions(row.Find("Root/PositionCard/Grid"), collection);
    view.SetText("Root/NameLabel", Tables().String(collection._name));

    const auto group = BookGroups().Get(collection._collectionGruopId);
    const bool showsPeriod = _tab == eType::eEvent && group;
    view.Show("Root/EventPeriodLabel", showsPeriod);
    // Worked out when the row is drawn; the text does not count down by itself.
    if (showsPeriod) view.SetText("Root/EventPeriodLabel", TimeLeftText(group->_endTime - Util::GetCurrentTime()));

    Node& reward = row.Find("Root/FinalReward/ItemPosition");
    // The row may still hold a card from an earlier drawing. Only the first reward gets a card,
    // and none is added if the list is empty or the item is unknown.
    Util::RemoveChild(reward);
    if (!collection._rewards.empty() && Tables().GetDesignItem(collection._rewards[0]._type)) {
        AddCard<ItemCard>(reward).setCard(DisplayItem(collection._rewards[0]._type, collection._rewards[0]._value),
                                          CardType::Item_Normal, false, _itemToolTip.Get());
    }
    const View final(row.Find("Root/FinalReward"));
    // Claimed, claimable and unfinished exclude one another. A claimed collection keeps its mark
    // even if its conditions do not match now.
    final.Show("CompleteMark", collection._isReward);
    final.Show("AfterRewardBtn", collection._isReward);
    final.Show("GetRewardBtn", !collection._isReward && collection._isComplete);
    final.Show("BeforeReward", !collection._isReward && !collection._isComplete);
    // Uses the flags that CalcCollection wrote and the same range of types as MatchConditions, so
    // the label reads 3 of 3 just when a collection of three conditions is complete.
    const int met = collection._collects.CountIf([](const auto& wanted) {
        return wanted->_isMatch && wanted->_type >= ToInt(CollectType::eCharacter) &&
               wanted->_type <= ToInt(CollectType::eCatchPerfect);
    });
    final.SetText("BeforeReward/Label", Format(Tables().String(kTextMet), met, collection._collects.Count()));
}

void PopupCollection::ShowConditions(Node& grid, const DesignCollectionData& collection) {
    Util::RemoveChild(grid);
    for (const auto& wanted : collection._collects) {
        BaseCard* card = nullptr;
        bool isReleased = true;
        if (wanted->_type == ToInt(CollectType::eCharacter)) {
            // The card shows what is wanted, not what the player owns. Grade and level are raised
            // to at least 1, so a wanted grade of 0 is drawn as 1.
            auto hero = DisplayHero(wanted->_value, std::max(wanted->_grade, 1), std::max(wanted->_level, 1));
            hero->_enchantLevel = wanted->_enchant;
            card = &AddCard<CharacterCard>(grid);
            card->setCard(hero, CardType::Character_Normal);
            isReleased = Tables().GetDesignCharacter(wanted->_value)->IsAlbum();
        } else if (wanted->_type == ToInt(CollectType::eMonster) ||
                   wanted->_type == ToInt(CollectType::eCatchPerfect)) {
            card = &AddCard<MonsterCard>(grid);
            card->setCard(DisplayMonster(wanted->_value, wanted->_enchant), CardType::Monster_Normal);
            // A eCatchPerfect condition always counts as released, so its card is never hidden
            // behind the question mark.
            isReleased = wanted->_type == ToInt(CollectType::eCatchPerfect) ||
                         TableManager::Get<DesignMonster>().GetMonster(wanted->_value)->IsAlbum();
        }
        if (!card) continue;
        const View view(*card);
        view.Show("On/Complete", wanted->_isMatch);
        // A matched condition stays face up even when the hero or monster is not in the album;
        // only an unmatched one is covered.
        if (!wanted->_isMatch && !isReleased) {
            view.Hide("On");
            view.Show("Off");
            view.Show("Off/QuestionMark");
        }
    }
    grid.Get<Grid>().Reposition();
}

void PopupCollection::OnCompleteReward(Button& button) {
    Log::Normal(Format("PopupCollection.OnCompleteReward - {0}", button.GetNode().Name()));
    // The name must give exactly three parts. The middle one is not read, because the open tab is
    // known from _tab.
    const auto parts = Split(button.GetNode().Name(), ',', EmptyPieces::Drop);
    if (parts.Count() != 3) return;
    const auto groupId = TryParseInt(parts[0]);
    const auto index = TryParseInt(parts[2]);
    if (!groupId || !index) return;
    Popups().Show<PopupCollectionCompleteReward>().InitPopup(*groupId, _tab, *index);
}

void PopupCollection::Message(Button& button) {
    const std::string& name = button.Name();
    if (name == "No" || name == "Close") {
        // The world, the other world and the dimension fragment redraw their menu's mark; the library does not.
        SceneBase* scene = SceneDirector::GetCurScene();
        if (scene && !SceneDirector::IsScene("Library")) scene->UpdateCollection();
        return Close();
    }
    for (const TabInfo& info : kTabs) {
        if (name == info.button) return UpdateTab(info.tab);
    }
    if (name == "GetRewardBtn") Claim(button);
}

void PopupCollection::Claim(Button& button) {
    // Climbs three levels in all, from the button through FinalReward and Root to the row that
    // bears the id. Another nesting in the layout would need another number of steps here.
    const Node* row = button.GetNode().Parent();
    for (int level = 0; row && level < 2; ++level) row = row->Parent();
    const auto id = row ? TryParseInt(row->Name()) : std::nullopt;
    if (!id) return;
    // An event can end while its rows are still on screen, so the collection is looked up by time
    // once more. If it is gone, the player is told and the list is rebuilt instead of a request
    // being sent.
    if (!BookGroups().GetCollectionWithTime(*id)) {
        MsgBox::Tell(Texts::kEventChanged, WhileAlive([this] { UpdateList(true); }));
        return;
    }
    SendRequest<WWWCollectionReward>([&](auto& input) { input._collectionId = *id; }, &button);
}
