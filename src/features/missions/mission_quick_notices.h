#pragma once

#include "ui/messages/quick_notice_card.h"

/// The quick notice of a completed mission or group, whose reward can be claimed from it.
class MissionQuickNoticeInfo : public QuickNoticeCard {
public:
    void InitInfo(int missionID, bool isGroup);
    void Message(Button& button) override;

private:
    int _missionID = 0;
    bool _isGroup = false;
};

/// The quick notice of an essence's production. It only informs.
class SupplierQuickNoticeInfo : public QuickNoticeCard {
public:
    void InitInfo(std::int64_t idx, int essenceId);
    void Message(Button& button) override;
};
