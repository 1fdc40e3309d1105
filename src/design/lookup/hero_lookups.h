#pragma once

#include "platform/runtime/runtime.h"

enum class BattleType;
enum class TitleType;
enum class WorldID;
struct DesignCharacterData;
struct DesignCharacterEnchantData;
struct DesignCharacterFunctionData;
struct DesignCharacterGachaGroupData;
struct DesignCharacterGradeData;
struct DesignCharacterJobData;
struct DesignCharacterJobGradeData;
struct DesignCharacterPromotionData;
struct DesignCharacterRecruitData;
struct DesignCharacterUpgradePriceData;
struct DesignCountryData;
struct DesignHonorChangeRewardData;
struct DesignHonorData;
struct DesignHonorVestitureData;
struct DesignIndustryData;
struct DesignIndustryPromotionData;
struct DesignLordLevelData;
struct DesignNationData;
struct DesignTitleData;

/// The registry's lookups for heroes, the lord, honour, intimacy, titles and industries.
class HeroLookups {
public:
    static Shared<DesignCharacterData> GetDesignCharacter(int id);
    static const OrderedMap<int, Shared<DesignCharacterData>>& GetDesignCharacter();
    /// The heroes within the album limit day.
    static OrderedMap<int, Shared<DesignCharacterData>> GetDesignCharacterAlbum();
    static Shared<DesignCharacterGradeData> GetDesignCharacterGrade(int grade);
    static int GetDesignCharacterMaxLevel();
    static int GetDesignCharacterMaxGrade();
    static Shared<DesignCharacterJobData> GetDesignCharacterJob(int id);
    static Shared<DesignCharacterJobData> GetDesignCharacterJobFromGroup(int group);
    static const OrderedMap<int, OrderedMap<int, Shared<DesignCharacterJobGradeData>>>& GetDesignCharacterJobGrade();
    static Shared<DesignCharacterJobGradeData> GetDesignCharacterJobGrade(int jobGrade);
    static Shared<DesignCharacterJobGradeData> GetDesignCharacterJobGrade(int jobGrade, int characterGrade);
    static Shared<DesignCharacterFunctionData> GetDesignCharacterFunction(int functionType);

    static Shared<DesignCharacterUpgradePriceData> GetDesignUpgradePrice(int jobGrade, int level);
    static std::int64_t GetUpgradePrice(int jobGrade, int level);
    static Shared<DesignCharacterPromotionData> GetGradePromotion(int promotionType, int grade);
    static Shared<DesignCharacterEnchantData> GetCharacterEnchant(int designId, int enchantLevel);
    /// The `_grade` of the hero's enchant row keyed by the number of its enchant rows, 0 when no row has that key. The
    /// hero must have enchant rows: for one without any, the read raises an error.
    static int GetDesignCharacterMaxEnchant(int designId);
    static Shared<DesignCharacterRecruitData> GetCharacterRecruit(int jobType, int jobGrade, std::uint8_t grade);
    /// A grade drawn by weight, from the highest down; grade 1 takes whatever is left.
    static std::uint8_t GetGradeByCharacterGachaGroup(const Shared<DesignCharacterGachaGroupData>& gachaGroup);
    static Shared<DesignLordLevelData> getDesignLordLevel(int lordId, int level);

    static Shared<DesignHonorData> GetDesignHonor(int id);
    static const OrderedMap<int, Shared<DesignHonorData>>& GetDictionDesignHonor();
    static int GetHonorCount();
    static Shared<DesignHonorData> GetDesignHonorByPoint(int honorPoint);
    /// The honour points, lowest and highest, of the lords suggested as friends to one of `honorPoint`: so many
    /// honours below and above the own one as its row says.
    static std::pair<int, int> GetFriendRecommendPoints(int honorPoint);
    static bool IsMaxHonor(int point);
    /// The point total at which the top level begins.
    static int getMaxHonorPoint();
    /// The honour that a battle earns, given the honour levels of both sides.
    static int GetHonorPoint(BattleType type, bool isWin, int ownerLevel, int enemyLevel);
    static Shared<DesignHonorChangeRewardData> GetHonorChangeRewardData(int prevHonorPoint);
    static Shared<DesignHonorVestitureData> GetDesignHonorVestiture(WorldID world, std::uint8_t honorVestitureType,
                                                                    std::uint8_t honorLevel);
    /// That vestiture in every world that has it.
    static List<Shared<DesignHonorVestitureData>> GetDesignHonorVestitureList(std::uint8_t honorVestitureType,
                                                                              std::uint8_t honorLevel);
    /// The lowest honour level at which the lord may bestow `honorVestiture`.
    static Shared<DesignHonorData> FindNextHonorVestiturePossible(int honorVestiture);

    static std::string GetIntimacyString(int intimacyID);
    /// The step, 1 to 5, of a point total in an area.
    static int GetIntimacyID(int worldID, int intimacyPoint);

    /// 0 stands for no title.
    static Shared<DesignTitleData> GetTitle(int id);
    static const OrderedMap<int, Shared<DesignTitleData>>& GetTitleList();
    static const OrderedMap<int, Shared<DesignTitleData>>& GetTitlesFromItemId(int itemId);
    /// By condition, then goal.
    static List<Shared<DesignTitleData>> GetTitleListFromType(TitleType type);
    /// The title whose goal is exactly `value`, or 0.
    static int CheckTitleCondition(TitleType type, int value);
    static int CheckTitleCondition(TitleType type, int condition, int value);

    static Shared<DesignIndustryData> getIndustry(int id);
    /// The industries that learning this one opens.
    static const List<int>& getIndustryOpenList(int id);
    static Shared<DesignIndustryPromotionData> getIndustryPromotion(int type);
    /// The cost of a level, item to count; empty when there is none.
    static OrderedMap<int, int> getIndustryPromotion(int type, int level);
    static Shared<DesignNationData> getNation(int id);
    static const OrderedMap<int, Shared<DesignNationData>>& getNationList();
    static Shared<DesignCountryData> getCountry(int id);
};
