/*
 * Shows how much each fighter dealt, took and healed, as three bars beside its figure, with the
 * player's side on the left and the enemies on the right. `DamageMeterReport::Open` fills the
 * popup in one of two ways, and `SimulateThenOpen` first plays the battle through in small
 * portions when its records are incomplete. Both ways have the battle's meter work out its maximum
 * values and then pass a `Reading` down, which says which healing figure to use, what a full bar
 * stands for and which widget the figures sort against. Boss battles replace the enemy list with a
 * panel for the boss.
 */
#include "battle/flow/popup_battle_result_damage_meter.h"

#include "battle/engine/battle.h"
#include "battle/engine/damage/battle_damage_meter.h"
#include "battle/flow/scene/battle_scene.h"
#include "design/core/heroes/design_character.h"
#include "design/core/heroes/design_character_skin.h"
#include "design/core/monsters/design_monster.h"
#include "design/table_manager.h"
#include "ui/common/popup_interaction_wait.h"
#include "ui/popup/popup_manager.h"
#include "ui/rigs/object_rig.h"

REGISTER_POPUP_WITH(PopupBattleResultDamageMeter, [](PopupBattleResultDamageMeter&, const auto&) {});

namespace {

using Fighters = List<Shared<BattleObject>>;

// Asking for `None` means a boss of any kind, while another type has to match exactly. A fighter
// without monster data is not a boss.
bool IsBoss(const BattleObject& fighter, MonsterBossType type) {
    if (!fighter._monsterData) return false;
    const MonsterBossType boss = fighter._monsterData->getDesignData()->_isBoss;
    return type == MonsterBossType::None ? boss != MonsterBossType::None : boss == type;
}

bool IsBossOf(const Fighters& fighters, MonsterBossType type) {
    return fighters.Any([&](const Shared<BattleObject>& fighter) { return IsBoss(*fighter, type); });
}

/// Among the enemy figures that the scene showed: summons too, which the battle drops as it ends.
bool IsBossOf(const BattleField::Views& views, MonsterBossType type) {
    return views.Any([&](const Handle<BattleGameObject>& view) { return IsBoss(view->Fighter(), type); });
}

// These types use the boss layout whatever their monsters say; for other types the callers look at
// the enemies themselves.
bool IsBossBattle(BattleType type) {
    using enum BattleType;
    return List<BattleType>{Battle_DimensionCube, Battle_Other_Fortress_Boss, Battle_DimensionCorridor,
                            Battle_NewBossMonster, Battle_Raid_Boss}
        .Contains(type);
}

/// The sprite that the boss panels' figures sort against.
constexpr std::string_view kBossTarget = "BossTarget";

// A node without a scroll view is left as it is.
void ResetScroll(Node& scrollView) {
    if (auto* scroll = scrollView.TryGet<ScrollView>()) scroll->ResetPosition();
}

}  // namespace

// A maximum of 0, as when nobody did anything, gives an empty bar and no division by zero.
// Otherwise 250 of 1000 gives 0.25. The result is not limited to 1: an amount above the maximum
// gives a larger value.
float PopupBattleResultDamageMeter::Fill(std::int64_t amount, std::int64_t maxValue) {
    if (maxValue <= 0) return 0;
    return (Decimal(amount) / Decimal(maxValue)).ToFloat();
}

// Rebuilds the meter from the list that the scene has gathered, then draws it. Without a meter the
// popup stays unfilled.
void PopupBattleResultDamageMeter::InitPopup(BattleScene& battleScene) {
    _battleScene = battleScene;
    const Battle& battle = *battleScene.GetBattleSimulationData();
    const auto& meter = battle._battleDamageMeter;
    if (!meter) return;
    // The order is fixed: the data goes in, `CalcMaxValue` works on it, and only then are the
    // maximum values read into the readings below.
    meter->InitData2(battleScene.GetBattleData()->_battleType, battle._initPlayer1ObjectList,
                     battle._initPlayer2ObjectList, battleScene.DamageMeterDataList());
    meter->CalcMaxValue();

    const BattleType type = battleScene.GetBattleData()->_battleType;
    const bool isBoss = IsBossBattle(type) || IsBossOf(battle._initPlayer2ObjectList, MonsterBossType::None);
    Widget& backdrop = Find<Widget>("Background");
    // Each side is measured against its own maximum here, so bars of equal length on the left and
    // right can stand for different amounts. The number on the bar tells them apart.
    ShowPlayerSide(*meter,
                   {&BattleDamageMeterData::_healNotOver, meter->_userMaxValue, meter->_userMaxValue, &backdrop});
    const Reading enemy{&BattleDamageMeterData::_healNotOver, meter->_enemyMaxValue, meter->_enemyMaxValue, &backdrop};
    const bool isMultiWorld = type == BattleType::Battle_MultiWorld;
    // Tested before the general boss case, which would otherwise show one enemy and leave out the
    // others.
    if (isMultiWorld && isBoss) return ShowMultiWorld(*meter, enemy);
    if (isBoss) return ShowBoss(Find("Boss"), *meter, enemy);
    ShowEnemyRows(*meter, enemy, isMultiWorld);
}

// Draws the meter from the data it already holds, without the `InitData2` that `InitPopup` calls,
// and reads `_heal` where that one reads `_healNotOver`.
void PopupBattleResultDamageMeter::InitPopupFix(BattleScene& battleScene) {
    _battleScene = battleScene;
    const Battle& battle = *battleScene.GetBattleSimulationData();
    const auto& meter = battle._battleDamageMeter;
    if (!meter) return;
    meter->CalcMaxValue();

    const BattleType type = battleScene.GetBattleData()->_battleType;
    // Looks at the figures shown in the scene, not at the starting list. In an open region battle
    // of the other world only an `OtherWorldBoss` counts; elsewhere any boss does.
    const bool isBoss =
        IsBossBattle(type) || IsBossOf(battleScene.FighterViews(false), type == BattleType::Battle_Other_Open_Region
                                                                            ? MonsterBossType::OtherWorldBoss
                                                                            : MonsterBossType::None);
    // Both sides on one scale, so that their bars can be compared.
    const Reading reading{&BattleDamageMeterData::_heal, meter->_userMaxValue, meter->_userMaxValue,
                          &Find<Widget>("Background/BG2")};
    ShowPlayerSide(*meter, reading);
    isBoss ? ShowBoss(Find("Boss"), *meter, reading) : ShowEnemyRows(*meter, reading, false);
    Find<Grid>("RightScrollView/Grid").Reposition();
    ResetScroll(Find("RightScrollView"));
}

// Rows follow the starting list and the meter is asked by slot, so a fighter without data still
// gets its row, with the bars as the prefab has them.
void PopupBattleResultDamageMeter::ShowPlayerSide(const BattleDamageMeter& meter, const Reading& reading) {
    Grid& grid = Find<Grid>("LeftScrollView/Grid");
    for (const auto& fighter : _battleScene->GetBattleSimulationData()->_initPlayer1ObjectList) {
        Node& row = AddRow(grid, true, *fighter, *reading.target);
        if (const auto data = meter.GetData(true, fighter->_slot)) SetBars(row, *data, reading, reading.userMax);
    }
    grid.Reposition();
    ResetScroll(Find("LeftScrollView"));
}

void PopupBattleResultDamageMeter::ShowBoss(Node& boss, const BattleDamageMeter& meter, const Reading& reading) {
    Hide("RightScrollView");
    boss.SetActive(true);
    Node& holder = boss.Find("Character");
    // Starts from the scale designed for the holder, which a fighter without monster data keeps.
    float scale = holder.Scale().x;
    Widget& target = Find<Widget>(kBossTarget);
    // Goes through the enemies until one has meter data, and stops there, because the panel has a
    // single set of bars.
    for (const auto& fighter : _battleScene->GetBattleSimulationData()->_initPlayer2ObjectList) {
        boss.SetName(std::to_string(fighter->Unit()._idx));
        if (fighter->_monsterData) scale = UiScale(*fighter);
        AddFigure(holder, *fighter, target, false);
        holder.SetScale({scale, scale, 1});
        const auto data = meter.GetData(false, fighter->_slot);
        if (!data) continue;
        SetBars(boss, *data, reading, reading.enemyMax);
        break;
    }
}

// Puts the boss on its own panel and the other enemies into the list beside it, in one pass over
// the starting enemies.
void PopupBattleResultDamageMeter::ShowMultiWorld(const BattleDamageMeter& meter, const Reading& reading) {
    Hide("RightScrollView");
    Node& list = Show("MultiWorldScrollView");
    Node& boss = list.Find("Boss");
    // Hidden until the loop meets the boss, so an unused panel does not show.
    boss.SetActive(false);
    Grid& grid = list.Find<Grid>("List/Grid");
    const auto& enemies = _battleScene->GetBattleSimulationData()->_initPlayer2ObjectList;
    for (const auto& fighter : enemies) {
        const float scale = UiScale(*fighter);
        const auto data = meter.GetData(false, fighter->_slot);
        // Only the `MultiWorldBoss` type earns the panel; a boss of another kind gets an ordinary
        // row.
        const bool isBoss =
            fighter->_monsterData && fighter->_monsterData->getDesignData()->_isBoss == MonsterBossType::MultiWorldBoss;
        Node& row = isBoss ? boss : AddRow(grid, false, *fighter, *reading.target);
        Node& holder = row.Find("Character");
        if (isBoss) {
            boss.SetActive(true);
            boss.SetName(std::to_string(fighter->Unit()._idx));
            AddFigure(holder, *fighter, Find<Widget>(kBossTarget), false);
        }
        // Applies to boss and rows alike. Heroes get 1, since `UiScale` returns that for a fighter
        // without monster data.
        holder.SetScale({scale, scale, 1});
        if (data) SetBars(row, *data, reading, reading.enemyMax);
    }
    grid.Reposition();
    // A lone fighter has nothing to scroll to.
    list.Find("List").Get<ScrollView>().SetEnabled(enemies.Count() >= 2);
}

// Draws one row for each starting enemy. `scalesMonsters` is set for multi-world battles without a
// boss, and it widens the cells along with the figures.
void PopupBattleResultDamageMeter::ShowEnemyRows(const BattleDamageMeter& meter, const Reading& reading,
                                                 bool scalesMonsters) {
    Grid& grid = Find<Grid>("RightScrollView/Grid");
    // Figures drawn at full size stand as far apart as those of the multi-world list.
    if (scalesMonsters) grid.SetCell(Find<Grid>("MultiWorldScrollView/List/Grid").Cell());
    for (const auto& fighter : _battleScene->GetBattleSimulationData()->_initPlayer2ObjectList) {
        Node& row = AddRow(grid, false, *fighter, *reading.target);
        // Heroes keep the scale of the row prefab; only monsters carry one of their own.
        if (scalesMonsters && fighter->_monsterData) {
            const float scale = UiScale(*fighter);
            row.Find("Character").SetScale({scale, scale, 1});
        }
        if (const auto data = meter.GetData(false, fighter->_slot)) SetBars(row, *data, reading, reading.enemyMax);
    }
    grid.Reposition();
    ResetScroll(Find("RightScrollView"));
}

// Creates the row and its figure but not the bars, which the caller sets if the meter has data for
// the fighter. The player's figures are mirrored.
Node& PopupBattleResultDamageMeter::AddRow(Grid& grid, bool isPlayer1, const BattleObject& fighter, Widget& target) {
    Node& row = Instantiate(isPlayer1 ? "Prefab/Object/Prefab_BattleResult_DamageMeter_L"
                                      : "Prefab/Object/Prefab_BattleResult_DamageMeter_R",
                            &grid.GetNode());
    row.SetName(std::to_string(fighter.Unit()._idx));
    AddFigure(row.Find("Character"), fighter, target, isPlayer1);
    return row;
}

void PopupBattleResultDamageMeter::AddFigure(Node& holder, const BattleObject& fighter, Widget& target,
                                             bool isMirrored) const {
    ObjectRig& rig = ObjectRig::Create(holder);
    // Skins, heroes and monsters come from different tables, but their rows name the rig fields
    // alike, so one generic loader serves them.
    const auto load = [&](const auto& row, std::string_view skin) {
        rig.Init(row._rigFolder, row._rigData, skin, ObjectRig::Animation::idle, target);
    };
    if (const auto& hero = fighter._characterData) {
        const auto skin = hero->GetDesignSkin();
        // A skin brings its own rig files in place of the hero's, and both are loaded under the
        // name "normal".
        skin ? load(*skin, "normal") : load(*hero->getDesignData(), "normal");
    } else {
        // A fighter without hero data must have monster data, which is dereferenced here without a
        // test.
        const DesignMonsterData& monster = *fighter._monsterData->getDesignData();
        load(monster, monster.GetRigSkinName());
    }
    if (isMirrored) rig.SetFlipX(true);
}

void PopupBattleResultDamageMeter::SetBars(Node& bars, const BattleDamageMeterData& data, const Reading& reading,
                                           std::int64_t maxValue) {
    // `reading.heal` points to a member, so the caller decides which healing figure the third bar
    // shows. The three bars share one maximum, which makes them comparable within a row.
    const std::array<std::int64_t, 3> amounts{data._attack, data._damage, data.*reading.heal};
    for (int bar = 0; bar < 3; ++bar) {
        Slider& slider = bars.Find<Slider>(Format("Slider{0}", bar + 1));
        slider.SetValue(Fill(amounts[bar], maxValue));
        // The label carries the amount itself, while the slider only has its share of the maximum.
        View(slider.GetNode()).SetText("Thumb/Label", Format("{0:N0}", amounts[bar]));
    }
}

float PopupBattleResultDamageMeter::UiScale(const BattleObject& fighter) {
    if (!fighter._monsterData) return 1;
    const float scale = fighter._monsterData->getDesignData()->_uiScale;
    // A negative scale in the table means the default from the game settings: -1 is replaced,
    // while 0.8 and even 0 are used as they are.
    return scale < 0 ? static_cast<float>(Tables().GameConfig<double>("monster_defaultUIscale")) : scale;
}

void PopupBattleResultDamageMeter::Message(Button& button) {
    if (button.Name() == "Close") CloseNow();
}

namespace DamageMeterReport {

namespace {

/// The wait indicator shows only when the work takes longer than this.
constexpr double kWaitIndicatorSeconds = 0.7;

}  // namespace

// The popup is shown first and filled afterwards. `isFix` chooses the meter as it stands;
// otherwise the scene's list has to be complete, because the meter is rebuilt from it.
void Open(BattleScene& battleScene, bool isFix) {
    auto& meter = Popups().Show<PopupBattleResultDamageMeter>(PopupAnimation::None);
    isFix ? meter.InitPopupFix(battleScene) : meter.InitPopup(battleScene);
}

// Plays the rest of the battle without blocking the screen. The scene may disappear whenever the
// routine is suspended, so its handle is tested again before it is used.
Routine SimulateThenOpen(Handle<BattleScene> battleScene) {
    // Taken before the first wait and from unscaled time, so the game's speed does not change when
    // the indicator appears.
    const double start = Time().unscaledSinceStart;
    bool isIndicator = false;
    co_await EndOfFrame();
    if (!battleScene) co_return;
    // The routine's own hold, so that the battle outlives whoever else lets it go meanwhile.
    const Shared<Battle> simulation = battleScene->GetBattleSimulationData();
    Battle& battle = *simulation;
    while (true) {
        // A limited number of steps runs in each frame; after that the routine gives the frame
        // back and carries on in the next one.
        for (int step = 0; step < kStepsPerFrame; ++step) {
            if (!isIndicator && Time().unscaledSinceStart - start > kWaitIndicatorSeconds) {
                Popups().Show<PopupInteractionWait>(PopupAnimation::None, false).InitPopup(0);
                isIndicator = true;
            }
            // A true result ends the loop, and everything after this line happens once, when the
            // battle is over.
            if (!battle.Play()) continue;
            if (!battleScene) co_return;
            // Has to come before `Open`, since `InitPopup` feeds the meter from this list.
            battleScene->DamageMeterDataList().Append(battle._listData);
            // Called whether or not the indicator was ever shown, so a short simulation takes the
            // same path.
            Popups().Close(PopupType::InteractionWait);
            Open(*battleScene, false);
            co_return;
        }
        co_await EndOfFrame();
    }
}

}  // namespace DamageMeterReport
