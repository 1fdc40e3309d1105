/*
 * Declares a fragment event and its table, which reports whether any limited map is open now.
 */
#pragma once

#include "design/feature/modes/mode_event.h"
#include "design/table.h"

struct DesignFragmentData;

/// A map of the fragment world.
struct DesignFragmentEventData : ModeEvent {
    // Event is set to 3, the value it also has among the tower event types. Max therefore becomes
    // 4, and 2 has no name here.
    enum class EventType { None, Normal, Event = 3, Max };

    EventType _eventType{};

    /// Whether this is a limited event that runs now.
    bool IsEvent(DateTime now = Util::GetCurrentTime()) const {
        return _eventType == EventType::Event && IsInWindow(now);
    }
    List<Shared<DesignFragmentData>> GetFragmentList() const;
};

class DesignFragmentEvent : public Table<DesignFragmentEventData> {
public:
    bool IsEvent() const {
        return _rows.Any([](const Row& row) { return row->IsEvent(); });
    }

    Index<> _dicDesignFragmentEvent;

private:
    void ReadRow(const RowReader& node, Data& row) override;
    void IndexRow(const Row& row) override;
};
