/*
 * Keeps the area, the chosen hero and the exploration type together, so that the details and the
 * start request work from one choice.
 */
#pragma once

#include "ui/popup/popup_base.h"

class Character;
class CharacterList;
struct DesignWorldData;

/// Picks the hero who explores an area.
class PopupSearchCharacter : public Popup<PopupType::SearchCharacter> {
public:
    void InitPopup(int worldId);
    void Message(Button& button) override;

    /// A `World::eExploreType`.
    std::uint8_t _exploreType = 0;

private:
    void SelectCharacter(Shared<Character> hero);
    void ShowHero();
    void SetDetailSearch();
    void StartSearch();

    Shared<DesignWorldData> _design;
    Handle<CharacterList> _listScript;
    // Null until a card is selected; StartSearch refuses while it is.
    Shared<Character> _hero;
};
