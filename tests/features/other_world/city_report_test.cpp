#include <gtest/gtest.h>

#include "design/table_manager.h"
#include "features/other_world/popup_world_map.h"
#include "foundation/texts.h"
#include "support/game/screens.h"
#include "ui/popup/popup_manager.h"

namespace {

class CityReport : public ScreenTest {};

// The full storage is told of before the city is looked for: a marker whose city the player state does not hold still
// says why nothing can be collected.
TEST_F(CityReport, AFullStorageIsToldOfBeforeTheCityIsLookedFor) {
    SetGameConfig("ITEMINVENTORY_DEFAULT", "0");
    auto& chooser = Popups().Show<PopupWorldMap>(PopupAnimation::None, false);
    chooser.InitPopup();
    Node& marker = chooser.Find("UI/Marker1");
    marker.Get<CompOtherWorldReport>().Message(marker.Find<Button>("On/Report1/Collect"));
    EXPECT_EQ(ToastText(), Tables().String(Texts::kStorageFullForReport));
}

}  // namespace
