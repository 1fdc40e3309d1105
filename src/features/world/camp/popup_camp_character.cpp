/*
 * Lets the player set, swap or clear the hero in one slot of a camp. Opening stores the camp and
 * the slot's present hero, builds the list and draws both. Taps on the list or on the card change
 * only `_chosen` and the stat panel. The camp itself changes on "Setting", when `Commit` compares
 * the choice with `_prevIdx`, checks the stat total and sends the full hero list along with the
 * unchanged monsters.
 */
#include "features/world/camp/popup_camp_character.h"

#include "design/feature/world/design_world_camp.h"
#include "design/table_manager.h"
#include "features/items/popup_item_equip.h"
#include "features/world/camp/camp_endpoints.h"
#include "features/world/camp/camp_views.h"
#include "foundation/texts.h"
#include "model/character.h"
#include "state/inventory.h"
#include "ui/cards/cards.h"
#include "ui/cards/lists/character_list.h"
#include "ui/cards/tool_tips/unit_tool_tips.h"
#include "ui/messages/instance_msg.h"
#include "ui/popup/popup_manager.h"

// Opened by words, the popup takes the camp of the area in the first word and treats the slot as
// empty, so `Commit` adds a hero and replaces none.
REGISTER_POPUP_WITH(PopupCampCharacter, [](PopupCampCharacter& popup, const auto& words) {
    popup.InitPopup(Inventory::Instance().GetWorldCamp(ParseInt(words[0])), 0);
});

void PopupCampCharacter::InitPopup(const Shared<WorldCamp>& camp, std::int64_t prevIdx) {
    _worldCamp = camp;
    _prevIdx = prevIdx;
    CardIn<CharacterCard>(Find("Character/Card"))._btn->onClick.Add(this, [this](Button&) { UnSelectCard(); });

    const bool isBase = camp->GetGrade() == eCampGrade::CampBase;
    _list = &AddObjectList<CharacterList>(Find("PositionCharacterList"));
    _list->GetNode().SetName("CharacterList");
    _list->_isCheckNewMark = true;
    // A camp base names the slot's hero as the exception and passes 0 for the camp; any other camp
    // names itself and passes 0 for the hero.
    _list->init(CardType::Character_Camp_SelectItem, 5, 1,
                [this](Button*, const Shared<BaseObject>& data) { SelectCharacter(data.As<Character>()); },
                {.isDeploySkip = true,
                 .notSkipCampIdx = isBase ? 0 : camp->_campIdx,
                 .notSkipCampBaseIdx = isBase ? prevIdx : 0});

    UpdateCampInfo();
    if (prevIdx > 0) _list->SelectListFromObjectIdx(prevIdx);
    // The choice starts as the present hero, so "Setting" without a change finds equal ids and
    // just closes.
    _chosen = Inventory::Instance().GetCharacterData(prevIdx);
    UpdateCharacterInfo(_chosen);
}

void PopupCampCharacter::UpdateCampInfo() {
    const DesignWorldCampData& design = *_worldCamp->getDesignData();
    ShowCampIcon(Find("Camp/CampPosition"), design, _worldCamp->_level);
    SetText("Camp/Label", Format(Tables().String(Texts::kExplorerStatsNeeded), design._needExploreStat));
}

void PopupCampCharacter::UpdateCharacterInfo(const Shared<Character>& hero) {
    ShowHeroCard(Find("Character/Card"), hero, CardType::Character_Camp_Selected);
    Show("Character/StaticLabel4/Stat3", static_cast<bool>(hero));
    if (!hero) {
        for (int line = 1; line <= 3; ++line) {
            Hide(Format("Character/StaticLabel{0}/Stat{0}", line));
            Hide(Format("Character/StaticLabel{0}/PlusStat{0}", line));
        }
        return;
    }
    ShowStat(1, Texts::kStatMobility, hero->getMobility(false, false), hero->getMobility());
    ShowStat(2, Texts::kStatLuck, hero->getLucky(false, false), hero->getLucky());
    ShowStat(3, Texts::kStatSearch, hero->getSearch(false, false), hero->getSearch());
    // The same total and limit as in `Commit`, so a red figure marks a hero that will be refused.
    // With 300 needed, 299 is red and 300 is not.
    const int total = hero->getSumStatB();
    SetText("Character/StaticLabel4/Stat3",
            Format(total < _worldCamp->getDesignData()->_needExploreStat ? "[FF0000]{0:N0}" : "{0:N0}", total));
}

void PopupCampCharacter::ShowStat(int line, int nameTextId, int plain, int withBonuses) {
    const View row = Find(Format("Character/StaticLabel{0}", line));
    row.SetText("Name", Tables().String(nameTextId));
    row.Show(Format("Stat{0}", line)).Get<Label>().SetText(Format("{0:N0}", plain));
    // With 120 plain and 150 with bonuses the line reads "120" and "+ 30". Without a gain the
    // second label is hidden, though its text is still written.
    row.Show(Format("PlusStat{0}", line), withBonuses > plain)
        .Get<Label>()
        .SetText(Format("+ {0:N0}", withBonuses - plain));
}

void PopupCampCharacter::SelectCharacter(const Shared<Character>& hero) {
    // Picking the chosen hero again clears the choice. Ids are compared, not pointers, so two
    // objects for one hero count as the same.
    _chosen = _chosen && hero && _chosen->_idx == hero->_idx ? nullptr : hero;
    UpdateCharacterInfo(_chosen);
}

void PopupCampCharacter::UnSelectCard() {
    // The tap came from the card and not from the list, so the list's own mark has to be released
    // here as well.
    _list->UpdateSeletedCardState(false);
    _list->releaseSeletedCard();
    _chosen = nullptr;
    UpdateCharacterInfo(_chosen);
}

void PopupCampCharacter::RefreshList(std::int64_t characterIdx) {
    _list->onSortAndFilter(CharacterFilter::max, false, false);
    UpdateCampInfo();
    // An id of 0 or less falls back to the camp's first hero.
    UpdateCharacterInfo(
        Inventory::Instance().GetCharacterData(characterIdx > 0 ? characterIdx : _worldCamp->_characterIdxs.Get(0)));
}

void PopupCampCharacter::Message(Button& button) {
    if (button.Name() == "No" || button.Name() == "Close") Close();
    if (button.Name() == "Setting") Commit();
    // Closing and committing work without a hero, as committing none empties the slot. The buttons
    // below act on a hero and need one.
    if (!_chosen) return;
    if (button.Name() == "ItemEquipt") Popups().Show<PopupItemEquip>().InitPopup(_chosen, 0);
    if (button.Name() == "Promotion") OfferPromotion(_chosen);
    if (button.Name() == "Upgrade") OfferUpgrade(_chosen);
}

void PopupCampCharacter::Commit() {
    if (!Inventory::Instance().GetWorld(_worldCamp->_worldId)) return;
    // 0 means no hero here and in `_prevIdx`, so an empty slot left empty also counts as
    // unchanged.
    const std::int64_t chosenIdx = _chosen ? _chosen->_idx : 0;
    if (chosenIdx == _prevIdx) return Close();
    // Only a chosen hero is tested; clearing the slot has no stat requirement.
    if (_chosen && _chosen->getSumStatB() < _worldCamp->getDesignData()->_needExploreStat)
        return ToastCenter(Texts::kStatsTooLow);

    // The held camp takes the change before the request leaves; the answer lays the server's camp over it.
    List<std::int64_t>& heroes = _worldCamp->_characterIdxs;
    // `heroes` refers to the camp's own list. With 7 and 9 in it, replacing 7 by 12 leaves 9 and
    // 12: the new hero goes to the end, not into the old place. The test before adding keeps a
    // hero from being listed twice.
    heroes.Remove(_prevIdx);
    if (_chosen && !heroes.Contains(chosenIdx)) heroes.Add(chosenIdx);
    WWWChangeCharacterCamp::Send(*_worldCamp, heroes, _worldCamp->_monsterIdxs);
}
