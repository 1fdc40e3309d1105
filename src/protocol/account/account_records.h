/*
 * Declares the data that is exchanged for connecting, moving and linking an account, and for its
 * options, tutorials, guides, notices, friends and schedule. Requests build on `WWWParamInput` and
 * answers on `WWWParamOutput`, while the entries of their lists are plain `Record`s. Each `RECORD`
 * line names the base and then the fields in the order of their declaration, so a new field has to
 * be added in both places. Only `GameConfig` has handwritten methods.
 */
#pragma once

#include "state/records/account.h"
#include "state/records/shop.h"
#include "state/records/town.h"
#include "state/records/www_param.h"

// The requests and answers of the account's endpoints. The stand-in reads this file too, so it holds no game code.

NAMED_ENUM(LoginType, int, Guest, Facebook, GooglePlay, GameCenter, AppleSign, Size);
// `ConnectParamOutPut` starts out with the first value, so an answer that sets no permission
// stands for an ordinary user.
NAMED_ENUM(AccountPermission, int, ACCOUNT_USER, ACCOUNT_TESTER, ACCOUNT_GM, ACCOUNT_MASTER);

/// The one platform that this client speaks for.
inline constexpr int kPlatformId = 1;
inline constexpr std::string_view kPlatformName = "aos";

// The alias lets the enum be named through the record as well, as `ConnectParamInput::LoginType`.
struct ConnectParamInput : WWWParamInput {
    using LoginType = ::LoginType;

    LoginType _loginType = LoginType::Guest;
    std::string _userKey;
    std::string _osType;
    std::string _modelName;
    RECORD(WWWParamInput, _loginType, _userKey, _osType, _modelName)
};

// The state of the account as a connection begins: balances, storage limits, action points and the
// nested records of town, user and leader. The widths differ from field to field, so check them
// before copying a value into another type.
struct ConnectParamOutPut : WWWParamOutput {
    std::string _requestKey;
    bool _bCreated = false;
    std::string _userName;
    // Gold has 64 bits, while both kinds of cash are plain `int`s. Sums that mix them should be
    // made in the wider type.
    std::int64_t _gold = 0;
    int _cash = 0;
    int _eventCash = 0;
    int _actionPoint = 0;
    std::int16_t _pvpActionPoint = 0;
    // This update time is a text, unlike the others in this record, which are `double`s. Code that
    // handles them alike must convert this one first.
    std::string _strPvpActionPointUpdateTime;
    double _createTimeDouble = 0;
    double _lastLogoutTimeDouble = 0;
    // The three storage limits are 16-bit and end at 32767.
    std::int16_t _characterStorageMax = 0;
    std::int16_t _monsterStorageMax = 0;
    std::int16_t _itemStorageMax = 0;
    int _honorPoint = 0;
    int _maxHonorPoint = 0;
    int _industryPoint = 0;
    int _maxIndustryPoint = 0;
    int _guildId = 0;
    std::int16_t _auctionActionPoint = 0;
    double _auctionActionPointUpdateTimeDouble = 0;
    std::int16_t _industryActionPoint = 0;
    int _exploreActionPoint = 0;
    double _exploreActionPointUpdateTimeDouble = 0;
    int _newBossAP = 0;
    double _newBossAPTimeDouble = 0;
    TownStatePramOutPutData _data;
    List<std::int64_t> _currency;
    bool _isGuest = false;
    UserInfoPramOutPutData _userInfo;
    LeaderInfo _leaderInfo;
    UserInformationPramOutPutData _userGameInfo;
    AccountPermission _accountPermission = AccountPermission::ACCOUNT_USER;
    // `ScheduleParamOutput` has a flag of the same name and type.
    bool _isFirstSchedule = false;
    bool _isAppleSign = false;
    std::uint8_t _guildPosition = 0;
    RECORD(WWWParamOutput, _requestKey, _bCreated, _userName, _gold, _cash, _eventCash, _actionPoint, _pvpActionPoint,
           _strPvpActionPointUpdateTime, _createTimeDouble, _lastLogoutTimeDouble, _characterStorageMax,
           _monsterStorageMax, _itemStorageMax, _honorPoint, _maxHonorPoint, _industryPoint, _maxIndustryPoint,
           _guildId, _auctionActionPoint, _auctionActionPointUpdateTimeDouble, _industryActionPoint,
           _exploreActionPoint, _exploreActionPointUpdateTimeDouble, _newBossAP, _newBossAPTimeDouble, _data, _currency,
           _isGuest, _userInfo, _leaderInfo, _userGameInfo, _accountPermission, _isFirstSchedule, _isAppleSign,
           _guildPosition)
};

// Sends the user's information; the answer below brings back a single key.
struct AccountMoveParamInput : WWWParamInput {
    UserInfoPramOutPutData _userInfo;
    RECORD(WWWParamInput, _userInfo)
};

struct AccountMoveParamOutput : WWWParamOutput {
    std::string _baseKey;
    RECORD(WWWParamOutput, _baseKey)
};

// Differs from `AccountMoveParamInput` by `_prevWord`, but does not derive from it: a change to
// one leaves the other as it was.
struct AccountMoveInputParamInput : WWWParamInput {
    UserInfoPramOutPutData _userInfo;
    std::string _prevWord;
    RECORD(WWWParamInput, _userInfo, _prevWord)
};

struct ChangeNameParamInput : WWWParamInput {
    std::string _userName;
    RECORD(WWWParamInput, _userName)
};

// Has the same single field as the request but the base of an answer, so neither converts to the
// other.
struct ChangeNameParamOutput : WWWParamOutput {
    std::string _userName;
    RECORD(WWWParamOutput, _userName)
};

// Carries one save, by value. Several types can be asked for at once with `ClientSaveGetReq`, and
// the saves come back as shared objects.
struct ClientSaveReq : WWWParamInput {
    ClientSave _clientSave;
    RECORD(WWWParamInput, _clientSave)
};

struct ClientSaveGetReq : WWWParamInput {
    List<int> _types;
    RECORD(WWWParamInput, _types)
};

// The requested types are not repeated here, so only the saves themselves tell which is which.
struct ClientSaveGetAck : WWWParamOutput {
    List<Shared<ClientSave>> _clientSaves;
    RECORD(WWWParamOutput, _clientSaves)
};

// Uses the same `LoginType` as the connection. It starts as `Guest`, so a caller that links
// another login has to set it along with the key.
struct IntergrationParamInput : WWWParamInput {
    LoginType _intergrationType = LoginType::Guest;
    std::string _intergrationKey;
    int _requestType = 0;
    RECORD(WWWParamInput, _intergrationType, _intergrationKey, _requestType)
};

struct IntergrationParamOutput : WWWParamOutput {
    std::string _baseKey;
    RECORD(WWWParamOutput, _baseKey)
};

/// The part of a request that names the device for push notifications.
struct PushTokenParamInput : WWWParamInput {
    int _pushTokenType = 0;
    std::string _pushToken;
    RECORD(WWWParamInput, _pushTokenType, _pushToken)
};

// Derives from the push token's record and names it as the base in `RECORD`, so the token and its
// type belong to this request too. Fill them in as well as the three flags.
struct OptionChangeParamInput : PushTokenParamInput {
    std::uint8_t _pushEnable = 0;
    std::uint8_t _pushWorldBossEnable = 0;
    std::uint8_t _pushRaidBossEnable = 0;
    RECORD(PushTokenParamInput, _pushEnable, _pushWorldBossEnable, _pushRaidBossEnable)
};

struct GetOptionParamInput : PushTokenParamInput {
    int _guildId = 0;
    RECORD(PushTokenParamInput, _guildId)
};

// The same three flags as in `OptionChangeParamInput`, also as bytes, so they can be copied
// straight from one to the other.
struct GetOptionParamOutput : WWWParamOutput {
    std::uint8_t _pushEnable = 0;
    std::uint8_t _pushWorldBossEnable = 0;
    std::uint8_t _pushRaidBossEnable = 0;
    RECORD(WWWParamOutput, _pushEnable, _pushWorldBossEnable, _pushRaidBossEnable)
};

// A `bool` here, where the push options are bytes.
struct UserOptionChangeParamInput : WWWParamInput {
    bool _isPvpAutoSave = false;
    RECORD(WWWParamInput, _isPvpAutoSave)
};

struct GetUserOptionParamOutput : WWWParamOutput {
    bool _isPvpAutoSave = false;
    RECORD(WWWParamOutput, _isPvpAutoSave)
};

// Also the base of `TutorialResetParamInput`, so a field added here becomes part of the reset as
// well.
struct TutorialParamInput : WWWParamInput {
    int _tutorialGroup = 0;
    RECORD(WWWParamInput, _tutorialGroup)
};
/// The developers' reset of a tutorial, by a record of its own name for the connect configuration to route.
struct TutorialResetParamInput : TutorialParamInput {};

struct TutorialParamOutput : WWWParamOutput {
    int _tutorialGroup = 0;
    RECORD(WWWParamOutput, _tutorialGroup)
};

// A list of numbers, where the request and answer for a single tutorial carry one
// `_tutorialGroup`.
struct GetTutorialParamOutput : WWWParamOutput {
    List<int> _tutorialData;
    RECORD(WWWParamOutput, _tutorialData)
};

struct ScenarioParamInput : WWWParamInput {
    int _scenarioID = 0;
    int _conditionID = 0;
    RECORD(WWWParamInput, _scenarioID, _conditionID)
};

// Repeats both ids of the request beside the flag, so the answer can be understood without the
// request at hand.
struct ScenarioParamOutput : WWWParamOutput {
    bool _isProcess = false;
    int _scenarioID = 0;
    int _conditionID = 0;
    RECORD(WWWParamOutput, _isProcess, _scenarioID, _conditionID)
};

struct GetScenarioParamInput : WWWParamInput {
    int _scenarioID = 0;
    RECORD(WWWParamInput, _scenarioID)
};

// The request names one scenario, yet the answer is a list, which may be empty or hold several
// numbers.
struct GetScenarioParamOutput : WWWParamOutput {
    List<int> _scenarioList;
    RECORD(WWWParamOutput, _scenarioList)
};

struct GuideRewardParamInput : WWWParamInput {
    int _guideID = 0;
    RECORD(WWWParamInput, _guideID)
};

// The four amounts have the names and widths that they have in `ConnectParamOutPut`, so copying
// between the two narrows nothing.
struct GuideRewardParamOutput : WWWParamOutput {
    int _guideID = 0;
    std::int64_t _gold = 0;
    int _cash = 0;
    int _eventCash = 0;
    int _actionPoint = 0;
    RECORD(WWWParamOutput, _guideID, _gold, _cash, _eventCash, _actionPoint)
};

struct GetGuideParamInput : WWWParamInput {
    int _guideID = 0;
    RECORD(WWWParamInput, _guideID)
};

struct GetGuideParamOutput : WWWParamOutput {
    List<int> _guideList;
    RECORD(WWWParamOutput, _guideList)
};

/// A value that the server sets for a while.
struct GameConfig : Record {
    // Parsed anew at each call, so keep the result when it is needed often. The leading underscore
    // makes it look like a field, but it is a method and not part of `RECORD`; the text below is
    // what the record holds.
    DateTime _startTime() const { return DateTime::Parse(_strStartTime); }
    DateTime _endTime() const { return DateTime::Parse(_strEndTime); }

    std::string _strStartTime;
    std::string _strEndTime;
    std::string _type;
    // A text whatever `_type` says, so the reader has to convert it.
    std::string _value;
    RECORD(Record, _strStartTime, _strEndTime, _type, _value)
};

struct GetGameConfigParamOutput : WWWParamOutput {
    List<GameConfig> _list;
    RECORD(WWWParamOutput, _list)
};

struct GetShopBuyCountParamOutput : WWWParamOutput {
    List<Shared<GetShopBuyCountData>> _dataList;
    RECORD(WWWParamOutput, _dataList)
};

// Has its own entry type, so its list cannot stand in for that of `GetShopBuyCountParamOutput`.
struct GetShopBuyCountForStepParamOutput : WWWParamOutput {
    List<Shared<GetShopBuyCountForStepData>> _dataList;
    RECORD(WWWParamOutput, _dataList)
};

struct GetGatchaBuyCountParamOutput : WWWParamOutput {
    List<Shared<GetGatchaBuyCountData>> _dataList;
    RECORD(WWWParamOutput, _dataList)
};

/// A line for the scrolling banner.
struct NoticeInfo : Record {
    int _idx = 0;
    // Plain texts, without the parsing methods that `GameConfig` has for its fields of the same
    // names.
    std::string _strStartTime;
    std::string _strEndTime;
    std::string _msg;
    std::string _msgJpn;
    std::string _msgEng;
    std::string _msgChn;
    std::string _msgChnSimple;
    RECORD(Record, _idx, _strStartTime, _strEndTime, _msg, _msgJpn, _msgEng, _msgChn, _msgChnSimple)
};

struct GetNoticeParamOutput : WWWParamOutput {
    List<NoticeInfo> _listData;
    RECORD(WWWParamOutput, _listData)
};

/// The account of a social-network friend; `_userId` is -1 when there is none.
struct GetFriendsInfoData : Record {
    std::string _id;
    // A fresh record holds 0, not -1, so it does not read as a missing account. Compare with -1 to
    // find one.
    int _userId = 0;
    std::string _userName;
    int _honorPoint = 0;
    double _lastLogoutTime = 0;
    int _rankPoint = 0;
    int _titleId = 0;
    std::int64_t _incomeEachTurn = 0;
    RECORD(Record, _id, _userId, _userName, _honorPoint, _lastLogoutTime, _rankPoint, _titleId, _incomeEachTurn)
};

// Asks by text ids. Each entry of the answer has a text `_id` beside the numeric `_userId`; do not
// confuse the two.
struct GetFriendsInfoParamInput : WWWParamInput {
    List<std::string> _idList;
    RECORD(WWWParamInput, _idList)
};

struct GetFriendsInfoParamOutput : WWWParamOutput {
    List<GetFriendsInfoData> _dataList;
    RECORD(WWWParamOutput, _dataList)
};

struct ExpeditionDungeon : Record {
    std::int64_t _dungeonIdx = 0;
    std::int16_t _count = 0;
    RECORD(Record, _dungeonIdx, _count)
};

// Describes the calendar after a change of schedule, together with the expeditions and the
// facilities to update. Cycle, month and turn are single bytes, up to 255, while `_totalTurn` has
// 64 bits; a running count belongs in the latter.
struct ScheduleParamOutput : WWWParamOutput {
    int _year = 0;
    std::uint8_t _cycle = 0;
    std::uint8_t _month = 0;
    std::uint8_t _turn = 0;
    std::int64_t _totalTurn = 0;
    float _boost = 0;
    int _addTurn = 0;
    double _lastChangeTimeDouble = 0;
    List<ExpeditionDungeon> _expeditionList;
    List<GetTownPramOutPutData> _updateFacilitySpecialList;
    int _incomeReportWeekOfYear = 0;
    bool _isFirstSchedule = false;
    RECORD(WWWParamOutput, _year, _cycle, _month, _turn, _totalTurn, _boost, _addTurn, _lastChangeTimeDouble,
           _expeditionList, _updateFacilitySpecialList, _incomeReportWeekOfYear, _isFirstSchedule)
};

struct ScheduleBoostParamInput : WWWParamInput {
    float _boost = 0;
    RECORD(WWWParamInput, _boost)
};

// Returns a boost of the same type as the request's, and `ScheduleParamOutput` carries one too.
// All three start at 0.
struct ScheduleBoostParamOutput : WWWParamOutput {
    float _boost = 0;
    RECORD(WWWParamOutput, _boost)
};
