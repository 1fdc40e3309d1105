#include "features/other_world/other_world_scene.h"

#include "app/scene_director.h"
#include "features/mail/mailbox_endpoints.h"
#include "features/other_world/popup_fortress.h"
#include "net/web/web_connector.h"
#include "platform/engine/input.h"
#include "state/game_data.h"
#include "state/records/rewards.h"
#include "support/game/screens.h"
#include "ui/popup/popup_manager.h"

namespace {

using Effect = OtherWorldScene::ShowEffect;

/// A city of the other world, with nothing due, so that each case queues only what it sets.
class OtherWorldSceneTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        GameData::Instance()._otherWorldID = GameData::Instance()._otherWorldCityID = 1;
        Engine::Instance().LoadScene("OtherWorld");
        RunFrames(3);
    }
    void TearDown() override {
        for (auto* www : WebConnector::Instance().GetNode().GetAllInChildren<WWWData>()) www->Dispose();
    }
    static OtherWorldScene& Scene() { return *OtherWorldScene::Current(); }
    /// A change of scene that waits for a request in flight, and the back key pressed twice meanwhile.
    static void BackTwiceDuringAChangeTo(std::string_view scene) {
        WebConnector::init();  // requests wait in their queue; this also forgets the account's place
        GameData::Instance()._otherWorldID = GameData::Instance()._otherWorldCityID = 1;
        SendRequest<WWWGetStorageCount>();
        SceneDirector::ChangeScene(scene, SceneDirector::LoadingType::Normal);
        for (int press = 0; press < 2; ++press) {
            InputState::Instance().Post({.kind = InputEvent::Kind::KeyDown, .key = Key::Back});
            RunFrames(2);
        }
    }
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
TEST_F(OtherWorldSceneTest, ASkipRewardThatClosesPlaysTheHeadAtOnceAndTheNextAfterTheCheck) {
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
TEST_F(OtherWorldSceneTest, ATutorialThatEndsMovesTheQueueOnOverAnOpenRewardPopup) {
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

// The back key still reaches the scene while a change of scene waits for the request queue. A change to a city picked
// in the chooser keeps that city, so that the scene it loads is of a world; a change to anywhere else leaves the other
// world behind, as the back key asks.
TEST_F(OtherWorldSceneTest, TheBackKeyDuringAChangeToAnotherCityKeepsTheCity) {
    BackTwiceDuringAChangeTo("World");
    EXPECT_EQ(SceneDirector::GetLastScene(), "OtherWorld");
    EXPECT_EQ(GameData::Instance()._otherWorldID, 1);
    EXPECT_EQ(GameData::Instance()._otherWorldCityID, 1);
}

TEST_F(OtherWorldSceneTest, TheBackKeyDuringAChangeToTheTownLeavesTheOtherWorld) {
    BackTwiceDuringAChangeTo("Town");
    EXPECT_EQ(SceneDirector::GetLastScene(), "Town");
    EXPECT_EQ(GameData::Instance()._otherWorldID, 0);
    EXPECT_EQ(GameData::Instance()._otherWorldCityID, 0);
}

}  // namespace
