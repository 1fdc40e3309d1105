// The guild halls: the sample guild's, and a neighbouring guild's that can only be looked at.
#include "design/feature/town/design_town.h"
#include "design/table_manager.h"
#include "features/guild/guild_records.h"
#include "foundation/util.h"
#include "standin/handler.h"
#include "standin/handlers/social_parts.h"

namespace {

constexpr int kNeighbourGuildId = 78;

struct GuildHall : Record {
    AgitPramOutPutData _data;
    GetGuildPramOutPutData _guild;
    List<AgitFacilityPramOutPutData> _facilities;
    RECORD(Record, _data, _guild, _facilities)
};

/// The halls as this account has seen them.
struct GuildHalls : Record {
    List<GuildHall> _halls;
    RECORD(Record, _halls)
};

double HoursFromNow(double hours) { return Util::gettimeof64bit(Util::GetCurrentTime().AddHours(hours)); }

/// The hall of a guild of the site; only the two sample guilds have facilities standing.
GuildHall SeedHall(Account& account, int guildId) {
    GuildHall hall;
    const bool isSample = guildId == GuildMembership::kSampleGuildId;
    std::uint8_t position = 0;
    Require(GuildStore::Describe(account, guildId, hall._guild, hall._data, position), "No such guild hall");
    if (guildId != GuildMembership::kSampleGuildId && guildId != kNeighbourGuildId) return hall;
    const auto add = [&](std::int16_t slot, int facilityId, bool isActive) {
        AgitFacilityPramOutPutData& facility = hall._facilities.emplace_back();
        facility._idx = account.NewIndex();
        facility._guildId = guildId;
        facility._slot = slot;
        facility._facilityId = facilityId;
        facility._isActive = isActive;
        facility._timeActiveDouble = HoursFromNow(isActive ? 20 : 0);
        facility._timeLimitDouble = HoursFromNow(isActive ? 0 : 30);
        facility._workMax = facility._equipMax = 10;
        facility._workCnt = isActive ? 10 : 4;
        facility._equipCnt = isActive ? 10 : 5;
        facility._matMax = {20, 5};
        facility._matCnt = isActive ? List<int>{20, 5} : List<int>{9, 2};
    };
    add(1, 1, true);
    if (isSample) add(2, 2, false);
    return hall;
}

/// The hall of a guild of the site, with the record and emblem that the site holds now; refuses any other.
GuildHall& HallOf(Account& account, int guildId) {
    List<GuildHall>& halls = account.Part<GuildHalls>()._halls;
    for (GuildHall& hall : halls) {
        if (hall._data._guildId != guildId) continue;
        std::uint8_t position = 0;
        GuildStore::Describe(account, guildId, hall._guild, hall._data, position);
        return hall;
    }
    return halls.emplace_back(SeedHall(account, guildId));
}

bool IsOwnGuild(Account& account, int guildId) {
    return guildId != 0 && account.Part<GuildMembership>()._guildId == guildId;
}

const Handler kHall("content/guild/AgitGet/", [](Account& account, const AgitParamInput& in, AgitGetParamOutput& out) {
    const GuildHall& hall = HallOf(account, in._guildId);
    out._data = hall._data;
    out._dataGuild = hall._guild;
    // The sample guild's members lead it; in any other guild the player holds his own position.
    std::uint8_t position = 0;
    GetGuildPramOutPutData guild;
    AgitPramOutPutData record;
    GuildStore::Describe(account, in._guildId, guild, record, position);
    out._position = in._guildId == GuildMembership::kSampleGuildId && IsOwnGuild(account, in._guildId)
                        ? static_cast<std::uint8_t>(GuildPosition::owner)
                        : position;
});

/// The facilities in effect in the hall of the sender's own guild, whose skills his battles get.
const Handler kActiveFacilities("content/guild/AgitFacilityActiveGet/", [](Account& account, const AgitParamInput& in,
                                                                           AgitFacilityActiveGetParamOutput& out) {
    const int guildId = account.Part<GuildMembership>()._guildId;
    if (guildId <= 0) return;
    Require(in._guildId == guildId, "Not the player's guild");
    for (const AgitFacilityPramOutPutData& facility : HallOf(account, guildId)._facilities) {
        if (!facility._isActive) continue;
        out._facilityIdx.Add(facility._idx);
        out._facilityId.Add(facility._facilityId);
    }
});

const Handler kHallFacilities("content/guild/AgitFacilityListGet/",
                              [](Account& account, const AgitParamInput& in, AgitFacilityListGetParamOutput& out) {
                                  out._data = HallOf(account, in._guildId)._facilities;
                              });

const Handler kHallMove("content/guild/AgitFacilityMove/", [](Account& account, const AgitFacilityMoveParamInput& in,
                                                              WWWParamOutput&) {
    Require(IsOwnGuild(account, in._guildId), "Not the player's hall");
    GuildHall& hall = HallOf(account, in._guildId);
    const auto find = [&](std::int16_t slot) -> AgitFacilityPramOutPutData* {
        for (AgitFacilityPramOutPutData& facility : hall._facilities) {
            if (facility._slot == slot) return &facility;
        }
        return nullptr;
    };
    AgitFacilityPramOutPutData* moved = find(in._beforeSlot);
    Require(moved != nullptr, "Nothing stands there");
    if (in._afterSlot == 0) {
        moved->_direction = moved->_direction == 0 ? 1 : 0;
        return;
    }
    const auto row = Tables().GetTown(hall._data._level);
    Require(row && in._afterSlot >= 1 && in._afterSlot <= row->_maxFacility && in._afterSlot != in._beforeSlot,
            "Not a slot to move to");
    if (AgitFacilityPramOutPutData* other = find(in._afterSlot)) other->_slot = in._beforeSlot;
    moved->_slot = in._afterSlot;
});

}  // namespace
