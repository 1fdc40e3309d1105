/*
 * Lists the active buff groups, each row as tall as its buffs need. InitPopup either sends a
 * request or goes straight to UpdateInfo, which rebuilds all rows from what EventBuffs holds.
 * OnCreate must have run before, since UpdateInfo uses the row layout and the scroll view it
 * finds.
 */
#include "features/events/popup_hot_time_list.h"

#include "design/core/language/design_service_language.h"
#include "design/table_manager.h"
#include "features/events/event_buff_manager.h"
#include "foundation/option.h"
#include "foundation/util.h"
#include "platform/widgets/grid.h"
#include "platform/widgets/layout.h"
#include "platform/widgets/scroll_view.h"
#include "protocol/events/event_buff.h"
#include "ui/popup/popup_manager.h"

REGISTER_POPUP(PopupHotTimeList);

namespace {

constexpr int kRefetchSeconds = 10;
constexpr float kBuffHeight = 50;
// What a row takes beyond its buffs, added to the offset of the next one.
constexpr float kRowFrame = 80;

}  // namespace

void PopupHotTimeList::OnCreate() {
    _prefabBuffGroup = FindAsset<Layout>("Prefab/Object/Prefab_HotTimeListItem");
    _scrollView = &Find<ScrollView>("ScrollView");
}

// When the last fetch is old enough, this only sends the request and draws nothing itself.
void PopupHotTimeList::InitPopup() {
    // The stamp is taken now, so a second opening within the span shows what is held.
    if (EventBuffs().CheckLastGettingTime(kRefetchSeconds)) return SendRequest<WWWGetEventBuff>();
    UpdateInfo();
}

// Any other language, or a language with no table row, gets _name. The result refers into the
// caption, so it is valid only as long as the caption is.
const std::string& PopupHotTimeList::NameOf(const EventBuffCaption& caption) {
    const auto row = TableManager::Get<DesignServiceLanguage>().Get(Option::GetLanguage());
    const std::string language = row ? row->strTypeOfficial() : "";
    if (language == "Japanese") return caption._name_jpn;
    if (language == "English") return caption._name_eng;
    if (language == "Chinese") return caption._name_chn;
    if (language == "Chinese_Simple") return caption._name_chnSimple;
    return caption._name;
}

// Uses the largest unit that reaches 1: exactly five hours gives 0 days, then 5 for the hours
// text. A span below zero passes no test and gets the moment text.
std::string PopupHotTimeList::TimeLeftText(TimeSpan left) {
    constexpr int kTextDays = 100504, kTextHours = 100505, kTextMinutes = 100506, kTextMoment = 100507;
    if (const auto days = ToInt64(left.TotalDays()); days >= 1) return Format(Tables().String(kTextDays), days);
    if (const auto hours = ToInt64(left.TotalHours()); hours >= 1) return Format(Tables().String(kTextHours), hours);
    if (const auto minutes = ToInt64(left.TotalMinutes()); minutes >= 1) {
        return Format(Tables().String(kTextMinutes), minutes);
    }
    return Tables().String(kTextMoment);
}

void PopupHotTimeList::UpdateInfo() {
    Node& list = _scrollView->GetNode();
    list.DestroyChildren();
    const auto groups = EventBuffs().GetClientBuffGroupList(true);
    if (groups.empty()) return Close();
    const DateTime now = Util::GetCurrentTime();
    float offset = 0;
    for (const auto& group : groups) {
        // Skipped before the offset grows, so an empty group leaves no gap.
        if (group->_clientBuffList.empty()) continue;
        Node& row = _prefabBuffGroup->Instantiate(&list);
        row.SetPosition(row.Position() - Vec3{0, offset, 0});
        View view(row);
        view.SetText("NameLabel", NameOf(*group));
        view.SetText("TimeLabel", TimeLeftText(group->_endTime() - now));
        // Sorts the group's own list, highest order number first.
        group->_clientBuffList.SortByDescending([](const auto& buff) { return buff->_orderNumber; });
        Node& grid = row.Find("BuffGrid");
        const Node& buffTemplate = row.Find("ListItem");
        for (const auto& buff : group->_clientBuffList) {
            View shown(Instantiate(buffTemplate, &grid));
            shown.SetSprite("Icon", "HotTime/Buffs", ToString(static_cast<int>(buff->_type)));
            shown.SetText("BuffLabel", NameOf(*buff));
        }
        const float height = static_cast<float>(group->_clientBuffList.Count()) * kBuffHeight;
        auto& background = row.Find<Widget>("BG");
        background.SetSize({background.Width(), height});
        grid.Get<Grid>().Reposition();
        // With groups of 3 and 2 buffs, the first is 150 high, so the second starts 150 + 80 = 230
        // lower.
        offset += height + kRowFrame;
    }
    _scrollView->ResetPosition();
}

void PopupHotTimeList::Message(Button& button) {
    if (button.Name() == "No" || button.Name() == "Close") Close();
}
