/*
 * Works out a trial set of learned industries on copies, so the held records stay untouched. Reset
 * comes first; Learn and Unlearn then move points between the free total and the plan, and Entries
 * turns the result into the request's list. Learn and Unlearn check nothing but the design row, so
 * the caller has to ask CanLearn, HasPoint or CanUnlearn beforehand, or points are counted twice.
 */
#include "features/town/industry_plan.h"

#include "design/core/heroes/domain/design_industry.h"
#include "design/table_manager.h"
#include "foundation/util.h"

void IndustryPlan::Reset(const OrderedMap<int, Shared<Industry>>& held, int maxPoint) {
    _held = held;
    _plan.Clear();
    _maxPoint = maxPoint;
    int needed = 0;
    for (const auto& [id, industry] : held) {
        Industry copy;
        copy._industryIdx = id;
        copy._isEnable = industry->_isEnable;
        copy._level = industry->_level;
        _plan.Set(id, copy);
        const auto design = Tables().getIndustry(id);
        if (industry->_isEnable && design) needed += design->_needIndustryPoint;
    }
    // With 10 points in all and learned industries needing 3 and 2, 5 are free.
    _freePoint = _maxPoint - needed;
}

bool IndustryPlan::IsLearned(int industryId) const {
    const Industry* industry = _plan.Find(industryId);
    return industry && industry->_isEnable;
}

bool IndustryPlan::HasPoint(int industryId) const {
    const auto design = Tables().getIndustry(industryId);
    return design && _freePoint >= design->_needIndustryPoint;
}

// Looks only at the openers, of which one learned is enough. The points are a separate question,
// answered by HasPoint.
bool IndustryPlan::CanLearn(int industryId) const {
    const auto design = Tables().getIndustry(industryId);
    if (!design || IsLearned(industryId)) return false;
    return design->_openIndustryList.empty() ||
           design->_openIndustryList.Any([&](int opener) { return IsLearned(opener); });
}

// One learned follower is enough to block this, even when another opener of that follower is
// learned too.
bool IndustryPlan::CanUnlearn(int industryId) const {
    return IsLearned(industryId) &&
           !Tables().getIndustryOpenList(industryId).Any([&](int opened) { return IsLearned(opened); });
}

void IndustryPlan::Learn(int industryId) {
    const auto design = Tables().getIndustry(industryId);
    if (!design) return;
    _freePoint -= design->_needIndustryPoint;
    Industry& industry = _plan.GetOrAdd(industryId);
    // An index of 0 marks an entry that was just added, which starts at level 1. An industry
    // already in the plan keeps its level.
    if (industry._industryIdx == 0) {
        industry._industryIdx = industryId;
        industry._level = 1;
    }
    industry._isEnable = true;
}

void IndustryPlan::Unlearn(int industryId) {
    const auto design = Tables().getIndustry(industryId);
    if (!design) return;
    _freePoint += design->_needIndustryPoint;
    _plan.GetOrAdd(industryId)._isEnable = false;
}

bool IndustryPlan::IsPartReset() const {
    return _held.Any(
        [&](const Shared<Industry>& industry) { return industry->_isEnable && !IsLearned(industry->_industryIdx); });
}

List<IndustryChangePramOutPutData> IndustryPlan::Entries() const {
    List<IndustryChangePramOutPutData> entries;
    for (const auto& [id, industry] : _plan) {
        IndustryChangePramOutPutData& entry = entries.emplace_back();
        entry._industryIdx = id;
        entry._isEnable = industry._isEnable ? 1 : 0;
    }
    return entries;
}

// With the prices 100,200,300, no reset made gives price 100 and count 1, one made gives 200 and
// 2, and two or more give 300 and -1. Parts that are not numbers are skipped, and an empty list
// gives price 0 and count -1.
IndustryResetPrice IndustryResetPriceAt(std::string_view prices, int resetsMade) {
    List<int> list;
    for (const std::string& part : Split(prices, ',')) {
        if (const auto price = TryParseInt(part)) list.Add(*price);
    }
    IndustryResetPrice reset;
    if (list.empty()) return reset;
    reset.price = resetsMade < list.Count() ? list[std::max(0, resetsMade)] : list.back();
    reset.count = resetsMade + 1 < list.Count() ? resetsMade + 1 : -1;
    return reset;
}
