#pragma once

#include "ui/popup/popup_base.h"

class Input;
class Label;

/// The developers' form for the commands that need typed values. Its mode decides which boxes show, with which
/// placeholders, and what "OK" does with them.
class PopupDevelopTestInput : public Popup<PopupType::DevelopTestInput> {
public:
    NESTED_ENUM(InputType, int, None, HonorChange, TutorialReset, MissionReset, WorldClose, AddItem, AddCharacter,
                SetUnion, UnionReset, AddAllCharacter, AddMonster, AddAllMonster, GuestLogin, GuestLoginLocal, TestTurn,
                OpenTile, ScenarioReset, AttachSanctum, MissionComplete, DimensionSeason, AddStorage, Suppressor,
                SuppressorGroup, GuildMedal, AddDungeon, ResetFragment, ClearFragment, GuildBossLevel, TestPvpPoint,
                MissionCompleteNoReward, GuildAgitLevel, GuildAgitPoint, DevelopBattleN, PopularMonster,
                AddEventEssence, AddEventEssenceInvite, ResetLibrary, ClearLibrary, ApYesterday, GuildAttendCount,
                RaidSpawn10, RaidHp10, RaidEndTime2m, RaidPoint200_1, RaidPoint200_2, RaidPoint200_3, RaidAp_1,
                RaidAp_2, RaidAp_3, RaidUserSpawnTime_1, RaidUserSpawnTime_2, RaidUserSpawnTime_3, UpdateLastLogoutTime,
                ResetMultiWorld, ClearMultiWorld);
    /// The numbered boxes of the input set.
    static constexpr int kBoxCount = 17;

    void InitPopup(InputType inputType);
    /// In mode `AddItem`: names the item whose design id is being typed.
    void OnInput1();
    void Message(Button& button) override;

    /// The typed text of box `box`, 0 being the single box.
    std::string BoxText(int box) const;

private:
    Input& Box(int box) const;
    /// Runs the mode's action; false keeps the form open.
    bool RunAction();

    InputType _inputType = InputType::None;
    Handle<Input> _input;
    Handle<Node> _inputSet;
    std::array<Handle<Input>, kBoxCount> _inputs;
    Handle<Label> _label;
};
