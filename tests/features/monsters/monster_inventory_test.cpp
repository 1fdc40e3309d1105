#include "features/monsters/popup_monster.h"
#include "state/inventory.h"
#include "support/game/screens.h"
#include "ui/cards/lists/monster_list.h"
#include "ui/cards/tool_tips/tool_tips.h"
#include "ui/popup/popup_manager.h"

namespace {

using MonsterInventoryTest = ScreenTest;

// The skill tool tip lies above the list's scroll view, which lies at the popup's depth, and the battle-stat tool
// tip five above the popup.
TEST_F(MonsterInventoryTest, TheToolTipsAreRaisedAboveTheListAndThePopup) {
    Inventory::Instance().Clear();
    auto& popup = Popups().Show<PopupMonster>(PopupAnimation::None, false);
    popup.InitPopup();
    const int depth = popup.GetNode().Get<Panel>().Depth();
    EXPECT_EQ(popup.getMonsterList().getScrollView().GetPanel().Depth(), depth);
    EXPECT_EQ(popup.GetNode().Get<SkillCardToolTip>()._panelDepth, depth + 10);
    EXPECT_EQ(popup.GetNode().Get<BattleStatToolTip>()._panelDepth, depth + 15);
    Popups().CloseAllPopup();
    Settle();
}

}  // namespace
