#pragma once

#include "model/monster.h"
#include "ui/cards/base_card.h"

struct DesignMonsterEventGroupData;

/// A monster, 128 x 186. A design row alone gives the full picture.
class MonsterCard : public BaseCard {
public:
    static constexpr std::string_view kLayout = "Prefab/Object/Prefab_MonsterCard";
    /// The monster type that is best at building siege weapons.
    static constexpr int kRecommendedType = 51;

    using BaseCard::setCard;
    template <std::same_as<DesignMonsterData> Row>
    void setCard(Shared<Row> design, CardType type, bool isDetail = false, BaseCardToolTip* toolTipScript = nullptr) {
        Assign({}, type, isDetail, toolTipScript);
        _designMonster = std::move(design);
        Redraw();
    }
    Shared<Monster> GetMonster() const { return _data.As<Monster>(); }

    bool getState() const override;
    void Select(bool isSelect) override;
    void setChildProhibitionCondition(const StartConditions& startCondition) override;
    void setChildProhibitionCondition(bool isProhibition) { Show("On/Prohibition", isProhibition && _data); }

    // These act only on a card type that admits the badge.
    void Hide(bool isHide) { ShowIfAdmitted(Badge::Hide, "Off/Hide", isHide); }
    void Hidden(bool isHide) { ShowIfAdmitted(Badge::Hide, "On/Hidden", isHide); }
    void AlbumDate(bool isSet);

    void setChildAlbumDate(bool isSet);
    void setChildDropInfo(int intimacyID);
    /// Marks the card, and answers true, when the battle against this monster may be skipped.
    bool setChildSkipBattle();
    void setRecommend();
    void SetMonsterEvent(const Shared<DesignMonsterEventGroupData>& eventGroup, bool onEvent);
    void SetFallenEvent();
    void SetNeedExploreSearch();
    void SetMultiWorldHP();

    Shared<DesignMonsterData> _designMonster;

private:
    CardKind Kind() const override { return CardKind::Monster; }
    void getDesignData() override;
    void setCardMainInfo() override;
    void setCardSubInfo() override;
    void ShowFightType();
    void ShowOwnBadges(const Monster& monster);
    void ShowHealth(const Monster& monster);
};
