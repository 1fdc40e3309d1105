#pragma once

#include "platform/runtime/runtime.h"

struct DesignIndustryData;

/// One industry of an account as the server reports it.
struct GetIndustryPramOutPutData : Record {
    int _industryIdx = 0;
    std::uint8_t _isEnable = 0;
    std::uint8_t _level = 0;
    RECORD(Record, _industryIdx, _isEnable, _level)
};

/// The new state of an industry after a change or a reset.
struct IndustryChangePramOutPutData : GetIndustryPramOutPutData {};

/// A learned industry: an account-wide skill that raises or lowers one kind of figure.
class Industry {
public:
    Industry() = default;
    explicit Industry(const GetIndustryPramOutPutData& data)
        : _industryIdx(data._industryIdx), _isEnable(data._isEnable == 1), _level(data._level) {}

    const Shared<DesignIndustryData>& GetDesignIndustry() const { return _designData ? _designData : FindDesign(); }

    int _industryIdx = 0;
    bool _isEnable = false;
    std::uint8_t _level = 0;

private:
    const Shared<DesignIndustryData>& FindDesign() const;

    mutable Shared<DesignIndustryData> _designData;
};
