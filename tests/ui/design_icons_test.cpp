/*
 * Draws intimacy and dungeon icons on bare test nodes and checks text, bar value and badge count
 * against design data set to known numbers.
 */
#include "ui/design_icons.h"

#include "design/feature/dungeon/design_dungeon.h"
#include "design/feature/world/design_world.h"
#include "support/game/screens.h"

namespace {

using DesignIcons = ScreenTest;

TEST_F(DesignIcons, IntimacyIsShownWithinItsStep) {
    // The row is changed in the table itself, as ChangeIntimacyValue is given only its index.
    DesignWorldData& area = *TableManager::Get<DesignWorld>()._rows.front();
    std::tie(area._needIntimacyPoint1, area._needIntimacyPoint2, area._needIntimacyPoint3, area._needIntimacyPoint4) =
        std::tuple{10, 30, 60, 100};
    Node& bar = BuildLayout("<Progress text='-'/>");
    // Points count from the last threshold reached: 15 lies 5 into the 20 from 10 to 30, and 60
    // already opens the step to 100.
    for (const auto& [points, text, value] :
         {std::tuple{0, "0 / 10", 0.0f}, {15, "5 / 20", 0.25f}, {60, "0 / 40", 0.0f}, {100, "Max", 1.0f}}) {
        ChangeIntimacyValue(area._index, points, bar.Find<Label>("Label"), bar.Get<Slider>());
        EXPECT_EQ(bar.Find<Label>("Label").Text(), text);
        EXPECT_EQ(bar.Get<Slider>().Value(), value);
    }
}

TEST_F(DesignIcons, AReusedDungeonIconKeepsOneBadgeAtMost) {
    DesignDungeonData dungeon = *TableManager::Get<DesignDungeon>()._rows.front();
    Node& icon = BuildLayout("<Sprite/>");
    // Grades 2 and 3 show one badge each, so the second must replace the first; grade 1 takes it
    // away.
    for (const auto& [grade, badges] : {std::pair{2, 1}, {3, 1}, {1, 0}}) {
        dungeon._dungeonGrade = grade;
        SetDungeonIcon(dungeon, icon.Get<Sprite>());
        EXPECT_EQ(icon.ChildCount(), badges);
    }
}

}  // namespace
