#include "app/scene_director.h"
#include "features/gacha/gatcha_scene.h"
#include "features/gacha/popup_item_gacha_reward.h"

#include "model/item.h"
#include "support/game/screens.h"
#include "ui/cards/cards.h"
#include "ui/popup/popup_manager.h"

namespace {

/// The steps of the all-open wave until every result is turned, each as the slots it turns.
List<List<int>> Wave(int resultCount) {
    List<List<int>> steps;
    int turned = 0;
    for (int step = 0; turned < resultCount && step < 100; ++step) {
        steps.Add(PopupItemGachaResult::WaveSlots(step, resultCount));
        turned += steps.back().Count();
    }
    return steps;
}

TEST(ItemReveal, TheWaveRunsDiagonallyAndTurnsEachResultOnce) {
    EXPECT_EQ(Wave(1), (List<List<int>>{{0}}));
    const auto ten = Wave(10);
    ASSERT_EQ(ten.Count(), 10);
    for (int step = 0; step < 10; ++step) EXPECT_EQ(ten[step], List<int>{step});

    // Two lines, five in the second: the empty slots 15 to 19 are never visited.
    const auto fifteen = Wave(15);
    ASSERT_EQ(fifteen.Count(), 10);
    EXPECT_EQ(fifteen[0], List<int>{0});
    EXPECT_EQ(fifteen[1], (List<int>{1, 10}));
    EXPECT_EQ(fifteen[5], (List<int>{5, 14}));
    EXPECT_EQ(fifteen[6], List<int>{6});
    List<int> all;
    for (const auto& step : fifteen) all.Append(step);
    std::ranges::sort(all);
    for (int slot = 0; slot < 15; ++slot) EXPECT_EQ(all[slot], slot);
    EXPECT_EQ(all.Count(), 15);

    // Three lines: the third begins two steps after the first.
    EXPECT_EQ(PopupItemGachaResult::WaveSlots(2, 21), (List<int>{2, 11, 20}));
}

class ItemRevealScreen : public ScreenTest {
protected:
    void TearDown() override { Popups().CloseAllPopup(); }

    static PopupItemGachaResult& Open(int results) {
        List<Shared<Item>> items;
        for (int i = 0; i < results; ++i) items.Add(DisplayItem(1001, 1));
        auto& popup = Popups().Show<PopupItemGachaResult>(PopupAnimation::None);
        popup.InitPopup(items);
        return popup;
    }
    static const Node& Slot(const PopupItemGachaResult& popup, int index) {
        return popup.Find(Format("ItemLine_Group/ItemLine{0}/Prefab_ItemGachaItem{1}", index / 10 + 1, index % 10 + 1));
    }
    static bool IsFaceDown(const PopupItemGachaResult& popup, int index) {
        const Node& slot = Slot(popup, index);
        return slot.IsActiveInHierarchy() && slot.Find("StartFx").IsActive() && !slot.Find("Open").IsActive();
    }
    static bool Shows(const PopupItemGachaResult& popup, std::string_view path) {
        return popup.Find(path).IsActiveInHierarchy();
    }
};

// The lines that hold results show whole; their other slots lie face down and are never turned.
TEST_F(ItemRevealScreen, ALineShowsAllItsSlotsAndOnlyResultsAreTurned) {
    PopupItemGachaResult& popup = Open(15);
    for (int slot = 0; slot < 20; ++slot) EXPECT_TRUE(IsFaceDown(popup, slot)) << slot;
    EXPECT_FALSE(Shows(popup, "ItemLine_Group/ItemLine3"));
    popup.Message(Slot(popup, 17).Get<Button>());
    EXPECT_TRUE(IsFaceDown(popup, 17));

    RunSeconds(3);
    popup.Message(popup.Find<Button>("AllOpen"));
    RunSeconds(3);
    for (int slot = 0; slot < 20; ++slot) EXPECT_EQ(IsFaceDown(popup, slot), slot >= 15) << slot;
    EXPECT_TRUE(popup.IsAllOpen());
    EXPECT_TRUE(Shows(popup, "Close"));
}

// With nothing to turn, the start clip still plays and the wave, once allowed, ends at once.
TEST_F(ItemRevealScreen, AnEmptyRevealWaitsForTheStartClip) {
    PopupItemGachaResult& popup = Open(0);
    EXPECT_FALSE(popup.IsAllOpen());
    EXPECT_TRUE(Shows(popup, "AllOpen"));
    EXPECT_FALSE(Shows(popup, "Close"));
    RunSeconds(3);
    EXPECT_FALSE(popup.IsAllOpen());
    popup.Message(popup.Find<Button>("AllOpen"));
    EXPECT_TRUE(popup.IsAllOpen());
    EXPECT_TRUE(Shows(popup, "Close"));
}

}  // namespace

// A touch that reaches the scene before any stage has asked for one plays nothing: the scene waits, and shows no
// result.
using GachaSceneScreen = ScreenTest;

TEST_F(GachaSceneScreen, ATouchBeforeAnyStageAskedForOnePlaysNothing) {
    Engine::Instance().LoadScene("Gatcha");
    RunFrames(3);
    auto& scene = *SceneDirector::GetCurScene<GatchaScene>();
    scene.EnterScene();
    ASSERT_EQ(scene.GetStep(), 0);
    scene.Message(scene.Root().Find<Button>("GatchaScene/Touch"));
    RunSeconds(3);
    EXPECT_EQ(SceneDirector::GetCurScene<GatchaScene>(), &scene);
    EXPECT_FALSE(Popups().IsOpenPopup(PopupType::ItemGachaResult));
    EXPECT_FALSE(Popups().IsOpenPopup(PopupType::CharacterGachaResult));
    EXPECT_FALSE(Popups().IsOpenPopup(PopupType::Character10GachaResult));
}
