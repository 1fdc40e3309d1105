#pragma once

#include "design/feature/story/tutorial_group.h"
#include "features/tutorial/dialogue_player.h"
#include "state/inventory.h"

/// Plays the first-time tutorials. A tutorial runs exactly while this exists; it outlives a scene change.
class Tutorial : public DialoguePlayer {
public:
    using TutorialEndDelegate = std::function<void(TutorialGroup)>;

    Tutorial();
    /// Makes the player if there is none, so follow it with `StartTutorial` or `ShowWebLink`.
    static Tutorial& Instance() { return PersistentComponent<Tutorial>(); }

    /// Starts a group unless it is complete or another runs. True when it started; a refused one is not queued.
    static bool CheckTutorial(TutorialGroup group, TutorialEndDelegate del = {}, bool isExpedition = false);
    static bool IsTutorialComplete(TutorialGroup group) { return Inventory::Instance().IsTutorialComplete(group); }
    static bool IsTutorial() { return static_cast<bool>(Service<Handle<Tutorial>>()); }
    static void NextTutorial();
    /// Ends the running one with neither report nor callback.
    static void RemoveTutorial();
    /// Marks a group complete, here at once and then on the server.
    static void SendTutorial(TutorialGroup group);
    /// For developers. `Max` stands for all tutorials and stories.
    static void ResetTutorial(TutorialGroup group);

    /// With `isMissionTutorial` it is a replay, which reports nothing.
    void StartTutorial(int group, TutorialEndDelegate del, bool isMissionTutorial);
    /// Replays a group from the book: its web page if it has one, or else its steps.
    void ShowWebLink(int groupId);

private:
    void End() override;

    TutorialEndDelegate _tutorialCallback;
    bool _isMissionTutorial = false;
};
