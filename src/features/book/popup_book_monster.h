#pragma once

#include "design/core/monsters/design_monster.h"
#include "ui/popup/popup_base.h"

class Monster;

/// Every album monster of one fight type, six to a row, by grade; a card opens the monster's page.
class PopupBookMonster : public Popup<PopupType::BookMonster> {
public:
    NESTED_ENUM(listSort, int, grade, name, max);
    static constexpr int _rowCount = 6;

    void InitPopup();
    void Sort(listSort mode);
    void onSortAndFilter(bool isSelectedRelease, bool initPos);
    void Message(Button& button) override;

    /// Of one fight type, by grade in the direction asked; equal grades put the higher level first either way.
    static DesignMonster::Rows SortAndFilter(const DesignMonster::Rows& album, int fightType, bool isAscending);

    const DesignMonster::Rows& Listed() const { return _viewList; }
    int FightType() const { return _filterFightType; }
    bool IsGradeAscending() const { return _SortAscending[0]; }

private:
    void UpdateFilter();
    void changeUI();
    void InitList(bool initPos);
    void UpdateList(Node& row, int realIndex);
    void SelectObject(Button& button);
    void Select(int id);

    DesignMonster::Rows _SortList, _viewList;
    int _filterFightType = 1;
    listSort _Sort = listSort::grade;
    std::array<bool, 2> _SortAscending{true, true};
    int _selectedId = 0;
};

/// A monster design as the encyclopedia shows it, with previews at its highest enchant and skill levels.
class PopupBookMonsterDetail : public Popup<PopupType::BookMonsterDetail> {
public:
    static constexpr int kLikeSlots = 2, kVisitorSlots = 6, kSkillSlots = 5;

    void InitPopup(int monsterId);
    void UpdateStat();
    void Message(Button& button) override;

    /// The caption and value of a like or a dislike; both empty for a kind that has none.
    static std::pair<std::string, std::string> Preference(int type, int value);
    /// The enchant level that the "MaxEnchant" toggle shows.
    static int MaxEnchantLevel(Monster& monster);

    const Shared<Monster>& Shown() const { return _newMon; }

private:
    void ShowPreferences(std::string_view group, std::string_view kind, const OrderedMap<int, int>& list);
    void SetToggle(Node& toggle, bool isOn);

    int _selectedId = 0;
    Shared<Monster> _newMon;
};

/// Where exploration finds a monster design and which fortresses hold it.
class PopupBookMonsterDrop : public Popup<PopupType::BookMonsterDrop> {
public:
    void InitPopup(int id);
    void moveUrl(const std::string& url);
    void Message(Button& button) override;

    const std::string& Text() const { return _text; }

private:
    std::string _text;
};
