/*
 * Shows a found dungeon from its design row and starts what the player decides to do with it.
 * InitPopup looks up the area and the design, draws the header, gauges or visitors, yields and
 * guards, and ends with Guide, which may start a tutorial or a scenario. Message leads on to the
 * battle popup, a cancel request or the destroy popup. Both popup types run this same code and
 * differ through IsFortress. The design must exist for the popup to stay open, while the area may
 * be absent.
 */
#include "features/dungeon/popup_dungeon_occupy.h"

#include <climits>

#include "battle/flow/popup_battle.h"
#include "design/core/monsters/design_monster.h"
#include "design/feature/dungeon/design_dungeon.h"
#include "design/feature/dungeon/design_dungeon_grade.h"
#include "design/feature/dungeon/design_relic_type.h"
#include "design/feature/dungeon/design_resource_type.h"
#include "design/feature/story/design_scenario.h"
#include "design/table_manager.h"
#include "features/book/popup_book_dungeon.h"
#include "features/dungeon/dungeon_endpoints.h"
#include "features/dungeon/dungeon_views.h"
#include "features/dungeon/popup_dungeon_destroy.h"
#include "features/tutorial/scenario.h"
#include "features/tutorial/tutorial.h"
#include "features/world/map/world_manager.h"
#include "features/world/world_scene.h"
#include "model/monster.h"
#include "state/inventory.h"
#include "ui/cards/cards.h"
#include "ui/cards/tool_tips/item_tool_tips.h"
#include "ui/cards/tool_tips/skill_card_tool_tip.h"
#include "ui/messages/instance_msg.h"
#include "ui/messages/msg_box.h"
#include "ui/popup/popup_manager.h"

// The first word is the area and the second the dungeon's design. A missing word counts as 0.
REGISTER_POPUP_WITH(PopupDungeonOccupy, [](PopupDungeonOccupy& popup, const auto& words) {
    popup.InitPopup(ParseInt(words.Get(0, "0")), ParseInt(words.Get(1, "0")));
});
REGISTER_POPUP_WITH(PopupDungeonFortressOccupy, [](PopupDungeonFortressOccupy& popup, const auto& words) {
    popup.InitPopup(ParseInt(words.Get(0, "0")), ParseInt(words.Get(1, "0")));
});

List<Shared<Monster>> FoundDungeonGuards(const DesignDungeonData& design) {
    List<Shared<Monster>> guards;
    for (const int monsterId : design._defaultMonsterList) {
        const auto row = TableManager::Get<DesignMonster>().GetMonster(monsterId);
        // A guard without a design row is left out, so the list can be shorter than
        // _defaultMonsterList. The popup therefore counts its cells from this list.
        if (!row) continue;
        auto monster = Monster::Create(monsterId, row->_enchantLevel, row->_skillLevel);
        monster->_isCondition = true;
        guards.Add(monster);
    }
    return guards;
}

void FoundDungeon::InitPopup(int worldId, int dungeonId) {
    _worldId = worldId;
    _world = Inventory::Instance().GetWorld(worldId);
    _designDungeon = Tables().GetDungeon(dungeonId);
    // Leaving here keeps the drawing code below from ever meeting a null design.
    if (!_designDungeon) return CloseNow();
    _itemInfo = &Find("ItemInfo");
    // The tool tips are made once and kept, so running InitPopup again on the same popup does not
    // stack new ones. They must exist before the yields and guards are drawn, as both are handed
    // one.
    if (!_itemDropToolTip) {
        _itemDropToolTip = &BaseCardToolTip::AddAbove<ItemCardDropToolTip>(GetNode(), 5);
        _skillToolTip = &BaseCardToolTip::AddAbove<SkillCardToolTip>(GetNode());
    }
    ShowDungeonHeader(GetNode(), *_designDungeon, FallenMark::Shown);

    // One of the two panels is shown: gauges for a normal dungeon, visitors for a fortress or any
    // other kind. The gauges are drawn at level 0, since nobody has extended the dungeon yet.
    const bool isGauged = !IsFortress() && _designDungeon->_type == DungeonKind::Normal;
    Show("Stats/Gauges", isGauged);
    Show("Stats/VisitorInfo", !isGauged);
    if (isGauged)
        ShowDungeonStars(Find("Stats/Gauges"), *_designDungeon, 0);
    else
        ShowDungeonVisitors(Find("Stats/VisitorInfo/Grid"), *_designDungeon);
    ChangeProduction(Production::Resource);

    const List<Shared<Monster>> monsters = FoundDungeonGuards(*_designDungeon);
    Find<Grid>("Monsters/Grid").Show(monsters.Count(), Find("Prefab_Guard"), [&](Node& cell, int index) {
        ShowMonsterCard(cell.Find("Card"), monsters[index], CardType::Monster_DugeonOccupy, _skillToolTip.Get());
    });
    // Beside the icon's badge, the dungeon's popup marks the fallen event once more; the fortress's does not.
    Show("Fallen", !IsFortress() && Tables().CheckDungeonFallenEvent(_designDungeon->_index));
    Guide();
}

void FoundDungeon::ChangeProduction(Production production) {
    // Pressing the open tab again draws nothing. The starting value Size matches neither tab, so
    // the first call gets through.
    if (production == _curProduction) return;
    _curProduction = production;
    const bool isResource = production == Production::Resource;
    View info(*_itemInfo);
    info.SetSprite("Tabs/Resource", isResource ? "tab-on" : "tab-off");
    info.SetSprite("Tabs/Relic", isResource ? "tab-off" : "tab-on");
    const Color grey{128 / 255.0f, 128 / 255.0f, 128 / 255.0f, 1};
    info.SetColor("Tabs/Resource/Label", isResource ? Color::White() : grey);
    info.SetColor("Tabs/Relic/Label", isResource ? grey : Color::White());
    const auto grade = _designDungeon->GetDesignDungeonGrade();
    // Without a grade row the dungeon cannot grow here, and its reach equals its base. With base
    // 10, growth 3 and _maxExtend 5 the reach passed on below is 10 + 5 * 3 = 25.
    const int maxExtend = grade ? grade->_maxExtend : 0;
    const int base = isResource ? _designDungeon->_resource : _designDungeon->_relic;
    const int grow = isResource ? _designDungeon->_growResource : _designDungeon->_growRelic;
    const DungeonYields* yields = nullptr;
    // The pointer refers to the list inside the design row, not to a copy, so it relies on the row
    // outliving the local type. It stays null when the dungeon has no such type.
    if (const auto type = isResource ? Tables().GetResourceType(_designDungeon->_resourceType) : nullptr)
        yields = &type->_resourceList;
    if (const auto type = isResource ? nullptr : Tables().GetRelicType(_designDungeon->_relicType))
        yields = &type->_relicList;
    // No producer is asked for: only what the dungeon reaches by extending counts.
    ShowDungeonYields(info.GetNode().Find("Slots"), yields,
                      {base, base + maxExtend * grow, INT_MAX, isResource, CardType::Item_DungeonOccupy},
                      _itemDropToolTip.Get());
}

// The tutorial goes first, and scenarios are tried only when CheckTutorial returns false. Of those
// tied to this dungeon, just the ones whose last step is DungeonFind are tried, up to the first
// that CheckScenario accepts.
void FoundDungeon::Guide() {
    const TutorialGroup group = IsFortress() ? TutorialGroup::FindDungeonFortress : TutorialGroup::FindDungeon;
    if (Tutorial::CheckTutorial(group)) return;
    for (const int scenario : Tables().getScenarioListFromDungeonID(_designDungeon->_index)) {
        const auto last = Tables().getScenarioLastStep(scenario);
        if (!last || last->_type != DesignScenarioData::Type::DungeonFind) continue;
        if (Scenario::CheckScenario(scenario, _designDungeon->_index)) return;
    }
}

void FoundDungeon::Message(Button& button) {
    const std::string& name = button.Name();
    if (name == "Close") {
        WorldScene::IfMap(&WorldManager::OpenEffectAfter, 0.4f);
        return Close();
    }
    if (name == "Resource") return ChangeProduction(Production::Resource);
    if (name == "Relic") return ChangeProduction(Production::Relic);
    if (name == "DungeonBook") {
        if (IsFortress()) return Popups().Show<PopupBookFortress>().InitPopup(_designDungeon->_index, false, false);
        return Popups().Show<PopupBookDungeon>().InitPopup(_designDungeon->_index, false, false);
    }
    // Without the area in the inventory nothing can be done to the find.
    if (!_world) return;
    if (name == "Occupy") return Occupy();
    if (name == "Cancel") {
        constexpr int kTextGiveUp = 53530;
        // The answer comes later, when the popup may be gone, so the callback that captures this
        // is wrapped in WhileAlive.
        MsgBox::Ask(kTextGiveUp, WhileAlive([this] { OnOccupyCancel(); }));
        return;
    }
    if (name == "Destroy")
        Popups().Show<PopupDungeonDestroy>().InitPopup(_world->_idx, _worldId, _designDungeon->_index);
}

void FoundDungeon::OnOccupyCancel() {
    // Tested again because this method is public and can be reached without going through Message.
    if (_world) WWWCancelOccupyDungeon::Send(*_world);
}

void FoundDungeon::Occupy() {
    constexpr int kTextDungeonLimit = 53543;
    const Inventory& inventory = Inventory::Instance();
    // The limit is checked before the battle opens, and a full count is refused: with a limit of
    // 5, owning 4 goes on and owning 5 stops here.
    if (inventory.GetDungeonCount() >= inventory.GetMaxDungeonCount()) return ToastTop(kTextDungeonLimit);
    // The battle gets the design's monster ids, not the Monster objects made for the cards, so a
    // guard skipped there is still in this list.
    Popups().Show<PopupBattle>().InitPopup(_worldId, _designDungeon->_defaultMonsterList,
                                           BattleType::Battle_Occupy_Dungeon, _designDungeon->_index, 0, {}, {});
}
