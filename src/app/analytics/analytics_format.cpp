/*
 * Builds the record of a game event from the current state of the account and the device.
 * `GetFormat` gathers the shared context at once, the sender then fills in the values, and
 * `GetParam` adds them to a copy of that context.
 */
#include "app/analytics/analytics_format.h"

#include "app/global.h"
#include "design/core/heroes/lord/design_honor.h"
#include "design/table_manager.h"
#include "foundation/option.h"
#include "foundation/util.h"
#include "platform/services/host.h"
#include "state/game_data.h"
#include "state/records/account.h"

namespace {

// Backslashes are removed, and real control characters become plain letters: a line break between
// "a" and "b" gives "anb".
std::string WithoutEscapes(std::string text) {
    for (const auto& [from, to] : {std::pair{"\\", ""}, {"\t", "t"}, {"\n", "n"}, {"\r", "r"}, {"\f", "f"}}) {
        text = Replace(text, from, to);
    }
    return text;
}

}  // namespace

std::optional<AnalyticsFormat> AnalyticsFormat::GetFormat(eType type, std::int64_t count) {
    const Global& global = Global::Instance();
    // The list holds the numbers of the kinds, not their names: "8,9" skips `gold_increase` and
    // `gold_decrease`.
    if (Split(global.GetEnvironmentConfig("ANALYTICS_SKIP_LIST"), ',').Contains(ToString(ToInt(type))) ||
        global.IsStaff()) {
        return std::nullopt;
    }
    const GameData& account = GameData::Instance();
    const auto honor = Tables().GetDesignHonorByPoint(account._honorPoint());
    AnalyticsFormat format;
    format.Category = EnumName(type);
    format._context = {
        {"Count", std::max<std::int64_t>(1, count)},
        {"EventTime", Util::GetCurrentTime().ToString("yyyy-MM-dd")},
        {"Language", Option::GetLanguage()},
        {"Store", account._userInfo ? account._userInfo->_platform : std::string(kPlatformName)},
        {"UDID", Host::Instance().Facts().deviceId},
        {"UserId", account._userId},
        {"CreateTime", account._createTime.ToString("yyyy-MM-dd")},
        {"HonorId", honor ? honor->_index : 0},
    };
    return format;
}

List<EventParameter> AnalyticsFormat::GetParam() const {
    List<EventParameter> parameters = _context;
    // The names count from 1, so `values[0]` is sent as `Val1`. Slots the sender left alone go out
    // as "0".
    for (std::size_t i = 0; i < values.size(); ++i)
        parameters.Add({Format("Val{0}", i + 1), WithoutEscapes(values[i])});
    return parameters;
}
