#pragma once

#include "model/item.h"
#include "ui/cards/base_card.h"

/// What the two cards that show an `Item` share. Both are 96 x 96.
class ItemCardBase : public BaseCard {
public:
    Shared<Item> GetItem() const { return _data.As<Item>(); }

    bool getState() const override;
    // These act only on a card type that admits the badge.
    void setProhibition(bool isProhibition, std::int64_t count = -1) override;
    void setIntimacy(int intimacyID) override;
    void setDungeonLevelUp(bool isDungeonLevelUp) override;
    void setDropInfo(int intimacyID);
    void setCharacterProduce(bool isResource, int stat);
    void setFacilityLevel(int level);

    void HideName() { Hide("On/NameLabel"); }
    /// Shows something that has not been discovered yet.
    void setHiddonItem();

    Shared<DesignItemData> _designItem;

protected:
    /// Nothing for a step that the card does not mention.
    virtual std::optional<std::string> IntimacyName(int intimacyID) const;
    void getDesignData() override;
    void setCardSubInfo() override;
    void duplicateCard(bool isValid, float scaleTime) override;
    /// The picture, the frame and the name, of which at most `nameLength` characters are kept. `emptiesLevel` clears
    /// the level label as well: an item card starts it afresh on every fill, whereas a hero shown as an item leaves it
    /// to its stack label, the one step that writes it.
    void ShowDesign(int nameLength, bool emptiesLevel);
    void ShowEnchantLevel();
};

/// An item or a currency.
class ItemCard : public ItemCardBase {
public:
    enum class SkinState { Equip, NotEquip, NotEquipSkinHave };
    static constexpr std::string_view kLayout = "Prefab/Object/Prefab_ItemCard";

    using BaseCard::setCard;
    template <std::same_as<DesignItemData> Row>
    void setCard(Shared<Row> design, CardType type, bool isDetail = false, BaseCardToolTip* toolTipScript = nullptr) {
        Assign({}, type, isDetail, toolTipScript);
        _designItem = std::move(design);
        Redraw();
    }

    void setCardState(bool active) override;
    void setEnchantBonusEnable(bool isEnchantBonusEnable) override;
    void AlbumDate(bool isSet) { ShowIfAdmitted(Badge::AlbumDate, "On/AlbumDate", isSet); }
    void setChildAlbumDate(bool isSet) { Show("On/AlbumDate", isSet); }
    void HideStackLabel() { Hide("On/StackLabel"); }
    /// Shows the item's own count against `count`.
    void UseStackLabel(int count);
    void SetHighLight(bool isHighLight);
    void SetSkinState(SkinState state);
    /// Follows a link to an item set in an ability text.
    static void MoveSetItem(const std::string& value);

    /// Equipment shows its count as well as its level. Set it before `setCard`.
    bool _equipStackCount = false;

private:
    CardKind Kind() const override { return CardKind::Item; }
    std::optional<std::string> IntimacyName(int intimacyID) const override;
    void setCardMainInfo() override;
    void setCardSubInfo() override;
    void ShowStack(const Item& item);
};

/// A hero in the size of an item. See `DisplayHeroItem`.
class ItemCharacterCard : public ItemCardBase {
public:
    static constexpr std::string_view kLayout = "Prefab/Object/Prefab_ItemCharacterCard";

    using BaseCard::setCard;
    void setCard(Shared<Item> data, CardType type, int skinId, std::int16_t totalHonorVestiture, bool isDetail,
                 BaseCardToolTip* toolTipScript);
    /// The six honour levels are shown as their sum, unless a total has been given.
    void setCard(Shared<Item> data, CardType type, int skinId, bool isDetail, BaseCardToolTip* toolTipScript,
                 const std::array<std::uint8_t, 6>& honorVestiture = {});

    void setBan(bool isBan) { Show("On/Ban", isBan); }
    void setNeedUse(bool isNeedUse) { Show("On/NeedUse", isNeedUse); }
    void SetBlind(bool blind) { Show("On/Blind", blind); }
    void SetPossession(bool isPossessed) { Show("On/Possession", isPossessed); }

private:
    CardKind Kind() const override { return CardKind::ItemCharacter; }
    void setCardMainInfo() override;
    void setCardSubInfo() override;

    int _skinId = 0;
    int _honorVestitureSum = 0;
    std::int16_t _totalHonorVestiture = 0;
};
