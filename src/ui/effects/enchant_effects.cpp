/*
 * Plays the scene after an enchant, either as a single raise or as one step per material. The
 * level has gone up before the scene starts, so the cards are copies set back to the levels to be
 * shown. `Begin` comes first, since the card methods depend on the kind and the object that it
 * stores. The materials are removed in `AnimationEnd`, after the last clip.
 */
#include "ui/effects/enchant_effects.h"

#include "features/heroes/popup_character_info.h"
#include "features/heroes/popup_enchant.h"
#include "features/monsters/popup_monster.h"
#include "features/world/world_scene.h"
#include "model/character.h"
#include "model/monster.h"
#include "state/inventory.h"
#include "state/union_manager.h"
#include "ui/cards/cards.h"
#include "ui/popup/popup_manager.h"

REGISTER_POPUP(PopupFXCharacterEnchant);
REGISTER_POPUP(PopupFXCharacterEnchant1);

namespace {

constexpr float kEnchantPauseSeconds = 0.3f;
constexpr std::string_view kBeforeHolder = "center_axis/Before";
constexpr std::string_view kMaterialHolder = "center_axis/Material";
constexpr std::string_view kResultHolder = "center_axis/Result";
constexpr std::array kEnchantScreens{PopupType::Enchant, PopupType::Transcend};

}  // namespace

Shared<AliveObject> EnchantEffect::Held(std::int64_t idx) const {
    if (_type == eType::monster) return Inventory::Instance().GetMonsterDataOnlyOwner(idx);
    return Inventory::Instance().GetCharacterDataOnlyOwner(idx);
}

void EnchantEffect::Begin(eType type, std::int64_t baseIdx, const List<std::int64_t>& materials) {
    // Must be set before `Held` is called, which uses it to choose between the monsters and the
    // heroes.
    _type = type;
    _enchanted = Held(baseIdx);
    for (const std::int64_t idx : materials) {
        // An index that is not held, such as the 0 for no material, is dropped here, so the end of
        // the effect does not try to remove it.
        if (Held(idx)) _materials.Add(idx);
    }
}

void EnchantEffect::ShowAtLevel(std::string_view holder, int enchantLevel) {
    const Shared<AliveObject> copy = _type == eType::monster ? Shared<AliveObject>(_enchanted.As<Monster>()->Copy())
                                                             : _enchanted.As<Character>()->Copy();
    // Set on the copy: the object in the holdings keeps its true level.
    copy->_enchantLevel = enchantLevel;
    ShowCard(holder, copy);
}

void EnchantEffect::ShowCard(std::string_view holder, const Shared<AliveObject>& object) {
    Node& parent = Find(holder);
    // The steps draw into the same holders again, so the card before must go first.
    parent.DestroyChildren();
    if (_type == eType::monster) {
        ShowMonsterCard(parent, object.As<Monster>(), CardType::Monster_Enchant_Selected);
    } else {
        ShowHeroCard(parent, object.As<Character>(), CardType::Character_Enchant_Selected);
    }
}

void EnchantEffect::AnimationEnd() {
    // The materials leave the holdings before the open screens are told, so that these reload
    // without them.
    for (const std::int64_t idx : _materials) {
        _type == eType::monster ? Inventory::Instance().RemoveMonster(idx) : Inventory::Instance().RemoveCharacter(idx);
    }
    if (_type == eType::character) {
        Popups().IfOpen(&PopupCharacterInfo::ReloadRoster);
    } else if (_hasRealMaterial) {
        Popups().IfOpen(&PopupMonster::OnMaterialsUsed);
        UnionManager::Instance().CheckHave_Popular_Monster();
    }
    // The world's queue of effects, and no other scene's.
    WorldScene::IfCurrent(&WorldScene::NextShowEffect);
}

void PopupFXCharacterEnchant::InitPopup(eType type, std::int64_t baseIdx, std::int64_t materialIdx) {
    Begin(type, baseIdx, {materialIdx});
    // A monster enchanted with the placeholder for a material leaves its screen as it was.
    _hasRealMaterial = materialIdx >= 1;
    Delay(kEnchantPauseSeconds, [this] { Play("Ani_CharacterEnchant2"); });
    // An object now at level 5 is shown going from 4 to 5.
    ShowAtLevel(kBeforeHolder, _enchanted->_enchantLevel - 1);
    ShowAtLevel(kResultHolder, _enchanted->_enchantLevel);
    // Without a material a hero keeps the layout's placeholder, and a monster gets a plain one of its kind.
    if (const auto material = Held(materialIdx)) return ShowCard(kMaterialHolder, material);
    if (type == eType::monster) ShowCard(kMaterialHolder, DisplayMonster(_enchanted->_designId));
}

void PopupFXCharacterEnchant1::InitPopup(eType type, std::int64_t baseIdx, const List<std::int64_t>& materialIdxList) {
    Begin(type, baseIdx, materialIdxList);
    _stepsLeft = materialIdxList.Count();
    Delay(kEnchantPauseSeconds, [this] { Play("Ani_CharacterEnchant3", [this] { NextStep(); }); });
    // With three materials and a present level of 5, the first picture goes from 2 to 5; the steps
    // then show 2 to 3, 3 to 4 and 4 to 5.
    ShowAtLevel(kBeforeHolder, _enchanted->_enchantLevel - _stepsLeft);
    ShowAtLevel(kResultHolder, _enchanted->_enchantLevel);
}

void PopupFXCharacterEnchant1::NextStep() {
    // The closing clip uses the plain `Play`, which leads to `AnimationEnd` and closes the popup.
    if (_stepsLeft == 0) return Play("Ani_CharacterEnchant3_2");
    Play("Ani_CharacterEnchant3_1", [this] { NextStep(); });
    // The count is used before it drops: level 5 with 3 steps left gives 2 and leaves 2 steps.
    const int level = _enchanted->_enchantLevel - _stepsLeft--;
    Instantiate("Effect/LevelUpBurst", &GetNode());
    for (const PopupType screen : kEnchantScreens) {
        // Takes one material card off whichever enchant screen is open, in time with the step.
        if (auto* popup = Popups().GetPopupScript<PopupEnchant>(screen)) popup->PopMaterialCard();
    }
    ShowAtLevel(kBeforeHolder, level);
    ShowAtLevel(kResultHolder, level + 1);
}

void PopupFXCharacterEnchant1::AnimationEnd() {
    // The enchant screens close before the base class removes the materials that they were opened
    // with.
    for (const PopupType screen : kEnchantScreens) Popups().Close(screen);
    EnchantEffect::AnimationEnd();
}
