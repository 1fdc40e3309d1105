#pragma once

/// The home world and the five other worlds.
enum class WorldID { Default, Akeatalos, Grana, Liveruna, EledenMora, Mion, Size };
