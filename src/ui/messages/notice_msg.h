#pragma once

#include "platform/widgets/widgets.h"
#include "protocol/account/account_records.h"

/// The banner across which announcements scroll, one after another and each only once in a run.
class NoticeMsg : public ViewComponent {
public:
    static constexpr int NOTICE_SHOW_COUNT = 2;

    /// Made on first use, and kept across scenes.
    static NoticeMsg& Instance();

    void AddNotice(const NoticeInfo& info);
    bool IsShowing() const { return GetNode().IsActive(); }

private:
    void StartNotice(const NoticeInfo& info);
    void NextNotice();
    void Finish();
    void EndNotice();

    List<NoticeInfo> _reservationList;
    /// The ids of the announcements that have been queued in this run.
    List<int> _endList;
    int _showCount = 0;
};
