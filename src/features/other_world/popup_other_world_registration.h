#pragma once

#include "model/character.h"
#include "state/records/other_world.h"
#include "ui/popup/popup_base.h"

class CharacterCardToolTip;
class CheckConsumeFacilityUpgrade;
class ObjectListBottom;
class PopupBuySell;
struct DesignFacilityLevelData;

/// The registration building: which heroes may fight in the city's battles, their rest after a lost battle, and the
/// revive that ends every rest at once.
class PopupOtherWorldRegistration : public Popup<PopupType::OtherWorldRegistration> {
public:
    /// Whether the selection differs from the registered heroes, the order aside. An empty selection always does.
    static bool IsChanged(const List<std::int64_t>& selected, const List<std::int64_t>& registered);
    /// The number of places at the building's level; none without a level row.
    static int Places(const CharacterRegistrationData& registration);
    /// The revive price after an event buff of `buff` ten-thousandths.
    static std::int64_t RevivePrice(std::int64_t price, int buff);

    void InitPopup(int cityId);
    void UpdateRegistration();
    void UpdateCharacterList();
    void UpdateBottomCharacterList();
    void Message(Button& button) override;
    void OnCharacterChanged(std::int64_t characterIdx) override;

private:
    void SelectCard(const Shared<BaseObject>& data, bool isSelect);
    void UnSelectCard(Button& button);
    void CommitSelection();
    void OfferRevive();
    void ReviveCallBack(Button& button, PopupBuySell& popup);
    int WorldId() const;

    Handle<CharacterCardToolTip> _characterToolTip;
    Handle<Node> _formDeployTab;
    Handle<ObjectListBottom> _characterList;
    List<Shared<BaseObject>> _selectList;
    bool _isResurrectionEventBuff = false;
    std::int64_t _registrationIdx = 0;
    int _cityId = 0;
    Shared<CharacterRegistrationData> _registrationData;
};

/// Raises the registration building a level, for more places.
class PopupOtherWorldRegistrationUpgrade : public Popup<PopupType::OtherWorldRegistrationUpgrade> {
public:
    void InitPopup(int cityId);
    void UpdateInfo();
    void UpdateMoneyInfo() override;
    void Message(Button& button) override;

private:
    std::int64_t _registrationIdx = 0;
    int _cityId = 0;
    Shared<DesignFacilityLevelData> _designFacilityLevel;
    Shared<DesignFacilityLevelData> _designNextFacilityLevel;
    Handle<CheckConsumeFacilityUpgrade> _checkConsumeFacilityUpgrade;
};
