#pragma once

#include "app/providers/ads_integration.h"
#include "state/records/dungeon.h"
#include "ui/popup/popup_base.h"

class Monster;

/// What the popups of a dungeon's running event share: the time left, the kind's own way to settle it, and a
/// rewarded advert that settles it instead.
class PopupDungeonEventBase : public PopupBase {
public:
    /// The popup of the event's kind, for the dungeon it befalls.
    static void Open(const DungeonEvent& event, const Shared<Dungeon>& dungeon);

    void InitPopup(const Shared<Dungeon>& dungeon);
    void updateInfo();
    void Message(Button& button) override;
    void OnAds(AdsIntegration::Outcome outcome);
    void OnAdsNotShow();
    void OnAdsResolve();
    void OnAdsFail() { isAds = false; }

    Shared<Dungeon> _dungeon;
    bool isAds = false;

protected:
    struct Kind {
        DungeonEvent::eEventType type;
        std::string_view action;
        int hoursTextId, minutesTextId, overTextId;
        PopupType effect;
    };
    virtual const Kind& Describe() const = 0;
    /// The kind's fields of the event, read once at set-up.
    virtual void ReadEvent(const Shared<DungeonEvent>& event) = 0;
    virtual void ShowContent() {}
    virtual void Act(Button& button) = 0;

private:
    void SendAdsReward();
    /// The event has ended meanwhile: the dungeon's own popup takes over.
    void ShowOver();

    Shared<DungeonEvent> _data;
};

/// A dungeon attacked by monsters, fought off in battle.
class PopupDungeonEventAttacked : public Popup<PopupType::DungeonEvent_Attacked, PopupDungeonEventBase> {
public:
    void updateMonster();

    List<Shared<Monster>> _monsterList;

protected:
    const Kind& Describe() const override;
    void ReadEvent(const Shared<DungeonEvent>& event) override;
    void ShowContent() override { updateMonster(); }
    void Act(Button& button) override;
};

/// A dungeon caved in, repaired for gold.
class PopupDungeonEventCollapse : public Popup<PopupType::DungeonEvent_Collapse, PopupDungeonEventBase> {
protected:
    const Kind& Describe() const override;
    void ReadEvent(const Shared<DungeonEvent>& event) override;
    void ShowContent() override;
    void Act(Button& button) override;

private:
    std::int64_t Cost() const;

    int _repaireCost = 0;
    std::string _formatCost;
};

/// A dungeon whose monsters strike, settled with the items they ask for.
class PopupDungeonEventStrike : public Popup<PopupType::DungeonEvent_Strike, PopupDungeonEventBase> {
public:
    void updateMonster();

    List<int> _monsterIdList;

protected:
    const Kind& Describe() const override;
    void ReadEvent(const Shared<DungeonEvent>& event) override;
    void ShowContent() override { updateMonster(); }
    void Act(Button& button) override;
};
