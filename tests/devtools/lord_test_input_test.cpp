/*
 * Works the lord form of the developer tools through its boxes, its skill grid and its OK button,
 * and reads the result from the form's own _lordData. The form can begin empty, to be filled from
 * a design id by the Set button, or from an existing record whose values it keeps. Ten skills
 * compete for five active slots, in pairs that lie five positions apart. The fixture loads one
 * hero design, which the tests refer to by kLord.
 */
#include "devtools/popup_develop_lord_test_input.h"
#include "platform/widgets/widgets.h"
#include "support/game/screens.h"
#include "ui/cards/skill_card.h"
#include "ui/popup/popup_manager.h"

namespace {

constexpr int kLord = 1;

/// A hero design with all ten skills, 2 to 11 by position.
class LordTestInput : public ScreenTest {
protected:
    // The table goes in after the base set-up. The skill at position p has the id p + 1, as
    // baseSkill takes id 1: position 7 holds skill 8 and position 10 holds skill 11.
    void SetUp() override {
        ScreenTest::SetUp();
        LoadTable(
            "DesignCharacter",
            R"(<Row id="1" name="9000014" job="1" fightType="1" attackType="1" hp="1500" attack="70" defense="300" mobility="25" lucky="30" search="35" produce="25" excavate="30" transport="35" growHp="600" growAttack="28" growDefense="45" growMobility="10" growLucky="12" growSearch="14" growProduce="10" growExcavate="12" growTransport="14" moveSpeed="110" attackSpeed="1.5" attackDistance="30" criticalChance="1000" criticalDamage="15000" promotionType="1" baseSkill="1" skill1="2" skill2="3" skill3="4" skill4="5" skill5="6" skill6="7" skill7="8" skill8="9" skill9="10" skill10="11" characterSize="70" rigFolder="Rig/" rigData="Aldric" folder="Common/" atlas="Icons" image="visored-helm#9FB8D8" order="1" honorVestitureType="1" camp="1" Country="1" attributeStat="1" backgroundFolder="Common/" backgroundAtlas="Icons" backgroundImage="laurels#3A4456" albumDate="2020-01-01 00:00" ticketDate="2020-01-01 00:00"/>)");
    }

    // A null record opens the form empty. The returned reference points into the popup, so it is
    // good only while that popup exists.
    PopupDevelopLordTestInput& Open(const LordData* lord = nullptr) {
        auto& form = Popups().Show<PopupDevelopLordTestInput>();
        form.InitPopup(lord);
        Settle();
        return form;
    }
    static bool IsMarked(const PopupDevelopLordTestInput& form, int position) {
        return form.GetNode().Find(Format("SkillGrid/{0}/On/Select", position)).IsActive();
    }
    // The five slots in order, so that one comparison covers both their values and the empty ones,
    // which are 0.
    static List<int> Active(const LordData& lord) {
        return {lord._activeSkillId1, lord._activeSkillId2, lord._activeSkillId3, lord._activeSkillId4,
                lord._activeSkillId5};
    }
};

TEST_F(LordTestInput, ADesignSetShowsItsSkillsWithTheFirstFiveActiveAndAPairSharesOneSlot) {
    auto& form = Open();
    // Before Set is tapped there is no design to take skills from, so the grid has no cells.
    EXPECT_EQ(form.GetNode().Find("SkillGrid").ChildCount(), 0);
    EXPECT_EQ(form.GetNode().Find<Input>("LordLevel").Text(), "");

    form.GetNode().Find<Input>("ID").SetText(std::to_string(kLord));
    Tap(form.GetNode().Find("Set"));
    EXPECT_EQ(form.GetNode().Find("SkillGrid").ChildCount(), 10);
    EXPECT_EQ(Active(form._lordData), (List<int>{2, 3, 4, 5, 6}));
    EXPECT_TRUE(IsMarked(form, 2));
    EXPECT_FALSE(IsMarked(form, 7));

    // Positions 2 and 7 share the second slot. Choosing 7 writes its skill, 8, over the 3 that was
    // there and takes the mark from position 2.
    Tap(form.GetNode().Find("SkillGrid/7"));
    EXPECT_EQ(form._lordData._activeSkillId2, 8);
    EXPECT_TRUE(IsMarked(form, 7));
    EXPECT_FALSE(IsMarked(form, 2));
    // Calls the handler directly, to show that the exchange works in the other direction too.
    form.selectSkill(2);
    EXPECT_EQ(form._lordData._activeSkillId2, 3);
    EXPECT_TRUE(IsMarked(form, 2));
    EXPECT_FALSE(IsMarked(form, 7));
    form.selectSkill(10);  // the fifth slot
    EXPECT_EQ(form._lordData._activeSkillId5, 11);
}

TEST_F(LordTestInput, ARecordKeepsItsActiveSkillsAndOkStoresOnlyNumbers) {
    LordData lord;
    lord._lordId = kLord;
    lord._level = 12;
    lord._skillLevel3 = 2;
    // Skills 7 and 8 sit at positions 6 and 7, the second halves of the first two pairs. The three
    // slots left at 0 must stay empty and not be filled with the defaults that a design gets.
    lord._activeSkillId1 = 7;
    lord._activeSkillId2 = 8;
    auto& form = Open(&lord);
    EXPECT_EQ(Active(form._lordData), (List<int>{7, 8, 0, 0, 0}));
    EXPECT_EQ(form._lordData._lordIdx, 1);
    EXPECT_EQ(form.GetNode().Find<Input>("LordLevel").Text(), "12");
    EXPECT_EQ(form.GetNode().Find<Input>("SkillLevelSet/Level3").Text(), "2");

    form.GetNode().Find<Input>("LordLevel").SetText("30");
    // The level box is good and this one is not. OK must store neither, so _level is still 12
    // after the tap: the boxes are all read before any is written.
    form.GetNode().Find<Input>("SkillLevelSet/Level4").SetText("x");
    Tap(form.GetNode().Find("OK"));
    Settle();
    ASSERT_TRUE(Popups().GetPopupScript<PopupDevelopLordTestInput>()) << "a box that is no number keeps it open";
    EXPECT_EQ(form._lordData._level, 12);

    // The level box still holds the 30 typed earlier, so mending this one box is enough for OK to
    // store both.
    form.GetNode().Find<Input>("SkillLevelSet/Level4").SetText("3");
    Tap(form.GetNode().Find("OK"));
    EXPECT_EQ(form._lordData._level, 30);
    EXPECT_EQ(form._lordData._skillLevel4, 3);
}

}  // namespace
