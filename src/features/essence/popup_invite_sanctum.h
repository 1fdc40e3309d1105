#pragma once

#include "features/essence/popup_event_sanctum.h"

struct DesignEventEssenceInviteData;
struct EventEssenceRequestData;

/// When the player's time in an invitation sanctum is over: its join time and the ban time, parsed once.
struct SanctumLeaveTime {
    /// The sanctum popup sends the player away, so it sets no limit before the sanctum is occupied or without a ban
    /// time; the invitation list only offers to close an invitation whose time has passed, in any state.
    enum class Rule { InSanctum, InList };

    std::optional<DateTime> at;
    static SanctumLeaveTime Of(const NewEssenceData& sanctum, int userId, int banSeconds, Rule rule);
    bool IsDue(DateTime now) const { return at && now > *at; }
};

/// An occupied sanctum that its finder shares with friends: the productions, the places with their players, and
/// what one production earns the player's hero.
class PopupInviteSanctum : public Popup<PopupType::InviteSanctum, SanctumPopupBase> {
public:
    void InitPopup(const GetEventEssenceDetailParamOutput& answer);
    using SanctumPopupBase::UpdateSanctumInfo;
    void UpdateSanctumInfo() override;
    /// True when the player's time here is over; the first time it also says so.
    bool CheckBanTime();
    void Message(Button& button) override;

private:
    void OnUpdate() override;
    Shared<NewEssenceData> Held() const override;
    const SanctumData* Design() const override;
    void OpenPicker() override;
    void OpenJoin() override;
    void SendLock(Button& button) override;
    void SendClose(Button& button) override;
    int LockPriceType() const override;
    int LockClosedText() const override;
    int CloseQuestion() const override;
    void AutoBanSanctum();

    bool _isInit = false;
    bool _isBan = false;
    int _eventEssenceInviteBanTime = 0;
    SanctumLeaveTime _leaveTime;
};

/// An invitation sanctum that has not been taken yet: its defenders, the battle that takes it, and the invitations.
class PopupInviteSanctumOccupy : public Popup<PopupType::InviteSanctumOccupy> {
public:
    void InitPopup(std::int64_t sanctumIdx);
    void Message(Button& button) override;

    std::int64_t _sanctumIdx = 0;
    Shared<NewEssenceData> _newEssenceData;

private:
    bool IsOpen() const;
    void Leave(Button* button);
};

/// The invitations the player has received, in three slots.
class PopupInviteSanctumList : public Popup<PopupType::InviteSanctumList> {
public:
    static constexpr int kSlots = 3;
    /// What a slot shows.
    enum class Face { Waiting, TimeLeft, Invitation };
    struct Slot {
        Face face = Face::Waiting;
        std::int64_t requestIdx = 0;
    };
    /// The slots of the requests in store order: a block time ahead keeps a slot, a request without its sanctum or
    /// an empty one whose block is over is passed over.
    static List<Slot> SlotsOf(const List<Shared<EventEssenceRequestData>>& requests,
                              const std::function<bool(std::int64_t sanctumIdx)>& isHeld, DateTime now);

    void InitPopup();
    void UpdateList();
    void UpdateTime();
    void AddNewEssenceProduction(std::int64_t requestDataIdx, int itemID, std::int64_t count);
    void Message(Button& button) override;

private:
    void OnUpdate() override;
    void ShowInvitation(Node& slot, const EventEssenceRequestData& request);
    void SelectListItem(Button& button, std::int64_t requestIdx);
    void EventEssenceMessage(Button& button, std::int64_t requestIdx);

    float _refreshTime = 10;
    OrderedMap<int, Handle<Node>> _listItem;
    List<std::int64_t> _destroyRequestList;
    OrderedMap<std::int64_t, Handle<Label>> _blockTimeLabel;
    /// The block times of the labels, parsed once for the counting down.
    OrderedMap<std::int64_t, DateTime> _blockTimes;
    OrderedMap<std::int64_t, int> _shownMinutes;
    DateTime _curTime;
    std::int64_t _selectIdx = 0;
};
