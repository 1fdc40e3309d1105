/*
 * Lets the player place a hero in an owned dungeon, or give the dungeon up for a return of items.
 * The picker keeps the dungeon's index and looks the record up again for each action, while the
 * chosen hero lives in _infoCharacter. A pick, an unselect or a refresh changes that field and
 * then redraws through UpdateSelectCharacter, so the choice stays a preview until Setting sends
 * it. The delete popup instead keeps the record it was opened with and sends its request together
 * with the area that holds the dungeon.
 */
#include "features/dungeon/popup_dungeon_character.h"

#include "design/core/heroes/design_character.h"
#include "design/core/heroes/design_character_job.h"
#include "design/core/heroes/domain/design_industry.h"
#include "design/feature/dungeon/design_dungeon.h"
#include "design/feature/dungeon/design_dungeon_grade.h"
#include "design/feature/dungeon/design_relic_type.h"
#include "design/feature/dungeon/design_resource_type.h"
#include "design/table_manager.h"
#include "features/dungeon/dungeon_endpoints.h"
#include "features/dungeon/dungeon_views.h"
#include "features/items/popup_item_equip.h"
#include "foundation/log.h"
#include "foundation/texts.h"
#include "model/character.h"
#include "state/game_data.h"
#include "state/inventory.h"
#include "state/records/world.h"
#include "ui/cards/cards.h"
#include "ui/cards/character_card.h"
#include "ui/cards/lists/character_list.h"
#include "ui/cards/tool_tips/item_tool_tips.h"
#include "ui/cards/tool_tips/unit_tool_tips.h"
#include "ui/controls/gauges.h"
#include "ui/design_icons.h"
#include "ui/messages/instance_msg.h"
#include "ui/popup/popup_manager.h"

REGISTER_POPUP(PopupDungeonCharacter);
REGISTER_POPUP(PopupDungeonDelete);

void PopupDungeonCharacter::InitPopup(const Shared<Dungeon>& dungeon, bool isOpenDungeonList) {
    _dungeonIdx = dungeon ? dungeon->_idx : 0;
    _isOpenDungeonList = isOpenDungeonList;
    if (!dungeon || !dungeon->GetDesignDungeon()) return CloseNow();
    // The list, its tool tip and the unselect handler are made on the first run and reused after
    // that; making them again would stack a second list and a second handler on the same nodes.
    if (!_listScript) {
        _listScript = &AddObjectList<CharacterList>(Find("PositionCharacterList"));
        _listScript->GetNode().SetName("CharacterList");
        // The list's scroll panel lies at the popup's depth plus its own, and the hero tool tip that much above its
        // own depth.
        Node& scroll = _listScript->getScrollView().GetNode();
        Panel::Raise(scroll, GetNode().Get<Panel>().Depth());
        // Reads the scroll panel's depth after the line above has raised it. In the other order
        // the tool tip would be placed by the old depth.
        _listScript->_toolTipScript =
            &BaseCardToolTip::AddRaised<CharacterCardToolTip>(GetNode(), scroll.Get<Panel>().Depth());
        CardIn<CharacterCard>(Find("Character/Card"))._btn->onClick.Add(this, [this](Button&) { UnSelectCard(); });
    }
    // Runs on each set-up, unlike the creation above, because the filter carries the index of the
    // dungeon being opened.
    _listScript->init(CardType::Character_Dungeon_SelectItem, 5, 1,
                      [this](Button*, const Shared<BaseObject>& data) { SelectCharacter(data.As<Character>()); },
                      {.isDeploySkip = true, .notSkipDungeonIdx = _dungeonIdx});
    // Cleared first so that a popup opened again for a dungeon with an empty hero slot does not
    // keep the hero of the previous one.
    _infoCharacter = nullptr;
    if (dungeon->_charSlot1 > 0) {
        _listScript->SelectListFromObjectIdx(dungeon->_charSlot1);
        _infoCharacter = Inventory::Instance().GetCharacterData(dungeon->_charSlot1);
    }
    UpdateSelectCharacter();
}

Shared<Dungeon> PopupDungeonCharacter::Held() const { return Inventory::Instance().GetDungeonOnlyOwner(_dungeonIdx); }

// Draws the whole popup from the held record and _infoCharacter, so callers set the hero first and
// then call this. Without a hero the texts are emptied, while the dungeon's resource and relic
// parts are still drawn.
void PopupDungeonCharacter::UpdateSelectCharacter() {
    const auto dungeon = Held();
    if (!dungeon) return;
    const DesignDungeonData& design = *dungeon->GetDesignDungeon();
    const Shared<Character>& hero = _infoCharacter;
    ShowHeroCard(Find("Character/Card"), hero, CardType::Character_Dungeon_Selected);
    const auto job = hero ? Tables().GetDesignCharacterJob(hero->getDesignData()->_job) : nullptr;
    SetText("Character/Job", job ? Tables().String(job->_name) : "");
    // -1 marks "no hero" for the yield previews below, apart from a hero whose value is really 0.
    const int produce = hero ? hero->getProduce(true, true) : -1;
    const int excavate = hero ? hero->getExcavate(true, true) : -1;
    SetText("Character/Stats/Produce/Value", hero ? std::to_string(produce) : "");
    SetText("Character/Stats/Excavate/Value", hero ? std::to_string(excavate) : "");
    SetText("Character/Stats/Transport/Value", hero ? std::to_string(hero->getTransport(true, true)) : "");

    const auto resource = Tables().GetResourceType(design._resourceType);
    SetText("Resource/Type", resource ? Tables().String(resource->_name) : "");
    SetText("Resource/Description", resource ? Tables().String(resource->_description) : "");
    // The resource slots are previewed with the hero's produce value, the relic slots further down
    // with the excavate value.
    ShowDungeonYields(Find("Resource/Slots"), resource ? &resource->_resourceList : nullptr,
                      {dungeon->GetResource(), dungeon->GetMaxResource(), produce, true}, nullptr);
    const auto relic = Tables().GetRelicType(design._relicType);
    SetText("Relic/Type", relic ? Tables().String(relic->_name) : "");
    SetText("Relic/Description", relic ? Tables().String(relic->_description) : "");
    ShowDungeonYields(Find("Relic/Slots"), relic ? &relic->_relicList : nullptr,
                      {dungeon->GetRelic(), dungeon->GetMaxRelic(), excavate, false}, nullptr);
}

// Picking the chosen hero again clears the choice: with hero 42 shown, a second pick of 42 leaves
// none, while a pick of 7 replaces it. Heroes are compared by index, so a different object for the
// same hero still counts as the same.
void PopupDungeonCharacter::SelectCharacter(const Shared<Character>& hero) {
    _infoCharacter = _infoCharacter && hero && _infoCharacter->_idx == hero->_idx ? nullptr : hero;
    UpdateSelectCharacter();
}

// Clicking the large card must also clear the mark in the list, or the list would still show a
// hero as chosen while the preview is empty.
void PopupDungeonCharacter::UnSelectCard() {
    _listScript->UpdateSeletedCardState(false);
    _listScript->releaseSeletedCard();
    _infoCharacter = nullptr;
    UpdateSelectCharacter();
}

// Fetches the hero from the inventory again instead of keeping the old pointer, so the preview
// shows the stats after a change. With 42 in the dungeon's slot, RefreshList(0) shows 42 and
// RefreshList(7) shows 7, which is not yet deployed.
void PopupDungeonCharacter::RefreshList(std::int64_t selectIdx) {
    const auto dungeon = Held();
    if (!dungeon || !_listScript) return;
    _listScript->initList(false, false);
    _infoCharacter = Inventory::Instance().GetCharacterData(selectIdx > 0 ? selectIdx : dungeon->_charSlot1);
    UpdateSelectCharacter();
}

void PopupDungeonCharacter::Message(Button& button) {
    const std::string& name = button.Name();
    if (name == "Close") return Close();
    if (name == "Setting") return Setting(button);
    // Setting is handled above this test because confirming without a hero is valid and empties
    // the slot. The buttons below all need a hero.
    if (!_infoCharacter) return;
    if (name == "ItemEquipt") Popups().Show<PopupItemEquip>().InitPopup(_infoCharacter, 0);
    if (name == "Promotion") OfferPromotion(_infoCharacter);
    if (name == "Upgrade") OfferUpgrade(_infoCharacter);
}

// Sends the choice, with index 0 standing for no hero. If the slot holds 42, confirming 42 just
// closes, confirming 7 sends 7, and confirming after an unselect sends 0.
void PopupDungeonCharacter::Setting(Button& button) {
    const auto dungeon = Held();
    if (!dungeon) return Close();
    const std::int64_t idx = _infoCharacter ? _infoCharacter->_idx : 0;
    if (idx == dungeon->_charSlot1) return Close();
    // Stands after the unchanged test, so a popup without a change can still be confirmed during
    // an event. An event of whatever kind that is still running refuses a real change and leaves
    // the popup open.
    if (const auto event = Inventory::Instance().Realm::GetDungeonEvent(dungeon->_idx);
        event && event->isEventTime(true))
        return ToastCenter(Texts::kDungeonUnderAttack);
    SendRequest<WWWDeployDungeon>(
        [&](auto& input) {
            input._dungeonIdx = dungeon->_idx;
            input._dungeonId = dungeon->_dungeonId;
            // The monster slots go along as the record holds them, so the deployment sent differs
            // from the held one in the hero alone.
            input._monSlot1 = dungeon->_monSlot1;
            input._monSlot2 = dungeon->_monSlot2;
            input._monSlot3 = dungeon->_monSlot3;
            input._charSlot1 = idx;
        },
        &button);
    // From the list the answer closes the picker and shows the list again; from a dungeon, its popup is drawn anew.
    if (!_isOpenDungeonList) CloseNow();
}

void PopupDungeonDelete::InitPopup(std::int64_t dungeonIdx) {
    _dungeon = Inventory::Instance().GetDungeon(dungeonIdx);
    const auto design = _dungeon ? _dungeon->GetDesignDungeon() : nullptr;
    const auto grade = design ? design->GetDesignDungeonGrade() : nullptr;
    if (!design || !grade) return CloseNow();
    auto& toolTip = BaseCardToolTip::AddAbove<ItemCardDropToolTip>(GetNode());
    ShowDungeonHeader(GetNode(), *design, FallenMark::Shown);
    // A dungeon whose design names no extend item shows the "not possible" text. Otherwise an
    // extend of 2 with a maximum of 5 reads "2 / 5".
    SetText("Header/Info/Level", design->_needExtendItemType < 1
                                     ? Tables().String(Texts::kNotPossible)
                                     : Format("{0} / {1}", _dungeon->_extend, grade->_maxExtend));
    ShowDungeonStars(Find("Gauges"), *design, _dungeon->_extend);
    int k = 0;
    for (const auto& [itemId, count] : design->_getCloseItemList) {
        Node* slot = TryFind(Format("Rewards/Item{0}", ++k));
        // Slots are named from Item1 upwards, and the first missing one ends the loop. With two
        // slots and three items, the first two are shown.
        if (!slot) break;
        const std::int64_t returned =
            Inventory::Instance().CalcIndustryValue(count, IndustryFunctionType::Dungeon_Destory_Reward, 0);
        ShowRewardCard(*slot, itemId, returned, CardType::Item_Normal, &toolTip);
    }
}

// Every button except Delete just closes. Room in the item box is checked before anything is sent,
// since closing the dungeon returns items.
void PopupDungeonDelete::Message(Button& button) {
    if (button.Name() != "Delete") return Close();
    if (GameData::Instance().isItemFull(0)) return ToastCenter(Texts::kItemBoxFull);
    const auto area = Inventory::Instance().GetWorldByDungeonIdx(_dungeon->_idx);
    // A dungeon that no area holds cannot be closed on the server: nothing is sent.
    if (!area) {
        Log::Warning(Format("No area holds the dungeon {0}", _dungeon->_idx));
        return ToastCenter(Texts::kAreaNotHeld);
    }
    SendRequest<WWWCloseDungeon>([&](auto& input) {
        input._dungeonIdx = _dungeon->_idx;
        input._dungeonId = _dungeon->_dungeonId;
        input._worldIdx = area->_idx;
        input._worldId = area->_worldId;
    });
    // Closes at once after the request is handed over, without waiting for its answer here.
    Close();
}
