#pragma once

#include "ui/popup/popup_base.h"

class BaseObject;
class Character;
class CharacterCard;
class CharacterList;
class Grid;

/// What a pick of heroes sells for: how many, and the red, green and white gems after the industries' bonus.
struct HeroSaleTotals {
    int count = 0;
    std::int64_t red = 0;
    std::int64_t green = 0;
    std::int64_t white = 0;

    static HeroSaleTotals Of(const List<Shared<Character>>& heroes);
};

/// Picks up to six heroes to sell.
class PopupCharacterSell : public Popup<PopupType::CharacterSell> {
public:
    static constexpr int _materialMaxCount = 6;

    void InitPopup();
    void SelectCharacter(Button* button, const Shared<BaseObject>& data);
    void UpdateSelectCharacter();
    void UpdateMaterialInfo();
    CharacterList& getCharacterList() const { return *_listScript; }
    /// After a sale: nothing is picked any more.
    void ClearMaterialList();
    void Message(Button& button) override;
    /// The confirmation has been accepted.
    void OnSell();

    /// Whether a hero works somewhere, and so cannot be sold.
    static bool IsAtWork(const Character& hero);
    /// Whether one of the five numbered slots holds an item; jewels do not count.
    static bool WearsEquipment(const Character& hero);

private:
    void setMaterialCard(Node& grid);
    List<Shared<Character>> Counted() const;
    void SellNow();
    void OnReallySell();
    void Confirm();
    void OnSellConfirm(bool result);

    Handle<CharacterList> _listScript;
    List<Handle<CharacterCard>> _listMaterialCard;
    std::string _formatGetRed;
    std::string _formatGetGreen;
    std::string _formatGetWhite;
    HeroSaleTotals _totals;
};

/// Asks once more before heroes are sold.
class PopupCharacterSellConfirm : public Popup<PopupType::CharacterSellConfirm> {
public:
    void InitPopup(int sellCount, std::int64_t getRed, std::int64_t getGreen, std::int64_t getWhite);
    void Message(Button& button) override;
};
