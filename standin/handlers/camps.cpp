/*
 * Keeps the player's camps: building, staffing, gathering, collecting and demolishing them, along
 * with the one camp base found at the neighbour's. Own camps are shared objects in the list of
 * Camps, so a handler that changes the one it looked up changes the stored camp. Gathering isn't
 * done in the background: GatheringCamp works out finished trips from the turns passed when a
 * handler asks, and EmptyCamp then turns the count into items. The found base is held apart from
 * the list and goes through neither of these.
 */
#include "design/feature/world/design_explore.h"
#include "design/feature/world/design_world.h"
#include "design/feature/world/design_world_camp.h"
#include "design/feature/world/design_world_camp_buff.h"
#include "design/feature/world/design_world_camp_level.h"
#include "design/table_manager.h"
#include "foundation/util.h"
#include "protocol/world/camp_records.h"
#include "standin/calendar.h"
#include "standin/handler.h"
#include "standin/handlers/camp_parts.h"
#include "standin/handlers/hero_parts.h"
#include "standin/handlers/neighbour.h"

namespace {

// Heroes and monsters have separate lists, so an index means nothing without knowing which kind it
// is.
bool CampKeeps(const WorldCamp& camp, std::int64_t idx, bool isMonster) {
    return (isMonster ? camp._monsterIdxs : camp._characterIdxs).Contains(idx);
}

const Workplace kCampWork([](Account& account, std::int64_t idx, bool isMonster) {
    return account.Part<Camps>()._list.Any([&](const auto& camp) { return CampKeeps(*camp, idx, isMonster); });
});

// The time that many seconds from now, in the form that camps store; 0 gives now and a negative
// number gives the past.
double CampTimeIn(double seconds) { return Util::gettimeof64bit(Util::GetCurrentTime().AddSeconds(seconds)); }

// Looks among the player's own camps and refuses an unknown index. The found base is not searched.
Shared<WorldCamp> OwnCamp(Account& account, std::int64_t campIdx) {
    const auto camps = account.Part<Camps>()._list.Where([&](const auto& camp) { return camp->_campIdx == campIdx; });
    Require(!camps.empty(), "No such camp");
    return camps[0];
}

/// The camp with the explorations that it has finished since it was last asked.
Shared<WorldCamp> GatheringCamp(Account& account, std::int64_t campIdx) {
    const auto camp = OwnCamp(account, campIdx);
    // A plain camp works with one hero; a camp base needs its full crew.
    const int heroesNeeded = camp->GetGrade() == eCampGrade::Camp ? 1 : WorldCamp::_charCount;
    // Too few heroes, or a last update at or after the camp's end, means that nothing is added and
    // no turns are used up.
    if (camp->_characterIdxs.Count() < heroesNeeded || camp->_lastUpdateTimeDouble >= camp->_endTimeDouble) return camp;
    const auto level = Tables().GetDesignWorldCampLevel(camp->_campId, camp->_level);
    Account::Area& area = account.GetArea(camp->_worldId);
    // Whole trips only. With an explore time of 3 and 10 turns passed, 3 trips are done.
    const std::int64_t trips = (Calendar::Of(account)._totalTurn - area._totalTurn) / level->_exploreTime;
    // Moves on by the turns used, not to the present turn: in that example by 9, so the turn left
    // over counts towards the next trip.
    area._totalTurn += trips * level->_exploreTime;
    // Stops at what the camp can hold: with room for 20, 18 inside and 3 trips of 2 items, the
    // count becomes 20 and not 24.
    camp->_itemCount =
        ToInt32(std::min<std::int64_t>(level->_inventory, camp->_itemCount + trips * level->_exploreItemCount));
    // Once this reaches the end time, the check above stops all further gathering.
    camp->_lastUpdateTimeDouble = CampTimeIn(0);
    return camp;
}

/// A new camp of that design on a free area, at its first level.
Shared<WorldCamp> PitchCamp(Account& account, int worldId, int campId) {
    // The row is used unchecked, so the design has to exist; the build handler makes sure of that
    // before calling.
    const DesignWorldCampData& design = *Tables().GetDesignWorldCamp(campId);
    Account::Area& area = account.GetArea(worldId);
    // An area holds either a camp, a camp base or a hero, and only one of them at a time.
    Require(area._campIdx == 0 && area._campBaseIdx == 0 && area._charIdx == 0, "The area is in use");
    const auto camp = MakeShared<WorldCamp>();
    camp->_campIdx = account.NewIndex();
    camp->_campId = campId;
    camp->_campGrade = design._campGrade;
    camp->_worldId = worldId;
    camp->_level = 1;
    // The life time is in seconds and starts now.
    camp->_endTimeDouble = CampTimeIn(design._lifeTime);
    (camp->GetGrade() == eCampGrade::Camp ? area._campIdx : area._campBaseIdx) = camp->_campIdx;
    account.Part<Camps>()._list.Add(camp);
    return camp;
}

// Pays out what the camp has counted so far and sets the count to 0, so a second call has nothing
// more to pay. It doesn't gather first: a caller that wants the latest trips included passes the
// camp through GatheringCamp.
template <class Answer>
void EmptyCamp(Account& account, const Shared<WorldCamp>& camp, Answer& out) {
    out._camp = camp;
    out._resultCount = std::exchange(camp->_itemCount, 0);
    for (const auto& find :
         Tables().GetExploreItemCamp(Tables().GetWorldRandomExploreType(camp->_worldId),
                                     DesignExploreBaseData::kRegularEvent, out._resultCount, camp->GetGrade())) {
        account.Give(find->_id, find->_count);
        auto& line = out._resultItemList.emplace_back();
        line._designId = find->_id;
        line._count = find->_count;
    }
    // Read after the loop, so that the items just given are included.
    out._itemList = account.Changes();
}

// Replaces the defenders. The index, id and enchant lists run in parallel, one entry for each
// monster in the same order, so they must be filled together.
void SetCampDefenders(WorldCamp& camp, const List<Account::Beast>& monsters) {
    camp._monsterIdxs.clear();
    camp._monsterIds.clear();
    camp._monsterEnchantLevel.clear();
    for (const Account::Beast& monster : monsters) {
        camp._monsterIdxs.Add(monster._idx);
        camp._monsterIds.Add(monster._monsterId);
        camp._monsterEnchantLevel.Add(static_cast<std::uint8_t>(monster._enchantLevel));
    }
    // One block of skill slots for each monster, all 0: two defenders get twice _monSkillCount
    // entries.
    camp._rawMonsterSkills.assign(monsters.size() * WorldCamp::_monSkillCount, 0);
}

/// The veteran knows two areas well enough to camp there, and the second is stable enough for a camp base.
const AccountSeed kCampSites([](Account& account) {
    // Other accounts start without these prepared areas.
    if (!account.IsVeteran()) return;
    for (const int worldId : {7, 8})
        account.GetArea(worldId)._intimacy = Tables().GetWorld(worldId)->_needIntimacyPoint4;
    // One level for each entry in the list of needed values, which makes it the highest level.
    account.GetArea(8)._stabilityLevel = Tables().GetWorld(8)->_needSuppressorValueList.Count();
});

const Handler kConstructCamp("content/camp/constructCamp/", [](Account& account, const ConstructWorldCampParamInput& in,
                                                               ConstructWorldCampParamOutput& out) {
    const DesignWorldCampData& design = RequireRow(Tables().GetDesignWorldCamp(in._campId), "camp");
    account.Take(design._buildPriceType, design._buildPrice);
    out._camp = PitchCamp(account, in._worldId, in._campId);
    out._items = account.Changes();
});

const Handler kStaffCamp("content/camp/changeCharacterCamp/",
                         [](Account& account, const ChangeCharacterCampParamInput& in,
                            ChangeCharacterCampParamOutput& out) {
                             // Gathers before the crew changes, so that trips already finished are
                             // credited to the old crew.
                             out._camp = GatheringCamp(account, in._campIdx);
                             Account::Area& area = account.GetArea(out._camp->_worldId);
                             // Those already in this camp are allowed to stay; anyone else has to
                             // be free.
                             for (const std::int64_t idx : in._charIdxs)
                                 RequireFreeOrHere(account, idx, false, CampKeeps(*out._camp, idx, false));
                             for (const std::int64_t idx : in._monIdxs)
                                 RequireFreeOrHere(account, idx, true, CampKeeps(*out._camp, idx, true));
                             // An understaffed camp leaves the area's turn count alone, so a
                             // change of heroes stamps the area anew. Sending the same heroes
                             // again doesn't, and neither does changing only the monsters.
                             if (std::exchange(out._camp->_characterIdxs, in._charIdxs) != in._charIdxs)
                                 Calendar::Of(account).Stamp(area);
                             List<Account::Beast> defenders;
                             for (const std::int64_t idx : in._monIdxs) defenders.Add(account.GetMonster(idx));
                             SetCampDefenders(*out._camp, defenders);
                             out._data = area;
                         });

// Brings the count up to date without paying anything out.
const Handler kCalcCamp("content/camp/calcCamp/",
                        [](Account& account, const CalcWorldCampParamInput& in, CalcWorldCampParamOutput& out) {
                            out._camp = GatheringCamp(account, in._campIdx);
                            out._data = account.GetArea(out._camp->_worldId);
                        });

// Shows the camp as last stored, without working out new trips.
const Handler kCampInfo("content/camp/getInfoCamp/",
                        [](Account& account, const GetInfoWorldCampParamInput& in, GetInfoWorldCampParamOutput& out) {
                            out._camp = OwnCamp(account, in._campIdx);
                        });

// Gathers first, so the payout includes trips finished up to now.
const Handler kCollectCamp("content/camp/reportCamp2/", [](Account& account, const ReportWorldCamp2ParamInput& in,
                                                           ReportWorldCamp2ParamOutput& out) {
    EmptyCamp(account, GatheringCamp(account, in._campIdx), out);
    out._data = account.GetArea(out._camp->_worldId);
});

const Handler kDemolishCamp("content/camp/demolishCamp/", [](Account& account, const DemolishWorldCampParamInput& in,
                                                             DemolishWorldCampParamOutput& out) {
    Camps& camps = account.Part<Camps>();
    // The found base is simply dropped: the answer gets its last state, no items are paid, and no
    // area changes.
    if (in._campIdx == camps._foundBase._campIdx) {
        *out._camp = std::exchange(camps._foundBase, {});
        return;
    }
    // Pays what had already been counted, without working out trips since the last update.
    EmptyCamp(account, OwnCamp(account, in._campIdx), out);
    Account::Area& area = account.GetArea(out._camp->_worldId);
    // Clears both fields whatever the grade; PitchCamp lets only one of them be in use.
    area._campIdx = area._campBaseIdx = 0;
    // The answer holds the same shared pointer as the list, which is how the entry is found.
    camps._list.Remove(out._camp);
});

const Handler kBuyCampSkill("content/camp/buyCampBaseBattleSkill/", [](Account& account,
                                                                       const BuyCampBaseBattleSkillReq& in,
                                                                       BuyCampBaseBattleSkillAck& out) {
    out._camp = OwnCamp(account, in._campIdx);
    // A camp holds each skill once, and a repeat is refused before any payment.
    Require(!out._camp->_skillIds.Contains(in._campBuffId), "Already bought");
    const DesignWorldCampBuffData& buff = RequireRow(Tables().GetCampBuff(in._campBuffId), "camp skill");
    // The price depends on the camp's whole life time and on the time left, counted from the check
    // time in the request.
    account.Take(buff._needItemType, buff.GetPrice(out._camp->getDesignData()->_lifeTime,
                                                   Util::gettimeof64bit(out._camp->_endTimeDouble) - in._checkTime));
    out._camp->_skillIds.Add(in._campBuffId);
    out._items = account.Changes();
});

// The neighbour has tried her luck twice, and won once.
const Handler kCampHistory("content/camp/getCampBaseBattleHistory/",
                           [](Account&, const GetCampBaseBattleHistoryReq& in, GetCampBaseBattleHistoryAck& out) {
                               for (const int bonus : {0, -1}) {
                                   const auto& line = out._list.emplace_back(MakeShared<CampBaseHistory>());
                                   // The line is already in the list, so the numbers are 1 and 2
                                   // and the battles lie one and two minutes back.
                                   line->_idx = out._list.Count();
                                   line->_campBaseIdx = in._campIdx;
                                   line->_battleTimeDouble = CampTimeIn(-60.0 * out._list.Count());
                                   line->_battleUserId = Neighbour::kUserId;
                                   line->_battleName = Neighbour::kName;
                                   line->_itemCountBonus = bonus;
                               }
                           });

const Handler kFoundCampBase("content/camp/getFindCampBase/",
                             [](Account& account, const WWWParamInput&, GetFindCampBaseAck& out) {
                                 *out._camp = account.Part<Camps>()._foundBase;
                             });

const Handler kCampTicket("content/camp/getTicketCamp/",
                          [](Account& account, const WWWParamInput&, GetTicketWorldCampParamOutput& out) {
                              out._endTimeDouble = account.Part<Camps>()._ticketEndDouble;
                          });

/// The player has a camp of that design (the first by default) on the area, as if built there.
const StandInCommand kPitchCamp("pitch-camp", [](const StandInCommand::Words& words) {
    // Goes through PitchCamp, so the area still has to be free, but no price is taken. "pitch-camp
    // 7" uses design 1 and "pitch-camp 8 3" uses design 3.
    Account& account = Accounts::Instance().Latest();
    PitchCamp(account, ParseInt(words[0]), words.Count() > 1 ? ParseInt(words[1]) : 1);
    return std::string();
});

const StandInCommand kFindCampBase("find-camp-base", [](const StandInCommand::Words&) {
    Account& account = Accounts::Instance().Latest();
    account.Part<Camps>().FindBase(account);
    return std::string();
});

}  // namespace

// Sets up the one found base, replacing any earlier find. It stays until it is fought or
// demolished.
Shared<WorldCamp> Camps::FindBase(Account& account) {
    _foundBase._campIdx = account.NewIndex();
    _foundBase._otherCampIdx = 1;
    _foundBase._otherUserId = Neighbour::kUserId;
    _foundBase._campId = 3;
    _foundBase._campGrade = static_cast<int>(eCampGrade::CampBase);
    _foundBase._worldId = 4;
    _foundBase._level = 1;
    _foundBase._itemCount = 12;
    // Comes after the camp id is set, because the life time is read from the camp's own design.
    _foundBase._endTimeDouble = CampTimeIn(_foundBase.getDesignData()->_lifeTime);
    _foundBase._skillIds = {1};
    auto defenders = Neighbour::Describe()._monList;
    // Keeps the neighbour's first two monsters. Their indexes have to be hers, since the camp base
    // battle looks the guards up in her list.
    defenders.resize(2);
    SetCampDefenders(_foundBase, defenders);
    // Returns a copy, so later changes to it don't reach the stored base.
    return MakeShared<WorldCamp>(_foundBase);
}
