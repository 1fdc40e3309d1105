#pragma once

#include "state/records/agit.h"
#include "ui/popup/popup_base.h"
#include "ui/seconds_gate.h"

struct DesignAgitFacilityData;
class BaseObject;
class CharacterCard;
class CharacterList;
class Character;
class ItemCardToolTip;

/// One facility of the guild hall: its progress, the three kinds of support with their counts and the player's wait,
/// its deadline or the time it stays active, and the owner's delete.
class PopupGuildAgitFacility : public Popup<PopupType::GuildAgitFacility> {
public:
    void InitPopup(const AgitFacilityPramOutPutData& data, const AgitFacilitySupportPramOutPutData& dataSupport);
    /// Asks for the facility again.
    void Refresh();
    void Message(Button& button) override;

    /// The wait after a support, by the number of supports made: a count beyond the list takes its last entry.
    static int ReworkCooldown(int supportCount);
    /// A span as whole hours, or minutes, or under a minute.
    static std::string SpanText(TimeSpan span, int hoursText, int minutesText, int underAMinuteText);
    /// How many of the facility's materials are delivered in full.
    static int CompleteMaterials(const AgitFacilityPramOutPutData& data);
    /// The sum of a hero's work stats with every bonus, which a facility's need is compared with.
    static int WorkStat(const Character& hero);

    bool _isRefresh = false;

private:
    void OnUpdate() override;
    void UpdateFacilityBuildInfo();
    void UpdateSupportInfo();
    void UpdateSupportTime();
    bool IsWaiting() const;
    void RefreshAfterTheWait();
    void GoSupport(const std::string& section);

    Shared<DesignAgitFacilityData> _designAgitFacility;
    // The support popups share these, which every answer refreshes in place, and keep them if this screen closes.
    Shared<AgitFacilityPramOutPutData> _data = MakeShared<AgitFacilityPramOutPutData>();
    Shared<AgitFacilitySupportPramOutPutData> _dataSupport = MakeShared<AgitFacilitySupportPramOutPutData>();
    SecondsGate _timeGate{1};
    Handle<CharacterCard> _characterCard;
};

/// The hero who works for a facility.
class PopupGuildAgitFacilityCharacter : public Popup<PopupType::GuildAgitFacilityCharacter> {
public:
    void InitPopup(Shared<AgitFacilityPramOutPutData> data, Shared<AgitFacilitySupportPramOutPutData> dataSupport);
    /// After a hero changed: the list from the top, and the hero of that index, or the working one.
    void RefreshList(std::int64_t selectIdx);
    void OnCharacterChanged(std::int64_t characterIdx) override { RefreshList(characterIdx); }
    void OnSupport();
    void Message(Button& button) override;

private:
    void SelectCharacter(const Shared<BaseObject>& object);
    void UnSelectCard();
    void UpdateHeader();
    void UpdateCharacterInfo();

    Handle<CharacterList> _listScript;
    Shared<Character> _infoCharacter;
    Handle<CharacterCard> _infoCard;
    Shared<AgitFacilityPramOutPutData> _data;
    Shared<AgitFacilitySupportPramOutPutData> _dataSupport;
    Shared<DesignAgitFacilityData> _designAgitFacility;
};

/// The last question before a hero or an equipment item is given, with the wait that it costs.
class PopupGuildAgitFacilityConfirm : public Popup<PopupType::GuildAgitFacilityConfirm> {
public:
    enum class SupporterType { Character, Equip };

    void InitPopup(SupporterType type, int supportCount);
    void Message(Button& button) override;

private:
    SupporterType _type = SupporterType::Character;
};

/// The materials that a facility needs, delivered and needed, each opening the delivery of that material.
class PopupGuildFacilityMaterialSupport : public Popup<PopupType::GuildFacilityMaterialSupport> {
public:
    void InitPopup(Shared<AgitFacilityPramOutPutData> data, Shared<AgitFacilitySupportPramOutPutData> dataSupport);
    void OnSupport(int itemId, std::int64_t itemCnt);
    void Message(Button& button) override;

    /// The most items of each grade, from 1, that one delivery may hold.
    static OrderedMap<int, int> DeliveryLimits();

private:
    Shared<DesignAgitFacilityData> _designAgitFacility;
    Shared<AgitFacilityPramOutPutData> _data;
    Shared<AgitFacilitySupportPramOutPutData> _dataSupport;
    OrderedMap<int, int> _inputMaxCount;
    Handle<ItemCardToolTip> _itemToolTip;
};
