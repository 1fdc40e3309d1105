/*
 * Drives the multi world's entry on the world chooser, the group nodes on its map and the line
 * between two stages. The entry compares the player's honour grade with a configured one and plays
 * an unlock effect, after which it redraws itself. A group node finds its design row in Init and
 * redraws its lock about once a second; its clicks go to the map popup, which calls back ShowPopup
 * or HidePopup on each listed node. Entering a group leaves its id in the game data and changes
 * the scene.
 */
#include "features/multi_world/comp_multi_world.h"

#include "app/scene_director.h"
#include "design/core/heroes/lord/design_honor.h"
#include "design/feature/multi_world/design_multi_world_group.h"
#include "design/table_manager.h"
#include "features/events/event_buff_manager.h"
#include "features/multi_world/multi_world_looks.h"
#include "features/multi_world/multi_world_popups.h"
#include "features/tutorial/tutorial.h"
#include "features/world/honor_gate.h"
#include "foundation/texts.h"
#include "foundation/util.h"
#include "state/expedition_info.h"
#include "state/game_data.h"
#include "ui/cards/cards.h"
#include "ui/cards/tool_tips/item_tool_tips.h"
#include "ui/messages/instance_msg.h"
#include "ui/motion/animation_sequence.h"
#include "ui/popup/popup_manager.h"

REGISTER_COMPONENT(CompMultiWorld);
REGISTER_COMPONENT(CompMultiWorldGroup);

namespace {

constexpr int kTextOutsideWindow = 68583;
constexpr int kTextGroupClosed = 68598;
constexpr MultiWorldLooks::RemainTextIds kNodeEndTexts{52261, 52262, 52263, 59106};
constexpr float kNodeRefresh = 1;
constexpr double kRadiansToDegrees = 180 / std::numbers::pi;

// During an expedition the points come from _expeditionInfo, otherwise from the account's own
// field. Points without a grade give index 0, which keeps the entry locked for a required index
// above 0.
int PlayerHonorIndex() {
    const GameData& account = GameData::Instance();
    const int points = account.IsExpedition() ? account._expeditionInfo->_honorPoint : account._honorPoint();
    const auto grade = Tables().GetDesignHonorByPoint(points);
    return grade ? grade->_index : 0;
}

int TryRewardBuff(const EventBuffUserValue& query) {
    return EventBuffs().GetBuffValue(EventBuff::type::up_multiworld_try_reward, query);
}

}  // namespace

// ---- The entry on the world chooser.

void CompMultiWorld::Init() {
    UpdateState();
    Button::RouteAll(GetNode(), this, &CompMultiWorld::Message);
}

void CompMultiWorld::UpdateState() {
    const int required = Tables().GameConfigInt("MENUOPEN_MULTIWORLD");
    // The required grade itself is enough: with 5 required, index 4 is locked and index 5 is open.
    // Lock and Open exclude each other, while OpenReady shows together with Open until its
    // tutorial step is complete.
    const bool isLocked = PlayerHonorIndex() < required;
    Show("Lock", isLocked);
    if (isLocked) SetText("Lock/Label", HonorGate::LockTextOfParts("MENUOPEN_MULTIWORLD", Texts::kOpensAtHonour));
    Show("Open", !isLocked);
    Show("OpenReady", !isLocked && !Tutorial::IsTutorialComplete(TutorialGroup::GoMultiWorld_Open));
    // Depends on the event buff alone, so the mark can show on a locked entry as well.
    Show("EventMark", TryRewardBuff({._isCondition = false}) > 0);
}

void CompMultiWorld::OpenGoMultiWorld() {
    Node& holder = Show("OpenEffect");
    Node& effect = holder.Find("Prefab_FX_LockOpen");
    // The redraw waits for the end of the animation: EndOpenGoMultiWorld runs as its callback.
    effect.GetOrAdd<AnimationSequence>().PlaySequence("Ani_FX_RankingOpen",
                                                      WhileAlive([this](Node& node) { EndOpenGoMultiWorld(node); }));
}

void CompMultiWorld::EndOpenGoMultiWorld(Node& effect) {
    // The entry is redrawn before the tutorial check, which therefore runs with the buttons
    // already in their new state. The effect's holder is hidden last.
    UpdateState();
    Tutorial::CheckTutorial(TutorialGroup::GoMultiWorld);
    if (Node* holder = effect.Parent()) holder->SetActive(false);
}

void CompMultiWorld::Message(Button& button) {
    const std::string& name = button.Name();
    if (name == "Open") {
        Popups().Close(PopupType::WorldMap);
        Popups().Show<PopupMultiWorldMap>().InitPopup();
    } else if (name == "OpenReady") {
        // Only sends the step; the look of the entry changes when UpdateState next runs.
        Tutorial::SendTutorial(TutorialGroup::GoMultiWorld_Open);
    }
}

// ---- A group on the map.

void CompMultiWorldGroup::Init(PopupMultiWorldMap& map, ItemCardDropToolTip* dropToolTip) {
    _popupMultiWorldMap = map;
    if (dropToolTip) _itemDropToolTip = *dropToolTip;
    // _multiWorldGroupId must be set before Init, because the row found here feeds the name, the
    // pictures, the lock and the panel. Without a row UpdateState does nothing.
    _designMultiWorldGroup = TableManager::Get<DesignMultiWorldGroup>().GetData(_multiWorldGroupId);
    if (_designMultiWorldGroup) {
        const DesignMultiWorldGroupData& group = *_designMultiWorldGroup;
        const std::string atlas = group._groupImageFolder + group._groupImageAtlas;
        SetText("MultiWorldGroup/Name", Tables().String(group._groupName));
        SetSprite("MultiWorldGroup/Icon", atlas, group._groupImageIcon);
        SetSprite("MultiWorldGroup/Lock/Icon", atlas, group._groupImageIcon);
    }
    Button::RouteAll(GetNode(), this, &CompMultiWorldGroup::Message);
    UpdateState();
}

void CompMultiWorldGroup::OnUpdate() {
    // Adds up frame time, so a window that opens or closes while the map is up shows within about
    // a second. Time beyond the second is dropped: at 1.02 the count restarts from 0, not from
    // 0.02.
    _sinceUpdate += Time().delta;
    if (_sinceUpdate < kNodeRefresh) return;
    _sinceUpdate = 0;
    UpdateState();
}

// Null both for an empty path and for a path that finds nothing, so callers test the result.
Node* CompMultiWorldGroup::Panel() const { return _popup.empty() ? nullptr : GetNode().TryFind(_popup); }

// Reads the lock off the node instead of working out the window again, so the answer is as recent
// as the last UpdateState. A node without a lock counts as unlocked.
bool CompMultiWorldGroup::IsLocked() const {
    const Node* lock = TryFind("MultiWorldGroup/Lock");
    return lock && lock->IsActive();
}

void CompMultiWorldGroup::UpdateState() {
    if (!TryFind("MultiWorldGroup/Lock") || !_designMultiWorldGroup) return;
    const DesignMultiWorldGroupData& group = *_designMultiWorldGroup;
    // A group switched off in its row is locked whatever its dates say, and loses its name too;
    // one that is merely outside its window keeps the name.
    if (!group._isOpen) {
        Show("MultiWorldGroup/Lock", true);
        Show("MultiWorldGroup/Name", false);
        return;
    }
    const bool isOpen = group.IsOpen(Util::GetCurrentTime());
    Show("MultiWorldGroup/Lock", !isOpen);
    Show("MultiWorldGroup/Name", true);
    // The panel offers the way in, so it must not stay up once the window has closed.
    if (!isOpen) HidePopup();
    Show("MultiWorldGroup/EventMark", TryRewardBuff({._worldId = _multiWorldGroupId}) > 0);
}

void CompMultiWorldGroup::ShowPopup() {
    Node* panel = Panel();
    if (!panel) return;
    // The panel is filled on its first showing only. Later calls just flip its visibility, so a
    // second click on the same group closes it.
    if (!_popupInit && _designMultiWorldGroup) {
        const DesignMultiWorldGroupData& group = *_designMultiWorldGroup;
        // An end in 2499 gets a count-down; one in 2500 or later counts as never and gets none.
        const bool isEnding = group._endDate.Year() < MultiWorldLooks::kNeverEndingYear;
        Node& limit = View(*panel).Show("LimitTime", isEnding);
        if (isEnding) MultiWorldLooks::ShowRemainTime(limit, group._endDate, kNodeEndTexts);
        Node& grid = panel->Find("Reward");
        grid.DestroyChildren();
        for (int i = 0; i < group._tryRewardType.Count(); ++i) {
            // The two lists run in step: value i belongs to type i.
            auto item = DisplayItem(group._tryRewardType[i], group._tryRewardValue.Get(i));
            item->_isCondition = true;
            ShowItemCard(grid.AddChild("Reward"), item, CardType::Item_Normal_Simple, _itemDropToolTip.Get());
        }
        grid.Get<Grid>().Reposition();
        _popupInit = true;
    }
    panel->SetActive(!panel->IsActive());
}

void CompMultiWorldGroup::HidePopup() {
    if (Node* panel = Panel()) panel->SetActive(false);
}

void CompMultiWorldGroup::Message(Button& button) {
    if (button.Name() == "Button_Enter") {
        // Must be stored before the scene changes, since WWWGetMultiWorld reads the group from
        // here.
        GameData::Instance()._multiWorldGroupId = _multiWorldGroupId;
        return SceneDirector::ChangeScene("MultiWorld", SceneDirector::LoadingType::Fade);
    }
    if (!_designMultiWorldGroup) return;
    // The lock is up in both refusals, so _isOpen has to be asked first for the player to get the
    // right words.
    if (!_designMultiWorldGroup->_isOpen) return ToastTop(kTextGroupClosed);
    if (IsLocked()) return ToastTop(kTextOutsideWindow);
    // Goes through the map and not straight to this node's ShowPopup, so that the other groups'
    // panels close.
    if (_popupMultiWorldMap) _popupMultiWorldMap->ShowPopup(_multiWorldGroupId);
}

// ---- The line between two stages.

namespace MultiWorldStageLine {

float AngleTowards(Vec3 from, Vec3 to) {
    // With x passed before y the angle is measured from straight up, and the minus makes turns to
    // the left positive. A target straight above gives 0, one to the right -90 and one to the left
    // 90.
    return static_cast<float>(std::atan2(to.x - from.x, to.y - from.y) * -kRadiansToDegrees);
}

void UpdateLine(Node* line, const Node* target) {
    if (!line || !target) return;
    const Vec3 from = line->WorldPosition();
    const Vec3 to = target->WorldPosition();
    line->SetRotation(AngleTowards(from, to));
    if (auto* sprite = line->TryGet<Sprite>()) {
        constexpr float kLength = 200, kOverhang = 100;
        const float distance = std::hypot(to.x - from.x, to.y - from.y) / Camera::kUnit;
        // The height grows with the distance plus a fixed overhang: a distance of 1.5 gives 300 +
        // 100 = 400. A node without a sprite is still turned, but not stretched.
        sprite->SetHeight(std::trunc(distance * kLength) + kOverhang);
    }
}

}  // namespace MultiWorldStageLine
