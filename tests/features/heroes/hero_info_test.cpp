#include "design/core/heroes/design_character.h"
#include "design/core/heroes/design_character_job.h"
#include "design/core/heroes/design_character_job_grade.h"
#include "design/table_manager.h"
#include "features/heroes/popup_character_info.h"
#include "features/heroes/popup_character_sell.h"
#include "model/character.h"
#include "state/inventory.h"
#include "support/game/screens.h"
#include "support/game/waiting_step.h"
#include "ui/cards/tool_tips/tool_tips.h"
#include "ui/popup/popup_manager.h"
#include "ui/rigs/object_rig.h"

namespace {

/// The roster with a knight and an archer, the knight shown.
class HeroInfo : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        Inventory::Instance().Clear();
        for (const auto& [idx, designId] : {std::pair{1, 1}, {2, 3}}) {
            _heroes.Add(Character::Create(designId, 1));
            _heroes.back()->_idx = idx;
            Inventory::Instance().AddCharacter(_heroes.back());
        }
        _popup = &Popups().Show<PopupCharacterInfo>(PopupAnimation::None);
        _popup->InitPopup(false);
        Settle();
        _popup->SelectCharacter(nullptr, _heroes[0]);
    }
    void TearDown() override {
        Popups().CloseAllPopup();
        Inventory::Instance().Clear();
    }

    Skeleton& Figure() const {
        return _popup->Find("Info/PositionCharacterCard").TryGetInChildren<ObjectRig>()->GetSkeleton();
    }

    List<Shared<Character>> _heroes;
    PopupCharacterInfo* _popup = nullptr;
};

// Every redraw loads the figure anew, so its opening plays again after an answer, or for another hero of the design.
TEST_F(HeroInfo, EachRedrawPlaysTheFiguresOpeningAgain) {
    const std::string opening = Figure().AnimationName();
    RunSeconds(10);
    ASSERT_NE(Figure().AnimationName(), opening) << "the opening must have ended";
    _popup->UpdateCharacterInfo(0);
    EXPECT_EQ(Figure().AnimationName(), opening);
}

// The equipment and skill cards, made after the popup has wired its buttons, report each press to the director as its
// own buttons do: a tutorial step waiting on one moves on once.
TEST_F(HeroInfo, EachCardMovesAWaitingTutorialStepOnOnce) {
    WaitingStep step;
    for (const char* card : {"Info/Item/Grid/itemCard1", "Info/Accessory/Grid/1", "Info/Skill/Grid/1"}) {
        SCOPED_TRACE(card);
        ASSERT_TRUE(step.Start());
        _popup->Find(card).GetAllInChildren<Button>().front()->Click();
        EXPECT_TRUE(step.MovedOnOnce());
    }
}

// Without a hero, the stat names go but the battle-stat button stays as it was.
TEST_F(HeroInfo, ForgettingTheHeroLeavesTheBattleStatButton) {
    _popup->UpdateCharacterInfo(_heroes[0]->_idx);
    for (int row = 1; row <= 3; ++row) EXPECT_FALSE(_popup->Find(Format("Info/Stat/StatName{0}", row)).IsActive());
    EXPECT_TRUE(_popup->Find("Info/Stat/StatDetail").IsActive());
}

// A job grade without a background or a frame leaves none of the previous hero's on the next.
TEST_F(HeroInfo, AJobGradeWithoutArtLeavesNoneOfThePreviousHeros) {
    const auto& archer = *_heroes[1];
    archer.getDesignData()->_backgroundImage.clear();
    const auto job = archer.getDesignCharacterJob();
    const auto jobGrade = Tables().GetDesignCharacterJobGrade(job->_jobGrade, archer._grade);
    jobGrade->_jobGradeBackground.clear();
    jobGrade->_jobGradeFrame.clear();
    ASSERT_NE(_popup->Find<Sprite>("Info/CharacterBack").SpriteName(), "");
    ASSERT_NE(_popup->Find<Sprite>("Info/FameTag").SpriteName(), "");
    _popup->SelectCharacter(nullptr, _heroes[1]);
    EXPECT_EQ(_popup->Find<Sprite>("Info/CharacterBack").SpriteName(), "");
    EXPECT_EQ(_popup->Find<Sprite>("Info/FameTag").SpriteName(), "");
}

// The hero shown is the very object that was chosen: a redraw reads it, whatever the holdings keep under its index.
TEST_F(HeroInfo, ARedrawReadsTheHeroObjectThatIsShown) {
    const std::string knight = _popup->Find<Label>("Info/TopLabel/Name").Text();
    const auto archer = Character::Create(3, 1);
    archer->_idx = _heroes[0]->_idx;
    Inventory::Instance().RemoveCharacter(archer->_idx);
    Inventory::Instance().AddCharacter(archer);
    _popup->UpdateCharacterInfo(0);
    EXPECT_EQ(_popup->Find<Label>("Info/TopLabel/Name").Text(), knight);
}

// The item and skill tool tips lie above the hero list, which lies at the popup's depth.
TEST_F(HeroInfo, TheItemAndSkillToolTipsAreRaisedByTheListsDepth) {
    const Node& popup = _popup->GetNode();
    const int depth = popup.Get<Panel>().Depth();
    EXPECT_EQ(popup.Get<ItemCardToolTip>()._panelDepth, depth + 10);
    EXPECT_EQ(popup.Get<SkillCardToolTip>()._panelDepth, depth + 10);
}

// The roster closes by its "Close" and by its way back alike.
TEST_F(HeroInfo, TheRosterClosesByEitherWayOut) {
    for (const char* way : {"Close", "Exit"}) {
        auto& roster = Popups().Show<PopupCharacterInfo>(PopupAnimation::None);
        roster.InitPopup(false);
        TapSettled(roster.Find(way));
        Settle();
        EXPECT_FALSE(Popups().IsOpenPopup(PopupType::CharacterInfo)) << way;
    }
}

// The sale closes by either way out, and the roster beneath it is read again from its first hero.
TEST_F(HeroInfo, TheSaleClosesByEitherWayOutAndTheRosterStartsAgain) {
    const auto shownName = [&] { return _popup->Find<Label>("Info/TopLabel/Name").Text(); };
    _popup->UpdateCharacterList();
    Settle();
    const std::string first = shownName();
    for (const char* way : {"Close", "Exit"}) {
        for (const auto& hero : _heroes) {
            if (shownName() == first) _popup->SelectCharacter(nullptr, hero);
        }
        ASSERT_NE(shownName(), first);
        TapSettled(_popup->Find("Sell"));
        ASSERT_TRUE(Popups().IsOpenPopup(PopupType::CharacterSell));
        TapSettled(Popups().GetPopup(PopupType::CharacterSell)->Find(way));
        Settle();
        EXPECT_FALSE(Popups().IsOpenPopup(PopupType::CharacterSell)) << way;
        EXPECT_TRUE(Popups().IsOpenPopup(PopupType::CharacterInfo)) << way;
        EXPECT_EQ(shownName(), first) << way;
    }
}

}  // namespace
