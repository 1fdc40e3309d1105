#pragma once

#include "design/core/ranking/ranking_reward_type.h"
#include "protocol/arena/arena_records.h"
#include "ui/popup/popup_base.h"

class BaseObject;
class PvpRankingList;
struct DesignRankingRewardData;

/// The arena: the season's standing, tickets, defending party, rewards and rankings. The answer of the standing
/// request opens it.
class PopupPvp : public Popup<PopupType::Pvp> {
public:
    void InitPopup();
    void Message(Button& button) override;
    void SelectTab(Button& btn);
    void GoPartyChange(Button& btn);
    void onSearch();
    void ChangeAutoPVP();
    /// An automatic run has ended.
    void HideAutoCheck() {
        if (_autoPVPCheck) _autoPVPCheck->SetActive(false);
    }

    // Also called by the arena's answers and lists.
    void updatePvpInfo();
    void updateRewardInfo();
    void updateRefreshTime();
    void updateRewardItem(RankingRewardType type, bool isPrevWeek);
    void updateItemList(Node& grid, const DesignRankingRewardData* reward, RankingRewardType type);
    void updateDefenceList();
    void checkNewRecord(bool isInstanceMsg);
    /// A page of one of the two rankings.
    void CallBack(const GetPvpRank2ParamOutput& answer);

    /// Heroes before monsters, then the stronger first.
    static bool SortByAvgStatA(const Shared<BaseObject>& a, const Shared<BaseObject>& b);

    /// Between the periodic refreshes of the standing and the rewards.
    static constexpr float _refreshTime = 40;

private:
    void OnUpdate() override;
    Routine updateTopInfo();
    void ShowTopInfo();
    void ReceiveReward(Button& button);
    void AskToFightOn(Button& button);
    void StartAutoRun();

    bool _init = false;
    float _time = 0;
    Handle<Node> _autoPVPCheck;
    OrderedMap<std::string, Handle<Node>> _tabList;
    Handle<Node> _selectedTab;
    Handle<PvpRankingList> _pvpRankingList;
    Handle<PvpRankingList> _pvpMyRankingList;
    Handle<Label> _moneyLabel;
    Handle<Label> _apLabel;
    Handle<Label> _timeLabel;
};
