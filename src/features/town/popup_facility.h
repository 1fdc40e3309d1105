#pragma once

#include "ui/popup/popup_base.h"

class CheckConsumeFacility;
class CheckConsumeFacilityUpgrade;
class ItemCard;
class Item;
class Slider;
struct DesignFacilityData;
struct DesignProductionCategoryData;
struct DesignProductionData;
struct Town;

/// Offers the facility ticket of the configuration, when the player holds one, and hands its id and the "Yes" button
/// to `onYes`; the box closes on every answer.
void AskFacilityTicket(Component& owner, std::function<void(int ticketId, Button& yes)> onYes);

/// What the facility popups share: the confirmation before a facility is pulled down.
class PopupFacilityBase : public PopupBase {
public:
    /// The answer of the confirmation.
    void OnDemolish(Node& popupObj, Button& btn);

protected:
    /// Asks first; `Demolished` names the record to pull down.
    void AskDemolish();
    virtual Shared<Town> Demolished() const = 0;
};

/// A workshop: its recipes by category, the chosen one's product and cost, and the making of one batch.
class PopupFacility : public Popup<PopupType::Facility, PopupFacilityBase> {
public:
    void InitPopup(int facilityId, int slot, int selectedId);
    void SetupCategoryBtnList(int selectedId);
    void initProduction(const List<Shared<DesignProductionData>>& recipes, const Town& facility);
    void UpdateInformation();
    void SelectItem(Button& btn);
    void OnTabCategoryButton(Node* tab, bool enabled);
    void OnSelectCategory(Button& btn);
    void OnFacilityLevelUp();
    void UpdateMoneyInfo() override;
    void Message(Button& btn) override;
    void CheckEquipMaterialItem();
    void SelectMaterialItem(std::int64_t selectItemIdx, const Shared<Item>& equipItem);

    /// The recipe to show first for an item to make: the first of the last category that makes it.
    static std::pair<int, int> FindPreselection(const List<std::pair<int, List<Shared<DesignProductionData>>>>& tabs,
                                                int itemId);

protected:
    /// The slider's part, which the plain workshop lacks.
    virtual bool IsCounted() const { return false; }
    virtual void InitSlider() {}
    virtual int CraftCount() const { return 1; }
    virtual void ResetCount() {}
    /// The first record of the facility, or an empty one of level 1.
    Shared<Town> FirstRecord() const;
    Shared<Town> Demolished() const override { return FirstRecord(); }
    List<Shared<DesignProductionData>> RecipesOf(int category) const;
    void MakeItem(Button& btn);

    int _facilityId = 0;
    std::int16_t _slot = 0;
    int _selectedId = 0;
    int _selectedItemId = 0;
    Shared<DesignFacilityData> _designFacility;
    OrderedMap<int, Handle<ItemCard>> _cardList;
    bool _checkIndustry = false;
    Handle<CheckConsumeFacility> _checkConsumeScript;
    Handle<Node> _selectTabCategory;
    Handle<Node> _tabTemplate;
};

/// A workshop that makes several batches at once, chosen with a slider and four steps.
class PopupFacility2 : public Popup<PopupType::Facility2, PopupFacility> {
public:
    void ChangeCraftCount(int delta);
    void OnSliderChange(Slider& slider);
    void Message(Button& btn) override;

    /// The largest count: what the holdings pay for, within the recipe's repeat count.
    static std::int64_t MaxCraftCount(std::int64_t affordable, int repeatCount);
    /// The count that a slider position stands for.
    static int CountAtSlider(float value, std::int64_t maxCount);

protected:
    bool IsCounted() const override { return true; }
    void InitSlider() override;
    int CraftCount() const override { return _craftCountValue; }
    void ResetCount() override;

private:
    void ShowCount(int count);

    std::int64_t MAX_CRAFT_COUNT = 1;
    int _craftCountValue = 1;
    std::string _craftCountFormat;
    Handle<Slider> _craftCountSlider;
};

/// A facility's figures: its supply, demand and profit and where they come from, and what visitors it serves.
class PopupFacilityInfo : public Popup<PopupType::FacilityInfo, PopupFacilityBase> {
public:
    void InitPopup(int facilityId, int slot);
    void OnFacilityInfoLevelUp();
    void Message(Button& btn) override;

    /// "base" and, when the looks add something, the looks' part after it.
    static std::string WithLooks(const std::string& base, double looks, int looksTextId);

private:
    Shared<Town> Record() const;
    Shared<Town> Demolished() const override { return Record(); }

    int _facilityId = 0;
    std::int16_t _slot = 0;
    std::string _provideFormat;
    std::string _profitFormat;
    std::string _demandSumFormat;
    std::string _demandFormat;
    std::string _nowProfitFormat;
};

/// A special facility: its reward or its effect, the turns to the next reward, and the visitors that it needs.
class PopupFacilityInfoSpecial : public Popup<PopupType::FacilityInfo_Special, PopupFacilityBase> {
public:
    void InitPopup(int facilityId, int slot);
    void Message(Button& btn) override;

private:
    Shared<Town> Demolished() const override;

    int _facilityId = 0;
    std::int16_t _slot = 0;
    bool _existFacility = false;
};

/// What helping to build a guild hall's facility brought in.
class PopupFacilityRewardGet : public Popup<PopupType::FacilityRewardGet> {
public:
    void InitPopup(const List<Shared<Item>>& agitSupportRewardItemList);
    void Message(Button& btn) override;
};

/// The alchemy workshop: its product, its fuel, and the gauge of the cycle under way.
class PopupAlchemy : public Popup<PopupType::Alchemy, PopupFacilityBase> {
public:
    void InitPopup(int facilityId);
    void UpdateInfo();
    void UpdateTime();
    void UpdateMoneyInfo() override;
    void Message(Button& btn) override;

    /// Minutes of the cycle to show and the cycle's length: the minutes within the hour since the cycle began,
    /// capped at the cycle; nothing while the fuel falls short.
    static std::pair<int, int> CycleMinutes(TimeSpan elapsed, int cycle, bool hasFuel);
    /// The gauge's fill; an empty cycle shows nothing.
    static float GaugeValue(int shown, int cycle) { return cycle > 0 ? static_cast<float>(shown) / cycle : 0; }

private:
    void OnUpdate() override;
    /// Read afresh each time, as every answer replaces the town's records.
    Shared<Town> Record() const;
    Shared<Town> Demolished() const override { return Record(); }

    int _facilityId = 0;
    int _selectBaseItemID = 0;
    int _prevWorkCheckSeconds = -1;
};

/// Chooses what the alchemy workshop makes, and pays for the choice.
class PopupAlchemySelectItem : public Popup<PopupType::AlchemySelectItem> {
public:
    void InitPopup(int facilityId);
    void FirstSelect();
    void SelectItem(Button& btn);
    void OnSelect(Button& btn);
    void Message(Button& btn) override;

private:
    int _facilityId = 0;
    /// The record taken at opening, which is what the change is sent with.
    Shared<Town> _townFacility;
    int _selectedId = 0;
    OrderedMap<int, Handle<ItemCard>> _cardList;
    Handle<CheckConsumeFacility> _checkConsumeScript;
};

/// Asks once more before the product changes, and can be told not to ask again.
class PopupAlchemyWarning : public Popup<PopupType::AlchemyWarning> {
public:
    void InitPopup();
    void Message(Button& btn) override;
};

/// Raises the alchemy workshop a level, which shortens its cycle.
class PopupAlchemyUpgrade : public Popup<PopupType::AlchemyUpgrade> {
public:
    void InitPopup(std::int16_t slot);
    void UpdateInformation();
    void UpdateMoneyInfo() override;
    void CheckExistFacilityTicket();
    void Message(Button& btn) override;

private:
    Shared<Town> Record() const;

    std::int16_t _slot = 0;
    Handle<CheckConsumeFacilityUpgrade> _checkConsumeScript;
    int _upgradeTicketId = 0;
};

/// Raises a facility's level, with items or a ticket.
class PopupFacilityUpgrade : public Popup<PopupType::FacilityUpgrade> {
public:
    void InitPopup(std::int16_t slot, int prevFacilityId, int prevSelectedItemId);
    void UpdateInformation();
    void UpdateMoneyInfo() override;
    void CheckExistFacilityTicket();
    void GotoUpgradeTicket(Button& btn);
    void Message(Button& btn) override;

    /// What a profit facility would supply a level up: the looks' part, the base with the levels' difference, and
    /// the deployed heroes' part on that base, cut to whole visitors once.
    static int PreviewSupply(int facilityId, int themaSupply, int baseSupply, int nextFirstSupply,
                             int currentFirstSupply);

private:
    Shared<Town> Record() const;
    void ShowBenefit(Node& panel, const Town& facility, const DesignFacilityData& design);

    std::int16_t _slot = 0;
    int _prevFacilityId = 0;
    int _prevSelectedItemId = 0;
    Shared<DesignFacilityData> _prevFacilityData;
    Handle<CheckConsumeFacilityUpgrade> _checkConsumeScript;
    int _upgradeTicketId = 0;
};
