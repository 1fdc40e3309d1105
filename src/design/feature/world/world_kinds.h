/*
 * Names camp grades and rumour types; table numbers are cast to `RumorType`, so its order must
 * stay.
 */
#pragma once

enum class eCampGrade { None, Camp, CampBase };

/// What a rumour is about.
enum class RumorType {
    noen,
    monster,
    specific_monster,
    specific_item,
    specific_shop,
    region_intimacy,
    dungeon,
    specific_dungeon,
    specialDungeon,
    size
};
