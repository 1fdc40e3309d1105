#pragma once

#include "state/auction_filter.h"
#include "ui/popup/popup_base.h"

/// Narrows the market to a kind of item: a main type, then one of its sub types.
class PopupAuctionFilter : public Popup<PopupType::AuctionFilter> {
public:
    NESTED_ENUM(eMainType, int, all, equip, mineral, treasure, relic, material, etc, max);

    void InitPopup(int mainType, int type, int subType);
    void Message(Button& button) override;
    void UpdateMainType(int mainType);
    void UpdateSubType(int type, int subType);

private:
    void CreateMainType(int mainType);
    /// Blue with a white label when chosen, grey otherwise.
    static void PaintRow(Node& row, bool isOn);

    // Max, so that the first choice always applies.
    int _mainType = ToInt(eMainType::max);
    int _type = 0;
    int _subType = 0;
};

/// Narrows the market to some of the seven grades, or all.
class PopupAuctionGrade : public Popup<PopupType::AuctionGrade> {
public:
    void InitPopup(const std::array<bool, 8>& toggle);
    void Message(Button& button) override;
    /// Flips grade `grade`, or with 0 every grade; "all" then follows the seven.
    void UpdateList(int grade);
    const std::array<bool, 8>& Toggles() const { return _toggle; }

private:
    std::array<bool, 8> _toggle{};
};

/// Narrows the market by price, enchantment level and whether enchanted at all.
class PopupAuctionEquipFilter : public Popup<PopupType::AuctionEquipFilter> {
public:
    void InitPopup();
    void Message(Button& button) override;

private:
    void UpdateFilterInfoMin();
    void UpdateFilterInfoMax();
    void UpdateEnableButton();
    void UpdateEnchantFilter();
    void OnSubmit(Input& input, bool isPrice, bool isMin);

    AuctionFilter _changeFilter;
    bool _isWriting = false;
};
