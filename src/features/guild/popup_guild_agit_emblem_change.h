#pragma once

#include "design/feature/town/town_kinds.h"
#include "ui/popup/popup_base.h"

struct DesignAgitColorsData;
struct DesignSkillData;
class SkillCard;
enum class BattleType;

/// The emblem of a guild: a look, a pattern and a coat of arms, with a preview. The last step of founding a guild
/// sends the founding with it; opened alone, it changes the hall's emblem for medals.
class PopupGuildAgitEmblemChange : public Popup<PopupType::GuildAgitEmblemChange> {
public:
    using Type = EmblemPart;

    /// The founding step, after the name, rule and nation.
    void InitPopup(const std::string& guildName, std::uint8_t joinWay, int nationId);
    /// The change of the hall's emblem.
    void InitPopup();
    void UpdateMoneyInfo() override;
    void OnChange();
    void Message(Button& button) override;

    /// The price of the change after `colorsCnt` changes: the entry at that place, else the second entry, not the
    /// last. A list too short for either is broken configuration, and fails as a missing entry does.
    static int Price(const List<int>& prices, int colorsCnt);

private:
    void InitList();
    void Select(Button& button);
    void FirstFocus();
    void UpdateGuildAgitEmblem();
    void Confirm();
    int& Chosen(Type type);

    OrderedMap<Type, List<Shared<DesignAgitColorsData>>> _dataList;
    OrderedMap<Type, OrderedMap<int, Handle<Node>>> _objList;
    Handle<Node> _curEmblem;
    int _selectLook = 0;
    int _selectPattern = 0;
    int _selectCOA = 0;
    bool _isCreate = false;
    std::string _guildName;
    std::uint8_t _joinWay = 0;
    int _nationId = 0;
    int _price = 0;
};

/// The skills of the guild hall's active facilities that apply to a battle, or all of them outside one.
class PopupGuildAgitBuffList : public Popup<PopupType::GuildAgitBuffList> {
public:
    void InitPopup(BattleType battleType, const List<int>& monsterIds);
    void Message(Button& button) override;

private:
    void SelectIndex(int index);

    List<Shared<DesignSkillData>> _skillList;
    List<Handle<SkillCard>> _skillCardList;
};
