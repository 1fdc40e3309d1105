#pragma once

#include "model/base_object.h"

/// Warns the player before valuable heroes, monsters or items are sold or used up.
class CheckDeleteObject {
public:
    /// Each value is the id of its warning text.
    enum class eCheckType {
        none = 0,
        enchantCharacter = 103302,
        enchantSkillCharacter = 103303,
        overGrade = 103304,
        equipItem = 103305,
        enchantMonster = 103306,
        enchantSkillMonster = 103307,
        pvpPartyCharacter = 103308,
        pvpPartyMonster = 103309,
        leader = 63305,
        enchantItem = 103310,
        magicItem = 103311,
        specialSkill = 103421,
        size = 103422,
    };
    using Objects = List<Shared<BaseObject>>;
    /// Hears true to go ahead, and false when the player cancels.
    using ConfirmDeleage = std::function<void(bool)>;

    /// Calls `del` at once when there is nothing to warn of, and otherwise asks the player. `pivotObject` is what the
    /// objects are fed to, if anything.
    static void Check(const Objects& deleteObjectList, const Shared<BaseObject>& pivotObject, ConfirmDeleage del);
    template <class T>
    static void Check(const List<Shared<T>>& objects, const Shared<BaseObject>& pivotObject, ConfirmDeleage del) {
        Check(Objects(objects.begin(), objects.end()), pivotObject, std::move(del));
    }
    static void Check(const Shared<BaseObject>& object, const Shared<BaseObject>& pivotObject, ConfirmDeleage del) {
        Check(Objects{object}, pivotObject, std::move(del));
    }

    /// In the order in which they are shown.
    static List<eCheckType> FindWarnings(const Objects& objects, const Shared<BaseObject>& pivotObject);
};
