/*
 * Shows the end of a multi world battle: the win or loss animation starts, both teams are filled
 * from the battle record, and the close button follows a short while after the animation has
 * finished. The damage meter opens at once when its records exist; otherwise the first press
 * fights the battle out in a routine, and a flag sends later presses straight to the report.
 * Closing drops the shared battle data and the log before the scene is left.
 */
#include "features/modes/popup_battle_result_multi_world.h"

#include "app/global.h"
#include "app/scene_director.h"
#include "app/sound/sound_manager.h"
#include "battle/engine/battle.h"
#include "battle/flow/fighter/battle_log.h"
#include "battle/flow/popup_battle_result_damage_meter.h"
#include "battle/flow/scene/battle_scene.h"
#include "design/core/heroes/lord/design_title.h"
#include "design/feature/multi_world/design_multi_world_stage.h"
#include "design/table_manager.h"
#include "features/multi_world/multi_world_manager.h"
#include "state/game_data.h"
#include "state/records/battle_simulation.h"
#include "ui/cards/cards.h"
#include "ui/cards/character_card.h"
#include "ui/cards/monster_card.h"
#include "ui/popup/popup_manager.h"
#include "ui/rigs/rig_followers.h"

// A script opens it over a battle scene, for the result that it names: 1 a win.
REGISTER_POPUP_WITH(PopupBattleResultMultiWorld, [](PopupBattleResultMultiWorld& popup, const auto& words) {
    if (auto* scene = SceneDirector::GetCurScene<BattleScene>())
        popup.InitPopup(*scene, static_cast<std::uint8_t>(ParseInt(words.Get(0, "1"))), false);
});

namespace {

constexpr int kTextEnemyName = 68597;
constexpr float kMultiWorldCloseDelay = 1;
constexpr float kMultiWorldLeaveDelay = 0.2f;
constexpr float kTeamInset = 40;

/// Shrinks a team's cards to the width of its panel.
void FitCards(Node& grid, float width) {
    Grid& cells = grid.Get<Grid>();
    const float natural = grid.Scale().x;
    const int count = grid.ChildCount();
    // The width needed counts the present scale, but the new scale is worked out from the bare
    // cell, since SetScale replaces the old one. Ten cells of 100 at scale 0.8 need 800; a panel
    // of 600 gives 600 / 1000 = 0.6. A row that fits keeps its scale.
    if (count > 0 && count * cells.Cell().x * natural > width) grid.SetScale(width / (count * cells.Cell().x));
    cells.Reposition();
}

}  // namespace

void PopupBattleResultMultiWorld::InitPopup(BattleScene& battleScene, std::uint8_t result, bool isDamageMeter) {
    _battleScene = battleScene;
    _result = result;
    _isDamageMeter = isDamageMeter;
    // Puts the clock back to normal speed, so that the animation and the delays after it don't run
    // at the battle's pace.
    Time().scale = 1;
    Hide("Close");
    Hide("DamageMeter2");
    // Only kLoss counts as lost; every other result plays the win.
    const bool isLost = result == BattlePlayer::kLoss;
    Node& shown = Show(isLost ? "BattleEndFx" : "WinFx");
    shown.Find(isLost ? "Prefab_Battle_End" : "Prefab_Battle_Win")
        .Add<RigAnimationSequence>()
        .Play(isLost ? "battle_end" : "win", WhileAlive([this](Node&) { callbackAniComplete(); }));
    ShowTeams();
}

void PopupBattleResultMultiWorld::ShowTeams() {
    const BattleSimulationParamOutput& record = *_battleScene->GetBattleData();
    const auto showTitle = [&](std::string_view team, bool isPlayer1) {
        Node& node = Find(team);
        View view(node);
        _battleScene->ShowEmblem(node.Find<Sprite>("Emblem"), isPlayer1, record._curHonorPoint);
        const auto& owner = isPlayer1 ? record._player1Obj : record._player2Obj;
        // A side without an owner or a title row gets an empty text, which also wipes whatever the
        // label held before.
        const auto title = owner ? Tables().GetTitle(owner->_titleId) : nullptr;
        view.SetText("TitleName", title ? Tables().String(title->_name) : "");
    };
    showTitle("MyTeam", true);
    showTitle("EnemyTeam", false);
    SetText("MyTeam/Name", record._player1Name);
    SetText("EnemyTeam/Name", Tables().String(kTextEnemyName));

    const GameData& account = GameData::Instance();
    const int groupId = account._multiWorldGroupId;
    const auto stage = TableManager::Get<DesignMultiWorldStage>().GetData(account._lastMultiWorldStageId);

    Node& own = Find("MyTeam/CharacterCard");
    own.DestroyChildren();
    // The record is const and keeps its order, so the reversal works on a list of its own.
    auto heroes = record._initPlayer1ObjectList;
    std::ranges::reverse(heroes);
    for (const auto& fighter : heroes) {
        if (!fighter->_characterData) continue;
        ShowHeroCard(own.AddChild("Unit"), fighter->_characterData, CardType::Character_BattleScene)
            .setMultiWorldHP(groupId);
    }
    // Called after the last card is added, because the number of children decides the scale.
    FitCards(own, Find<Widget>("MyTeam").Width() - kTeamInset);

    Node& enemies = Find("EnemyTeam/CharacterCard");
    enemies.DestroyChildren();
    const MultiWorldManager& manager = MultiWorldManager::Instance();
    for (const auto& fighter : record._initPlayer2ObjectList) {
        const auto& monster = fighter->_monsterData;
        if (!monster) continue;
        // Written into the monster before its card is made, as the card shows it. Without a stage
        // row the ratio is 1, which is full health.
        monster->_multiWorldHPRatio = stage
                                          ? manager.GetStageMonsterHPRatio(groupId, stage->_roadId, stage->_stageLevel,
                                                                           fighter->_multiWorldTableSlot)
                                          : 1;
        // Can only switch the flag on: a monster with index 0 gets it, and one that already had it
        // keeps it.
        monster->_isCondition |= monster->_idx == 0;
        ShowMonsterCard(enemies.AddChild("Unit"), monster, CardType::Monster_BattleScene).SetMultiWorldHP();
    }
    FitCards(enemies, Find<Widget>("EnemyTeam").Width() - kTeamInset);
}

void PopupBattleResultMultiWorld::callbackAniComplete() {
    Delay(kMultiWorldCloseDelay, &PopupBattleResultMultiWorld::ShowClose);
}

void PopupBattleResultMultiWorld::ShowClose() { Show("Close", true); }

void PopupBattleResultMultiWorld::Message(Button& button) {
    const std::string& name = button.Name();
    if (name == "Close") return EndBattleResult();
    if (name != "DamageMeter" && name != "DamageMeter2") return;
    const bool isFix = name == "DamageMeter2";
    if (_isDamageMeter || _isBattle) return DamageMeterReport::Open(*_battleScene, isFix);
    // Set before the routine starts, so that another press can't start a second simulation.
    _isBattle = true;
    StartRoutine(DamageMeterReport::SimulateThenOpen(_battleScene));
}

void PopupBattleResultMultiWorld::EndBattleResult() {
    Global::Instance()._battleSimulationData = nullptr;
    if (BattleLog* log = _battleScene->GetBattleLog()) log->clear();
    SoundManager::Instance().StopAllSE();
    // The wait is placed on the scene, because this popup closes on the next line.
    _battleScene->Delay(kMultiWorldLeaveDelay, &BattleScene::Leave);
    CloseNow();
}
