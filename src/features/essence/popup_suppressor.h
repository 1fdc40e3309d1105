#pragma once

#include "ui/effects/effect_popup.h"
#include "ui/popup/popup_base.h"

class Character;
class CharacterList;
struct DesignWorldData;
struct SuppressorData;
struct World;

/// An area's suppressor: the area's and its group's stability, the hero at work, the cycle and the store of fuel.
class PopupSuppressor : public Popup<PopupType::Suppressor> {
public:
    void InitPopup(int worldId);
    void InitPopup() { InitPopup(_worldId); }
    /// For the area that it shows.
    void Rebuild() { InitPopup(); }
    void UpdateInfo();
    void UpdateWorkTime();
    void ShowEffect() { Show("Work/Gauge", true); }
    void HideEffect() { Show("Work/Gauge", false); }
    void Message(Button& button) override;

    /// What the running cycle shows: the minutes left within the cycle, never below 0, and the gauge's share.
    struct WorkTime {
        int minutes = 0;
        float gauge = 0;
    };
    /// A cycle of 0 minutes, as for a hero who is no longer the player's, shows 0 and an empty gauge.
    static WorkTime WorkTimeOf(TimeSpan left, int cycleMinutes);
    /// The cycles still to fuel for the level: the points missing, less those that the store already covers.
    static int LeftCycles(const SuppressorData& suppressor, int need);

private:
    void OnUpdate() override;
    void Ready();
    void SpeedUp();
    void OnBoost(Button& button, std::int64_t price);

    int _worldId = 0;
    Shared<World> _world;
    Shared<DesignWorldData> _designWorld;
    Shared<SuppressorData> _suppressorData;
    int prevWorkCheckSeconds = -1;
    int _shownWorkMinutes = -1;
    int _shownNeed = -1;
};

/// Chooses the hero who runs a suppressor, or takes them out.
class PopupSuppressorCharacter : public Popup<PopupType::SuppressorCharacter> {
public:
    void InitPopup(std::int64_t suppressorIdx);
    void Message(Button& button) override;

private:
    void SelectCharacter(const Shared<Character>& hero);
    void UpdateCharacterInfo();
    void Setting(Button& button);
    void SendPlacement(Button* button, std::int64_t characterIdx);
    void CloseAndShowGauge();

    std::int64_t _suppressorIdx = 0;
    Shared<SuppressorData> _suppressor;
    Shared<DesignWorldData> _designWorld;
    Handle<CharacterList> _listScript;
    Shared<Character> _infoCharacter;
};

/// Celebrates a stability level reached, then whether the whole world group has reached its top.
class PopupSuppressorUpgrade : public Effect<PopupType::SuppressorUpgrade> {
public:
    void InitPopup(int worldId, int level, bool isBoosted);
    void Message(Button& button) override;

private:
    void AnimationEnd() override { CheckGroup(); }
    void CheckGroup();

    Shared<World> _world;
    bool isCheck = false;
};

/// Celebrates a world group whose every area has reached its top stability.
class PopupSuppressorGroupUpgrade : public Effect<PopupType::SuppressorGroupUpgrade> {
public:
    void InitPopup(int worldId);
    void Message(Button&) override {}
};
