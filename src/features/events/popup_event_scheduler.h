#pragma once

#include "ui/popup/popup_base.h"

class WWWData;

/// For staff: every dated piece of content on one calendar of 46 days, from a week ago on.
class PopupEventScheduler : public Popup<PopupType::EventScheduler> {
public:
    struct EventData {
        NESTED_ENUM(EventType, int, All, Gacha, EventListAccess, EventListAccessKeep, EventListLogin, EventListHonor,
                    EventListBanner, EventBuff, EventPvp, EventCollection, DesignCollection, DesignShop, DesignMIssion,
                    DesignGuildBossEvent, DesignProductionCategory, DesginFragmentEvent, DesignEventCube,
                    DesignDimensionEvent, DesignLIbrary, DesignMonsterEvent, DesignPeriodEvent, DesignRandomBoxEvent,
                    size);

        EventType type = EventType::All;
        std::string eventName;
        std::string exportEventName;
        DateTime startTime;
        DateTime endTime;
    };
    using EventType = EventData::EventType;
    /// What a day's cell of an item shows.
    struct DayMarks {
        bool isStart = false;
        bool isEnd = false;
        bool isIng = false;
    };

    static constexpr int viewDays = 45;
    static constexpr int kMaxRows = 100;

    void InitPopup();
    /// Finds the templates and makes a box for each kind, every one on but the specific kinds.
    void InitBoxes();
    void BtnCheckBox(Button& button);
    void BtnYearCheckBox(Button& button);
    void BtnYearTermCheckBox(Button& button);
    void OnCheckBox(EventType type);
    void UpdateCheckBoxUI();
    void AckCallBack(WWWData& www);
    void SetEventData();
    void UpdateUI();
    void Message(Button& button) override;

    static bool IsSpecificType(EventType type) {
        return type == EventType::DesignCollection || type == EventType::DesignShop;
    }
    /// The items that the filters let through, in gathering order, all of them.
    List<EventData> Selected(DateTime today) const;
    /// The marks of an item's cells, one a day from `firstDay`.
    static List<DayMarks> MarksOf(const EventData& item, DateTime firstDay, int days);

    List<EventData> _eventList;
    std::array<bool, static_cast<int>(EventType::size)> _checkState{};
    bool _yearFilter = false;
    bool _yearTermFilter = true;

private:
    void OnUpdate() override;
    void FillRow(Node& cells, const EventData& item, DateTime firstDay) const;
    bool& State(EventType type) { return _checkState[static_cast<int>(type)]; }

    Handle<Node> _prefabItemDay, _prefabItem, _prefabTab, _prefabGridCol, _prefabCheckBox;
    int count = 0;
};
