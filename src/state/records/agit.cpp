/*
 * Copies guild and hall records whole, then rebuilds their dates from the millisecond doubles,
 * since `RECORD` lists the doubles and not the `DateTime` fields.
 */
#include "state/records/agit.h"

#include "foundation/util.h"

void GetGuildPramOutPutData::Copy(const GetGuildPramOutPutData& from) {
    *this = from;
    _guildAttendChangeDate = Util::gettimeof64bit(_guildAttendChangeDateDouble);
}

void AgitFacilityPramOutPutData::Copy(const AgitFacilityPramOutPutData& from) {
    *this = from;
    _timeActive = Util::gettimeof64bit(_timeActiveDouble);
    _timeLimit = Util::gettimeof64bit(_timeLimitDouble);
}

void AgitFacilitySupportPramOutPutData::Copy(const AgitFacilitySupportPramOutPutData& from) {
    *this = from;
    // Has to follow the assignment, which brings in the double read here.
    _timeSupport = Util::gettimeof64bit(_timeSupportDouble);
}
