#include "features/heroes/popup_honor_vestiture.h"

#include "design/core/heroes/lord/design_honor.h"
#include "design/core/heroes/lord/design_honor_vestiture.h"
#include "design/table_manager.h"
#include "model/character.h"
#include "model/monster.h"
#include "platform/animation/skeleton.h"
#include "state/inventory.h"
#include "support/game/screens.h"
#include "support/game/waiting_step.h"
#include "ui/cards/character_card.h"
#include "ui/cards/item_card.h"
#include "ui/cards/monster_card.h"
#include "ui/cards/skill_card.h"
#include "ui/cards/tool_tips/tool_tips.h"
#include "ui/popup/popup_manager.h"
#include "ui/rigs/object_rig.h"

namespace {

class HonorVestitureTest : public ScreenTest {
protected:
    static constexpr int kAldric = 1;
    static constexpr int kGildedAldric = 1;

    static Shared<Character> OwnHero(std::int64_t idx) {
        auto hero = Character::Create(kAldric);
        hero->_idx = idx;
        Inventory::Instance()._characterList.Set(idx, hero);
        return hero;
    }
    static std::string FigureIn(const Node& holder) {
        const auto* skeleton = holder.TryGetInChildren<Skeleton>();
        return skeleton && skeleton->GetRig() ? skeleton->GetRig()->Name() : "no figure";
    }
    static Shared<DesignHonorVestitureData> TitleRow(int level) {
        return Tables().GetDesignHonorVestiture(WorldID::Default, 1, static_cast<std::uint8_t>(level));
    }
};

TEST_F(HonorVestitureTest, TheDetailsShowTheRankEmblemTheUnskinnedFigureAndTipsOnTheAccessoriesAlone) {
    const auto hero = OwnHero(1);
    hero->_skinId = kGildedAldric;
    hero->_honorVestiture0 = 2;
    auto& popup = Popups().Show<PopupHonorVestiture>(PopupAnimation::None);
    popup.InitPopup(hero->_idx);
    RunFrames(2);

    const auto rank = Tables().GetDesignHonor(2);
    ASSERT_TRUE(rank);
    const auto& emblem = popup.Find<Sprite>("ScrollView/Grid/Default/NobilityMark/GradeIcon");
    EXPECT_TRUE(emblem.GetNode().IsActive());
    EXPECT_EQ(emblem.SpriteName(), rank->_backImage);

    // The title figure is the hero's own, whatever it wears.
    EXPECT_EQ(FigureIn(popup.Find("Info/PositionCharacterCard")), "Aldric");

    for (const auto& [grid, hasTip] : {std::pair{"Info/Item/Grid", false}, {"Info/Accessory/Grid", true}}) {
        for (const ItemCard* card : popup.Find(grid).GetAllInChildren<ItemCard>(Inactive::Include))
            EXPECT_EQ(static_cast<bool>(card->_toolTipScript), hasTip) << grid << "/" << card->GetNode().Name();
    }
}

// A world's row, made from the layout's row after the popup has wired its buttons, reports its press to the director
// once, as the popup's own buttons do: a tutorial step waiting on it moves on once.
TEST_F(HonorVestitureTest, AWorldsRowMovesAWaitingTutorialStepOnOnce) {
    auto& popup = Popups().Show<PopupHonorVestiture>(PopupAnimation::None);
    popup.InitPopup(OwnHero(1)->_idx);
    RunFrames(2);
    WaitingStep step;
    ASSERT_TRUE(step.Start());
    popup.Find<Button>("ScrollView/Grid/Default").Click();
    EXPECT_TRUE(step.MovedOnOnce());
    Popups().CloseAllPopup();
    RunFrames(3);
}

TEST_F(HonorVestitureTest, ATapOnTheCardChosenAlreadyKeepsItForOk) {
    const auto base = OwnHero(1);
    OwnHero(2);
    auto monster = Monster::Create(101);
    monster->_idx = 7;
    Inventory::Instance()._monsterList.Set(monster->_idx, monster);
    auto& promotion = Popups().Show<PopupHonorVestiturePromotion>(PopupAnimation::None);
    promotion.InitPopup(base->_idx, WorldID::Default);

    // The chooser picks its first card by itself; a tap on it takes it out of the list's selection, not the chooser's.
    const auto tapChosenAndConfirm = [&](PopupBase& chooser) {
        Settle();
        const List<BaseCard*> cards = chooser.Find("PositionList").GetAllInChildren<BaseCard>();
        ASSERT_FALSE(cards.empty());
        TapSettled(cards[0]->GetNode());
        chooser.Message(chooser.Find<Button>("LeftInfo/OK"));
    };
    auto& heroes = Popups().Show<PopupHonorVestitureStuffCharacter>(PopupAnimation::None);
    heroes.InitPopup(base->_idx, TitleRow(1));
    tapChosenAndConfirm(heroes);
    ASSERT_TRUE(promotion._selectMaterial);
    EXPECT_EQ(promotion._selectMaterial->_idx, 2);

    auto& monsters = Popups().Show<PopupHonorVestitureStuffMonster>(PopupAnimation::None);
    monsters.InitPopup(TitleRow(2));
    tapChosenAndConfirm(monsters);
    EXPECT_EQ(promotion._selectMaterial, monster);
}

// The hero chooser's tool tips lie above its list, which lies at the chooser's depth. The monster chooser has no tool
// tip: its skill cards show the skills and no more, and its figure draws in order with the monster's name.
TEST_F(HonorVestitureTest, TheHeroChoosersToolTipsAreRaisedByItsListsDepthAndTheMonsterChooserHasNone) {
    const auto base = OwnHero(1);
    OwnHero(2);
    auto monster = Monster::Create(101);
    monster->_idx = 7;
    Inventory::Instance()._monsterList.Set(monster->_idx, monster);
    auto& heroes = Popups().Show<PopupHonorVestitureStuffCharacter>(PopupAnimation::None);
    heroes.InitPopup(base->_idx, TitleRow(1));
    auto& monsters = Popups().Show<PopupHonorVestitureStuffMonster>(PopupAnimation::None);
    monsters.InitPopup(TitleRow(2));
    Settle();  // each shows its first card
    const auto aboveList = [](const PopupBase& popup) { return popup.GetNode().Get<Panel>().Depth() + 10; };
    EXPECT_EQ(heroes.GetNode().Get<ItemCardToolTip>()._panelDepth, aboveList(heroes));
    EXPECT_EQ(heroes.GetNode().Get<SkillCardToolTip>()._panelDepth, aboveList(heroes));

    EXPECT_FALSE(monsters.GetNode().TryGet<SkillCardToolTip>());
    const auto skills = monsters.Find("LeftInfo/Info/Skill/Grid").GetAllInChildren<SkillCard>();
    ASSERT_FALSE(skills.empty());
    for (const SkillCard* card : skills) EXPECT_FALSE(card->_toolTipScript) << card->GetNode().Parent()->Name();
    const auto* figure = monsters.Find("LeftInfo/Info/PositionMonsterCard").TryGetInChildren<ObjectRig>();
    ASSERT_TRUE(figure);
    const auto& name = monsters.Find<Widget>("LeftInfo/Info/TopLabel/Name");
    EXPECT_EQ(figure->GetTarget(), &name);
    EXPECT_GT(name.Depth(), monsters.Find<Widget>("LeftInfo/Info/Back").Depth()) << "the figure lies beneath its glow";
    Popups().CloseAllPopup();
    Settle();
}

}  // namespace
