#pragma once

#include "state/records/rewards.h"
#include "ui/popup/popup_base.h"

class Item;
struct GachaGroup;

/// Reveals a pull of items: each face down on a slot, in lines of ten, turned by a tap or all together in a wave that
/// runs diagonally from the top left; then one more pull of the same gacha, or back to the shop.
class PopupItemGachaResult : public Popup<PopupType::ItemGachaResult> {
public:
    static constexpr int kSlotsPerLine = 10;
    /// No more results are laid out than this.
    static constexpr int kMostShown = 51;
    static constexpr float kWaveStep = 0.1667f;

    void InitPopup(const List<Shared<Item>>& resultList);
    void Message(Button& button) override;

    void GridReposition();
    void OnAniStartEnd() { _isAllOpenAble = true; }
    void UpdateAllOpen();
    void SetAllOpen();

    int OpenCount() const { return _openCount; }
    int MaxOpenCount() const { return _maxOpenCount; }
    bool IsAllOpen() const { return _isAllOpen; }
    /// Which slots, by index, the wave turns at a step: one on each line that holds results, down a diagonal.
    static List<int> WaveSlots(int step, int resultCount);

private:
    /// Turns a slot that holds a result and is still face down; true when it did.
    bool TurnSlot(int slotIndex);

    Shared<GachaGroup> _gachaGroup;
    int _needItemId = 0;
    int _needItemCount = 0;
    List<Node*> _itemLine;
    List<Node*> _prefabItem;
    int _lastLineCount = 1;
    std::string _animationName;
    int _maxOpenCount = 0;
    int _openCount = 0;
    bool _isAllOpenAble = false;
    bool _isOneMore = false;
    bool _isAllOpen = false;
    bool _isAllOpenIng = false;
    int _indexAllOpenIng = 0;
};

/// What an opened box could give, with what it gave marked; or the fixed contents of a package.
class PopupItemGachaReward : public Popup<PopupType::ItemGachaReward> {
public:
    void InitPopup(int boxId, const List<Shared<GachaItemParamOutputData>>& rewards);
    /// The fixed contents of a package.
    void InitPopupRewardPackage(int packageId);
    void Message(Button& button) override;
};

/// The one reward of a box that turns like a reel: eight rows of four cards run past and stop with the reward in its
/// place, among decoys from the same box. It only shows; the reward is given already.
class PopupRandomReward : public Popup<PopupType::RandomReward> {
public:
    static constexpr int kRows = 8;
    static constexpr int kPerRow = 4;

    void InitPopup(int boxId, const Shared<GachaItemParamOutputData>& reward);
    void Message(Button& button) override;

    void AnimationEnd();
    void AnimationFixEnd() { _isCloseAble = true; }
    void AnimationCloseEnd();

    const std::string& CurrentClip() const { return _animationName; }
    bool IsCloseAble() const { return _isCloseAble; }

private:
    /// Starts a clip; only the finish of the clip started last is heard.
    void Play(std::string_view clip, void (PopupRandomReward::*onEnd)());
    void StartFix();

    void OnUpdate() override;

    std::string _animationName;
    void (PopupRandomReward::*_onEnd)() = nullptr;
    bool _isPlaying = false;
    bool _isFixAble = true;
    bool _isCloseAble = false;
    bool _isClosing = false;
};
