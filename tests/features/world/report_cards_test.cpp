#include <gtest/gtest.h>

#include "design/feature/dungeon/design_dungeon.h"
#include "design/feature/essence/design_essence_production.h"
#include "design/feature/essence/design_event_essence_production.h"
#include "design/table_manager.h"
#include "features/world/report/get_skill_book.h"
#include "features/world/report/report_cards.h"
#include "support/game/screens.h"
#include "support/game/world_fixture.h"
#include "ui/cards/cards.h"
#include "ui/messages/instance_msg.h"

using namespace WorldFixture;

namespace {

using ReportCardTest = ScreenTest;

// The report's tab of everything found shows a card of each kind; every sample row, and every production type of an
// essence, must find its art.
TEST_F(ReportCardTest, EveryKindOfFoundCardOpensForEverySampleRow) {
    Node& grid = BuildLayout("<Node size='760,620'/>");
    World& area = Area(World::kStartWorldId);

    for (const auto& essence : TableManager::Get<DesignEssenceProduction>()._rows) {
        for (const int type : {1, 2, 3}) {
            essence->_essenceProductionType = type;
            const Node* card = AddFoundEssenceCard(grid, area, essence->_id);
            ASSERT_TRUE(card);
            const bool first = type != 2;
            EXPECT_EQ(card->Find("Supplier/Icon_gate").IsActive(), first) << "type " << type;
            EXPECT_EQ(card->Find("Supplier/Icon_gate_1").IsActive(), !first) << "type " << type;
        }
    }
    for (const auto& dungeon : TableManager::Get<DesignDungeon>()._rows) {
        area._findDungeonId = dungeon->_index;
        AddFoundDungeonCard(grid, area, true);
    }
    for (const auto& sanctum : TableManager::Get<DesignEventEssenceProduction>()._rows)
        EXPECT_FALSE(AddFoundSanctumCards(grid, area, sanctum->_id).empty());
    AddFoundMonster(World::kStartWorldId, 101, 30);
    AddFoundMonsterCard(grid, area);
    RunFrames(2);
}

// A greeting's gift is shown beside its toast, whose words about the intimacy won must stay readable.
TEST_F(ReportCardTest, AMonstersGiftLeavesItsToastsWordsInView) {
    ToastBottom("Intimacy has risen by 12.", 2);
    Panel& toast = *InstanceMsg::Instance().getLastPanel();
    GetSkillBook::Attach(toast.GetNode(), GetSkillBook::eType::greet, DisplayItem(3001, 1));
    Settle();
    const Rect words = toast.GetNode().Find<Widget>("Msg").WorldBounds();
    const Rect gift = toast.GetNode().Find<Widget>("Prefab_SkillBookGet/Info").WorldBounds();
    EXPECT_FALSE(gift.Overlaps(words));
    EXPECT_TRUE(Rect::Screen().Intersection(gift) == gift);
}

}  // namespace
