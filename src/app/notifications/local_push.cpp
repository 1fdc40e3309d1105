/*
 * Lists the local notifications to schedule, with the seconds left until each. A table pairs each
 * kind with its option, its texts and a function that computes the time from the account or the
 * inventory. `WantedLocalPushes` walks the table and skips kinds that are switched off or have no
 * time to wait for.
 */
#include "app/notifications/local_push.h"

#include "design/table_manager.h"
#include "foundation/option.h"
#include "foundation/util.h"
#include "state/game_data.h"
#include "state/hooks.h"
#include "state/inventory.h"
#include "state/records/town.h"

namespace {

using SecondsLeft = std::optional<std::int64_t>;

// A moment already past gives a negative number, not an empty value, so the kind still enters the
// list.
SecondsLeft SecondsUntil(DateTime moment) { return ToInt64((moment - Util::GetCurrentTime()).TotalSeconds()); }

SecondsLeft UntilFull(const OrderedMap<int, DateTime>& fullTimes, std::initializer_list<int> eventTypes) {
    // The order of the types is a priority: with {1, 2}, type 1 is used if it has a time, even
    // when type 2 is full sooner.
    for (const int type : eventTypes) {
        if (const DateTime* time = fullTimes.Find(type)) return SecondsUntil(*time);
    }
    return std::nullopt;
}

SecondsLeft UntilTowerIsFull(std::initializer_list<int> types) {
    return UntilFull(GameData::Instance()._dimensionAPFullTimeDic, types);
}

SecondsLeft UntilReportIsFull() {
    const auto state = Inventory::Instance().GetTownState(false);
    if (!state) return std::nullopt;
    // The turn at which the report is full, less the present one: 100 + 24 - 110 leaves 14 turns,
    // which the next step turns into seconds.
    const int turns =
        ToInt32(state->_totalTurn + Tables().GameConfigInt("REPORT_MAXTURN") - Hooks::Queries().GetTotalTurn());
    return turns * Tables().GameConfigInt("SCHEDULE_TURNTIME");
}

struct LocalPushKind {
    std::string_view name;
    Option::OptionType option;
    // Applies while the player has not set the option; kinds with 0 have to be switched on first.
    int byDefault;
    int titleText;
    int bodyText;
    // A plain function pointer, so the table's lambdas cannot capture and must fetch the state
    // themselves when called.
    SecondsLeft (*secondsLeft)();
};

using enum Option::OptionType;

constexpr LocalPushKind kLocalPushKinds[] = {
    {"PushPubUpdate", PushPubUpdate, 1, 56101, 56001,
     [] { return SecondsUntil(Inventory::Instance().getNextPubUpdate()); }},
    {"PushSearchWorldComplete", PushSearchWorldComplete, 1, 56102, 56002,
     [] { return SecondsLeft(Inventory::Instance().FindLongSearchWorld()); }},
    {"PushFullReport", PushFullReport, 1, 56103, 56003, UntilReportIsFull},
    {"PushDimensionAP", PushDimensionAPUpdate, 0, 55040, 56106, [] { return UntilTowerIsFull({1, 2}); }},
    {"PushDimensionEventAP", PushDimensionEventAPUpdate, 0, 55041, 56107, [] { return UntilTowerIsFull({3}); }},
    {"PushDimensionSeasonAP", PushDimensionSeasonAPUpdate, 0, 55042, 56108, [] { return UntilTowerIsFull({4}); }},
    {"PushFragmentAP", PushFragmentAPUpdate, 0, 55043, 56109,
     [] { return UntilFull(GameData::Instance()._fragmentAPFullTimeDic, {1}); }},
};

}  // namespace

List<LocalPushObject> WantedLocalPushes() {
    List<LocalPushObject> pushes;
    for (const LocalPushKind& kind : kLocalPushKinds) {
        // Tested before the time is asked for, so a kind that is off costs no lookup.
        if (Option::GetOption(kind.option, kind.byDefault) != 1) continue;
        if (const SecondsLeft seconds = kind.secondsLeft())
            pushes.Add({kind.name, kind.titleText, kind.bodyText, *seconds});
    }
    return pushes;
}
