#include "features/monsters/popup_monster_report.h"
#include "support/game/screens.h"
#include "support/game/world_fixture.h"
#include "ui/cards/monster_card.h"
#include "ui/popup/popup_manager.h"

namespace {

using MonsterReportTest = ScreenTest;

/// The cards shown on the report's lines, by their world ids, line by line.
List<List<int>> ShownLines(const PopupMonsterReport& report) {
    List<List<int>> lines;
    for (const Node* line : report.Find("ScrollView/Grid").Children()) {
        List<int> cards;
        for (const Node* holder : line->Children()) {
            if (!holder->IsActive()) continue;
            const auto* card = holder->TryGetInChildren<MonsterCard>();
            if (card) cards.Add(ParseInt(card->GetNode().Name()));
        }
        lines.Add(cards);
    }
    return lines;
}

TEST_F(MonsterReportTest, ListsEveryWaitingMonsterOnLinesOfSevenAndRedrawsWhenTheyGo) {
    auto& report = Popups().Show<PopupMonsterReport>(PopupAnimation::None, false);
    report.InitPopup();
    // An empty report is an empty list, and nothing else.
    for (const List<int>& line : ShownLines(report)) EXPECT_TRUE(line.empty());
    EXPECT_EQ(report.TryFind("Nothing"), nullptr);

    for (int worldId = 1; worldId <= 9; ++worldId) WorldFixture::AddFoundMonster(worldId, 101, 30);
    WorldFixture::AddFoundMonster(10, 101, -5);  // Its time has run out.
    report.UpdateMonsterList();
    const auto shown = ShownLines(report);
    ASSERT_GE(shown.Count(), 2);
    EXPECT_EQ(shown[0], (List<int>{1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(shown[1], (List<int>{8, 9}));

    // Caught or greeted monsters leave; the lines are filled again from the top.
    for (int worldId = 1; worldId <= 6; ++worldId) WorldFixture::Area(worldId)._findMonsterId = 0;
    report.UpdateMonsterList();
    EXPECT_EQ(ShownLines(report)[0], (List<int>{7, 8, 9}));
}

TEST_F(MonsterReportTest, ARedrawAfterACatchKeepsTheListWhereThePlayerScrolledIt) {
    for (int worldId = 1; worldId <= 35; ++worldId) WorldFixture::AddFoundMonster(worldId, 101, 30);
    auto& report = Popups().Show<PopupMonsterReport>(PopupAnimation::None, false);
    report.InitPopup();
    auto& view = report.Find<ScrollView>("ScrollView");
    view.SetScrollAmount({0, 0.5f});
    RunFrames(3);
    const Vec2 scrolled = view.ScrollAmount();
    ASSERT_GT(scrolled.y, 0);

    WorldFixture::Area(35)._findMonsterId = 0;
    report.UpdateMonsterList();
    RunFrames(3);
    EXPECT_EQ(view.ScrollAmount(), scrolled);

    // A new opening starts from the top.
    report.InitPopup();
    EXPECT_EQ(view.ScrollAmount().y, 0);
}

}  // namespace
