#pragma once

#include "platform/widgets/widgets.h"
#include "state/records/event_list.h"

class ItemCardToolTip;

/// The official name of the player's language, which picks a server text's variant: "Korean", "Japanese" and so on.
std::string EventLanguage();
/// The variant of a text that the server sends in five languages; the first for any language but these.
std::string InLanguage(std::string_view language, const std::string& korean, const std::string& japanese,
                       const std::string& english, const std::string& chinese, const std::string& simplifiedChinese);
/// The reward card of an event: an item that grants a unit shows the enchant level that it grants.
void ShowEventReward(Node& holder, int designId, int count, ItemCardToolTip* toolTip, bool withUnitEnchant = true);
/// Fetches a page's background picture into its "Background", which shows only when there is one.
void ShowBackground(Node& page, const std::string& url);
/// "2 d left" and the like, to the end of an event.
std::string EventTimeLeftText(TimeSpan left);

/// The page of one event in the event list. It closes the list when its event no longer runs.
class CompEvent : public ViewComponent, public ButtonHandler {
public:
    /// Creates the page's layout under its node and builds it.
    virtual void AttachPrefab(int eventIdx, ItemCardToolTip* toolTip);
    /// Once at each new day of the server's clock while the page exists.
    virtual void UpdateUI() {}
    virtual void init() {}
    /// Shows the page and marks its event read.
    virtual void On();
    virtual void Off();
    static void ClosePopup();

    /// The page that the open event list shows for an event, or null.
    static CompEvent* GetCompEvent(int eventIdx);
    /// The event while it runs, or null.
    Shared<EventList> _eventList() const;
    int EventIdx() const { return _eventIdx; }
    /// A page's own buttons do nothing once its event is over but close the list.
    void Message(Button& button) override { CloseIfGone(); }

protected:
    void SetEventObj(Node& eventObj, int eventIdx);
    /// Closes the list and answers true when the event is over.
    bool CloseIfGone() const;
    /// Draws the page's "ScrollView" above the event list's frame.
    void RaiseScrollView() const;
    template <class T>
    Shared<T> EventAs() const {
        const auto event = _eventList();
        return event ? event.template As<T>() : nullptr;
    }
    View Page() const { return View(*_eventObj); }

    int _eventIdx = 0;
    Handle<Node> _eventObj;
    Handle<ItemCardToolTip> _itemCardToolTip;
    std::string _language = "Korean";
    DateTime _lastUpdateTime{1970, 1, 1};

private:
    void OnUpdate() override;
};

/// One tab of the event list: the event's title and New mark. It makes the event's page when first selected.
class CompEventTab : public ViewComponent {
public:
    void initTab(const Shared<EventList>& eventData);
    void SetNewMark();
    void SetTabState(bool isState);
    CompEvent* AttachEventObj();
    const Shared<EventList>& GetEventData() const { return _eventData; }
    CompEvent* GetCompEvent() const { return _compEvent.Get(); }

    Handle<Node> _viewForm;
    Handle<ItemCardToolTip> _itemToolTip;

private:
    Handle<CompEvent> _compEvent;
    Shared<EventList> _eventData;
    std::string _language = "Korean";
};

/// Rewards for being in the game at set times, or again and again through the day.
class CompEventAccess : public CompEvent {
public:
    CompEventAccess();
    void AttachPrefab(int eventIdx, ItemCardToolTip* toolTip) override;
    void UpdateUI() override;
    void init() override;
    void On() override;
    void updateList();
    void MessageAccess(Button& button);
    void MessageAccessKeep(Button& button);
    /// The row whose window starts nearest to now, before or after.
    static const EventAccess::EventAccessData* GetNearEvent(const EventAccess& event);
    /// The event's remaining time as the time-window page writes it.
    static std::string RemainText(TimeSpan left);
    /// The time to the server's next midnight as the repeat page writes it.
    static std::string ResetText(TimeSpan left);

    DateTime _curTime;

private:
    void initAccess();
    void initAccessKeep();
    void updateListAccess();
    void updateListAccessKeep();
    void OnCenter();

    bool _init = false;
    Handle<Node> _nearObj;
    List<Handle<Node>> _accessKeepList;
};

/// A stamp card: a reward for each day of the player's run, and one for enough stamped days.
class CompEventLogin : public CompEvent {
public:
    void AttachPrefab(int eventIdx, ItemCardToolTip* toolTip) override;
    void init() override;
    void Message(Button& button) override;
    /// The day of the run that counts as today; 0 when none does.
    std::uint8_t GetLoginEventToday() const;
    static std::uint8_t TodayOf(const EventLogin& event);
    /// Stamps a claimed day once its reward has been shown, or the final reward for day 0.
    void SetLoginEventDataReward(std::uint8_t day);
    /// The layout of a `_conditionType`.
    static std::string LayoutOf(int conditionType);

private:
    void InitSuccessReward();
    void UpdateSuccessReward();
    void UpdateSuccessRewardComplete();
    void ToDayFocus();

    OrderedMap<std::uint8_t, Handle<Node>> _compLoginEventData;
};

/// One day of a stamp card.
class CompLoginEventNew : public ViewComponent, public ButtonHandler {
public:
    void InitData(const EventLogin::LoginEventDataNew& loginEventData, std::uint8_t toDay, int eventIdx,
                  ItemCardToolTip* toolTip);
    void UpdataData();
    void UpdateComplete();
    void SetReward();
    void Message(Button& button) override;

private:
    const EventLogin::EventLoginDayInfo* DayInfo() const;

    EventLogin::LoginEventDataNew _loginEventData;
    int _eventIdx = 0;
};

/// A ladder of rewards for reaching honour levels.
class CompEventHonor : public CompEvent {
public:
    void AttachPrefab(int eventIdx, ItemCardToolTip* toolTip) override;
    void init() override;
    /// Stamps the claimed step.
    void SetDataReawrd(int rewardHonor);
    /// The step to bring into view: after the highest one taken.
    static int NextStepKey(const EventHonor& event, const EventHonorUserData* progress);

private:
    void NextFocus();

    OrderedMap<int, Handle<Node>> _compHonorEventList;
};

/// One step of the honour ladder.
class CompHonorSet : public ViewComponent, public ButtonHandler {
public:
    void InitData(const EventHonor::rewardData& rewardData, int slot, int eventIdx, ItemCardToolTip* toolTip);
    void UpdataData();
    void SetReward();
    void Message(Button& button) override;

private:
    EventHonor::rewardData _rewardData;
    int _eventIdx = 0;
    int _slot = 0;
};

/// A picture with up to two buttons that lead elsewhere in the game.
class CompEventBanner : public CompEvent {
public:
    void AttachPrefab(int eventIdx, ItemCardToolTip* toolTip) override;
    void init() override;
    void SetImage();
    void Message(Button& button) override;
    /// Follows a banner button's link. Links that name nothing are logged and ignored.
    static void FollowLink(const EventBanner::buttonData& button);
};
