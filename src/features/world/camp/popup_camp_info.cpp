/*
 * Shows a camp's state and opens the popups that act on it. `CampInfoPopup` keeps the area id and
 * reloads the camp from the inventory on every update, fills the common labels and then has
 * `UpdateStaff` draw the people; `PopupCampInfoEx` adds defenders, skills and their buttons. Its
 * messages pass through the base class first. `PopupCampUpgrade` stands apart: it is given the
 * camp itself and sets its present level beside the next one.
 */
#include "features/world/camp/popup_camp_info.h"

#include "design/core/heroes/domain/design_industry.h"
#include "design/feature/world/design_world_camp.h"
#include "design/feature/world/design_world_camp_level.h"
#include "design/table_manager.h"
#include "features/world/camp/camp_endpoints.h"
#include "features/world/camp/camp_views.h"
#include "features/world/camp/popup_camp_buff_buy.h"
#include "features/world/camp/popup_camp_character.h"
#include "features/world/camp/popup_camp_defense.h"
#include "foundation/texts.h"
#include "foundation/util.h"
#include "model/character.h"
#include "model/monster.h"
#include "state/action_points.h"
#include "state/game_data.h"
#include "state/hooks.h"
#include "state/inventory.h"
#include "state/records/world.h"
#include "ui/cards/cards.h"
#include "ui/costs/check_consume_lists.h"
#include "ui/messages/msg_box.h"
#include "ui/popup/popup_manager.h"

namespace {

constexpr int kTextNeedsHeroes = 4567;
constexpr int kTextCampTurns = 51652;
constexpr int kTextItemsPerTrip = 51653;
constexpr int kTextCampCapacity = 51654;
constexpr int kTextAboutUpgrades = 51681;
constexpr int kTextAskDemolish = 53631;
constexpr int kTextAskDemolishWithItems = 53632;

}  // namespace

REGISTER_POPUP(PopupCampInfo);
REGISTER_POPUP(PopupCampInfoEx);
REGISTER_POPUP_WITH(PopupCampUpgrade, [](PopupCampUpgrade& popup, const auto& words) {
    popup.InitPopup(Inventory::Instance().GetWorldCamp(ParseInt(words[0])));
});

void CampInfoPopup::InitPopup(int worldId) {
    _worldId = worldId;
    UpdatePopup();
}

void CampInfoPopup::UpdatePopup() {
    const Inventory& inventory = Inventory::Instance();
    const auto area = inventory.GetWorld(_worldId);
    // Without the area the camp counts as gone too. `_worldCamp` is then null, which the button
    // handlers test, so only closing still works and the labels keep their last contents.
    _worldCamp = area ? inventory.GetWorldCamp(_worldId) : nullptr;
    if (!_worldCamp) return;

    const auto level = Tables().GetDesignWorldCampLevel(_worldCamp->_campId, _worldCamp->_level);
    ShowCampIcon(Find("CampIconPosition"), *_worldCamp->getDesignData(), _worldCamp->_level);
    SetText("TimeLimit", Util::getStrCampRemainTime(_worldCamp->_endTime - Util::GetCurrentTime()));
    UpdateRemainExplore(area->_totalTurn);
    SetText("InfoLabels/Count", Format(Tables().String(kTextItemsPerTrip), level->_exploreItemCount));
    // The level's capacity is raised by the industry value before it is shown.
    SetText("InfoLabels/MaxCount",
            Format(Tables().String(kTextCampCapacity),
                   inventory.CalcIndustryValue(level->_inventory, IndustryFunctionType::Camp_Inventory)));
    UpdateStaff();
    ShowCampYield(*this, _worldId, _worldCamp->GetGrade());
}

// `startTurn` is the turn from which the exploration is counted. Started at turn 100 and taking
// 20, it has 8 left at turn 112; at turn 130 the difference is -10 and 0 is shown.
void CampInfoPopup::UpdateRemainExplore(std::int64_t startTurn) {
    // Below the needed number of heroes the label asks for them and no turns are worked out.
    if (_worldCamp->_characterIdxs.Count() < HeroesNeeded()) {
        SetText("InfoLabels/Time", Tables().String(kTextNeedsHeroes));
        return;
    }
    const int turns = CampExploreTurns(*_worldCamp);
    const auto left = std::max<std::int64_t>(0, startTurn + turns - Hooks::Queries().GetTotalTurn());
    SetText("InfoLabels/Time", Format(Tables().String(kTextCampTurns), left, turns));
}

void CampInfoPopup::ShowHeroSlot(Node& holder, int slot) {
    const std::int64_t heroIdx = _worldCamp->_characterIdxs.Get(slot);
    Button& card =
        *ShowHeroCard(holder, Inventory::Instance().GetCharacterData(heroIdx), CardType::Character_Camp_Selected)._btn;
    // Slots are redrawn on every update. Without clearing, handlers would pile up, and one tap
    // would also open the picker for heroes shown earlier.
    card.onClick.Clear();
    // The hero id is fixed when the slot is drawn, but the camp is read at the tap, as an update
    // in between may have set it to null.
    card.onClick.Add(this, [this, heroIdx](Button&) {
        if (_worldCamp) Popups().Show<PopupCampCharacter>().InitPopup(_worldCamp, heroIdx);
    });
}

void CampInfoPopup::Message(Button& button) {
    if (button.Name() == "Demolish" && _worldCamp) AskToDemolish();
    if (button.Name() == "Close" || button.Name() == "OK") Close();
}

void CampInfoPopup::AskToDemolish() {
    // Counts are read at each call, once to choose the question and again on confirmation, so
    // items gathered while the box is open still reach the request. The lambdas share ownership of
    // the camp and do not depend on this popup staying open.
    const auto holdsItems = [camp = _worldCamp] { return camp->_itemCount + camp->_itemCountBonus > 0; };
    MsgBox::Ask(holdsItems() ? kTextAskDemolishWithItems : kTextAskDemolish,
                [camp = _worldCamp, holdsItems] { WWWDemolishWorldCamp::Send(*camp, holdsItems()); });
}

void PopupCampInfoEx::UpdateStaff() {
    for (int slot = 0; slot < WorldCamp::_charCount; ++slot)
        ShowHeroSlot(Find(Format("Character_Setting/Charater/{0}", slot)), slot);
    for (int slot = 0; slot < WorldCamp::_monCount; ++slot) {
        // Each slot, filled or empty, gets the name that `Message` matches to open the defence
        // party.
        ShowMonsterCard(Find(Format("Monster_Setting/Monster/{0}", slot)),
                        Inventory::Instance().GetMonsterData(_worldCamp->_monsterIdxs.Get(slot)),
                        CardType::Monster_Camp_Selected)
            .GetNode()
            .SetName("Defender");
    }
    UpdateBuffIcon();
}

void PopupCampInfoEx::UpdateBuffIcon() {
    // The camp is looked up again instead of using `_worldCamp`, so the skills can be redrawn
    // without a full `UpdatePopup`.
    if (const auto camp = Inventory::Instance().GetWorldCamp(_worldId)) ShowCampBuffs(*this, *camp);
}

void PopupCampInfoEx::Message(Button& button) {
    CampInfoPopup::Message(button);
    // The base class handles closing and demolition first; the buttons below need a camp.
    if (!_worldCamp) return;
    if (button.Name() == "Defender") Popups().Show<PopupCampDefenseParty>().InitPopup(_worldId);
    if (button.Name() == "BattleLog") Popups().Show<PopupCampDefenseLog>().InitPopup(_worldId);
    if (button.Name() == "BuffBuy") Popups().Show<PopupCampBuffBuy>().InitPopup(_worldId);
}

void PopupCampUpgrade::InitPopup(const Shared<WorldCamp>& camp) {
    SetText("Desc", Tables().String(kTextAboutUpgrades));
    SetText("Money", Format("{0:N0}", GameData::Instance()._gold()));
    const DesignWorldCampData& design = *camp->getDesignData();
    const auto level = Tables().GetDesignWorldCampLevel(camp->_campId, camp->_level);
    const auto next = Tables().GetDesignWorldCampLevel(camp->_campId, camp->_level + 1);
    // No table row for the next level means the camp is at the top. The upgrade parts and the
    // "MaxLevel" part are never shown together.
    Show("UpgradeInfo", static_cast<bool>(next));
    Show("Upgrade", static_cast<bool>(next));
    Show("MaxLevel", !next);
    if (!next) {
        ShowCampIcon(Find("MaxLevel/IconPosition"), design, camp->_level);
        SetText("MaxLevel/Label", Tables().String(Texts::kCampAtTopLevel));
        // Returning here matters: everything below reads `next`, which is null at the top level.
        return SetCampInfo("MaxLevel/UpgradeBenefit", *level);
    }
    ShowCampIcon(Find("UpgradeInfo/IconPosition1"), design, camp->_level);
    ShowCampIcon(Find("UpgradeInfo/IconPosition2"), design, next->_level);
    SetCampInfo("UpgradeInfo/UpgradeBenefit/Before", *level);
    SetCampInfo("UpgradeInfo/UpgradeBenefit/After", *next);
    // The component is reused if it is already there, so opening again does not stack a second
    // one.
    Find("UpgradeInfo/Resource").GetOrAdd<CheckConsumeCampLevelUp>().init(next, this);
}

void PopupCampUpgrade::SetCampInfo(std::string_view labels, const DesignWorldCampLevelData& level) {
    const View view = Find(labels);
    // The text takes turns left and turns in total. No exploration is being followed here, so both
    // get the full time, such as 20 and 20.
    view.SetText("Time", Format(Tables().String(kTextCampTurns), level._exploreTime, level._exploreTime));
    view.SetText("Count", Format(Tables().String(kTextItemsPerTrip), level._exploreItemCount));
    // These are the table's bare values, without the union and industry adjustments that
    // `CampInfoPopup` applies, so the two popups can show different figures for one level.
    view.SetText("MaxCount", Format(Tables().String(kTextCampCapacity), level._inventory));
}

void PopupCampUpgrade::Message(Button& button) {
    if (button.Name() == "Close") Close();
}
