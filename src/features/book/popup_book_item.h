#pragma once

#include "design/core/items/design_item.h"
#include "ui/popup/popup_base.h"

/// Every album item by category, seven to a row, with the chosen design described; equipment can be filtered by kind
/// and previewed at each enchant level.
class PopupBookItem : public Popup<PopupType::BookItem> {
public:
    NESTED_ENUM(listSort, int, grade, max);
    static constexpr int _rowCount = 7;

    void InitPopup();
    void Sort(listSort mode, bool focedTrue);
    void UpdateUI();
    void UpdateList(bool initPos);
    void ResultEquipFilter(int result);
    void Message(Button& button) override;

    /// The album items of a category that are out by `now`, through an equipment filter (0 for none), by grade.
    static List<Shared<DesignItemData>> Filtered(const List<Shared<DesignItemData>>& album, int category,
                                                 bool isEquipCategory, int filterType, bool isAscending, DateTime now);
    /// The next enchant level to preview, round from the last to 0 and back.
    static int StepEnchant(int value, int maxLevel, bool forwards);

    const List<Shared<DesignItemData>>& Listed() const { return _viewList; }
    int Category() const { return _curCategory; }
    int EnchantPreview() const { return _enchantValue; }
    int SelectedItem() const { return _selectedId; }
    bool IsGradeAscending() const { return _SortAscending[0]; }

private:
    void InitList(bool initPos);
    void UpdateRow(Node& row, int realIndex);
    void FirstSelect();
    void SelectObject(Button& button);
    void SelectCategory(Button& button);
    void Select(int id);
    void ShowToolTip();
    void ClearSelection();
    bool IsEquipCategory() const;

    List<Shared<DesignItemData>> _SortList, _viewList;
    int _curCategory = 0;
    int _filterType = 0;
    listSort _Sort = listSort::grade;
    std::array<bool, 1> _SortAscending{true};
    int _selectedId = 0;
    Handle<Node> _selectedObject;
    int _enchantValue = 0;
};
