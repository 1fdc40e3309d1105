/*
 * Gives card tests their owned units, a stand to show them on, and a finger. The Own helpers put
 * an object into the shared inventory and return the same object, so a test can change it
 * afterwards and show it again. Hold, MoveTo and Release send the parts of one press in that
 * order.
 */
#pragma once

#include <gmock/gmock.h>

#include "state/game_data.h"
#include "state/inventory.h"
#include "support/game/screens.h"
#include "ui/cards/cards.h"

/// The sample tables, an empty account, and a stand for cards and lists.
class CardFixture : public ScreenTest {
protected:
    using Indexes = std::vector<std::int64_t>;

    static Node& NewStand() { return BuildLayout("<Node size='760,620'><Node name='PositionDuplicate'/></Node>"); }

    // Owning a second hero under the same index replaces the first in the inventory.
    static Shared<Character> OwnHero(std::int64_t idx, int designId, int grade = 1, int level = 1) {
        return Own(Inventory::Instance()._characterList, idx, Character::Create(designId, grade, level));
    }
    static Shared<Monster> OwnMonster(std::int64_t idx, int designId, int enchantLevel = 0) {
        return Own(Inventory::Instance()._monsterList, idx, Monster::Create(designId, enchantLevel));
    }
    static Shared<Item> OwnItem(std::int64_t idx, int designId, int count = 1, int enchantLevel = 0) {
        return Own(Inventory::Instance()._itemList, idx, DisplayItem(designId, count, enchantLevel));
    }

    static Indexes IndexesOf(const List<Shared<BaseObject>>& objects) {
        return objects.Map([](const auto& object) { return object->_idx; });
    }
    static bool Shows(const Component& owner, std::string_view path) { return owner.Find(path).IsActiveInHierarchy(); }
    static std::string TextAt(const Component& owner, std::string_view path) { return owner.Find<Label>(path).Text(); }

    // Leaves the pointer down when the time is over, so the caller can move it and has to call
    // Release. The node's position is read before time runs; the node may be destroyed during the
    // hold.
    static void Hold(const Node& node, float seconds) {
        SendInput({InputEvent::Kind::PointerDown, node.WorldPosition().Flat()});
        RunSeconds(seconds);
    }
    static void MoveTo(Vec2 point) { SendInput({InputEvent::Kind::PointerMove, point}); }
    // Lifts the finger where it last was, so that the release adds no movement.
    static void Release() { SendInput({InputEvent::Kind::PointerUp, Pointer::Instance().LastPoint()}); }

private:
    template <class Map, class Object>
    static Shared<Object> Own(Map& held, std::int64_t idx, Shared<Object> object) {
        // The object's own index and its key in the map have to agree, so both are set here.
        object->_idx = idx;
        held.Set(idx, object);
        return object;
    }
};
