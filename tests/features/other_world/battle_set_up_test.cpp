#include "app/scene_director.h"
#include "features/other_world/popup_other_world_battle.h"
#include "features/other_world/popup_other_world_registration.h"
#include "state/inventory.h"
#include "state/records/other_world.h"
#include "support/game/screens.h"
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

}  // namespace battle_set_up
}  // namespace
