/*
 * Draws two guild popups from configuration and design data: the daily attendance reward, and the
 * table of boss bonuses by attendance. Both pair two comma-separated lists by position and drop
 * the surplus of the longer one. Attending sends a request and closes the popup, while the bonus
 * table has nothing to send. Each InitPopup ends in UpdateInfo, so the bonus popup must store its
 * schedule and count first.
 */
#include "features/guild/popup_guild_attendance.h"

#include "design/feature/guild/design_guild_boss_schedule.h"
#include "design/lookup/guild_lookups.h"
#include "design/table_manager.h"
#include "features/guild/guild_hub_endpoints.h"
#include "features/guild/popup_guild.h"
#include "platform/widgets/grid.h"
#include "platform/widgets/scroll_view.h"
#include "state/game_data.h"
#include "ui/cards/cards.h"
#include "ui/cards/tool_tips/item_tool_tips.h"
#include "ui/popup/popup_manager.h"

REGISTER_POPUP(PopupGuildAttendanceCheck);
REGISTER_POPUP(PopupGuildAtkBonus);

List<Shared<Item>> PopupGuildAttendanceCheck::Rewards(const std::string& ids, const std::string& counts) {
    const List<std::string> idList = Split(ids, ',', EmptyPieces::Drop);
    const List<std::string> countList = Split(counts, ',', EmptyPieces::Drop);
    List<Shared<Item>> rewards;
    // Stops at the shorter list: ids "7,8,9" with counts "10,20" give two rewards, 7 with 10 and 8
    // with 20. Text that does not parse becomes 0 and keeps its place, so later pairs do not
    // shift.
    for (int i = 0; i < std::min(idList.Count(), countList.Count()); ++i) {
        Shared<Item> item = DisplayItem(TryParseInt(idList[i]).value_or(0), TryParseLong(countList[i]).value_or(0));
        item->_isCondition = true;
        rewards.Add(item);
    }
    return rewards;
}

void PopupGuildAttendanceCheck::InitPopup() { UpdateInfo(); }

void PopupGuildAttendanceCheck::UpdateInfo() {
    constexpr int kTextDescription = 106948;
    Grid& grid = Find<Grid>("ScrollView/Grid");
    ShowItemCards(
        grid, Rewards(TableManager::GameConfig("AttendanceItemType"), TableManager::GameConfig("AttendanceItemValue")),
        CardType::Item_Expedition_Reward, &BaseCardToolTip::AddAbove<ItemCardToolTip>(GetNode(), 5));
    const DateTime today = Util::GetCurrentTime();
    SetText("StaticLabel", Format(Tables().String(kTextDescription), today.Year(), today.Month(), today.Day(),
                                  TableManager::GameConfigInt("AttendanceItemCount")));
}

void PopupGuildAttendanceCheck::Message(Button& button) {
    const std::string& name = button.Name();
    if (name == "Close" || name == "OK") return ClosePopup();
    if (name != "Speed") return;
    const GameData& account = GameData::Instance();
    // The request needs a guild and a last reward date other than today. Without them the button
    // just closes the popup.
    if (account._guildId > 0 && !PopupGuild::IsSameDay(account._guildAttendRewardDate, Util::GetCurrentTime()))
        SendRequest<WWWAttendGuild>([&](auto& input) { input._guildId = account._guildId; }, &button);
    ClosePopup();
}

void PopupGuildAtkBonus::InitPopup(int scheduleId, int attendCount) {
    _attendCount = attendCount;
    _schedule = GuildLookups::GetGuildBossSchedule(scheduleId);
    UpdateInfo();
}

void PopupGuildAtkBonus::UpdateInfo() {
    Node& grid = Find("RewardList/ScrollView/Grid");
    grid.DestroyChildren();
    Node& even = Find("Prefab_Grade");
    Node& odd = Find("Prefab_Grade_2");
    even.SetActive(false);
    odd.SetActive(false);
    // Without a schedule the grid stays empty, as its old rows are already gone.
    if (_schedule) {
        // By position, as written: the boss's own map merges repeated thresholds and is empty when the lists differ.
        const List<std::string> thresholds = Split(_schedule->_rageEffectDivision, ',', EmptyPieces::Drop);
        const List<std::string> values = Split(_schedule->_rageEffectValue, ',', EmptyPieces::Drop);
        for (int i = 0; i < std::min(thresholds.Count(), values.Count()); ++i) {
            View view(Instantiate(i % 2 == 0 ? even : odd, &grid));
            view.FillText("Grade", thresholds[i]);
            view.FillText("Point", values[i]);
            // Marks an exact match: with thresholds 10, 20 and 30, a count of 20 turns the second
            // row red and a count of 15 turns none. A threshold that is no number matches no
            // count.
            const Color color = TryParseInt(thresholds[i]) == _attendCount ? Color{1, 0, 0} : Color::White();
            view.SetColor("Grade", color);
            view.SetColor("Point", color);
        }
    }
    grid.Get<Grid>().Reposition();
    Find<ScrollView>("RewardList/ScrollView").ResetPosition();
}

void PopupGuildAtkBonus::Message(Button& button) {
    if (button.Name() == "Close" || button.Name() == "OK") Close();
}
