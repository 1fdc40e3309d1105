/*
 * Gives the model tests a fixture with the hero tables loaded anew for each test, and helpers that
 * attach buffs, industries and unions to a unit.
 */
#pragma once

#include "model/monster.h"
#include "support/rules/unit_tables.h"

class ModelTest : public testing::Test {
protected:
    ModelTest() { LoadHeroTables(); }

    /// Puts a lasting entry in force, in the group of that number.
    static void Give(AliveObject& unit, BuffKind kind, Decimal value, int group = 0) {
        Put(unit._buffList, kind, value, group);
    }
    static void Give(AliveObject& unit, DeBuffKind kind, Decimal value, int group = 0) {
        Put(unit._deBuffList, kind, value, group);
    }

    // Appends to the lists on the unit itself. Entries are enabled or established at level 1, and
    // their order is kept, which matters where the first industry decides the format.
    static void Bring(AliveObject& unit, const List<int>& industryIds, const List<int>& unionIds) {
        for (const int id : industryIds) {
            auto& industry = unit._industryDataList.emplace_back();
            industry._industryIdx = id;
            industry._isEnable = industry._level = 1;
        }
        for (const int id : unionIds) {
            auto& established = unit._unionDataList.emplace_back();
            established._unionId = established._functionType = id;
            established._isEstablished = true;
            established._level = 1;
        }
    }

    CapturedLog log;

private:
    template <class Kind>
    static void Put(BuffTable<Kind>& table, Kind kind, Decimal value, int group) {
        // Entries of one kind compete within a group but add up across groups, so tests pass
        // different numbers to make both count.
        const int key = static_cast<int>(kind) + group * kBuffGroupStep;
        table.Add(key, {._type = key, ._value1 = value});
    }
};
