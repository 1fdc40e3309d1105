/*
 * Answers lookups for missions, achievements, period events, advent bonuses, mail and chat lines,
 * and filters text for prohibited words, all from the design tables. Most are keyed reads; the
 * list of coming events starts from the running one, and chat lines are first fetched by occasion
 * and then sifted by `ChatLineFits`. The word filter reads one word table in two ways: the check
 * treats each word as a pattern, the masking as literal text.
 */
#include "design/lookup/mission_lookups.h"

#include "design/core/events/design_advent_bonus.h"
#include "design/core/events/design_period_event.h"
#include "design/core/messages/design_chat.h"
#include "design/core/messages/design_mailbox.h"
#include "design/core/messages/design_prohibited_words.h"
#include "design/core/missions/design_achievement.h"
#include "design/core/missions/design_mission.h"
#include "platform/runtime/pattern.h"

namespace {

bool ChatLineFits(const DesignChatData& line, int value1, int value2) {
    using enum ChatDetailType;
    // The default is the value itself, so a line without a first condition fits any value. With
    // the list {5}, value 5 fits and 6 does not.
    const bool firstFits = line._conditionList.Get(0, value1) == value1;
    switch (const auto occasion = static_cast<ChatDetailType>(line._detailType)) {
    case normal: return line._type == value1;
    case item_get:
    case monster_get:
    case raid_completed_subGroup:
    case raid_start_subGroup: return firstFits;
    case item_enchant:
    case character_enchant:
    // The second condition is a minimum: {5, 10} fits the values 5 and 12 but not 5 and 9. Without
    // it, any second value passes.
    case chatacter_promotion: return firstFits && line._conditionList.Get(1, value2) <= value2;
    // These occasions ignore both values. The range relies on the order of the enumerators, so one
    // inserted between its ends is accepted too, unless it has a case above.
    default: return (occasion >= guild_newMember && occasion <= raid_remainTime) || occasion == notice;
    }
}

bool WordOccursIn(const std::string& word, std::string_view text) {
    try {
        // An empty word is skipped because an empty pattern would occur in every text.
        return !word.empty() && Pattern(word).OccursIn(text);
    } catch (const Error&) {
        // A malformed word is logged and counts as not found, so that the remaining words are
        // still checked.
        Log::Normal("Prohibited word is not a valid pattern: " + word);
        return false;
    }
}

/// One star for each UTF-16 unit.
std::string MaskOfWord(std::string_view word) {
    std::string mask;
    // A character above 0xFFFF takes a surrogate pair in UTF-16, hence two stars: two letters and
    // one emoji give four.
    for (const char32_t character : DecodeUtf8(word)) mask += character > 0xFFFF ? "**" : "*";
    return mask;
}

}  // namespace

Shared<DesignMissionData> MissionLookups::GetMissionGroup(int id) {
    return FindOrLog(TableOf<DesignMission>()._dicDesignMissionGroup, id);
}

const OrderedMap<int, Shared<DesignMissionData>>& MissionLookups::GetMissionGroupList() {
    return TableOf<DesignMission>()._dicDesignMissionGroup;
}

Shared<DesignMissionListData> MissionLookups::GetMission(int id) {
    return FindOrLog(TableOf<DesignMissionList>()._dicDesignMission, id);
}

Shared<DesignAchievementData> MissionLookups::getAchievement(AchievementType type, std::int16_t level) {
    // The index has a single key, so type and level are first combined into one by `GlobalID`.
    return FindOrLog(TableOf<DesignAchievement>()._dicAchievement, DesignAchievementData::GlobalID(type, level));
}

Shared<DesignAchievementData> MissionLookups::getAchievement(std::string_view identifier) {
    return FirstRow(TableOf<DesignAchievement>()._rows,
                    [&](const DesignAchievementData& row) { return row._identifier == identifier; });
}

Shared<DesignPeriodEventData> MissionLookups::GetPeriodEvent(DateTime now) {
    Shared<DesignPeriodEventData> event = FirstRow(
        TableOf<DesignPeriodEvent>()._rows, [&](const DesignPeriodEventData& row) { return row.IsEventTime(now); });
    if (!event) NoData(now);
    return event;
}

List<Shared<DesignPeriodEventData>> MissionLookups::GetNextPeriodEventList(DateTime now) {
    const Shared<DesignPeriodEventData> current = GetPeriodEvent(now);
    // Events that start while the current one still runs are left out, but one that starts exactly
    // at its end is included. When none runs, `GetPeriodEvent` has already logged that.
    const DateTime from = current ? current->_endDate : now;
    return RowsWhere(TableOf<DesignPeriodEvent>()._rows,
                     [&](const DesignPeriodEventData& row) { return row._startDate >= from; });
}

int MissionLookups::GetAdventBonus(int enchantLevel, int jobGrade) {
    // An unknown enchant level gives an empty inner map, so the second read misses as well and the
    // bonus is 0.
    const auto& bonus = FindOrNone(FindOrNone(TableOf<DesignAdventBonus>()._dicAdventBonus, enchantLevel), jobGrade);
    return bonus ? bonus->_bonusBalance : 0;
}

Shared<DesignMailboxData> MissionLookups::getDesignMailBox(int type) {
    return FindOrNone(TableOf<DesignMailbox>()._dicDesignMailBox, type);
}

Shared<DesignChatData> MissionLookups::GetDesignChat(int id) {
    return FindOrNone(TableOf<DesignChat>()._dicDesignChat, id);
}

const List<Shared<DesignChatData>>& MissionLookups::GetDesignChatListByDetailType(ChatDetailType detailType) {
    return FindOrNone(TableOf<DesignChat>()._dicDesignChatByDetailType, detailType);
}

List<Shared<DesignChatData>> MissionLookups::GetDesignChatList(ChatDetailType detailType, int checkConditionValue1,
                                                               int checkConditionValue2) {
    return RowsWhere(GetDesignChatListByDetailType(detailType), [&](const DesignChatData& line) {
        return ChatLineFits(line, checkConditionValue1, checkConditionValue2);
    });
}

bool MissionLookups::CheckProhibitedWords(std::string_view check) {
    return TableOf<DesignProhibitedWords>()._dicDesignProhibitedWords.Any(
        [&](const std::string& word) { return WordOccursIn(word, check); });
}

std::string MissionLookups::ChangeProhibitedWords(std::string_view check) {
    std::string text(check);
    for (const std::string& word : TableOf<DesignProhibitedWords>()._dicDesignProhibitedWords) {
        // Each word is replaced in the text already masked by the ones before it, so order
        // matters: after "ab" has turned "abcd" into "**cd", the word "abc" no longer matches.
        if (!word.empty()) text = Replace(text, word, MaskOfWord(word));
    }
    return text;
}
