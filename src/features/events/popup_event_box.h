#pragma once

#include "ui/popup/popup_base.h"

class Item;
struct DesignRandomboxData;

/// The boxes of the random-box event: each opens once in its period, and after any opening every box of the event
/// cools down for its own time.
class PopupEventBox : public Popup<PopupType::EventBox> {
public:
    enum class BoxState { Opened, Cooling, Available };

    /// `checkTime` picks the event, and the day that counts as today for daily boxes.
    void InitPopup(DateTime checkTime);
    void SelectBox(int id);
    void UpdateBox();
    void Message(Button& button) override;
    /// Sends the opening paid in cash, once the price is accepted. The busy sign over the window while it is on its
    /// way, and the request layer's spacing of repeats, keep a second one from following it.
    void OpenCash();

    /// Whether the box has been opened in its period; a box of an unknown reset type never has.
    static bool IsOpened(const DesignRandomboxData& box, DateTime checkTime);
    /// The time since the latest opening of any of these boxes, at most a day.
    static TimeSpan SinceLatestOpening(const List<int>& boxIds, DateTime now);
    static BoxState StateOf(const DesignRandomboxData& box, DateTime checkTime, TimeSpan sinceLatest);
    /// The chances that the preview shows, in the order of the box's contents.
    static List<double> Chances(const DesignRandomboxData& box);
    /// The reset label's text: the time to the midnight after `checkTime`.
    static std::string ResetText(DateTime checkTime, DateTime now);

    int _lastId = 0;
    int _remainCount = 0;

private:
    void OnUpdate() override;
    /// The toast of the first check that refuses an opening, or 0.
    int RefusalOf(bool withCost) const;
    void SendOpen(bool isCash, Button* button);

    DateTime _checkTime;
    OrderedMap<int, Shared<DesignRandomboxData>> _list;
    OrderedMap<int, Handle<Node>> _selectList;
    TimeSpan _distTime;
    std::int64_t prevSeconds = -1;
    bool _isInit = false;
};

/// The opening of a random box, which hands over to the list of its rewards.
class PopupEventBoxRewardEffect : public Popup<PopupType::EventBoxRewardEffect> {
public:
    using OnAnimationCallback = std::function<void()>;

    void InitPopup();
    void AnimationEnd(Node& animated);
    void Message(Button& button) override;

    OnAnimationCallback onCallback;

private:
    void Finish();
};

/// What a random box gave.
class PopupEventBoxReward : public Popup<PopupType::EventBoxReward> {
public:
    void InitPopup(const List<Shared<Item>>& rewards);
    void Message(Button& button) override;
};
