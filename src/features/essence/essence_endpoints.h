#pragma once

#include "net/web/endpoint.h"
#include "protocol/essence/essence_records.h"
#include "ui/popup/popup_type.h"

/// Brings the essences on the player's areas up to date. Those that the answer leaves out are dropped.
class WWWGetEssence : public Endpoint<GetEssenceParamInput, GetEssenceParamOutput> {
public:
    WWWGetEssence() : Endpoint("content/essence/getEssence/") { _webFormat._isCheckRecv = false; }

    bool isIndicator() const override { return isCreateIndicator; }

    bool isCreateIndicator = false;

    /// The design's kinds of screen.
    static constexpr int kEssencePopupKind = 1;
    static constexpr int kOldEssencePopupKind = 2;
    static bool IsEssenceFinished(const Essence& essence, DateTime now);
    /// The screen that a live essence opens on: none after a recall from the hero or monster screen; the holder's
    /// own by its kind; for another's, none but the refusal while his defence settles, else the attacker's.
    enum class Screen { None, Supplier, SupplierOld, Refused, Occupy, OccupyOld };
    static Screen ScreenFor(bool isRecall, bool isOwn, bool isDefenceJustChanged, int kind);
    /// For a while after its holder has changed the defence, another player's essence cannot be opened.
    static bool IsDefenceJustChanged(const Essence& essence, DateTime now);

private:
    void OnSuccess() override;
    void OnOpen();
    static void CollectAndClose(const Essence& essence, DateTime now);
    static void KeepAreaStamp(std::int64_t essenceIdx, bool hasAskedForArea);
};

/// Has the server count what one essence has produced.
class WWWCalcEssence : public Endpoint<CalcEssenceParamInput, CalcEssenceParamOutput> {
public:
    WWWCalcEssence() : Endpoint("content/essence/calcEssence/") { _webFormat._isCheckRecv = false; }

    bool isIndicator() const override { return false; }

private:
    void OnSuccess() override;
    /// An essence that has changed meanwhile, or a request key gone stale, is only noted: the area asks again soon.
    bool OnFailure(STATE result) override;
    bool LogsUnhandledFailure(STATE result) const override { return result != STATE::STATE_INVALID_REQUEST_KEY; }
};

/// Places the producer and the five defenders of an essence: always the whole party.
class WWWDeployEssence : public Endpoint<DeployEssenceParamInput, DeployEssenceParamOutput> {
public:
    WWWDeployEssence() : Endpoint("content/essence/deployEssence/") {}

private:
    void OnSuccess() override;
    bool OnFailure(STATE result) override;
};

/// Brings an area and its essence up to date after it may have changed hands.
class WWWUpdateEssence : public Endpoint<UpdateEssenceParamInput, UpdateEssenceParamOutput> {
public:
    WWWUpdateEssence() : Endpoint("content/essence/updateEssence/") {}

private:
    void OnSuccess() override;
};

/// Collects what an essence has produced.
class WWWGetEssenceProduction : public Endpoint<GetEssenceProductionParamInput, GetEssenceProductionParamOutput> {
public:
    WWWGetEssenceProduction() : Endpoint("content/essence/getEssenceProduction/") {}

private:
    void OnSuccess() override;
    bool OnFailure(STATE result) override;
};

/// Collects the gold of the defences won at an essence.
class WWWGetEssenceDefence : public Endpoint<GetEssenceDefenceParamInput, GetEssenceDefenceParamOutput> {
public:
    WWWGetEssenceDefence() : Endpoint("content/essence/getEssenceDefence/") {}

private:
    void OnSuccess() override;
    bool OnFailure(STATE result) override;
};

/// Acknowledges the attacks that an essence has lost.
class WWWGetEssenceOffense : public Endpoint<GetEssenceOffenseParamInput, GetEssenceOffenseParamOutput> {
public:
    WWWGetEssenceOffense() : Endpoint("content/essence/getEssenceOffense/") {}

private:
    void OnSuccess() override;
    bool OnFailure(STATE result) override;
};

/// Closes a finished essence once what it owed has been collected.
class WWWCloseEssence : public Endpoint<CloseEssenceParamInput, WorldEssenceParamOutput> {
public:
    WWWCloseEssence() : Endpoint("content/essence/closeEssence/") {}

private:
    void OnSuccess() override;
};

/// Gives an essence up, the player's own or one found on an area.
class WWWGiveUpEssence : public Endpoint<GiveUpEssenceParamInput, WorldEssenceParamOutput> {
public:
    WWWGiveUpEssence() : Endpoint("content/essence/giveUpEssence/") {}

private:
    void OnSuccess() override;
};

/// Hides a defender of the player's essence, or shows it again.
class WWWHideEssenceDefencer : public Endpoint<HideEssenceDefencerParamInput, HideEssenceDefencerParamOutput> {
public:
    WWWHideEssenceDefencer() : Endpoint("content/essence/hideEssenceDefencer/") {}

private:
    void OnSuccess() override;
    bool OnFailure(STATE result) override;
};

/// Buys one more hide slot for an essence.
class WWWExtendEssenceHide : public Endpoint<ExtendEssenceHideParamInput, ExtendEssenceHideParamOutput> {
public:
    WWWExtendEssenceHide() : Endpoint("content/essence/extendEssenceHide/") {}

private:
    void OnSuccess() override;
    bool OnFailure(STATE result) override;
};

/// Loads items into an essence as fuel.
class WWWAddEssenceFuel : public Endpoint<AddEssenceFuelParamInput, AddEssenceFuelParamOutput> {
public:
    WWWAddEssenceFuel() : Endpoint("content/essence/addEssenceFuel/") {}

private:
    void OnSuccess() override;
    bool OnFailure(STATE result) override;
};

/// Chooses the battle skill that an essence's defenders fight with.
class WWWChangeEssenceSkill : public Endpoint<ChangeEssenceSkillParamInput, ChangeEssenceSkillParamOutput> {
public:
    WWWChangeEssenceSkill() : Endpoint("content/essence/changeEssenceSkill/") {}

private:
    void OnSuccess() override;
    bool OnFailure(STATE result) override;
};

/// Buys shield time for an essence, during which nobody can attack it.
class WWWBuyEssenceShieldTime : public Endpoint<BuyEssenceShieldTimeParamInput, BuyEssenceShieldTimeParamOutput> {
public:
    WWWBuyEssenceShieldTime() : Endpoint("content/essence/buyEssenceShieldTime/") {}

private:
    void OnSuccess() override;
    bool OnFailure(STATE result) override;
};

/// Sends `WWWUpdateEssence`, which brings an area's essence up to date after it may have changed hands.
void RequestUpdateEssence(std::int64_t worldIdx, int worldId);
/// Tells the player that the essence has changed hands, and asks for its area again. `closing` close with the box.
void TellEssenceChanged(std::int64_t worldIdx, int worldId, const List<PopupType>& closing = {});
/// The same box for an essence whose area is no longer the player's, so that there is nothing to ask for.
void TellEssenceGone(const List<PopupType>& closing);
/// The screens that a change of an essence's party closes.
inline const List<PopupType> kPartyScreens = {PopupType::Supplier, PopupType::SupplierOld,
                                              PopupType::SupplierDefenseParty, PopupType::SupplierCharacter};

struct SuppressorData;

/// Sends `WWWDeploySuppressor` that leaves the suppressor without its hero.
void SendDeploySuppressorEmpty(const SuppressorData& suppressor);

/// Asks whether to give the essence up and, when the player still holds its area, sends `WWWGiveUpEssence`.
void AskGiveUpEssence(std::int64_t essenceIdx, bool isEssenceOwner);

/// Sends `WWWGetEssence` for one essence, with the indicator on; the answer opens its popup.
void RequestEssencePopup(std::int64_t essenceIdx, Button* button = nullptr);
/// Sends `WWWConstructSuppressor`.
void RequestConstructSuppressor(std::int64_t worldIdx, int worldId);
