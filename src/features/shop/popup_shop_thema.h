#pragma once

#include "features/shop/popup_shop_confirm.h"
#include "features/town/popup_npc_setting.h"
#include "state/game_data.h"
#include "state/records/town.h"
#include "ui/popup/popup_base.h"

struct DesignFacilityImageData;
struct DesignNPCData;
struct DesignShopData;
struct DesignTownThemaData;

/// The shop tab that sells a look or a theme in a set, for a shop category.
ShopTab ShopTabOfCategory(int shopCategory);

/// The town themes: owned ones are set, the others bought, and an owned one's bonus period renewed.
class PopupShopTownThema : public Popup<PopupType::ShopTownThema> {
public:
    void InitPopup();
    void UpdateInfo();
    void UpdateInfo(int townThemaId);
    void Select(Button& button);
    void Message(Button& button) override;

private:
    int _curThemaId = 0;
    OrderedMap<int, Handle<Node>> _objList;
};

/// Buys a town theme by its own shop row, or renews its bonus period.
class PopupShopTownThemaConfirm : public Popup<PopupType::ShopTownThemaConfirm> {
public:
    void InitPopup(int townThemaId, bool isBuffReset);
    void Message(Button& button) override;

private:
    Shared<DesignTownThemaData> _designTownThema;
    Shared<DesignShopData> _designShop;
    int _shopCategory = 0;
    bool _isBuffReset = false;
};

/// Buys a town theme by the main shop's row, for a price or an advert.
class PopupShopTownThemaCashConfirm : public Popup<PopupType::ShopTownThemaCashConfirm, ShopConfirmBase> {
public:
    void InitPopup(Shared<DesignShopData> shop, Node& cell);
    void Message(Button& button) override;
};

/// The looks of one facility: owned ones are worn, the others bought.
class PopupShopFacilityThema : public Popup<PopupType::ShopFacilityThema> {
public:
    void InitPopup(std::int16_t slot);
    void UpdateInfo();
    void UpdateInfo(int facilityThemaId);
    void UpdateSelect(int themaId);
    void Select(Button& button);
    void Message(Button& button) override;

    int _curSelectThemaId = -1;

private:
    Shared<Town> _townFacility;
    int _curThemaId = 0;
    OrderedMap<int, Handle<Node>> _objList;
};

/// Buys one look by its own shop row, or leads to the main shop where it is sold in a set.
class PopupShopFacilityThemaConfirm : public Popup<PopupType::ShopFacilityThemaConfirm> {
public:
    void InitPopup(std::int16_t slot, int buyThemaId);
    void Message(Button& button) override;

private:
    Shared<Town> _townFacility;
    Shared<DesignFacilityImageData> _designFacilityImage;
    Shared<DesignShopData> _designShop;
    int _shopCategory = 0;
};

/// Buys a set of looks from the main shop.
class PopupShopFacilitySetConfirm : public Popup<PopupType::ShopFacilitySetConfirm> {
public:
    void InitPopup(Shared<DesignShopData> designShop, Node& infoObj);
    void UpdateFacilitySetInfo();
    void GotoBuy();
    void Message(Button& button) override;

private:
    Shared<DesignShopData> _designShop;
};

/// Hires an adviser.
class PopupShopNPC : public Popup<PopupType::ShopNPC> {
public:
    void InitPopup(int npcId, bool isNextWorldSceneShowEffect);
    void Message(Button& button) override;

    bool _isNextWorldSceneShowEffect = false;

private:
    Shared<DesignNPCData> _designNpc;
    Shared<DesignShopData> _designShop;
};
