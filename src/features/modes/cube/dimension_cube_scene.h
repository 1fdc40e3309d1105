#pragma once

#include "app/scene_base.h"
#include "ui/effects/effect_queue.h"

class Skeleton;
class Sprite;
struct TimelineEvent;
class ItemCardToolTip;
struct DesignCubeData;
struct DesignEventCubeData;

/// One weekday's cube on the carousel. It turns between the five places, closing as it leaves the front and opening
/// as it reaches it; its figure's animation events tell the scene when it has closed and when it is open.
class CompDimensionCubeRig : public ViewComponent {
public:
    NESTED_ENUM(MoveEvent, int, Block_In, Block_Out);
    using CubeAnimationDelegate = std::function<void(MoveEvent, int dayOfWeek)>;
    /// A turn takes this long.
    static constexpr float kTurnSeconds = 0.5f;

    void InitDimensionCube(int position, int dayOfWeek, CubeAnimationDelegate callback);
    void SetPosition(int position);
    void MovePosition(bool isLeft);
    int Position() const { return _curPos; }
    int DayOfWeek() const { return _dayOfWeek; }
    /// The place after a turn: to the left, 5 follows 1.
    static int NextPosition(int position, bool isLeft);

private:
    Skeleton& Cube() const;
    /// Plays "in" or "out" once, drawn above the cubes behind it as it comes to the front.
    void Play(std::string_view animation, int sortOffset);
    void CompleteAnimation(const std::string& animation);
    void ChangeIdle();
    void EventCallBack(const TimelineEvent& event);

    CubeAnimationDelegate _callback;
    int _curPos = 1;
    int _dayOfWeek = 1;
    bool _isListening = false;
};

/// The weekday cubes: five on a carousel, the front one's levels, rewards and condition, its battle, and the revive
/// of a cube that is finished for the day.
class DimensionCubeScene : public SceneBase {
public:
    NESTED_ENUM(ShowEffect, int, HonorChange, ShowResult);

    void InitScene() override;
    void EnterScene() override;
    bool AndroidBackButton() override;
    bool BackKeyFadesIntoChain() const override;
    void NextShowEffect() override;
    void UpdateMoneyInfo() override;

    void SelectCube(int dayOfWeek);
    void MoveCube(bool isLeft);
    void Message(Button& button);
    /// The revive's answer: the weekday is selected again and its guardian shows itself.
    void OnRevived(int dayOfWeek);

    static Vec3 GetCubePos(int position);
    static Vec3 GetCubeScale(int position);
    int DayOfWeek() const { return _dayOfWeek; }
    std::int16_t Level() const { return _level; }

private:
    void OnUpdate() override;
    void LoadPlayData();
    /// The row of the cube last fought on the weekday; none when no cube was fought there or its row is gone.
    Shared<DesignCubeData> LastPlayedCube(int dayOfWeek) const;
    void MakeCube();
    void UpdateResetTime();
    void AttachChooseEffect();
    void ShowConditions(const DesignCubeData& row, bool isCleared);
    void ShowRewards(const DesignCubeData& row, bool isCleared);
    void ShowMonster(const DesignCubeData& row);
    void ChangeLevel(int step);
    void callBackCubeAnimationEnd(CompDimensionCubeRig::MoveEvent moveEvent, int dayOfWeek);
    void OpenDropInfo();
    void BattleStart();
    void OpenParty();
    void AskRevive();
    void OnDimensionCubeRevive();
    void CheckEffect();
    void SetPanelOpen(bool isOpen);

    EffectQueue<ShowEffect> _effects;
    Handle<Node> _dimensionCubeRoot;
    std::int16_t _level = 1;
    int _dayOfWeek = 1;
    OrderedMap<int, Shared<DesignCubeData>> _selectCubeInfo;
    OrderedMap<int, Handle<CompDimensionCubeRig>> _cubeRigList;
    OrderedMap<int, Vec3> _cubePosTable;
    OrderedMap<int, Vec3> _cubeScaleTable;
    int _lastPlayWeek = 1;
    OrderedMap<int, int> _lastPlayData;
    bool _firstIn = true;
    bool _isMakeCube = false;
    Handle<ItemCardToolTip> _itemToolTip;
    Handle<Label> _resetTime;
    Handle<Label> _resetTimeDesc;
    std::int64_t _shownResetValue = -1;
};

/// The event cube: one cube of levels, each open once the one below is cleared, with its stories.
class DimensionEventCubeScene : public SceneBase {
public:
    NESTED_ENUM(ShowEffect, int, HonorChange, ShowResult);

    void InitScene() override;
    void EnterScene() override;
    bool AndroidBackButton() override;
    bool BackKeyFadesIntoChain() const override;
    /// The next effect, and the story after the battle once.
    void NextShowEffect() override;

    void SelectCube();
    void Message(Button& button);
    std::int16_t Level() const { return _level; }

private:
    void MakeCube();
    void ChangeLevel(int step);
    void BattleStart();
    void CheckEffect();

    EffectQueue<ShowEffect> _effects;
    Handle<Node> _dimensionCubeRoot;
    std::int16_t _level = 1;
    OrderedMap<int, Shared<DesignEventCubeData>> _selectCubeInfo;
};
