#pragma once

/// Why the hero that is being dragged over an area cannot be sent there.
enum class SelectWorldType {
    None,
    MonsterDefence,
    SearchCharacter,
    Town,
    ImPossibleSearchWorld,
    Camp,
    Suppressor,
    SearchCharacterDetail,
    CampBase,
};
