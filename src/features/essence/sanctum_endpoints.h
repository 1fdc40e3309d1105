#pragma once

#include "net/web/endpoint.h"
#include "protocol/essence/sanctum_records.h"

/// The suppressors on the player's areas.
class WWWGetSuppressor : public Endpoint<WWWParamInput, GetSuppressorParamOutput> {
public:
    WWWGetSuppressor() : Endpoint("content/suppressor/getSuppressor/") {}

private:
    void OnSuccess() override;
};

/// The invitations to friends' sanctums.
class WWWGetEventEssenceRequest : public Endpoint<WWWParamInput, GetEventEssenceRequestParamOutput> {
public:
    WWWGetEventEssenceRequest() : Endpoint("content/eventEssence/GetEventEssenceRequest/") {}

private:
    void OnSuccess() override;
};

/// Has the server count the stability that the suppressors have gained.
class WWWCalcSuppressor : public Endpoint<WWWParamInput, GetSuppressorParamOutput> {
public:
    WWWCalcSuppressor() : Endpoint("content/suppressor/calcSuppressor/") {}

private:
    void OnSuccess() override;
};

/// The sanctums on the player's areas.
class WWWGetEventEssence : public Endpoint<GetEventEssenceParamInput, GetEventEssenceParamOutput> {
public:
    WWWGetEventEssence() : Endpoint("content/eventEssence/getEventEssence/") {}

    bool isIndicator() const override { return isCreateIndicator; }

    bool isCreateIndicator = false;

private:
    void OnSuccess() override;
};

/// Has the server count what one sanctum has produced.
class WWWCalcEventEssence : public Endpoint<CalcEventEssenceParamInput, CalcEventEssenceParamOutput> {
public:
    WWWCalcEventEssence() : Endpoint("content/eventEssence/calcEventEssence/") {}

    void Req() override;
    static void Send(std::int64_t sanctumIdx, bool isDetailData);

    bool isIndicator() const override { return false; }

private:
    void OnSuccess() override;
};

/// Invites one friend to the sanctum that the player found.
class WWWRequestEventEssence : public Endpoint<RequestEventEssenceParamInput> {
public:
    WWWRequestEventEssence() : Endpoint("content/eventEssence/requestEventEssence/") {}

private:
    void OnSuccess() override;
    bool OnFailure(STATE result) override;
};

/// Invites every friend at once.
class WWWRequestEventEssenceAll : public Endpoint<RequestEventEssenceAllParamInput> {
public:
    WWWRequestEventEssenceAll() : Endpoint("content/eventEssence/requestEventEssenceAll/") {}

private:
    void OnSuccess() override;
    bool OnFailure(STATE result) override;
};

/// Takes up an invitation.
class WWWAcceptEventEssence : public Endpoint<AcceptEventEssenceParamInput, GetEventEssenceRequestParamOutput> {
public:
    WWWAcceptEventEssence() : Endpoint("content/eventEssence/acceptEventEssence/") {}

private:
    void OnSuccess() override;
    bool OnFailure(STATE result) override;
};

class WWWRejectEventEssence : public Endpoint<RejectEventEssenceParamInput, EventEssenceRequestListParamOutput> {
public:
    WWWRejectEventEssence() : Endpoint("content/eventEssence/rejectEventEssence/") {}

private:
    void OnSuccess() override;
};

/// Ends an invitation whose sanctum yields nothing more.
class WWWCloseInviteEventEssence
    : public Endpoint<CloseInviteEventEssenceParamInput, EventEssenceRequestListParamOutput> {
public:
    WWWCloseInviteEventEssence() : Endpoint("content/eventEssence/closeInviteEventEssence/") {}

private:
    void OnSuccess() override;
};

/// Leaves a sanctum that the player was invited to.
class WWWGiveUpEventEssence : public Endpoint<GiveUpEventEssenceParamInput, EventEssenceRequestListParamOutput> {
public:
    WWWGiveUpEventEssence() : Endpoint("content/eventEssence/giveUpEventEssence/") {}

private:
    void OnSuccess() override;
};

/// Closes a sanctum on one of the player's areas.
class WWWCloseEventEssence : public Endpoint<CloseEventEssenceParamInput, CloseEventEssenceParamOutput> {
public:
    WWWCloseEventEssence() : Endpoint("content/eventEssence/closeEventEssence/") {}

private:
    void OnSuccess() override;
};

/// Buys the lock of a sanctum's free places.
class WWWLockEventEssence : public Endpoint<LockEventEssenceParamInput, SanctumItemsParamOutput> {
public:
    WWWLockEventEssence() : Endpoint("content/eventEssence/lockEventEssence/") {}

private:
    void OnSuccess() override;
    bool OnFailure(STATE result) override;
};

/// Books further productions for the placed hero.
class WWWAttendEventEssence : public Endpoint<AttendEventEssenceParamInput, SanctumChangeParamOutput> {
public:
    WWWAttendEventEssence() : Endpoint("content/eventEssence/attendEventEssence/") {}

    void Req() override;

private:
    void OnSuccess() override;
    bool OnFailure(STATE result) override;
};

/// Places, swaps or withdraws the player's hero.
class WWWDeployEventEssence : public Endpoint<DeployEventEssenceParamInput, SanctumChangeParamOutput> {
public:
    WWWDeployEventEssence() : Endpoint("content/eventEssence/deployEventEssence/") {}

    void Req() override;

private:
    void OnSuccess() override;
};

/// A sanctum with its participants; the answer opens the popup of its kind.
class WWWGetEventEssenceDetail : public Endpoint<GetEventEssenceDetailParamInput, GetEventEssenceDetailParamOutput> {
public:
    WWWGetEventEssenceDetail() : Endpoint("content/eventEssence/getEventEssenceDetail/") {}

    void Req() override;
    bool isIndicator() const override { return isCreateIndicator; }

    bool isCreateIndicator = false;

private:
    void OnSuccess() override;
};

/// Collects the player's share of a sanctum.
class WWWGetEventEssenceProduction
    : public Endpoint<GetEventEssenceProductionParamInput, SanctumProductionParamOutput> {
public:
    WWWGetEventEssenceProduction() : Endpoint("content/eventEssence/getEventEssenceProduction/") {}

private:
    void OnSuccess() override;
};

struct NewEssenceData;
struct World;

/// The sanctum's step lengths in minutes, first and later, as the placed heroes' skills change them.
struct SanctumSteps {
    int first = 0;
    int later = 0;
    int For(int makeCount) const { return makeCount == 0 ? first : later; }
};
/// Whose skills change the steps of the player's own sanctum: every placed hero when the detail answer asks whether a
/// production is due, only those with productions booked when its popup draws the time to the next. In an invitation
/// sanctum only heroes with productions booked count, either way.
enum class StepHeroes { Placed, Booked };
SanctumSteps AdjustedSanctumSteps(const NewEssenceData& sanctum, const List<Shared<NewEssenceUserDetail>>& details,
                                  StepHeroes heroes);

/// Sends `WWWDeployNewEssence` that leaves the sanctum without its hero.
void SendDeploySanctumEmpty(const NewEssenceData& sanctum, Button* button);
/// Sends `WWWDeployEventEssence` that leaves the event essence without its hero.
void SendDeployEventEssenceEmpty(const NewEssenceData& eventEssence, Button* button);
/// Sends `WWWGetEventEssenceDetail` with the indicator on; the answer opens its popup.
void RequestEventEssenceDetail(std::int64_t eventEssenceIdx, Button* button = nullptr);
/// For scripts that open a sanctum's screens: the sanctum on the area whose id is the first word, or 0.
std::int64_t SanctumOnArea(const List<std::string>& words);
/// Opens a sanctum's screen for scripts as a press on its marker does: its detail is asked for, and the answer shows
/// the screen that the sanctum's state calls for.
inline constexpr auto kAskForSanctumOnArea = [](auto&, const List<std::string>& words) {
    RequestEventEssenceDetail(SanctumOnArea(words));
};
void RequestEventEssenceProduction(const NewEssenceData& sanctum, Button* button);
/// Leaves a sanctum: gives up an invitation, or closes one of the player's own on the area that holds it.
void LeaveEventEssence(const NewEssenceData& sanctum, Button* button);
/// Closes the popups of the home world's sanctums.
void CloseSanctumScreens();
