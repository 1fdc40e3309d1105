#pragma once

#include "platform/runtime/runtime.h"

// The offline battle simulator's inputs: hero and monster settings, the parties built from them and the teams that
// take part. Developers write them as XML in "Simulator/" under the data folder; the samples ship with the game.

struct SimulatorItemSetting {
    int _designId = 0;
    std::uint8_t _enchant = 0;
    /// The refining option and the second option.
    int _magicId = 0;
    int _magicClientId = 0;
};

struct SimulatorCharacterSetting {
    /// Becomes the hero's server index.
    std::int64_t _idx = 0;
    std::string _id;
    int _designId = 0;
    int _grade = 0;
    int _level = 0;
    std::uint8_t _enchant = 0;
    /// Always five: skills 1 to 5.
    List<std::uint8_t> _skillLevel;
    /// Up to five, in item-number order, empty ones left out.
    List<SimulatorItemSetting> _equipItemList;
    std::uint8_t _honorVestiture0 = 0;
    std::uint8_t _honorVestiture1 = 0;
    std::uint8_t _honorVestiture2 = 0;
    std::uint8_t _honorVestiture3 = 0;
    std::uint8_t _honorVestiture4 = 0;
    std::uint8_t _honorVestiture5 = 0;
};

struct SimulatorMonsterSetting {
    std::int64_t _idx = 0;
    std::string _id;
    int _designId = 0;
    std::uint8_t _enchant = 0;
    List<std::uint8_t> _skillLevel;
};

/// One filled slot of a party.
struct SimulatorPartyInfo {
    bool _isMonster = false;
    std::string _id;
    /// What the result files call it; empty when the setting was not found.
    std::string _logName;
};

struct SimulatorParty {
    int _partyId = 0;
    /// The filled slots in slot order: a position is not a slot number.
    List<SimulatorPartyInfo> _slot;
};

/// One team of a run.
struct SimulatorMatching {
    int _teamId = 0;
    int _partyId = 0;
};

/// Loads the simulator's four documents and answers lookups by id. Every map keeps document order.
class SimulatorTableManager {
public:
    /// One step of a load, run in list order by whoever drives it.
    using TableLoadDelegate = std::function<void()>;

    static SimulatorTableManager& Instance() { return Service<SimulatorTableManager>(); }

    /// Prepares a load: the four loaders, in the order in which they depend on each other.
    void InitData();
    List<TableLoadDelegate>& GetTableLoadList() { return _tableLoadList; }
    void TableLoadEnd();
    bool IsLoaded() const { return _isLoaded; }

    void xmlLoadSimulatorCharacterSetting() { ReadCharacterSettings(LoadXMLTableData("", "characterSetting")); }
    void xmlLoadSimulatorMonsterSetting() { ReadMonsterSettings(LoadXMLTableData("", "monsterSetting")); }
    void xmlLoadSimulatorParty() { ReadParties(LoadXMLTableData("", "party")); }
    void xmlLoadSimulatorMatching() { ReadMatchings(LoadXMLTableData("", "matching")); }

    // What the loaders do with a document's text. A malformed document, a number that is not one or a repeated key
    // stops the loader with an error; the rows before it stay.
    void ReadCharacterSettings(const std::string& xml);
    void ReadMonsterSettings(const std::string& xml);
    void ReadParties(const std::string& xml);
    void ReadMatchings(const std::string& xml);

    /// Null, after a log line, when there is none.
    const SimulatorCharacterSetting* GetSimulatorCharacterSetting(const std::string& id) const;
    const SimulatorMonsterSetting* GetSimulatorMonsterSetting(const std::string& id) const;
    const SimulatorParty* GetSimulatorParty(int id) const;
    const OrderedMap<int, SimulatorMatching>& GetSimulatorMatchingList() const { return _dicSimulatorMatching; }

    /// A developer's own file in "Simulator/" under the data folder, or else the sample that ships with the game.
    static std::string LoadXMLTableData(std::string_view folder, std::string_view name);
    /// A slot names a monster when its id holds the letter m, in either case, anywhere.
    static bool IsMonsterSlot(std::string_view slotId);

private:
    std::int64_t _tempIdx = 1;
    List<TableLoadDelegate> _tableLoadList;
    OrderedMap<std::string, SimulatorCharacterSetting> _dicSimulatorCharacterSetting;
    OrderedMap<std::string, SimulatorMonsterSetting> _dicSimulatorMonsterSetting;
    OrderedMap<int, SimulatorParty> _dicSimulatorParty;
    OrderedMap<int, SimulatorMatching> _dicSimulatorMatching;
    bool _isLoaded = false;
};
