#pragma once

#include "app/scene_base.h"
#include "ui/effects/effect_queue.h"

class ItemCardToolTip;
class ScrollView;
struct DesignCorridorData;

/// A card of the corridor: a group, whose stages fold out below it, or one stage with its boss and rewards.
class CompDimensionCorridor : public ViewComponent {
public:
    using CorridorDelegate = std::function<void(bool isGroup, const Shared<DesignCorridorData>& row)>;

    void InitData(bool isGroup, const Shared<DesignCorridorData>& row, CorridorDelegate callback,
                  ItemCardToolTip* toolTip);
    void UpdateData();
    void Select(Button& button);

private:
    CorridorDelegate _callback;
    bool _isGroup = true;
    Shared<DesignCorridorData> _designCorridor;
    Handle<ItemCardToolTip> _itemToolTip;
};

/// The corridor's bosses, a card for each group by difficulty; a group unfolds its stages, and a stage shows its boss
/// and may be fought.
class DimensionCorridorScene : public SceneBase {
public:
    NESTED_ENUM(ShowEffect, int, HonorChange, ShowResult);

    void InitScene() override;
    void EnterScene() override;
    bool AndroidBackButton() override;
    bool BackKeyFadesIntoChain() const override;
    void NextShowEffect() override;
    void Message(Button& button);

    /// The groups in the order shown.
    List<int> GroupOrder() const { return _groupObjList.Keys(); }

private:
    void MakeList();
    void callBackMenu(bool isGroup, const Shared<DesignCorridorData>& row);
    void UpdateSelectInfo();
    void SetLastGroupFocus();
    void CheckEffect();
    void PlayEffect(ShowEffect effect);

    EffectQueue<ShowEffect> _effects;
    Handle<Node> _dimensionCorridorRoot;
    OrderedMap<int, OrderedMap<int, Shared<DesignCorridorData>>> _corridorList;
    OrderedMap<int, Handle<Node>> _groupObjList;
    OrderedMap<int, List<Handle<Node>>> _subObjList;
    int _lastGroupIdx = 0;
    bool _isSelectGroup = false;
    Shared<DesignCorridorData> _selectCorridor;
    Handle<ScrollView> _scrollView;
    Handle<Node> _grid;
    Handle<ItemCardToolTip> _itemToolTip;
};
