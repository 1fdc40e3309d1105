/*
 * Two commands append notices and settings to one shared Announcements service, and two handlers
 * copy its lists whole into their answers, the same for whichever account asks. Nothing here
 * removes an entry, so a command adds to what earlier ones left.
 */
#include "standin/handler.h"

namespace {

constexpr std::string_view kLongAgo = "2020-01-01 00:00:00";
constexpr std::string_view kFarAhead = "2099-01-01 00:00:00";

/// There are none until a test posts them.
struct Announcements {
    List<NoticeInfo> notices;
    List<GameConfig> gameConfig;
};

const StandInCommand kPostNotice("notice", [](const StandInCommand::Words& words) {
    List<NoticeInfo>& notices = Service<Announcements>().notices;
    NoticeInfo& notice = notices.emplace_back();
    // Counted after the entry is added, so the first notice gets index 1 and no notice gets 0.
    notice._idx = notices.Count();
    notice._strStartTime = kLongAgo;
    notice._strEndTime = kFarAhead;
    return notice._msg = notice._msgEng = words[0];
});

// Setting a type twice leaves two entries of that type, in the order they were posted.
const StandInCommand kSetGameConfig("game-config", [](const StandInCommand::Words& words) {
    GameConfig& entry = Service<Announcements>().gameConfig.emplace_back();
    entry._strStartTime = kLongAgo;
    entry._strEndTime = kFarAhead;
    entry._type = words[0];
    return entry._value = words[1];
});

const Handler kGetNotice("content/Notice/getNoticeController/",
                         [](Account&, const WWWParamInput&, GetNoticeParamOutput& out) {
                             out._listData = Service<Announcements>().notices;
                         });

const Handler kGetGameConfig("content/GameConfig/GetGameConfig/",
                             [](Account&, const WWWParamInput&, GetGameConfigParamOutput& out) {
                                 out._list = Service<Announcements>().gameConfig;
                             });

}  // namespace
