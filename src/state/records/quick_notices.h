#pragma once

#include "platform/runtime/runtime.h"

// Notices held back until a scene can show them.

struct MissionQuickNoticeData {
    bool _isGroup = false;
    int _missionID = 0;
};

struct SupplierQuickNoticeData {
    std::int64_t _idx = 0;
    int _essenceId = 0;
};

struct UnionQuickNoticeData {
    static constexpr int kShown = 1;
    static constexpr int kCanEstablish = 2;

    int _type = 0;
    int _unionId = 0;
};

struct CollectionQuickNoticeData {};
