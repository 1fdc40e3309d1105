#pragma once

#include "platform/widgets/widgets.h"
#include "ui/seconds_gate.h"

class DimensionFragmentManager;
class ObjectRig;
class ScrollItem;
struct ArtifactParamOutPutData;
struct DesignArtifactData;
struct DesignArtifactTypeData;
struct DesignFragmentData;
struct DesignFragmentEventData;
struct GetDimensionFragmentPramOutPutData;

/// Where a stage's tile lies on the map and whether it is open or hidden, from its row and the stages held.
namespace FragmentTiles {
/// The tile's place: rows 0.825 tile heights apart, even rows half a column step of 1.05 tile widths to the right.
Vec2 Place(int x, int y, Vec2 tileSize);
/// Stage 1 and a stage without openers are open; another opens once one of its openers is held, unless its opening
/// is still to be shown.
bool IsOpen(const DesignFragmentData& stage);
/// A closed stage is hidden while it names stages to wait for and none of them is held.
bool IsHidden(const DesignFragmentData& stage);
}  // namespace FragmentTiles

/// One stage of the fragment map: hidden, locked, open with its defender and reward, cleared, or an artifact stage with
/// its card, its timer and its collect button. Out of view it shows nothing and rests.
class CompDimensionFragmentTile : public ViewComponent, public ButtonHandler {
public:
    void InitArea();
    /// Reads the design row, the server's row and the artifact again, and redraws.
    void UpdateInfo();
    void UpdateState();
    void UpdateArtifact();
    bool CheckOpenTile() const;
    /// Whether any of its colliders lies in view; it hides itself when none does.
    bool InitIntersects();
    void TriggerEnter();
    void TriggerExit();
    void OpenRegionEffect();
    /// The artifact's time left, and whether production waits, once a second.
    void UpdateArtifactTime();
    void UpdateArtifactState();
    /// The pop-up of what a collection brought.
    void AddNewEssenceProduction(int itemID, std::int64_t count);

    /// The tile's own buttons report here: each does its work and then reports to the director, as the buttons that
    /// the director wires do, so that a tutorial step waiting for it moves on. The monster figure and the artifact
    /// card, made later, go to `Dispatch` alone and do not report.
    void Message(Button& button) override;

    Vec2 GetTileSize() const;
    bool IsInitialize() const { return _initialize; }
    bool IsShow() const { return _isShow; }
    std::int16_t GetStage() const { return _stage; }
    const Shared<ArtifactParamOutPutData>& GetArtifactData() const { return _artifact; }
    bool IsProductionTime() const { return _isProductionTime; }

private:
    void Dispatch(Button& button);
    void OnCreate() override;
    void OnUpdate() override;
    void ShowMonster(int monsterId);
    void MakeRewardItemIcon(int itemId);
    Node& ArtifactCard();
    void ShowArtifactCard();
    /// The spent mark in place of the time left; the working mark is the caller's.
    void ShowExpired();
    void EndOpenEffect(Node& effect);

    bool _initialize = false;
    bool _isShow = true;
    std::int16_t _stage = 0;
    Shared<DesignFragmentData> _designFragment;
    Shared<GetDimensionFragmentPramOutPutData> _fragmentData;
    Shared<ArtifactParamOutPutData> _artifact;
    Shared<DesignArtifactData> _designArtifact;
    Shared<DesignArtifactTypeData> _designArtifactType;
    Handle<Sprite> _tileSprite;
    Handle<Node> _off, _clear, _shadow, _itemIconPosition;
    Handle<Node> _monsterDefense, _artifactCard, _artifactNoReward;
    Handle<ObjectRig> _rigObject;
    Handle<Label> _artifactTimeLabel;
    List<Handle<Widget>> _colliders;
    int _curShowColliderCount = 0;
    bool _isOpenEffect = false;
    bool _isProductionTime = false;
    SecondsGate _tickGate{1};
};

/// The map of a fragment event: a tile for each stage, laid out on a staggered grid with a margin of one and a half
/// tiles, centred, and brought to the remembered stage. Answers reach tiles by stage or by artifact index.
class DimensionFragmentManager : public ViewComponent, public ButtonHandler {
public:
    static constexpr int kEveryTile = -1;

    /// The visibility pass, every frame.
    void UpdateWorldTrigger();
    /// One stage's tile, or `kEveryTile` for all.
    void UpdateWorldState(int stage);
    /// Plays a stage's opening a moment from now.
    void OpenRegionEffect(std::int16_t stage);
    CompDimensionFragmentTile* FindCompTile(int stage) const;
    CompDimensionFragmentTile* FindCompTileFromArtifact(std::int64_t artifactIdx) const;
    List<std::int16_t> GetCompWorldList() const { return _dicCompTileList.Keys(); }
    Vec2 GetTileSize() const { return _tileSize; }

    void Message(Button& button) override {}

private:
    void OnCreate() override;
    void SetupWorld();
    void ResetWorldPosition();
    void MoveFocusTile();

    Handle<Node> _world;
    Handle<Node> _tileParent;
    Handle<ScrollItem> _worldScrollItem;
    Shared<DesignFragmentEventData> _designFragmentEvent;
    OrderedMap<std::int16_t, Handle<CompDimensionFragmentTile>> _dicCompTileList;
    Vec2 _tileSize;
};
