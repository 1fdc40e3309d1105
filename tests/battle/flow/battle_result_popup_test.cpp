/*
 * Opens the battle result popup and its damage meter on a loaded battle scene and reads back their
 * nodes, labels and figures. Most tests go through Open, which stages a battle, swaps in an
 * adjusted answer, loads the scene and fills the popup; the meter is then shown on the scene that
 * Open left in _scene. Inputs also travel through shared state, such as GameData, RaidManager and
 * the statics of WWWBattleRaidBoss, so they must be set before the popup is filled, and several
 * tests set or reset them by hand.
 */
#include <gtest/gtest.h>

#include "app/scene_director.h"
#include "battle/flow/popup_battle_result.h"
#include "battle/flow/popup_battle_result_damage_meter.h"
#include "battle/flow/requests/world_battles.h"
#include "battle/flow/scene/battle_scene.h"
#include "design/core/heroes/lord/design_honor.h"
#include "design/core/monsters/design_monster.h"
#include "features/raid/raid_manager.h"
#include "state/game_data.h"
#include "state/records/arena.h"
#include "support/game/figures.h"
#include "support/game/screens.h"
#include "support/game/staged_battle.h"
#include "support/rules/tables.h"
#include "ui/cards/cards.h"
#include "ui/popup/popup_manager.h"
#include "ui/rigs/object_rig.h"

namespace {

// Open must run before anything that uses _scene, except in a test that loads the scene itself.
// Each further Open loads the scene anew and points _scene at the new one, so references into the
// earlier scene should not be used after it.
class BattleResultPopup : public ScreenTest {
protected:
    /// Stages a replayed battle, lets `adjust` change the answer, and opens its result on the scene.
    template <class Answer = BattleSimulationParamOutput, class Adjust = void (*)(Answer&)>
    PopupBattleResult& Open(StagedBattle staged, std::uint8_t result, Adjust adjust = [](Answer&) {}) {
        staged.version = 1;
        staged.Stage();
        Global& global = Global::Instance();
        // The answer is built as the type the test asks for, so that a raid can carry its extra
        // fields. The assignment through the base copies just the staged part; the fields of a
        // derived answer keep their defaults until adjust sets them.
        auto answer = MakeShared<Answer>();
        static_cast<BattleSimulationParamOutput&>(*answer) = *global._battleData;
        adjust(*answer);
        // Has to happen before the scene loads, so that the scene and the popup work from the
        // adjusted answer and not from the staged one.
        global._battleData = answer;
        Engine::Instance().LoadScene("Battle");
        RunFrames(3);
        _scene = SceneDirector::GetCurScene<BattleScene>();
        // Throws because a fatal gtest assertion returns without a value and so cannot stand in a
        // function that returns a reference.
        if (!_scene) throw Error("The battle scene did not open");
        auto& popup = Popups().Show<PopupBattleResult>(PopupAnimation::None);
        popup.InitPopup(*_scene, result, true);
        return popup;
    }
    // A path that leads to no node counts as not shown, just like an inactive node.
    static bool IsShown(const PopupBattleResult& popup, std::string_view path) {
        const Node* node = popup.GetNode().TryFind(path);
        return node && node->IsActive();
    }
    static std::string Text(const PopupBattleResult& popup, std::string_view path) {
        return popup.Find<Label>(path).Text();
    }
    /// The damage meter of a won cube battle, whose one enemy stands on the boss panel; the panel is taken before the
    /// meter fills it.
    std::pair<PopupBattleResultDamageMeter*, Handle<Node>> OpenBossMeter() {
        // The list of monsters is emptied, so the enemy side comes from the stage and not from the
        // staged default.
        StagedBattle staged;
        staged.type = BattleType::Battle_DimensionCube;
        staged.stageId = 11;
        staged.monsters = {};
        Open(staged, BattlePlayer::kWin);
        auto& meter = Popups().Show<PopupBattleResultDamageMeter>(PopupAnimation::None);
        // The handle is taken here because filling the meter renames the node after the fighter,
        // and a later search for "Boss" would not find it.
        const Handle<Node> boss(meter.Find("Boss"));
        meter.InitPopup(*_scene);
        return {&meter, boss};
    }

    // Set by Open, or by the test that loads the scene itself, and null until then.
    BattleScene* _scene = nullptr;
};

TEST_F(BattleResultPopup, RowsTakeTheirPlacesInTurnAndAnAdvertStrikesOutTheLoss) {
    // Three inputs, two rows: the intimacy of -5 takes row 1 and the rank points take row 2, so
    // row 3 has to stay hidden.
    auto& popup = Open({}, BattlePlayer::kLoss, [](BattleSimulationParamOutput& answer) {
        answer._battleType = BattleType::Battle_Open_Region;
        answer._battleReward->_getIntimacy = -5;
        answer._battleReward->_intimacyWorldId = 3;
        answer._battleReward->_getRankPoint = -12;
    });
    EXPECT_TRUE(IsShown(popup, "LoseFx"));
    EXPECT_TRUE(GameData::Instance()._isBattleLoseTutorial);
    EXPECT_TRUE(IsShown(popup, "Ads"));
    EXPECT_EQ(Text(popup, "Reward/RewardScore1"), "-5");
    EXPECT_EQ(Text(popup, "Reward/RewardTxt2"), "Rank points");
    EXPECT_FALSE(IsShown(popup, "Reward/RewardTxt3"));

    // The advert leaves the figure in place and wraps it in strike-out markup, then takes its own
    // button away so that it cannot be used twice.
    popup.OnAdsIntimacy();
    EXPECT_EQ(popup.Find<Label>("Reward/RewardScore1").Text(), "[s]-5[-]");
    EXPECT_FALSE(IsShown(popup, "Ads"));
}

TEST_F(BattleResultPopup, AnEventArenaShowsItsRewardsAsCardsBehindTheTicket) {
    auto event = MakeShared<EventPvp>();
    // The winning list has three entries and the losing list one. With the ticket in front, a win
    // gives 1 + 3 cards less the one whose type 999999 has no row, so 3; the losing list would
    // give 2, so the count also tells which list was read.
    event->_winRewardTypeList = {1, 999999, 9};
    event->_winRewardValueList = {300, 1, 20};
    event->_loseRewardTypeList = {1};
    event->_loseRewardValueList = {50};
    GameData::Instance()._eventPvp = event;
    auto& popup = Open({}, BattlePlayer::kWin, [](BattleSimulationParamOutput& answer) {
        answer._battleType = BattleType::Battle_PVP;
        answer._battleReward->_IsEventPvpReward = true;
        answer._battleReward->_getExpeditionTicket = 2;
        answer._battleReward->_getRankPoint = 15;
    });
    EXPECT_TRUE(IsShown(popup, "ItemReward_Ranking"));
    EXPECT_FALSE(IsShown(popup, "Exp")) << "the event's own honour block is used";
    EXPECT_EQ(Text(popup, "ItemReward_Ranking/Reward/RewardTxt1"), "Rank points");
    EXPECT_FALSE(IsShown(popup, "Reward/RewardTxt1"));
    const auto cards = popup.Find("ItemReward_Ranking/Grid").GetAllInChildren<ItemCard>();
    ASSERT_EQ(cards.Count(), 3) << "the item without a row has no card";
    // The ticket comes first and carries no event mark; the event's own rewards follow it and do.
    EXPECT_EQ(cards[0]->GetItem()->_designId, 3);
    EXPECT_FALSE(cards[0]->GetNode().Find("On/Image_Event").IsActive());
    EXPECT_TRUE(cards[1]->GetNode().Find("On/Image_Event").IsActive());
    // GameData outlives the test, and an event left in it would reach the popups of later tests.
    GameData::Instance()._eventPvp = nullptr;
}

TEST_F(BattleResultPopup, TheTopGradeHidesTheHonourAndADrawPlaysItsOwnMark) {
    // The loss test leaves this flag set, so it is cleared here; the check below then shows that a
    // draw does not raise it, whatever the order of the tests.
    GameData::Instance()._isBattleLoseTutorial = false;
    auto& popup = Open({}, BattlePlayer::kDraw, [](BattleSimulationParamOutput& answer) {
        // A gain from below the top grade to past its end: the new total counts as the top grade too.
        const int before = Tables().getMaxHonorPoint() - 100;
        // Set inside the adjustment so that the player's points are in place before the scene
        // loads. The gain is then the new total less this value, which keeps the three figures
        // consistent.
        GameData::Instance().set_honorPoint(before);
        answer._battleType = BattleType::Battle_Open_Region;
        answer._curHonorPoint = answer._maxHonorPoint = Tables().GetDesignHonor(Tables().GetHonorCount())->_point + 10;
        answer._battleReward->_getHonorPoint = answer._curHonorPoint - before;
    });
    EXPECT_TRUE(IsShown(popup, "DrawFx"));
    EXPECT_FALSE(IsShown(popup, "WinFx"));
    EXPECT_FALSE(GameData::Instance()._isBattleLoseTutorial);
    EXPECT_FALSE(IsShown(popup, "Exp"));
    EXPECT_FALSE(IsShown(popup, "Close"));
    // The close button starts hidden and comes by time, so the test has to let the mark play
    // before it looks again.
    RunSeconds(2.5f);
    EXPECT_TRUE(IsShown(popup, "Close")) << "a second after the mark has played";
}

TEST_F(BattleResultPopup, AHeroBonusPutsABadgeOnItsCard) {
    auto& popup = Open({}, BattlePlayer::kWin, [](BattleSimulationParamOutput& answer) {
        answer._bonusType = 1;
        answer._bonusValue = 50;
        const BattleObject& hero = *answer._initPlayer1ObjectList.front();
        // Both entries name the hero's design, but just the first has the hero's own _idx. The
        // total takes in both, 7 + 9 = 16, while the card's badge shows the 7 alone, so it is _idx
        // that ties a bonus to a card.
        for (const auto [idx, count] : {std::pair{hero._characterData->_idx, 7}, {hero._characterData->_idx + 99, 9}}) {
            BattleCharacterBonusData& bonus = answer._bonusCharacterValue.emplace_back();
            bonus._designId = hero._characterData->_designId;
            bonus._idx = idx;
            bonus._count = count;
        }
    });
    EXPECT_EQ(Text(popup, "ItemReward/Bonus/RewardCount"), "+50");
    EXPECT_EQ(Text(popup, "ItemReward/BonusCharacter/RewardCount"), "+16");
    EXPECT_FALSE(IsShown(popup, "tryBonusReward"));
    // The badge arrives as a timed effect and is not expected on the card right after opening.
    RunSeconds(2);
    const auto badges = popup.Find("MyTeam/CharacterCard").GetAllInChildren<Label>().Where([](const Label* label) {
        return label->GetNode().Name() == "RewardCount";
    });
    ASSERT_EQ(badges.Count(), 1);
    EXPECT_EQ(badges[0]->Text(), "+7");
}

TEST_F(BattleResultPopup, ARaidShowsTheGuildsRiseAndTheLastBlowsBonus) {
    // The rate divides the points of the last blow, so 300 points at 1.5 count as 200 before the
    // bonus. The guild stood at 1000 - 300 = 700, which gives the text "700 + 200 ×1.5" checked
    // below.
    SetGameConfig("raidBossLastHitBonusRate", "1.5");
    RaidSchedule schedule;
    schedule._idx = 5;
    schedule._bossState = RaidSchedule::eBossState::Battle;
    RaidManager::Instance().SetRaidSchedule(schedule);
    // These statics stand for what the raid request leaves behind for the popup: the schedule it
    // fought in and the guild's rank. Rank data and player must have the same guild, here 12, for
    // the rank to be the player's own guild's.
    WWWBattleRaidBoss::_afterRaidScheduleIdx = 5;
    WWWBattleRaidBoss::_afterRaidRankData = MakeShared<GetRaidBossRankingParamOutputData>();
    WWWBattleRaidBoss::_afterRaidRankData->_rank = 3;
    WWWBattleRaidBoss::_afterRaidRankData->_guildId = GameData::Instance()._guildId = 12;

    StagedBattle staged;
    staged.type = BattleType::Battle_Raid_Boss;
    staged.stageId = 118;
    staged.monsters = {};
    auto& popup = Open<BattleRaidBossParamOutput>(staged, BattlePlayer::kWin, [](BattleRaidBossParamOutput& answer) {
        answer._IsLastAttack = true;
        answer._getBattlePoint = 300;
        answer._guildRank._rank = 3;
        answer._guildRank._battlePoint = 1000;
    });
    EXPECT_TRUE(IsShown(popup, "BossSlayedFx"));
    EXPECT_TRUE(IsShown(popup, "MyTeamEventCube"));
    EXPECT_FALSE(IsShown(popup, "MyTeam"));
    EXPECT_FALSE(IsShown(popup, "Exp"));
    EXPECT_EQ(Text(popup, "RaidBossReward/Contribution/RewardCount"), "700 + 200 ×1.5");
    EXPECT_EQ(Text(popup, "RaidBossReward/GuildRank/RewardCount"), "Guild rank 3");
    EXPECT_TRUE(IsShown(popup, "RaidBossReward/GuildRank/Plus_Icon")) << "first ranked in this battle";
    // Opening the popup stored the rank under schedule 5 and guild 12, which is how the next
    // opening can tell a held rank from a first one.
    EXPECT_EQ(RaidManager::Instance().GetRaidRank(5, 12)->_rank, 3);
    // The schedule index is used up by the opening, so a later battle must name its schedule
    // again.
    EXPECT_EQ(WWWBattleRaidBoss::_afterRaidScheduleIdx, 0);

    // The next battle of the same raid finds the rank held.
    auto& again = Open<BattleRaidBossParamOutput>(staged, BattlePlayer::kWin, [](BattleRaidBossParamOutput& answer) {
        // No last blow is set this time, so the plain end mark plays instead of the one for a
        // slain boss.
        answer._getBattlePoint = 100;
        answer._guildRank._rank = 3;
        answer._guildRank._battlePoint = 1100;
    });
    EXPECT_TRUE(IsShown(again, "BattleEndFx"));
    EXPECT_FALSE(IsShown(again, "RaidBossReward/Contribution")) << "no schedule was named this time";
    EXPECT_FALSE(IsShown(again, "RaidBossReward/GuildRank"));

    // A schedule in which the guild holds no rank yet still shows both places, with nothing to fill them.
    schedule._idx = 6;
    // Schedule 6 has no stored rank, and the answer's guild rank is left at its defaults, so the
    // popup has nothing to write into either place.
    RaidManager::Instance().SetRaidSchedule(schedule);
    WWWBattleRaidBoss::_afterRaidScheduleIdx = 6;
    auto& unranked = Open<BattleRaidBossParamOutput>(
        staged, BattlePlayer::kWin, [](BattleRaidBossParamOutput& answer) { answer._getBattlePoint = 100; });
    EXPECT_TRUE(IsShown(unranked, "RaidBossReward/Contribution"));
    EXPECT_TRUE(IsShown(unranked, "RaidBossReward/GuildRank"));
    EXPECT_EQ(Text(unranked, "RaidBossReward/Contribution/RewardCount"), "");
    EXPECT_EQ(Text(unranked, "RaidBossReward/GuildRank/RewardCount"), "");
    // The manager is shared by the whole program, so the schedules and ranks stored here are
    // dropped before another test runs.
    RaidManager::Instance().Init();
}

TEST_F(BattleResultPopup, TheDamageMeterShowsABossOnItsOwnAndTheFixedReadingOnOneScale) {
    const auto [opened, boss] = OpenBossMeter();
    auto& meter = *opened;
    // With a boss on its own panel the list of enemies is switched off, while the player's side
    // keeps its three rows.
    EXPECT_FALSE(meter.Find("RightScrollView").IsActive());
    EXPECT_TRUE(boss->IsActive());
    EXPECT_NE(boss->Name(), "Boss") << "named after the fighter";
    EXPECT_EQ(meter.Find("LeftScrollView/Grid").ChildCount(), 3);
    // The first meter is closed and a frame run before the scene is opened again, so that the
    // second reading starts with a fresh popup.
    meter.CloseNow();
    RunFrames();

    Open({}, BattlePlayer::kWin);
    auto& fixed = Popups().Show<PopupBattleResultDamageMeter>(PopupAnimation::None);
    fixed.InitPopupFix(*_scene);
    const BattleDamageMeter& figures = *_scene->GetBattleSimulationData()->_battleDamageMeter;
    const auto& enemies = _scene->GetBattleSimulationData()->_initPlayer2ObjectList;
    const auto rows = fixed.Find("RightScrollView/Grid").Children();
    ASSERT_EQ(rows.Count(), enemies.Count());
    // Rows follow the order of the initial enemy list, while the figures are looked up by slot.
    // The first bar is the attack over _userMaxValue, the maximum shared by the rows. The expected
    // value goes through Fill itself, so this checks which numbers are used; the arithmetic has
    // its own test.
    for (int i = 0; i < enemies.Count(); ++i) {
        const auto data = figures.GetData(false, enemies[i]->_slot);
        ASSERT_TRUE(data);
        const Node& row = *rows[i];
        EXPECT_FLOAT_EQ(row.Find<Slider>("Slider1").Value(),
                        PopupBattleResultDamageMeter::Fill(data->_attack, figures._userMaxValue));
        EXPECT_EQ(row.Find<Label>("Slider2/Thumb/Label").Text(), Format("{0:N0}", data->_damage));
    }
}

// The second reading takes a boss among the enemy figures that the battle showed. A summon is one of them, though the
// battle lets go of its summons as it ends.
TEST_F(BattleResultPopup, TheFixedReadingFindsABossAmongTheFiguresShownSummonsIncluded) {
    constexpr int kSummoned = 102, kSummonSkill = 34, kSummonFunction = 3411;
    StagedBattle staged;
    staged.version = 1;
    Battle& battle = staged.Stage();
    // What a summoner's skill records, early in the battle.
    const Shared<BattleObject> summoner = battle._initPlayer2ObjectList[0]->Portrait();
    // The summon starts as a copy of its summoner and then gets its own monster, a slot of its own
    // and both summon flags. Slot 7 keeps it apart from its summoner when the figures are looked
    // up.
    const auto summon = summoner->Portrait();
    summon->_monsterData = Monster::Create(kSummoned);
    summon->_slot = 7;
    summon->_isSummon = summon->_isAdditionObject = true;
    const auto call = MakeShared<BattleActionFormat>();
    call->_type1 = ActionTypes::ACTION_TYPE_1_ATTACK;
    call->_type2 = ActionTypes::ACTION_TYPE_1_ATTACK_TYPE_2_SKILL;
    call->_value1 = kSummonSkill;
    call->_value4 = 1;
    call->_value5 = kSummonFunction;
    call->_time = 1;
    call->_actionObject = summoner;
    call->_objectList.Add(summon);
    // The call goes to the front of the list, and before the scene loads, so that the playback
    // meets it with the battle still under way.
    battle._listData.Insert(0, call);

    Engine::Instance().LoadScene("Battle");
    RunFrames(3);
    _scene = SceneDirector::GetCurScene<BattleScene>();
    ASSERT_NE(_scene, nullptr);
    _scene->EnterScene();
    // Plays the battle through to its result, for at most 7200 frames, so that a battle that never
    // ends fails at the next line instead of hanging.
    for (int frame = 0; frame < 60 * 120 && !Popups().IsOpenPopup(PopupType::BattleResult); ++frame) RunFrames();
    ASSERT_TRUE(Popups().IsOpenPopup(PopupType::BattleResult));
    // Reads _monsterData without a check, so it is meant for the enemy's fighters alone.
    const auto isSummon = [](const BattleObject& fighter) { return fighter._monsterData->_designId == kSummoned; };
    // These two checks make sure of the situation under test: the summon is still among the views
    // shown but gone from the battle's own list. If it were in both, the meter could find it
    // either way and the test would prove nothing.
    ASSERT_TRUE(_scene->FighterViews(false).Any([&](const auto& view) { return isSummon(view->Fighter()); }));
    ASSERT_FALSE(battle._player2->_battleObjectList.Any([&](const auto& fighter) { return isSummon(*fighter); }));
    // The monster becomes a boss only after the battle has played, so the fight itself runs with
    // an ordinary summon and just the meter sees the change.
    Tables().Get<DesignMonster>().GetMonster(kSummoned)->_isBoss = MonsterBossType::FieldBoss;

    auto& meter = Popups().Show<PopupBattleResultDamageMeter>(PopupAnimation::None);
    meter.InitPopupFix(*_scene);
    EXPECT_FALSE(meter.Find("RightScrollView").IsActive());
    EXPECT_EQ(meter.Find("RightScrollView/Grid").ChildCount(), 0) << "the enemies stand on the boss panel";
}

// Every figure of the player's side is mirrored, those of the enemy and its boss are not, so that in either reading
// each side faces the other across the popup.
TEST_F(BattleResultPopup, TheDamageMeterMirrorsThePlayersSideAlone) {
    // Gathers the figure below each row's Character node, in row order.
    const auto figures = [](const Node& rows) {
        List<const ObjectRig*> found;
        for (const Node* row : rows.Children()) found.Add(row->Find("Character").TryGetInChildren<ObjectRig>());
        return found;
    };
    Open({}, BattlePlayer::kWin);
    for (const bool isFix : {false, true}) {
        auto& meter = Popups().Show<PopupBattleResultDamageMeter>(PopupAnimation::None);
        isFix ? meter.InitPopupFix(*_scene) : meter.InitPopup(*_scene);
        for (const bool isPlayer : {true, false}) {
            const auto found = figures(meter.Find(isPlayer ? "LeftScrollView/Grid" : "RightScrollView/Grid"));
            EXPECT_FALSE(found.empty()) << isPlayer;
            for (const ObjectRig* figure : found) {
                // Checks both the flag on the skeleton and the way the figure really looks, since
                // the flag alone would not show a mirroring done or undone elsewhere.
                EXPECT_EQ(figure->GetSkeleton()._flipX, isPlayer) << isPlayer << " " << isFix;
                EXPECT_EQ(LooksRight(*figure), isPlayer) << isPlayer << " " << isFix;
            }
        }
        meter.CloseNow();
        RunFrames();
    }

    // The boss case needs a different battle, so the scene is opened again. The meter stays open,
    // which keeps the boss node alive for the checks.
    const Handle<Node> boss = OpenBossMeter().second;
    const auto* figure = boss->Find("Character").TryGetInChildren<ObjectRig>();
    ASSERT_TRUE(figure);
    EXPECT_FALSE(figure->GetSkeleton()._flipX);
    EXPECT_FALSE(LooksRight(*figure));
}

// A row's figure sorts just above the backdrop in the first reading and above its divider in the second, a boss
// panel's figure above the boss target; no row or panel writes a name.
TEST_F(BattleResultPopup, TheDamageMetersFiguresSortAgainstTheirReadingsTargetUnderNoName) {
    // Besides gathering each figure's sort target, this checks on the way that no row has a Name
    // node, so each call covers both rules.
    const auto targets = [](const Node& rows) {
        List<const Widget*> found;
        for (const Node* row : rows.Children()) {
            EXPECT_EQ(row->TryFind("Name"), nullptr) << row->Name();
            found.Add(row->Find("Character").TryGetInChildren<ObjectRig>()->GetTarget());
        }
        return found;
    };
    Open({}, BattlePlayer::kWin);
    for (const bool isFix : {false, true}) {
        auto& meter = Popups().Show<PopupBattleResultDamageMeter>(PopupAnimation::None);
        isFix ? meter.InitPopupFix(*_scene) : meter.InitPopup(*_scene);
        // The two readings use different widgets: the whole background in the first, its child BG2
        // in the second. Both sides of one reading share that widget, and the comparison is by
        // address, so an equal-looking widget elsewhere would not pass.
        const Widget* backdrop = &meter.Find<Widget>(isFix ? "Background/BG2" : "Background");
        for (const char* side : {"LeftScrollView/Grid", "RightScrollView/Grid"}) {
            const auto found = targets(meter.Find(side));
            EXPECT_FALSE(found.empty()) << side;
            for (const Widget* target : found) EXPECT_EQ(target, backdrop) << side << " " << isFix;
        }
        // Closed at once and given a frame, so that the next reading builds its own rows and
        // targets.
        meter.CloseNow();
        RunFrames();
    }

    const auto [opened, boss] = OpenBossMeter();
    auto& meter = *opened;
    EXPECT_EQ(boss->TryFind("Name"), nullptr);
    const auto* figure = boss->Find("Character").TryGetInChildren<ObjectRig>();
    ASSERT_TRUE(figure);
    // The boss panel does not share the backdrop of the rows but has a target of its own within
    // the popup.
    EXPECT_EQ(figure->GetTarget(), &meter.Find<Widget>("BossTarget"));
}

}  // namespace
