/*
 * Declares the static queries that read essence, event essence and camp rows, with no data held in
 * the class. Overloads that share a name differ in kind: one int finds a row by its key, while an
 * honor id with a hero draws a row at random. Single rows come back as shared pointers that can be
 * null, and some whole collections come back as references.
 */
#pragma once

#include "platform/runtime/runtime.h"

// Forward declarations are enough for these signatures. Code that reads a field of a returned row
// must include that row's own header.
class Character;
struct DesignCampData;
struct DesignEssenceProductionData;
struct DesignEssenceProductionTypeData;
struct DesignEventEssenceInviteData;
struct DesignEventEssenceProductionData;
struct DesignItemData;
struct DesignNewEssenceProductionData;
struct DesignWorldCampBuffData;
struct DesignWorldCampData;
struct DesignWorldCampLevelData;

/// The registry's lookups for essences, sanctums and camps.
class EssenceLookups {
public:
    static Shared<DesignEssenceProductionData> getEssenceProduction(int index);
    static Shared<DesignEssenceProductionData> getEssenceproductionByType(int type);
    static Shared<DesignNewEssenceProductionData> getNewEssenceProduction(int id);
    static Shared<DesignEventEssenceProductionData> getEventEssenceProduction(int id);
    static Shared<DesignEventEssenceInviteData> getEventEssenceInvite(int id);
    static Shared<DesignEssenceProductionTypeData> GetDesignEssenceProductionType(int type);
    static List<Shared<DesignEssenceProductionTypeData>> GetDesignEssenceProductionTypeList();
    // Returns a reference, so a caller that wants to sort or change the list must copy it first.
    static const List<Shared<DesignItemData>>& getItemFromGradeByEssenceMaterial(int grade);

    // What an exploring hero finds, drawn by weight; none when nothing is within reach.
    static Shared<DesignEssenceProductionData> getEssenceProduction(int honorId, const Shared<Character>& deployChar);
    // The int here is an honor id, not the row id that the overload with one argument takes. The
    // hero is dereferenced and must not be null.
    static Shared<DesignEventEssenceProductionData> getEventEssenceProduction(int honorId,
                                                                              const Shared<Character>& deployChar);
    static Shared<DesignEventEssenceInviteData> getEventEssenceInvite(int honorId, const Shared<Character>& deployChar);
    // An early find, for the test panels.
    static Shared<DesignEssenceProductionData> getEssenceProductionTest();
    static Shared<DesignEventEssenceInviteData> getInviteEventEssenceProductionTest();

    // The producers of an item, by rising name id.
    static OrderedMap<int, Shared<DesignEssenceProductionData>> getEssenceProductionFromItemIdToEssenceProductionList(
        int itemId);
    static OrderedMap<int, Shared<DesignNewEssenceProductionData>>
    getNewEssenceProductionFromItemIdToNewEssenceProductionList(int itemId);

    /// A faction of monsters.
    static Shared<DesignCampData> GetCamp(int index);
    static Shared<DesignWorldCampData> GetDesignWorldCamp(int campId);
    // Hands out the table's whole index by reference, keyed by camp id.
    static const OrderedMap<int, Shared<DesignWorldCampData>>& GetDesignWorldCampList();
    static Shared<DesignWorldCampBuffData> GetCampBuff(int id);
    static Shared<DesignWorldCampLevelData> GetDesignWorldCampLevel(int campId, int level);
    static Shared<DesignWorldCampLevelData> GetDesignWorldCampLevelOld(int campId, int level);
};
