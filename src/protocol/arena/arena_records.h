#pragma once

#include "design/core/ranking/ranking_reward_type.h"
#include "model/character.h"
#include "model/monster.h"
#include "state/records/arena.h"
#include "state/records/battle_simulation.h"
#include "state/records/pvp_record.h"
#include "state/records/www_param.h"

/// One match as the server reports it: the player's side and the opponent's, each five heroes and a monster.
struct MatchInfo : Record {
    enum class eState { waiting, completed, cancel_completed, consume_failed, not_found };

    eState _state = eState::waiting;
    bool _isOwner = false;
    bool _isTempPool = false;
    int _userId = 0;
    int _userTitleId = 0;
    std::string _userName;
    int _rankPoint = 0;
    Shared<Character> _charSlot1 = MakeShared<Character>();
    Shared<Character> _charSlot2 = MakeShared<Character>();
    Shared<Character> _charSlot3 = MakeShared<Character>();
    Shared<Character> _charSlot4 = MakeShared<Character>();
    Shared<Character> _charSlot5 = MakeShared<Character>();
    Shared<Monster> _monSlot1 = MakeShared<Monster>();
    int _otherUserId = 0;
    int _otherTitleId = 0;
    std::string _otherUserName;
    int _otherRankPoint = 0;
    Shared<Character> _otherCharSlot1 = MakeShared<Character>();
    Shared<Character> _otherCharSlot2 = MakeShared<Character>();
    Shared<Character> _otherCharSlot3 = MakeShared<Character>();
    Shared<Character> _otherCharSlot4 = MakeShared<Character>();
    Shared<Character> _otherCharSlot5 = MakeShared<Character>();
    Shared<Monster> _otherMonSlot1 = MakeShared<Monster>();
    /// Above 0 when the opponent is a party that the server made up.
    int _matchAiID = 0;
    RECORD(Record, _state, _isOwner, _isTempPool, _userId, _userTitleId, _userName, _rankPoint, _charSlot1, _charSlot2,
           _charSlot3, _charSlot4, _charSlot5, _monSlot1, _otherUserId, _otherTitleId, _otherUserName, _otherRankPoint,
           _otherCharSlot1, _otherCharSlot2, _otherCharSlot3, _otherCharSlot4, _otherCharSlot5, _otherMonSlot1,
           _matchAiID)

    List<Shared<Character>*> HeroSlots() { return {&_charSlot1, &_charSlot2, &_charSlot3, &_charSlot4, &_charSlot5}; }
    List<Shared<Character>*> OtherHeroSlots() {
        return {&_otherCharSlot1, &_otherCharSlot2, &_otherCharSlot3, &_otherCharSlot4, &_otherCharSlot5};
    }
};

struct PvpMatchingInput : WWWParamInput {
    /// How a search is paid: a free renewal or a friendly match, a ticket, gold, or a paid renewal.
    enum class eConsumeType { none, ap, money, cash };

    eConsumeType _consumeType = eConsumeType::none;
    int _otherUserId = 0;
    int _goldAmount = 0;
    /// Counts the requests of one search from 1.
    int _reqCount = 0;
    int _rankPoint = 0;
    bool _isCancel = false;
    List<std::int64_t> _pvpMatchingQueue;
    List<int> _pvpAiMatching;
    RECORD(WWWParamInput, _consumeType, _otherUserId, _goldAmount, _reqCount, _rankPoint, _isCancel, _pvpMatchingQueue,
           _pvpAiMatching)
};

struct PvpMatchingOutput : WWWParamOutput {
    std::int64_t _gold = 0;
    int _cash = 0;
    int _eventCash = 0;
    std::int16_t _pvpActionPoint = 0;
    std::string _strPvpActionPointUpdateTime;
    MatchInfo _matchInfo;
    RECORD(WWWParamOutput, _gold, _cash, _eventCash, _pvpActionPoint, _strPvpActionPointUpdateTime, _matchInfo)
};

struct BattlePvpParamInput : BattleSimulationParamInput {
    MatchInfo _matchInfo;
    std::uint8_t _lastPartySlot = 0;
    RECORD(BattleSimulationParamInput, _matchInfo, _lastPartySlot)
};

struct BattlePvpFriendShipParamInput : BattlePvpParamInput {};

struct BattlePvpParamOutput : BattleSimulationParamOutput {
    std::int64_t _gold = 0;
    List<Shared<Item>> _itemList;
    /// The battle counted for the ranking.
    bool _isRank = false;
    PvpInfo _totalSeasonInfo;
    PvpInfo _curSeasonInfo;
    PvpParty _pvpParty;
    RECORD(BattleSimulationParamOutput, _gold, _itemList, _isRank, _totalSeasonInfo, _curSeasonInfo, _pvpParty)
};

struct PvpChangePartyInput : WWWParamInput {
    List<std::int64_t> _charIdxList;
    List<std::int64_t> _monIdxList;
    RECORD(WWWParamInput, _charIdxList, _monIdxList)
};

struct PvpChangePartyOutput : WWWParamOutput {
    PvpParty _pvpParty;
    RECORD(WWWParamOutput, _pvpParty)
};

struct GetPvpMyRankParamInput : WWWParamInput {
    enum class eType { all, curSeason, prevSeason };

    eType _type = eType::all;
    RECORD(WWWParamInput, _type)
};

struct GetPvpMyRankParamOutput : WWWParamOutput {
    PvpInfo _curPvpInfo;
    PvpInfo _prevPvpInfo;
    PvpParty _pvpParty;
    RECORD(WWWParamOutput, _curPvpInfo, _prevPvpInfo, _pvpParty)
};

/// The lists of the arena come in pages of this many rows; a shorter one is the last.
constexpr int kArenaPageSize = 20;

/// The older lists name their page without the leading underscore.
struct GetPvpRankParamInput : WWWParamInput {
    int loadedPageNumber = 0;
    RECORD(WWWParamInput, loadedPageNumber)
};
/// The records page alike, by a record of their own name for the connect configuration to route.
struct GetPvpRecordParamInput : GetPvpRankParamInput {};

struct GetPvpRankParamOutput : WWWParamOutput {
    List<pvpRank> _listData;
    RECORD(WWWParamOutput, _listData)
};

/// One unit of a ranked player's party.
struct PvpObj : Record {
    enum class ObjType { None, Character, Monster };

    std::int64_t _characterIdx = 0;
    int _characterId = 0;
    std::uint8_t _characterGrade = 0;
    std::uint8_t _characterEnchantLevel = 0;
    std::uint8_t _honorVestiture0 = 0;
    std::uint8_t _honorVestiture1 = 0;
    std::uint8_t _honorVestiture2 = 0;
    std::uint8_t _honorVestiture3 = 0;
    std::uint8_t _honorVestiture4 = 0;
    std::uint8_t _honorVestiture5 = 0;
    int _skinId = 0;
    ObjType _type = ObjType::None;
    RECORD(Record, _characterIdx, _characterId, _characterGrade, _characterEnchantLevel, _honorVestiture0,
           _honorVestiture1, _honorVestiture2, _honorVestiture3, _honorVestiture4, _honorVestiture5, _skinId, _type)
};

/// One row of the ranking that shows the players' parties.
struct pvpRank2 : Record {
    int _userId = 0;
    int _rank = 0;
    int _winCount = 0;
    int _loseCount = 0;
    int _drawCount = 0;
    int _rankPoint = 0;
    std::string _name;
    std::string _guildName;
    int _titleId = 0;
    List<PvpObj> _objList;
    RECORD(Record, _userId, _rank, _winCount, _loseCount, _drawCount, _rankPoint, _name, _guildName, _titleId, _objList)
};

struct GetPvpRank2ParamInput : WWWParamInput {
    int _loadedPageNumber = 0;
    /// The rows around the player's own rank, from `_startRank` to `_endRank`.
    bool _isMyRank = false;
    int _startRank = 0;
    int _endRank = 0;
    RECORD(WWWParamInput, _loadedPageNumber, _isMyRank, _startRank, _endRank)
};

struct GetPvpRank2ParamOutput : WWWParamOutput {
    int _loadedPageNumber = 0;
    bool _isMyRank = false;
    int _startRank = 0;
    int _endRank = 0;
    List<pvpRank2> _listData;
    RECORD(WWWParamOutput, _loadedPageNumber, _isMyRank, _startRank, _endRank, _listData)
};

struct GetPvpRecordParamOutput : WWWParamOutput {
    /// The newest record.
    std::int64_t _updateRecordIdx = 0;
    List<pvpRecord> _listData;
    RECORD(WWWParamOutput, _updateRecordIdx, _listData)
};

struct GetPvpRewardParamInput : WWWParamInput {
    RankingRewardType _type = RankingRewardType::none;
    RECORD(WWWParamInput, _type)
};

struct GetPvpRewardParamOutput : WWWParamOutput {
    std::int64_t _getGold = 0;
    int _getEventCash = 0;
    int _getActionPoint = 0;
    List<Shared<Item>> _recvlistData;
    List<Shared<Item>> _recvEventlistData;
    RECORD(WWWParamOutput, _getGold, _getEventCash, _getActionPoint, _recvlistData, _recvEventlistData)
};

/// Nothing of its own; the connect configuration routes the request by this name, which is not quite its action's.
struct GetEventPvpInfoInput : WWWParamInput {};
struct GetEventPvpInfoOutput : WWWParamOutput {
    EventPvp _eventPvp;
    RECORD(WWWParamOutput, _eventPvp)
};
