#pragma once

#include "devtools/simulator/simulator_table_manager.h"

class Character;
class Monster;

/// One side of a pairing, counted from that side's point of view.
struct SimulatorResult {
    int _partyID = 0;
    /// The names of the party's filled slots, in slot order.
    List<std::string> _partySlotList;
    int _winCount = 0;
    int _loseCount = 0;
    int _drawCount = 0;
};

struct SimulatorResultData {
    /// From 1, in pairing order.
    std::int64_t _matchIdx = 0;
    SimulatorResult _homeResult;
    SimulatorResult _targetResult;
};

/// One party over the whole run, whichever side it played.
struct SimulatorResultStatisticsData {
    int _partyId = 0;
    List<std::string> _partySlotList;
    int _winCount = 0;
    int _loseCount = 0;
    int _drawCount = 0;
    int _sumCount = 0;
    float _winRate = 0;
};

/// A run of the offline simulator: every distinct pair of the teams' parties fights a number of battles with the
/// client's own engine. The battles are fought a few at a time, so that the window keeps drawing meanwhile.
class SimulatorRun {
public:
    SimulatorRun(const SimulatorTableManager& tables, int playCount);

    /// Fights up to `battles` more battles, in pairing order. True once every battle has been fought.
    bool Step(int battles);
    bool IsDone() const { return _pairing >= _pairings.Count(); }
    int BattlesLeft() const;

    const List<SimulatorResultData>& Results() const { return _simulatorResult; }
    /// Highest win rate first; equal rates keep the order in which the parties first fought.
    List<SimulatorResultStatisticsData> Statistics() const;

    // The two result files' contents.
    std::string ResultXml() const;
    std::string StatisticsXml() const;
    /// Writes both into `folder`, making it when it is missing. Throws, naming the file, when that cannot be done.
    void Save(const std::string& folder) const;

    /// Counts a battle in the party's totals: 1 a win, 2 a loss, 0 a draw.
    void AddResultStatistics(const SimulatorParty& party, int resultCode);

    static Shared<Character> MakeCharacter(const SimulatorCharacterSetting& setting);
    static Shared<Monster> MakeMonster(const SimulatorMonsterSetting& setting);

private:
    struct Pairing {
        const SimulatorParty* home = nullptr;
        const SimulatorParty* target = nullptr;
    };

    void Fight(const Pairing& pairing, SimulatorResultData& result);
    List<std::string> SlotNames(const SimulatorParty& party) const;

    const SimulatorTableManager& _tables;
    int _playCount = 0;
    List<Pairing> _pairings;
    int _pairing = 0;
    int _played = 0;
    List<SimulatorResultData> _simulatorResult;
    OrderedMap<int, SimulatorResultStatisticsData> _simulatorResultStatistics;
};
