#pragma once

#include "app/scene_base.h"
#include "design/feature/modes/design_dimension_event.h"
#include "ui/effects/effect_queue.h"

class DimensionFloor;
class ItemCardToolTip;
class ScrollView;
class SkillCardToolTip;
struct DesignDimensionSeasonData;

/// One tower: the floors of its current level between two decorations, a side panel for the selected floor, the
/// currencies and points, and a button for each running tower. Back from a battle it plays what the battle left: the
/// honour, the result and the floor that it opened.
class DimensionTowerScene : public SceneBase {
public:
    NESTED_ENUM(ShowEffect, int, HonorChange, TowerResult, OpenFloor, Elevation);
    using EventType = DesignDimensionEventData::EventType;

    /// Null in any other scene.
    static DimensionTowerScene* Current();

    void InitScene() override;
    void EnterScene() override;
    bool AndroidBackButton() override;
    bool BackKeyFadesIntoChain() const override;
    /// The next effect, a moment after the popup or effect of the last one has gone.
    void NextShowEffect() override;

    void SelectFloor(DimensionFloor& floor);
    /// Shows the selected floor again, after a skip.
    void SelectFloor();
    void UpdateFloorTime(const std::string& text);
    void CheckEffect();
    void PlayEffect(ShowEffect effect);
    void QueueDone();
    void BattleStart();
    /// True, with the message that leads to the season's tower, once the tower's event is over.
    bool CheckEndEventTower();
    EventType GetTypeEventTower() const;
    void Message(Button& button);

    const OrderedMap<int, Handle<DimensionFloor>>& Floors() const { return _floorList; }
    int AdvantageSkill() const { return _advantageSkill; }

private:
    void InitFloor();
    void FirstSelectFloor();
    void ShowTowerButtons();
    void ShowBackground();
    void ShowEnemyBuffs(const struct DesignDimensionData& floor);
    void ShowMonsters(const DesignDimensionData& floor);
    void ShowFailures(const DesignDimensionData& floor);
    void ShowReward(const DesignDimensionData& floor);
    /// The season's buff of the running period, or 0.
    int SeasonBuff() const;
    void ShowResult();
    void OpenFloorEffect();
    void ShowElevationPopup();
    void OnElevation(Node& box, Button& button);
    void OnEndEventTower();
    void OnSkip();

    EffectQueue<ShowEffect> _effects;
    Handle<Node> _dimensionTowerRoot;
    Handle<Node> _topInfoObj;
    Handle<ScrollView> _scrollView;
    Handle<Node> _grid;
    OrderedMap<int, Handle<DimensionFloor>> _floorList;
    Handle<Node> _floorInfo;
    Handle<Label> _floorInfoTime;
    Handle<Node> _reward;
    Handle<Node> _skipBtn;
    Handle<SkillCardToolTip> _skillToolTip;
    Handle<ItemCardToolTip> _itemToolTip;
    Shared<DesignDimensionSeasonData> _designDimensionSeason;
    Shared<DesignDimensionEventData> _designDimensionEvent;
    Handle<Node> _objElevation;
    Handle<DimensionFloor> _selectFloor;
    int _advantageSkill = 0;
};
