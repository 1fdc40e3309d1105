#pragma once

#include "state/records/world_camp.h"
#include "ui/popup/popup_base.h"

class Character;
class CharacterList;

/// Picks the hero for one slot of a camp.
class PopupCampCharacter : public Popup<PopupType::CampCharacter> {
public:
    /// `prevIdx` is the hero in that slot, or 0.
    void InitPopup(const Shared<WorldCamp>& camp, std::int64_t prevIdx);
    void RefreshList(std::int64_t characterIdx);
    void Message(Button& button) override;
    void OnCharacterChanged(std::int64_t characterIdx) override { RefreshList(characterIdx); }

private:
    void UpdateCampInfo();
    void UpdateCharacterInfo(const Shared<Character>& hero);
    void ShowStat(int line, int nameTextId, int plain, int withBonuses);
    void SelectCharacter(const Shared<Character>& hero);
    void UnSelectCard();
    void Commit();

    Shared<WorldCamp> _worldCamp;
    std::int64_t _prevIdx = 0;
    Shared<Character> _chosen;
    Handle<CharacterList> _list;
};
