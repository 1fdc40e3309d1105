/*
 * Shows what the town's next level brings and asks the server for it once the conditions are met.
 * InitPopup finds the cost panel, and UpdateInformation then compares the current design row with
 * the next, hands the next to that panel and lists the facilities of its grade. ConditionText
 * words the demands for honour and industry, which LevelUp tests again for itself before it sends
 * the request. UpdateInformation and UpdateMoneyInfo may be run again while the popup stands,
 * since they overwrite or rebuild what they drew.
 */
#include "features/town/popup_town_level_up.h"

#include "design/core/heroes/domain/design_industry.h"
#include "design/core/heroes/lord/design_honor.h"
#include "design/feature/town/design_facility.h"
#include "design/feature/town/design_facility_image.h"
#include "design/feature/town/design_town.h"
#include "design/table_manager.h"
#include "features/town/facility_endpoints.h"
#include "features/town/town_growth.h"
#include "features/town/town_kinds.h"
#include "foundation/texts.h"
#include "state/game_data.h"
#include "state/inventory.h"
#include "state/records/town.h"
#include "ui/costs/check_consume_lists.h"
#include "ui/design_icons.h"
#include "ui/messages/instance_msg.h"
#include "ui/popup/popup_manager.h"

REGISTER_POPUP(PopupTownLevelUp);

namespace {

using namespace TownKinds;

constexpr int kTextHonorShort = 53556;
constexpr int kTextIndustryMissing = 53557;

// Null when the town's id has no design row; UpdateInformation then shows the same view as at the
// last level.
Shared<DesignTownData> CurrentLevel() { return Tables().GetTown(Inventory::Instance().GetTownState(false)->_townId); }

}  // namespace

// Empty when the step asks for neither honour nor industry.
std::string PopupTownLevelUp::ConditionText(const DesignTownData& next) {
    std::string text;
    if (next._needHonor >= 1) {
        const auto honor = Tables().GetDesignHonor(next._needHonor);
        // Ranks are compared by index and reaching the asked one is enough: if 5 is needed, 5
        // passes and 4 is shown in red.
        const bool isMet = TownGrowth::HonorIndex() >= next._needHonor;
        text = Format(isMet ? "{0}{1}: {2} {3}" : "{0}{1}: [FF0000FF]{2} {3}[-]", text, Tables().String(Texts::kHonour),
                      honor ? Tables().String(honor->_name) : "", honor ? Tables().String(honor->_subName) : "");
    }
    if (next._needIndustry > 0) {
        // The break is added only after an honour line, so an industry demand alone does not start
        // with a blank line. The text so far goes in as an argument and not as part of the format,
        // so braces in it are not read as placeholders.
        if (!text.empty()) text += "\n";
        const auto industry = Tables().getIndustry(next._needIndustry);
        const bool isMet = TownGrowth::HasIndustry(next._needIndustry);
        text = Format(isMet ? "{0}{1}: {2}" : "{0}{1}: [FF0000FF]{2}[-]", text, Tables().String(kTextIndustryCaption),
                      industry ? Tables().String(industry->_name) : "");
    }
    return text;
}

// The cost panel must be found first, because UpdateInformation hands it the next level.
void PopupTownLevelUp::InitPopup() {
    _checkConsumeScript = Find<CheckConsumeTownLevelUp>("Resource/ConsumeCondition");
    UpdateInformation();
    UpdateMoneyInfo();
}

void PopupTownLevelUp::UpdateMoneyInfo() {
    const GameData& account = GameData::Instance();
    SetText("Money/Count", Format("{0:N0}", account._gold()));
    // One figure for both kinds of cash; the first is widened before the addition, so the sum is
    // taken in 64 bits.
    SetText("Cash/Count", Format("{0:N0}", static_cast<std::int64_t>(account.cash) + account.eventCash));
}

void PopupTownLevelUp::UpdateInformation() {
    const auto current = CurrentLevel();
    const auto next = TownGrowth::NextLevel();
    // Without both rows there is nothing to compare: the four parts give way to the MaxLevel
    // notice, and the return keeps the null rows from being read below.
    const bool isLast = !next || !current;
    for (const char* part : {"VillageInfo", "LevelUpInfo", "Resource", "Condition"}) Show(part, !isLast);
    Show("MaxLevel", isLast);
    if (isLast) return;
    if (_checkConsumeScript) _checkConsumeScript->init(next, this);

    SetIcon(*current, Find<Sprite>("VillageInfo/Icon1"));
    SetText("VillageInfo/Name1", Tables().String(current->_name));
    SetIcon(*next, Find<Sprite>("VillageInfo/Icon2"));
    SetText("VillageInfo/Name2", Tables().String(next->_name));

    const View top = Find("LevelUpInfo/TopInfo");
    // The label's first text is its format. It is kept before SetText overwrites it, as a second
    // run would otherwise find a finished number with no placeholder to fill. The After labels use
    // the Before format too.
    if (_landFormat.empty()) _landFormat = top.LabelAt("Land/Before").Text();
    if (_characterFormat.empty()) _characterFormat = top.LabelAt("Character/Before").Text();
    top.SetText("Land/Before", Format(_landFormat, current->_maxFacility));
    top.SetText("Land/After", Format(_landFormat, next->_maxFacility));
    top.SetText("Character/Before", Format(_characterFormat, current->_characterEquipment));
    top.SetText("Character/After", Format(_characterFormat, next->_characterEquipment));

    Node& grid = Find("LevelUpInfo/Facility/IconPosition/Grid");
    // Cleared first, or another run would add the cards a second time.
    grid.DestroyChildren();
    for (const auto& [id, facility] : Tables().GetFacilityListByGrade(next->_grade)) {
        Node& card = Instantiate("Prefab/Object/Prefab_FacilityCard", &grid);
        card.SetName(Format("{0}", id));
        if (const auto look = Tables().GetFacilityImageDefault(id)) SetIcon(*look, card.Find<Sprite>("Icon"));
        View(card).SetText("Name", Tables().String(facility->_name));
    }
    // Laid out once all cards are in, and only then is the scroll view put back to its start.
    grid.Get<Grid>().Reposition();
    Find<ScrollView>("LevelUpInfo/Facility/IconPosition").ResetPosition();
    SetText("Condition/Condition", ConditionText(*next));
}

// The first demand that fails decides the message: no further level, then the cost, then honour,
// then industry. The next level is looked up anew, so the test does not rest on what was drawn
// earlier.
void PopupTownLevelUp::LevelUp(Button& button) {
    const auto next = TownGrowth::NextLevel();
    if (!next) return ToastCenter(Texts::kCannotExtend);
    if (!_checkConsumeScript || !_checkConsumeScript->CanPay()) return ToastCenter(Texts::kCannotPay);
    if (next->_needHonor > 0 && TownGrowth::HonorIndex() < next->_needHonor) return ToastCenter(kTextHonorShort);
    if (next->_needIndustry > 0 && !TownGrowth::HasIndustry(next->_needIndustry))
        return ToastCenter(kTextIndustryMissing);
    // The request names the level to reach, not the one the town has now.
    const int townId = next->_index;
    SendRequest<WWWExtendTown>([&](auto& input) { input._townId = townId; }, &button);
}

void PopupTownLevelUp::Message(Button& button) {
    if (button.Name() == "Close") return Close();
    if (button.Name() == "LevelUP") LevelUp(button);
}
