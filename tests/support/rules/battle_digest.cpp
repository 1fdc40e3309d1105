/*
 * Reduces a battle to 16 hex digits, so that two runs can be compared by one short text. A single
 * running hash takes the recorded events with the fighters they refer to, then the closing state,
 * both sides with their fighters, and last the damage meter. Order counts as much as value:
 * adding, dropping or moving a hashed field changes the digest of an unchanged battle, and digests
 * kept from before no longer match.
 */
#include "support/rules/battle_digest.h"

#include <iomanip>
#include <sstream>

namespace {

/// FNV-1a, 64 bits.
class Digest {
public:
    // The comma fold takes the values from left to right, each continuing from the hash that the
    // one before it left.
    template <class... Values>
    void Add(const Values&... values) {
        (Take(values), ...);
    }

    std::string Text() const {
        return (std::ostringstream() << std::hex << std::setw(16) << std::setfill('0') << _value).str();
    }

private:
    // The closing -1 marks where a text ends, so "ab" and "c" hash differently from "a" and "bc".
    void Take(std::string_view text) {
        for (const char character : text) _value = (_value ^ static_cast<std::uint8_t>(character)) * 1099511628211u;
        Take(std::int64_t{-1});
    }
    void Take(Decimal number) { Take(number.ToString()); }
    // Widens to 64 bits and takes the lowest byte first, so neither the width of the type nor the
    // machine's byte order matters: 258 goes in as 2, 1 and six zeros.
    template <class T>
        requires std::is_integral_v<T> || std::is_enum_v<T>
    void Take(T number) {
        const auto whole = static_cast<std::uint64_t>(number);
        for (int byte = 0; byte < 8; ++byte)
            _value = (_value ^ static_cast<std::uint8_t>(whole >> 8 * byte)) * 1099511628211u;
    }

    std::uint64_t _value = 14695981039346656037u;
};

// A fighter without unit data counts as design 0 and index 0. The number of buffs goes in ahead of
// the buffs, which keeps lists of different lengths apart.
void AddSnapshot(Digest& digest, const BattleObject& fighter) {
    const auto unit = fighter._data();
    digest.Add(fighter._isPlayer1, fighter._slot, fighter._pos.x, fighter._pos.y, fighter._prevMoveType,
               fighter._moveStartTime, fighter._moveEndTime, fighter._maxHp, fighter._curHp, fighter._changeHpAmount,
               fighter._changeHpAmountOver, fighter._changeHpAmountNotOver, fighter._moveSpeed,
               fighter._characterData != nullptr, unit ? unit->_designId : 0, unit ? unit->_idx : 0, fighter._refCount,
               fighter._realHp, fighter._isSummon, fighter._isAdditionObject, fighter._battleSizeRatio,
               fighter._multiWorldTableSlot, fighter._actionBuffList.Count());
    for (const int function : fighter._actionBuffList) digest.Add(function);
}

}  // namespace

std::string BattleDigest(Battle& battle) {
    Digest digest;
    for (const auto& record : battle._listData) {
        digest.Add(record->_type1, record->_type2, record->_value1, record->_value2, record->_value3, record->_value4,
                   record->_value5, record->_time, record->_actionObject != nullptr, record->_objectList.Count());
        // Whether there is an acting fighter was hashed just above, so a record without one still
        // differs from a record with one.
        if (record->_actionObject) AddSnapshot(digest, *record->_actionObject);
        for (const auto& target : record->_objectList) AddSnapshot(digest, *target);
    }
    digest.Add(battle._time, battle._isEnd, battle._refCount);
    for (const auto& side : {battle._player1, battle._player2}) {
        digest.Add(side->_win, side->getTotalHp(), ToJson(*side->_battleReward));
        for (const auto& fighter : side->_battleObjectList) AddSnapshot(digest, *fighter);
    }
    const BattleDamageMeter& meter = *battle._battleDamageMeter;
    digest.Add(meter._userMaxValue, meter._enemyMaxValue, meter._userMaxValueNotOver, meter._enemyMaxValueNotOver);
    for (const bool isUser : {true, false}) {
        for (int slot = 0; slot < Battle::_maxBattleObjectCount; ++slot) {
            // Slots without data are skipped, and the slot number is hashed with the rest, so the
            // same amounts in another slot give another digest.
            if (const auto data = meter.GetData(isUser, slot)) {
                digest.Add(slot, data->_attack, data->_damage, data->_heal, data->_attackNotOver, data->_damageNotOver,
                           data->_healNotOver);
            }
        }
    }
    return digest.Text();
}
