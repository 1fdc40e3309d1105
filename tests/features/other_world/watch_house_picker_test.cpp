#include "design/core/heroes/design_character.h"
#include "design/feature/other_world/design_guard_post.h"
#include "design/table_manager.h"
#include "features/other_world/popup_watch_house.h"
#include "model/character.h"
#include "net/web/web_connector.h"
#include "state/inventory.h"
#include "state/records/other_world.h"
#include "support/game/screens.h"
#include "ui/popup/popup_manager.h"

namespace {
namespace watch_house_picker {

using WatchHousePicker = ScreenTest;

// The picker's list shows the heroes' new marks, and the heroes it has shown are new no longer.
TEST_F(WatchHousePicker, TheHeroesShownAreNewNoLonger) {
    auto hero = Character::Create(1);
    hero->_idx = 11;
    hero->_isNew = true;
    Inventory::Instance()._characterList.Set(hero->_idx, hero);
    auto post = MakeShared<GuardPost>();
    post->_idx = 7;
    post->_guardpostId = post->_guardpostLevel = 1;
    Inventory::Instance()._guardPostList.Set(post->_idx, post);

    auto& picker = Popups().Show<PopupWatchHouseCharacter>(PopupAnimation::None, false);
    picker.InitPopup(post->_idx);
    Settle();
    picker.CloseNow();
    RunFrames(2);
    EXPECT_FALSE(hero->_isNew);
}

/// A hero of the sample's of that design, held by the player.
Shared<Character> Hold(int designId, std::int64_t idx) {
    auto hero = Character::Create(designId);
    hero->_idx = idx;
    Inventory::Instance()._characterList.Set(idx, hero);
    return hero;
}

Shared<GuardPost> Post(std::int64_t watcherIdx) {
    auto post = MakeShared<GuardPost>();
    post->_idx = 7;
    post->_guardpostId = post->_guardpostLevel = 1;
    post->_charIdx = watcherIdx;
    Inventory::Instance()._guardPostList.Set(post->_idx, post);
    return post;
}

// The picker's list lies on a layer of its own at the popup's depth, and a picker set up again keeps it there.
TEST_F(WatchHousePicker, TheListIsRaisedByThePopupsDepthOnce) {
    Hold(1, 21);
    const auto post = Post(0);
    auto& picker = Popups().Show<PopupWatchHouseCharacter>(PopupAnimation::None, false);
    for (int setUp = 1; setUp <= 2; ++setUp) {
        picker.InitPopup(post->_idx);
        Settle();
        const Panel& list = picker.Find<ScrollView>("PositionCharacterList/CharacterList/ScrollView").GetPanel();
        EXPECT_TRUE(list.HasOwnDepth()) << setUp;
        EXPECT_EQ(list.Depth(), picker.GetNode().Get<Panel>().Depth()) << setUp;
    }
}

// A searcher's three stat rows are filled with its base values; another hero's are shown as they stand, its gain
// labels with them.
TEST_F(WatchHousePicker, OnlyASearchersStatRowsAreFilled) {
    constexpr int kSearcher = 7, kFighter = 1;
    const auto searcher = Hold(kSearcher, 21);
    Hold(kFighter, 22);
    const auto post = Post(searcher->_idx);
    auto& picker = Popups().Show<PopupWatchHouseCharacter>(PopupAnimation::None, false);
    picker.InitPopup(post->_idx);
    Settle();
    const Node& rows = picker.Find("Character");
    const int bases[] = {searcher->getMobilityBase(), searcher->getLuckyBase(), searcher->getSearchBase()};
    for (int i = 1; i <= 3; ++i) {
        EXPECT_EQ(rows.Find<Label>(Format("StaticLabel{0}/Stat{0}", i)).Text(), Format("{0:N0}", bases[i - 1]));
        // The sample's searcher gains nothing over its base.
        EXPECT_FALSE(rows.Find(Format("StaticLabel{0}/PlusStat{0}", i)).IsActive()) << i;
    }

    post->_charIdx = 22;
    picker.InitPopup(post->_idx);
    Settle();
    for (int i = 1; i <= 3; ++i) {
        EXPECT_EQ(rows.Find<Label>(Format("StaticLabel{0}/Stat{0}", i)).Text(), Format("{0:N0}", bases[i - 1]));
        EXPECT_TRUE(rows.Find(Format("StaticLabel{0}/Stat{0}", i)).IsActive()) << i;
        EXPECT_TRUE(rows.Find(Format("StaticLabel{0}/PlusStat{0}", i)).IsActive()) << i;
    }
}

// The watch house writes its watcher's three totals as they are, with no grouping of thousands.
TEST_F(WatchHousePicker, TheWatchHouseShowsItsWatchersPlainTotals) {
    WebConnector::init();  // the tutorial's report waits in its queue
    auto design = Tables().GetDesignCharacter(1);
    ASSERT_TRUE(design);
    design->_mobility = 2500;
    const auto watcher = Hold(1, 21);
    const auto post = Post(watcher->_idx);
    auto tile = MakeShared<OtherWorldTile>();
    tile->_tileId = 103;
    tile->_guardpostIdx = post->_idx;
    ASSERT_GE(watcher->getMobility(), 1000);

    auto& popup = Popups().Show<PopupWatchHouse>(PopupAnimation::None, false);
    popup.InitPopup(tile);
    Settle();
    const int totals[] = {watcher->getMobility(), watcher->getLucky(), watcher->getSearch()};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(popup.Find<Label>(Format("BottomInfo/Character/Stat{0}", i + 1)).Text(), std::to_string(totals[i]));
    }
}

// A post of six tiles takes the wide layout, whose slots hold those six: the revealed ones lit, the others dark, and
// no slot for a tile the post does not watch.
TEST_F(WatchHousePicker, SixWatchedTilesFillTheWideLayout) {
    WebConnector::init();  // the tutorial's report waits in its queue
    constexpr int kSixTilePost = 3;
    const auto design = Tables().getGuardPost(kSixTilePost);
    ASSERT_TRUE(design);
    const List<int> watched = design->_groupTileList;
    ASSERT_EQ(watched.Count(), 6);
    auto post = Post(0);
    post->_guardpostId = kSixTilePost;
    auto tile = MakeShared<OtherWorldTile>();
    tile->_tileId = watched[1];
    tile->_guardpostIdx = post->_idx;
    for (const int revealed : {watched[0], watched[1], watched[3]}) {
        auto known = MakeShared<OtherWorldTile>();
        known->_tileId = revealed;
        Inventory::Instance().SetOtherWorldTile(known);
    }

    auto& popup = Popups().Show<PopupWatchHouse>(PopupAnimation::None, false);
    popup.InitPopup(tile);
    Settle();
    EXPECT_FALSE(popup.Find("AreaPosition").IsActive());
    const Node& layout = popup.Find("AreaPosition10");
    EXPECT_TRUE(layout.IsActive());
    ASSERT_EQ(layout.ChildCount(), watched.Count());
    for (int i = 0; i < layout.ChildCount(); ++i) {
        SCOPED_TRACE(i);
        const Node& area = layout.Child(i).Find(Format("Area{0}", i + 1));
        const bool isRevealed = i == 0 || i == 1 || i == 3;
        EXPECT_EQ(area.Find("On").IsActive(), isRevealed);
        EXPECT_EQ(area.Find("Off").IsActive(), !isRevealed);
    }
}

}  // namespace watch_house_picker
}  // namespace
