#pragma once

#include "model/base_object.h"
#include "state/records/storage.h"
#include "ui/popup/popup_class.h"

class AliveObject;
class Character;
class CharacterList;
class Monster;
class MonsterCard;
struct DesignItemData;
struct DesignMonsterData;

/// A script names a mailbox entry by its item: an entry of one such item that has just come, as the mailbox hands
/// one over.
template <>
struct PopupArgument<Shared<Storage>> {
    static Shared<Storage> Parse(const std::string& itemId);
};

/// What the choice popups of the mailbox share: the entry and the mailbox's button that opened them, and the claim.
class MailChoice : public PopupBase {
protected:
    void Keep(const Shared<Storage>& storage, Button* button);
    /// Sends the receive request through the mailbox when it is open, and closes this popup either way.
    void ClaimDesign(int chooseId);
    void ClaimTarget(std::int64_t chooseIdx);
    /// A hero list in "PositionList" that is drawn over the popup and chooses one hero.
    CharacterList& AddHeroList();

    Shared<Storage> _storage;
    Handle<Button> _btn;
    Shared<DesignItemData> _designItem;
};

/// The gains of a hero or monster by its job: a heading, their sum and the three of them.
void ShowStatGain(View info, const AliveObject& before, const AliveObject& after);

/// Chooses the hero whom a promotion item from the mailbox promotes.
class PopupUsePromotionItem : public Popup<PopupType::UsePromotionItem, MailChoice> {
public:
    void InitPopup(const Shared<Storage>& storage, Button* button);
    void Message(Button& button) override;

private:
    void SelectCharacter(const Shared<BaseObject>& object);
    void UpdateCharacterInfo();

    Handle<CharacterList> _listScript;
    Shared<Character> _selectCharacter;
};

/// Chooses the hero whose honour title in a world an item from the mailbox raises.
class PopupMailBoxHonorUp : public Popup<PopupType::MailBoxHonorUp, MailChoice> {
public:
    void InitPopup(const Shared<Storage>& storage, Button* button);
    void Message(Button& button) override;

private:
    void UpdateCharacterInfo(std::int64_t characterIdx, int world);

    Handle<CharacterList> _listScript;
    Shared<Character> _infoCharacter;
};

/// Chooses the monster that an enchant item from the mailbox raises.
class PopupMailBoxMonsterUpgrade : public Popup<PopupType::MailBoxMonsterUpgrade, MailChoice> {
public:
    static constexpr int kRowCount = 6;

    void InitPopup(const Shared<Storage>& storage, Button* button);
    void Message(Button& button) override;

    /// The monsters that the item can raise, of one fight type, by grade and then by higher level.
    static List<Shared<Monster>> SortAndFilter(const List<Shared<Monster>>& monsters, int fightType, bool ascending);

private:
    void onSortAndFilter();
    void UpdateList(Node& row, int wrapIndex, int realIndex);
    void Select(std::int64_t monsterIdx);
    /// A card pressed: chooses its monster and brings the card into view.
    void SelectObject(std::int64_t monsterIdx, const Node& card);
    void setEnchantResult(const Monster& monster);
    void setRequireList(const Monster& monster);
    void changeUI();

    List<Shared<Monster>> _viewList;
    int _filterFightType = 1;
    bool _gradeAscending = false;
    std::int64_t _curSelectIndex = 0;
    Shared<Monster> _afterObject;
};
