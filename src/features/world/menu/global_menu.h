#pragma once

#include "design/feature/story/tutorial_group.h"
#include "platform/widgets/widgets.h"
#include "ui/seconds_gate.h"

class Skeleton;

/// The menu along the foot of the player's own world, with its marks and notices. Every refresh is safe at any time.
class GlobalMenu : public ViewComponent, public ButtonHandler {
public:
    /// Whether a hero or an item can be drawn for nothing now.
    static bool IsGachaFree(bool isItemGacha);

    void Message(Button& button) override;
    /// Hides an open sub-menu; false when none was open.
    bool HideSubMenus();
    /// Shows that the arena has been unlocked, and then lets the scene's effects go on.
    void ShowPVPOpen();

    void InitMissionInfo();
    void UpdateMissionIconNew();
    void UpdateNoLeader();
    void UpdateNewFriends();
    void UpdateSearchReport();
    void UpdateMonsterReport();
    void UpdateBoxEvent();
    void UpdateAgitNotice();
    void UpdateBossIcon();
    void UpdateEventEssenceRequest();
    void UpdateExpeditionEvent();
    void UpdateCollection();
    void UpdateRaidBoss();
    void CalcDungeonState();
    void UpdateDungeonState();
    void UpdateBannerNew();
    void UpdateUnionIconNew();
    void UpdateFastSearchTutorial();
    void CheckFastSearchAfterTutorial();
    void checkSuddenDungeon();
    void checkGeneralStore();
    void checkCamp();
    void checkRumor();
    void checkNewIndustryPoint();
    void checkNewStorage();

    // The quick expedition.
    void UpdateExpeditionQuick();
    /// Starts a run. The button may be null.
    void OnExpeditionQuick(Button* button);
    void AddTurn(int turns) { _expeditionQuickAddTurn += turns; }
    /// Shows the progress of the run, above `target` if there is one.
    void ShowFxExpedition(int addTurn, int remainRepeatCount, Handle<Widget> target);
    /// Null unless that effect is playing.
    Skeleton* GetFxExpedition() const;

private:
    enum class FxExpeditionState { In = 1, Loop, Out_ShowReport, Out };

    void OnCreate() override;
    void OnUpdate() override;
    void InitPvp();
    void InitChatLine();
    void InitHelp();
    void RefreshOwnMarks();

    bool OpenPlainPopup(std::string_view name);
    bool EnterScene(std::string_view name);
    void ToggleMenu(std::string_view panel);
    void UpdateLockedEntry(std::string_view entry, std::string_view gradeKey);
    void OpenSearchReport();
    void OpenSpecialShop();
    /// `hint` is hidden when it ends. False when it does not start.
    bool StartTutorial(TutorialGroup group, std::string hint);
    void MissionMessage(Button& icon);

    /// Shows or hides a notice or an offer, closes the gaps among them, and answers `isShown`.
    bool ShowCell(std::string_view path, bool isShown);
    void ShowMarks(std::initializer_list<std::string_view> paths, bool isShown);
    void UpdateGachaFree();
    void UpdateSchedule();
    void UpdateSearchReportCount();
    void UpdateCharacterSkinPromotion();

    void ShowExpeditionMode();
    void ChangeExpeditionMode();
    void PressQuickExpedition(Button& button);
    bool CheckExpeditionQuick() const;
    void ShowFxExpeditionChange(bool isQuick);
    void StartFxExpedition();
    void NextFxExpedition(FxExpeditionState state);

    bool _isCharGachaFree = false;
    bool _isItemGachaFree = false;
    DateTime _checkBoxEventTime;
    SecondsGate _tickGate{1};
    SecondsGate _collectionGate{10};
    SecondsGate _dungeonStateGate{600};
    int prevActiveDungeonEventCount = -1;
    bool isDungeonStateNoGood = false;

    bool _showFxExpeditionChange = false;
    int _expeditionQuickAddTurn = 0;
    Handle<Skeleton> _fxExpedition;
    bool _isQuickExpeditionSound = false;
};
