#include "features/other_world/other_world_scene.h"
#include "features/other_world/popup_fortress.h"
#include "state/game_data.h"
#include "state/records/rewards.h"
#include "support/game/screens.h"
#include "ui/popup/popup_manager.h"

namespace {

using Effect = OtherWorldScene::ShowEffect;

/// The other world, entered with nothing due, so that each case queues only what it sets.
class ArrivalEffects : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        GameData::Instance()._otherWorldID = GameData::Instance()._otherWorldCityID = 1;
        Engine::Instance().LoadScene("OtherWorld");
        RunFrames(3);
    }
    static OtherWorldScene& Scene() { return *OtherWorldScene::Current(); }
    static void DueNoticeAndUnionNotice() {
        GameData& account = GameData::Instance();
        account._otherWorldIsNew = true;
        account._unionNotiDataList.emplace_back();
    }
    static void DueFortressReward() {
        auto& line = *GameData::Instance()._fortressRewardList.emplace_back(MakeShared<FortressReward>());
        line._itemId = 1;
        line._itemCount = 10;
    }
};

// The popup asks for the queue twice, and each run takes the head as it then stands: one after 0.1 s, one after 0.3 s.
TEST_F(ArrivalEffects, ASkipRewardThatClosesPlaysTheHeadAtOnceAndTheNextAfterTheCheck) {
    DueNoticeAndUnionNotice();
    auto& popup = Popups().Show<PopupFortressBattleSkipReward>(PopupAnimation::None);
    popup.InitPopup({});
    popup.Message(popup.Find<Button>("Close"));
    EXPECT_EQ(Scene().GetEffectList(), (List<Effect>{Effect::NewEvent, Effect::UnionQuickNotice}));

    RunSeconds(0.15f);
    EXPECT_EQ(ToastText(), Tables().String(53686));
    EXPECT_EQ(Scene().GetEffectList(), List<Effect>{Effect::UnionQuickNotice});
    RunSeconds(0.2f);
    EXPECT_TRUE(Scene().GetEffectList().empty());
}

// A tutorial that ends moves the queue on even while an effect's popup is still open: the next opens on top of it.
TEST_F(ArrivalEffects, ATutorialThatEndsMovesTheQueueOnOverAnOpenRewardPopup) {
    DueFortressReward();
    DueNoticeAndUnionNotice();
    Scene().CheckEffect();
    RunSeconds(0.35f);
    ASSERT_TRUE(Popups().IsOpenPopup(PopupType::FortressBattleReward));
    EXPECT_EQ(Scene().GetEffectList(), (List<Effect>{Effect::NewEvent, Effect::UnionQuickNotice}));

    Scene().EndEffectTutorial(TutorialGroup::TouchWatchHouse);
    RunSeconds(0.15f);
    EXPECT_EQ(ToastText(), Tables().String(53686));
    EXPECT_EQ(Scene().GetEffectList(), List<Effect>{Effect::UnionQuickNotice});
    EXPECT_TRUE(Popups().IsOpenPopup(PopupType::FortressBattleReward));
}

}  // namespace
