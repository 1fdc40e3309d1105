#pragma once

#include "ui/popup/popup_base.h"

class Character;
class CharacterCard;

/// Sends heroes exploring without leaving the world map: their cards are dragged onto it.
class PopupFastSearch : public Popup<PopupType::FastSearch> {
public:
    void InitPopup();
    void ClosePopup();
    /// Comes up again at once, without its opening clip.
    void OnCharacterChanged(std::int64_t characterIdx) override;
    /// A hero has come back.
    void AddCard(std::int64_t characterIdx);
    void RemoveList(const List<std::int64_t>& characterIdxs);

    /// Whether a hero is being dragged onto the map.
    bool IsDraggingHero() const;
    void SetupFastSearchData(const Shared<Character>& character, CharacterCard& card);
    /// The list makes way during a drag.
    void ShowList(bool isShow);
    void Message(Button& button) override;

    /// The top bar keeps its event button hidden until this is set.
    bool _isEventListActive = false;
    /// A `World::eExploreType`.
    std::uint8_t _exploreType = 0;

private:
    Grid& Cards() const { return Find<Grid>("Info/ScrollView/Grid"); }
    /// Answers the slot that holds the card.
    Node& MakeCard(const Shared<Character>& hero);
    Node* FindCard(std::int64_t heroIdx) const;
    /// The slots that hold cards, in the list's order.
    List<Node*> CardSlots() const;
    void AddWaitingCards(int count);
    void StartAddCard();
    void UpdateCardPosition();
    void SetDetailSearch();
    static void UpdateWorldArea(bool isDetailed);

    /// The heroes whose cards have yet to be made. A long list is built over several frames.
    List<Shared<Character>> _waiting;
    int _slotCount = 0;
    bool _isShow = true;
};
