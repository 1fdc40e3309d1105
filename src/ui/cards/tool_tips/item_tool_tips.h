#pragma once

#include "ui/cards/tool_tips/base_card_tool_tip.h"

class Item;

/// What both tool tips of an item share.
class ItemToolTipBase : public BaseCardToolTip {
protected:
    /// Empty unless it shows an item that has a design row.
    Shared<Item> ShownItem() const;
    void ShowHeader(const Item& item, const std::string& name) const;
    void AskAuctionPrice(Button& button);
};

/// What an item does.
class ItemCardToolTip : public ItemToolTipBase {
    std::string_view LayoutPath() const override { return "Prefab/Prefab_ItemToolTip"; }
    bool Fill(View panel) override;
    void Message(Button& button) override;
    /// A ticket's choices open their preview and move no tutorial on, unlike the auction button beside them.
    bool IsRoutedAlone(const Button& button) const override { return button.Name() == "GetCharInfo"; }
};

/// Where an item can be had, with links that lead there.
class ItemCardDropToolTip : public ItemToolTipBase {
public:
    void updateCount();
    void moveUrl(const std::string& url);

private:
    std::string_view LayoutPath() const override { return "Prefab/Prefab_ItemDropToolTip"; }
    bool Fill(View panel) override;
    void Message(Button& button) override;
};
