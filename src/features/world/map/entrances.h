#pragma once

#include "design/feature/story/tutorial_group.h"
#include "platform/widgets/widgets.h"
#include "ui/seconds_gate.h"

/// The town on the world map, with its income, its visitors and its marks.
class CompTown : public ViewComponent {
public:
    /// `ray` is the light that points the town out on arrival.
    void InitTown(Node& ray);
    void UpdateState();
    /// Whether the town lies in the region that the map shows.
    bool InitIntersects() const;
    /// On screen again: the town's sprite, its name, marks and income come back.
    void TriggerEnter();
    /// Off screen: the sprite is switched off, and the name, the marks and the income are hidden.
    void TriggerExit();

private:
    void OnUpdate() override;
    bool IsOnScreen() const;
    void UpdateTownNew();
    void UpdateIncome();

    SecondsGate _markGate{1};
};

/// A way to a side mode. It is locked below an honour grade, then waits for the player to unlock it, and then is open.
/// A visitor sees none of it.
class GatedEntrance : public ViewComponent, public ButtonHandler {
protected:
    enum class State { Locked, Unlockable, Open };

    /// `button` names the open entrance, and with "Open" before it the one that unlocks it.
    State ShowState(const std::string& button, std::string_view gradeKey, bool awaitsUnlock);
    void PlayUnlock(std::function<void()> then);
};

/// The way to the dimension modes.
class CompDimension : public GatedEntrance {
public:
    void UpdateState();
    void OpenDimension(TutorialGroup group);
    void Message(Button& button) override;
};

/// The way to the library's stories.
class CompLibrary : public GatedEntrance {
public:
    void UpdateState();
    /// Enters it: opens the first book when it has no status yet, or else the entrance popup.
    void OpenLibrary();
    void Message(Button& button) override;

private:
    static bool CheckNewLibrary();
    static bool CheckUpdateLibrary();
};

/// The way to the other world and the multi world.
class CompGoOtherWorld : public GatedEntrance {
public:
    void UpdateState();
    void UpdateOtherWorldNew();
    void UpdateEventMark();
    /// Plays the unlocking, and then that tutorial.
    void Unlock(TutorialGroup tutorial);
    void Message(Button& button) override;
};
