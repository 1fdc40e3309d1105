#include "app/scene_director.h"
#include "design/core/battle/design_skill.h"
#include "design/core/heroes/design_character.h"
#include "design/table_manager.h"
#include "features/other_world/popup_load_skill_enchant.h"
#include "features/other_world/popup_lord_info.h"
#include "features/other_world/popup_other_world_battle.h"
#include "features/other_world/popup_other_world_registration.h"
#include "foundation/option.h"
#include "model/character.h"
#include "state/inventory.h"
#include "state/records/other_world.h"
#include "support/game/screens.h"
#include "support/game/waiting_step.h"
#include "ui/cards/lists/object_list_bottom.h"
#include "ui/cards/tool_tips/tool_tips.h"
#include "ui/popup/modal.h"
#include "ui/popup/popup_manager.h"

namespace {
namespace battle_set_up {

constexpr int kTile = 101;
constexpr int kNoSuchSkill = 9999;

/// The set-up against the defenders of a tile of the first other world, whose town has a lord and a registry.
class OtherWorldSetUp : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        Inventory& inventory = Inventory::Instance();
        auto tile = MakeShared<OtherWorldTile>();
        tile->_idx = 1;
        tile->_tileId = kTile;
        tile->_worldId = tile->_cityId = 1;
        inventory._otherWorldTileList.Set(kTile, tile);
        inventory.GetOtherTownParam()->_lordData->_lordId = 13;
        inventory.GetOtherTownParam()->_lordData->_level = 1;
        auto registration = MakeShared<RegistrationParam>();
        registration->_worldId = 1;
        inventory.SetRegistration({registration});
        _popup = &Popups().Show<PopupOtherWorldBattle>(PopupAnimation::None, false);
    }

    int SkillCards(std::string_view side) const {
        return _popup->Find(Format("{0}/DungeonBuff/SkillCardPosition/Grid", side)).ChildCount();
    }

    PopupOtherWorldBattle* _popup = nullptr;
};

// Each side shows a card for each of its extra skills that has a first level; opening again shows the new lists only.
TEST_F(OtherWorldSetUp, EachSideShowsItsExtraSkillsOnceAtTheirFirstLevel) {
    _popup->InitPopup(BattleType::Battle_Other_Open_Region, kTile, {1, kNoSuchSkill, 2}, {3});
    EXPECT_EQ(SkillCards("Character"), 2);
    EXPECT_EQ(SkillCards("Monster"), 1);
    EXPECT_TRUE(_popup->Find("Character/DungeonBuff").IsActive());

    _popup->InitPopup(BattleType::Battle_Other_Open_Region, kTile, {4}, {});
    EXPECT_EQ(SkillCards("Character"), 1);
    EXPECT_EQ(SkillCards("Monster"), 0);
    EXPECT_FALSE(_popup->Find("Monster/DungeonBuff").IsActive());
}

// A changed hero opens the set-up again with both sides' extra skills.
TEST_F(OtherWorldSetUp, AChangedHeroReopensWithBothSidesExtraSkills) {
    _popup->InitPopup(BattleType::Battle_Other_Open_Region, kTile, {1, 2}, {3});
    SceneDirector::Instance().UpdateCharacterInfo(0);
    _popup = Popups().GetPopupScript<PopupOtherWorldBattle>(PopupType::OtherWorldBattle);
    ASSERT_TRUE(_popup && _popup->IsOpen());
    EXPECT_EQ(SkillCards("Character"), 2);
    EXPECT_EQ(SkillCards("Monster"), 1);
}

// The strip's button group shows without its switches to the other strip, and its presses reach this screen.
TEST_F(OtherWorldSetUp, TheStripsButtonGroupShowsWithoutItsSwitches) {
    _popup->InitPopup(BattleType::Battle_Other_Open_Region, kTile);
    Settle();
    const Node& buttons = _popup->Find("ObjectList").Children().front()->Find("Button");
    EXPECT_TRUE(buttons.IsActive());
    for (const char* hidden : {"Character", "Monster", "Heal"}) EXPECT_FALSE(buttons.Find(hidden).IsActive()) << hidden;
    for (const Button* button : buttons.GetAllInChildren<Button>()) {
        EXPECT_FALSE(button->onClick.IsEmpty()) << button->Name();
        EXPECT_FALSE(button->onClick.HasOwnerBesides({_popup})) << button->Name();
    }
}

// The strip lies one above the popup and raises the hero tool tip by as much; the monster tool tip lies five above the
// popup and the skill tool tip at its depth, each drawn there as it stands.
TEST_F(OtherWorldSetUp, TheToolTipsAreRaisedByThePopupsDepthAndTheStrips) {
    _popup->InitPopup(BattleType::Battle_Other_Open_Region, kTile);
    const Node& node = _popup->GetNode();
    const int depth = Modal::DepthOf(node);
    EXPECT_EQ(node.Find("ObjectList").Children().front()->Find<Panel>("ScrollView").Depth(), depth + 1);
    const std::pair<const BaseCardToolTip*, int> cases[] = {{&node.Get<CharacterCardToolTip>(), depth + 1},
                                                            {&node.Get<MonsterCardToolTip>(), depth + 5},
                                                            {&node.Get<SkillCardToolTip>(), depth}};
    for (const auto& [toolTip, raise] : cases) {
        EXPECT_EQ(toolTip->_panelDepth, 10 + raise) << raise - depth;
    }
}

// The registry's hero strip lies one above the registry and raises its tool tip by as much.
TEST_F(OtherWorldSetUp, TheRegistrysStripRaisesItsToolTipOneAboveThePopup) {
    auto city = MakeShared<CityInfoData>();
    city->_worldId = city->_cityId = 1;
    Inventory::Instance()._cityInfoList.Set(1, city);
    auto& registry = Popups().Show<PopupOtherWorldRegistration>(PopupAnimation::None, false);
    registry.InitPopup(1);
    const int strip = Modal::DepthOf(registry.GetNode()) + 1;
    EXPECT_EQ(registry.GetNode().TryGetInChildren<ObjectListBottom>()->Find<Panel>("ScrollView").Depth(), strip);
    const auto& toolTip = registry.GetNode().Get<CharacterCardToolTip>();
    EXPECT_EQ(toolTip._panelDepth, 10 + strip);
}

// The chosen heroes' cards of the set-up and of the registry and the lord's skill cards are made after their popup has
// wired its buttons, and each is bound to its popup's handler alone: a press does its work and a waiting tutorial
// step keeps waiting.
TEST_F(OtherWorldSetUp, ACardMadeLaterDoesItsWorkAndLeavesAWaitingTutorialStepWhereItIs) {
    constexpr std::int64_t kHero = 41;
    Inventory& inventory = Inventory::Instance();
    auto hero = Character::Create(1, 1);
    hero->_idx = kHero;
    inventory.AddCharacter(hero);
    const auto registration = inventory.GetOtherTownParam()->_registrationData;
    registration->_registrationId = 21;
    registration->_level = 1;
    registration->_characterList = {kHero};
    inventory.GetRegistration(1)->_registrationData = registration;
    auto city = MakeShared<CityInfoData>();
    city->_worldId = city->_cityId = 1;
    inventory._cityInfoList.Set(1, city);
    Option::SetOption("BattleOtherWorldCharList1", std::string_view(std::to_string(kHero)));
    const auto lord = LordViews::LordDesign();
    ASSERT_TRUE(lord && lord->_skillList.Count() > 7);
    const auto nameOf = [](int skillId) { return Tables().String(Tables().GetSkill(skillId, 1)->_name); };

    const struct {
        const char* what;
        std::function<Node&()> open;
        const char* card;
        std::function<bool(const Node&)> didItsWork;
    } cases[] = {
        {"the set-up's chosen hero",
         [&]() -> Node& {
             _popup->InitPopup(BattleType::Battle_Other_Open_Region, kTile);
             return _popup->GetNode();
         },
         "Character/Select/Slot1/0", [&](const Node&) { return _popup->getSelectList().empty(); }},
        {"the registry's chosen hero",
         [&]() -> Node& {
             auto& popup = Popups().Show<PopupOtherWorldRegistration>(PopupAnimation::None, false);
             popup.InitPopup(1);
             return popup.GetNode();
         },
         "CharaterRoot/CharacterSet/0",
         [](const Node& popup) { return !popup.TryFind("CharaterRoot/CharacterSet/0"); }},
        {"a skill of the lord's detail",
         []() -> Node& {
             auto& popup = Popups().Show<PopupLordInfo>(PopupAnimation::None, false);
             popup.InitPopup(1);
             return popup.GetNode();
         },
         "Info/Skill/Grid/7",
         [&](const Node& popup) {
             return popup.Get<PopupLordInfo>().getChangeSkillList().Contains(lord->_skillList[7]);
         }},
        {"a skill of the lord's skill step",
         []() -> Node& {
             auto& popup = Popups().Show<PopupLoadSkillEnchant>(PopupAnimation::None, false);
             popup.InitPopup(1);
             return popup.GetNode();
         },
         "SkillEnchantInfo/TopInfo/SkillPosition/Grid/3",
         [&](const Node& popup) {
             return popup.Find<Label>("SkillEnchantInfo/BottomInfo/SkillName").Text() == nameOf(lord->_skillList[3]);
         }},
    };
    WaitingStep step;
    for (const auto& [what, open, card, didItsWork] : cases) {
        SCOPED_TRACE(what);
        Node& popup = open();
        Settle();
        Button* pressed = popup.Find(card).TryGetInChildren<Button>();
        ASSERT_TRUE(pressed);
        ASSERT_TRUE(step.Start());
        pressed->Click();
        EXPECT_TRUE(step.StillWaits());
        EXPECT_TRUE(didItsWork(popup));
    }
}

}  // namespace battle_set_up
}  // namespace
