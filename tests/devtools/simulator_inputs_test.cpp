/*
 * Checks how the battle simulator reads its four kinds of input: hero settings, monster settings,
 * parties and matchings. Most cases pass small XML texts to the loaders and look at the stored
 * records, including narrowed numbers, empty slots and broken documents. Parties name their
 * members by setting id, so the settings are read before the parties. The last test runs the real
 * load list over the packed samples and follows the links from matching to party to slot.
 */
#include "devtools/simulator/simulator_table_manager.h"
#include "net/content/res_manager.h"
#include "support/rules/tables.h"
#include "support/support.h"

namespace {

class SimulatorInputs : public testing::Test {
protected:
    SimulatorInputs() {
        LoadSampleTables();
        _tables.InitData();
    }

    /// Three heroes and two monsters, the fixture of most cases.
    void ReadSettings() {
        _tables.ReadCharacterSettings(R"(<Root>
            <Row id="c1" characterId="1" enchant="260" item1id="0" item2id="5001" item2enchant="-1"/>
            <Row id="c2" characterId="2" skillLevel1="3" skillLevel5="2"/>
            <Row id="steam" characterId="3"/>
          </Root>)");
        _tables.ReadMonsterSettings(R"(<Root><Row id="m7" monsterId="101"/><Row id="Mx" monsterId="102"/></Root>)");
    }

    SimulatorTableManager _tables;
};

TEST_F(SimulatorInputs, SettingsAreNumberedInLoadOrderAndKeepTheLowBitsOfEightBitValues) {
    ReadSettings();
    const auto& hero = *_tables.GetSimulatorCharacterSetting("c1");
    // Only the low 8 bits are kept: 260 is 256 + 4 and becomes 4, and the item's -1 becomes 255
    // below. The item with id 0 counts as no item, which leaves one in the list.
    EXPECT_EQ(hero._enchant, 4);
    ASSERT_EQ(hero._equipItemList.Count(), 1);
    EXPECT_EQ(hero._equipItemList[0]._designId, 5001);
    EXPECT_EQ(hero._equipItemList[0]._enchant, 255);
    // Levels that the row does not give are 0, and the list has five places all the same.
    EXPECT_EQ(_tables.GetSimulatorCharacterSetting("c2")->_skillLevel, (List<std::uint8_t>{3, 0, 0, 0, 2}));

    // One counter serves both kinds of setting. The heroes were read first and take 1 to 3, and
    // the monsters go on with 4 and 5.
    List<std::int64_t> numbers;
    for (const char* id : {"c1", "c2", "steam"}) numbers.Add(_tables.GetSimulatorCharacterSetting(id)->_idx);
    for (const char* id : {"m7", "Mx"}) numbers.Add(_tables.GetSimulatorMonsterSetting(id)->_idx);
    EXPECT_EQ(numbers, (List<std::int64_t>{1, 2, 3, 4, 5}));
    // Heroes and monsters are looked up apart, so a hero's id finds nothing among the monsters.
    EXPECT_EQ(_tables.GetSimulatorMonsterSetting("c1"), nullptr);
}

TEST_F(SimulatorInputs, APartyKeepsItsFilledSlotsInOrderAndTellsMonstersByTheLetterM) {
    // The letter counts in either case and at any place in the id, which is why "steam" is a
    // monster slot although the settings file it as a hero.
    struct Case {
        std::string_view slotId;
        bool isMonster;
    };
    for (const Case& test : {Case{"Mx", true}, Case{"steam", true}, Case{"m7", true}, Case{"c1", false}})
        EXPECT_EQ(SimulatorTableManager::IsMonsterSlot(test.slotId), test.isMonster) << test.slotId;

    ReadSettings();
    // An empty slot and a slot of "0" are both skipped, so the first party has one member. In the
    // second party, slots 1, 3 and 8 close up to places 0, 1 and 2.
    _tables.ReadParties(R"(<Root>
        <Row id="1" slot1="" slot2="0" slot3="m7"/>
        <Row id="2" slot1="c1" slot3="nobody" slot8="c2"/>
      </Root>)");
    const auto& first = _tables.GetSimulatorParty(1)->_slot;
    ASSERT_EQ(first.Count(), 1);
    EXPECT_TRUE(first[0]._isMonster);
    EXPECT_TRUE(first[0]._logName.ends_with(" (m7)")) << first[0]._logName;

    const auto& second = _tables.GetSimulatorParty(2)->_slot;
    ASSERT_EQ(second.Count(), 3);
    EXPECT_EQ(second.Map([](const SimulatorPartyInfo& slot) { return slot._id; }),
              (List<std::string>{"c1", "nobody", "c2"}));
    // A setting that is not there leaves the slot without a name, and a monster slot at that ("nobody" holds an m).
    EXPECT_TRUE(second[1]._logName.empty());
    EXPECT_EQ(_tables.GetSimulatorParty(3), nullptr);
}

TEST_F(SimulatorInputs, BrokenDocumentsStopTheirLoaderAndKeepTheRowsBefore) {
    struct Case {
        const char* xml;
        int teamsKept;
    };
    // The first two stop at their second row, a repeated team and a party that is no number, and
    // keep the first. The unclosed root and the wrong root fail before any row is taken.
    const Case cases[] = {
        {R"(<Root><Row teamId="1" party="1"/><Row teamId="1" party="2"/></Root>)", 1},
        {R"(<Root><Row teamId="1" party="1"/><Row teamId="2" party="two"/></Root>)", 1},
        {R"(<Root><Row teamId="1" party="1"/>)", 0},
        {R"(<Matchings><Row teamId="1" party="1"/></Matchings>)", 0},
    };
    for (const Case& test : cases) {
        // Team 5 is put in before each case. Its absence afterwards shows that a loader clears the
        // old map even when it then throws.
        _tables.ReadMatchings(R"(<Root><Row teamId="5" party="5"/></Root>)");
        EXPECT_THROW(_tables.ReadMatchings(test.xml), Error) << test.xml;
        EXPECT_EQ(_tables.GetSimulatorMatchingList().Count(), test.teamsKept) << test.xml;
        EXPECT_FALSE(_tables.GetSimulatorMatchingList().Contains(5));
    }
    // A root without rows empties the map.
    _tables.ReadMatchings("<Root/>");
    EXPECT_TRUE(_tables.GetSimulatorMatchingList().empty());
}

TEST_F(SimulatorInputs, TheSamplesLoadInTheirListOrder) {
    ResManager::UsePackedContent();
    // Starts the load list over, since the following lines run each step in order and TableLoadEnd
    // then empties the list and marks the tables as loaded.
    _tables.InitData();
    for (const auto& step : _tables.GetTableLoadList()) step();
    _tables.TableLoadEnd();
    EXPECT_TRUE(_tables.IsLoaded());
    EXPECT_TRUE(_tables.GetTableLoadList().empty());
    EXPECT_EQ(_tables.GetSimulatorMatchingList().Count(), 3);
    // A slot gets a log name only when its setting was found, so a name in each slot proves that
    // the samples' references hold together.
    for (const auto& [team, matching] : _tables.GetSimulatorMatchingList()) {
        const auto* party = _tables.GetSimulatorParty(matching._partyId);
        ASSERT_NE(party, nullptr);
        for (const auto& slot : party->_slot) EXPECT_FALSE(slot._logName.empty()) << slot._id;
    }
}

}  // namespace
