#pragma once

#include "design/core/world_id.h"
#include "ui/popup/popup_base.h"

class BaseObject;
class Character;
class CharacterList;
class MonsterList;
class ObjectRig;
struct DesignHonorVestitureData;

/// A hero's honour titles, one for each world, beside the hero's details.
class PopupHonorVestiture : public Popup<PopupType::HonorVestiture> {
public:
    void InitPopup(std::int64_t characterIdx);
    /// Reads the hero again and redraws it and every world.
    void UpdateInfo();
    /// Opens the promotion of the shown hero's title in `world`.
    void SelectHonorVestiture(WorldID world);
    void Message(Button& button) override;

    /// The lord's rank lets titles reach `permitted`; true when `level` may still rise.
    static bool IsWithinRank(int permitted, int level) { return permitted != 0 && level < permitted; }
    /// "{0} {1}" of a rank's name and sub-name, or text 106602 for none.
    static std::string HonorName(int level);

private:
    void InitHonorVestitureList();
    void UpdateCharacterInfo();

    std::int64_t _characterIdx = 0;
    Handle<ObjectRig> _InfoCard;
};

/// One world's row of the honour popup.
class CmopHonorVestiture : public ViewComponent {
public:
    void SetData(WorldID world, std::uint8_t honorVestitureType, std::uint8_t honorLevel, std::int64_t baseIdx);
    void Select();

    WorldID _worldID = WorldID::Size;
    std::uint8_t _honorVestitureType = 0;
    std::uint8_t _honorLevel = 0;
};

/// Raises one of a hero's honour titles with a hero or a monster given up, and items.
class PopupHonorVestiturePromotion : public Popup<PopupType::HonorVestiturePromotion> {
public:
    void InitPopup(std::int64_t characterIdx, WorldID world);
    /// The title has risen: the material is forgotten and the next level shown.
    void SuccessHonorVestiture();
    void UpdateSelectCard();
    void Message(Button& button) override;

    Shared<BaseObject> _selectMaterial;

private:
    void UpdateCharacterInfo();
    void SelectMaterial();
    void Promote();
    void OnConfirm(bool result);

    std::int64_t _characterIdx = 0;
    WorldID _worldID = WorldID::Size;
    Shared<DesignHonorVestitureData> _designHonorVestiture;
    Shared<DesignHonorVestitureData> _designNextHonorVestiture;
};

/// Chooses the hero that a title's promotion gives up.
class PopupHonorVestitureStuffCharacter : public Popup<PopupType::HonorVestitureStuffCharacter> {
public:
    void InitPopup(std::int64_t baseIdx, const Shared<DesignHonorVestitureData>& designHonorVestiture);
    void Message(Button& button) override;

private:
    void SelectCharacter(const Shared<BaseObject>& data);
    void UpdateCharacterInfo();

    Shared<Character> _select;
    Handle<CharacterList> _listScript;
    Handle<ObjectRig> _InfoCard;
};

/// Chooses the monster that a title's promotion gives up.
class PopupHonorVestitureStuffMonster : public Popup<PopupType::HonorVestitureStuffMonster> {
public:
    void InitPopup(const Shared<DesignHonorVestitureData>& designHonorVestiture);
    void Message(Button& button) override;

private:
    void SelectMonster(const Shared<BaseObject>& data);
    void UpdateSelectMonster();

    Shared<BaseObject> _select;
    Handle<MonsterList> _listScript;
    int _needMonsterId = 0;
};
