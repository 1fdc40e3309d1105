// What a login asks for beyond heroes, monsters and areas.
#include "design/feature/town/design_facility.h"
#include "design/table_manager.h"
#include "foundation/util.h"
#include "protocol/items/item_records.h"
#include "protocol/modes/mode_records.h"
#include "protocol/town/town_records.h"
#include "standin/handler.h"
#include "standin/handlers/town_parts.h"
#include "state/currency.h"

namespace {

// Facility 5 stands in every seeded town, while a veteran gets five more and an industry. The
// order of the ids matters, because it decides the slots.
const AccountSeed kSeedTownship([](Account& account) {
    Township& town = account.Part<Township>();
    for (const int id : account.IsVeteran() ? List<int>{5, 1, 2, 3, 6, 7} : List<int>{5}) {
        GetTownPramOutPutData& facility = town._facilities.emplace_back();
        facility._idx = account.NewIndex();
        // The count already includes the row just added, so slots start at 1: a veteran's facility
        // 5 gets slot 1, facility 1 gets slot 2 and facility 7 gets slot 6.
        facility._slot = static_cast<std::int16_t>(town._facilities.Count());
        facility._facilityId = id;
        facility._type = Tables().GetFacility(id)->_type;
        facility._level = 1;
    }
    if (!account.IsVeteran()) return;
    GetIndustryPramOutPutData& industry = town._industries.emplace_back();
    industry._industryIdx = industry._isEnable = industry._level = 1;
});

const Handler kGetItem("content/item/getItem/", [](Account& account, const WWWParamInput&, GetItemParamOutput& out) {
    out._listData = account._items;
});

const Handler kGetTown("content/world/getTown/", [](Account& account, const WWWParamInput&, GetTownParamOutput& out) {
    // Runs before the copy, so that whatever it changes in the town is already in the answer.
    AdvanceAlchemy(account);
    out._listData = account.Part<Township>()._facilities;
});

const Handler kGetIndustry("content/industry/getIndustry/",
                           [](Account& account, const WWWParamInput&, GetIndustryParamOutput& out) {
                               out._listData = account.Part<Township>()._industries;
                           });

/// No sample account has anything under these.
const List<Handler> kEmptyAnswers = [] {
    List<Handler> handlers;
    for (const char* path : {
             "ads/getAds/",
             "guild/AgitFacilityDeactiveGet/",
         }) {
        // The handler leaves the output as it was constructed, which makes the answer an empty
        // success. The list must outlive this loop, hence the namespace-scope constant that holds
        // it.
        handlers.emplace_back(std::string("content/") + path, [](Account&, const WWWParamInput&, WWWParamOutput&) {});
    }
    return handlers;
}();

}  // namespace
