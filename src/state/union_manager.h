#pragma once

#include "design/feature/guild/design_union.h"
#include "design/feature/guild/design_union_level.h"
#include "state/records/union_data.h"

struct BattleSimulationParamOutput;
struct GuardPost;
struct UnionCorrectionData;
struct WaitBattleTimeData;
class BonusSum;

/// The player's unions: account-wide bonuses that are earned by playing, established, and then invested in.
class UnionManager {
public:
    using Condition = DesignUnionData::Condition;
    using FunctionType = DesignUnionLevelData::FunctionType;
    using Unions = List<Shared<UnionDataParam>>;

    static UnionManager& Instance() { return Service<UnionManager>(); }

    // Records.
    void clear();
    void setUnionListData(const Unions& list);
    /// Stores a record, or updates the held one in place, and raises the notices that the change calls for.
    void Add(const Shared<UnionDataParam>& data);
    /// False until the first list has arrived; until then nothing is reported and no notice is raised.
    bool _callGetUnion() const { return _hasList; }

    Unions getUnionList() const { return _unionList.Values(); }
    Shared<UnionDataParam> GetUnion(int unionId) const { return _unionList.Get(unionId); }
    Shared<UnionDataParam> GetUnion(Condition condition, int needTarget) const;
    Unions GetEstablishedUnionList() const;
    Unions GetShownUnionList() const;
    Unions GetCanEstablishUnionList() const;
    Unions GetNewUnionList() const { return _newUnionList.Values(); }
    Shared<UnionDataParam> GetNewUnion(int unionId) const { return _newUnionList.Get(unionId); }
    void ClearNewUnionList() { _newUnionList.Clear(); }
    float GetUnionProgress(int unionID) const;

    static bool CanShowUnion(const Shared<UnionDataParam>& data);
    static bool CanShowUnion(Condition unionCondition, std::int64_t curValue);
    static bool CanEstablishUnion(const Shared<UnionDataParam>& data);
    static bool SortUnionId(const Shared<UnionDataParam>& a, const Shared<UnionDataParam>& b);
    static bool SortUnionType(const Shared<UnionDataParam>& a, const Shared<UnionDataParam>& b);

    // Bonuses. A condition of 0 takes every union of the type. The list forms serve other players' fighters.
    /// A level's value as a percentage when `isDetailInfo`, else as a fraction.
    static Decimal GetFunctionValue(const Shared<DesignUnionLevelData>& designUnionLevel, int level, bool isDetailInfo);
    static std::int64_t CalcUnionValue(std::int64_t value, FunctionType functionType, int condition = 0);
    static std::int64_t CalcUnionValue(const List<UnionDataParam>& unionList, std::int64_t value,
                                       FunctionType functionType, int condition = 0);
    /// The change alone, negative for a cut.
    static double CalcUnionBonusValue(double value, FunctionType functionType, int condition = 0);
    static std::int64_t CalcUnionBonusValue(const List<UnionDataParam>& unionList, double value,
                                            FunctionType functionType, int condition = 0);

    // Progress. `curValue` is an amount to add, or with `isFixValue` the count held now.
    void SendProgress(Condition unionCondition, int conditionTarget, std::int64_t curValue, bool isFixValue);
    /// Reports a held count unless it is unchanged or the union is established.
    bool SendFixProgressCount(Condition condition, int target, std::int64_t count);
    /// The record to propose to the server after an event, or nothing when there is nothing to report.
    std::optional<UnionDataParam> Propose(const UnionCorrectionData& event) const;

    /// Reports every condition that counts something held.
    void UpdateState();
    bool CheckHave_Myth_Character(int gradeCount);
    bool CheckHave_OverLevel_Character(int levelCount);
    bool CheckHave_Popular_Monster();
    bool CheckHave_Gold(std::int64_t gold);
    bool CheckHave_Item_Count();
    bool CheckHonor_LevelUp();
    bool CheckIntimacy_Area();
    bool CheckPvp_WinCombo(bool isWin);
    void CheckGuardPostCount();
    bool CheckGuardPostBonusCharacter(const GuardPost& guardPostData);
    /// Call before the waits are stored: it counts the heroes that were not waiting yet.
    void CheckOtherWorldDiedCharacter(const List<Shared<WaitBattleTimeData>>& waitBattleTimeList, int worldId);
    /// Counts a party of five or more of one job.
    void CheckBattleUnionList(const BattleSimulationParamOutput& battleData);
    /// Counts a party that differs from the last one saved, so call it before this one is.
    void CheckChange_Battle_Character(const BattleSimulationParamOutput& battleData);
    void CheckFacilitySpecial();

    // Texts.
    static std::string GetConditionDescription(const DesignUnionData& designUnion);
    static std::string GetProgressText(const UnionDataParam& data);

private:
    struct Bonus {
        Shared<UnionDataParam> data;
        Shared<DesignUnionLevelData> design;
    };

    void CheckNotification(const Shared<UnionDataParam>& before, const Shared<UnionDataParam>& after);
    bool SendFixIfDesigned(Condition condition, std::int64_t count);
    BonusSum SumOwn(FunctionType functionType, int condition);

    OrderedMap<int, Shared<UnionDataParam>> _unionList;
    OrderedMap<int, Shared<UnionDataParam>> _newUnionList;
    bool _hasList = false;
    // Every stat getter asks for a bonus, so the records are indexed by function type. The index holds no values:
    // answers change the level of a held record in place.
    std::optional<OrderedMap<FunctionType, List<Bonus>>> _bonusesByType;
};
