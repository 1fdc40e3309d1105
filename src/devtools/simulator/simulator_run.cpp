/*
 * Fights battles between the simulator's parties and turns the tallies into two XML documents. The
 * constructor fixes the pairings and adds one result row for each, so _pairings and
 * _simulatorResult share their indices. Step moves through them with the cursor _pairing and
 * _played, and Fight books each battle in the pairing's row and in the totals of both parties. The
 * report methods change none of this, so in the middle of a run they give the counts so far. The
 * tables must outlive the run, which keeps a reference to them.
 */
#include "devtools/simulator/simulator_run.h"

#include <algorithm>

#include "battle/engine/battle.h"
#include "battle/engine/battle_context.h"
#include "foundation/util.h"
#include "foundation/util_xml.h"
#include "model/character.h"
#include "model/item.h"
#include "model/monster.h"
#include "platform/runtime/files.h"

namespace {

constexpr int kSlotColumns = 8;
// Both values are compared with player 1's result, and player 1 is the home party.
constexpr int kHomeWins = BattlePlayer::kWin;
constexpr int kHomeLoses = BattlePlayer::kLoss;

/// "SLOT1" … "SLOT8" after the prefix: the n-th name, or "-" past the end of the list.
void AddSlots(UtilXml::RowWriter& row, std::string_view prefix, const List<std::string>& names) {
    for (int slot = 1; slot <= kSlotColumns; ++slot) {
        // All eight columns are written however short the list is: with two names, SLOT3 to SLOT8
        // hold "-".
        row.SetAttr_S(Format("{0}SLOT{1}", prefix, slot), slot <= names.Count() ? names[slot - 1] : "-");
    }
}

void AddAttributeResultData(UtilXml::RowWriter& row, const SimulatorResult& side, bool isHome) {
    const std::string_view prefix = isHome ? "Home" : "Target";
    // The bare prefix is the attribute for the party id, so a row reads Home, HomeSLOT1 …
    // HomeSLOT8, HomeWin and so on.
    row.SetAttr_I(prefix, side._partyID);
    AddSlots(row, prefix, side._partySlotList);
    row.SetAttr_I(Format("{0}Win", prefix), side._winCount);
    row.SetAttr_I(Format("{0}Lose", prefix), side._loseCount);
    row.SetAttr_I(Format("{0}Draw", prefix), side._drawCount);
}

std::string Document(const std::string& rows) { return rows.empty() ? "<Root/>\n" : "<Root>\n" + rows + "</Root>\n"; }

}  // namespace

SimulatorRun::SimulatorRun(const SimulatorTableManager& tables, int playCount)
    : _tables(tables), _playCount(playCount) {
    // Holds party ids, not team ids. If teams 1 and 2 field parties 10 and 20, team 1 adds (10,
    // 20); when the outer loop comes to team 2, the pair (20, 10) is found here the other way
    // round and skipped.
    List<std::pair<int, int>> taken;
    std::int64_t matchIdx = 1;
    const auto& matchings = tables.GetSimulatorMatchingList();
    for (const auto& [teamA, a] : matchings) {
        for (const auto& [teamB, b] : matchings) {
            // Compares teams only. Two teams that both field party 10 still give the pairing (10,
            // 10), and each of its battles then counts twice in that party's totals, once for
            // either side.
            if (teamA == teamB) continue;
            // Two teams that field the same pair of parties fight once.
            if (taken.Contains({a._partyId, b._partyId}) || taken.Contains({b._partyId, a._partyId})) continue;
            taken.Add({a._partyId, b._partyId});
            const SimulatorParty* home = tables.GetSimulatorParty(a._partyId);
            const SimulatorParty* target = tables.GetSimulatorParty(b._partyId);
            if (!home || !target) break;
            SimulatorResultData& result = _simulatorResult.emplace_back();
            result._matchIdx = matchIdx++;
            result._homeResult._partyID = home->_partyId;
            result._homeResult._partySlotList = SlotNames(*home);
            result._targetResult._partyID = target->_partyId;
            result._targetResult._partySlotList = SlotNames(*target);
            _pairings.Add({home, target});
        }
    }
}

List<std::string> SimulatorRun::SlotNames(const SimulatorParty& party) const {
    // A slot whose setting was not found gives an empty name but keeps its place, so the names
    // after it stay in their columns.
    return party._slot.Map([](const SimulatorPartyInfo& slot) { return slot._logName; });
}

int SimulatorRun::BattlesLeft() const {
    if (IsDone()) return 0;
    // With 3 pairings of 10 battles, and 4 fought in the second one, this is (3 - 1) * 10 - 4 =
    // 16. A negative play count is taken as 0.
    return (_pairings.Count() - _pairing) * std::max(_playCount, 0) - _played;
}

bool SimulatorRun::Step(int battles) {
    for (int fought = 0; fought < battles && !IsDone();) {
        // Moving on to the next pairing uses up none of the `battles`: a step of 5 with 2 left in
        // this pairing fights those 2 and then 3 in the next, if the play count allows.
        if (_played >= _playCount) {
            ++_pairing;
            _played = 0;
            continue;
        }
        Fight(_pairings[_pairing], _simulatorResult[_pairing]);
        // Counted only after Fight has returned, so a battle that throws leaves the cursor where
        // it was.
        ++_played;
        ++fought;
    }
    // Moves off a finished pairing at once. Without it the last battle would leave the cursor on
    // the last pairing and IsDone would stay false until another call. With a play count of 0 it
    // runs past every pairing, so even Step(0) returns true.
    while (!IsDone() && _played >= _playCount) {
        ++_pairing;
        _played = 0;
    }
    return IsDone();
}

void SimulatorRun::Fight(const Pairing& pairing, SimulatorResultData& result) {
    // Context and fighters are built anew for each battle, so nothing that one battle does to them
    // reaches the next.
    BattleContext context;
    const auto addSide = [&](const SimulatorParty& party, BattlePlayerContext& side) {
        side._name = "";
        for (const SimulatorPartyInfo& slot : party._slot) {
            // A slot whose setting is missing has nobody to field.
            if (slot._isMonster) {
                if (const auto* setting = _tables.GetSimulatorMonsterSetting(slot._id)) side.Add(MakeMonster(*setting));
            } else if (const auto* setting = _tables.GetSimulatorCharacterSetting(slot._id)) {
                side.Add(MakeCharacter(*setting));
            }
        }
    };
    // The home party has to go into the first context, since the result below is read from player
    // 1.
    addSide(*pairing.home, context._playerContext1);
    addSide(*pairing.target, context._playerContext2);

    const auto battle = Battle::Create(BattleType::Battle_PVP_TEST);
    battle->Initialize(context);
    battle->Start();
    battle->PlayToEnd();

    // One side's result settles both: a win for player 1 is booked as the target's loss, and the
    // other way round.
    switch (battle->getPlayer1()->_win) {
    case kHomeWins:
        ++result._homeResult._winCount;
        ++result._targetResult._loseCount;
        AddResultStatistics(*pairing.home, 1);
        AddResultStatistics(*pairing.target, 2);
        break;
    case kHomeLoses:
        ++result._homeResult._loseCount;
        ++result._targetResult._winCount;
        AddResultStatistics(*pairing.home, 2);
        AddResultStatistics(*pairing.target, 1);
        break;
    // Whatever is neither a win nor a loss counts as a draw, so a row's three counts add up to the
    // battles fought.
    default:
        ++result._homeResult._drawCount;
        ++result._targetResult._drawCount;
        AddResultStatistics(*pairing.home, 0);
        AddResultStatistics(*pairing.target, 0);
    }
}

void SimulatorRun::AddResultStatistics(const SimulatorParty& party, int resultCode) {
    SimulatorResultStatisticsData* entry = _simulatorResultStatistics.Find(party._partyId);
    // The entry is made at the party's first counted battle, so a party that has not fought is
    // absent from the statistics.
    if (!entry) {
        SimulatorResultStatisticsData fresh;
        fresh._partyId = party._partyId;
        fresh._partySlotList = SlotNames(party);
        entry = &_simulatorResultStatistics.Add(party._partyId, std::move(fresh));
    }
    if (resultCode == 1) ++entry->_winCount;
    if (resultCode == 2) ++entry->_loseCount;
    if (resultCode == 0) ++entry->_drawCount;
}

List<SimulatorResultStatisticsData> SimulatorRun::Statistics() const {
    List<SimulatorResultStatisticsData> sorted;
    // Each entry is a copy: the sum and the rate are worked out on it, and the stored totals stay
    // as they are.
    for (SimulatorResultStatisticsData entry : _simulatorResultStatistics.Values()) {
        entry._sumCount = entry._winCount + entry._loseCount + entry._drawCount;
        // Draws count in the divisor: 3 wins, 1 loss and 2 draws give 3 / 6 = 0.5. Without the
        // cast the division would be between whole numbers and give 0 for that party.
        entry._winRate = entry._sumCount == 0 ? 0 : static_cast<float>(entry._winCount) / entry._sumCount;
        // After every entry of an equal or higher rate, so that ties keep their order.
        const auto place = std::find_if(sorted.begin(), sorted.end(),
                                        [&](const auto& held) { return held._winRate < entry._winRate; });
        // With 0.8 and 0.5 held, a 0.6 goes in before the 0.5. When no held rate is lower, `place`
        // is the end of the list.
        sorted.insert(place, std::move(entry));
    }
    return sorted;
}

std::string SimulatorRun::ResultXml() const {
    std::string rows;
    for (const SimulatorResultData& result : _simulatorResult) {
        UtilXml::RowWriter row("MatchData");
        row.SetAttr_S("MatchID", std::to_string(result._matchIdx));
        AddAttributeResultData(row, result._homeResult, true);
        AddAttributeResultData(row, result._targetResult, false);
        rows += "  " + row.ToXml();
    }
    return Document(rows);
}

std::string SimulatorRun::StatisticsXml() const {
    std::string rows;
    int rank = 1;
    for (const SimulatorResultStatisticsData& entry : Statistics()) {
        UtilXml::RowWriter row("MatchData");
        // The rank is simply the position in the list, so two parties with equal rates get
        // different ranks.
        row.SetAttr_I("Rank", rank++);
        row.SetAttr_I("Party", entry._partyId);
        // A fraction with two decimals, not a percentage: 2 wins in 3 battles are written as 0.67.
        // The order comes from the unrounded rate, so rows that show the same figure may still
        // differ.
        row.SetAttr_S("WinRate", Format("{0:F2}", entry._winRate));
        AddSlots(row, "", entry._partySlotList);
        row.SetAttr_I("Win", entry._winCount);
        row.SetAttr_I("Lose", entry._loseCount);
        row.SetAttr_I("Draw", entry._drawCount);
        row.SetAttr_I("Sum", entry._sumCount);
        rows += "  " + row.ToXml();
    }
    return Document(rows);
}

void SimulatorRun::Save(const std::string& folder) const {
    CreateFolders(folder);
    // The file name is appended directly, so `folder` has to end with a slash. If the second write
    // throws, the first file has already been written.
    WriteFile(folder + "SimulatorResult.xml", ResultXml());
    WriteFile(folder + "SimulatorResultStatistics.xml", StatisticsXml());
}

Shared<Character> SimulatorRun::MakeCharacter(const SimulatorCharacterSetting& setting) {
    auto hero = MakeShared<Character>();
    hero->_idx = setting._idx;
    hero->_designId = setting._designId;
    hero->_grade = setting._grade;
    hero->_level = setting._level;
    hero->_enchantLevel = setting._enchant;
    hero->_isLock = false;
    hero->_honorVestiture0 = setting._honorVestiture0;
    hero->_honorVestiture1 = setting._honorVestiture1;
    hero->_honorVestiture2 = setting._honorVestiture2;
    hero->_honorVestiture3 = setting._honorVestiture3;
    hero->_honorVestiture4 = setting._honorVestiture4;
    hero->_honorVestiture5 = setting._honorVestiture5;
    // Lets the loop fill the separate item fields by position. ReadCharacterSettings leaves out
    // items with design id 0, so the list has no gaps: a setting with only item1id and item3id
    // fills _itemSlot1 and _itemSlot2.
    Shared<Item>* slots[] = {&hero->_itemSlot1, &hero->_itemSlot2, &hero->_itemSlot3, &hero->_itemSlot4,
                             &hero->_itemSlot5};
    for (int position = 0; position < setting._equipItemList.Count() && position < 5; ++position) {
        const SimulatorItemSetting& equipped = setting._equipItemList[position];
        auto item = MakeShared<Item>();
        item->_count = 1;
        item->_designId = equipped._designId;
        item->_enchantLevel = equipped._enchant;
        item->_magicId = equipped._magicId;
        item->_magicClientId = equipped._magicClientId;
        item->_isAttribution = false;
        item->_isCondition = true;
        *slots[position] = item;
    }
    std::uint8_t* skills[] = {&hero->_skill1EnchantLevel, &hero->_skill2EnchantLevel, &hero->_skill3EnchantLevel,
                              &hero->_skill4EnchantLevel, &hero->_skill5EnchantLevel};
    // The table manager's SkillLevels adds five levels to every setting, so the indices 0 to 4 all
    // exist.
    for (int skill = 0; skill < 5; ++skill) *skills[skill] = setting._skillLevel.Get(skill);
    // Called once the item slots are filled, so that it works on the finished equipment.
    hero->ResetSetItemData();
    return hero;
}

Shared<Monster> SimulatorRun::MakeMonster(const SimulatorMonsterSetting& setting) {
    auto monster = MakeShared<Monster>();
    monster->_idx = setting._idx;
    monster->_designId = setting._designId;
    monster->_enchantLevel = setting._enchant;
    monster->_conditionId = 1;
    monster->_firstmetTime = Util::GetCurrentTime();
    monster->_firstmetTimeDouble = 1.0;
    monster->_count = 1;
    std::uint8_t* skills[] = {&monster->_skill1EnchantLevel, &monster->_skill2EnchantLevel,
                              &monster->_skill3EnchantLevel, &monster->_skill4EnchantLevel,
                              &monster->_skill5EnchantLevel};
    for (int skill = 0; skill < 5; ++skill) *skills[skill] = setting._skillLevel.Get(skill);
    return monster;
}
