#pragma once

#include "design/feature/story/tutorial_group.h"
#include "ui/popup/popup_base.h"

class DimensionCard;
class ScrollView;
struct DesignDimensionEventData;
struct DesignEventCubeData;
struct DesignFragmentEventData;

/// The way into every dimension mode: a card for each tower and fragment that runs, the weekday cube, the event cube
/// while it runs, and the corridor. A mode opened for the first time plays its unlock on its cards and then its
/// tutorial.
class PopupDimensionEntrance : public Popup<PopupType::DimensionEntrance> {
public:
    NESTED_ENUM(EntranceType, int, None, SeasonDimensionTower, EventDimensionTower, FallenEventDimensionTower,
                DimensionFragment, Cube, EventCube, Corridor);

    void InitPopup();
    void UpdateDimensionList();
    void Message(Button& button) override;

    // The unlock of a mode's cards; the tower's tutorial follows the last card of the tower and the fragments.
    void OpenDimensionTower();
    void OpenDimensionCube();
    void OpenDimensionCorridor();
    void EndOpenDimensionTower();
    /// Once the tutorial of a mode is over, the cards are built again, unlocked.
    static void EndTutorial(TutorialGroup group);

    const List<Handle<DimensionCard>>& Cards() const { return _cardList; }

private:
    Node* AddCard(EntranceType type, int eventId);
    template <class Card>
    void AddCardOf(EntranceType type, int eventId);
    template <class Card>
    void UnlockAll();

    bool _initScrollReset = true;
    Handle<ScrollView> _scrollView;
    Handle<Node> _grid;
    List<Handle<DimensionCard>> _cardList;
    int tutorialCount = 0;
};

/// A card of the entrance: its lock, its time left and its press.
class DimensionCard : public ViewComponent {
public:
    using EntranceType = PopupDimensionEntrance::EntranceType;

    void InitBase(int eventId, EntranceType entranceType);
    /// Decides the lock, and makes the whole card its button.
    void InitCard(int eventId, EntranceType entranceType);
    int GetEventID() const { return _eventId; }
    EntranceType GetEntranceType() const { return _entranceType; }
    void SetUpdateDelay(float seconds) { _updateDelay = seconds; }

    virtual void UpdateTime() {}
    virtual bool CheckEventTime() { return false; }
    virtual void Reset() {}
    static void EndTutorial(TutorialGroup group) { PopupDimensionEntrance::EndTutorial(group); }
    /// The unlock effect over the card.
    void PlayOpen(std::function<void()> ended);
    /// The end of a tower or a fragment card's unlock effect; the entrance starts the tower tutorial after the last.
    void EndOpenDimensionTower();

protected:
    virtual std::string_view LockKey() const = 0;
    virtual TutorialGroup Group() const = 0;
    virtual void InitKind() {}
    virtual void Enter() = 0;
    void Select(Button& button);
    bool IsUnlocked() const;
    void SetTime(const std::string& text);
    void ShowTime(bool isShown);
    /// Takes the unlock effect and the lock's cover off the card.
    void ClearOpenEffect();

    Handle<Node> _close;
    /// The pill that holds the time, and its label.
    Handle<Node> _time;
    Handle<Label> _timeLabel;
    EntranceType _entranceType = EntranceType::None;
    int _eventId = 0;
    float _updateDelay = 5;
    double _lastUpdateTime = 0;

private:
    void OnUpdate() override;
};

class DimensionTowerCard : public DimensionCard {
public:
    void UpdateTime() override;

private:
    std::string_view LockKey() const override { return "MENUOPEN_DIMENSION"; }
    TutorialGroup Group() const override { return TutorialGroup::DimensionTower; }
    void InitKind() override;
    void Enter() override;

    Shared<DesignDimensionEventData> _designDimensionEvent;
};

class DimensionFragmentCard : public DimensionCard {
public:
    void UpdateTime() override;

private:
    std::string_view LockKey() const override { return "MENUOPEN_DIMENSION"; }
    TutorialGroup Group() const override { return TutorialGroup::DimensionTower; }
    void InitKind() override;
    void Enter() override;

    Shared<DesignFragmentEventData> _designFragmentEvent;
};

class DimensionCubeCard : public DimensionCard {
public:
    void UpdateTime() override;
    void EndOpenDimensionCube();

private:
    std::string_view LockKey() const override { return "MENUOPEN_CUBE"; }
    TutorialGroup Group() const override { return TutorialGroup::DimensionCube; }
    void InitKind() override;
    void Enter() override;

    Shared<DesignEventCubeData> _designEventCube;
};

class DimensionCorridorCard : public DimensionCard {
public:
    void EndOpen();

private:
    std::string_view LockKey() const override { return "MENUOPEN_CORRIDOR"; }
    TutorialGroup Group() const override { return TutorialGroup::DimensionCorridor; }
    void InitKind() override { Hide("EventMrk"); }
    void Enter() override;
};
