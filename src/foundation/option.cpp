/*
 * Gives typed access to the settings kept on the device by turning option names and numbers into
 * text keys for the shared Settings store. Plain options, tutorial counters, event times and raid
 * parties each have their own key form, so they do not collide. Nothing is cached here: each read
 * goes to the store. The key forms are part of the stored data, and changing one makes the values
 * saved under it unreachable.
 */
#include "foundation/option.h"

#include "platform/services/settings.h"

namespace {

constexpr std::string_view kDimensionTimeKey = "Dimension_FullEventTime_{0}";
constexpr std::string_view kFragmentTimeKey = "DimensionFragment_FullEventTime_{0}";
constexpr std::string_view kLibraryTimeKey = "Library_FullEventTime_{0}";
// Group 3 with subgroup 2 gives BattleRaidBossCharList_3_2. The second underscore keeps group 1,
// subgroup 12 apart from group 11, subgroup 2.
constexpr std::string_view kRaidPartyKey = "BattleRaidBossCharList_{0}_{1}";

// What the login needs, which a damaged settings file must not take with it.
const KeptSetting kKeptGuest("Option_GuestID");
// These names are written out with the prefix that OptionKey adds, so the two have to change
// together.
const KeptSetting kKeptLastLogin("Option_LastLoginID");
const KeptSetting kKeptLastLoginType("Option_LastLoginType");
const KeptSetting kKeptGameService("Option_GameServiceID");

Settings& Store() { return Settings::Instance(); }

// The text "Sound" gives Option_Sound; every plain option, whatever its value type, gets its key
// here.
std::string OptionKey(const FormatArgument& name) { return "Option_" + ToString(name); }

std::string TutorialKey(Option::TutorialData counter) { return "Tutorial_" + EnumName(counter); }

}  // namespace

std::string Option::GetOption(OptionType option, std::string_view defaultOption) {
    return Store().GetString(OptionKey(option), defaultOption);
}

int Option::GetOption(OptionType option, int defaultOption) { return Store().GetInt(OptionKey(option), defaultOption); }

std::int16_t Option::GetOption(OptionType option, std::int16_t defaultOption) {
    return GetOption(EnumName(option), defaultOption);
}

float Option::GetOption(OptionType option, float defaultOption) {
    return Store().GetFloat(OptionKey(option), defaultOption);
}

void Option::SetOption(OptionType option, std::string_view value) { Store().SetString(OptionKey(option), value); }

void Option::SetOption(OptionType option, int value) { Store().SetInt(OptionKey(option), value); }

void Option::SetOption(OptionType option, float value) { Store().SetFloat(OptionKey(option), value); }

std::string Option::GetOption(std::string_view option, std::string_view defaultOption) {
    return Store().GetString(OptionKey(option), defaultOption);
}

std::int16_t Option::GetOption(std::string_view option, std::int16_t defaultOption) {
    // The value is stored as an int and narrowed on the way back. The matching SetOption takes
    // only a 16-bit value, so what it wrote comes back unchanged.
    return static_cast<std::int16_t>(Store().GetInt(OptionKey(option), defaultOption));
}

void Option::SetOption(std::string_view option, std::string_view value) { Store().SetString(OptionKey(option), value); }

void Option::SetOption(std::string_view option, std::int16_t value) { Store().SetInt(OptionKey(option), value); }

int Option::GetOptionAuctionGrade(OptionType option, int slot, int defaultOption) {
    // The slot number follows the option's key directly, so slot 2 has the key of the option with
    // a 2 at its end. The setter below must build the same key.
    return Store().GetInt(OptionKey(option) + ToString(slot), defaultOption);
}

void Option::SetOptionAuctionGrade(OptionType option, int slot, int value) {
    Store().SetInt(OptionKey(option) + ToString(slot), value);
}

// "Unknown" is the answer as long as no language has been stored.
std::string Option::GetLanguage() { return GetOption(OptionType::Language, "Unknown"); }

void Option::SetLanguage(std::string_view language) { SetOption(OptionType::Language, language); }

int Option::GetTutorialData(TutorialData tutorialData) {
    // The counters are stored as text, and a missing or unreadable one counts as 0.
    return TryParseInt(Store().GetString(TutorialKey(tutorialData))).value_or(0);
}

// Takes no value because it counts up by one: a stored "2" becomes "3", and a counter that was
// never set becomes "1".
void Option::SetTutorialData(TutorialData tutorialData) {
    Store().SetString(TutorialKey(tutorialData), ToString(GetTutorialData(tutorialData) + 1));
}

// Resets ReportCount and leaves any other counter as it is.
void Option::ClearTutorialData() { Store().SetString(TutorialKey(TutorialData::ReportCount), "0"); }

std::string Option::GetDimensionAPTime(int dimensionEventType) {
    // Event type 3 has the key Dimension_FullEventTime_3. The time is kept as the text it was
    // given, without a check of its format.
    return Store().GetString(Format(kDimensionTimeKey, dimensionEventType));
}

void Option::SetDimensionAPTime(int dimensionEventType, std::string_view strDateTime) {
    Store().SetString(Format(kDimensionTimeKey, dimensionEventType), strDateTime);
}

// The separate prefix keeps fragment type 3 apart from dimension type 3.
std::string Option::GetFragmentAPTime(int eventType) { return Store().GetString(Format(kFragmentTimeKey, eventType)); }

void Option::SetFragmentAPTime(int eventType, std::string_view strDateTime) {
    Store().SetString(Format(kFragmentTimeKey, eventType), strDateTime);
}

std::string Option::GetLibraryAPTime(int libraryId) { return Store().GetString(Format(kLibraryTimeKey, libraryId)); }

void Option::SetLibraryAPTime(int libraryId, std::string_view strDateTime) {
    Store().SetString(Format(kLibraryTimeKey, libraryId), strDateTime);
}

std::string Option::JoinParty(const List<std::int64_t>& indexes) {
    // The ids 12, 7 and 30 become "12,7,30", in the order of the list.
    return Join(indexes.Map([](std::int64_t index) { return std::to_string(index); }), ",");
}

List<std::int64_t> Option::SplitParty(std::string_view party) {
    // Dropping empty pieces lets a party without members come back as an empty list, and "12,,7"
    // as 12 and 7, instead of passing an empty piece to ParseLong.
    return Split(party, ',', EmptyPieces::Drop).Map(ParseLong);
}

// The result is at least 1, whatever is stored: 0 and -4 both give 1, while 5 stays 5.
int Option::LoadExpeditionQuickRepeat() { return std::max(GetOption(OptionType::ExpeditionQuickRepeat, 1), 1); }

// This goes to the whole store, which also holds the marks of NewObjectDataManager, and not just
// to the keys built here.
void Option::DeleteAll() { Store().DeleteAll(); }

std::string Option::LoadRaidParty(int groupId, int subGroupId) {
    return Store().GetString(Format(kRaidPartyKey, groupId, subGroupId));
}

void Option::SaveRaidParty(int groupId, int subGroupId, std::string_view party) {
    // The party is stored as it comes, so the caller provides the text form, such as the one
    // JoinParty builds.
    Store().SetString(Format(kRaidPartyKey, groupId, subGroupId), party);
}
