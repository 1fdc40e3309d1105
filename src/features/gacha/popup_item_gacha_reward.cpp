/*
 * Runs three popups for what item gachas and boxes give. PopupItemGachaResult lays the results
 * face down in lines of slots, turns them by touch or in a diagonal wave, and offers another pull
 * once all are turned. PopupItemGachaReward lists the contents of a box or package and marks what
 * was not received. PopupRandomReward shows a box as a reel and moves through its clips with Play
 * and OnUpdate, each clip naming the method that follows it. The last two pass the turn back to an
 * open hero result popup when they close, if `_gachaToMailIdx` is set.
 */
#include "features/gacha/popup_item_gacha_reward.h"

#include "app/scene_director.h"
#include "design/core/items/design_item.h"
#include "design/core/items/design_item_grade.h"
#include "design/core/items/design_item_reward_group.h"
#include "design/table_manager.h"
#include "features/gacha/gacha_endpoints.h"
#include "features/gacha/gacha_manager.h"
#include "features/gacha/popup_shop_gatcha.h"
#include "features/heroes/popup_character_10_gacha_result.h"
#include "foundation/util.h"
#include "model/item.h"
#include "net/content/res_manager.h"
#include "platform/animation/clip.h"
#include "state/game_data.h"
#include "ui/cards/cards.h"
#include "ui/motion/animation_sequence.h"
#include "ui/popup/popup_manager.h"

// Scripts name each result by its design id.
REGISTER_POPUP_WITH(PopupItemGachaResult, [](PopupItemGachaResult& popup, const auto& words) {
    popup.InitPopup(words.Map([](const std::string& designId) { return DisplayItem(ParseInt(designId)); }));
});
// Scripts name the box and what it gave, each as ID:COUNT; or "package" and the package.
REGISTER_POPUP_WITH(PopupItemGachaReward, [](PopupItemGachaReward& popup, const auto& words) {
    if (words.empty()) return;
    if (words[0] == "package") return popup.InitPopupRewardPackage(ParseInt(words.Get(1, "0")));
    List<Shared<GachaItemParamOutputData>> rewards;
    // The first word is the box, so the rewards start at the second. "501:3" means three of item
    // 501, and "501" alone means one.
    for (int i = 1; i < words.Count(); ++i) {
        const List<std::string> pair = Split(words[i], ':');
        auto reward = MakeShared<GachaItemParamOutputData>();
        reward->_itemId = ParseInt(pair.Get(0, "0"));
        reward->_itemCount = ParseInt(pair.Get(1, "1"));
        rewards.Add(reward);
    }
    popup.InitPopup(ParseInt(words[0]), rewards);
});
// Scripts name the box and the item that it gave.
REGISTER_POPUP_WITH(PopupRandomReward, [](PopupRandomReward& popup, const auto& words) {
    auto reward = MakeShared<GachaItemParamOutputData>();
    reward->_itemId = ParseInt(words.Get(1, "0"));
    reward->_itemCount = 1;
    popup.InitPopup(ParseInt(words.Get(0, "0")), reward);
});

namespace {

constexpr std::string_view kSlotName = "Prefab_ItemGachaItem";

}  // namespace

void PopupItemGachaResult::InitPopup(const List<Shared<Item>>& resultList) {
    // Everything counted or collected is reset first, because slots are appended below and old
    // ones would shift the indices.
    _isAllOpenAble = _isAllOpen = _isAllOpenIng = false;
    _indexAllOpenIng = 0;
    _openCount = 0;
    _itemLine.clear();
    _prefabItem.clear();
    _lastLineCount = 1;

    // The gacha of the pull just made, whose current cost is kept for "Onemore". Without a group
    // that button does nothing.
    _gachaGroup = ItemGachaManager::Instance().GetGachaGroup(GameData::Instance()._gachaId);
    if (_gachaGroup) _gachaGroup->GetCurrentNeedItem(_needItemId, _needItemCount);
    FillText("Onemore/Cost", _needItemCount);
    if (const auto item = Tables().GetDesignItem(_needItemId))
        ResManager::SetAtlasAuto(Find<Sprite>("Onemore/ButtonImg/Icon"), *item);
    // Both come back in SetAllOpen, when the last result has been turned.
    for (const char* name : {"Onemore", "Close"}) Hide(name);
    Show("AllOpen");

    Node& lines = Find("ItemLine_Group");
    // The nodes are named from 1. Slots are appended line by line, so an index in `_prefabItem` is
    // line times kSlotsPerLine plus column, the numbering that TurnSlot, WaveSlots and Message
    // share.
    for (int n = 1; n <= lines.Children().Count(); ++n) {
        Node& line = lines.Find(Format("ItemLine{0}", n));
        line.SetActive(false);
        _itemLine.Add(&line);
        // A line shows whole: its slots without a result lie face down, as laid out, and are never turned.
        for (int column = 1; column <= kSlotsPerLine; ++column)
            _prefabItem.Add(&line.Find(Format("{0}{1}", kSlotName, column)));
    }
    // Only the results that find a slot are to be turned, or the end would never come.
    int placed = 0;
    for (const auto& item : resultList) {
        const int line = placed / kSlotsPerLine;
        // Stops rather than skips, so the filled slots are exactly 0 to `placed` - 1, the range
        // that TurnSlot accepts.
        if (placed >= kMostShown || line >= _itemLine.Count() || !item) break;
        _itemLine[line]->SetActive(true);
        Node& slot = *_prefabItem[placed];
        ShowItemCard(slot.Find("Open/Prefab_ItemCard"), item, CardType::Item_Normal_Simple);
        const auto design = item->getDesignData();
        const auto grade = design ? Tables().GetDesignItemGrade(design->_grade) : nullptr;
        if (grade)
            ResManager::SetAtlas(slot.Find<Sprite>("StartFx/ItemRank"), grade->_folder, grade->_atlas, grade->_image);
        ++placed;
    }
    _maxOpenCount = placed;
    // Rounded up: with five slots to a line, 7 results take (7 + 4) / 5 = 2 lines. No results
    // still give 1, as the number becomes part of the start animation's name.
    _lastLineCount = std::max(1, (placed + kSlotsPerLine - 1) / kSlotsPerLine);
    for (Node* line : _itemLine) line->Get<Grid>().Reposition();
    Find<Grid>("ItemLine_Group").Reposition();
    Delay(0.1f, &PopupItemGachaResult::GridReposition);
}

// Runs a moment after InitPopup, lays the lines out once more and then starts the animation made
// for that number of lines.
void PopupItemGachaResult::GridReposition() {
    Find<Grid>("ItemLine_Group").Reposition();
    _animationName = Format("Ani_ItemGacha_Start{0}", _lastLineCount);
    GetNode().GetOrAdd<AnimationSequence>().PlaySequence(_animationName,
                                                         WhileAlive([this](Node&) { OnAniStartEnd(); }));
}

// True only if this call turned the slot. A slot already open is refused, so `_openCount` counts
// each slot once, however touches and the wave overlap.
bool PopupItemGachaResult::TurnSlot(int slotIndex) {
    if (slotIndex < 0 || slotIndex >= _maxOpenCount || slotIndex >= _prefabItem.Count()) return false;
    Node& slot = *_prefabItem[slotIndex];
    if (slot.Find("Open").IsActive()) return false;
    View(slot).Show("Open");
    View(slot).Hide("StartFx");
    ++_openCount;
    return true;
}

// The slots of one wave step, each line starting a step after the one above. With five slots to a
// line and 10 results, step 0 gives 0, step 1 gives 1 and 5, and step 5 gives 0 and 9. The wrapped
// 0 is already open by then, and TurnSlot refuses it.
List<int> PopupItemGachaResult::WaveSlots(int step, int resultCount) {
    List<int> slots;
    const int lastLine = (resultCount - 1) / kSlotsPerLine;
    for (int line = 0; line <= std::min(lastLine, step); ++line) {
        const int slot = kSlotsPerLine * line + (step - line) % kSlotsPerLine;
        // The last line may be partly filled, so slots past the results are dropped.
        if (slot < resultCount) slots.Add(slot);
    }
    return slots;
}

// Turns one wave and calls itself again after a delay until all results are open. Slots touched
// beforehand already count, so the wave may end early; without results it ends at once.
void PopupItemGachaResult::UpdateAllOpen() {
    _isAllOpenIng = true;
    for (const int slot : WaveSlots(_indexAllOpenIng, _maxOpenCount)) TurnSlot(slot);
    ++_indexAllOpenIng;
    if (_openCount < _maxOpenCount) return Delay(kWaveStep, &PopupItemGachaResult::UpdateAllOpen);
    SetAllOpen();
}

void PopupItemGachaResult::SetAllOpen() {
    // Both the wave and a touch on the last slot can lead here, but the buttons change over once.
    if (_isAllOpen) return;
    _isAllOpen = true;
    Hide("AllOpen");
    Show("Onemore");
    Show("Close");
}

void PopupItemGachaResult::Message(Button& button) {
    const std::string& name = button.Name();
    // Leaves the scene for the shop instead of just closing the popup.
    if (name == "No" || name == "Close")
        return SceneDirector::ChangeScene("Shop", SceneDirector::LoadingType::FadeEffect);
    if (name == "AllOpen") {
        // Works only once the slots may be turned, and not while a wave is running, since a second
        // one would advance the same index.
        if (_isAllOpenAble && !_isAllOpen && !_isAllOpenIng) UpdateAllOpen();
        return;
    }
    if (name == "Onemore") {
        // The check uses the item and count read in InitPopup, the same cost that the button
        // displays. "Onemore" is a paid pull, hence false for free.
        if (_isOneMore || !_gachaGroup ||
            !PopupShopGatchaConfirm::GachaCheck(*_gachaGroup, false, _needItemId, _needItemCount))
            return;
        // Set before sending, so that another press does not send a second pull.
        _isOneMore = true;
        return SendPull<WWWGachaItem>(*_gachaGroup, false, _needItemId, button);
    }
    // Single touches are ignored during the wave.
    if (!name.starts_with(kSlotName) || _isAllOpenIng) return;
    // Every line has slots of the same names: the pressed node tells which one it is.
    const auto slot = std::ranges::find(_prefabItem, &button.GetNode());
    if (slot == _prefabItem.end()) return;
    // The distance from the first slot is the index that TurnSlot expects.
    if (TurnSlot(static_cast<int>(slot - _prefabItem.begin())) && _openCount >= _maxOpenCount) SetAllOpen();
}

// What a box holds.

void PopupItemGachaReward::InitPopup(int boxId, const List<Shared<GachaItemParamOutputData>>& rewards) {
    Grid& grid = Find<Grid>("Reward/ScrollView/Grid");
    grid.GetNode().DestroyChildren();
    for (const auto& row : TableManager::Get<DesignItemRewardGroup>().Get(boxId)) {
        // A reward matches a row only if both item and amount agree, so the same item in another
        // amount counts for another row.
        const auto received = std::ranges::count_if(rewards, [&](const auto& reward) {
            return reward && reward->_itemId == row->_itemId && reward->_itemCount == row->_itemValue;
        });
        // The amount is multiplied by how often it was received: 100 received three times shows
        // 300. A row not received shows its plain 100 and is marked below. The 64-bit product
        // keeps large amounts from overflowing an int.
        const std::int64_t shown = std::int64_t{row->_itemValue} * std::max<std::int64_t>(received, 1);
        ItemCard& card = AddCard<ItemCard>(grid.GetNode());
        card.setCard(DisplayItem(row->_itemId, shown), CardType::Item_ItemGachaReward);
        if (received == 0) card.setProhibition(true, -1);
    }
    grid.Reposition();
}

void PopupItemGachaReward::InitPopupRewardPackage(int packageId) {
    Grid& grid = Find<Grid>("Reward/ScrollView/Grid");
    grid.GetNode().DestroyChildren();
    for (const auto& row : TableManager::Get<DesignItemRewardGroup>().Get(packageId)) {
        ItemCard& card = AddCard<ItemCard>(grid.GetNode());
        card.setCard(DisplayItem(row->_itemId, row->_itemValue), CardType::Item_mail);
        // A package is listed without any received rewards, so all cards get the mark that
        // InitPopup gives to rows not received.
        card.setProhibition(true, -1);
    }
    grid.Reposition();
}

void PopupItemGachaReward::Message(Button& button) {
    if (button.Name() != "Close") return;
    // The hero result popup continues before this one closes; IfOpen addresses whichever of the
    // two kinds is open.
    if (GameData::Instance()._gachaToMailIdx > 0) {
        Popups().IfOpen(&PopupCharacterGachaResult::OnBtnShow);
        Popups().IfOpen(&PopupCharacter10GachaResult::OnBtnShow);
    }
    Close();
}

// A box that turns like a reel.

void PopupRandomReward::InitPopup(int boxId, const Shared<GachaItemParamOutputData>& reward) {
    using Rows = DesignItemRewardGroup::Rows;
    Rows fakes, others;
    // Splits the box's rows into near misses and the rest for the places of the reel. `reward`
    // must not be null, as its item id is read here.
    TableManager::Get<DesignItemRewardGroup>().Get(boxId, kRows * kPerRow, reward->_itemId, fakes, others);
    // Takes rows from the front and removes them, so that no row is used twice; null when the list
    // is used up.
    const auto take = [](Rows& rows) -> DesignItemRewardGroup::Row {
        if (rows.empty()) return nullptr;
        auto row = rows.front();
        rows.erase(rows.begin());
        return row;
    };
    Node& group = Find("Reveal/RewardList/RewardAni_Group");
    for (int line = 1; line <= kRows; ++line) {
        for (int position = 1; position <= kPerRow; ++position) {
            Node& holder = group.Find(Format("RewardAni_Item{0}/{1}", line, position));
            const bool isReward = line == 7 && position == 4;
            const bool isNearMiss = (line == 7 && (position == 2 || position == 3)) || (line == 8 && position <= 2);
            Shared<Item> shown;
            if (isReward) {
                shown = DisplayItem(reward->_itemId, reward->_itemCount);
            } else {
                // When the near misses run out, their places are filled from the other rows.
                const auto row = isNearMiss && !fakes.empty() ? take(fakes) : take(others);
                if (row) shown = DisplayItem(row->_itemId, row->_itemValue);
            }
            // A box without enough to show leaves its places empty rather than showing blank cards.
            holder.SetActive(shown != nullptr);
            if (shown) ShowItemCard(holder, shown, CardType::Item_Reward).setProhibition(false);
        }
    }
    Play("Ani_RandomReward", &PopupRandomReward::AnimationEnd);
}

// The state is set even if the clip or its player is missing. OnUpdate then finds nothing playing
// and calls `onEnd` at the next update, so the popup moves on instead of waiting forever.
void PopupRandomReward::Play(std::string_view clip, void (PopupRandomReward::*onEnd)()) {
    _animationName = clip;
    _onEnd = onEnd;
    _isPlaying = true;
    if (ClipPlayer* player = Find("Reveal").TryGet<ClipPlayer>(); player && player->GetClip(_animationName)) {
        player->Play(_animationName);
    }
}

void PopupRandomReward::OnUpdate() {
    if (!_isPlaying) return;
    const ClipPlayer* player = Find("Reveal").TryGet<ClipPlayer>();
    if (player && player->IsPlaying(_animationName) && player->NormalizedTime(_animationName) < 1) return;
    // Cleared before the callback, which may start the next clip through Play; clearing it
    // afterwards would stop that clip from being followed.
    _isPlaying = false;
    (this->*_onEnd)();
}

// Entered by a touch during the reel or by the reel's end, whichever comes first. Dropping
// `_isFixAble` at once keeps it to a single run.
void PopupRandomReward::StartFix() {
    _isFixAble = false;
    Play("Ani_RandomReward_Fix", &PopupRandomReward::AnimationFixEnd);
}

void PopupRandomReward::AnimationEnd() {
    if (_isFixAble) StartFix();
}

// Which button was pressed does not matter, only the stage. StartFix already changes
// `_animationName`, so the second condition can hold in the same press; `_isCloseAble` then
// decides whether that press also closes.
void PopupRandomReward::Message(Button&) {
    if (_isFixAble && _animationName == "Ani_RandomReward" && _isPlaying) StartFix();
    if (_isCloseAble && !_isClosing && _animationName == "Ani_RandomReward_Fix") {
        // Keeps further presses from starting the closing clip again.
        _isClosing = true;
        Play("Ani_RandomReward_Close", &PopupRandomReward::AnimationCloseEnd);
    }
}

// Runs when the closing clip has ended, and lets an open hero result popup continue before this
// one goes.
void PopupRandomReward::AnimationCloseEnd() {
    if (GameData::Instance()._gachaToMailIdx > 0) {
        Popups().IfOpen(&PopupCharacterGachaResult::OnBtnShow);
        Popups().IfOpen(&PopupCharacter10GachaResult::OnBtnShow);
    }
    Close();
}
