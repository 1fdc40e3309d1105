/*
 * Answers the requests for visiting another player's realm and for expeditions into its dungeons,
 * all from one invented realm that is built afresh on each call and stored nowhere. The visit and
 * dungeon handlers both read that realm, so an index handed out by one has to mean the same thing
 * when the other rebuilds it. Both expedition handlers charge and reward through the same
 * function, then report the changes it left on the visiting account. What lasts between calls is
 * kept on the visitor's side: the quick expedition slots, the purse and the calendar's turn count.
 */
#include "standin/handlers/neighbour.h"

#include "design/core/heroes/lord/design_honor.h"
#include "design/feature/dungeon/design_dungeon.h"
#include "design/table_manager.h"
#include "foundation/util.h"
#include "protocol/events/event_prices.h"
#include "protocol/world/expedition_records.h"
#include "standin/calendar.h"
#include "standin/handler.h"
#include "standin/handlers/city_parts.h"
#include "standin/handlers/dungeon_parts.h"
#include "standin/handlers/progress_parts.h"
#include "standin/handlers/ranking_parts.h"
#include "state/currency.h"
#include "state/union_manager.h"

// Uses a local account merely as a workshop for hero, monster, area and dungeon records, then
// moves its lists into the answer. The visitor's account is not touched.
GetWorldUserParamOutput Neighbour::Describe() {
    Account her;
    her._profile._userId = kUserId;
    for (const int heroId : {4, 5, 6}) her.AddHero(heroId, 3, 15);
    for (int worldId = 2; worldId <= 7; ++worldId) her.AddArea(worldId, World::eExploreState::explore);
    OwnedDungeons dungeons;
    // Each dungeon takes the next two ids: the first gets monsters 101 and 102, the second 103 and
    // 104, the third 105 and 106.
    int monsterId = 101;
    for (const auto& [worldId, dungeonId] : {std::pair(2, 2), {3, 4}, {5, 6}}) {
        GetDungeonPramOutPutData& dungeon = dungeons.Add(her, worldId, dungeonId);
        dungeon._extend = 1;
        // Only slots 1 and 3 are manned. The dungeon handler below looks up these same two slots,
        // so a change of slots has to be made in both places.
        dungeon._monSlot1 = her.AddMonster(monsterId++)._idx;
        dungeon._monSlot3 = her.AddMonster(monsterId++)._idx;
    }
    // The strike hits the last dungeon in the list, so it must come after the loop that fills the
    // list. Its times are relative to the call, one hour back and 150 minutes ahead, which keeps
    // it under way at every visit.
    const auto strike = MakeShared<DungeonEventStrike>();
    strike->_dungeonIdx = dungeons._list.back()._idx;
    strike->_dungeonId = dungeons._list.back()._dungeonId;
    strike->_strStartTime = Util::GetCurrentTime().AddHours(-1).ToString();
    strike->_strEndTime = Util::GetCurrentTime().AddMinutes(150).ToString();

    GetWorldUserParamOutput realm;
    realm._userName = kName;
    realm._honorPoint = kHonorPoint;
    realm._charList = her._heroes;
    realm._monList = her._monsters;
    realm._worldList = her._areas;
    realm._dungeonList = dungeons._list;
    realm._strikeList = {strike};
    realm._townState._townId = 2;
    realm._townState._townName = "Heronsgate";
    realm._townState._townThema = Tables().GameConfigInt("TOWNTHEMA_DEFAULT");
    // The pairs are slot and facility id. The index is derived from the slot, so slots 1 to 3
    // become indices 901 to 903 and stay distinct as long as the slots do.
    for (const auto& [slot, facilityId] : {std::pair{1, 5}, {2, 1}, {3, 6}}) {
        GetTownPramOutPutData& facility = realm._townList.emplace_back();
        facility._idx = 900 + slot;
        facility._slot = static_cast<std::int16_t>(slot);
        facility._facilityId = facilityId;
        facility._level = 2;
    }
    return realm;
}

// The action point cost is taken before anything is drawn or granted. Callers read the account's
// changes and action points after this returns, since both are altered here.
List<Shared<ExpeditionReward>> Neighbour::Plunder(Account& account, int dungeonId) {
    account.Take(CurrencyId::kActionPoint, Tables().GameConfigInt("EXPLOREWORLD_NEEDTICKET"));
    const DesignDungeonData& design = *Tables().GetDungeon(dungeonId);
    // One draw indexes both the item list and the count list, which keeps an item with its own
    // count. The two lists therefore have to run in parallel.
    const int drawn = Util::Next(design._visitItemTypeList.Count());
    const auto reward = MakeShared<ExpeditionReward>();
    reward->_itemId = design._visitItemTypeList[drawn];
    reward->_itemCount = design._visitItemValue[drawn];
    account.Give(reward->_itemId, reward->_itemCount);
    return {reward};
}

namespace {

// Used when the player repeats an expedition, and when no quick slot names a dungeon. It is the
// first dungeon that the sample realm lists.
constexpr int kFirstNeighbourDungeon = 2;

// The dungeons chosen for quick expeditions, held per account in the order in which the client
// sent them.
struct QuickExpeditionSlots : Record {
    List<Shared<ExpeditionQuickSettingData>> _slots;
    RECORD(Record, _slots)
};

/// The honour grade's price, lowered by the unions that the account has established and by the buff that runs now.
std::int64_t ExpeditionPrice(Account& account) {
    const auto grade = Tables().GetDesignHonorByPoint(account._profile._honorPoint);
    Require(grade != nullptr, "No honour grade");
    List<UnionDataParam> unions;
    // Every union record is handed over, including those not yet established.
    for (const auto& [unionId, data] : account.Part<Unions>()._byId) unions.Add(*data);
    // The unions act on the grade's price first, and the buff then acts on that result after it
    // has been made a 32-bit number. Swapping the two would apply the buff to the full price.
    const auto beforeEvents = ToInt32(
        UnionManager::CalcUnionValue(unions, grade->_worldExplorePrice, UnionManager::FunctionType::Expedition_Cost));
    return LowerByBuff(beforeEvents, BuffOf(account, EventBuff::type::down_expedition_gold_price));
}

const Handler kMatchExpedition("content/Expedition/ExpeditionMatching/",
                               [](Account& account, const ExpeditionMatchingParamInput& in,
                                  ExpeditionMatchingParamOutput& out) {
                                   // The search costs what the account's grade, unions and buffs say, whatever
                                   // the client names.
                                   account.Take(CurrencyId::kGold, ExpeditionPrice(account));
                                   // Every search finds the same sample player.
                                   out._expeditionUserId = Neighbour::kUserId;
                                   StampPurse(account, out);
                               });

const Handler kVisitWorld("content/world/getWorldUser/",
                          [](Account& account, const GetWorldUserParamInput& in, GetWorldUserParamOutput& out) {
                              // The next line overwrites the whole answer, including the part
                              // common to all answers. That part is saved here and put back
                              // afterwards, so whatever was already set in it survives.
                              const WWWParamOutput common = out;
                              out = Neighbour::Describe();
                              static_cast<WWWParamOutput&>(out) = common;
                              // A lord of the ranking keeps the sample realm, under that lord's name and honour.
                              if (const auto lord = RankedLords::Find(account, in._otherUserId)) {
                                  // Only these three fields change. An id that is not among the
                                  // ranked lords leaves the sample player's own name and honour in
                                  // place.
                                  out._userName = lord->_userName;
                                  out._honorPoint = lord->_honorPoint;
                                  out._titleId = lord->_titleId;
                              }
                              // The request's fields are echoed only now, because assigning the
                              // whole realm above would have wiped them.
                              out._otherUserId = in._otherUserId;
                              out._step = in._step;
                              out._type = in._type;
                          });

const Handler kVisitDungeon("content/Expedition/ExpeditionGetDungeon/", [](Account&,
                                                                           const ExpeditionGetDungeonParamInput& in,
                                                                           ExpeditionGetDungeonParamOutput& out) {
    const GetWorldUserParamOutput realm = Neighbour::Describe();
    // The realm is rebuilt here, so the search relies on each build numbering its dungeons alike.
    const auto dungeon = std::ranges::find(realm._dungeonList, in._dungeonIdx, &GetDungeonPramOutPutData::_idx);
    out._expeditionUserId = in._expeditionUserId;
    out._dungeonIdx = in._dungeonIdx;
    out._isExists = dungeon != realm._dungeonList.end();
    // An unknown index is answered, not refused: the ids are echoed and the existence flag stays
    // false. Leaving here also keeps the end iterator from being dereferenced below.
    if (!out._isExists) return;
    out._dungeonId = dungeon->_dungeonId;
    out._extend = dungeon->_extend;
    // Remaining and limit are set equal, so the dungeon appears with its reserves untouched.
    out._reservesRemain = out._reservesLimit = dungeon->_reservesLimit;
    // Slots hold monster indices, while the answer wants whole records. A slot that matches no
    // monster leaves its field at the default.
    for (const Account::Beast& monster : realm._monList) {
        if (monster._idx == dungeon->_monSlot1) out._monster1 = monster;
        if (monster._idx == dungeon->_monSlot3) out._monster3 = monster;
    }
});

const Handler kExpeditionAgain("content/Expedition/ExpeditionAgain/",
                               [](Account& account, const WWWParamInput&, ExpeditionAgainParamOutput& out) {
                                   // The reward comes from the fixed first dungeon, as the request
                                   // is not consulted. It has to run before the next two lines,
                                   // which report what it changed.
                                   out._rewardList = Neighbour::Plunder(account, kFirstNeighbourDungeon);
                                   out._itemList = account.Changes();
                                   out._actionPoint = account._profile._actionPoint;
                                   out._isAds = true;
                               });

const Handler kQuickExpedition("content/Expedition/ExpeditionQuick/", [](Account& account,
                                                                         const ExpeditionQuickParamInput& in,
                                                                         ExpeditionQuickParamOutput& out) {
    // Slots whose dungeon id is zero or less count as empty and are dropped, so the rotation below
    // passes over the filled ones only.
    const auto wanted =
        account.Part<QuickExpeditionSlots>()._slots.Where([](const auto& slot) { return slot->_dungeonId > 0; });
    // The remaining repeat count walks through the filled slots as it falls. With three of them,
    // counts 5, 4 and 3 pick positions 2, 1 and 0. Testing for an empty list first also avoids a
    // remainder by zero.
    out._dungeonId =
        wanted.empty() ? kFirstNeighbourDungeon : wanted[in._remainRepeatCount % wanted.Count()]->_dungeonId;
    out._rewardList = Neighbour::Plunder(account, out._dungeonId);
    out._itemList = account.Changes();
    out._actionPoint = account._profile._actionPoint;
    out._userName = Neighbour::kName;
    out._honorPoint = Neighbour::kHonorPoint;
    // The turn told to the client and the one added to the calendar below must stay equal.
    out._addTurn = 1;
    ++Calendar::Of(account)._totalTurn;
});

const Handler kGetQuickSlots("content/Expedition/ExpeditionQuickSettingGet/",
                             [](Account& account, const WWWParamInput&, ExpeditionQuickSettingGetParamOutput& out) {
                                 out._dungeon = account.Part<QuickExpeditionSlots>()._slots;
                             });

const Handler kChangeQuickSlots("content/Expedition/ExpeditionQuickSettingChange/",
                                [](Account& account, const ExpeditionQuickSettingChangeParamInput& in,
                                   ExpeditionQuickSettingChangeParamOutput& out) {
                                    // The whole list is replaced, not merged, and the stored
                                    // result is sent back. Empty slots are kept here and left out
                                    // only when an expedition picks its dungeon.
                                    out._dungeon = account.Part<QuickExpeditionSlots>()._slots = in._dungeon;
                                });

}  // namespace
