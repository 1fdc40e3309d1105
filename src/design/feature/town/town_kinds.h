#pragma once

/// The tab of the facility shop that offers a facility.
enum class FacilityBuildType { None, Profit, Special, Etc };

/// The layers of a guild's emblem; `COA` is the coat of arms.
enum class EmblemPart { Look = 1, Pattern, COA, Max };
