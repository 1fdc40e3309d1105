#pragma once

#include "state/records/account.h"
#include "state/records/server_time.h"
#include "state/records/www_param.h"

/// A player whose lines are hidden.
struct ChatBlockInfo : Record {
    /// The text is always "yyyy-MM-dd HH:mm:ss", whatever the device's language.
    DateTime _blockTime() const { return ParseServerTime(_strBlockTime); }

    int _userId = 0;
    std::string _blockUserName;
    int _blockHonorPoint = 0;
    std::string _strBlockTime;
    LeaderInfo _leaderInfo;
    RECORD(Record, _userId, _blockUserName, _blockHonorPoint, _strBlockTime, _leaderInfo)
};

/// One line of the chat, as it travels on the chat socket.
struct ChatData : Record {
    /// The keys of `_conditionValue`; the gaps belong to the numbering.
    enum class ConditionValue {
        normal = 0,
        userName = 1,
        userCode = 2,
        honorName = 3,
        guildName = 4,
        item_name = 10,
        item_grade = 11,
        item_enchantLevel = 12,
        character_name = 20,
        character_grade = 21,
        character_enchantLevel = 22,
        character_jobGrade = 23,
        character_level = 24,
        monster_name = 30,
        monster_grade = 31,
        monster_level = 32,
        monster_enchantLevel = 33,
        raid_name = 40,
        raid_subName = 41,
        agit_name = 50,
    };
    /// The largest key that a template can refer to.
    static constexpr int kLastConditionKey = 50;
    enum class eOwnerType { otherUser, my, system };

    ChatData() = default;
    /// A line to send, stamped with its sender and typed as its template says.
    ChatData(int channel, int chatId, int userId, const std::string& userName, const std::string& userCode,
             int honorPoint, int leaderCharacterId, int leaderCharacterGrade, int guildId, const std::string& guildName,
             int leaderCharSkinId);

    void SetConditionString(ConditionValue key, const std::string& text);
    /// What a placeholder of the template shows.
    std::string GetConditionString(ConditionValue key) const;
    /// The line as it is shown, or "" when its template or a row that it names is missing.
    std::string GetMsg() const;
    /// Whether the tab shows the line.
    bool CheckChatData(int curTab, bool bSystemChat) const;
    int GetDeatilType() const;
    eOwnerType GetOwnerType() const;
    /// System lines show their markup; what players type never does.
    bool IsBBCode() const { return GetOwnerType() == eOwnerType::system; }

    std::string _constString;
    int _type = 0;
    int _channel = 1;
    bool _bForced = false;
    bool _bByServer = false;
    int _designChatId = 0;
    int _userId = 0;
    int _guildId = 0;
    int _leaderCharId = 0;
    int _leaderCharGrade = 0;
    int _leaderCharSkinId = 0;
    OrderedMap<int, std::string> _conditionValue;
    RECORD(Record, _constString, _type, _channel, _bForced, _bByServer, _designChatId, _userId, _guildId, _leaderCharId,
           _leaderCharGrade, _leaderCharSkinId, _conditionValue)
};

/// Another player's public profile.
struct UserInformation : Record {
    LeaderInfo _leaderInfo;
    int _userId = 0;
    std::string _strUserName;
    int _honorPoint = 0;
    int _guildId = 0;
    std::string _guildName;
    int _colorsLook = 0;
    int _colorsPattern = 0;
    int _colorsCOA = 0;
    RECORD(Record, _leaderInfo, _userId, _strUserName, _honorPoint, _guildId, _guildName, _colorsLook, _colorsPattern,
           _colorsCOA)
};

struct GetChatBlockParamOutput : WWWParamOutput {
    List<ChatBlockInfo> _list;
    RECORD(WWWParamOutput, _list)
};

struct AddChatBlockParamInput : WWWParamInput {
    int _blockUserId = 0;
    std::string _blockUserName;
    int _blockHonorPoint = 0;
    RECORD(WWWParamInput, _blockUserId, _blockUserName, _blockHonorPoint)
};
struct AddChatBlockParamOutput : WWWParamOutput {
    ChatBlockInfo _data;
    RECORD(WWWParamOutput, _data)
};

struct RemoveChatBlockParamInput : WWWParamInput {
    int _blockUserId = 0;
    RECORD(WWWParamInput, _blockUserId)
};

struct GetUserInformationParamInput : WWWParamInput {
    int _otherUserId = 0;
    RECORD(WWWParamInput, _otherUserId)
};
struct GetUserInformationParamOutput : WWWParamOutput {
    UserInformation _userInfo;
    RECORD(WWWParamOutput, _userInfo)
};
