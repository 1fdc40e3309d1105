#pragma once

#include "platform/widgets/widgets.h"

/// The quick notice of a completed mission.
class MissionQuickNoticeInfo : public ViewComponent {
public:
    void InitInfo(int /*missionID*/, bool /*isGroup*/) { NotBuilt::Quietly(); }
};

/// The quick notice of an essence's production.
class SupplierQuickNoticeInfo : public ViewComponent {
public:
    void InitInfo(std::int64_t /*idx*/, int /*essenceId*/) { NotBuilt::Quietly(); }
};
