#include "design/feature/other_world/design_other_world.h"
#include "design/table_manager.h"
#include "features/other_world/other_world_records.h"
#include "standin/calendar.h"
#include "standin/handler.h"

namespace {

struct Cities : Record {
    OrderedMap<int, Shared<CityInfoData>> _byId;
    RECORD(Record, _byId)
};

const Handler kGetCityInfo("content/otherworld/getCityInfo/",
                           [](Account& account, const WWWParamInput&, GetCityInfoParamOutput& out) {
                               out._cityInfoList = account.Part<Cities>()._byId.Values();
                           });

const Handler kCreateWorld("content/otherworld/createWorld/",
                           [](Account& account, const CreateWorldParamInput& in, CreateWorldParamOutput& out) {
                               for (const auto& world : Tables().getOtherWorldList()) {
                                   if (!in._worldList.Contains(static_cast<int>(world->_id))) continue;
                                   const auto city = MakeShared<CityInfoData>();
                                   city->_worldIdx = account.NewIndex();
                                   city->_worldId = static_cast<int>(world->_id);
                                   city->_cityId = world->_cityID;
                                   Calendar::Of(account).Stamp(*city);
                                   account.Part<Cities>()._byId.Set(city->_cityId, city);
                                   out._cityDataList.Add(city);
                               }
                           });

const Handler kCalcSchedule("content/otherworld/CalcSchedule/",
                            [](Account& account, const CalcScheduleParamInput& in, CalcScheduleParamOutput& out) {
                                out._isCalc = true;
                                out._cityInfo = account.Part<Cities>()._byId.Get(in._cityId);
                                Require(static_cast<bool>(out._cityInfo), "No such city");
                                Calendar::Of(account).Stamp(*out._cityInfo);
                            });

}  // namespace
