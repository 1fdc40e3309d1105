/*
 * Takes a mass catch or greeting through its checks, narrows the areas with the player's filters
 * and sends the rest in one request. The first failed check ends the call with its toast, so a
 * refusal sends nothing.
 */
#include "features/world/report/report_actions.h"

#include "features/world/report/report_endpoints.h"
#include "features/world/report/report_filters.h"
#include "foundation/texts.h"
#include "state/game_data.h"
#include "ui/messages/instance_msg.h"

void QuickCatchMonsters(const List<Shared<World>>& areas, Button& button) {
    constexpr int kTextNobodyToCatch = 53696;
    constexpr int kTextNoCatchFilter = 53746;
    if (GameData::Instance().isItemFull()) return ToastCenter(Texts::kItemsFull);
    if (GameData::Instance().isMonsterFull()) return ToastCenter(Texts::kMonstersFull);
    // Tested before the areas are filtered, so that a player with no grade chosen is told so, and
    // not that no monster matched.
    if (GradeFilter::Load(Option::OptionType::CatchMonsterFilter).IsEmpty()) return ToastTop(kTextNoCatchFilter);
    const auto caught = FilterForQuickCatch(areas);
    if (caught.empty()) return ToastTop(kTextNobodyToCatch);
    WWWQuickCatchMonster::Send(caught, &button);
}

void GreetAllMonsters(const List<Shared<World>>& areas, Button& button) {
    if (GradeFilter::Load(Option::OptionType::GreetingFilter).IsEmpty()) return ToastTop(Texts::kNoGreetingFilter);
    const auto greeted = FilterForGreeting(WithWaitingMonster(areas));
    if (greeted.empty()) return ToastTop(Texts::kNobodyToGreet);
    WWWGreetingAll::Send(greeted, &button);
}
