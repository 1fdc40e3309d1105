#pragma once

#include "design/core/heroes/design_character_ranking.h"
#include "ui/popup/popup_base.h"

struct CharacterRankData;

/// Which heroes the players use most in each kind of content: a column of tabs, some with sub-tabs by monster, and
/// the ranking of the one selected, kept for five minutes.
class PopupCharacterRanking : public Popup<PopupType::CharacterRanking> {
public:
    using ContentsType = DesignCharacterRankingData::ContentsType;

    void InitPopup();
    void UpdateList(const Shared<CharacterRankData>& ranking);
    void Message(Button& button) override;

    /// The rows of the table in the order in which their tabs are made.
    static List<Shared<DesignCharacterRankingData>> TabOrder();
    /// A hero's share of a ranking, as the list writes it.
    static std::string ShareText(int count, int totalCount);
    int SelectedId() const { return _selectId; }

private:
    void UpdateDate();
    void MakeTabList();
    void FirstSelect();
    bool IsOnlyContentsTab(int id) const;
    void Select(int id);
    void SelectUpdate(int id);
    void SelectContents(Node& tab);
    void SelectSub(Node& tab);
    void SetLastGroupFocus();

    int _selectId = 0;
    int _lastContentsId = 0;
    OrderedMap<ContentsType, Handle<Node>> _contentsObjList;
    OrderedMap<ContentsType, List<Handle<Node>>> _subObjList;
};
