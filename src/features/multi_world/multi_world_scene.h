#pragma once

#include "app/scene_base.h"
#include "ui/effects/effect_queue.h"

class ItemCardToolTip;
class ScrollView;
class SkillCardToolTip;
struct DesignMultiWorldGroupData;
struct DesignMultiWorldStageData;
struct MultiWorld;

/// One multi-world group: its roads along the top, the chosen road's stages as a chain, and the chosen stage's
/// monsters, rewards and conditions, from which the party is formed.
class MultiWorldScene : public SceneBase {
public:
    NESTED_ENUM(ShowEffect, int, ClearReward);

    void InitScene() override;
    void EnterScene() override;
    bool AndroidBackButton() override;
    void NextShowEffect() override;
    void Message(Button& button);

    void UpdateChallengeReward();
    void UpdateBuffInfo();
    /// Tells the player that the group was reset, and goes back to the world with the map open again.
    void RefreshScene();
    void GoRefreshWorldScene();
    void BackWorldScene();

    int SelectedRoadId() const { return _selectRoadId; }
    int SelectedStageId() const { return _selectStageId; }

private:
    void InitMultiWorld();
    void MakeRoad();
    void SelectRoad(Button& button);
    void SelectStage(Button& button);
    void UpdateRig(const DesignMultiWorldStageData& row, bool isPlayable);
    void DrawStageLines(const List<Handle<Node>>& stages, int roadId);
    void PressChallenge(Button& button);
    void CheckEffect();
    void PlayEffect(ShowEffect effect);
    int GroupId() const;
    /// The group as the manager holds it now: every answer replaces it.
    Shared<MultiWorld> Group() const;

    EffectQueue<ShowEffect> _effects;
    Handle<Node> _multiWorldRoot;
    Shared<DesignMultiWorldGroupData> _designMultiWorldGroup;
    Handle<Node> _wayName;
    Handle<Node> _challengeReward;
    Handle<ScrollView> _stageScrollView;
    Handle<Node> _stageGrid;
    OrderedMap<int, Handle<Node>> _roadIconSelect;
    int _selectRoadId = 0;
    int _selectStageId = 0;
    Handle<SkillCardToolTip> _skillToolTip;
    Handle<ItemCardToolTip> _itemToolTip;
};
