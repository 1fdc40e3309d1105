/*
 * Holds one arena battle as flat data, without methods. The general facts come first, then the
 * player's party, the opponent's party in the same layout, the honor vestitures of both, and last
 * the opponent's title and the skins. What belongs to one hero is therefore spread over several
 * blocks and tied together only by the number in the name: hero 3 of the player is
 * _myCharacter3Id, _myCharacter3Grade, _myCharacter3Level, _myCharacter3EnchantLevel, six
 * vestiture fields and _myCharacter3SkinId. Code that reads a party has to pair the blocks by that
 * number.
 */
#pragma once

#include "platform/runtime/runtime.h"

/// One arena battle of the player, with both parties as they were.
struct pvpRecord : Record {
    std::int64_t _idx = 0;
    // The one field that RECORD does not list. Nothing in this struct derives it from
    // _strEventTime, so it holds a default DateTime until other code assigns it.
    DateTime _eventTime;
    // The time of the battle as text, which is the form that RECORD carries.
    std::string _strEventTime;
    std::string _otherName;
    // The opponent's points come before the player's own, which follow below as _rankPoint and
    // _getRankPoint. All four are signed 16-bit numbers, so they can go below 0 and reach at most
    // 32767.
    std::int16_t _otherRankPoint = 0;
    std::int16_t _otherGetRankPoint = 0;
    // A raw byte, as is _result: no enum here names the values, so code that compares them has to
    // agree with the sender on their meaning.
    std::uint8_t _playType = 0;
    std::uint8_t _result = 0;
    std::int16_t _rankPoint = 0;
    std::int16_t _getRankPoint = 0;

    // The player's party: five heroes and one monster, each slot a separate member and not an
    // array element. Code that loops over the slots needs its own list of the members. A slot that
    // nothing fills keeps the id 0.
    int _myCharacter1Id = 0;
    int _myCharacter2Id = 0;
    int _myCharacter3Id = 0;
    int _myCharacter4Id = 0;
    int _myCharacter5Id = 0;
    // The party's single monster. It has an id, grade, level and enchant level like a hero, but no
    // vestitures and no skin.
    int _myMonster1Id = 0;
    // Grade, level and enchant level are stored beside the id because they describe the battle:
    // looking the hero up by id later would show its present state instead.
    std::uint8_t _myCharacter1Grade = 0;
    std::uint8_t _myCharacter2Grade = 0;
    std::uint8_t _myCharacter3Grade = 0;
    std::uint8_t _myCharacter4Grade = 0;
    std::uint8_t _myCharacter5Grade = 0;
    std::uint8_t _myMonster1Grade = 0;
    // Levels take 16 bits where grades and enchant levels take 8, so a level may exceed 255.
    std::int16_t _myCharacter1Level = 0;
    std::int16_t _myCharacter2Level = 0;
    std::int16_t _myCharacter3Level = 0;
    std::int16_t _myCharacter4Level = 0;
    std::int16_t _myCharacter5Level = 0;
    std::int16_t _myMonster1Level = 0;
    // The same slot order once more, heroes 1 to 5 and then the monster.
    std::uint8_t _myCharacter1EnchantLevel = 0;
    std::uint8_t _myCharacter2EnchantLevel = 0;
    std::uint8_t _myCharacter3EnchantLevel = 0;
    std::uint8_t _myCharacter4EnchantLevel = 0;
    std::uint8_t _myCharacter5EnchantLevel = 0;
    std::uint8_t _myMonster1EnchantLevel = 0;

    // The opponent's party repeats the player's 24 fields with the same types and order, under the
    // prefix _other in place of _my. A field added to one side needs its twin here if both parties
    // are to be shown alike.
    int _otherCharacter1Id = 0;
    int _otherCharacter2Id = 0;
    int _otherCharacter3Id = 0;
    int _otherCharacter4Id = 0;
    int _otherCharacter5Id = 0;
    int _otherMonster1Id = 0;
    // Held as a snapshot, like the player's grades.
    std::uint8_t _otherCharacter1Grade = 0;
    std::uint8_t _otherCharacter2Grade = 0;
    std::uint8_t _otherCharacter3Grade = 0;
    std::uint8_t _otherCharacter4Grade = 0;
    std::uint8_t _otherCharacter5Grade = 0;
    std::uint8_t _otherMonster1Grade = 0;
    std::int16_t _otherCharacter1Level = 0;
    std::int16_t _otherCharacter2Level = 0;
    std::int16_t _otherCharacter3Level = 0;
    std::int16_t _otherCharacter4Level = 0;
    std::int16_t _otherCharacter5Level = 0;
    std::int16_t _otherMonster1Level = 0;
    std::uint8_t _otherCharacter1EnchantLevel = 0;
    std::uint8_t _otherCharacter2EnchantLevel = 0;
    std::uint8_t _otherCharacter3EnchantLevel = 0;
    std::uint8_t _otherCharacter4EnchantLevel = 0;
    std::uint8_t _otherCharacter5EnchantLevel = 0;
    std::uint8_t _otherMonster1EnchantLevel = 0;

    // Six values for each hero, 30 for the party. Heroes count from 1 but vestitures from 0, so
    // vestiture v of hero h is entry (h - 1) * 6 + v of this block: hero 3, vestiture 2 is entry
    // 14, counted from 0.
    std::uint8_t _myCharacter1HonorVestiture0 = 0;
    std::uint8_t _myCharacter1HonorVestiture1 = 0;
    std::uint8_t _myCharacter1HonorVestiture2 = 0;
    std::uint8_t _myCharacter1HonorVestiture3 = 0;
    std::uint8_t _myCharacter1HonorVestiture4 = 0;
    std::uint8_t _myCharacter1HonorVestiture5 = 0;
    std::uint8_t _myCharacter2HonorVestiture0 = 0;
    std::uint8_t _myCharacter2HonorVestiture1 = 0;
    std::uint8_t _myCharacter2HonorVestiture2 = 0;
    std::uint8_t _myCharacter2HonorVestiture3 = 0;
    std::uint8_t _myCharacter2HonorVestiture4 = 0;
    std::uint8_t _myCharacter2HonorVestiture5 = 0;
    std::uint8_t _myCharacter3HonorVestiture0 = 0;
    std::uint8_t _myCharacter3HonorVestiture1 = 0;
    std::uint8_t _myCharacter3HonorVestiture2 = 0;
    std::uint8_t _myCharacter3HonorVestiture3 = 0;
    std::uint8_t _myCharacter3HonorVestiture4 = 0;
    std::uint8_t _myCharacter3HonorVestiture5 = 0;
    std::uint8_t _myCharacter4HonorVestiture0 = 0;
    std::uint8_t _myCharacter4HonorVestiture1 = 0;
    std::uint8_t _myCharacter4HonorVestiture2 = 0;
    std::uint8_t _myCharacter4HonorVestiture3 = 0;
    std::uint8_t _myCharacter4HonorVestiture4 = 0;
    std::uint8_t _myCharacter4HonorVestiture5 = 0;
    std::uint8_t _myCharacter5HonorVestiture0 = 0;
    std::uint8_t _myCharacter5HonorVestiture1 = 0;
    std::uint8_t _myCharacter5HonorVestiture2 = 0;
    std::uint8_t _myCharacter5HonorVestiture3 = 0;
    std::uint8_t _myCharacter5HonorVestiture4 = 0;
    std::uint8_t _myCharacter5HonorVestiture5 = 0;

    // The opponent's 30 values, numbered in the same way, so the same formula finds an entry
    // within this block.
    std::uint8_t _otherCharacter1HonorVestiture0 = 0;
    std::uint8_t _otherCharacter1HonorVestiture1 = 0;
    std::uint8_t _otherCharacter1HonorVestiture2 = 0;
    std::uint8_t _otherCharacter1HonorVestiture3 = 0;
    std::uint8_t _otherCharacter1HonorVestiture4 = 0;
    std::uint8_t _otherCharacter1HonorVestiture5 = 0;
    std::uint8_t _otherCharacter2HonorVestiture0 = 0;
    std::uint8_t _otherCharacter2HonorVestiture1 = 0;
    std::uint8_t _otherCharacter2HonorVestiture2 = 0;
    std::uint8_t _otherCharacter2HonorVestiture3 = 0;
    std::uint8_t _otherCharacter2HonorVestiture4 = 0;
    std::uint8_t _otherCharacter2HonorVestiture5 = 0;
    std::uint8_t _otherCharacter3HonorVestiture0 = 0;
    std::uint8_t _otherCharacter3HonorVestiture1 = 0;
    std::uint8_t _otherCharacter3HonorVestiture2 = 0;
    std::uint8_t _otherCharacter3HonorVestiture3 = 0;
    std::uint8_t _otherCharacter3HonorVestiture4 = 0;
    std::uint8_t _otherCharacter3HonorVestiture5 = 0;
    std::uint8_t _otherCharacter4HonorVestiture0 = 0;
    std::uint8_t _otherCharacter4HonorVestiture1 = 0;
    std::uint8_t _otherCharacter4HonorVestiture2 = 0;
    std::uint8_t _otherCharacter4HonorVestiture3 = 0;
    std::uint8_t _otherCharacter4HonorVestiture4 = 0;
    std::uint8_t _otherCharacter4HonorVestiture5 = 0;
    std::uint8_t _otherCharacter5HonorVestiture0 = 0;
    std::uint8_t _otherCharacter5HonorVestiture1 = 0;
    std::uint8_t _otherCharacter5HonorVestiture2 = 0;
    std::uint8_t _otherCharacter5HonorVestiture3 = 0;
    std::uint8_t _otherCharacter5HonorVestiture4 = 0;
    std::uint8_t _otherCharacter5HonorVestiture5 = 0;

    // Only the opponent's title is recorded; there is no matching field for the player.
    int _otherTitleId = 0;
    // Skins exist for the heroes alone, five on each side, and stand apart from the other hero
    // fields.
    int _myCharacter1SkinId = 0;
    int _myCharacter2SkinId = 0;
    int _myCharacter3SkinId = 0;
    int _myCharacter4SkinId = 0;
    int _myCharacter5SkinId = 0;
    // The opponent's skins pair with _otherCharacter1Id to _otherCharacter5Id by number.
    int _otherCharacter1SkinId = 0;
    int _otherCharacter2SkinId = 0;
    int _otherCharacter3SkinId = 0;
    int _otherCharacter4SkinId = 0;
    int _otherCharacter5SkinId = 0;
    // Names the fields in the order of their declaration, which makes the two lists easy to
    // compare. A new member that is not added here stays outside the record, as _eventTime does,
    // and simply keeps its default.
    RECORD(Record, _idx, _strEventTime, _otherName, _otherRankPoint, _otherGetRankPoint, _playType, _result, _rankPoint,
           _getRankPoint, _myCharacter1Id, _myCharacter2Id, _myCharacter3Id, _myCharacter4Id, _myCharacter5Id,
           _myMonster1Id, _myCharacter1Grade, _myCharacter2Grade, _myCharacter3Grade, _myCharacter4Grade,
           _myCharacter5Grade, _myMonster1Grade, _myCharacter1Level, _myCharacter2Level, _myCharacter3Level,
           _myCharacter4Level, _myCharacter5Level, _myMonster1Level, _myCharacter1EnchantLevel,
           _myCharacter2EnchantLevel, _myCharacter3EnchantLevel, _myCharacter4EnchantLevel, _myCharacter5EnchantLevel,
           _myMonster1EnchantLevel, _otherCharacter1Id, _otherCharacter2Id, _otherCharacter3Id, _otherCharacter4Id,
           _otherCharacter5Id, _otherMonster1Id, _otherCharacter1Grade, _otherCharacter2Grade, _otherCharacter3Grade,
           _otherCharacter4Grade, _otherCharacter5Grade, _otherMonster1Grade, _otherCharacter1Level,
           _otherCharacter2Level, _otherCharacter3Level, _otherCharacter4Level, _otherCharacter5Level,
           _otherMonster1Level, _otherCharacter1EnchantLevel, _otherCharacter2EnchantLevel,
           _otherCharacter3EnchantLevel, _otherCharacter4EnchantLevel, _otherCharacter5EnchantLevel,
           _otherMonster1EnchantLevel, _myCharacter1HonorVestiture0, _myCharacter1HonorVestiture1,
           _myCharacter1HonorVestiture2, _myCharacter1HonorVestiture3, _myCharacter1HonorVestiture4,
           _myCharacter1HonorVestiture5, _myCharacter2HonorVestiture0, _myCharacter2HonorVestiture1,
           _myCharacter2HonorVestiture2, _myCharacter2HonorVestiture3, _myCharacter2HonorVestiture4,
           _myCharacter2HonorVestiture5, _myCharacter3HonorVestiture0, _myCharacter3HonorVestiture1,
           _myCharacter3HonorVestiture2, _myCharacter3HonorVestiture3, _myCharacter3HonorVestiture4,
           _myCharacter3HonorVestiture5, _myCharacter4HonorVestiture0, _myCharacter4HonorVestiture1,
           _myCharacter4HonorVestiture2, _myCharacter4HonorVestiture3, _myCharacter4HonorVestiture4,
           _myCharacter4HonorVestiture5, _myCharacter5HonorVestiture0, _myCharacter5HonorVestiture1,
           _myCharacter5HonorVestiture2, _myCharacter5HonorVestiture3, _myCharacter5HonorVestiture4,
           _myCharacter5HonorVestiture5, _otherCharacter1HonorVestiture0, _otherCharacter1HonorVestiture1,
           _otherCharacter1HonorVestiture2, _otherCharacter1HonorVestiture3, _otherCharacter1HonorVestiture4,
           _otherCharacter1HonorVestiture5, _otherCharacter2HonorVestiture0, _otherCharacter2HonorVestiture1,
           _otherCharacter2HonorVestiture2, _otherCharacter2HonorVestiture3, _otherCharacter2HonorVestiture4,
           _otherCharacter2HonorVestiture5, _otherCharacter3HonorVestiture0, _otherCharacter3HonorVestiture1,
           _otherCharacter3HonorVestiture2, _otherCharacter3HonorVestiture3, _otherCharacter3HonorVestiture4,
           _otherCharacter3HonorVestiture5, _otherCharacter4HonorVestiture0, _otherCharacter4HonorVestiture1,
           _otherCharacter4HonorVestiture2, _otherCharacter4HonorVestiture3, _otherCharacter4HonorVestiture4,
           _otherCharacter4HonorVestiture5, _otherCharacter5HonorVestiture0, _otherCharacter5HonorVestiture1,
           _otherCharacter5HonorVestiture2, _otherCharacter5HonorVestiture3, _otherCharacter5HonorVestiture4,
           _otherCharacter5HonorVestiture5, _otherTitleId, _myCharacter1SkinId, _myCharacter2SkinId,
           _myCharacter3SkinId, _myCharacter4SkinId, _myCharacter5SkinId, _otherCharacter1SkinId,
           _otherCharacter2SkinId, _otherCharacter3SkinId, _otherCharacter4SkinId, _otherCharacter5SkinId)
};
