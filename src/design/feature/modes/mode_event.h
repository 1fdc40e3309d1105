#pragma once

#include "design/row_reader.h"
#include "foundation/util.h"

struct DesignItemData;

/// What tower events and fragment events have in common.
struct ModeEvent {
    int _eventID = 0;
    /// The entry ticket.
    int _needItemType = 0;
    int _name = 0;
    DateTime _startDate;
    DateTime _endDate;
    std::string _folder;
    std::string _image;
    std::string _entrancePrefabName;

    // The dates of the period scheduled now (or at `now`) if there is one, else the event's own.
    DateTime GetStartDate(DateTime now = Util::GetCurrentTime()) const;
    DateTime GetEndDate(DateTime now = Util::GetCurrentTime()) const;
    /// Whether the server time (or `now`) lies between those dates or on one of them.
    bool IsInWindow(DateTime now = Util::GetCurrentTime()) const;
    Shared<DesignItemData> GetNeedItem() const;

    void ReadModeEvent(const RowReader& node);
};
