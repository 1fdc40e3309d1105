#pragma once

#include "protocol/other_world/fortress_records.h"
#include "ui/popup/popup_base.h"

class Label;
struct DesignFortData;

/// One held fortress: its stages, defenders and rewards, how long it stands, and the ways to take it or let it go.
class PopupFortress : public Popup<PopupType::Fortress> {
public:
    /// The text id and number of the time left: hours within the day, else minutes, else "moments".
    static std::pair<int, int> LimitText(TimeSpan remain);
    /// The siege price after an event buff of `buff` ten-thousandths.
    static std::int64_t SiegePrice(std::int64_t price, int buff);

    void InitPopup(std::int64_t fortIdx);
    void UpdateSiegeState();
    void UpdateFortressData(const FortressData& fortress) { *_fortressData = fortress; }
    void UpdateLimitTime();
    void Message(Button& button) override;

private:
    void OnUpdate() override;
    int SiegeBuff() const;
    void Fight();
    void AskAbandon();
    void Abandon(Button& yes);
    void OfferSiege();
    void BuySiege(Button& ok, std::int64_t price);
    /// The held record, or none once it has gone or its time is up; an expired one is dropped.
    Shared<FortressData> LiveFortress();

    Shared<FortressData> _fortressData = MakeShared<FortressData>();
    Shared<DesignFortData> _designFort;
    Handle<Label> _limitTimeLabel;
    bool _isEventBuff = false;
    std::int64_t _fortIdx = 0;
    int _fortId = 0;
    int _prevSeconds = -1;
};

/// What a fought fortress battle has won.
class PopupFortressBattleReward : public Popup<PopupType::FortressBattleReward> {
public:
    void InitPopup();
    void Message(Button& button) override;
};

/// What clearing one fortress without a battle has won, with the honour it brought.
class PopupFortressBattleSkipReward : public Popup<PopupType::FortressBattleSkipReward> {
public:
    void InitPopup(const SweepFortressParamOutput& out);
    void Message(Button& button) override;
};
