/*
 * Follows a collection from what the player obtains to its notice: UpdateCollection records the
 * hero and queues a notice when a collection becomes complete, and the notice cards later leave
 * the screen by themselves. Progress and claimed rewards live in GameData, part of which the first
 * test sets directly.
 */
#include "features/collections/collection_func.h"

#include "features/collections/collection_quick_notices.h"
#include "state/game_data.h"
#include "support/game/screens.h"

namespace {

using CollectionProgress = ScreenTest;

TEST_F(CollectionProgress, TheBestSeenCountsAndOnlyANewRewardIsAnnounced) {
    GameData& account = GameData::Instance();
    const auto obtain = [](int hero, int grade, int level) {
        CollectionFunc::UpdateCollection(CollectionFunc::eCollectType::eCharacter, hero, grade, level, 0);
    };
    obtain(4, 2, 10);
    obtain(4, 1, 1);
    obtain(5, 2, 10);
    obtain(6, 2, 9);
    EXPECT_FALSE(CollectionFunc::isRewardExists());
    // Grade and level are each kept at their best: hero 6, seen at grade 2 level 9 and now at
    // grade 1 level 10, counts as 2 and 10, which completes the set.
    obtain(6, 1, 10);
    EXPECT_EQ(account._collectionQuickNoticeData.Count(), 1);

    // Collection 1 counts as already claimed, so heroes 1, 2 and 3 bring no second notice.
    account._collectionRewards = {1};
    for (const int hero : {1, 2, 3}) obtain(hero, 1, 1);
    EXPECT_EQ(account._collectionQuickNoticeData.Count(), 1);

    account._catchMonsterPerfectList = {101, 102};
    EXPECT_EQ(CollectionFunc::getRewardCount(), 2);
}

TEST_F(CollectionProgress, ANoticeLeavesAfterThreeSecondsOrWhenClosed) {
    const auto show = [](std::string_view layout) {
        const Handle<Node> card = Instantiate(layout, &Engine::Instance().SceneRoot());
        card->Add<CollectionQuickNoticeInfo>().InitInfo();
        return card;
    };
    const Handle<Node> left = show("Prefab/Object/CollectionQuickNotice"),
                       closed = show("Prefab/Object/TitleQuickNotice");
    TapSettled(closed->Find("Close"));
    Settle();
    EXPECT_TRUE(left && !closed);
    RunSeconds(3);
    EXPECT_FALSE(left);
}

// Only a notice that claims something waits for a press held on it; these leave on time under a finger.
TEST_F(CollectionProgress, ANoticeLeavesOnTimeUnderAPressHeldOnIt) {
    const struct {
        const char* layout;
        QuickNoticeCard& (*add)(Node&);
    } cases[] = {{"Prefab/Object/CollectionQuickNotice",
                  [](Node& card) -> QuickNoticeCard& { return card.Add<CollectionQuickNoticeInfo>(); }},
                 {"Prefab/Object/TitleQuickNotice",
                  [](Node& card) -> QuickNoticeCard& { return card.Add<TitleQuickNoticeInfo>(); }}};
    for (const auto& [layout, add] : cases) {
        SCOPED_TRACE(layout);
        const Handle<Node> card = Instantiate(layout, &Engine::Instance().SceneRoot());
        add(*card).InitInfo();
        Settle();
        const Vec2 held = card->Find("Close").WorldPosition().Flat();
        SendInput({InputEvent::Kind::PointerDown, held});
        RunSeconds(4);
        EXPECT_FALSE(card);
        // The card is gone by now, so the release uses the stored position; without a release the
        // press would reach into the next case.
        SendInput({InputEvent::Kind::PointerUp, held});
    }
}

}  // namespace
