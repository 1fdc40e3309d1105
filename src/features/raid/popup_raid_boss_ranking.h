#pragma once

#include "ui/popup/popup_base.h"

class Button;

/// The rankings of a raid: the guilds of this raid and of the one before, and the members of the player's guild by
/// battle and by construct points. Each tab asks again only when its last answer is more than a minute old.
class PopupRaidBossRanking : public Popup<PopupType::Guild_RaidBoss_Ranking> {
public:
    enum class eTab {
        currentScheduleRank,
        prevScheduleRank,
        currentGuildBattlePointRank,
        currentGuildConstructPointRank,
        size
    };

    /// Every tab asks again when next shown.
    static void ClearGetRankTime();
    /// When a tab was last asked for; the raid tab of the hub shares the current raid's.
    static DateTime& GetRankTime(eTab tab);

    void InitPopup(int raidScheduleIdx);
    /// `button` is the press that asked for the tab: a request that it sends is never taken for a double tap.
    void UpdateTab(eTab tab);
    void UpdateData(eTab tab);
    void PopupClose() { Close(); }
    void Message(Button& button) override;
    eTab CurrentTab() const { return _curTab; }

private:
    bool SendIfStale(eTab tab);

    int _raidScheduleIdx = 0;
    eTab _curTab = eTab::size;
};

/// The rank rewards of a raid, for a boss that fled and for one that was killed.
class PopupRaidBossReward : public Popup<PopupType::Guild_RaidBoss_Reward> {
public:
    enum class eTab { fled = 1, killed, size };

    void InitPopup() { UpdateTab(eTab::fled); }
    void UpdateTab(eTab tab);
    void Message(Button& button) override;
};

/// A confirmation shell that nothing opens.
class PopupRaidBossBattle : public Popup<PopupType::Guild_RaidBossBattle> {
public:
    void InitPopup() {}
    void Message(Button& button) override;
};
