#pragma once

#include "ui/popup/popup_base.h"

struct DesignWorldCampData;
struct DesignWorldData;
struct World;

/// Chooses what to build in an area: a camp, a camp base or a suppressor.
class PopupCampShop : public Popup<PopupType::CampShop> {
public:
    NESTED_ENUM(Tab, int, TabCamp, TabExplorationBase, TabETC, Max);

    static std::int64_t GetCampBuildPrice(int campId);
    /// The camps of a grade, first those that may be built in the region.
    static List<Shared<DesignWorldCampData>> GetDesignSortWorldCampList(int worldGroup, int grade);

    void InitPopup(int worldId);
    void UpdateMoneyInfo() override;
    void Message(Button& button) override;

private:
    void AddSuppressorCard();
    void UpdateCampList(Tab tab);
    void Mark(Node& card);
    void SelectCampCard(Node& card, int campId);
    void SelectEtcCard(Node& card);
    std::string CampConditions(const DesignWorldCampData& camp) const;
    std::string SuppressorConditions() const;
    std::string OccupancyLines() const;

    void Construct();
    // These give the text of the first reason to refuse, or 0.
    int CheckGround() const;
    int CheckConfirm(int campId) const;
    int CheckConfirmSuppressor() const;
    int CheckReadiness(int currencyId, std::int64_t price) const;
    int IntimacyLevel() const;
    bool IsStable() const;

    Tab _tab = Tab::Max;
    int _worldId = 0;
    Shared<World> _world;
    Shared<DesignWorldData> _designWorld;
    int _selectedCampId = 0;
    Handle<Node> _selectMark;
};
