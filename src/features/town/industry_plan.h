#pragma once

#include "state/records/industry.h"

/// The industries as the player is changing them, before the change is sent: which are learned and how many points
/// are free. The free points are the total less what the learned ones need.
class IndustryPlan {
public:
    /// A copy of the held industries, with the points that the unions raise.
    void Reset(const OrderedMap<int, Shared<Industry>>& held, int maxPoint);

    int FreePoint() const { return _freePoint; }
    int MaxPoint() const { return _maxPoint; }
    bool IsLearned(int industryId) const;
    /// Learning needs the points, and one of the industries that open it learned, unless none does.
    bool CanLearn(int industryId) const;
    bool HasPoint(int industryId) const;
    /// Unlearning needs that nothing learned depends on it.
    bool CanUnlearn(int industryId) const;
    void Learn(int industryId);
    void Unlearn(int industryId);
    /// Whether an industry learned before is unlearned now, which costs a reset.
    bool IsPartReset() const;
    /// Every industry of the plan, learned or not, as the change request lists them.
    List<IndustryChangePramOutPutData> Entries() const;

private:
    OrderedMap<int, Shared<Industry>> _held;
    OrderedMap<int, Industry> _plan;
    int _maxPoint = 0;
    int _freePoint = 0;
};

/// What the next paid reset costs: the configured prices in turn, the last one for ever after.
struct IndustryResetPrice {
    int price = 0;
    /// The number of the reset, or -1 once the prices have run out.
    int count = -1;
};
IndustryResetPrice IndustryResetPriceAt(std::string_view prices, int resetsMade);
