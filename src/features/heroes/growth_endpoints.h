#pragma once

#include "net/web/endpoint.h"
#include "protocol/heroes/growth_records.h"

/// Raises a hero by one level or several.
class WWWUpgradeCharacter : public Endpoint<UpgradeCharacterParamInput, UpgradeCharacterParamOutput> {
public:
    WWWUpgradeCharacter() : Endpoint("content/character/upgradeCharacter/") {}

private:
    void OnSuccess() override;
};

/// Raises a hero by one grade or several.
class WWWPromotionCharacter : public Endpoint<PromotionCharacterParamInput, PromotionCharacterParamOutput> {
public:
    WWWPromotionCharacter() : Endpoint("content/character/promotionCharacter/") {}

private:
    void OnSuccess() override;
};

/// Raises a hero's enchant level, spending a copy of it or nothing but the cost.
class WWWEnchantCharacter : public Endpoint<EnchantCharacterParamInput, EnchantCharacterParamOutput> {
public:
    WWWEnchantCharacter() : Endpoint("content/character/enchantCharacter/") {}

private:
    void OnSuccess() override;
};

class WWWEnchantCharacterSkill : public Endpoint<EnchantCharacterSkillParamInput, EnchantCharacterSkillParamOutput> {
public:
    WWWEnchantCharacterSkill() : Endpoint("content/character/enchantCharacterSkill/") {}

private:
    void OnSuccess() override;
};

/// Gives a hero a special skill, drawn or chosen.
class WWWAttachSpeicalSkill : public Endpoint<AttachSpecialSkillParamInput, AttachSpecialSkillParamOutput> {
public:
    WWWAttachSpeicalSkill() : Endpoint("content/character/attachSpecialSkill/") {}

private:
    void OnSuccess() override;
};

class WWWEnchantSpecialSkill : public Endpoint<EnchantSpecialSkillParamInput, EnchantSpecialSkillParamOutput> {
public:
    WWWEnchantSpecialSkill() : Endpoint("content/character/enchantSpecialSkill/") {}

private:
    void OnSuccess() override;
};

/// Raises a hero's honour title in one world.
class WWWHonorVestiture : public Endpoint<HonorVestitureParamInput, HonorVestitureParamOutput> {
public:
    WWWHonorVestiture() : Endpoint("content/character/honorVestiture/") {}

private:
    void OnSuccess() override;
};
