// Building, arranging and running the town.
#include "design/feature/town/design_facility.h"
#include "design/feature/town/design_town.h"
#include "design/table_manager.h"
#include "foundation/util.h"
#include "standin/handler.h"
#include "standin/handlers/town_parts.h"
#include "state/currency.h"

GetTownPramOutPutData* FacilityOnSlot(Account& account, std::int16_t slot) {
    for (GetTownPramOutPutData& facility : account.Part<Township>()._facilities) {
        if (facility._slot == slot) return &facility;
    }
    return nullptr;
}

GetTownPramOutPutData& HeldFacility(Account& account, const GetTownPramOutPutData& named) {
    for (GetTownPramOutPutData& facility : account.Part<Township>()._facilities) {
        if (facility._idx == named._idx) {
            Require(facility._slot == named._slot && facility._facilityId == named._facilityId, "Not that facility");
            return facility;
        }
    }
    throw Refusal(WWWState::STATE_ERROR, "No such facility");
}

bool IsUsableSlot(const Account& account, std::int16_t slot) {
    const auto town = Tables().GetTown(account._profile._data._townId);
    return town && slot >= 1 && slot <= town->_maxFacility;
}

namespace {

double NowOnTheWire() { return Util::gettimeof64bit(Util::GetCurrentTime()); }

template <class Output>
void TellCurrencies(Account& account, Output& out) {
    out._gold = account.Count(CurrencyId::kGold);
    out._cash = account._profile._cash;
    out._eventCash = account._profile._eventCash;
}

bool HasIndustry(Account& account, int industryId) {
    for (const auto& industry : account.Part<Township>()._industries) {
        if (industry._industryIdx == industryId) return industry._isEnable;
    }
    return false;
}

int TownGrade(const Account& account) {
    const auto town = Tables().GetTown(account._profile._data._townId);
    return town ? town->_grade : 0;
}

const Handler kBuild("content/town/buildFacility/", [](Account& account, const BuildFacilityParamInput& in,
                                                       BuildFacilityParamOutput& out) {
    const auto design = Tables().GetFacility(in._data._facilityId);
    Require(design && design->_buildType != FacilityBuildType::None, "Not a facility that can be built");
    Require(IsUsableSlot(account, in._data._slot) && !FacilityOnSlot(account, in._data._slot), "The slot is taken");
    List<GetTownPramOutPutData>& facilities = account.Part<Township>()._facilities;
    const auto town = Tables().GetTown(account._profile._data._townId);
    Require(facilities.Count() < town->_maxFacility, "The town is full");
    const int held =
        ToInt32(facilities.Where([&](const auto& facility) { return facility._facilityId == design->_index; }).Count());
    Require(held < design->_canMaxBuild, "As many as may stand");
    if (design->_needTownGrade > 0) {
        const auto needed = Tables().GetTown(design->_needTownGrade);
        Require(!needed || TownGrade(account) >= needed->_grade, "The town is too small");
    }
    Require(design->_needIndustry < 1 || HasIndustry(account, design->_needIndustry), "Not learned");
    for (const auto& [itemId, count] : design->_buildItemPrice) {
        if (itemId >= 1 && count >= 1) account.Take(itemId, count);
    }
    GetTownPramOutPutData& facility = facilities.emplace_back();
    facility._idx = account.NewIndex();
    facility._slot = in._data._slot;
    facility._facilityId = design->_index;
    facility._type = static_cast<std::int16_t>(design->_type);
    facility._level = 1;
    facility._timeDouble = NowOnTheWire();
    out._data = facility;
    TellCurrencies(account, out);
    out._actionPoint = ToInt32(account.Count(CurrencyId::kActionPoint));
    out._itemList = account.Changes();
});

const Handler kMove("content/town/moveFacility/", [](Account& account, const MoveFacilityParamParamInput& in,
                                                     MoveFacilityParamParamOutput& out) {
    Require(in._beforeSlot != in._afterSlot && IsUsableSlot(account, in._afterSlot), "Not a slot to move to");
    GetTownPramOutPutData* moved = FacilityOnSlot(account, in._beforeSlot);
    Require(moved != nullptr, "Nothing stands there");
    if (GetTownPramOutPutData* other = FacilityOnSlot(account, in._afterSlot)) {
        other->_slot = in._beforeSlot;
        out._beforeData = *other;
    }
    moved->_slot = in._afterSlot;
    out._afterData = *moved;
});

const Handler kRotate("content/town/rotateFacility/", [](Account& account, const RotateFacilityParamParamInput& in,
                                                         RotateFacilityParamParamOutput& out) {
    GetTownPramOutPutData* facility = FacilityOnSlot(account, in._slot);
    Require(facility && facility->_facilityId == in._facilityId, "Not that facility");
    facility->_direction = facility->_direction == 0 ? 1 : 0;
    out._facilityId = facility->_facilityId;
    out._slot = facility->_slot;
    out._direction = facility->_direction;
});

}  // namespace

namespace {

/// The first adviser is every town's from the start.
const AccountSeed kSeedAdviser([](Account& account) {
    if (account._profile._data._curNpc == 0) account._profile._data._curNpc = 1;
});

}  // namespace
