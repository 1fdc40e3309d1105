#include "app/global.h"
#include "app/scene_director.h"
#include "battle/flow/requests/mode_battles.h"
#include "design/feature/multi_world/design_multi_world_stage.h"
#include "design/table_manager.h"
#include "features/multi_world/multi_world_manager.h"
#include "features/multi_world/multi_world_popups.h"
#include "features/multi_world/multi_world_scene.h"
#include "features/multi_world/popup_multi_world_battle.h"
#include "foundation/option.h"
#include "net/web/web_connector.h"
#include "state/game_data.h"
#include "state/inventory.h"
#include "state/records/character_record.h"
#include "support/game/screens.h"
#include "ui/cards/item_card.h"
#include "ui/cards/lists/object_list_bottom.h"
#include "ui/cards/tool_tips/tool_tips.h"
#include "ui/popup/modal.h"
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

// The party popup lays its strip one above itself, which raises the hero tool tip by as much; the monster and skill
// tool tips lie at the popup's depth and the attribute tool tip two above it, each drawn there as it stands.
TEST_F(MultiWorldScreens, ThePartyPopupsToolTipsAreRaisedByItsDepthAndItsStrip) {
    auto& popup = Popups().Show<PopupMultiWorldBattle>(PopupAnimation::None);
    popup.InitPopup(kGroup, kStage);
    const Node& node = popup.GetNode();
    const int depth = Modal::DepthOf(node);
    EXPECT_EQ(node.Find("ObjectList").TryGetInChildren<ObjectListBottom>()->Find<Panel>("ScrollView").Depth(),
              depth + 1);
    const std::pair<const BaseCardToolTip*, int> cases[] = {{&node.Get<CharacterCardToolTip>(), depth + 1},
                                                            {&node.Get<MonsterCardToolTip>(), depth},
                                                            {&node.Get<SkillCardToolTip>(), depth},
                                                            {&node.Get<MonsterAttributeStatToolTip>(), depth + 2}};
    for (const auto& [toolTip, raise] : cases) {
        EXPECT_EQ(toolTip->_panelDepth, 10 + raise) << raise - depth;
    }
}

// The start makes its request the battle request in flight, with the stage it fights noted as the last one.
TEST_F(MultiWorldScreens, TheStartMakesItsRequestTheBattleInFlight) {
    const auto stage = Stage(kStage);
    Option::SetOption(Option::OptionType::MultiWorldBattleCharList, std::to_string(kHero));
    auto& popup = Popups().Show<PopupMultiWorldBattle>(PopupAnimation::None);
    popup.InitPopup(kGroup, kStage);
    ASSERT_EQ(popup.SelectList().Count(), 1);
    stage->_characterCount = 1;  // a full party: no question before the start
    WebConnector::init();
    popup.ContinueStartConditionCost();
    auto* request = WebConnector::Instance().GetNode().TryGet<WWWBattleMultiWorld>();
    ASSERT_NE(request, nullptr);
    EXPECT_EQ(Global::Instance()._battleWWWData.Get(), request);
    EXPECT_EQ(request->_inputParam._charIdxList, List<std::int64_t>{kHero});
    const GameData& account = GameData::Instance();
    EXPECT_EQ(account._lastMultiWorldStageId, stage->_id);
    EXPECT_EQ(account._lastMultiWorldRoadId, stage->_roadId);
    EXPECT_TRUE(account._isBattlePVE);
    request->Dispose();
}

// The reward popups show the items of the answer with all their own fields, though a currency comes with no index,
// and keep them once the list that held them has been emptied.
TEST_F(MultiWorldScreens, TheRewardPopupsShowTheItemsTheyAreGiven) {
    const auto reward = [](int designId, std::int64_t idx) {
        auto item = MakeShared<Item>();
        item->_idx = idx;
        item->_designId = designId;
        item->_count = 3;
        item->_enchantLevel = 2;
        return item;
    };
    const auto shown = [](const Node& holder) {
        List<std::string> items;
        for (const ItemCard* card : holder.GetAllInChildren<ItemCard>()) {
            const auto item = card->GetItem();
            EXPECT_TRUE(card->getState()) << item->_designId << " shows as an empty slot";
            items.Add(Format("{0} {1} x{2} +{3}", item->_idx, item->_designId, item->_count, item->_enchantLevel));
        }
        return items;
    };
    List<Shared<Item>> rewards = {reward(206, 41), reward(2, 0)};
    auto& got = Popups().Show<PopupMultiWorldGetReward>(PopupAnimation::None);
    got.InitPopup(rewards);
    EXPECT_EQ(shown(got.Find("RewardList/Grid")), (List<std::string>{"41 206 x3 +2", "0 2 x3 +2"}));

    auto& clear = Popups().Show<PopupMultiWorldGetClearReward>(PopupAnimation::None);
    clear.InitPopup(rewards[0]);
    rewards.clear();
    RunFrames(2);
    EXPECT_EQ(shown(clear.Find("ItemPosition")), List<std::string>{"41 206 x3 +2"});
}

// A stage whose look lacks the number style of its row shows its image only: neither its lock nor its number.
TEST_F(MultiWorldScreens, AStageWithoutItsNumberStyleIsLeftBeforeItsLock) {
    constexpr int kAbove = 12;  // the second level of the first road, above the level that can be played
    Stage(kAbove)->_stageNumberType = "9";
    MultiWorld group;
    group._common._groupId = kGroup;
    MultiWorldManager::Instance().SetMultiWorld(group);
    GameData::Instance()._multiWorldGroupId = kGroup;
    Engine::Instance().LoadScene("MultiWorld");
    RunFrames(3);
    SceneDirector::GetCurScene<MultiWorldScene>()->EnterScene();
    const Node& stages = Engine::Instance().SceneRoot().Find("MultiWorldRoot/Stage/ScrollView/Grid");
    const Node& look = stages.Find(Format("{0}/Image_{1}", kAbove, Stage(kAbove)->_stageImageType));
    EXPECT_TRUE(look.IsActive());
    EXPECT_FALSE(look.Find("Lock").IsActive());
    const Node& next = stages.Find(Format("13/Image_{0}", Stage(13)->_stageImageType));
    EXPECT_TRUE(next.Find("Lock").IsActive()) << "a stage with its number style is locked as before";
}

}  // namespace
