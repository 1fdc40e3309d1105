#pragma once

#include "protocol/town/town_records.h"
#include "standin/account.h"

/// The account's town: its facilities and its industries.
struct Township : Record {
    List<GetTownPramOutPutData> _facilities;
    List<GetIndustryPramOutPutData> _industries;
    RECORD(Record, _facilities, _industries)
};

/// The facility on a slot, or null.
GetTownPramOutPutData* FacilityOnSlot(Account& account, std::int16_t slot);
/// The held facility that a request names by its index, slot and design id; refuses any other.
GetTownPramOutPutData& HeldFacility(Account& account, const GetTownPramOutPutData& named);
/// Whether the town's present level has room on this slot.
bool IsUsableSlot(const Account& account, std::int16_t slot);
/// Lets the alchemy workshops make what their fuel pays for, one product a cycle, up to now.
void AdvanceAlchemy(Account& account);
