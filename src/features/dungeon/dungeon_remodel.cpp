/*
 * Lays out a dungeon's family as a tree of tappable nodes and reports the chosen dungeon through a
 * callback. SetDungeonType must come first: it names each filled node after its dungeon id, and
 * focusing, marking and button presses all find nodes by that name. A separate small component
 * replays a monster's victory animation on a repeating random delay.
 */
#include "features/dungeon/dungeon_remodel.h"

#include "design/feature/dungeon/design_dungeon.h"
#include "design/feature/dungeon/design_dungeon_tech_tree.h"
#include "design/table_manager.h"
#include "foundation/util.h"
#include "ui/design_icons.h"
#include "ui/rigs/object_rig.h"
#include "ui/util_lists.h"

REGISTER_COMPONENT(DungeonRemodel);

const OrderedMap<int, int>& DungeonRemodel::Positions() const {
    const auto tree = Tables().GetDungeonTechTree(_dungeonType);
    tree->Normalize();
    return tree->_positionList;
}

void DungeonRemodel::SetDungeonType(int curDungeonID, int dungeonType, RemodelSelect callback, bool isInformation) {
    _curDungeonId = curDungeonID;
    _dungeonType = dungeonType;
    _callback = std::move(callback);
    _isInformation = isInformation;
    for (const auto& [position, dungeonId] : Positions()) SetUpPosition(position, dungeonId);
    ResetDungeon();
    // The first focus comes 0.2 seconds later and also runs the callback, so the caller hears of
    // the current dungeon without a tap.
    Delay(0.2f, &DungeonRemodel::FirstFocus);
}

void DungeonRemodel::SetUpPosition(int position, int dungeonId) {
    constexpr int kColumns = 3;
    Node& node = Show(Format("Position{0}", position), dungeonId != 0);
    if (dungeonId == 0) return;
    const DesignDungeonData& dungeon = *Tables().GetDungeon(dungeonId);
    SetDungeonIcon(dungeon, node.Find<Sprite>("Icon"));
    // Finds the first position of the row below: position 5 gives 4 / 3 * 3 + 3 + 1 = 7, so 7 to 9
    // are checked for remodelling targets.
    const int nextRow = (position - 1) / kColumns * kColumns + kColumns + 1;
    for (int below = nextRow; below < nextRow + kColumns; ++below) {
        const int target = Positions().Get(below);
        if (target > 0 && dungeon._canRemodelingDungeonIdList.Contains(target))
            View(node).Show(Format("Line{0}", below));
    }
    node.SetName(std::to_string(dungeonId));
    if (dungeonId == _curDungeonId) Highlight(node);
}

void DungeonRemodel::Highlight(Node& dungeon) {
    // Hiding comes first, so choosing the same node again leaves its image shown.
    if (_prevSelectedDungeon) View(*_prevSelectedDungeon).Hide("Img");
    _prevSelectedDungeon = &dungeon;
    View(dungeon).Show("Img");
}

void DungeonRemodel::FocusDungeon(int dungeonID) {
    if (Node* dungeon = TryFind(std::to_string(dungeonID))) {
        if (auto* scrollView = GetNode().TryGetInParents<ScrollView>()) Util::MoveScrollView(*scrollView, *dungeon);
        Highlight(*dungeon);
    }
    if (_callback) _callback(dungeonID);
}

void DungeonRemodel::ResetDungeon() {
    for (const auto& [position, dungeonId] : Positions()) {
        if (dungeonId != 0) Show(Format("{0}/NowType", dungeonId), !_isInformation && dungeonId == _curDungeonId);
    }
}

void PopupDungeonMonsterRig::ScheduleCheer() {
    // Drawn in milliseconds and divided as a float to keep the fraction: 4500 waits 4.5 seconds.
    Delay(static_cast<float>(Util::Next(3000, 6001)) / 1000, &PopupDungeonMonsterRig::Cheer);
}

void PopupDungeonMonsterRig::Cheer() {
    GetNode().Get<ObjectRig>().ChangeAnimation(ObjectRig::Animation::victory, true);
    ScheduleCheer();
}
