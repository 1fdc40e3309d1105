/*
 * Shows a found boss's name and victory pose while an encounter animation plays, then hands over
 * to the next step. InitPopup fills the labels and rig from the area's record and starts the
 * animation, whose end calls EndAni. The world id and the origin flag stored at the start decide
 * there what follows.
 */
#include "battle/flow/popup_boss_encounter.h"

#include "design/core/monsters/design_monster.h"
#include "design/table_manager.h"
#include "features/world/explore/popup_find_monster.h"
#include "features/world/report/popup_search_report.h"
#include "state/game_data.h"
#include "state/inventory.h"
#include "state/records/world.h"
#include "ui/motion/animation_sequence.h"
#include "ui/popup/popup_manager.h"
#include "ui/rigs/object_rig.h"

REGISTER_POPUP(PopupBossEncounter);

namespace {

constexpr int kTextAppears = 53760;
constexpr int kTextFieldBossAppears = 1912;

/// The monsters of the event that the area is running, if it runs one.
List<int> EventMonstersOf(int worldId) {
    // An area without a running event gives an empty list, so no world boss passes as a field boss
    // through it.
    Shared<MonsterEventData> event;
    if (!GameData::Instance().GetEventMonsterData(worldId, event)) return {};
    Shared<DesignMonsterEventGroupData> lastRow;
    return Tables().GetMonsterEventIdList(event->_eventId, lastRow);
}

}  // namespace

void PopupBossEncounter::InitPopup(int worldID, bool isSearchReport) {
    using enum MonsterBossType;
    _worldID = worldID;
    _isSearchReport = isSearchReport;
    const List<int> eventMonsters = EventMonstersOf(worldID);
    const auto world = Inventory::Instance().GetWorld(worldID);
    const auto boss = TableManager::Get<DesignMonster>().GetMonster(world->_findMonsterId);

    const std::string name = Tables().String(boss->_name);
    SetText("NameLabel", Format(Tables().String(kTextAppears), name));
    // A world boss gets the field boss text only while the area's event lists it; otherwise it is
    // announced like an ordinary boss.
    const bool isFieldBoss =
        boss->_isBoss == FieldBoss || (boss->_isBoss == WorldBoss && eventMonsters.Contains(boss->_index));
    SetText("NameLabel/NameLabel_1", Format(Tables().String(isFieldBoss ? kTextFieldBossAppears : kTextAppears), name));

    ObjectRig& figure = ObjectRig::Create(Find("camera_axis/BossPosition"));
    figure.Init(boss->_rigFolder, boss->_rigData, boss->GetRigSkinName(), ObjectRig::Animation::victory,
                Find<Widget>("NameLabel"));
    figure.SetRenderQValue(-1);
    // The callback is bound to this popup's life, since EndAni uses its members.
    GetNode().Add<AnimationSequence>().PlaySequence("Ani_BossEncounter", WhileAlive([this](Node&) { EndAni(); }));
}

void PopupBossEncounter::EndAni() {
    Close();
    if (!_isSearchReport) {
        // The area is looked up again by its id, so the popup gets the record as it stands after
        // the animation.
        Popups().Show<PopupFindMonster>().InitPopup(Inventory::Instance().GetWorld(_worldID));
    } else {
        Popups().IfOpen(&PopupSearchReport::ShowGeneralStoreAppear);
    }
}

void PopupBossEncounter::Message(Button& button) {
    if (button.Name() == "Close") Close();
}
