#include "state/inventory.h"

#include "design/core/heroes/domain/design_industry.h"
#include "design/core/heroes/domain/design_pub.h"
#include "design/feature/town/design_facility.h"
#include "design/feature/town/design_production.h"
#include "design/table_manager.h"
#include "foundation/log.h"
#include "foundation/util.h"
#include "state/game_data.h"
#include "state/hooks.h"
#include "state/records/industry.h"
#include "state/records/town.h"
#include "state/union_manager.h"

namespace {

void CountFacility(OrderedMap<int, int>& counts, int facilityId, int change) {
    int& count = counts.GetOrAdd(facilityId);
    count += change;
    if (count < 1) counts.Remove(facilityId);
}

/// The minutes between refreshes of the pub's offer; nothing without a pub.
std::optional<int> PubRefreshMinutes(const Inventory& inventory) {
    const auto facility = Tables().GetFacilityPub();
    const auto built = facility ? inventory.GetTownFacility(facility->_index) : nullptr;
    const auto pub = built && built->_idx != 0 ? Tables().GetPubByLevel(built->_level) : nullptr;
    if (!pub) return {};
    const int cut = ToInt32(20000 - UnionManager::CalcUnionValue(10000, UnionManager::FunctionType::Pub_Time) -
                            inventory.CalcIndustryValue(10000, IndustryFunctionType::Pub_Time));
    return cut >= 1 ? ToInt32((cut / -10000.0 + 1.0) * pub->_resetTime) : pub->_resetTime;
}

}  // namespace

void Inventory::setTownListData(const List<GetTownPramOutPutData>& list) {
    _townList.Clear();
    _townCountList.Clear();
    for (const GetTownPramOutPutData& data : list) AddTown(data);
}

void Inventory::AddTown(const Shared<Town>& data) {
    if (_townList.Contains(data->_idx))
        Log::Normal("Exist Town Data");
    else if (_townList.Any([&](const auto& town) { return town->_slot == data->_slot; }))
        Log::Normal("Exist Town Data - duplicate slot");
    else
        SetTown(data);
}

void Inventory::AddTown(const GetTownPramOutPutData& data) { AddTown(Town::From(data)); }

void Inventory::SetTown(Shared<Town> data) {
    // The held record is taken out and the new one added, as the town store's own rule has it, not written over where
    // it stood: a facility stored again goes after the others, so the first of a design or on a slot, and the order of
    // the facility list, may change with it. The screens that store an answer speak of a record put in place of the old
    // one; the store's rule holds.
    RemoveTown(data->_idx);
    _townList.Add(data->_idx, data);
    CountFacility(_townCountList, data->_facilityId, 1);
}

void Inventory::SetTown(const GetTownPramOutPutData& data) { SetTown(Town::From(data)); }

void Inventory::RemoveTown(std::int64_t idx) {
    if (const auto held = _townList.Get(idx)) CountFacility(_townCountList, held->_facilityId, -1);
    _townList.Remove(idx);
}

bool Inventory::CheckFacilitySpecialVisitor() const {
    constexpr int kFirstSpecialType = 6;
    constexpr int kLastSpecialType = 7;
    return !GameData::Instance().IsExpedition() && _townList.Any([](const auto& town) {
        const auto design = town->GetDesignFacility();
        return design && design->_type >= kFirstSpecialType && design->_type <= kLastSpecialType &&
               !Hooks::Queries().IsActiveFacilitySpecial(design);
    });
}

bool Inventory::CheckFacilityAlchemyWorking(int facilityId) const {
    const auto town = GetTownFacility(facilityId);
    const auto production = town->_period > 0 ? Tables().GetProduction(ToInt32(town->_period)) : nullptr;
    return !production || production->_productionItem == 0 || town->_value < production->_productionItemValue;
}

void Inventory::setPubUpdateTime(DateTime time, double timeDouble) {
    _pubUpdateTime = time;
    _pubUpdateTimeDouble = timeDouble;
}

void Inventory::setPubListData(const List<GetPubPramOutPutData>& list) {
    _pubCharacterList.Clear();
    for (const GetPubPramOutPutData& data : list)
        AddPub(MakeShared<PubCharacter>(PubCharacter{data._slot, data._charId, data._charGrade}));
}

void Inventory::AddPub(const Shared<PubCharacter>& data) {
    if (!_pubCharacterList.TryAdd(data->_slot, data)) Log::Normal("Exist Pub Data");
}

Shared<PubCharacter> Inventory::GetPub(int slot) const {
    // A miss writes the same line as a repeated slot in `AddPub`.
    const auto hero = _pubCharacterList.Get(slot);
    if (!hero) Log::Normal("Exist Pub Data");
    return hero;
}

bool Inventory::isPubUpdate() const {
    if (GameData::Instance().IsExpedition()) return false;
    const DateTime due = getNextPubUpdate();
    return due.IsSet() && (Util::GetCurrentTime() - due).TotalMilliseconds() >= -1;
}

DateTime Inventory::getNextPubUpdate() const {
    if (_pubUpdateTimeDouble < 1) return Util::GetCurrentTime().AddMinutes(-5);
    const std::optional<int> minutes = PubRefreshMinutes(*this);
    return minutes ? _pubUpdateTime.AddMinutes(*minutes) : DateTime();
}

void Inventory::setIndustryListData(const List<IndustryChangePramOutPutData>& list) {
    for (const IndustryChangePramOutPutData& data : list) {
        if (const auto held = GetIndustry(data._industryIdx))
            *held = Industry(data);
        else
            AddIndustry(data);
    }
}

std::int64_t Inventory::CalcIndustryValue(std::int64_t value, IndustryFunctionType functionType, int condition) const {
    using enum IndustryFunctionType;
    const bool describesTown =
        functionType == Character_Job || functionType == Character_Management || functionType == TownFacility;
    const Realm& realm = describesTown ? Shown() : *this;
    return realm.CalcIndustryValue(value, functionType, condition);
}
