/*
 * Lets a test make requests go wrong and later ask what arrived. The commands all work on the one
 * shared Traffic record: some add faults or clear them, the others count or drain its logs. Admit
 * notes each request there before it looks for a fault that applies.
 */
#include "standin/faults.h"

#include "standin/handler.h"

namespace {

// The newest fault goes to the front, where Admit finds it before older ones that match the same
// request.
std::string AddFault(const StandInCommand::Words& words, int times) {
    Traffic::Instance().faults.Insert(0, {words[0], ParseEnum<Fault::Kind>(words[1]), words.Get(2), times});
    return "";
}

const StandInCommand kFail("fail", [](const StandInCommand::Words& words) { return AddFault(words, -1); });

const StandInCommand kFailOnce("fail-once", [](const StandInCommand::Words& words) { return AddFault(words, 1); });

const StandInCommand kDown("down", [](const StandInCommand::Words&) { return AddFault({"", "drop"}, -1); });

const StandInCommand kUp("up", [](const StandInCommand::Words&) {
    Traffic::Instance().faults.clear();
    return std::string();
});

const StandInCommand kCount("count", [](const StandInCommand::Words& words) {
    const auto matches = [&](const std::string& request) { return Contains(request, words[0]); };
    return std::to_string(Traffic::Instance().requests.CountIf(matches));
});

// Counts endless faults (-1) too, but not used-up ones, which stay in the list at 0.
const StandInCommand kPending("pending", [](const StandInCommand::Words&) {
    const auto isPending = [](const Fault& fault) { return fault.timesLeft != 0; };
    return std::to_string(Traffic::Instance().faults.CountIf(isPending));
});

// Reading empties the log, so the next call tells only what came since.
const StandInCommand kRequests("requests", [](const StandInCommand::Words&) {
    return Join(std::exchange(Traffic::Instance().requests, {}), "\n");
});

const StandInCommand kUnhandled("unhandled", [](const StandInCommand::Words&) {
    return Join(std::exchange(Traffic::Instance().unhandledPaths, {}), ", ");
});

const StandInCommand kErrors("errors", [](const StandInCommand::Words&) {
    return Join(std::exchange(Traffic::Instance().handlerErrors, {}), "\n");
});

}  // namespace

Fault Traffic::Admit(const std::string& request) {
    constexpr int kRequestsKept = 10'000;
    if (requests.Count() == kRequestsKept) requests.RemoveAt(0);
    requests.Add(request);
    for (Fault& fault : faults) {
        if (fault.timesLeft == 0 || !Contains(request, fault.pathPart)) continue;
        // A fault added with 1 drops to 0 here and is skipped from then on; -1 never changes.
        if (fault.timesLeft > 0) --fault.timesLeft;
        return fault;
    }
    return {};
}
