#pragma once

#include "state/records/server_time.h"

/// The player's progress in one event.
struct EventUserData : Record {
    int _eventIdx = 0;
    RECORD(Record, _eventIdx)
};

/// One of the server's timed events.
struct EventList : Record {
    enum class eventType {
        none,
        login,
        mission = 11,
        RandomBox = 21,
        honor = 31,
        access = 41,
        accessKeep,
        Banner = 1001
    };

    DateTime _eventStartTime() const { return ParseServerTime(_strEventStartTime); }
    DateTime _eventEndTime() const { return ParseServerTime(_strEventEndTime); }
    bool IsRunning() const;
    /// Whether the player has opened its page on this device.
    bool GetRead() const;
    /// Whether a reward can be claimed now.
    virtual bool isRewardState() { return false; }
    bool CheckNew() { return !GetRead() || isRewardState(); }
    std::string ReadMarkKey() const;
    /// Null when there is none of that kind.
    template <class T>
    const T* UserData() const {
        return dynamic_cast<const T*>(_userData.Get());
    }

    int _eventIdx = 0;
    std::string _strEventStartTime;
    std::string _strEventEndTime;
    eventType _eventType{};
    int _orderNumber = 0;  // Highest first.
    std::string _tabName;
    std::string _tabNameJpn;
    std::string _tabNameEng;
    std::string _tabNameChn;
    std::string _tabNameChnSimple;
    Shared<EventUserData> _userData;
    RECORD(Record, _eventIdx, _strEventStartTime, _strEventEndTime, _eventType, _orderNumber, _tabName, _tabNameJpn,
           _tabNameEng, _tabNameChn, _tabNameChnSimple)
};

/// A reward for each day on which the player logs in, and one for enough such days.
struct EventLogin : EventList {
    static constexpr int MAX_DATA_COUNT = 25;
    enum class EVENT_TYPE { SuccessiveDay = 1, AccrueDay, TargetDay };

    struct LoginEventDataNew : Record {
        std::uint8_t _day = 0;
        int _rewardType = 0;
        int _rewardValue = 0;
        RECORD(Record, _day, _rewardType, _rewardValue)
    };
    struct EventLoginDayInfo : Record {
        std::uint8_t _day = 0;
        bool _checkDay = false;
        bool _checkDayReward = false;
        RECORD(Record, _day, _checkDay, _checkDayReward)
    };

    DateTime _startTime() const { return ParseServerTime(_strStartTime); }
    DateTime _endTime() const { return ParseServerTime(_strEndTime); }
    DateTime _allEndTime() const { return ParseServerTime(_strAllEndTime); }
    /// The days stamped.
    int GetLoginEventSuccessCount() const;
    bool isRewardState() override;
    bool IsAllReward() const;

    int _idx = 0;
    int _conditionType = 0;  // Selects the page's layout.
    std::string _strStartTime;
    std::string _strEndTime;
    std::string _strAllEndTime;
    EVENT_TYPE _type{};
    int _eventDay = 0;
    int _successCount = 0;
    std::string _name, _nameJpn, _nameEng, _nameChn, _nameChnSimple;
    std::string _desc, _descJpn, _descEng, _descChn, _descChnSimple;
    std::string _imgUrl;
    List<LoginEventDataNew> _rewardData;
    List<LoginEventDataNew> _successRewardData;  // Only the first counts.
    RECORD(EventList, _idx, _conditionType, _strStartTime, _strEndTime, _strAllEndTime, _type, _eventDay, _successCount,
           _name, _nameJpn, _nameEng, _nameChn, _nameChnSimple, _desc, _descJpn, _descEng, _descChn, _descChnSimple,
           _imgUrl, _rewardData, _successRewardData)
};

struct EventLoginUserData : EventUserData {
    DateTime _loginEventStartTime() const { return ParseServerTime(_strLoginEventStartTime); }
    bool IsFinalRewardOpen() const { return !_successRewardData.empty() && !_successRewardData[0]._checkDayReward; }

    std::string _strLoginEventStartTime;
    List<EventLogin::EventLoginDayInfo> _listData;
    List<EventLogin::EventLoginDayInfo> _successRewardData;
    RECORD(EventUserData, _strLoginEventStartTime, _listData, _successRewardData)
};

/// Rewards for reaching honour levels.
struct EventHonor : EventList {
    struct rewardData : Record {
        int _rewardHonor = 0;  // An honour row's index.
        int _rewardType = 0;
        int _rewardValue = 0;
        RECORD(Record, _rewardHonor, _rewardType, _rewardValue)
    };

    DateTime _startTime() const { return ParseServerTime(_strStartTime); }
    DateTime _endTime() const { return ParseServerTime(_strEndTime); }
    bool isRewardState() override;

    int _idx = 0;
    std::string _strStartTime;
    std::string _strEndTime;
    int _honorMin = 0;
    int _honorMax = 0;
    List<rewardData> _honorRewardList;
    std::string _imgUrl;
    RECORD(EventList, _idx, _strStartTime, _strEndTime, _honorMin, _honorMax, _honorRewardList, _imgUrl)
};

struct EventHonorUserData : EventUserData {
    struct Reward : Record {
        bool _result = false;
        RECORD(Record, _result)
    };

    bool IsTaken(int step) const { return _rewardList.Get(step)._result; }
    bool isClear() const;

    EventHonor _curEvent;
    List<Reward> _rewardList;  // By step.
    RECORD(EventUserData, _curEvent, _rewardList)
};

struct EventAccessUserData : EventUserData {
    struct Reward : Record {
        DateTime _rewardTime() const;

        int rewardId = 0;
        double _rewardTimeDouble = 0;
        RECORD(Record, rewardId, _rewardTimeDouble)
    };

    List<Reward> _list;
    RECORD(EventUserData, _list)
};

/// Rewards for being there: in given windows of time (`access`), or again and again through the day (`accessKeep`).
struct EventAccess : EventList {
    struct EventAccessData : Record {
        // The window of an `access` row; no time for any other kind.
        DateTime GetStartTime(eventType type, DateTime eventStart) const;
        DateTime GetEndTime(eventType type, DateTime eventStart) const;
        static bool Sort(const EventAccessData& a, const EventAccessData& b);

        int _id = 0;
        double _startTimeDouble = 0;  // Of these two only the hour and the minute count.
        double _endTimeDouble = 0;
        int _itemId = 0;
        int _itemValue = 0;
        int _value1 = 0;  // The minutes to wait after the day's last claim.
        std::uint8_t _day = 0;
        // Worked out by `isRewardState`.
        bool _isReward = false;
        bool _isComplete = false;
        double _remainSeconds = 0;
        RECORD(Record, _id, _startTimeDouble, _endTimeDouble, _itemId, _itemValue, _value1, _day, _isReward)
    };

    /// Brings every row's state up to date.
    bool isRewardState() override;

    List<EventAccessData> _list;
    RECORD(EventList, _list)

private:
    void CalcAccess(const List<EventAccessUserData::Reward>& claims);
    void CalcAccessKeep(const List<EventAccessUserData::Reward>& claims);
};

/// A picture with up to two buttons.
struct EventBanner : EventList {
    enum class linkType {
        none,
        open_popup,
        move_scene,
        move_tutorial,
        move_eventList,
        open_naverSDK,
        open_webView,
        open_helpshift,
        open_mission,
        open_qxnotice,
        open_buffEvent = 20,
    };
    struct buttonData : Record {
        std::string _linkType;  // A `linkType` in decimal.
        std::string _linkValue;
        std::string _buttonName, _buttonNameJpn, _buttonNameEng, _buttonNameChn, _buttonNameChnSimple;
        RECORD(Record, _linkType, _linkValue, _buttonName, _buttonNameJpn, _buttonNameEng, _buttonNameChn,
               _buttonNameChnSimple)
    };

    int _idx = 0;
    std::string _imageUrl, _imageUrlJpn, _imageUrlEng, _imageUrlChn, _imageUrlChnSimple;
    List<buttonData> _buttonList;
    RECORD(EventList, _idx, _imageUrl, _imageUrlJpn, _imageUrlEng, _imageUrlChn, _imageUrlChnSimple, _buttonList)
};
