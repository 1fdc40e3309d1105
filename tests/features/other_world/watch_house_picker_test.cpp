#include "features/other_world/popup_watch_house.h"
#include "model/character.h"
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

}  // namespace watch_house_picker
}  // namespace
