#pragma once

#include "model/item.h"
#include "ui/popup/popup_base.h"

struct DesignGuildBossScheduleData;

/// Today's attendance reward of the guild, and the button that attends once a day.
class PopupGuildAttendanceCheck : public Popup<PopupType::GuildAttendanceCheck> {
public:
    void InitPopup();
    void UpdateInfo();
    void Message(Button& button) override;
    void ClosePopup() { Close(); }

    /// The rewards of the configured ids and counts, paired by position; lists of different lengths give the pairs
    /// that they have.
    static List<Shared<Item>> Rewards(const std::string& ids, const std::string& counts);
};

/// The guild boss's bonus by the guild's attendance of the day, with the row of today's count marked.
class PopupGuildAtkBonus : public Popup<PopupType::GuildAtkBonus> {
public:
    void InitPopup(int scheduleId, int attendCount);
    void UpdateInfo();
    void Message(Button& button) override;

private:
    Shared<DesignGuildBossScheduleData> _schedule;
    int _attendCount = 0;
};
