/*
 * Keeps the town themes, facility themes and advisers the player owns, and writes the texts that
 * describe a theme's functions. Full lists clear the holding and store each entry as a copy. A
 * theme that is not owned gets the description from its design. An owned one gets lines that
 * depend on the time since purchase and on the looks the facilities wear now, so the text must be
 * built anew to stay current.
 */
#include "state/inventory.h"

#include "design/feature/town/design_facility_image.h"
#include "design/feature/town/design_town_function.h"
#include "design/feature/town/design_town_thema.h"
#include "design/table_manager.h"
#include "foundation/texts.h"
#include "foundation/util.h"
#include "state/hooks.h"
#include "state/records/town.h"

namespace {

// These are ids in the string table. The texts for days, hours and minutes take one number, and
// the two line texts take a group's description.
constexpr int kTextLineNotInForce = 52330;
constexpr int kTextSetLineInForce = 52331;
constexpr int kTextPeriodOver = 52342;
constexpr int kTextDaysLeft = 52343;
constexpr int kTextHoursLeft = 52344;
constexpr int kTextMinutesLeft = 52345;
constexpr int kTextMomentsLeft = 52346;

// Names only the largest whole unit: 1 day and 5 hours reads as 1 day, and 59 seconds falls
// through to the last text. Zero or less means the period is over.
std::string DescribeTimeLeft(TimeSpan left) {
    if (left <= TimeSpan()) return Tables().String(kTextPeriodOver);
    if (left.Days() >= 1) return Format(Tables().String(kTextDaysLeft), left.Days());
    if (left.Hours() >= 1) return Format(Tables().String(kTextHoursLeft), left.Hours());
    if (left.Minutes() >= 1) return Format(Tables().String(kTextMinutesLeft), left.Minutes());
    return Tables().String(kTextMomentsLeft);
}

/// How many different looks of a town theme's set the facilities wear.
int CountWornLooks(int townThemaId) {
    List<int> looks;
    for (const auto& town : Hooks::Queries().GetTownStatFacilities()) {
        const auto look = Tables().GetFacilityImage(town->GetThemaId());
        // A facility may have no look in the table, which is skipped. Three facilities wearing
        // looks 7, 7 and 8 of the set count as 2.
        if (look && look->_themaGroup == townThemaId && !looks.Contains(look->_id)) looks.Add(look->_id);
    }
    return looks.Count();
}

/// One line for each group of an owned theme's functions, marked by whether its period runs and its set is worn.
/// `townThema` gives the period's length and the set, also for a facility theme.
std::string DescribeOwnedTheme(const TownFunctions& functions, DateTime buyTime, const DesignTownThemaData& townThema,
                               bool isFacilityThema) {
    if (functions.empty()) return Tables().String(kTextNoTownFunctions);
    // Turns negative once the period is over, which both the test and the text below rely on.
    const TimeSpan left = buyTime.AddDays(townThema._buffPeriod) - Util::GetCurrentTime();
    // Counted once, as the result is the same for every group.
    const int worn = CountWornLooks(townThema._id);

    const auto describe = [&](const TownFunctions& group) {
        // The first function speaks for its whole group, so functions grouped together must agree
        // on the period flag and the number needed.
        const bool isPeriod = group[0]->_isPeriod;
        const int needed = group[0]->_needSetFacility;
        // Both conditions must hold: with 3 looks needed and 2 worn, the line is not in force even
        // with days left. A need of 0 is always met, and a function without a period ignores the
        // time.
        const bool inForce = (!isPeriod || left > TimeSpan()) && worn >= needed;
        const int lineFormat = !inForce ? kTextLineNotInForce : needed > 0 ? kTextSetLineInForce : Texts::kFunctionLine;

        std::string line = Format(Tables().String(lineFormat), DescribeTownFunctions(group));
        // Added whether or not the line is in force, so the player also sees the time left while
        // the set is incomplete.
        if (isPeriod) line += " " + DescribeTimeLeft(left);
        // A facility theme that needs just one look gets its own wording; other needs name the
        // number.
        if (needed == 1 && isFacilityThema)
            line += " " + Tables().String(Texts::kNeedsMatchingTheme);
        else if (needed > 0)
            line += " " + Format(Tables().String(Texts::kNeedsSetFacilities), needed);
        return line;
    };
    return Join(GroupTownFunctions(functions).Map(describe), "\n");
}

template <class Owned>
Shared<Owned> OwnedCopy(const Owned& data) {
    const auto copy = MakeShared<Owned>();
    copy->Copy(data);
    return copy;
}

/// Stored again, a theme or an adviser goes after the others.
template <class Owned>
void StoreCopy(OrderedMap<int, Shared<Owned>>& held, int id, const Owned& data) {
    held.Remove(id);
    // The map owns a copy, so later changes to the caller's record do not reach it.
    held.Add(id, OwnedCopy(data));
}

}  // namespace

void Inventory::SetTownThema(const List<GetTownThemaOutPutData>& list) {
    _townThemaList.Clear();
    for (const GetTownThemaOutPutData& data : list) SetTownThema(data);
}

void Inventory::SetTownThema(const GetTownThemaOutPutData& data) { StoreCopy(_townThemaList, data._townThemaId, data); }

// The default theme counts as owned although it need not be in the list.
bool Inventory::CheckTownThema(int townThemaId) const {
    return townThemaId == Tables().GameConfigInt("TOWNTHEMA_DEFAULT") || _townThemaList.Contains(townThemaId);
}

std::string Inventory::GetTownThemaDesc(int townThemaId) const {
    const auto design = Tables().GetTownThema(townThemaId);
    const auto owned = GetTownThema(townThemaId);
    if (!owned) return design->GetFunctionDesc();
    // The theme supplies its own period and set here; false selects the wording that names the
    // number of facilities.
    return DescribeOwnedTheme(design->_functionList, owned->_themaBuyTime, *design, false);
}

void Inventory::SetFacilityThema(const List<GetFacilityThemaOutPutData>& list) {
    _facilityThemaList.Clear();
    for (const GetFacilityThemaOutPutData& data : list) SetFacilityThema(data);
}

void Inventory::SetFacilityThema(const GetFacilityThemaOutPutData& data) {
    StoreCopy(_facilityThemaList, data._facilityThemaId, data);
}

bool Inventory::CheckFacilityThema(int facilityThemaId, int facilityId) const {
    const auto standard = Tables().GetFacilityImageDefault(facilityId);
    // The standard look belongs to the given facility, so the same theme id can count as owned for
    // one facility and not for another.
    return (standard && standard->_id == facilityThemaId) || _facilityThemaList.Contains(facilityThemaId);
}

std::string Inventory::GetFacilityThemaDesc(int facilityThemaId) const {
    const auto design = Tables().GetFacilityImage(facilityThemaId);
    const auto owned = GetFacilityThema(facilityThemaId);
    if (!owned) return design->GetFunctionDesc();
    // Functions and purchase time come from the facility theme, but the period and the set come
    // from the town theme of the state returned here.
    return DescribeOwnedTheme(design->_functionList, owned->_themaBuyTime, *GetTownState(true)->GetDesignTownThema(),
                              true);
}

void Inventory::SetNpc(const List<Npc>& list) {
    Npc firstAdviser;  // Everyone has this one, and the server does not list it.
    firstAdviser._npcId = 1;
    _npcList.Clear();
    // Must come after the clearing and before the list, which puts this adviser first. Should the
    // list contain id 1 after all, that entry replaces this one.
    SetNpc(firstAdviser);
    for (const Npc& data : list) SetNpc(data);
}

// Storing an id again replaces its entry, so each adviser is held once.
void Inventory::SetNpc(const Npc& data) { StoreCopy(_npcList, data._npcId, data); }
