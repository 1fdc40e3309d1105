#pragma once

#include "ui/effects/effect_popup.h"

struct DesignSkillData;
struct GetTownPramOutPutData;

/// Leads on to the facility's popup.
class PopupFXFacilityBuildComplete : public Effect<PopupType::FX_FacilityBuild_Complete> {
public:
    void InitPopup(const GetTownPramOutPutData& data);

private:
    void AnimationEnd() override;

    std::int16_t _slot = 0;
};

class PopupFXFacilityDemolish : public Effect<PopupType::FX_FacilityDemolish> {
public:
    void InitPopup(const GetTownPramOutPutData& data);
};

class PopupFXFacilityUpgrade : public Effect<PopupType::FX_FacilityUpgrade> {
public:
    void InitPopup(const GetTownPramOutPutData& data);
    void InitPopupTradeCenter(int level);
    void InitPopupWatchHouse(int level);
    void InitPopupRegistration(int level);

private:
    void Begin(int textId, const std::string& what);
};

class PopupFXIndustryComplete : public Effect<PopupType::FX_Industry_Complete> {
public:
    void InitPopup() { Play("Ani_Quick_Notice"); }
};

class PopupFXScrollCrafting : public Effect<PopupType::FX_Scroll_Crafting> {
public:
    void InitPopup() { Play("Ani_Scroll_Crafting"); }
};

class PopupFXItemCrafting : public Effect<PopupType::FX_Item_Crafting> {
public:
    /// Closes by itself.
    void InitPopup();
    /// Shows the product, more grandly the luckier it came out, until "Ok" is pressed.
    void InitPopup(int designItemId, int count, int productionId, int luckyEnchant);
    void Message(Button& button) override;
};

/// Stays until it is tapped. A first tap during the clip only skips to its end.
class PopupFXItemEnchant : public Effect<PopupType::FX_ItemEnchant> {
public:
    void InitPopup(bool isSuccess, int designId, int enchantLevel, int magicID, int magicClientId, bool isAttribution);
    void Message(Button& button) override;

private:
    bool _skip = false;
};

class PopupFXSkillEnchant : public Effect<PopupType::FX_SkillEnchant> {
public:
    void InitPopup(const Shared<DesignSkillData>& enchantSkill);
};

/// A hero's honour title has risen.
class PopupFxHonorVestiture : public Effect<PopupType::Fx_HonorVestiture> {
public:
    void InitPopup(std::int64_t characterIdx, std::uint8_t afterLevel);
};

class PopupFxUnionEstablishComplete : public Effect<PopupType::FX_UnionEstablish_Complete> {
public:
    void InitPopup(int unionId);
};

class PopupFxUnionInvestComplete : public Effect<PopupType::FX_UnionInvest_Complete> {
public:
    /// The union's level has been raised already.
    void InitPopup(int unionId);
};
