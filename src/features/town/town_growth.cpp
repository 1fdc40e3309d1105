// The town as a whole: its name, and whether it may rise to its next level.
#include "features/town/town_growth.h"
#include "design/core/heroes/lord/design_honor.h"
#include "design/feature/town/design_town.h"
#include "design/table_manager.h"
#include "features/town/facility_endpoints.h"
#include "features/town/town_scene.h"
#include "foundation/texts.h"
#include "foundation/user_name.h"
#include "state/currency.h"
#include "state/game_data.h"
#include "state/inventory.h"
#include "state/records/industry.h"
#include "state/records/town.h"
#include "ui/messages/instance_input.h"
#include "ui/messages/msg_box.h"

// Gives 0 when no honour row matches the points, so a next level that asks for any honour above 0
// is then refused by `ExtendAble`.
int TownGrowth::HonorIndex() {
    const auto honor = Tables().GetDesignHonorByPoint(GameData::Instance().honorPoint);
    return honor ? honor->_index : 0;
}

// An industry without a record counts the same as one whose record isn't enabled.
bool TownGrowth::HasIndustry(int industryId) {
    const auto industry = Inventory::Instance().GetIndustry(industryId);
    return industry && industry->_isEnable;
}

// Stops at the first item that falls short. An empty list asks for nothing and passes.
bool TownGrowth::HasItems(const DesignTownData& next) {
    const GameData& account = GameData::Instance();
    for (const auto& [itemId, count] : next._needChangeItemList) {
        std::int64_t held = 0;
        // The sum is formed in 64 bits. With 300 cash and 250 event cash the player holds 550,
        // enough for a count of 550 but not for 551.
        if (itemId == CurrencyId::kEventCash)
            held = static_cast<std::int64_t>(account.cash) + account.eventCash;
        else if (itemId == CurrencyId::kGold)
            held = account._gold();
        else
            held = Inventory::Instance().GetItemCount(itemId);
        if (held < count) return false;
    }
    return true;
}

Shared<DesignTownData> TownGrowth::NextLevel() {
    // Level rows are found by consecutive ids: a town with id 4 asks for row 5. The lookup uses
    // the own town even during a visit.
    return Tables().GetTown(Inventory::Instance().GetTownState(false)->_townId + 1);
}

bool TownScene::ExtendAble() {
    if (GameData::Instance().IsExpedition()) return false;
    const auto next = TownGrowth::NextLevel();
    if (!next) return false;
    // A need of 0 or less means no condition, and reaching the index exactly is enough.
    if (next->_needHonor > 0 && TownGrowth::HonorIndex() < next->_needHonor) return false;
    if (next->_needIndustry > 0 && !TownGrowth::HasIndustry(next->_needIndustry)) return false;
    return TownGrowth::HasItems(*next);
}

void TownScene::OnSubmitTownName() {
    // Cut before the checks, so that the words and characters tested are exactly those that are
    // sent. An empty result ends here without a message.
    const std::string name = UserName::Cut(InstanceInput::Instance().GetString(), TownGrowth::kNameLength);
    if (name.empty()) return;
    if (UserName::HasProhibitedWord(name)) return void(MsgBox::Tell(Texts::kNameHasBadWord));
    if (UserName::HasForbiddenCharacters(name)) return void(MsgBox::Tell(Texts::kNameProhibited));
    SendRequest<WWWChangeTownName>([&](auto& input) { input._townName = name; }, _changeTownNameBtn.Get());
}
