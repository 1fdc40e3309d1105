#pragma once

#include "platform/runtime/runtime.h"

enum class AchievementType;
enum class ChatDetailType;
struct DesignAchievementData;
struct DesignChatData;
struct DesignMailboxData;
struct DesignMissionData;
struct DesignMissionListData;
struct DesignPeriodEventData;

/// The registry's lookups for missions, events, mail, chat lines and the word filter.
class MissionLookups {
public:
    static Shared<DesignMissionData> GetMissionGroup(int id);
    static const OrderedMap<int, Shared<DesignMissionData>>& GetMissionGroupList();
    static Shared<DesignMissionListData> GetMission(int id);
    static Shared<DesignAchievementData> getAchievement(AchievementType type, std::int16_t level);
    static Shared<DesignAchievementData> getAchievement(std::string_view identifier);

    static Shared<DesignPeriodEventData> GetPeriodEvent(DateTime now);
    /// The events that start once the running one has ended, or after `now` when none runs.
    static List<Shared<DesignPeriodEventData>> GetNextPeriodEventList(DateTime now);
    static int GetAdventBonus(int enchantLevel, int jobGrade);

    static Shared<DesignMailboxData> getDesignMailBox(int type);
    static Shared<DesignChatData> GetDesignChat(int id);
    static const List<Shared<DesignChatData>>& GetDesignChatListByDetailType(ChatDetailType detailType);
    /// The lines of an occasion whose conditions the values meet.
    static List<Shared<DesignChatData>> GetDesignChatList(ChatDetailType detailType, int checkConditionValue1,
                                                          int checkConditionValue2);

    /// True when a prohibited word, read as a pattern, occurs in the text.
    static bool CheckProhibitedWords(std::string_view check);
    /// Masks the literal occurrences of each prohibited word.
    static std::string ChangeProhibitedWords(std::string_view check);
};
