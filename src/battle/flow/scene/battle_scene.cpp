/*
 * Runs a battle from its opening to its result. `InitScene` takes the data from `Global` and
 * builds the screen, `EnterScene` sets up the field and the playback, and `BattleStart` starts the
 * routine that steps the playback each frame. When that completes, `battleEnd` and then
 * `ShowBattleResult` follow by delayed calls. A battle skipped beforehand has no screen, field
 * views or playback and goes straight to the result. `_boost` holds the chosen speed and
 * `Time().scale` the one in force, which pauses and slow motion change without touching `_boost`.
 */
#include "battle/flow/scene/battle_scene.h"

#include "app/global.h"
#include "app/scene_director.h"
#include "app/sound/sound_manager.h"
#include "battle/flow/fighter/battle_log.h"
#include "battle/flow/popup_battle_result.h"
#include "battle/flow/requests/battle_answers.h"
#include "battle/flow/requests/battle_links.h"
#include "battle/flow/requests/check_battle.h"
#include "battle/flow/scene/popup_battle_start.h"
#include "design/core/heroes/design_character_job.h"
#include "features/modes/popup_battle_result_multi_world.h"
#include "foundation/option.h"
#include "net/web/popup_check_net.h"
#include "state/game_data.h"
#include "ui/common/popup_game_pause.h"
#include "ui/popup/popup_manager.h"
#include "ui/rigs/render_queue.h"
#include "ui/rigs/rig_followers.h"

REGISTER_SCENE("Battle", BattleScene);

namespace {

// Handed to `WWWCheckBattle::Compare` together with the number of records shown.
constexpr int kAllowedLiveGap = 50;
// Both the upper limit for the saved speed and the length of the cycle in `Boost`.
constexpr int kFastest = 2;
/// How far above the background the boss alert is drawn.
constexpr int kBossAlertRenderQ = 20;
// The limit is inclusive: a win with 1000 hit points left reaches the goal, one with 1001 does
// not.
constexpr std::int64_t kNarrowWinHp = 1000;

// Test battles report no union goals, and a differing result does not send the player back to the
// title.
bool IsTestBattle(BattleType type) {
    return type == BattleType::Battle_PVP_TEST || type == BattleType::Battle_Other_TEST;
}

// A fighter with character data is judged by the icon of its job, and one without by the fight
// type of its unit. A character whose job is not found is no healer.
bool IsHealer(const BattleObject& fighter) {
    constexpr int kHealerFightType = 5;
    if (!fighter._characterData) return fighter.Unit().getFightType() == kHealerFightType;
    const auto job = fighter._characterData->getDesignCharacterJob();
    return job && job->_image == "jobicon-healer";
}

// Types without a case of their own lead to "World". The views point at string literals, so they
// stay valid after the return.
std::string_view HomeSceneOf(BattleType type) {
    using enum BattleType;
    switch (type) {
    case Battle_DimensionTower: return "DimensionTower";
    case Battle_DimensionCube:
        return GameData::Instance()._isDimensionEventCube ? "DimensionEventCube" : "DimensionCube";
    case Battle_DimensionFragment: return "DimensionFragment";
    case Battle_DimensionCorridor: return "DimensionCorridor";
    case Battle_Library: return "Library";
    case Battle_MultiWorld: return "MultiWorld";
    default: return "World";
    }
}

}  // namespace

void BattleScene::InitScene() {
    InitSceneStart();
    _battleData = Global::Instance()._battleData;
    _battleSimulationData = Global::Instance()._battleSimulationData;
    BattleAnswers::SetHonor(_battleData->_curHonorPoint, _battleData->_maxHonorPoint, _battleData->_curindustryPoint,
                            _battleData->_maxindustryPoint);
    // Leaving here keeps `_battleRoot` null, which is how `GetBattleLog` tells that there is no
    // screen. The honour points above are passed on in either case.
    if (GameData::Instance()._isBattleSkip) return;
    BuildScreen();
    // A saved 0 becomes 1 and a saved 5 becomes 2, so the scene starts at a speed that `Boost` can
    // cycle through.
    _boost = std::clamp(Option::GetOption(Option::OptionType::BattleBoost, 1), 1, kFastest);
    // The assignment inside the call sets `_boost` as well as the option, so a raid starts at 2
    // whatever was saved.
    if (IsRaid()) Option::SetOption(Option::OptionType::BattleBoost, _boost = kFastest);
    _isShowBossAlert = Type() == BattleType::Battle_Other_Fortress_Boss;
}

void BattleScene::EnterScene() {
    LogTally();
    SoundManager::Instance().PlayBGM(IsBossBattle() ? Sound::BGM___BG_20_Combat_epic_LOOP_BossBattle
                                                    : Sound::BGM___BG_Battle);
    const GameData& account = GameData::Instance();
    if (account._isBattleSkip) return Delay(0.2f, &BattleScene::ShowBattleResult);

    // The field must be filled before the steps below: the playback keeps a reference to `_field`,
    // and both `updateTotalHp` and `UpdateAdditionSkill` read its views.
    _field = BattleField(*_battleRoot, *_battleSimulationData, HeightOffset());
    _playback.emplace(_battleSimulationData, _field, _battleData->_time, ClockStart(), [this] { updateTotalHp(); });
    // Fills the hit point bars for the opening, before the playback's first step calls the same
    // method.
    updateTotalHp();
    Popups().Show<PopupBattleStart>(PopupAnimation::None, false).InitPopup(*this);
    UpdateAdditionSkill();
    PreLoadSkillEffects();
    if (account._isAutoPVP || account._isAutoDimensionPlay) BattleLinks::ShowAutoRunInBattle();
    SetBoostLabel(_boost);
    EnterSceneEnd();
}

void BattleScene::ExitScene() {
    SceneBase::ExitScene();
    // A failure may take the player out in mid-battle.
    Time().scale = 1;
    // On the way back to the title the queues have stopped already, and drop it.
    WWWCheckBattle::SendPending();
}

void BattleScene::BattleStart() {
    // The exchange clears the flag as it reads it. The first call of a boss battle therefore shows
    // the alert, and the call made when the alert ends goes on to start the battle.
    if (std::exchange(_isShowBossAlert, false)) return ShowBossAlert();
    // From here until the routine ends, `PauseScene` and the back button may open the pause.
    _isStart = true;
    Time().scale = static_cast<float>(_boost);
    SetBoostLabel(_boost);
    StartRoutine(UpdateBattle());
}

void BattleScene::ShowBossAlert() {
    SoundManager::Instance().PlaySE(Sound::SE___Boss_Alarm);
    Node& alert = Instantiate("FxData/Boss_Alert/Prefab_Fx_Boss_Alert", &_battleRoot->Find("EffectScreen"));
    auto end = WhileAlive([this](Node& shown) {
        shown.Destroy();
        // The start is queued, not called from within the callback of the animation that has just
        // been destroyed.
        Delay(0, &BattleScene::BattleStart);
    });
    alert.Add<RigAnimationSequence>().Play("in", std::move(end));
    alert.GetOrAdd<TargetRenderQChanger>().SetTarget(_field.Stage()._rigTarget, kBossAlertRenderQ);
}

Routine BattleScene::UpdateBattle() {
    while (!_playback->IsCompleted()) {
        co_await EndOfFrame();
        // Read before the step, so that the two values differ only on the frame in which slow
        // motion begins. The scale is then set once and the effect created once; setting it on
        // every frame would undo a speed the player chooses during the end.
        const bool wasSlow = _playback->IsSlowMotion();
        // The time left before this frame spends it.
        ShowClock(_playback->SecondsLeft());
        _playback->Step(Decimal(Time().delta));
        if (wasSlow || !_playback->IsSlowMotion()) continue;
        // Slow until the end, as long as nothing else sets the time: a speed chosen, or a pause ended, sets the chosen
        // speed at once, here too. Those two are what the player does to the speed, and each always sets it; the slow
        // motion only says how an end that is left alone plays.
        Time().scale = BattlePlayback::kSlowMotion.ToFloat();
        Instantiate("FxData/Prefab_Fx_BattleEndSlow", _battleRoot.Get());
    }
    _isStart = false;
    Delay(0.1f, &BattleScene::battleEnd);
}

void BattleScene::battleEnd() {
    if (Popups().IsOpenPopup(PopupType::PvpAuto)) BattleLinks::EndAutoArenaBattle();
    // Puts the end's slow motion back to normal before the delay below, which runs on scaled time.
    Time().scale = 1;
    const std::uint8_t result = _battleData->_win;
    if (result == BattlePlayer::kWin) SoundManager::Instance().PlaySE(Sound::SE_BGOff___Battle_Win);
    for (const auto& view : _field.All()) {
        // Each view learns whether its own side won. On `kWin` the views of player 1 get true and
        // the others false; a result that is neither win nor loss gives false to both sides.
        view->EndBattle(result == (view->Fighter()._isPlayer1 ? BattlePlayer::kWin : BattlePlayer::kLoss),
                        _playback->IsSkipped());
    }
    Delay(1.5f, &BattleScene::ShowBattleResult);
}

void BattleScene::ShowBattleResult() {
    GameData& account = GameData::Instance();
    // A battle that was cut short still has records to simulate before its damage can be shown.
    const bool isDamageMeter = !_battleSimulationData || !_battleSimulationData->IsLive() ||
                               (!(_playback && _playback->IsSkipped()) && !account._isBattleSkip);
    // Cleared here because `InitScene` and `EnterScene` read the flag from the account, and the
    // next battle would be skipped as well.
    account._isBattleSkip = false;
    if (!CheckResult()) return PopupCheckNet::ReturnToTitle();

    if (Type() == BattleType::Battle_MultiWorld) {
        Popups()
            .Show<PopupBattleResultMultiWorld>(PopupAnimation::None)
            .InitPopup(*this, _battleData->_win, isDamageMeter);
    } else {
        Popups().Show<PopupBattleResult>(PopupAnimation::None).InitPopup(*this, _battleData->_win, isDamageMeter);
    }
    if (Type() != BattleType::Battle_None && !IsTestBattle(Type()))
        CheckBattleResultUnionList(_battleData->_win == BattlePlayer::kWin);
}

bool BattleScene::CheckResult() {
    using enum CheckBattleParamInput::eType;
    Battle& battle = *_battleSimulationData;
    // Only a live battle that was simulated to its end on this screen can be compared. Replays and
    // battles cut short by a skip pass unchecked.
    if (!battle.IsLive() || !battle._isEnd || !_playback) return true;
    const int actionCount = _playback->Shown().Count();
    const auto reason = WWWCheckBattle::Compare(*_battleData, battle, actionCount, kAllowedLiveGap);
    // Every mismatch is prepared for sending, but only `missResult` makes the check fail.
    // `ExitScene` then calls `SendPending`.
    if (reason != none) WWWCheckBattle::Prepare(reason, *_battleData, battle, actionCount);
    return reason != missResult || IsTestBattle(Type());
}

void BattleScene::CheckBattleResultUnionList(bool isWin) {
    const auto standing = _field.Side(true).Where([](const auto& view) { return !view->IsDead(); });
    Survivors survivors;
    for (const auto& view : standing) {
        const BattleObject& fighter = view->Fighter();
        // Fighters with neither character nor monster data count as neither healers nor others.
        if (!fighter._characterData && !fighter._monsterData) continue;
        ++(IsHealer(fighter) ? survivors.healers : survivors.others);
    }
    survivors.hp = _field.TallyHp(true).current;
    for (const auto goal : UnionGoalsOf(survivors, isWin)) BattleAnswers::ReportUnion(goal);
}

// Both goals can be reached at once: a win with 800 hit points, one healer and one other fighter
// left gives two entries.
List<UnionManager::Condition> BattleScene::UnionGoalsOf(const Survivors& survivors, bool isWin) {
    using enum UnionManager::Condition;
    List<UnionManager::Condition> goals;
    if (isWin && survivors.hp <= kNarrowWinHp) goals.Add(Battle_Remain_Hp);
    if (survivors.healers == 1 && survivors.others == 1) goals.Add(Battle_Remain_Healer_One);
    return goals;
}

BattleLog* BattleScene::GetBattleLog() const {
    return _battleRoot ? _battleRoot->Find("BattleLog").TryGet<BattleLog>() : nullptr;
}

void BattleScene::Leave() { SceneDirector::ChangeScene(HomeSceneOf(Type()), SceneDirector::LoadingType::Normal); }

// Buttons are told apart by node name alone, so renaming one in the layout or in
// `UpdateAdditionSkill` cuts it off from its action here.
void BattleScene::Message(Button& button) {
    const std::string& name = button.Name();
    // The raid is ruled out here as well as in `MaySkip`, which only decides whether the button is
    // visible.
    if (name == "BattleSkipBtn" && _playback && !IsRaid()) _playback->Skip();
    if (name == "Boost") IsRaid() ? SetBoost(kFastest) : Boost();
    if (name == "AgitBuff") BattleLinks::ShowGuildHallBuffs(Type(), _monsterIds);
    if (name == "Pause") Time().scale = Time().scale != 0 ? 0 : static_cast<float>(_boost);
    if (name == "Slow") {
        Time().scale = 0.1f;
        SetBoostLabel(1);
        // With 0 stored, the next press of "Boost" gives 0 % 2 + 1 = 1. The saved option is left
        // alone.
        _boost = 0;
    }
}

// Goes from 1 to 1 % 2 + 1 = 2, and from 2 to 2 % 2 + 1 = 1.
void BattleScene::Boost() { SetBoost(_boost % kFastest + 1); }

void BattleScene::SetBoost(int boost) {
    _boost = boost;
    Option::SetOption(Option::OptionType::BattleBoost, boost);
    // At once, the opening and the end's slow motion too.
    Time().scale = static_cast<float>(boost);
    SetBoostLabel(boost);
}

void BattleScene::PauseScene() {
    // Checks for an open pause first, so that a second request does not stack another popup on it.
    if (_isStart && !Popups().IsOpenPopup(PopupType::GamePause)) Delay(0.1f, &BattleScene::ShowPause);
}

// Asked for while the battle ran, the pause comes even when the battle has ended meanwhile: the end then waits for the
// time that the pause stopped, and the pause's "Close" or the back key goes on to it.
void BattleScene::ShowPause() {
    // The callback restores the chosen `_boost`, not the scale that was in force when the pause
    // opened.
    Popups().Show<PopupGamePause>(PopupAnimation::None).InitPopup(WhileAlive([this] {
        Time().scale = static_cast<float>(_boost);
    }));
    Time().scale = 0;
}

bool BattleScene::AndroidBackButton() {
    Delay(0.1f, &BattleScene::BackButton);
    return true;
}

// Works as a toggle: with no pause open it opens one, but only while the battle runs; otherwise it
// restores the speed and closes the popup.
void BattleScene::BackButton() {
    if (!Popups().IsOpenPopup(PopupType::GamePause)) {
        if (_isStart) ShowPause();
        return;
    }
    Time().scale = static_cast<float>(_boost);
    Popups().Close(PopupType::GamePause, PopupAnimation::None);
}
