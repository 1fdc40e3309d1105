#include "app/scene_director.h"
#include "features/modes/library_manager.h"
#include "features/tutorial/tutorial.h"
#include "state/game_data.h"
#include "state/inventory.h"
#include "support/game/screens.h"
#include "ui/cards/cards.h"
#include "ui/popup/popup_manager.h"

namespace {

using Celebrations = ScreenTest;

// A scene that queued an honour change before its battle result: the celebration hands the queue back to the scenes
// that wait for it, and the corridor's result stays for its own reward popup to lead on.
TEST_F(Celebrations, TheHonourCelebrationContinuesOnlyTheQueuesThatWaitForIt) {
    const struct {
        const char* scene;
        PopupType result;
        bool isShown;
    } cases[] = {{"Library", PopupType::DimensionRewardGet, true},
                 {"DimensionCorridor", PopupType::CorridorReward, false}};
    for (const TutorialGroup group : {TutorialGroup::HonorLevelUp, TutorialGroup::DimensionCorridor_First})
        Inventory::Instance().AddTutorial(static_cast<int>(group));
    for (const auto& [scene, result, isShown] : cases) {
        SCOPED_TRACE(scene);
        GameData& account = GameData::Instance();
        account._prevHonorPoint = 100;
        account.honorPoint = 300;
        account._isHonorChange = true;
        const List<Shared<Item>> rewards = {DisplayItem(1, 500)};
        account._corridorRewardList = rewards;
        LibraryManager::Instance()._libraryRewardList = rewards;
        // The library is entered on a book.
        LibraryManager::Instance()._libraryId = 1;
        Engine::Instance().LoadScene(scene);
        RunFrames(3);
        SceneDirector::GetCurScene()->EnterScene();
        RunSeconds(1);
        ASSERT_TRUE(Popups().IsOpenPopup(PopupType::RankUp));
        RunSeconds(8);
        EXPECT_FALSE(Popups().IsOpenPopup(PopupType::RankUp));
        EXPECT_EQ(Popups().IsOpenPopup(result), isShown);
        Popups().CloseAllPopup();
        Settle();
    }
}

}  // namespace
