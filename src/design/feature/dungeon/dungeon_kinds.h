#pragma once

enum class DungeonKind { Normal = 1, Fortress, Special };

/// The four values of a dungeon.
enum class DungeonStatType { Size = 1, Style, Resource, Relic };
