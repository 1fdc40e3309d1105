#pragma once

#include "design/core/heroes/design_character.h"
#include "ui/popup/popup_base.h"

class Character;

/// Every album hero, six to a row, by their order, filtered by job type. Owned and unowned heroes look alike; a card
/// opens the hero's page.
class PopupBookCharacter : public Popup<PopupType::BookCharacter> {
public:
    /// The job types, and `Max` for none, which the list starts from so that the first filter always builds it.
    NESTED_ENUM(Filter, int, All, Battle, Search, Management, Max);
    static constexpr int _rowCount = 6;

    void InitPopup();
    void ChangeList(Filter filter);
    void Message(Button& button) override;

    /// The heroes of `album` that a filter lists, by `order`: only those out by now unless the album switch is on.
    static List<Shared<DesignCharacterData>> ChangeViewList(const OrderedMap<int, Shared<DesignCharacterData>>& album,
                                                            Filter filter, bool isAlbumGlobal);
    static bool SortByOrder(const Shared<DesignCharacterData>& a, const Shared<DesignCharacterData>& b) {
        return a->_order < b->_order;
    }

    const List<Shared<DesignCharacterData>>& Listed() const { return _viewList; }
    Filter CurrentFilter() const { return _filter; }

private:
    void BuildRowTemplate();
    void UpdateList(Node& row, int realIndex);
    void SelectObject(Button& button);

    Filter _filter = Filter::Max;
    /// The hidden row of six cards that the list copies.
    Handle<Node> _listRowObj;
    List<Shared<DesignCharacterData>> _viewList;
};

/// A hero design as the encyclopedia shows it: a fresh hero at grade 1 and level 1, its promotion costs, and previews
/// of its maxima that change nothing on the account.
class PopupBookCharacterDetail : public Popup<PopupType::BookCharacterDetail> {
public:
    static constexpr int kSkillSlots = 5, kFirstPromotionGrade = 2, kLastPromotionGrade = 9;

    void InitPopup(int characterID);
    void UpdateCharacter();
    void Message(Button& button) override;

    /// The grade that "MaxLevel" shows: the highest one up to the last grade that every promotion before it leads to.
    static int MaxPromotedGrade(int promotionType);
    /// The enchant level that "MaxEnchant" shows.
    static int MaxEnchantLevel(const DesignCharacterData& design);

    const Shared<Character>& Shown() const { return _character; }
    bool IsIndustryNUnion() const { return _isIndustryNUnion; }

private:
    void ShowPromotions();
    void Toggle(Node& group, bool turnsOn);
    void SendAddCharacter();

    int _designId = 0;
    Shared<Character> _character;
    bool _isIndustryNUnion = false;
};
