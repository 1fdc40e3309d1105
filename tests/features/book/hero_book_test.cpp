/*
 * Checks the hero book popup and the hero detail page it opens, driving the real widgets with taps
 * and reading the results back from nodes, labels and the displayed hero. The list rule is first
 * tested alone on hand-made rows, then through the popup, where a tapped card leads to the detail
 * page. The page tests share a fixture that opens the page for one hero id and presses controls by
 * path. Tests that replace a table, a config value or a name do so before the step that has to
 * read it, since the popups keep what they have already built.
 */
#include "design/core/battle/design_skill.h"
#include "design/core/heroes/design_character_grade.h"
#include "features/book/popup_book_character.h"
#include "foundation/util.h"
#include "model/character.h"
#include "platform/runtime/clock.h"
#include "platform/widgets/widget.h"
#include "support/game/screens.h"
#include "ui/cards/skill_card.h"
#include "ui/popup/popup_manager.h"

namespace {

using HeroBook = ScreenTest;
using Filter = PopupBookCharacter::Filter;

/// A hero of a sample job (1 to 6 battle, 7 to 9 exploration, 10 to 12 management) and an order.
Shared<DesignCharacterData> HeroRow(int id, int job, int order, DateTime albumDate = DateTime(2020, 1, 1)) {
    auto row = MakeShared<DesignCharacterData>();
    row->_index = id;
    row->_job = job;
    row->_order = order;
    row->_albumDate = albumDate;
    return row;
}

// Keeps the order of the rows, so comparing the result with a list checks both which heroes are
// listed and how they are sorted.
List<int> Ids(const List<Shared<DesignCharacterData>>& rows) {
    List<int> ids;
    for (const auto& row : rows) ids.Add(row->_index);
    return ids;
}

TEST_F(HeroBook, FiltersKeepTheirJobTypeByOrderAndTheAlbumSwitchAddsHeroesNotOutYet) {
    // Relative to the current time, so hero 5 stays in the future whenever the test runs, while
    // the default date of 2020 is already past.
    const DateTime later = Util::GetCurrentTime() + TimeSpan::FromDays(3);
    OrderedMap<int, Shared<DesignCharacterData>> album;
    // Two pairs share an order: heroes 1 and 6 have 30, heroes 2 and 5 have 10. The expected lists
    // put the lower index first in both. Sorted by order, hero 4 (5) leads, then 2 (10), 3 (20), 1
    // and 6 (30).
    for (const auto& row : {HeroRow(1, 1, 30), HeroRow(2, 7, 10), HeroRow(3, 10, 20), HeroRow(4, 2, 5),
                            HeroRow(5, 8, 10, later), HeroRow(6, 3, 30)})
        album.Add(row->_index, row);
    const struct {
        Filter filter;
        bool isAlbumGlobal;
        List<int> listed;
    } cases[]{
        {Filter::All, false, {4, 2, 3, 1, 6}}, {Filter::All, true, {4, 2, 5, 3, 1, 6}},
        {Filter::Battle, false, {4, 1, 6}},    {Filter::Search, false, {2}},
        {Filter::Search, true, {2, 5}},        {Filter::Management, false, {3}},
    };
    for (const auto& [filter, isAlbumGlobal, listed] : cases) {
        // The album is passed in, so the rule runs without a popup or the loaded tables.
        EXPECT_EQ(Ids(PopupBookCharacter::ChangeViewList(album, filter, isAlbumGlobal)), listed)
            << ToInt(filter) << " " << isAlbumGlobal;
    }
}

TEST_F(HeroBook, AFilterWithoutHeroesLeavesOneEmptyRowAndTheFilterInForceRebuildsNothing) {
    auto& book = Popups().Show<PopupBookCharacter>(PopupAnimation::None, false);
    book.InitPopup();
    Settle();
    EXPECT_EQ(book.CurrentFilter(), Filter::All);
    EXPECT_EQ(book.Listed().Count(), Tables().GetDesignCharacterAlbum().Count());
    EXPECT_TRUE(book.GetNode().Find("Filter/All/On").IsActive());

    // Swaps the table under the open popup. Its single hero has a battle job, so a list rebuilt
    // from here on can hold at most that hero, and none under Management.
    LoadTable("DesignCharacter",
              R"(<Row id="1" job="1" order="1" albumDate="2020-01-01 00:00" ticketDate="2020-01-01 00:00"/>)");
    const Node& rows = book.GetNode().Find("CharacterList/ScrollView/Col");
    TapSettled(book.GetNode().Find("Filter/All"));
    // Still the sample count from before the swap. A rebuild on tapping the current filter would
    // have read the new table and shrunk the list.
    EXPECT_EQ(book.Listed().Count(), 13) << "the list in force stays as it was";

    TapSettled(book.GetNode().Find("Filter/Management"));
    Settle();
    EXPECT_EQ(book.CurrentFilter(), Filter::Management);
    EXPECT_TRUE(book.Listed().empty());
    EXPECT_TRUE(book.GetNode().Find("Filter/Management/On").IsActive());
    EXPECT_FALSE(book.GetNode().Find("Filter/All/On").IsActive());
    const Recycler& recycler = rows.Get<Recycler>();
    // Equal first and last indices mean a single row, which is kept although the list is empty;
    // all its card slots must then be hidden.
    EXPECT_EQ(recycler.MaxIndex() - recycler.MinIndex(), 0) << "one row";
    for (int slot = 0; slot < PopupBookCharacter::_rowCount; ++slot)
        EXPECT_FALSE(rows.Find(Format("0/Cards/Slot{0}", slot)).IsActive()) << slot;
}

TEST_F(HeroBook, ACardOpensItsHerosPageAndAnIndexOutsideTheListIsIgnored) {
    auto& book = Popups().Show<PopupBookCharacter>(PopupAnimation::None, false);
    book.InitPopup();
    Settle();
    TapSettled(book.GetNode().Find("Filter/Search"));
    // Slots count from zero, so Slot1 of row 0 is the second hero listed, Listed()[1]. Using the
    // second one catches a card that always opens the first hero.
    TapSettled(book.GetNode().Find("CharacterList/ScrollView/Col/0/Cards/Slot1/1"));
    const auto* page = Popups().GetPopupScript<PopupBookCharacterDetail>();
    // Stops the test here when no page opened, as the next line dereferences it.
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->Shown()->_designId, book.Listed()[1]->_index);
}

/// A page with the first hero's promotion type cut down to the rows of grades 2 to 5.
class HeroPage : public HeroBook {
protected:
    // The hero is bound by InitPopup after the popup is shown, and the frames are settled before
    // returning, so callers can read labels and bounds at once. Tables and names must be changed
    // before this call to appear on the page.
    PopupBookCharacterDetail& Open(int heroId) {
        auto& page = Popups().Show<PopupBookCharacterDetail>(PopupAnimation::None, false);
        page.InitPopup(heroId);
        Settle();
        return page;
    }
    // The path is relative to the page and looked up anew at each press. For a toggle it names the
    // state being left: pressing Off switches it on, pressing On switches it off.
    static void Press(PopupBookCharacterDetail& page, std::string_view path) { TapSettled(page.GetNode().Find(path)); }
};

TEST_F(HeroPage, APromotionTypeWithAGapShowsItsCostsUpToTheGapAndTheHighestGradeStopsThere) {
    LoadTable("DesignCharacterPromotion", R"(<Row type="1" grade="2" item1="1" itemCount1="10"/>
        <Row type="1" grade="3" item1="1" itemCount1="20"/><Row type="1" grade="4" item1="1" itemCount1="30"/>
        <Row type="1" grade="5" item1="1" itemCount1="40"/><Row type="1" grade="7" item1="1" itemCount1="60"/>)");
    auto& page = Open(1);
    const Node& grid = page.GetNode().Find("Info/PromotionGrid");
    for (int grade = 2; grade <= 9; ++grade) {
        const Node& row = grid.Find(Format("Promotion{0}", grade));
        // Grade 7 has a row and so shows its cost, although it lies beyond the gap; grades 6, 8
        // and 9 show the no-grade mark.
        const bool hasRow = grade <= 5 || grade == 7;
        EXPECT_EQ(row.Find("ConsumeCondition").IsActive(), hasRow) << grade;
        EXPECT_EQ(row.Find("NoGrade").IsActive(), !hasRow) << grade;
    }
    // Promotion counts upwards from grade 2 and ends at the first missing row: 2, 3, 4 and 5
    // exist, 6 does not, so the row for 7 is never reached.
    EXPECT_EQ(PopupBookCharacterDetail::MaxPromotedGrade(1), 5);
    EXPECT_EQ(PopupBookCharacterDetail::MaxPromotedGrade(99), 1) << "no grade 2 leaves grade 1";

    Press(page, "MaxLevel/Off");
    EXPECT_EQ(page.Shown()->_grade, 5);
    // The level follows the grade reached, so it is the cap of grade 5 and not that of the highest
    // grade in the grade table.
    EXPECT_EQ(page.Shown()->_level, Tables().GetDesignCharacterGrade(5)->_maxLevel);
    EXPECT_TRUE(page.GetNode().Find("MaxLevel/On").IsActive());
    EXPECT_TRUE(Contains(page.GetNode().Find<Label>("Info/Name").Text(), Format("LV{0}. ", page.Shown()->_level)));
}

// Six cost slots to a promotion, at half size: all of them inside the row, none over the grade's name.
TEST_F(HeroPage, EveryPromotionsCostSlotsStayInsideItsRowBesideTheGradesName) {
    const auto& page = Open(1);
    int costed = 0;
    for (int grade = 2; grade <= 9; ++grade) {
        const Node& row = page.GetNode().Find(Format("Info/PromotionGrid/Promotion{0}", grade));
        // Grades without a cost have no slots to measure; the count after the loop makes sure that
        // not every row was skipped.
        if (!row.Find("ConsumeCondition").IsActive()) continue;
        ++costed;
        const Rect line = row.Get<Widget>().WorldBounds();
        const Rect name = row.Find<Widget>("Label").WorldBounds();
        for (int slot = 1; slot <= 6; ++slot) {
            const Rect cost = row.Find<Widget>(Format("ConsumeCondition/ItemSet/{0}", slot)).WorldBounds();
            // The intersection equals the slot only when the slot lies wholly inside the row. A
            // slot spanning 90 to 110 in a row ending at 100 would be cut to 90 to 100 and fail.
            EXPECT_TRUE(line.Intersection(cost) == cost) << "grade " << grade << ", slot " << slot;
            EXPECT_FALSE(cost.Overlaps(name)) << "grade " << grade << ", slot " << slot;
        }
    }
    EXPECT_GT(costed, 0);
}

// The names come from the design tables as the operator wrote them, marks and all, inside the grade's colour.
TEST_F(HeroPage, TheHerosAndTheGradesNamesKeepTheOperatorsMarks) {
    const auto hero = Tables().GetDesignCharacter(1);
    const auto first = Tables().GetDesignCharacterGrade(1), second = Tables().GetDesignCharacterGrade(2);
    SetText(hero->_name, "Ser [b]Aldo[/b]");
    SetText(second->_name, "[u]Knight[/u]");
    const auto& page = Open(1);
    // The level prefix stands before the grade's colour mark, and the closing [-] comes after the
    // name, whose own marks pass through unchanged.
    EXPECT_EQ(page.GetNode().Find<Label>("Info/Name").Text(), "LV1. " + first->_nameLabel + "Ser [b]Aldo[/b][-]");
    EXPECT_EQ(page.GetNode().Find<Label>("Info/PromotionGrid/Promotion2/Label").Text(),
              second->_nameLabel + "[u]Knight[/u][-]");
}

TEST_F(HeroPage, TheTogglesCombineAndEachTurnsOnlyItsOwnFieldsBack) {
    SetGameConfig("transcendEnchantMax", "12");
    auto& page = Open(1);
    // The page alters this same character in place, so one reference shows the effect of each
    // press below.
    Character& hero = *page.Shown();
    // Kept as a copy, because the label's text changes with the toggles and is compared with this
    // value at the end.
    const std::string hpAtStart = page.GetNode().Find<Label>("Info/Stat/StatName1/Stat1").Text();

    Press(page, "MaxEnchant/Off");
    // The sample's first promotion type reaches grade 9, so the hero transcends.
    EXPECT_EQ(hero._enchantLevel, 12);
    Press(page, "MaxSkill/Off");
    for (int slot = 1; slot <= PopupBookCharacterDetail::kSkillSlots; ++slot) {
        const int skillId = hero.getDesignData()->_skillList[slot];
        const auto skill = Tables().GetSkill(skillId, 1);
        // The enchant level counts steps above the first level, so a skill with a maximum level of
        // 10 would be expected at 9. A slot whose skill has no row is expected at 1.
        EXPECT_EQ(hero.getSkillEnchantLevel(slot), skill ? skill->_maxLevel - 1 : 1) << slot;
    }
    Press(page, "MaxTitle/Off");
    EXPECT_GT(hero.GetSumHonorVestitureLevel(), 0);
    Press(page, "MaxLevel/Off");
    EXPECT_GT(hero._grade, 1);
    EXPECT_NE(page.GetNode().Find<Label>("Info/Stat/StatName1/Stat1").Text(), hpAtStart);

    // Only grade and level fall back to 1; enchant, skills and title must keep their raised
    // values, which shows that switching one toggle off does not reset the whole hero.
    Press(page, "MaxLevel/On");
    EXPECT_EQ(hero._grade, 1);
    EXPECT_EQ(hero._level, 1);
    EXPECT_EQ(hero._enchantLevel, 12);
    EXPECT_GT(hero.getSkillEnchantLevel(1), 0);
    EXPECT_GT(hero.GetSumHonorVestitureLevel(), 0);
    EXPECT_TRUE(page.GetNode().Find("MaxEnchant/On").IsActive());

    Press(page, "MaxEnchant/On");
    Press(page, "MaxSkill/On");
    Press(page, "MaxTitle/On");
    EXPECT_EQ(hero._enchantLevel, 0);
    EXPECT_EQ(hero.getSkillEnchantLevel(1), 0);
    EXPECT_EQ(hero.GetSumHonorVestitureLevel(), 0);
    // With all four toggles off again, the stat must read exactly as on opening, so no bonus is
    // left behind.
    EXPECT_EQ(page.GetNode().Find<Label>("Info/Stat/StatName1/Stat1").Text(), hpAtStart);
}

TEST_F(HeroPage, AHeroWhosePromotionsStopBeforeTheLastGradeEnchantsToItsOwnMaximum) {
    // With grade 2 as the only promotion the hero cannot reach the last grade, so the limit comes
    // from its own design and not from the transcend setting.
    LoadTable("DesignCharacterPromotion", R"(<Row type="1" grade="2" item1="1" itemCount1="10"/>)");
    const auto design = Tables().GetDesignCharacter(1);
    EXPECT_EQ(PopupBookCharacterDetail::MaxEnchantLevel(*design), Tables().GetDesignCharacterMaxEnchant(1));
}

TEST_F(HeroPage, AllFiveSkillSlotsHaveACardAndASlotWithoutASkillAnEmptyOne) {
    auto& page = Open(1);
    const Character& hero = *page.Shown();
    // Guards the premise of the test: without an empty fifth slot, the loop below would never meet
    // the case of a card without a skill.
    ASSERT_EQ(hero.getDesignSkill(5, false), nullptr) << "the sample hero has four skills";
    const Node& grid = page.GetNode().Find("Info/Skill/Grid");
    ASSERT_EQ(grid.ChildCount(), PopupBookCharacterDetail::kSkillSlots);
    for (int slot = 1; slot <= PopupBookCharacterDetail::kSkillSlots; ++slot) {
        // The holders are named one ahead of the slots: slot 1 is in skillCard2 and slot 5 in
        // skillCard6.
        const Node& holder = grid.Find(Format("skillCard{0}", slot + 1));
        EXPECT_TRUE(holder.IsActive()) << slot;
        // For slot 5 both sides are null, so the card is still active but carries no skill.
        EXPECT_EQ(holder.Get<SkillCard>()._designSkill, hero.getDesignSkill(slot, false)) << slot;
    }
}

TEST_F(HeroPage, OnlyABattleHeroOffersTheBattleDetails) {
    EXPECT_TRUE(Open(1).GetNode().Find("Info/Stat/StatDetail/On").IsActive());
    // Closes the battle hero's page before the next one opens, so the checks below concern hero 7
    // alone.
    Popups().CloseAllPopup();
    auto& scout = Open(7);
    EXPECT_FALSE(scout.GetNode().Find("Info/Stat/StatDetail/On").IsActive());
    EXPECT_TRUE(scout.GetNode().Find("Info/Stat/StatDetail/Off").IsActive());
    EXPECT_FALSE(scout.GetNode().Find("Editor").IsActive());
}

}  // namespace
