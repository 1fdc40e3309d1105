#pragma once

#include "ui/popup/popup_base.h"

class PopupBuySell;
struct GetEventEssenceDetailParamOutput;
struct GetNewEssenceDetailParamOutput;
struct NewEssenceData;
struct NewEssenceUserDetail;
struct SanctumData;

/// What the sanctum popups share: the productions left, the time to the next, the places and the lock.
class SanctumPopupBase : public PopupBase {
public:
    void UpdateSanctumInfo(const List<Shared<NewEssenceUserDetail>>& details);
    /// Redraws from the held record, which every answer replaces.
    virtual void UpdateSanctumInfo() = 0;
    /// The lock shows while the free places are open.
    void UpdateLockReqForm();
    void Message(Button& button) override;

    std::int64_t _sanctumIdx = 0;
    Shared<NewEssenceData> _newEssenceData;

protected:
    /// The player's entry in the sanctum, or null.
    Shared<struct NewEssenceUser> Player() const;
    void DrawHeading(const SanctumData& design, int makeCount, int step, std::int64_t amount);
    /// What a place shows that the participant details do not reach.
    enum class Undetailed {
        Free,       // a free place: not found, or blocked when the sanctum is closed
        Blank,      // nothing at all
        Untouched,  // what it showed before
    };
    /// What a place shows besides its hero and its state: the producing sanctums show each place's share, the
    /// invitation sanctum, which shares no amounts, the name of the friend who holds it.
    enum class PlaceLabel { Share, Name };
    /// How the player's own hero card, made after the popup has wired its buttons, hears its press: the producing
    /// sanctums' through the director, so that a press also moves a waiting tutorial step on; the invitation
    /// sanctum's by a handler of its own alone.
    enum class OwnCard { Director, OwnHandler };
    /// Every place shows its hero and its state; `details` give heroes and names.
    void DrawPlaces(int places, const std::optional<OrderedMap<int, std::int64_t>>& shares, Undetailed undetailed,
                    PlaceLabel label, OwnCard ownCard);
    void ShowMaterial(bool hasToolTip);

    virtual Shared<NewEssenceData> Held() const = 0;
    virtual const SanctumData* Design() const = 0;
    virtual void OpenPicker() = 0;
    virtual void OpenJoin() = 0;
    virtual void SendLock(Button& button) = 0;
    virtual void SendClose(Button& button) = 0;
    virtual int LockPriceType() const = 0;
    virtual int LockClosedText() const = 0;
    virtual int CloseQuestion() const = 0;

    List<Shared<NewEssenceUserDetail>> _newEssenceDetailList;

private:
    void RequestAttend();
    void AskLock();
    void LockCallBack(Button& button, PopupBuySell& confirmation);
};

/// A sanctum on one of the player's areas: its productions, its participants' shares, the lock and closing it.
class PopupEventSanctum : public Popup<PopupType::EventSanctum, SanctumPopupBase> {
public:
    void InitPopup(const GetEventEssenceDetailParamOutput& answer);
    using SanctumPopupBase::UpdateSanctumInfo;
    void UpdateSanctumInfo() override;

private:
    Shared<NewEssenceData> Held() const override;
    const SanctumData* Design() const override;
    void OpenPicker() override;
    void OpenJoin() override;
    void SendLock(Button& button) override;
    void SendClose(Button& button) override;
    int LockPriceType() const override;
    int LockClosedText() const override;
    int CloseQuestion() const override;
};

/// A sanctum on a tile of the other world.
class PopupSanctum : public Popup<PopupType::Sanctum, SanctumPopupBase> {
public:
    void InitPopup(const GetNewEssenceDetailParamOutput& answer);
    using SanctumPopupBase::UpdateSanctumInfo;
    void UpdateSanctumInfo() override;

private:
    Shared<NewEssenceData> Held() const override;
    const SanctumData* Design() const override;
    void OpenPicker() override;
    void OpenJoin() override;
    void SendLock(Button& button) override;
    void SendClose(Button& button) override;
    int LockPriceType() const override;
    int LockClosedText() const override;
    int CloseQuestion() const override;
};
