#include "design/table_manager.h"
#include "features/other_world/popup_other_world_fort_clear.h"
#include "model/item.h"
#include "state/inventory.h"
#include "support/game/screens.h"
#include "ui/popup/popup_manager.h"

namespace {
namespace fort_clear {

using FortClearSettings = ScreenTest;

// The ticket label follows the filters only: tickets that came meanwhile show at the next filter press, not when the
// dissipation is asked for.
TEST_F(FortClearSettings, TheTicketLabelFollowsOnlyTheFilters) {
    auto& popup = Popups().Show<PopupOtherWorldFortClearSetting>(PopupAnimation::None, false);
    popup.InitPopupMulti();
    const Label& label = popup.Find<Label>("Dissipation/Label");
    const std::string before = label.Text();

    auto tickets = MakeShared<Item>();
    tickets->_idx = 1;
    tickets->_designId = Tables().GameConfigInt("OTHER_FORTCLEARTICKET");
    tickets->_count = 4;
    Inventory::Instance().AddItem(tickets);
    popup.Message(popup.Find<Button>("Dissipation/DissipationBtn"));
    EXPECT_EQ(label.Text(), before);

    popup.Message(popup.Find<Button>("Dissipation/DissipationOption/Filter/Button2"));
    EXPECT_NE(label.Text(), before);
    EXPECT_NE(label.Text().find('4'), std::string::npos) << label.Text();
}

}  // namespace fort_clear
}  // namespace
