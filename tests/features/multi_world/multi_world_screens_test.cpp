#include "design/feature/multi_world/design_multi_world_stage.h"
#include "design/table_manager.h"
#include "features/multi_world/popup_multi_world_battle.h"
#include "foundation/option.h"
#include "state/inventory.h"
#include "state/records/character_record.h"
#include "support/game/screens.h"
#include "ui/popup/popup_manager.h"

namespace {

constexpr int kGroup = 1;
constexpr int kStage = 11;
constexpr std::int64_t kHero = 1;

class MultiWorldScreens : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        GetCharacterPramOutPutData hero;
        hero._idx = kHero;
        hero._grade = hero._level = 1;
        hero._characterId = 7;
        Inventory::Instance().setCharacterListData({hero});
    }

    static Shared<DesignMultiWorldStageData> Stage(int id) {
        return TableManager::Get<DesignMultiWorldStage>().GetData(id);
    }
};

// The party's counts reach the condition icons only when the party changes: the party saved from the last battle is
// drawn before the icons exist, so they open with the stage's own values.
TEST_F(MultiWorldScreens, ThePartyPopupCountsItsMonstersOnceThePartyChanges) {
    Stage(kStage)->_startCondition = {{StartConditionType::MonsterCount, {2}}};
    Option::SetOption(Option::OptionType::MultiWorldBattleCharList, std::to_string(kHero));
    auto& popup = Popups().Show<PopupMultiWorldBattle>(PopupAnimation::None);
    popup.InitPopup(kGroup, kStage);
    ASSERT_EQ(popup.SelectList().Count(), 1);
    const Label& count =
        popup.Find<Label>("ProhibitionIcon_Position/Grid/Prefab_DimensionProhibitionIcon/MonsterCount/Label");
    EXPECT_EQ(count.Text(), "2");
    TapSettled(popup.Find("Character/Select/Select5/0"));
    ASSERT_TRUE(popup.SelectList().empty());
    EXPECT_EQ(count.Text(), "0 / 2");
}

}  // namespace
