/*
 * Declares the lookups through which other code reads the design rows of towns, facilities,
 * production, taverns, NPCs and the guild hall. The class has no fields and its functions are
 * static, so callers need no instance. A lookup for one row returns a `Shared` pointer, which by
 * its type can be empty and so needs a test before use. Lookups for several rows either return a
 * const reference to a container kept elsewhere or build a list or map that belongs to the caller.
 * Overloads share a name and differ only in their parameters, so the arguments decide whether one
 * row or a collection comes back.
 */
#pragma once

#include "design/feature/town/town_kinds.h"
#include "platform/runtime/runtime.h"

// The row types are only declared here, which is enough for the signatures below. Code that reads
// a row's fields has to include the header that defines that row.
struct DesignAdventurerData;
struct DesignAgitColorsData;
struct DesignAgitFacilityData;
struct DesignCharacterGachaGroupData;
struct DesignFacilityData;
struct DesignFacilityImageData;
struct DesignFacilityLevelData;
struct DesignFacilityStateData;
struct DesignItemData;
struct DesignNPCData;
struct DesignNpcFunctionData;
struct DesignNpcScriptData;
struct DesignProductionData;
struct DesignPubData;
struct DesignScheduleSeasonData;
struct DesignTownData;
struct DesignTownFunctionBaseData;
struct DesignTownThemaData;

/// The registry's lookups for the town, its facilities and the guild hall.
class TownLookups {
public:
    static Shared<DesignTownData> GetTown(int index);
    // Bind the result to a const reference: `const auto&` reads the shared map in place, while
    // plain `auto` copies the map with its lists.
    static const OrderedMap<int, List<Shared<DesignTownData>>>& GetTownByGradeList();
    static int GetLastTownId();
    static int GetFirstAgitId();
    static int GetMaxFacility();
    static int GetMaxAgitFacility();
    // The season is an 8-bit value, so a wider integer is cut to its low byte on the way in: 256
    // arrives as 0 and 257 as 1.
    static Shared<DesignScheduleSeasonData> GetDesignSeason(std::uint8_t season);
    static Shared<DesignScheduleSeasonData> GetDesignNextSeason(std::uint8_t season);

    static Shared<DesignFacilityData> GetFacility(int index);
    /// Every facility by id, unsorted: the deployment preview lists the facilities that a town lacks in id order.
    static const OrderedMap<int, Shared<DesignFacilityData>>& GetFacilityList();
    /// One tab of the facility shop, in its order.
    static List<Shared<DesignFacilityData>> GetFacilityList(FacilityBuildType buildType);
    // The result is an int and not a bool. As a predicate for `std::sort` it would mislead, since
    // -1 and 1 both convert to true.
    static int SortFacility(const Shared<DesignFacilityData>& a, const Shared<DesignFacilityData>& b);
    static const OrderedMap<int, Shared<DesignFacilityData>>& GetFacilityListByGrade(int grade);
    static const OrderedMap<int, Shared<DesignFacilityData>>& GetFacilityFromItemIdToFacilityList(int id);
    static Shared<DesignFacilityLevelData> GetFacilityLevel(int index, int level);
    static int GetFacilityMaxLevel(int index);
    static Shared<DesignFacilityStateData> GetFacilityState(int index);
    /// The first state stands for plenty and the last for want; those between are bands of supply over demand.
    static Shared<DesignFacilityStateData> GetFacilityState(int demand, int supply);
    static Shared<DesignAdventurerData> GetAdventurer(int index);
    static const List<Shared<DesignAdventurerData>>& GetAdventurerEachFacility(int facilityId);
    static bool IsFacilityTicket(const Shared<DesignItemData>& designItem);
    static bool isPrecisionAble(int honorIndex);

    static Shared<DesignProductionData> GetProduction(int index);
    // Both parameters are plain ints, so swapped arguments still compile; the type comes first and
    // the level second. With one argument the same name returns a single row instead.
    static List<Shared<DesignProductionData>> GetProduction(int productionType, int level);
    static const List<Shared<DesignProductionData>>& GetProductionByType(int index);
    static List<Shared<DesignProductionData>> GetProductionByType(int index, int category);
    // Returns a map of its own, where `GetFacilityFromItemIdToFacilityList` returns a reference,
    // so adding or removing entries in the result leaves the registry's index as it was.
    static OrderedMap<int, Shared<DesignFacilityData>> GetProductionFromItemIdToFacilityList(int itemId);
    /// Draws the enchant level of a product.
    static int getProductionLuckyEnchant(int productionId);

    static Shared<DesignFacilityData> GetFacilityPub();
    static Shared<DesignPubData> GetPub(int index);
    static Shared<DesignPubData> GetPubByLevel(int level);
    static int GetGachaGroupIdByPubId(int index);
    /// Draws a different hero for each seat of the tavern; none when its group cannot fill them.
    static List<Shared<DesignCharacterGachaGroupData>> GetCharacterGachaGroupByPubId(int index);
    static bool IsChangePubTicket(const Shared<DesignItemData>& designItem);

    static bool EnableTownThema();
    static Shared<DesignTownThemaData> GetTownThema(int id);
    static List<Shared<DesignTownThemaData>> GetTownThemaList();
    static const List<Shared<DesignTownFunctionBaseData>>& GetTownFunction(int group);
    static int GetShopCategoryFromTownThemaId(int id);
    static bool EnableFacilityThema();
    static Shared<DesignFacilityImageData> GetFacilityImage(int id);
    static List<Shared<DesignFacilityImageData>> GetFacilityImageList(int facilityId);
    static Shared<DesignFacilityImageData> GetFacilityImageDefault(int facilityId);
    static const List<Shared<DesignTownFunctionBaseData>>& GetFacilityFunction(int group);
    static int GetShopCategoryFromFacilityThemaId(int id);

    static Shared<DesignNPCData> GetNpc(int id);
    static List<Shared<DesignNPCData>> GetNpcList();
    static Shared<DesignNpcFunctionData> GetNpcFunction(int id);
    static const List<Shared<DesignNpcFunctionData>>& GetNpcFunctionFromGroup(int group);
    static Shared<DesignNpcScriptData> GetNpcScript(int id);
    static const List<Shared<DesignNpcScriptData>>& GetNpcScriptFromGroup(int group);
    static Shared<DesignNpcScriptData> GetNpcScriptRandom(int group);

    static Shared<DesignAgitFacilityData> GetAgitFacility(int index);
    static List<Shared<DesignAgitFacilityData>> GetAgitFacilityList();
    static Shared<DesignAgitColorsData> GetAgitColors(int id);
    // Chosen by the argument's type: an `EmblemPart` selects this list, while the same value cast
    // to int selects the overload above and is taken as a row id.
    static List<Shared<DesignAgitColorsData>> GetAgitColors(EmblemPart type);
    static int GetFirstAgitColorsLook();
    static int GetFirstAgitColorsPattern();
    static int GetFirstAgitColorsCOA();
};
