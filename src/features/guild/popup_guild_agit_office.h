#pragma once

#include "ui/popup/popup_base.h"

struct DesignAgitFacilityData;
struct DesignTownData;
class CheckConsumeGuildAgitLevelUp;

/// The facilities that the guild can order for its hall, bought with the guild's medals; the owner orders one for a
/// slot that was chosen, or then picks the slot on the map.
class PopupGuildAgitFacilityShop : public Popup<PopupType::GuildAgitFacilityShop> {
public:
    static constexpr std::int16_t kNoSlot = -1;

    void InitPopup(std::int16_t slot);
    void UpdateMoneyInfo() override;
    void Message(Button& button) override;

    /// The refusal of an order, or 0 when the facility may be ordered: the first of owner, room, choice, count,
    /// hall grade and medals that fails.
    static int Refusal(int facilityId);
    /// The condition lines: how many stand of the most allowed, and the hall grade that it needs.
    static std::string ConditionText(const DesignAgitFacilityData& facility);

private:
    void UpdateList();
    void OnSelect(int facilityId);
    void UpdateInformation();
    void Construct();

    OrderedMap<int, Handle<Node>> _list;
    Handle<Label> _guildMedal;
    std::int16_t _slot = kNoSlot;
    int _selectedId = 0;
};

/// Raises the hall to its next level, for its points and the level's costs.
class PopupGuildAgitLevelUp : public Popup<PopupType::GuildAgitLevelUp> {
public:
    void InitPopup();
    void UpdateMoneyInfo() override;
    void Message(Button& button) override;

private:
    Shared<DesignTownData> _designTown;
    Shared<DesignTownData> _designNextTown;
    Handle<Label> _guildMedal;
    Handle<CheckConsumeGuildAgitLevelUp> _consumeGuildAgitLevelUp;
};

/// The hall's office: the guild, its emblem, the hall's level, room and points; the owner's way to the level-up and
/// to the emblem.
class PopupGuildAgitOffice : public Popup<PopupType::GuildAgitOffice> {
public:
    void InitPopup();
    void UpdateAgitInfo();
    void UpdateMoneyInfo() override;
    void Message(Button& button) override;

private:
    Shared<DesignTownData> _designTown;
    Handle<Label> _guildMedal;
};

namespace GuildHallLevels {

/// The hall's row, and the next one (none at the highest level).
Shared<DesignTownData> Current();
Shared<DesignTownData> Next();
/// The hall's points against the next level: the text and the share for the gauge.
void ShowPoints(View points);
/// True when the hall's grade is below the grade of the town row that a facility needs.
bool LacksGrade(const DesignAgitFacilityData& facility);

}  // namespace GuildHallLevels
