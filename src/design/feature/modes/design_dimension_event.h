/*
 * Declares a tower event and its table, and answers whether a limited tower is open. The row
 * combines its type with the window check inherited from ModeEvent, and the table asks its rows in
 * turn.
 */
#pragma once

#include "design/feature/modes/mode_event.h"
#include "design/feature/modes/start_condition.h"
#include "design/table.h"

/// A dimension tower: permanent, seasonal or open for a limited time.
struct DesignDimensionEventData : ModeEvent {
    enum class EventType { None, Normal, Season, Event, FallenEvent, Max };
    using StartConditionType = ::StartConditionType;

    EventType _eventType{};
    int _subName = 0;
    std::string _atlas;
    std::string _iconFolder;
    std::string _iconAtlas;
    std::string _iconImage;
    std::string _floorFolder;
    std::string _floorAtlas;
    std::string _floorImage;
    std::string _topImage;
    std::string _bottomImage;
    StartConditions _startCondition;

    /// Whether this is a limited event that runs now.
    bool IsEvent(DateTime now = Util::GetCurrentTime()) const {
        // Season and FallenEvent rows give false even inside their dates. The window may come from
        // a scheduled period instead of the row's own dates.
        return _eventType == EventType::Event && IsInWindow(now);
    }
};

class DesignDimensionEvent : public Table<DesignDimensionEventData> {
public:
    bool IsEvent() const {
        // Each row is called without an argument, so each takes the current time afresh.
        return _rows.Any([](const Row& row) { return row->IsEvent(); });
    }

    Index<> _dicDesignDimensionEvent;

private:
    void ReadRow(const RowReader& node, Data& row) override;
    void IndexRow(const Row& row) override;
};
