#pragma once

#include "ui/effects/effect_popup.h"

class AliveObject;

/// An enchant of a hero or a monster. The materials stay in the holdings while their cards are shown, and leave them
/// when the effect ends.
class EnchantEffect : public EffectPopup {
public:
    enum class eType { character, monster };

protected:
    void Begin(eType type, std::int64_t baseIdx, const List<std::int64_t>& materials);
    /// A card of the enchanted object as it is at some level.
    void ShowAtLevel(std::string_view holder, int enchantLevel);
    void ShowCard(std::string_view holder, const Shared<AliveObject>& object);
    Shared<AliveObject> Held(std::int64_t idx) const;
    void AnimationEnd() override;

    eType _type = eType::character;
    Shared<AliveObject> _enchanted;
    bool _hasRealMaterial = true;

private:
    /// The materials that were held when the effect began.
    List<std::int64_t> _materials;
};

class PopupFXCharacterEnchant : public Popup<PopupType::FX_CharacterEnchant, EnchantEffect> {
public:
    /// The level has been raised already. `materialIdx` is 0 when there was no material.
    void InitPopup(eType type, std::int64_t baseIdx, std::int64_t materialIdx);
};

/// One step for each of several materials.
class PopupFXCharacterEnchant1 : public Popup<PopupType::FX_CharacterEnchant1, EnchantEffect> {
public:
    void InitPopup(eType type, std::int64_t baseIdx, const List<std::int64_t>& materialIdxList);

private:
    void NextStep();
    void AnimationEnd() override;

    int _stepsLeft = 0;
};
