#pragma once

#include "features/town/industry_plan.h"
#include "ui/popup/popup_base.h"

class CheckConsumeIndustryLevelUp;
class PopupIndustry;
struct DesignIndustryData;

/// A node of the industry tree. The layout places it and names its industry.
class CompIndustry : public ViewComponent, public ButtonHandler {
public:
    int _industryID = 0;
    STORED(ViewComponent, _industryID)

    void InitIndustry(PopupIndustry& popup);
    void UpdateState();
    void UpdateEnableButton();
    void Message(Button& button) override;

private:
    Shared<DesignIndustryData> _designIndustry;
    Handle<Node> _industryObj;
    PopupIndustry* _popupIndustry = nullptr;
};

/// The industries on five tabs: learned and unlearned in a plan that is saved at once, reset for gold, and levelled up
/// one by one.
class PopupIndustry : public Popup<PopupType::Industry> {
public:
    NESTED_ENUM(Tab, int, ReSearch, Construction, Education, Management, Trade, Max);

    void InitPopup();
    /// Builds the plan again from the held industries.
    void ResetIndustry();
    void ChangeTab(Tab tab);
    Tab CurTab() const { return _curTab; }
    void UpdateIndustryPoint();
    void EnableIndustry(int industryId);
    void DisableIndustry(int industryId);
    void SuccessIndustryLevelUp(int industryId);
    bool CheckPartReset() const { return _plan.IsPartReset(); }
    void Message(Button& button) override;

    // What the reset confirmation does.
    void OnReset();
    void OnPartResetClose();
    void OnPartResetSave();

    const IndustryPlan& Plan() const { return _plan; }

private:
    void SendChange();
    void SendReset(bool isWhole);
    bool HasChanges() const;

    Tab _curTab = Tab::Max;
    IndustryPlan _plan;
    OrderedMap<int, Handle<CompIndustry>> _compIndustryList;
    std::array<bool, 5> _listCreate{};
    bool _isChanged = false;
};

/// One industry: its levels and their cost, and learning or unlearning it in the plan.
class PopupIndustryDetail : public Popup<PopupType::IndustryDetail> {
public:
    void InitPopup(int industryId, int level);
    void UpdateLearnButton();
    bool CheckEnableIndustry() const;
    void Message(Button& button) override;

private:
    int _industryID = 0;
    Handle<CheckConsumeIndustryLevelUp> _checkConsumeScript;
};

/// Confirms a reset for its price in gold.
class PopupIndustryReset : public Popup<PopupType::IndustryReset> {
public:
    NESTED_ENUM(ResetType, int, Reset, PartResetClose, PartResetSave, Max);

    void InitPopup(ResetType resetType);
    void Message(Button& button) override;

private:
    int _price = 0;
    int _count = 0;
    ResetType _resetType = ResetType::Max;
};
