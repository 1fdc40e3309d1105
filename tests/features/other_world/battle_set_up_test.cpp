#include "features/other_world/popup_other_world_battle.h"
#include "state/inventory.h"
#include "state/records/other_world.h"
#include "support/game/screens.h"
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

}  // namespace battle_set_up
}  // namespace
