#pragma once

#include "state/records/dungeon.h"
#include "ui/popup/popup_base.h"

class Character;
class CharacterList;

/// Chooses the hero who produces in a dungeon, previewing what the dungeon would make with them.
class PopupDungeonCharacter : public Popup<PopupType::DungeonCharacter> {
public:
    void InitPopup(const Shared<Dungeon>& dungeon, bool isOpenDungeonList);
    void UpdateSelectCharacter();
    /// Shows the hero `selectIdx` as chosen, or the dungeon's producer when it is below 1.
    void RefreshList(std::int64_t selectIdx);
    void Message(Button& button) override;
    void OnCharacterChanged(std::int64_t characterIdx) override { RefreshList(characterIdx); }

    bool _isOpenDungeonList = false;

private:
    void SelectCharacter(const Shared<Character>& hero);
    void UnSelectCard();
    void Setting(Button& button);
    /// The record held now under the dungeon's index, which an answer may have replaced.
    Shared<Dungeon> Held() const;

    std::int64_t _dungeonIdx = 0;
    Shared<Character> _infoCharacter;
    Handle<CharacterList> _listScript;
};

/// Confirms giving up a dungeon, with what closing it returns.
class PopupDungeonDelete : public Popup<PopupType::DungeonDelete> {
public:
    void InitPopup(std::int64_t dungeonIdx);
    void Message(Button& button) override;

private:
    Shared<Dungeon> _dungeon;
};
