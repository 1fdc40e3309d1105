#pragma once

#include "app/scene_base.h"
#include "battle/flow/scene/battle_playback.h"
#include "state/records/battle_simulation.h"
#include "state/union_manager.h"

/// Shows the battle that the loader has left in `Global`, and then its result.
class BattleScene : public SceneBase, public ButtonHandler {
public:
    /// The player's fighters that stand when the battle ends. Summons count as healers or others, but not for `hp`.
    struct Survivors {
        int healers = 0;
        int others = 0;
        std::int64_t hp = 0;
    };
    /// The union goals that a battle's end reaches.
    static List<UnionManager::Condition> UnionGoalsOf(const Survivors& survivors, bool isWin);
    /// What the clock reads with that many seconds left.
    static std::string ClockText(Decimal seconds);

    void InitScene() override;
    void EnterScene() override;
    void ExitScene() override;
    void PauseScene() override;
    bool AndroidBackButton() override;
    void Message(Button& button) override;

    /// The server's answer, which is of the endpoint's own record class.
    const Shared<BattleSimulationParamOutput>& GetBattleData() const { return _battleData; }
    /// The client's battle. It outlives `Global`'s hold on it, for as long as the scene stands.
    const Shared<Battle>& GetBattleSimulationData() const { return _battleSimulationData; }
    /// The views of the fighters on a side, summons included once they have shown. None in a skipped battle.
    const BattleField::Views& FighterViews(bool isPlayer1) const { return _field.Side(isPlayer1); }
    /// Every record that has been shown, and those that the result has simulated since.
    BattlePlayback::Records& DamageMeterDataList() { return _playback ? _playback->Shown() : _damageMeterDataList; }
    /// Null in a skipped battle, which has no screen.
    BattleLog* GetBattleLog() const;
    /// Shows a side's emblem: that of its honour level, or the monsters'.
    void ShowEmblem(Sprite& emblem, bool isPlayer1, int ownHonorPoint) const;

    /// The opening is over.
    void BattleStart();
    /// Switches between the two speeds.
    void Boost();
    /// Returns to the scene in which battles of this type begin.
    void Leave();

private:
    BattleType Type() const { return _battleData->_battleType; }
    bool IsRaid() const { return Type() == BattleType::Battle_Raid_Boss; }
    Decimal ClockStart() const;
    Node& InTopInfo(std::string_view path) const { return _battleRoot->Find("BattleTopInfo").Find(path); }
    View TopInfo() const { return View(InTopInfo("")); }

    void BuildScreen();
    void ShowBackground();
    void ShowPlayer(std::string_view path, bool isPlayer1);
    bool MaySkip() const;
    bool IsBossBattle() const;
    float HeightOffset() const;
    void UpdateAdditionSkill();
    void PreLoadSkillEffects();
    void LogTally() const;
    void ShowClock(Decimal seconds);
    void updateTotalHp();
    void SetBoost(int boost);
    void SetBoostLabel(int boost);

    void ShowBossAlert();
    Routine UpdateBattle();
    void battleEnd();
    void ShowBattleResult();
    /// False when the server saw another winner.
    bool CheckResult();
    void CheckBattleResultUnionList(bool isWin);
    void ShowPause();
    void BackButton();

    Shared<BattleSimulationParamOutput> _battleData;
    Shared<Battle> _battleSimulationData;
    Handle<Node> _battleRoot;
    BattleField _field;
    std::optional<BattlePlayback> _playback;
    /// The records of a battle that was skipped before it was shown.
    BattlePlayback::Records _damageMeterDataList;
    /// Of the opponent's monsters.
    List<int> _monsterIds;
    int _boost = 1;
    bool _isStart = false;
    bool _isShowBossAlert = false;
};
