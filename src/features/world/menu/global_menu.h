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
    /// Whether a skin shop category is on sale now.
    static bool IsSkinPromotion();
    /// Whether any storage holds mail that arrived since the mailbox was last opened.
    static bool HasUnseenMail();
    /// The guild button's boss state and reward marks, below a menu's "Background".
    static void ShowBossIcon(const View& background);
    /// The buttons that lead to the town, the guild hall and the shops. False for any other.
    static bool EnterScene(std::string_view name);
    /// "Industry" and "Union", which open once the honour allows. False for any other.
    static bool OpenLockedEntry(std::string_view name);
    /// Opens one of the sub-menus under `panels` and closes the others, with their locks and marks.
    static void OpenSubMenu(const View& panels, std::string_view panel, bool isCharGachaFree, bool isItemGachaFree);
    /// Hides whichever of the sub-menus under `panels` is open; false when none was.
    static bool HideSubMenusIn(Node& panels);
    /// The special shop, or a toast when nothing is on offer.
    static void OpenSpecialShop();
    /// The game menu, which leaves the screen behind it undimmed and open to touches.
    static void OpenGameMenu();
    /// The turn clock, in a developer run, on the "Schedule" label below a menu's "Background".
    static void ShowSchedule(const View& background);

    /// Every button under the bar, with no handler of its own, reports here: it does its work and then reports to the
    /// director, as the buttons that the director wires do, so that a tutorial step waiting for it moves on.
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

    void Dispatch(Button& button);
    bool OpenPlainPopup(std::string_view name);
    static bool HasUnseenMail(std::string_view key, std::int64_t lastIdx);
    void ToggleMenu(std::string_view panel);
    static void UpdateLockedEntry(const View& panels, std::string_view entry, std::string_view gradeKey);
    void OpenSearchReport();
    /// `hint` is hidden when it ends.
    void StartTutorial(TutorialGroup group, std::string hint);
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
    void ShowFxExpeditionChangeSpark(Widget& bar, Vec3 position);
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
    Handle<Node> _fxExpeditionChange1Root;
    int _expeditionQuickAddTurn = 0;
    Handle<Skeleton> _fxExpedition;
    bool _isQuickExpeditionSound = false;
};
