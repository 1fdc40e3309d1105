#pragma once

#include "model/character.h"
#include "ui/cards/base_card.h"

/// A hero, 128 x 186.
class CharacterCard : public BaseCard {
public:
    static constexpr std::string_view kLayout = "Prefab/Object/Prefab_CharacterCard";

    using BaseCard::setCard;
    /// A row alone has no picture: pass `DisplayHero(id, grade)` for that.
    template <std::same_as<DesignCharacterData> Row>
    void setCard(Shared<Row> design, CardType type, bool isDetail = false, BaseCardToolTip* toolTipScript = nullptr) {
        Assign({}, type, isDetail, toolTipScript);
        _designCharacter = std::move(design);
        Redraw();
    }
    Shared<Character> GetCharacter() const { return _data.As<Character>(); }
    /// Whether it shows an owned hero whom the running event favours.
    bool HasAdventBonus() const;

    bool getState() const override;
    void setChildProhibitionCondition(const StartConditions& startCondition) override;

    // These act only on a card type that admits the badge.
    void Disable(bool isDisable);
    void SearchTurn(int worldId);
    void Hide(bool isHide) { ShowIfAdmitted(Badge::Hide, "Off/Hide", isHide); }
    void Hidden(bool isHide) { ShowIfAdmitted(Badge::Hide, "On/Hidden", isHide); }
    void Bonus(bool isSet);
    void AlbumDate(bool isSet);

    void Impossible(int needCharacterGrade);
    void setChildRestriction() { Show("Off/Restriction"); }
    void setChildBonus(bool isSet);
    void setChildAlbumDate(bool isSet);
    void setMultiWorldHP(int multiWorldGroupId);

    Shared<DesignCharacterData> _designCharacter;

private:
    CardKind Kind() const override { return CardKind::Character; }
    void getDesignData() override;
    void setCardMainInfo() override;
    void setCardSubInfo() override;
    void OnUpdate() override;
    void ShowGrade(const Character& hero);
    void ShowPromotion(const Shared<Character>& hero);
    void FollowQuickExploreDrag();

    std::optional<Vec2> _prevPrevPos;
};
