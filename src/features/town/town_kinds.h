#pragma once

// What the town's screens share about the kinds of facility.

struct DesignFacilityData;

namespace TownKinds {

// Values of `DesignFacilityData::_type` besides those that the row names.
inline constexpr int kProduction = 3;
inline constexpr int kCountedProduction = 11;
inline constexpr int kFirstSpecial = 6;
inline constexpr int kLastSpecial = 7;

// Texts that several town screens show.
inline constexpr int kTextLevel = 66301;
inline constexpr int kTextNotOwnTown = 60485;
inline constexpr int kTextAtTopLevel = 53554;
inline constexpr int kTextLastLevel = 53514;
inline constexpr int kTextCostShort = 53503;
inline constexpr int kTextIndustryCaption = 65511;
inline constexpr int kTextAskDemolish = 53555;
inline constexpr int kTextEveryTurns = 51105;

inline bool IsSpecial(int type) { return type >= kFirstSpecial && type <= kLastSpecial; }
/// A workshop with recipes; one without a production type is shown as a plain facility.
bool IsProduction(const DesignFacilityData& facility);

}  // namespace TownKinds
