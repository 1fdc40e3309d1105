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
inline constexpr int kTextIndustryCaption = 65511;

inline bool IsSpecial(int type) { return type >= kFirstSpecial && type <= kLastSpecial; }
/// A workshop with recipes; one without a production type is shown as a plain facility.
bool IsProduction(const DesignFacilityData& facility);

}  // namespace TownKinds
