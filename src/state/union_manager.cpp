/*
 * Keeps the player's union records, turns the established ones into stat bonuses and decides which
 * progress is worth reporting. Records come in through setUnionListData and Add, which overwrite a
 * held object in place, so the index by function type that SumOwn builds on demand keeps pointing
 * at current data. Progress runs from SendProgress through Propose, which builds a candidate
 * without touching the held record, to the report hook. Propose yields nothing until the first
 * list has arrived, and clear returns the manager to that state.
 */
#include "state/union_manager.h"

#include "design/core/heroes/lord/design_honor.h"
#include "design/table_manager.h"
#include "state/bonus_sum.h"
#include "state/game_data.h"
#include "state/hooks.h"
#include "state/records/union_correction.h"

namespace {

// Compares positions in the honor table, not points; a missing row on either side counts as a
// closed menu.
bool IsUnionMenuOpen() {
    const auto honor = Tables().GetDesignHonorByPoint(GameData::Instance().honorPoint);
    const auto needed = Tables().GetDesignHonor(Tables().GameConfigInt("MENUOPEN_UNION"));
    return honor && needed && honor->_index >= needed->_index;
}

void AddUnionBonus(BonusSum& sum, const UnionDataParam& data, const Shared<DesignUnionLevelData>& design,
                   int condition) {
    if (!data._isEstablished) return;
    // The format is set before the condition is tested, so a sum in which no value matches still
    // carries the format of its unions.
    sum.FixFormat(design->_formatType);
    if (condition == 0 || condition == design->_functionCondition)
        sum.Add(UnionManager::GetFunctionValue(design, data._level, false));
}

BonusSum SumUnions(const List<UnionDataParam>& unions, UnionManager::FunctionType functionType, int condition) {
    BonusSum sum;
    for (const UnionDataParam& data : unions) {
        const auto design = Tables().GetDesignUnionLevel(data._unionId);
        if (design && design->_functionType == functionType) AddUnionBonus(sum, data, design, condition);
    }
    return sum;
}

}  // namespace

void UnionManager::clear() {
    _unionList.Clear();
    _hasList = false;
    _bonusesByType.reset();
}

void UnionManager::setUnionListData(const Unions& list) {
    // On the first load _hasList is still false during this loop, so CheckNotification stays quiet
    // for records the player already had. Setting the flag before the loop would raise a notice
    // for each shown one.
    for (const auto& data : list) Add(data);
    _hasList = true;
}

void UnionManager::Add(const Shared<UnionDataParam>& data) {
    if (const auto held = GetUnion(data->_unionId)) {
        // Must come before the assignment below, which makes both records equal and would hide the
        // change.
        CheckNotification(held, data);
        *held = *data;
    } else {
        _unionList.Add(data->_unionId, data);
        // The index lacks the new record, so it is dropped and rebuilt at the next bonus query. An
        // update in place needs no reset, because the index shares the held object.
        _bonusesByType.reset();
        CheckNotification(nullptr, data);
    }
    if (CanEstablishUnion(data) && IsUnionMenuOpen()) {
        GameData::Instance()._isEstablishUnion = true;
        Hooks::View().CheckNewUnion();
    }
}

void UnionManager::CheckNotification(const Shared<UnionDataParam>& before, const Shared<UnionDataParam>& after) {
    if (!_hasList || !IsUnionMenuOpen()) return;
    const int unionId = after->_unionId;
    if (CanShowUnion(before) != CanShowUnion(after)) {
        // Both callers' paths have the record in _unionList by now. For an update this stores the
        // held object, which Add overwrites right afterwards, so the new list sees the fresh
        // values as well.
        _newUnionList.TryAdd(unionId, GetUnion(unionId));
        Hooks::View().AddUnionNotice(UnionQuickNoticeData::kShown, unionId);
    }
    // Needs an earlier record to compare with, so a union that arrives for the first time raises
    // at most the shown notice.
    if (before && CanEstablishUnion(before) != CanEstablishUnion(after))
        Hooks::View().AddUnionNotice(UnionQuickNoticeData::kCanEstablish, unionId);
}

Shared<UnionDataParam> UnionManager::GetUnion(Condition condition, int needTarget) const {
    const auto design = Tables().GetDesignUnion(condition, needTarget);
    return design ? GetUnion(design->_id) : nullptr;
}

UnionManager::Unions UnionManager::GetEstablishedUnionList() const {
    // Records without a design row have to be filtered out here, because SortUnionType
    // dereferences the design of both sides.
    Unions unions = _unionList.Where(
        [](const auto& data) { return data->_isEstablished && Tables().GetDesignUnion(data->_unionId); });
    unions.Sort(&SortUnionType);
    return unions;
}

UnionManager::Unions UnionManager::GetShownUnionList() const {
    Unions unions = _unionList.Where([](const auto& data) { return CanShowUnion(data); });
    unions.Sort(&SortUnionId);
    return unions;
}

UnionManager::Unions UnionManager::GetCanEstablishUnionList() const {
    Unions unions = _unionList.Where(&CanEstablishUnion);
    unions.Sort(&SortUnionId);
    return unions;
}

float UnionManager::GetUnionProgress(int unionID) const {
    const auto design = Tables().GetDesignUnion(unionID);
    if (!design || design->_needValue == 0) return 0;
    // Dividing as Decimal keeps the fraction: 3 of 4 gives 0.75, where whole numbers would give 0.
    return (Decimal(_unionList.At(unionID)->_lastValue) / design->_needValue).ToFloat();
}

// Null data gives false, which lets CheckNotification treat a union not held before as one that
// was not shown.
bool UnionManager::CanShowUnion(const Shared<UnionDataParam>& data) {
    const auto design = data ? Tables().GetDesignUnion(data->_unionId) : nullptr;
    return design && !data->_isEstablished && data->_lastValue >= design->_needShowValue;
}

bool UnionManager::CanShowUnion(Condition unionCondition, std::int64_t curValue) {
    const auto design = Tables().GetDesignUnion(unionCondition, 0);
    return design && curValue >= design->_needShowValue;
}

bool UnionManager::CanEstablishUnion(const Shared<UnionDataParam>& data) {
    const auto design = data ? Tables().GetDesignUnion(data->_unionId) : nullptr;
    return design && !data->_isEstablished && data->_lastValue == design->_needValue;
}

bool UnionManager::SortUnionId(const Shared<UnionDataParam>& a, const Shared<UnionDataParam>& b) {
    return a->_unionId < b->_unionId;
}

bool UnionManager::SortUnionType(const Shared<UnionDataParam>& a, const Shared<UnionDataParam>& b) {
    return Tables().GetDesignUnion(a->_unionId)->_type < Tables().GetDesignUnion(b->_unionId)->_type;
}

// For raises and cuts the stored value is in ten-thousandths around 10000: a raise of 10500 and a
// cut of 9500 both give 0.05, or 5 in detail form. Other formats return the stored value unscaled,
// and a level without an investment entry gives 0.
Decimal UnionManager::GetFunctionValue(const Shared<DesignUnionLevelData>& designUnionLevel, int level,
                                       bool isDetailInfo) {
    const auto* invest = designUnionLevel->_InvestList.Find(level);
    if (!invest) return 0;
    const int value = (*invest)->_functionValue;
    const Decimal unit = isDetailInfo ? 0.01_m : 0.0001_m;
    switch (designUnionLevel->_formatType) {
    case BonusSum::kRaise: return Decimal(value - 10000) * unit;
    case BonusSum::kCut: return Decimal(10000 - value) * unit;
    default: return value;
    }
}

BonusSum UnionManager::SumOwn(FunctionType functionType, int condition) {
    if (!_bonusesByType) {
        _bonusesByType.emplace();
        // Unestablished unions are indexed too, since AddUnionBonus tests that flag at each query.
        // A union established by an in-place update therefore counts without a rebuild.
        for (const auto& [unionId, data] : _unionList) {
            if (const auto design = Tables().GetDesignUnionLevel(unionId))
                _bonusesByType->GetOrAdd(design->_functionType).Add({data, design});
        }
    }
    BonusSum sum;
    for (const Bonus& bonus : _bonusesByType->GetOrEmpty(functionType))
        AddUnionBonus(sum, *bonus.data, bonus.design, condition);
    return sum;
}

std::int64_t UnionManager::CalcUnionValue(std::int64_t value, FunctionType functionType, int condition) {
    return Instance().SumOwn(functionType, condition).Apply(value);
}

std::int64_t UnionManager::CalcUnionValue(const List<UnionDataParam>& unionList, std::int64_t value,
                                          FunctionType functionType, int condition) {
    return SumUnions(unionList, functionType, condition).Apply(value);
}

double UnionManager::CalcUnionBonusValue(double value, FunctionType functionType, int condition) {
    return static_cast<double>(Instance().SumOwn(functionType, condition).Change(Decimal(value)));
}

std::int64_t UnionManager::CalcUnionBonusValue(const List<UnionDataParam>& unionList, double value,
                                               FunctionType functionType, int condition) {
    return SumUnions(unionList, functionType, condition).Change(Decimal(value));
}

std::optional<UnionDataParam> UnionManager::Propose(const UnionCorrectionData& event) const {
    const auto design = _hasList ? Tables().GetDesignUnion(event._unionCondition, event._conditionTarget) : nullptr;
    if (!design) return {};

    UnionDataParam proposal;
    proposal._unionId = design->_id;
    proposal._curValue = event._curValue;
    if (const auto held = GetUnion(design->_id)) {
        // Once a union is established or its best value equals the need, further events have
        // nothing to add.
        if (held->_isEstablished || held->_lastValue == design->_needValue) return {};
        // A fixed count is worth proposing only when it beats the best value reached so far.
        if (event._isFixValue && held->_lastValue >= event._curValue) return {};
        proposal._level = held->_level;
        proposal._lastValue = held->_lastValue;
        // A fixed count replaces the current one and is capped at the need, so 250 against a need
        // of 200 proposes 200. An amount is added instead: 3 held plus 1 proposes 4.
        proposal._curValue = event._isFixValue ? std::min<std::int64_t>(event._curValue, design->_needValue)
                                               : held->_curValue + event._curValue;
    }
    // Keeps the best value from falling: with a best of 7 and a current value going from 2 to 3,
    // the proposal carries 3 and 7.
    proposal._lastValue = std::max(proposal._lastValue, proposal._curValue);
    return proposal;
}

void UnionManager::SendProgress(Condition unionCondition, int conditionTarget, std::int64_t curValue, bool isFixValue) {
    UnionCorrectionData event;
    event._unionCondition = unionCondition;
    event._conditionTarget = conditionTarget;
    event._curValue = curValue;
    event._isFixValue = isFixValue;
    if (const auto proposal = Propose(event)) Hooks::Reports().SendUnionProgress(event, *proposal);
}

// True means that the count was passed on, not that a report went out, since Propose can still
// turn it down. A union not held yet is passed on whatever the count.
bool UnionManager::SendFixProgressCount(Condition condition, int target, std::int64_t count) {
    const auto held = GetUnion(condition, target);
    if (held && (held->_isEstablished || held->_curValue == count)) return false;
    SendProgress(condition, target, count, true);
    return true;
}
