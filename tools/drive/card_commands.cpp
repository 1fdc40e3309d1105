// Commands that put cards and lists on the stage, each with its tool tip, without a screen of the game.

#include "design/table_manager.h"
#include "state/inventory.h"
#include "tools/drive/script.h"
#include "ui/cards/cards.h"
#include "ui/cards/lists/character_list.h"
#include "ui/cards/lists/item_list.h"
#include "ui/cards/lists/monster_list.h"
#include "ui/cards/lists/object_list_bottom.h"
#include "ui/cards/tool_tips/tool_tips.h"

namespace {

// Clears the stage for the next command: the stand of the command before is destroyed at once,
// with the cards and tool tips under it, so that two never stand there together. The handle is
// static because it has to last from one command to the next.
Node& NewCardStand(std::string_view size) {
    static Handle<Node> stand;
    if (stand) stand->DestroyNow();
    const Layout layout(XmlDocument(Format("<Panel name='Stand' size='{0}' panelDepth='100'/>", size), "stand"));
    stand = layout.Instantiate(nullptr);
    return *stand;
}

/// Raised above the stand as a popup raises its own, by its depth plus 5.
template <class T>
T& AddToolTip(Node& stand) {
    return BaseCardToolTip::AddAbove<T>(stand, 5);
}

// Whatever is neither a character nor a monster gets the item tool tip. The list command falls
// back to the item list in the same way, so the two agree for a given type.
BaseCardToolTip& AddToolTipFor(CardType type, Node& stand) {
    if (isCharacterType(type)) return AddToolTip<CharacterCardToolTip>(stand);
    if (isMonsterType(type)) return AddToolTip<MonsterCardToolTip>(stand);
    return AddToolTip<ItemCardToolTip>(stand);
}

/// One of every sample hero, monster and item.
const DriveCommand kGiveRoster("roster", [](Driver&, const DriveArguments&) {
    Inventory& inventory = Inventory::Instance();
    // The second number runs from 1 to 6 with the id: hero 5 gets 6, and hero 6 starts again at 1.
    // Entries are stored under the same number as their _idx, here and for the monsters and items
    // below.
    for (int id = 1; id <= 12; ++id) {
        const auto hero = Character::Create(id, 1 + id % 6, id);
        hero->_idx = id;
        hero->_itemSlot1 = DisplayItem(1001, 1, 2);
        inventory._characterList.Set(id, hero);
    }
    for (int id = 101; id <= 121; ++id) {
        // The second number goes round 0, 1 and 2: monster 101 gets 2, monster 102 gets 0.
        const auto monster = Monster::Create(id, id % 3);
        monster->_idx = id;
        monster->_conditionId = 1;
        inventory._monsterList.Set(id, monster);
    }
    for (const auto& [id, design] : Tables().GetDesignItem()) {
        // Takes in the designs from 1000 to 9999 and leaves out the rest of the table.
        if (id < 1000 || id >= 10000) continue;
        // Amounts from 1 to 40, so that the list shows numbers of one and of two digits: item 1039
        // comes 40 times, item 1040 once.
        const auto item = DisplayItem(id, 1 + id % 40);
        item->_idx = id;
        inventory._itemList.Set(id, item);
    }
});

// Shows the list that belongs to the card type, over what the inventory holds; run `roster` before
// it for samples to show.
const DriveCommand kShowList("list CARDTYPE LIMIT", [](Driver& driver, const DriveArguments& arguments) {
    const auto type = ParseEnum<CardType>(arguments[0]);
    Node& stand = NewCardStand("760,620");
    ObjectList* list = nullptr;
    if (isCharacterType(type)) list = &AddObjectList<CharacterList>(stand);
    if (isMonsterType(type)) list = &AddObjectList<MonsterList>(stand);
    // Reached when neither test above made a list, so every other type ends in an item list.
    if (!list) list = &AddObjectList<ItemList>(stand);
    list->_toolTipScript = AddToolTipFor(type, stand);
    list->init(type, isItemType(type) ? 7 : 5, ParseInt(arguments[1]), {});
    driver.Step();
});

// The same for the strip, which is one class for every card type; just the tool tip depends on the
// type.
const DriveCommand kShowStrip("strip CARDTYPE LIMIT", [](Driver& driver, const DriveArguments& arguments) {
    const auto type = ParseEnum<CardType>(arguments[0]);
    Node& stand = NewCardStand("1200,250");
    auto& strip = ObjectListBottom::AddTo(stand);
    strip._toolTipScript = AddToolTipFor(type, stand);
    strip.init(type, ParseInt(arguments[1]), {}, ObjectListBottom::Sort::Attack);
    driver.Step();
});

// What ID means depends on the first word: an item for sources, a skill for skill, a hero for lord
// and a monster for attributes.
const DriveCommand kShowToolTip("tool-tip sources|skill|lord|attributes ID",
                                [](Driver& driver, const DriveArguments& arguments) {
                                    Node& stand = NewCardStand("100,100");
                                    const int id = ParseInt(arguments[1]);
                                    if (arguments[0] == "sources")
                                        AddToolTip<ItemCardDropToolTip>(stand).Open(DisplayItem(id));
                                    if (arguments[0] == "lord")
                                        AddToolTip<LordCardToolTip>(stand).Open(DisplayHero(id));
                                    if (arguments[0] == "attributes")
                                        AddToolTip<MonsterAttributeStatToolTip>(stand).Open(DisplayMonster(id));
                                    if (arguments[0] == "skill") {
                                        auto& toolTip = AddToolTip<SkillCardToolTip>(stand);
                                        // Switched on before the skill is opened, so that the tool
                                        // tip opens with it in force.
                                        toolTip.EnableLevelChange(true);
                                        toolTip.OpenSkill(Tables().GetSkill(id, 1));
                                    }
                                    driver.Step();
                                });

/// A sample of the layout's card for each of its hidden badges.
template <class Card>
void AddBadgeSamples(Node& grid, const std::function<void(Card&, int number)>& set) {
    // The count of hidden badges is known only once a card has been set, so the loop makes cards
    // until one has no badge left for its number. With three hidden badges, cards 0 to 2 show one
    // each, and card 3 finds none and ends the loop.
    for (int number = 0;; ++number) {
        Card& card = AddCard<Card>(grid);
        set(card, number);
        // Looked up after `set`, which may itself show or hide badges, and anew for each card, as
        // the samples differ.
        const auto hidden = card.Find("On").Children().Where([](const Node* badge) { return !badge->IsActive(); });
        Node* badge = hidden.Get(number);
        if (!badge) return card.setCardState(false);
        badge->SetActive(true);
        for (Label* label : badge->template GetAllInChildren<Label>()) {
            // A badge whose text is filled in by the game would be blank here, so its own name
            // stands in and tells which badge it is.
            if (label->Text().empty()) label->SetText(badge->Name());
        }
    }
}

const DriveCommand kShowBadges("badges", [](Driver& driver, const DriveArguments&) {
    Node& stand = NewCardStand("100,100");
    // Both grids start at the same left edge and come out about as wide: 16 cells of 132 at scale
    // 0.6 make 1267, and 20 cells of 102 make 1224.
    const auto addGrid = [&](Vec2 cell, int columns, float top) -> Node& {
        auto& grid = stand.AddChild("Grid").Add<Grid>();
        grid.SetCell(cell);
        grid.SetColumns(columns);
        grid.GetNode().SetScale(0.6f);
        grid.GetNode().SetPosition(Vec2{-590, top});
        return grid.GetNode();
    };
    Node& units = addGrid({132, 192}, 16, 295);
    AddBadgeSamples<CharacterCard>(units, [](auto& card, int number) {
        // The remainders keep the ids among the sample heroes 1 to 12, however many badges there
        // are: number 12 is hero 1 again. The monsters below stay within 101 to 121 likewise.
        card.setCard(DisplayHero(1 + number % 12, 1 + number % 9, 10), CardType::Character_Normal);
    });
    AddBadgeSamples<MonsterCard>(units, [](auto& card, int number) {
        card.setCard(DisplayMonster(101 + number % 21, number % 3), CardType::Monster_Normal);
    });
    Node& items = addGrid({102, 104}, 20, -90);
    AddBadgeSamples<ItemCard>(items, [](auto& card, int number) {
        // Even numbers walk up from item 1001 and odd ones go round 2001 to 2005, so both ranges
        // turn up side by side: number 4 is item 1003, number 3 is item 2004.
        card.setCard(DisplayItem(number % 2 == 0 ? 1001 + number / 2 : 2001 + number % 5, 1250, 3),
                     CardType::Item_Normal);
    });
    AddBadgeSamples<ItemCharacterCard>(items, [](auto& card, int number) {
        card.setCard(DisplayHeroItem(1 + number % 12, 1 + number % 6), CardType::Item_Normal);
    });
    // The same skill on each card, so that the badge is all that differs.
    AddBadgeSamples<SkillCard>(items,
                               [](auto& card, int) { card.setCard(Tables().GetSkill(1, 1), CardType::Skill_Normal); });
    driver.Step();
});

}  // namespace
