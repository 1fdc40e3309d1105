#include <gtest/gtest.h>

#include "design/core/monsters/design_monster.h"
#include "design/feature/dungeon/design_dungeon.h"
#include "design/feature/essence/design_essence_production.h"
#include "design/feature/essence/design_event_essence_production.h"
#include "design/table_manager.h"
#include "features/essence/sanctum_endpoints.h"
#include "features/monsters/popup_monster_report.h"
#include "features/world/report/get_skill_book.h"
#include "features/world/report/popup_search_report.h"
#include "features/world/report/popup_search_report_greeting.h"
#include "features/world/report/report_cards.h"
#include "features/world/report/search_report_data_manager.h"
#include "net/web/web_connector.h"
#include "protocol/world/explore_records.h"
#include "state/inventory.h"
#include "state/records/new_essence.h"
#include "support/game/screens.h"
#include "support/game/world_fixture.h"
#include "ui/cards/card_badges.h"
#include "ui/cards/cards.h"
#include "ui/cards/item_card.h"
#include "ui/cards/monster_card.h"
#include "ui/messages/instance_msg.h"
#include "ui/popup/popup_manager.h"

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
        EXPECT_FALSE(AddFoundSanctumCards(grid, area, sanctum->_id, false).empty());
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

// The views of the report scroll their cards, so a found item there shows its tool tip only on a long press; the
// result of one area shows it at once.
TEST_F(ReportCardTest, AFoundItemWaitsForALongPressOnlyWhereItIsAskedTo) {
    Node& grid = BuildLayout("<Node size='760,620'/>");
    ItemReportTownPramOutPutData line;
    line._designId = 3001;
    line._count = 2;
    for (const bool isLongTouch : {false, true}) {
        const ItemCard& card = AddFoundItemCard(grid, line, nullptr, isLongTouch);
        EXPECT_EQ(card._validToolTipTime == kLongTouchTime, isLongTouch) << isLongTouch;
    }
}

// The row of one area opens a found sanctum only while the account holds it; the tab of everything found always does.
TEST_F(ReportCardTest, ASanctumCardOfAnAreasRowNeedsTheSanctumHeld) {
    WebConnector::init();  // Requests stay queued where the test can see them.
    Node& grid = BuildLayout("<Node size='760,620'/>");
    World& area = Area(World::kStartWorldId);
    area._eventEssenceIdx = 41;
    const int sanctumId = TableManager::Get<DesignEventEssenceProduction>()._rows.front()->_id;
    const auto asked = [&](bool opensOnlyHeld) {
        for (Node* old : grid.Children()) old->DestroyNow();
        AddFoundSanctumCards(grid, area, sanctumId, opensOnlyHeld).front()->Get<Button>().Click();
        return WebConnector::Instance().GetNode().GetAllInChildren<WWWGetEventEssenceDetail>().Count();
    };
    EXPECT_EQ(asked(false), 1);
    EXPECT_EQ(asked(true), 1);
    Inventory::Instance()._eventEssenceList.Set(41, MakeShared<NewEssenceData>());
    EXPECT_EQ(asked(true), 2);
}

// The row of one area shows the monster of its report, with the enchantment of the monster now found there.
TEST_F(ReportCardTest, AnAreasRowShowsTheMonsterOfItsReport) {
    Node& grid = BuildLayout("<Node size='760,620'/>");
    AddFoundMonster(World::kStartWorldId, 101, 30);
    TableManager::Get<DesignMonster>().GetMonster(101)->_enchantLevel = 3;
    const MonsterCard& card = AddFoundMonsterCard(grid, Area(World::kStartWorldId), 102);
    EXPECT_EQ(card._data->_designId, 102);
    EXPECT_EQ(card._data->_enchantLevel, 3);
}

// A found monster shows its design row's enchantment on every list of finds; only the greeting's list also gives its
// five skills the row's skill level.
TEST_F(ReportCardTest, OnlyTheGreetingsListLevelsAFoundMonstersSkills) {
    constexpr int kArea = 3;
    constexpr int kMonster = 101;
    AddFoundMonster(kArea, kMonster, 30);
    const auto design = TableManager::Get<DesignMonster>().GetMonster(kMonster);
    design->_enchantLevel = 3;
    design->_skillLevel = 2;
    SearchReportData report;
    report._output._worldId = kArea;
    report._output._data._findMonsterId = kMonster;
    report._findMonster = true;
    SearchReportDataManager::Instance().Add(report);

    auto& greeting = Popups().Show<PopupSearchReportGreeting>(PopupAnimation::None);
    greeting.InitPopup(List<Shared<Item>>{});
    auto& monsters = Popups().Show<PopupMonsterReport>(PopupAnimation::None, false);
    monsters.InitPopup();
    auto& reports = Popups().Show<PopupSearchReport>(PopupAnimation::None);
    reports.InitPopup();
    Settle();
    const Node& all = reports.Find("AllRoot");
    Tap(reports.Find("SearchDetailBtn/Off"));
    Settle();
    const struct {
        const char* list;
        const Node& node;
        int skillLevel;
    } lists[] = {{"greeting", greeting.Find("Monster"), 2},
                 {"monster report", monsters.GetNode(), 0},
                 {"all finds", all, 0},
                 {"row of the area", reports.Find("SearchRoot"), 0}};
    for (const auto& [list, node, skillLevel] : lists) {
        const auto cards = node.GetAllInChildren<MonsterCard>();
        ASSERT_EQ(cards.Count(), 1) << list;
        const Shared<Monster> monster = cards[0]->GetMonster();
        EXPECT_EQ(monster->_enchantLevel, 3) << list;
        for (int slot = 1; slot <= 5; ++slot) EXPECT_EQ(monster->getSkillEnchantLevel(slot), skillLevel) << list;
    }
    SearchReportDataManager::Instance().Clear();
}

}  // namespace
