#pragma once

#include "design/feature/dungeon/design_dungeon.h"
#include "ui/popup/popup_base.h"

struct ExpeditionQuickSettingData;
class ItemCardToolTip;
class ItemCardDropToolTip;

/// The encyclopedia's pages of the dungeon designs a player can own: a list of one attribute, five cards to a row, and
/// a panel of the chosen design. Chosen from the quick-expedition screen, it also marks visit rewards to sell.
class BookOfDungeons : public PopupBase {
public:
    /// The production shown: `Size` is read as `Resource` when the panel is drawn.
    enum class Production { Resource, Relic, Size };
    static constexpr int _rowCount = 5;

    void InitPopup(int dungeonId, bool isExpeditionQuickSetting, bool isQuickSell);
    void InitPopup(const Shared<ExpeditionQuickSettingData>& slot);
    void Message(Button& button) override;

    /// The designs a filter lists, in table order.
    List<Shared<DesignDungeonData>> RowsOf(int filter) const;
    /// The first design, along the remodelling chain before `dungeon`, that exploration finds somewhere; 0 for none.
    static int FoundPredecessor(const DesignDungeonData& dungeon);

    int Filter() const { return _Filter; }
    int SelectedDungeon() const { return _selectedDungeonId; }
    Production CurrentProduction() const { return _curProduction; }
    const List<int>& SellList() const { return _sellItemList; }
    const List<Shared<DesignDungeonData>>& Listed() const { return _viewList; }

protected:
    virtual bool IsFortress() const = 0;
    virtual int FilterCount() const = 0;

private:
    void filter(int mode);
    void InitList(bool initPos);
    void FirstSelect(int dungeonId);
    void UpdateList(Node& row, int realIndex);
    void SelectObject(Button& button);
    void DungeonSelect(int dungeonId);
    void ChangeProduction(Production production);
    void ShowRewards(const DesignDungeonData& dungeon);
    void SelectItem(Button& button);
    void FindInfo();
    void ChooseForExpedition();
    bool IsSellOn() const;
    void FlipSell();
    Node& Info() const;

    int _Filter = 0;
    List<Shared<DesignDungeonData>> _viewList;
    int _selectedDungeonId = 0;
    Handle<Node> _selectedObject;
    Production _curProduction = Production::Size;
    bool _isExpeditionQuickSetting = false;
    List<int> _sellItemList;
    bool _checkSpecialDungeonRumor = false;
    Handle<ItemCardToolTip> _itemToolTip;
    Handle<ItemCardDropToolTip> _itemDropToolTip;
};

class PopupBookDungeon : public Popup<PopupType::BookDungeon, BookOfDungeons> {
public:
    NESTED_ENUM(listFilter, int, Fire, Water, Forest, Sun, Moon, Special, max);

protected:
    bool IsFortress() const override { return false; }
    int FilterCount() const override { return ToInt(listFilter::max); }
};

class PopupBookFortress : public Popup<PopupType::BookFortress, BookOfDungeons> {
public:
    NESTED_ENUM(listFilter, int, Fire, Water, Forest, Sun, Moon, max);

protected:
    bool IsFortress() const override { return true; }
    int FilterCount() const override { return ToInt(listFilter::max); }
};

/// In which areas exploration finds a dungeon design.
class PopupBookDungeonDrop : public Popup<PopupType::BookDungeonDrop> {
public:
    void InitPopup(int dungeonId);
    void moveUrl(const std::string& url);
    void Message(Button& button) override;
};

/// A dungeon design's stats at every extension level, and what each extension costs.
class PopupBookDungeonLevelUp : public Popup<PopupType::BookDungeonLevelUp> {
public:
    void InitPopup(int dungeonId);
    void Message(Button& button) override;
};
